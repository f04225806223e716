// The exported tables in a real simulator: OPM Flow runs small decks that
// include them, FIELD and METRIC, from the lowest pressure that works, and
// under gas injection; the block values it reports agree with the tables.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"
#include "tables/eclipse_output.hpp"
#include "tables/pvt_table_file.hpp"

namespace marola {
namespace {

using marola::testing::readBytes;

using testing::onPath;
using testing::records;
using testing::run;
using testing::TableFile;

// y at x on the polyline (xs, ys), xs rising; x inside it.
double interpolate(const std::vector<double>& xs, const std::vector<double>& ys, double x) {
  for (std::size_t i = 1; i < xs.size(); ++i) {
    if (x <= xs[i]) return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
  }
  return NAN;
}

// The simulator's view of a table file: the saturated line (Rs, 1/Bo and
// 1/(Bo mu) linear in P) and the bubble point's branch, from Pb on.
struct OilCurves {
  double pb = 0;
  double rsb = 0;
  double highestRs = 0;
  std::vector<double> satP, satRs, satInvBo, satInvBoMu, branchP, branchInvBo, branchInvBoMu;

  explicit OilCurves(const std::string& text) {
    const TableFile tables(text);
    std::smatch m;
    const std::regex bubble("Bubble point: ([0-9.e+-]+) [a-z]+, Rs ([0-9.e+-]+)");
    if (std::regex_search(text, m, bubble)) {
      pb = std::stod(m[1]);
      rsb = std::stod(m[2]);
    }
    for (const TableFile::Record& r : tables.records) {
      satRs.push_back(r.saturated[0]);
      satP.push_back(r.saturated[1]);
      satInvBo.push_back(1 / r.saturated[2]);
      satInvBoMu.push_back(1 / (r.saturated[2] * r.saturated[3]));
      highestRs = std::max(highestRs, r.saturated[0]);
    }
    const TableFile::Record* b = tables.recordAt(pb);
    if (!b) return;
    branchP = {b->saturated[1]};
    branchInvBo = {1 / b->saturated[2]};
    branchInvBoMu = {1 / (b->saturated[2] * b->saturated[3])};
    for (const std::vector<double>& row : b->branch) {
      branchP.push_back(row[0]);
      branchInvBo.push_back(1 / row[1]);
      branchInvBoMu.push_back(1 / (row[1] * row[2]));
    }
  }
};

// A deck of ten cells in a row with live oil, dissolved gas and water: an
// injector in the first cell, a producer on a bottom-hole pressure in the
// last; it starts at `initial` with the oil holding `rsb`.
struct Deck {
  bool metric = false;
  int tabdimsRows = 0;
  double initial = 0;
  double rsb = 0;
  double bottomHole = 0;
  std::string injected = "WATER";
  double injectionRate = 100;
  double injectionPressure = 0;
  std::string steps = "2*5";

