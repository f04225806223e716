// The exported tables in a real simulator: OPM Flow runs a small deck that
// includes them, and the block Rs and oil viscosity it reports agree with
// the tables interpolated at the block pressure it reports.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tables/pvt_table_file.hpp"
#include "support/temp_folder.hpp"

namespace marola {
namespace {

using testing::TableFile;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The exit status of a shell command.
int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A deck of ten cells in a row (FIELD units, live oil with dissolved gas,
// water): a water injector in the first cell, a producer on a bottom-hole
// pressure of 1000 psia in the last; it starts at 3000 psia, above the
// bubble point, with the oil holding `rsb` Mscf/STB, and falls below it.
std::string deck(int pressureRows, double rsb) {
  std::ostringstream d;
  d << "RUNSPEC\nTITLE\nmarola PVT tables in OPM Flow\nDIMENS\n10 1 1 /\nOIL\nWATER\nGAS\nDISGAS\nFIELD\n"
    << "TABDIMS\n1 1 20 " << pressureRows << " 1 " << pressureRows << " /\n"
    << "EQLDIMS\n1 /\nWELLDIMS\n2 1 1 2 /\nSTART\n1 JAN 2027 /\nUNIFOUT\n"
    << "GRID\nDX\n10*100 /\nDY\n10*100 /\nDZ\n10*20 /\nTOPS\n10*8000 /\nPORO\n10*0.2 /\n"
    << "PERMX\n10*100 /\nPERMY\n10*100 /\nPERMZ\n10*10 /\n"
    << "PROPS\nINCLUDE\n'tables.inc' /\n"
    << "SWOF\n0.2 0   1 0\n0.8 0.6 0 0 /\nSGOF\n0   0   1 0\n0.6 0.8 0 0 /\n"
    << "SOLUTION\nEQUIL\n8000 3000 9000 0 7000 0 1 /\n"
    << "RSVD\n7000 " << rsb << "\n9000 " << rsb << " /\n"
    << "SUMMARY\nFOPR\nBPR\n1 1 1 /\n/\nBRS\n1 1 1 /\n/\nBOVIS\n1 1 1 /\n/\n"
    << "SCHEDULE\nWELSPECS\nPROD G 10 1 8000 OIL /\nINJ G 1 1 8000 WATER /\n/\n"
    << "COMPDAT\nPROD 10 1 1 1 OPEN 1* 1* 0.5 /\nINJ 1 1 1 1 OPEN 1* 1* 0.5 /\n/\n"
    << "WCONPROD\nPROD OPEN BHP 5* 1000 /\n/\nWCONINJE\nINJ WATER OPEN RATE 100 1* 3500 /\n/\n"
    << "TSTEP\n2*5 /\nEND\n";
  return d.str();
}

// The items of a formatted ECLIPSE file: quoted texts and numbers.
std::vector<std::string> items(const std::string& text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (text[i] == '\'') {
      const std::size_t end = text.find('\'', i + 1);
      std::string word = text.substr(i + 1, end - i - 1);
      word.erase(word.find_last_not_of(' ') + 1);
      out.push_back(word);
      i = end + 1;
    } else {
      const std::size_t end = text.find_first_of(" \t\r\n", i);
      out.push_back(text.substr(i, end - i));
      i = end == std::string::npos ? text.size() : end;
    }
  }
  return out;
}

// Every record named `keyword` in a formatted file: name, count, type, then
// the count items.
std::vector<std::vector<std::string>> records(const std::string& text, const std::string& keyword) {
  const std::vector<std::string> all = items(text);
  std::vector<std::vector<std::string>> found;
  for (std::size_t i = 0; i + 2 < all.size(); ++i) {
    if (all[i] != keyword) continue;
    const std::size_t count = std::stoul(all[i + 1]);
    found.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(i + 3),
                       all.begin() + static_cast<std::ptrdiff_t>(i + 3 + count));
    i += 2 + count;
  }
  return found;
}

// y at x on the polyline (xs, ys), xs rising; x inside it.
double interpolate(const std::vector<double>& xs, const std::vector<double>& ys, double x) {
  for (std::size_t i = 1; i < xs.size(); ++i) {
    if (x <= xs[i]) return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
  }
  return NAN;
}

TEST(PvtTablesInOpmFlow, ASmallDeckRunsAndReportsTheTablesValues) {
  if (!onPath("flow") || !onPath("convertECL")) {
    if (std::getenv("CI") && *std::getenv("CI")) {
      FAIL() << "OPM Flow (flow, convertECL) is missing: scripts/setup.sh installs libopm-simulators-bin";
    }
    GTEST_SKIP() << "OPM Flow is not installed (scripts/setup.sh installs it as root)";
  }
  const testing::TempFolder temp("marola-pvt-opm");
  const std::filesystem::path& folder = temp.path();
  const std::string dir = "'" + folder.string() + "'";

  // Fine rows: the simulator interpolates between them (Rs, 1/Bo and
  // 1/(Bo mu) linear in P), and so does this test, to 0.1 %.
  const int rows = 141;
  ASSERT_EQ(run(std::string(MAROLA_EXE) +
                " pvt-tables --gas-gravity 0.75 --oil-gravity 35 --separator-pressure 100"
                " --separator-temperature 80 --temperature 180 --initial-gas-oil-ratio 500 --co2 0.01 --h2s 0.005"
                " --n2 0.005 --salt 30000 --porosity 20 --pressure-min 500 --pressure-max 4000 --rows " +
                std::to_string(rows) + " --output " + dir + "/tables.inc"),
            0);
  const TableFile tables(readFile(folder / "tables.inc"));

  // The saturated curve and the branch of the bubble-point row, as the
  // simulator interpolates them: Rs, 1/Bo and 1/(Bo mu) linear in P.
  std::vector<double> satP, satRs, satInvBo, satInvBoMu, branchP, branchInvBo, branchInvBoMu;
  for (const std::vector<double>& r : tables.of("PVTO")) {
    if (r.size() == 4) {
      satRs.push_back(r[0]);
      satP.push_back(r[1]);
      satInvBo.push_back(1 / r[2]);
      satInvBoMu.push_back(1 / (r[2] * r[3]));
      continue;
    }
    if (branchP.empty()) {
      branchP.push_back(satP.back());
      branchInvBo.push_back(satInvBo.back());
      branchInvBoMu.push_back(satInvBoMu.back());
    }
    branchP.push_back(r[0]);
    branchInvBo.push_back(1 / r[1]);
    branchInvBoMu.push_back(1 / (r[1] * r[2]));
  }
  const double pb = satP.back();
  const double rsb = satRs.back();

  { std::ofstream(folder / "DECK.DATA") << deck(rows + 10, rsb); }
  ASSERT_EQ(run("cd " + dir + " && flow DECK.DATA >flow.log 2>&1"), 0) << readFile(folder / "flow.log");
  const std::string prt = readFile(folder / "DECK.PRT");
  EXPECT_NE(prt.find("Errors            0"), std::string::npos) << prt;
  ASSERT_EQ(run("cd " + dir + " && convertECL DECK.UNSMRY >/dev/null 2>&1 && convertECL DECK.SMSPEC >/dev/null 2>&1"),
            0);

  const std::vector<std::vector<std::string>> keywords = records(readFile(folder / "DECK.FSMSPEC"), "KEYWORDS");
  ASSERT_EQ(keywords.size(), 1u);
  auto column = [&](const std::string& name) {
    for (std::size_t i = 0; i < keywords[0].size(); ++i)
      if (keywords[0][i] == name) return i;
    ADD_FAILURE() << "no " << name << " in the summary";
    return std::size_t{0};
  };
  const std::size_t bpr = column("BPR");
  const std::size_t brs = column("BRS");
  const std::size_t bovis = column("BOVIS");
  const std::vector<std::vector<std::string>> steps = records(readFile(folder / "DECK.FUNSMRY"), "PARAMS");
  ASSERT_GE(steps.size(), 2u);

  // The first report step starts above the bubble point; later ones fall below it.
  bool above = false;
  bool below = false;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const double p = std::stod(steps[k][bpr]);
    const double rs = std::stod(steps[k][brs]);
    const double mu = std::stod(steps[k][bovis]);
    if (k == 0) {
      EXPECT_GT(p, pb);
    }
    if (p > pb) {
      above = true;
      // Undersaturated: Rs stays Rsb; mu from the branch.
      EXPECT_NEAR(rs, rsb, 0.001 * rsb) << "step " << k << " at " << p;
      const double expected = interpolate(branchP, branchInvBo, p) / interpolate(branchP, branchInvBoMu, p);
      EXPECT_NEAR(mu, expected, 0.001 * expected) << "step " << k << " at " << p;
    } else {
      below = true;
      const double expectedRs = interpolate(satP, satRs, p);
      EXPECT_NEAR(rs, expectedRs, 0.001 * expectedRs) << "step " << k << " at " << p;
      const double expected = interpolate(satP, satInvBo, p) / interpolate(satP, satInvBoMu, p);
      EXPECT_NEAR(mu, expected, 0.001 * expected) << "step " << k << " at " << p;
    }
  }
  EXPECT_TRUE(above);
  EXPECT_TRUE(below);
}

}  // namespace
}  // namespace marola
