// Thousands of random fluids and table ranges: every table the builder
// accepts meets the simulator's ordering rules as the file prints it, and
// every refusal names an option; the value a refusal names works.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tables/pvt_table_file.hpp"
#include "tables/pvt_tables.hpp"
#include "tables/table_builder.hpp"
#include "tables/table_keywords.hpp"

namespace marola {
namespace {

using testing::TableFile;

PvtTableInputs randomInputs(std::mt19937& rng) {
  auto uniform = [&rng](double low, double high) {
    return static_cast<float>(std::uniform_real_distribution<double>(low, high)(rng));
  };
  auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
  PvtTableInputs in;
  in.gasGravity = uniform(0.56, 1.25);
  in.oilGravity = uniform(16, 58);
  in.separatorPressure = uniform(30, 535);
  in.separatorTemperature = uniform(76, 150);
  in.temperatureF = uniform(100, 250);
  if (chance(0.5)) {
    in.initialGasOilRatio = uniform(20, 1800);
  } else {
    in.bubblePointPressure = uniform(200, 5000);
  }
  in.co2Fraction = chance(0.5) ? uniform(0, 0.15) : 0;
  in.h2sFraction = chance(0.3) ? uniform(0, 0.1) : 0;
  in.n2Fraction = chance(0.5) ? uniform(0, 0.05) : 0;
  in.saltConcentration = chance(0.3) ? 0 : uniform(0, 200000);
  in.porosity = uniform(2, 26);
  in.pressureMin = chance(0.2) ? 14.7f : uniform(14.7, 2500);
  // Up to 10,000 psia, beyond the undersaturated oil's 9485.
  in.pressureMax = chance(0.3) ? uniform(in.pressureMin + 50, 10000) : in.pressureMin + uniform(50, 5000);
  in.rows = std::uniform_int_distribution<int>(2, 60)(rng);
  if (chance(0.3)) in.standardPressure = uniform(14.4, 15.1);
  if (chance(0.5)) in.referencePressure = uniform(1000, 5000);
  in.units = chance(0.3) ? UnitSystem::metric : UnitSystem::field;
  return in;
}

// The simulator's rules, on the numbers as printed: at least two records;
// Rs, P and Bo strictly rising from record to record; every record with a
// branch whose pressures rise and whose Bo falls from the record on; PVDG's
// pressures rising and Bg falling; nothing but finite numbers.
std::string orderFault(const std::string& text) {
  if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) return "not a number";
  const TableFile file(text);
  if (file.records.size() < 2) return "fewer than two records";
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    const TableFile::Record& r = file.records[i];
    if (r.branch.empty()) return "a record without a branch";
    if (i > 0) {
      const std::vector<double>& before = file.records[i - 1].saturated;
      for (std::size_t column : {0u, 1u, 2u}) {
        if (!(r.saturated[column] > before[column])) return "column " + std::to_string(column) + " of PVTO";
      }
    }
    double p = r.saturated[1];
    double bo = r.saturated[2];
    for (const std::vector<double>& row : r.branch) {
      if (!(row[0] > p)) return "a branch pressure";
      if (!(row[1] < bo)) return "a branch Bo";
      p = row[0];
      bo = row[1];
    }
  }
  const std::vector<std::vector<double>>& gas = file.of("PVDG");
  for (std::size_t i = 1; i < gas.size(); ++i) {
    if (!(gas[i][0] > gas[i - 1][0])) return "a PVDG pressure";
    if (!(gas[i][1] < gas[i - 1][1])) return "PVDG Bg";
  }
  return "";
}

// The value a refusal names for an option, in the option's units.
std::optional<double> namedValue(const std::string& line, const std::string& pattern) {
  std::smatch m;
  if (!std::regex_search(line, m, std::regex(pattern))) return std::nullopt;
  return std::stod(m[1]);
}

struct Counts {
  int accepted = 0;
  int refused = 0;
  int retried = 0;
};

// `cases` random fluids from `make`: each accepted table meets the
// simulator's order as printed, each refusal names an option, and the
// table pressures or rows it names work when taken.
Counts checkRandomFluids(std::mt19937& rng, PvtTableInputs (*make)(std::mt19937&), int cases) {
  Counts counts;
  int& accepted = counts.accepted;
  int& refused = counts.refused;
  int& retried = counts.retried;
  for (int n = 0; n < cases; ++n) {
    const PvtTableInputs in = make(rng);
    const PvtTablesOutcome outcome = buildPvtTables(in);
    if (outcome.tables) {
      ++accepted;
      const std::string text = includeText(*outcome.tables, in, "marola X.Y.Z");
      const std::string fault = orderFault(text);
      EXPECT_EQ(fault, "") << "case " << n << "\n" << text;
      // PVDG and every record's branch reach the highest table pressure
      // (a branch at least kShortestBranch above its own record), wherever
      // the saturated line stops.
      const TableFile file(text);
      const double highest = file.of("PVDG").back()[0];
      for (const TableFile::Record& r : file.records) {
        EXPECT_FALSE(r.branch.empty()) << "case " << n;
        if (r.branch.empty()) continue;
        EXPECT_GE(r.branch.back()[0], highest) << "case " << n << " record at " << r.saturated[1];
      }
      continue;
    }
    ++refused;
    EXPECT_FALSE(outcome.refusal.empty()) << "case " << n;
    for (const std::string& line : outcome.refusal) {
      EXPECT_NE(line.find("--"), std::string::npos) << "case " << n << ": " << line;
    }
    // A named value fixes the fault it was named for.
    PvtTableInputs again = in;
    bool changed = false;
    const Measure pressure = Measure::pressure;
    for (const std::string& line : outcome.refusal) {
      // Raised, or lowered when no table pressure works.
      if (auto v = namedValue(line, "(?:raise|lower) --pressure-min to ([0-9.e+-]+)")) {
        again.pressureMin = static_cast<float>(toField(pressure, *v, in.units));
        changed = true;
      }
      if (auto v = namedValue(line, "(?:raise|lower) --pressure-max to ([0-9.e+-]+)")) {
        again.pressureMax = static_cast<float>(toField(pressure, *v, in.units));
        changed = true;
      }
      if (auto v = namedValue(line, "--rows ([0-9]+) works")) {
        again.rows = static_cast<int>(*v);
        changed = true;
      }
    }
    if (!changed || !(again.pressureMax > again.pressureMin)) continue;
    ++retried;
    const PvtTablesOutcome second = buildPvtTables(again);
    for (const std::string& line : second.refusal) {
      EXPECT_EQ(line.find("--pressure-min to"), std::string::npos) << "case " << n << ": " << line;
      EXPECT_EQ(line.find("--pressure-max to"), std::string::npos) << "case " << n << ": " << line;
      EXPECT_EQ(line.find("print too close together"), std::string::npos) << "case " << n << ": " << line;
    }
    if (second.tables) {
      EXPECT_EQ(orderFault(includeText(*second.tables, again, "marola X.Y.Z")), "") << "case " << n;
    }
  }
  return counts;
}