  std::string text() const {
    const double depth = metric ? 2400 : 8000;
    const double size = metric ? 30 : 100;
    const double thick = metric ? 6 : 20;
    std::ostringstream d;
    d << "RUNSPEC\nTITLE\nmarola PVT tables in OPM Flow\nDIMENS\n10 1 1 /\nOIL\nWATER\nGAS\nDISGAS\n"
      << (metric ? "METRIC" : "FIELD") << "\nTABDIMS\n1* 1* 1* " << tabdimsRows << " 1* " << tabdimsRows << " /\n"
      << "EQLDIMS\n1 /\nWELLDIMS\n2 1 1 2 /\nSTART\n1 JAN 2027 /\nUNIFOUT\n"
      << "GRID\nDX\n10*" << size << " /\nDY\n10*" << size << " /\nDZ\n10*" << thick << " /\nTOPS\n10*" << depth
      << " /\nPORO\n10*0.2 /\nPERMX\n10*100 /\nPERMY\n10*100 /\nPERMZ\n10*10 /\n"
      << "PROPS\nINCLUDE\n'tables.inc' /\n"
      << "SWOF\n0.2 0   1 0\n0.8 0.6 0 0 /\nSGOF\n0   0   1 0\n0.6 0.8 0 0 /\n"
      << "SOLUTION\nEQUIL\n" << depth << " " << initial << " " << depth + 1000 << " 0 " << depth - 1000
      << " 0 1 /\nRSVD\n" << depth - 1000 << " " << rsb << "\n" << depth + 1000 << " " << rsb << " /\n"
      << "SUMMARY\nFOPR\nBPR\n1 1 1 /\n10 1 1 /\n/\nBRS\n1 1 1 /\n10 1 1 /\n/\nBOVIS\n1 1 1 /\n10 1 1 /\n/\n"
      << "SCHEDULE\nWELSPECS\nPROD G 10 1 " << depth << " OIL /\nINJ G 1 1 " << depth << " " << injected
      << " /\n/\nCOMPDAT\nPROD 10 1 1 1 OPEN 1* 1* 0.5 /\nINJ 1 1 1 1 OPEN 1* 1* 0.5 /\n/\n"
      << "WCONPROD\nPROD OPEN BHP 5* " << bottomHole << " /\n/\nWCONINJE\nINJ " << injected << " OPEN RATE "
      << injectionRate << " 1* " << injectionPressure << " /\n/\nTSTEP\n" << steps << " /\nEND\n";
    return d.str();
  }
};

// Each report step of a run: the summary vectors by "KEYWORD:NUM".
using Summary = std::vector<std::map<std::string, double>>;

class PvtTablesInOpmFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("flow") || !onPath("convertECL")) {
      if (std::getenv("CI") && *std::getenv("CI")) {
        FAIL() << "OPM Flow (flow, convertECL) is missing: scripts/setup.sh installs libopm-simulators-bin";
      }
      GTEST_SKIP() << "OPM Flow is not installed (scripts/setup.sh installs it as root)";
    }
    temp_ = std::make_unique<testing::TempFolder>("marola-pvt-opm");
    folder_ = temp_->path();
  }
  void TearDown() override { temp_.reset(); }

  // The command's exit status, the tables in the folder.
  int writeTables(const std::string& options, std::string* err = nullptr) {
    const std::string errFile = (folder_ / "err.txt").string();
    const int status = run(std::string(MAROLA_EXE) + " pvt-tables " + options + " --output '" +
                           (folder_ / "tables.inc").string() + "' 2>'" + errFile + "'");
    if (err) *err = readBytes(errFile);
    return status;
  }
  std::string tables() const { return readBytes(folder_ / "tables.inc"); }

  // Runs the deck; its summary, every step.
  Summary runFlow(const Deck& deck) {
    std::ofstream(folder_ / "DECK.DATA") << deck.text();
    const std::string dir = "'" + folder_.string() + "'";
    EXPECT_EQ(run("cd " + dir + " && flow DECK.DATA >flow.log 2>&1"), 0) << readBytes(folder_ / "flow.log");
    const std::string prt = readBytes(folder_ / "DECK.PRT");
    EXPECT_NE(prt.find("Errors            0"), std::string::npos) << prt;
    EXPECT_EQ(run("cd " + dir + " && convertECL DECK.UNSMRY >/dev/null 2>&1 && convertECL DECK.SMSPEC >/dev/null 2>&1"),
              0);
    const std::vector<std::vector<std::string>> keywords = records(readBytes(folder_ / "DECK.FSMSPEC"), "KEYWORDS");
    const std::vector<std::vector<std::string>> nums = records(readBytes(folder_ / "DECK.FSMSPEC"), "NUMS");
    Summary summary;
    if (keywords.size() != 1 || nums.size() != 1) {
      ADD_FAILURE() << "no summary";
      return summary;
    }
    for (const std::vector<std::string>& step : records(readBytes(folder_ / "DECK.FUNSMRY"), "PARAMS")) {
      std::map<std::string, double> values;
      for (std::size_t i = 0; i < keywords[0].size() && i < step.size(); ++i) {
        values[keywords[0][i] + ":" + nums[0][i]] = std::stod(step[i]);
      }
      summary.push_back(values);
    }
    EXPECT_GE(summary.size(), 2u);
    return summary;
  }

  std::unique_ptr<testing::TempFolder> temp_;
  std::filesystem::path folder_;
};

