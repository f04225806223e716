// A model after the first SPE comparative project (tests/tables/decks/
// SPE1_LIKE.DATA, built from Odeh's description) run by OPM Flow to its end
// twice: on the project's published PVT table (data/validation/
// spe1_odeh_pvt.csv) and on the table command's tables matched to the same
// report (Pb, Rsb, Bob and the oil viscosity at Pb). The oil in place and
// the oil produced in ten years, side by side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"
#include "tables/eclipse_output.hpp"

namespace marola {
namespace {

namespace fs = std::filesystem;
using testing::onPath;
using testing::readBytes;
using testing::records;
using testing::run;

const fs::path kSource = MAROLA_SOURCE_DIR;

// The published table as the deck's include: PVTO from the saturated rows
// (Rs in Mscf/STB), the 1.27 Mscf/STB record's undersaturated row as
// published, the highest record's branch compressed as that one is (a
// simulator needs a branch on the last record); PVDG; and the project's
// water, rock and surface densities.
std::string publishedInclude() {
  std::ifstream in(kSource / "data/validation/spe1_odeh_pvt.csv");
  std::string line;
  std::getline(in, line);
  struct Row {
    std::string kind;
    double rs, p, fvf, mu;
  };
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Row r;
    std::string rs, p, fvf, mu;
    std::getline(fields, r.kind, ',');
    std::getline(fields, rs, ',');
    std::getline(fields, p, ',');
    std::getline(fields, fvf, ',');
    std::getline(fields, mu, ',');
    r.rs = rs.empty() ? 0 : std::stod(rs);
    r.p = std::stod(p);
    r.fvf = std::stod(fvf);
    r.mu = std::stod(mu);
    rows.push_back(r);
  }
  const Row* branch = nullptr;
  const Row* branchBase = nullptr;
  for (const Row& r : rows)
    if (r.kind == "oil_undersaturated") branch = &r;
  for (const Row& r : rows)
    if (branch && r.kind == "oil_saturated" && r.rs == branch->rs) branchBase = &r;
  std::ostringstream out;
  out << std::setprecision(7) << "PVTO\n";
  std::vector<const Row*> saturated;
  for (const Row& r : rows)
    if (r.kind == "oil_saturated") saturated.push_back(&r);
  for (std::size_t i = 0; i < saturated.size(); ++i) {
    const Row& r = *saturated[i];
    out << r.rs << ' ' << r.p << ' ' << r.fvf << ' ' << r.mu;
    if (branch && r.rs == branch->rs) {
      out << "\n  " << branch->p << ' ' << branch->fvf << ' ' << branch->mu;
    } else if (i + 1 == saturated.size() && branch && branchBase) {
      out << "\n  " << r.p + (branch->p - branchBase->p) << ' ' << r.fvf * branch->fvf / branchBase->fvf << ' '
          << r.mu * branch->mu / branchBase->mu;
    }
    out << " /\n";
  }
  out << "/\nPVDG\n";
  for (const Row& r : rows)
    if (r.kind == "gas") out << r.p << ' ' << r.fvf << ' ' << r.mu << '\n';
  out << "/\nPVTW\n4014.7 1.029 3.13e-6 0.31 0 /\nDENSITY\n53.66 64.49 0.0533 /\nROCK\n14.7 3e-6 /\n";
  return out.str();
}

struct DeckRun {
  double oilInPlace = 0;  // STB, at the start
  double oilProduced = 0;  // STB, after ten years
  double years = 0;
};

// The deck run in `folder` on its pvt.inc: the first and last reports.
DeckRun runDeck(const fs::path& folder) {
  fs::copy_file(kSource / "tests/tables/decks/SPE1_LIKE.DATA", folder / "SPE1_LIKE.DATA");
  const std::string dir = "'" + folder.string() + "'";
  DeckRun r;
  EXPECT_EQ(run("cd " + dir + " && OMP_NUM_THREADS=1 flow --threads-per-process=1 SPE1_LIKE.DATA >flow.log 2>&1"), 0) << readBytes(folder / "flow.log");
  EXPECT_EQ(run("cd " + dir + " && convertECL SPE1_LIKE.UNSMRY >/dev/null 2>&1 && convertECL SPE1_LIKE.SMSPEC "
                ">/dev/null 2>&1"),
            0);
  const auto keywords = records(readBytes(folder / "SPE1_LIKE.FSMSPEC"), "KEYWORDS");
  const auto steps = records(readBytes(folder / "SPE1_LIKE.FUNSMRY"), "PARAMS");
  if (keywords.size() != 1 || steps.size() < 2) {
    ADD_FAILURE() << "no summary in " << folder;
    return r;
  }
  const auto value = [&](const std::vector<std::string>& step, const std::string& name) {
    for (std::size_t i = 0; i < keywords[0].size() && i < step.size(); ++i)
      if (keywords[0][i] == name) return std::stod(step[i]);
    return std::nan("");
  };
  r.oilInPlace = value(steps.front(), "FOIP") + value(steps.front(), "FOPT");
  r.oilProduced = value(steps.back(), "FOPT");
  r.years = value(steps.back(), "YEARS");
  return r;
}

TEST(Spe1LikeDeck, RunsOnThePublishedTableAndOnTheMatchedTables) {
  if (!onPath("flow") || !onPath("convertECL")) {
    if (std::getenv("CI") && *std::getenv("CI")) FAIL() << "OPM Flow (flow, convertECL) is missing";
    GTEST_SKIP() << "OPM Flow is not installed (scripts/setup.sh installs it as root)";
  }
  const testing::TempFolder temp("marola-spe1-deck");
  fs::create_directories(temp / "published");
  std::ofstream(temp / "published/pvt.inc") << publishedInclude();
  const DeckRun published = runDeck(temp / "published");

  // Odeh's oil: 33 API (53.66 lb/cu ft), gas gravity 0.698, 200 deg F; the
  // separator at 114.7 psia leaves the gas gravity as it is. The project's
  // 30 % porosity is beyond the rock correlation (26 % at most): ROCK holds
  // at the initial pressure, where no pore volume changes.
  const std::string fluid =
      " --gas-gravity 0.698 --oil-gravity 33 --separator-pressure 114.7 --separator-temperature 80 --temperature 200"
      " --co2 0 --h2s 0 --n2 0 --salt 0 --porosity 26 --pressure-min 300 --pressure-max 6000 --rows 60"
      " --reference-pressure 4800 --standard-pressure 14.7 --bubble-point-pressure 4014.7"
      " --initial-gas-oil-ratio 1270 --bubble-point-oil-fvf 1.695";
  std::map<std::string, DeckRun> matched;
  for (const auto& [name, extra] :
       std::map<std::string, std::string>{{"Pb, Rsb, Bob", ""}, {"Pb, Rsb, Bob, mu_ob", " --bubble-point-oil-viscosity 0.51"}}) {
    const fs::path folder = temp / (name == "Pb, Rsb, Bob" ? "volume" : "viscosity");
    fs::create_directories(folder);
    ASSERT_EQ(run(std::string(MAROLA_EXE) + " pvt-tables" + fluid + extra + " --output '" + (folder / "pvt.inc").string() +
                  "' 2>'" + (folder / "err.txt").string() + "'"),
              0)
        << readBytes(folder / "err.txt");
    matched[name] = runDeck(folder);
  }

  // Side by side, for the record.
  std::cout << "SPE1-like deck, ten years: oil in place / oil produced, STB\n"
            << "  published table:                 " << published.oilInPlace << " / " << published.oilProduced << '\n';
  for (const auto& [name, r] : matched) {
    std::cout << "  matched to " << std::setw(22) << std::left << (name + ":") << std::right << r.oilInPlace << " / "
              << r.oilProduced << "  (" << std::showpos << std::setprecision(3)
              << 100 * (r.oilInPlace / published.oilInPlace - 1) << " %, "
              << 100 * (r.oilProduced / published.oilProduced - 1) << " %)" << std::noshowpos << std::setprecision(6)
              << '\n';
    ::testing::Test::RecordProperty("oil in place, matched to " + name, std::to_string(r.oilInPlace));
    ::testing::Test::RecordProperty("oil produced, matched to " + name, std::to_string(r.oilProduced));
  }
  EXPECT_NEAR(published.years, 10, 1e-6);
  ASSERT_GT(published.oilInPlace, 0);
  ASSERT_GT(published.oilProduced, 0);
  for (const auto& [name, r] : matched) {
    EXPECT_NEAR(r.years, 10, 1e-6) << name << ": the run ends at ten years";
    // The oil in place: the matched Bob compressed to 4800 psia by the
    // Vazquez-Beggs compressibility, which is larger than the published
    // branch's (the run holds about 1.2 % less oil).
    EXPECT_NEAR(r.oilInPlace / published.oilInPlace, 1, 0.015) << name;
  }
  // With the viscosity at Pb matched too, the ten-year oil within 10 %.
  EXPECT_NEAR(matched["Pb, Rsb, Bob, mu_ob"].oilProduced / published.oilProduced, 1, 0.10);
}

}  // namespace
}  // namespace marola