TEST(PvtTablesProperty, AcceptedTablesMeetTheSimulatorsOrderAsPrintedAndRefusalsNameAWorkingValue) {
  std::mt19937 rng(20270425);
  const Counts counts = checkRandomFluids(rng, randomInputs, 3000);
  // Both kinds in numbers, so that the test says something.
  EXPECT_GT(counts.accepted, 500);
  EXPECT_GT(counts.refused, 500);
  EXPECT_GT(counts.retried, 200);
}

// The whole input space of a reservoir: API 15 to 60, gas gravity 0.56 to
// 1.2, 60 to 350 deg F, salt to 250,000 ppm, table pressures 14.7 to 10,000
// psia.
PvtTableInputs wholeReservoirInputs(std::mt19937& rng) {
  auto uniform = [&rng](double low, double high) {
    return static_cast<float>(std::uniform_real_distribution<double>(low, high)(rng));
  };
  PvtTableInputs in = randomInputs(rng);
  in.oilGravity = uniform(15, 60);
  in.gasGravity = uniform(0.56, 1.2);
  in.temperatureF = uniform(60, 350);
  in.saltConcentration = uniform(0, 250000);
  in.pressureMin = std::bernoulli_distribution(0.2)(rng) ? 14.7f : uniform(14.7, 5000);
  in.pressureMax = uniform(in.pressureMin + 50, 10000);
  if (in.referencePressure) in.referencePressure = uniform(14.7, 10000);
  return in;
}

TEST(PvtTablesProperty, OverTheWholeReservoirAcceptedTablesLoadAndRefusalsNameAWorkingValue) {
  std::mt19937 rng(34);
  const Counts counts = checkRandomFluids(rng, wholeReservoirInputs, 1500);
  EXPECT_GT(counts.accepted, 200);
  EXPECT_GT(counts.refused, 200);
  EXPECT_GT(counts.retried, 50);
}

// Table pressures anywhere from 14.7 psia to far beyond every correlation
// (1e35 psia and more): every pressure a refusal advises is taken as typed
// (a usage error if --pressure-max is then not above --pressure-min), and
// the tables then build, or are refused for something else.
TEST(PvtTablesProperty, AdvisedTablePressuresWorkWhenTakenHoweverFarOffTheRangeWas) {
  std::mt19937 rng(31);
  auto logUniform = [&rng](double low, double high) {
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng));
  };
  int advised = 0;
  for (int n = 0; n < 400; ++n) {
    PvtTableInputs in = randomInputs(rng);
    in.pressureMin = static_cast<float>(n % 4 == 0 ? 14.7 : logUniform(14.7, 20000));
    in.pressureMax = static_cast<float>(in.pressureMin * logUniform(1.01, n % 3 == 0 ? 1e36 : 100));
    const PvtTablesOutcome outcome = buildPvtTables(in);
    if (outcome.tables) continue;
    PvtTableInputs again = in;
    bool changed = false;
    for (const std::string& line : outcome.refusal) {
      if (auto v = namedValue(line, "(?:raise|lower) --pressure-min to ([0-9.e+-]+)")) {
        again.pressureMin = static_cast<float>(toField(Measure::pressure, *v, in.units));
        changed = true;
      }
      if (auto v = namedValue(line, "(?:raise|lower) --pressure-max to ([0-9.e+-]+)")) {
        again.pressureMax = static_cast<float>(toField(Measure::pressure, *v, in.units));
        changed = true;
      }
    }
    if (!changed) continue;
    ++advised;
    // "(and --pressure-min below it)" asks for a second change of its own.
    bool both = false;
    for (const std::string& line : outcome.refusal) both = both || line.find("below it)") != std::string::npos;
    if (both) continue;
    EXPECT_GT(again.pressureMax, again.pressureMin) << "case " << n << ": " << outcome.refusal.front();
    const PvtTablesOutcome second = buildPvtTables(again);
    for (const std::string& line : second.refusal) {
      EXPECT_EQ(line.find("--pressure-min to"), std::string::npos) << "case " << n << ": " << line;
      EXPECT_EQ(line.find("--pressure-max to"), std::string::npos) << "case " << n << ": " << line;
      EXPECT_EQ(line.find("no table pressure"), std::string::npos) << "case " << n << ": " << line;
    }
  }
  EXPECT_GT(advised, 150);
}

}  // namespace
}  // namespace marola