const std::string kLightOil =
    "--gas-gravity 0.75 --oil-gravity 35 --separator-pressure 100 --separator-temperature 80 --temperature 180"
    " --initial-gas-oil-ratio 500 --co2 0.01 --h2s 0.005 --n2 0.005 --salt 30000 --porosity 20";

// The block Rs and oil viscosity the simulator reports agree with the
// tables interpolated at the block pressure it reports, in the injector's
// block (above the bubble point) and the producer's (below it).
void expectBlockValuesFromTheTables(const Summary& summary, const OilCurves& oil) {
  bool above = false;
  bool below = false;
  for (std::size_t k = 0; k < summary.size(); ++k) {
    for (const std::string cell : {"1", "10"}) {
      const std::map<std::string, double>& s = summary[k];
      const double p = s.at("BPR:" + cell);
      const double rs = s.at("BRS:" + cell);
      const double mu = s.at("BOVIS:" + cell);
      const std::string where = "step " + std::to_string(k) + " cell " + cell + " at " + std::to_string(p);
      if (p > oil.pb) {
        above = true;
        // Undersaturated: Rs stays Rsb; mu from the bubble point's branch.
        EXPECT_NEAR(rs, oil.rsb, 0.001 * oil.rsb) << where;
        const double expected =
            interpolate(oil.branchP, oil.branchInvBo, p) / interpolate(oil.branchP, oil.branchInvBoMu, p);
        EXPECT_NEAR(mu, expected, 0.001 * expected) << where;
      } else {
        below = true;
        const double expectedRs = interpolate(oil.satP, oil.satRs, p);
        EXPECT_NEAR(rs, expectedRs, 0.001 * expectedRs) << where;
        const double expected = interpolate(oil.satP, oil.satInvBo, p) / interpolate(oil.satP, oil.satInvBoMu, p);
        EXPECT_NEAR(mu, expected, 0.001 * expected) << where;
      }
    }
  }
  EXPECT_TRUE(above);
  EXPECT_TRUE(below);
}

TEST_F(PvtTablesInOpmFlow, ASmallDeckRunsAndReportsTheTablesValues) {
  // Fine rows: the simulator interpolates between them, and so does this
  // test, to 0.1 %.
  const int rows = 141;
  ASSERT_EQ(writeTables(kLightOil + " --pressure-min 500 --pressure-max 4000 --rows " + std::to_string(rows) +
                        " --reference-pressure 3000"),
            0);
  const OilCurves oil(tables());
  ASSERT_FALSE(oil.branchP.empty());
  Deck deck;
  deck.tabdimsRows = rows + 10;
  deck.initial = 3000;
  deck.rsb = oil.rsb;
  deck.bottomHole = 1000;
  deck.injectionPressure = 3500;
  const Summary summary = runFlow(deck);
  ASSERT_FALSE(summary.empty());
  EXPECT_GT(summary[0].at("BPR:1"), oil.pb);  // the injector's block starts above the bubble point
  expectBlockValuesFromTheTables(summary, oil);
}

// Many records load and run with TABDIMS far below the rows and records
// (1, its defaults' size): the header's words that the simulator's memory
// does not depend on it.
TEST_F(PvtTablesInOpmFlow, ManyRecordsRunWhateverTabdimsSays) {
  std::string err;
  ASSERT_EQ(writeTables(kLightOil + " --pressure-min 500 --pressure-max 4000 --rows 3000 --reference-pressure 3000",
                        &err),
            0);
  EXPECT_NE(err.find("TABDIMS NPPVT and NRPVT changed neither"), std::string::npos) << err;
  const OilCurves oil(tables());
  for (const int rows : {1, 20}) {
    Deck deck;
    deck.tabdimsRows = rows;
    deck.initial = 3000;
    deck.rsb = oil.rsb;
    deck.bottomHole = 1000;
    deck.injectionPressure = 3500;
    const Summary summary = runFlow(deck);
    ASSERT_FALSE(summary.empty()) << "TABDIMS " << rows;
    expectBlockValuesFromTheTables(summary, oil);
  }
}

// METRIC: the same fluid given in barsa, deg C and sm3/sm3.
TEST_F(PvtTablesInOpmFlow, AMetricTableRuns) {
  const int rows = 121;
  ASSERT_EQ(writeTables("--units metric --gas-gravity 0.75 --oil-gravity 35 --separator-pressure 7"
                        " --separator-temperature 27 --temperature 82 --initial-gas-oil-ratio 89 --co2 0.01"
                        " --h2s 0.005 --n2 0.005 --salt 30000 --porosity 20 --pressure-min 35 --pressure-max 275"
                        " --rows " + std::to_string(rows) + " --reference-pressure 200"),
            0);
  const std::string text = tables();
  ASSERT_NE(text.find("METRIC units"), std::string::npos);
  const OilCurves oil(text);
  EXPECT_NEAR(oil.rsb, 89, 1e-4);
  Deck deck;
  deck.metric = true;
  deck.tabdimsRows = rows + 10;
  deck.initial = 210;
  deck.rsb = oil.rsb;
  deck.bottomHole = 70;
  deck.injectionRate = 15;
  deck.injectionPressure = 240;
  const Summary summary = runFlow(deck);
  ASSERT_FALSE(summary.empty());
  expectBlockValuesFromTheTables(summary, oil);
}

// From 14.7 psia, or, when the correlations refuse it, from the lowest
// pressure the message names; the producer draws the block down to it.
TEST_F(PvtTablesInOpmFlow, ATableFromTheLowestWorkingPressureRuns) {
  std::string err;
  std::string range = " --pressure-max 4000 --rows 200 --reference-pressure 3000";
  int status = writeTables(kLightOil + " --pressure-min 14.7" + range, &err);
  std::string lowest = "14.7";
  if (status != 0) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(err, m, std::regex("raise --pressure-min to ([0-9.]+)"))) << err;
    lowest = m[1];
    status = writeTables(kLightOil + " --pressure-min " + lowest + range, &err);
  }
  ASSERT_EQ(status, 0) << err;
  const OilCurves oil(tables());
  EXPECT_NEAR(oil.satP.front(), std::stod(lowest), 1e-3);
  Deck deck;
  deck.tabdimsRows = 210;
  deck.initial = 3000;
  deck.rsb = oil.rsb;
  deck.bottomHole = std::stod(lowest) + 10;
  deck.injectionRate = 0;
  deck.injectionPressure = 3500;
  deck.steps = "10*20";
  const Summary summary = runFlow(deck);
  ASSERT_FALSE(summary.empty());
  // The producer's block falls to within a few hundred psi of the lowest
  // table pressure, and its Rs stays on the table's saturated line.
  const double last = summary.back().at("BPR:10");
  EXPECT_LT(last, std::stod(lowest) + 500);
  EXPECT_GE(last, oil.satP.front());
  const double rs = summary.back().at("BRS:10");
  EXPECT_NEAR(rs, interpolate(oil.satP, oil.satRs, last), 0.001 * rs);
}

// Gas injected into the oil: the injector's block takes up gas beyond the
// initial Rsb, and its Rs stays inside the table (the saturated line goes on
// above the bubble point up to the highest table pressure).
TEST_F(PvtTablesInOpmFlow, UnderGasInjectionRsStaysInsideTheTable) {
  const int rows = 101;
  ASSERT_EQ(writeTables(kLightOil + " --pressure-min 500 --pressure-max 4000 --rows " + std::to_string(rows) +
                        " --reference-pressure 2500"),
            0);
  const OilCurves oil(tables());
  Deck deck;
  deck.tabdimsRows = rows + 10;
  deck.initial = 2500;
  deck.rsb = oil.rsb;
  deck.bottomHole = 2000;
  deck.injected = "GAS";
  deck.injectionRate = 2000;
  deck.injectionPressure = 3800;
  deck.steps = "10*10";
  const Summary summary = runFlow(deck);
  ASSERT_FALSE(summary.empty());
  double most = 0;
  for (const std::map<std::string, double>& s : summary) {
    const double p = s.at("BPR:1");
    const double rs = s.at("BRS:1");
    EXPECT_LE(p, oil.satP.back());
    EXPECT_LE(rs, oil.highestRs * (1 + 1e-6));
    // Saturated or undersaturated, never beyond the saturated Rs at the
    // block's pressure.
    EXPECT_LE(rs, interpolate(oil.satP, oil.satRs, p) * 1.001) << p;
    most = std::max(most, rs);
  }
  EXPECT_GT(most, oil.rsb * 1.01);
}

// Two table pressures asked for: the simulator converges on the tables
// (taken at eight); on two it stops with a convergence failure.
TEST_F(PvtTablesInOpmFlow, ACoarseTableRuns) {
  ASSERT_EQ(writeTables("--gas-gravity 0.613 --oil-gravity 38.54 --separator-pressure 100 --separator-temperature 80"
                        " --temperature 232.7 --initial-gas-oil-ratio 505 --co2 0.01 --h2s 0 --n2 0.005"
                        " --salt 30000 --porosity 20 --pressure-min 330 --pressure-max 3844.2 --rows 2"
                        " --reference-pressure 3000"),
            0);
  const TableFile file(tables());
  EXPECT_NE(tables().find("-- The tables take 8 table pressures, more than the 2 asked for: OPM Flow\n"),
            std::string::npos);
  EXPECT_EQ(file.of("PVDG").size(), 8u);
  EXPECT_EQ(file.records.size(), 9u);  // and the bubble point's
  EXPECT_EQ(file.of("PVDG").front()[0], 330);
  EXPECT_EQ(file.of("PVDG").back()[0], 3844.2);
  const OilCurves oil(tables());
  Deck deck;
  deck.tabdimsRows = 60;
  deck.initial = 3299.348;
  deck.rsb = oil.rsb;
  deck.bottomHole = 1999.348;
  deck.injectionPressure = 3794.2;
  deck.steps = "10*10";
  const Summary summary = runFlow(deck);
  ASSERT_FALSE(summary.empty());
  // The producer's block below the bubble point: gas came out of the oil.
  EXPECT_LT(summary.back().at("BPR:10"), oil.pb);
}

// An oil whose Rs passes the live-oil viscosity's 2070 scf/STB below the
// highest table pressure: the saturated line stops at the last table
// pressure under it, the header says so, every branch still reaches the
// highest table pressure, and the deck runs above the line's end.
TEST_F(PvtTablesInOpmFlow, TheSaturatedLineStopsWhereTheLiveOilViscosityEnds) {
  std::string err;
  ASSERT_EQ(writeTables("--gas-gravity 0.85 --oil-gravity 42 --separator-pressure 100 --separator-temperature 80"
                        " --temperature 100 --initial-gas-oil-ratio 1200 --co2 0.01 --h2s 0.005 --n2 0.005"
                        " --salt 30000 --porosity 20 --pressure-min 300 --pressure-max 5000 --rows 141"
                        " --reference-pressure 3000",
                        &err),
            0)
      << err;
  const std::string text = tables();
  const TableFile file(text);
  const TableFile::Record& end = file.records.back();
  // 2.07 Mscf/STB at most on the line; the next table pressure (33.57 psi
  // on) is beyond it.
  EXPECT_LE(end.saturated[0], 2.07);
  EXPECT_GT(end.saturated[0], 2.0);
  EXPECT_LT(end.saturated[1], 5000);
  EXPECT_GT(end.saturated[1], 5000 - 400);
  const std::size_t stops = text.find("-- The saturated line stops at ");
  ASSERT_NE(stops, std::string::npos) << text.substr(0, 3000);
  EXPECT_EQ(std::stod(text.substr(stops + 31)), end.saturated[1]);
  EXPECT_NE(text.find("-- live-oil viscosity's data end. Every record's branch still runs up to 5000 psia.\n"),
            std::string::npos);
  for (const TableFile::Record& r : file.records) {
    ASSERT_FALSE(r.branch.empty());
    EXPECT_EQ(r.branch.back()[0], 5000) << "record at " << r.saturated[1];
  }
  EXPECT_EQ(file.of("PVDG").back()[0], 5000);

  const OilCurves oil(text);
  Deck deck;
  deck.tabdimsRows = 160;
  deck.initial = 4950;
  deck.rsb = oil.rsb;
  deck.bottomHole = 4800;
  deck.injectionRate = 100;
  deck.injectionPressure = 4990;
  const Summary summary = runFlow(deck);
  ASSERT_FALSE(summary.empty());
  // The injector's block stays above the line's end and under the table's
  // highest pressure, its Rs the oil's own.
  EXPECT_GT(summary.back().at("BPR:1"), end.saturated[1]);
  EXPECT_LE(summary.back().at("BPR:1"), 5000);
  EXPECT_NEAR(summary.back().at("BRS:1"), oil.rsb, 1e-3 * oil.rsb);
}

// Gas injected until the injector's block passes 8000 psia, on tables
// written to 9000 psia: PVDG and every record's branch reach 9000 psia (the
// saturated line stops where the live-oil viscosity's data end), and the
// deck runs to its end.
TEST_F(PvtTablesInOpmFlow, GasInjectionAbove8000PsiaRunsOnATableTo9000) {
  const int rows = 41;
  std::string err;
  ASSERT_EQ(writeTables(kLightOil + " --pressure-min 500 --pressure-max 9000 --rows " + std::to_string(rows) +
                            " --reference-pressure 3000",
                        &err),
            0)
      << err;
  const std::string text = tables();
  const TableFile file(text);
  EXPECT_EQ(file.of("PVDG").back()[0], 9000);
  EXPECT_LE(file.records.back().saturated[1], 5675);
  for (const TableFile::Record& r : file.records) {
    ASSERT_FALSE(r.branch.empty());
    EXPECT_EQ(r.branch.back()[0], 9000) << "record at " << r.saturated[1];
  }
  const OilCurves oil(text);
  Deck deck;
  deck.tabdimsRows = rows + 10;
  deck.initial = 6000;
  deck.rsb = oil.rsb;
  deck.bottomHole = 6000;
  deck.injected = "GAS";
  deck.injectionRate = 20000;
  deck.injectionPressure = 8900;
  deck.steps = "10*20";
  const Summary summary = runFlow(deck);
  ASSERT_FALSE(summary.empty());
  double most = 0;
  for (const std::map<std::string, double>& s : summary) most = std::max(most, s.at("BPR:1"));
  EXPECT_GT(most, 8000);
  EXPECT_LE(most, 9000);
}

// A cold and a hot reservoir with 100,000 ppm brine, outside Meehan's water
// correlations' temperatures: PVTW is Spivey-McCain-North's, and a deck
// injecting the water runs to its end on the tables. (295 deg F is the
// hottest the dead-oil viscosity takes.)
TEST_F(PvtTablesInOpmFlow, ColdAndHotReservoirsWithStrongBrineRun) {
  for (const char* temperature : {"80", "295"}) {
    std::string err;
    ASSERT_EQ(writeTables("--gas-gravity 0.75 --oil-gravity 35 --separator-pressure 100 --separator-temperature 80"
                          " --initial-gas-oil-ratio 500 --co2 0.01 --h2s 0.005 --n2 0.005 --porosity 20"
                          " --pressure-min 500 --pressure-max 4000 --rows 41 --reference-pressure 3000"
                          " --salt 100000 --temperature " +
                              std::string(temperature),
                          &err),
              0)
        << temperature << ": " << err;
    const std::string text = tables();
    EXPECT_NE(text.find("-- PVTW is Spivey-McCain-North's: "), std::string::npos) << temperature;
    const OilCurves oil(text);
    Deck deck;
    deck.tabdimsRows = 51;
    deck.initial = 3000;
    deck.rsb = oil.rsb;
    deck.bottomHole = 1500;
    deck.injectionPressure = 3800;
    deck.steps = "10*10";
    const Summary summary = runFlow(deck);
    ASSERT_FALSE(summary.empty()) << temperature;
    EXPECT_LT(summary.back().at("BPR:10"), oil.pb) << temperature;
  }
}

}  // namespace
}  // namespace marola
