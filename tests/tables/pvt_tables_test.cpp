#include "tables/pvt_tables.hpp"
#include "tables/table_builder.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gas/gas_fvf_screen.hpp"
#include "gas/gas_viscosity_screen.hpp"
#include "gas/pseudo_critical_screen.hpp"
#include "multiphase/rock_compressibility_screen.hpp"
#include "oil/bubble_point_screen.hpp"
#include "oil/oil_fvf_screen.hpp"
#include "oil/oil_viscosity_screen.hpp"
#include "shell/command_line.hpp"
#include "support/screen_text.hpp"
#include "support/temp_folder.hpp"
#include "tables/pvt_table_file.hpp"
#include "tables/table_fluids.hpp"
#include "tables/pvt_tables_command.hpp"
#include "tables/table_keywords.hpp"
#include "water/water_compressibility_screen.hpp"
#include "water/water_fvf_screen.hpp"
#include "water/water_viscosity_screen.hpp"

namespace marola {
namespace {

using marola::testing::readBytes;

using testing::ScriptedSession;
using testing::TableFile;

// ---- Pure part ----------------------------------------------------------------

TEST(PvtTablePressures, EvenlySpacedBothEndsIncluded) {
  EXPECT_EQ(tablePressures(500, 4000, 15),
            (std::vector<float>{500, 750, 1000, 1250, 1500, 1750, 2000, 2250, 2500, 2750, 3000, 3250, 3500, 3750,
                                4000}));
  EXPECT_EQ(tablePressures(100, 200, 2), (std::vector<float>{100, 200}));
  const std::vector<float> thirds = tablePressures(1000, 2000, 4);
  ASSERT_EQ(thirds.size(), 4u);
  EXPECT_FLOAT_EQ(thirds[1], 1333.3333f);
  EXPECT_FLOAT_EQ(thirds[2], 1666.6667f);
  EXPECT_EQ(thirds[3], 2000);
  EXPECT_TRUE(tablePressures(100, 200, 1).empty());
}

TEST(PvtTableUnits, ColumnsInEachUnitSystemAndSurfaceDensities) {
  struct Case {
    TableColumn column;
    double field;      // the program's field units
    double fieldFile;  // FIELD file
    double metricFile;
  };
  const Case cases[] = {
      {TableColumn::gasOilRatio, 500, 0.5, 89.05380333951760},          // scf/STB -> Mscf/STB, sm3/sm3
      {TableColumn::gasFvf, 1, 178.1076066790352, 1},                   // cu ft/scf -> rb/Mscf, rm3/sm3
      {TableColumn::gasFvf, 0.005, 0.8905380333951760, 0.005},
      {TableColumn::pressure, 1000, 1000, 68.94757293168361},          // psia -> barsa
      {TableColumn::compressibility, 1e-5, 1e-5, 1.450377377302092e-4}, // 1/psi -> 1/bar
      {TableColumn::density, 62.366, 62.366, 999.0074867803984},        // lb/cu ft -> kg/m3
      {TableColumn::liquidFvf, 1.25, 1.25, 1.25},
      {TableColumn::viscosity, 0.8, 0.8, 0.8},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(tableValue(c.column, c.field, UnitSystem::field), c.fieldFile, 1e-9 * c.fieldFile);
    EXPECT_NEAR(tableValue(c.column, c.field, UnitSystem::metric), c.metricFile, 1e-9 * c.metricFile);
  }
  EXPECT_EQ(tableUnit(TableColumn::gasOilRatio, UnitSystem::field), "Mscf/STB");
  EXPECT_EQ(tableUnit(TableColumn::gasFvf, UnitSystem::field), "rb/Mscf");
  EXPECT_EQ(tableUnit(TableColumn::gasFvf, UnitSystem::metric), "rm3/sm3");
  EXPECT_EQ(tableUnit(TableColumn::pressure, UnitSystem::metric), "barsa");

  EXPECT_NEAR(stockTankOilDensity(35), 53.00173574, 1e-6);   // 62.366 x 141.5 / 166.5
  EXPECT_NEAR(stockTankOilDensity(10), 62.366, 1e-9);        // water itself
  EXPECT_NEAR(stockTankOilDensity(25), 56.38842812, 1e-6);
  // p M / (R T): 14.696 x 28.964 / (10.731577 x 520) for air; 14.65 psia
  // with a 0.75 gas.
  EXPECT_NEAR(surfaceGasDensity(1, 14.696f), 0.07627651, 1e-7);
  EXPECT_NEAR(surfaceGasDensity(0.75f, 14.65f), 0.05702831, 1e-7);
  EXPECT_NEAR(surfaceBrineDensity(0), 62.368, 1e-12);
  EXPECT_NEAR(surfaceBrineDensity(3), 63.69821566, 1e-7);    // 62.368 + 0.438603 x 3 + 1.60074e-3 x 9
  EXPECT_NEAR(surfaceBrineDensity(6), 65.05724464, 1e-7);
}

// Seven digits, as printf's %.7g prints them, and the order they show.
TEST(PvtTableUnits, NumbersPrintToSevenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{2385.3427734375, "2385.343"}, {0.0782518461, "0.07825185"}, {4000, "4000"},
               {2.713216e-06, "2.713216e-06"}, {1234567.8, "1234568"}, {12345678, "1.234568e+07"}};
  for (const auto& c : cases) {
    char buffer[32];
    EXPECT_EQ(std::string(buffer, formatTableNumber(buffer, c.value)), c.text);
  }
  // Against printf over every magnitude the tables hold and beyond, values
  // near a half-way case of the seventh digit, and right-aligned in a
  // column over text already there.
  std::mt19937_64 rng(7);
  std::vector<double> values = {0, -0.0, 9999999.5, 0.5, 1e-5, 99999.995, 1e16, 1e-16, -2.5e-7, 123456.75};
  for (int i = 0; i < 200000; ++i) {
    const double mantissa = std::uniform_real_distribution<double>(1, 10)(rng);
    const int exponent = std::uniform_int_distribution<int>(-18, 18)(rng);
    double v = mantissa * std::pow(10.0, exponent);
    if (i % 4 == 1) v = (std::floor(v * 1e6 / std::pow(10.0, exponent)) + 0.5) * std::pow(10.0, exponent) / 1e6;
    if (i % 4 == 2) v = static_cast<float>(v);
    values.push_back(i % 8 == 3 ? -v : v);
  }
  for (const double v : values) {
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.7g", v);
    char buffer[32];
    ASSERT_EQ(std::string(buffer, formatTableNumber(buffer, v)), expected) << std::hexfloat << v;
    char line[48];
    std::memset(line, 'x', sizeof line);
    const char* end = writeTableNumber(line + 2, v, 14);
    const std::string printed(expected);
    const std::string shown(static_cast<const char*>(line + 2), end);
    ASSERT_EQ(shown.substr(shown.size() - printed.size()), printed);
    ASSERT_EQ(shown.size(), std::max<std::size_t>(14, printed.size()));
    ASSERT_EQ(line[0], 'x');
  }
  EXPECT_TRUE(risesAsPrinted(3000, 3000.001));
  EXPECT_FALSE(risesAsPrinted(3000, 3000.0004));  // both print as 3000
  EXPECT_FALSE(risesAsPrinted(1.2994001, 1.2994004));
  EXPECT_FALSE(risesAsPrinted(2, 1));
  EXPECT_FALSE(risesAsPrinted(1, NAN));
}

// A small table that a simulator takes, and the faults of one row each.
PvtTables orderedTables() {
  PvtTables t;
  t.bubblePointPressure = 2000;
  t.saturated = {{100, 1000, 1.10f, 1.0f}, {250, 1500, 1.15f, 0.9f}, {400, 2000, 1.20f, 0.8f}};
  t.branchEnd = {0, 0, 2};
  t.undersaturated = {{2500, 1.19f, 0.85f}, {3000, 1.18f, 0.9f}};
  t.gas = {{1000, 0.01f, 0.013f}, {2000, 0.005f, 0.016f}, {3000, 0.004f, 0.02f}};
  return t;
}

TEST(PvtTableOrder, NamesTheFirstRowThatASimulatorRefuses) {
  EXPECT_EQ(tableOrderFault(orderedTables(), UnitSystem::field), std::nullopt);
  struct Case {
    std::function<void(PvtTables&)> change;
    const char* fault;
  };
  const Case cases[] = {
      {[](PvtTables& t) { t.saturated[1].solutionGasOilRatio = 100; },
       "PVTO: Rs does not rise from the record at 1000 psia to the one at 1500 psia (0.1 Mscf/STB to 0.1 "
       "Mscf/STB)"},
      {[](PvtTables& t) { t.saturated[2].oilFvf = 1.15f; },
       "PVTO: Bo does not rise from the record at 1500 psia to the one at 2000 psia (1.15 rb/STB to 1.15 rb/STB)"},
      {[](PvtTables& t) { t.saturated[1].pressure = 1000; },
       "PVTO: the pressure does not rise from the record at 1000 psia to the one at 1000 psia"},
      // Equal only in print (seven digits).
      {[](PvtTables& t) { t.saturated[1].pressure = 1000.0001f; },
       "PVTO: the pressure does not rise from the record at 1000 psia to the one at 1000 psia"},
      {[](PvtTables& t) { t.undersaturated[0].oilFvf = 1.2f; },
       "PVTO: Bo does not fall along the undersaturated branch from 2000 psia to 2500 psia (1.2 rb/STB to 1.2 "
       "rb/STB)"},
      {[](PvtTables& t) { t.undersaturated[1].viscosity = 0.84f; },
       "PVTO: the oil viscosity does not rise along the undersaturated branch from 2500 psia to 3000 psia (0.85 "
       "cp to 0.84 cp)"},
      {[](PvtTables& t) { t.undersaturated[1].pressure = 2500; },
       "PVTO: the pressure does not rise along the undersaturated branch from 2500 psia to 2500 psia"},
      // A branch on an earlier record is checked from that record on.
      {[](PvtTables& t) {
         t.branchEnd = {1, 1, 2};
         t.undersaturated[0] = {900, 1.09f, 1.1f};
       },
       "PVTO: the pressure does not rise along the undersaturated branch from 1000 psia to 900 psia"},
      {[](PvtTables& t) { t.gas[2].gasFvf = 0.006f; },
       "PVDG: Bg does not fall from the row at 2000 psia to the one at 3000 psia (0.890538 rb/Mscf to 1.068646 "
       "rb/Mscf)"},
      // A simulator needs two saturated records at least.
      {[](PvtTables& t) {
         t.saturated.resize(1);
         t.branchEnd = {0};
       },
       "PVTO: fewer than two records"},
      {[](PvtTables& t) { t.gas[1].gasFvf = NAN; },
       "PVDG: Bg does not fall from the row at 1000 psia to the one at 2000 psia (1.781076 rb/Mscf to nan "
       "rb/Mscf)"},
  };
  for (const Case& c : cases) {
    PvtTables t = orderedTables();
    c.change(t);
    EXPECT_EQ(tableOrderFault(t, UnitSystem::field).value_or("(none)"), c.fault);
  }
}

// ---- Golden include files -------------------------------------------------------

// The two fluids of the golden files: a light oil with its gas/oil ratio
// given, a heavy one (25 API) with its bubble point given.
PvtTableInputs lightOil() { return testing::lightOilInputs(15); }

PvtTableInputs heavyOil() {
  PvtTableInputs in;
  in.gasGravity = 0.8f;
  in.oilGravity = 25;
  in.separatorPressure = 114.7f;
  in.separatorTemperature = 90;
  in.temperatureF = 160;
  in.bubblePointPressure = 2000;
  in.co2Fraction = 0.02f;
  in.h2sFraction = 0.01f;
  in.n2Fraction = 0.01f;
  in.saltConcentration = 60000;
  in.porosity = 15;
  in.pressureMin = 300;
  in.pressureMax = 4500;
  in.rows = 15;
  return in;
}

std::string tablesText(const PvtTableInputs& in) {
  const PvtTablesOutcome outcome = buildPvtTables(in);
  if (!outcome.tables) {
    std::string refusal;
    for (const std::string& line : outcome.refusal) refusal += line + "\n";
    return "refused:\n" + refusal;
  }
  return includeText(*outcome.tables, in, "marola X.Y.Z\n");
}

const std::filesystem::path kGolden = std::filesystem::path(MAROLA_SOURCE_DIR) / "tests/tables/golden";

TEST(PvtTablesGolden, LightOilWithItsGasOilRatio) {
  EXPECT_EQ(tablesText(lightOil()), readBytes(kGolden / "pvt_light_oil.inc"));
}

TEST(PvtTablesGolden, HeavyOilWithItsBubblePoint) {
  EXPECT_EQ(tablesText(heavyOil()), readBytes(kGolden / "pvt_heavy_oil.inc"));
}

// ---- The rows are what the options print ----------------------------------------

// The input table filled as a user would for these inputs at `pressure`.
void fillTable(Session& s, const PvtTableInputs& in, float pressure) {
  InputTable& t = s.inputs;
  t.setValue(field::gasGravity, in.gasGravity);
  t.setValue(field::oilGravity, in.oilGravity);
  t.setValue(field::separatorPressure, in.separatorPressure);
  t.setValue(field::separatorTemperature, in.separatorTemperature);
  t.setValue(field::temperature, in.temperatureF);
  t.setValue(field::co2, in.co2Fraction);
  t.setValue(field::h2s, in.h2sFraction);
  t.setValue(field::n2, in.n2Fraction);
  t.setValue(field::saltConcentration, in.saltConcentration);
  t.setValue(field::porosity, in.porosity);
  t.setValue(field::standardPressure, in.standardPressure);
  t.setValue(field::molecularWeight, static_cast<float>(28.964 * in.gasGravity));
  t.setValue(field::pressure, pressure);
  if (in.initialGasOilRatio) t.setValue(field::initialGasOilRatio, *in.initialGasOilRatio);
  if (in.bubblePointPressure) t.setValue(field::bubblePointPressure, *in.bubblePointPressure);
}

// One option's screen on a fresh session whose table holds the inputs at
// `pressure`, the keys of `script` typed; `prepare` adds what earlier
// options gave the user. The screen as text where the script ran out.
std::string optionScreen(void (*screen)(Session&), const PvtTableInputs& in, float pressure, std::string_view script,
                         const std::function<void(Session&)>& prepare = {}) {
  ScriptedSession t(script);
  t.session.showResults = 1;
  fillTable(t.session, in, pressure);
  if (prepare) prepare(t.session);
  try {
    screen(t.session);
  } catch (const ScriptExhausted&) {
  }
  return testing::screenText(t.screen());
}

// The number printed after `label`.
double numberAfter(const std::string& screen, const std::string& label) {
  const std::size_t at = screen.find(label);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no \"" << label << "\" on\n" << screen;
    return NAN;
  }
  return std::strtod(screen.c_str() + at + label.size(), nullptr);
}

// The option's printed value and the table's agree to the digits printed.
void expectPrinted(double table, double printed, double relative, const std::string& what) {
  EXPECT_NEAR(table, printed, std::fabs(printed) * relative) << what;
}

// What the user carries from option 11 (Pb) or 12 (Rs at Pb) and option 4
// (the Wichert-Aziz criticals) into the next options.
struct Carried {
  float bubblePointPressure = 0;
  float initialGasOilRatio = 0;
  float criticalPressure = 0;
  float criticalTemperature = 0;
};

Carried carried(const PvtTableInputs& in) {
  Carried c;
  {
    ScriptedSession t("<Esc>");
    t.session.showResults = 1;
    fillTable(t.session, in, in.bubblePointPressure.value_or(0));
    try {
      if (in.initialGasOilRatio) {
        bubblePointScreen(t.session);
      } else {
        gasOilRatioScreen(t.session);
      }
    } catch (const ScriptExhausted&) {
    }
    c.bubblePointPressure = in.bubblePointPressure.value_or(t.session.work.bubblePointPressure);
    c.initialGasOilRatio = in.initialGasOilRatio.value_or(t.session.work.solutionGasOilRatio);
  }
  ScriptedSession t("<Esc>c");
  t.session.showResults = 1;
  fillTable(t.session, in, 0);
  try {
    pseudoCriticalScreen(t.session);
  } catch (const ScriptExhausted&) {
  }
  c.criticalPressure = t.session.work.pseudoCritical.correctedCriticalPressure;
  c.criticalTemperature = t.session.work.pseudoCritical.correctedCriticalTemperature;
  return c;
}

// The compressibility exponent A of co = A / P (Vazquez-Beggs), computed
// here from the inputs: the gas gravity corrected to the 114.7 psia
// separator, then (-1433 + 5 Rsb + 17.2 T - 1180 ggs + 12.61 API) / 1e5.
double compressibilityExponent(const PvtTableInputs& in, double rsb) {
  const double ggs = in.gasGravity * (1 + 5.912e-05 * in.oilGravity * in.separatorTemperature *
                                              std::log10(in.separatorPressure / 114.7));
  return (-1433 + 5 * rsb + 17.2 * in.temperatureF - 1180 * ggs + 12.61 * in.oilGravity) / 1e5;
}

// The records at a table pressure below the bubble point and at one above
// it are what options 12, 7 and 9 print for an oil saturated there; the
// bubble point's branch is option 9's viscosity above it and the integral
// of co = A / P; the gas rows are options 2 and 5; PVTW and ROCK are
// options 16, 17, 18 and 10 at the highest pressure.
void expectRowsAsTheOptionsPrint(const PvtTableInputs& in, float saturatedPressure, float abovePressure) {
  const TableFile file(tablesText(in));
  const Carried c = carried(in);
  auto withBubblePoint = [&c](float pb) {
    return [&c, pb](Session& s) {
      s.inputs.setValue(field::bubblePointPressure, pb);
      s.inputs.setValue(field::initialGasOilRatio, c.initialGasOilRatio);
      s.inputs.setValue(field::criticalPressure, c.criticalPressure);
      s.inputs.setValue(field::criticalTemperature, c.criticalTemperature);
    };
  };
  const auto withCarried = withBubblePoint(c.bubblePointPressure);

  // Records: option 12 (Rs), option 7 (Bo), option 9 item 1 (mu), the oil
  // saturated at the record's pressure.
  for (const float p : {saturatedPressure, abovePressure}) {
    const TableFile::Record* record = file.recordAt(p);
    ASSERT_NE(record, nullptr) << p;
    const std::vector<double>& saturated = record->saturated;
    const auto atItsBubblePoint = withBubblePoint(std::max(p, c.bubblePointPressure));
    expectPrinted(saturated[0] * 1000,
                  numberAfter(optionScreen(gasOilRatioScreen, in, p, "<Esc>", atItsBubblePoint), "Gas/Oil Ratio = "),
                  6e-6, "Rs");
    expectPrinted(saturated[2],
                  numberAfter(optionScreen(oilFvfScreen, in, p, "<Esc>", withBubblePoint(p)),
                              "Oil Formation Volume Factor="),
                  6e-6, "Bo");
    expectPrinted(saturated[3],
                  numberAfter(optionScreen(oilViscosityScreen, in, p, "1<Esc><Esc>", withBubblePoint(p)),
                              "Live Oil Viscosity= "),
                  6e-6, "mu_o");
    EXPECT_EQ(record->branch.size(), 4u) << p;
  }

  // The bubble point's branch.
  const TableFile::Record* bubble = file.recordAt(static_cast<float>(c.bubblePointPressure));
  ASSERT_NE(bubble, nullptr);
  ASSERT_EQ(bubble->branch.size(), 4u);
  const double pb = bubble->saturated[1];
  const double bob = bubble->saturated[2];
  const double exponent = compressibilityExponent(in, bubble->saturated[0] * 1000);
  for (const std::vector<double>& row : bubble->branch) {
    const float p = static_cast<float>(row[0]);
    expectPrinted(row[1], bob * std::pow(pb / p, exponent), 2e-6, "Bo above Pb");
    expectPrinted(row[2],
                  numberAfter(optionScreen(oilViscosityScreen, in, p, "3<Esc><Esc>", withCarried),
                              "Live Oil Viscosity above bubble pt.="),
                  6e-6, "mu_o above Pb");
  }

  // Gas at both pressures: option 2 (Bg), option 5 (viscosity).
  for (float p : {saturatedPressure, abovePressure}) {
    const std::vector<double> gas = file.gasRowAt(p);
    ASSERT_EQ(gas.size(), 3u) << p;
    const double bg = numberAfter(optionScreen(gasFvfScreen, in, p, "<Esc>", withCarried),
                                  "Gas Formation Volume Factor= ");
    // The table holds seven digits, the option prints eight.
    expectPrinted(gas[1], bg * 1000 / 5.614583, 3e-7, "Bg");
    expectPrinted(gas[2],
                  numberAfter(optionScreen(gasViscosityScreen, in, p, "<Esc>", withCarried), "gas viscosity ="),
                  6e-6, "mu_g");
  }

  // Water at the highest pressure: options 16 (brine-corrected Bw of gas-saturated
  // water), 17 item 3 (brine), 18 item 1 (brine viscosity); rock: option 10.
  const std::vector<double> pvtw = file.of("PVTW").at(0);
  ASSERT_EQ(pvtw.size(), 5u);
  EXPECT_EQ(pvtw[0], in.pressureMax);
  expectPrinted(pvtw[1],
                numberAfter(optionScreen(waterFvfScreen, in, in.pressureMax, "2<Esc>"),
                            "Water Formation Vol. Factor (brine corrected)="),
                6e-6, "Bw");
  expectPrinted(pvtw[2],
                numberAfter(optionScreen(waterCompressibilityScreen, in, in.pressureMax, "3<Esc>"),
                            "Isothermal Compressibility of Brine="),
                6e-6, "cw");
  expectPrinted(pvtw[3],
                numberAfter(optionScreen(waterViscosityScreen, in, in.pressureMax, "1<Esc><Esc>"), "(brine) = "),
                2e-4, "mu_w");
  EXPECT_EQ(pvtw[4], 0);
  const std::vector<double> rock = file.of("ROCK").at(0);
  EXPECT_EQ(rock[0], in.pressureMax);
  expectPrinted(rock[1],
                numberAfter(optionScreen(rockCompressibilityScreen, in, 0, "<Esc>"), "Rock Compressibility="), 6e-6,
                "cf");
}

TEST(PvtTablesRows, LightOilRowsAreWhatTheOptionsPrint) {
  expectRowsAsTheOptionsPrint(lightOil(), 1000, 3000);
}

TEST(PvtTablesRows, HeavyOilRowsAreWhatTheOptionsPrint) {
  expectRowsAsTheOptionsPrint(heavyOil(), 900, 3900);
}

std::vector<float> recordPressures(const PvtTables& t) {
  std::vector<float> pressures;
  for (const SaturatedOilRow& r : t.saturated) pressures.push_back(r.pressure);
  return pressures;
}

// A record at every table pressure and at the bubble point, whichever of Pb
// and Rsb is given, each with its branch of four pressures up to the
// highest table pressure (0.5 % above its own at least).
TEST(PvtTablesRows, ARecordAtEveryTablePressureAndTheBubblePoint) {
  const PvtTablesOutcome light = buildPvtTables(lightOil());
  ASSERT_TRUE(light.tables);
  const PvtTables& t = *light.tables;
  ASSERT_EQ(t.saturated.size(), 16u);  // 500 to 4000 psia, and Pb
  const SaturatedOilRow& pb = t.saturated[8];
  EXPECT_FLOAT_EQ(pb.pressure, 2385.343f);
  EXPECT_NEAR(pb.solutionGasOilRatio, 500, 0.01);
  EXPECT_EQ(t.bubblePointPressure, pb.pressure);
  ASSERT_EQ(t.branchEnd.size(), 16u);
  for (std::size_t i = 0; i < t.branchEnd.size(); ++i) EXPECT_EQ(t.branchEnd[i], 4 * (i + 1));
  // The bubble point's branch ends at the highest pressure, the last
  // record's 0.5 % above it.
  EXPECT_EQ(t.undersaturated[8 * 4 + 3].pressure, 4000);
  EXPECT_FLOAT_EQ(t.undersaturated[8 * 4].pressure, 2385.343f + (4000 - 2385.343f) / 4);
  EXPECT_EQ(t.undersaturated.back().pressure, 4020);
  EXPECT_EQ(t.undersaturated[15 * 4].pressure, 4005);
  EXPECT_EQ(t.gas.size(), 15u);
  EXPECT_EQ(t.referencePressure, 4000);
  EXPECT_EQ(t.referenceSource, ReferenceSource::highestTablePressure);
  EXPECT_TRUE(t.leftOut.empty());

  const PvtTablesOutcome heavy = buildPvtTables(heavyOil());
  ASSERT_TRUE(heavy.tables);
  EXPECT_EQ(heavy.tables->saturated.size(), 16u);
  EXPECT_EQ(heavy.tables->saturated[5].pressure, 1800);
  EXPECT_EQ(heavy.tables->saturated[6].pressure, 2000);
  EXPECT_EQ(heavy.tables->saturated[7].pressure, 2100);

  // A bubble point on a table pressure is one record, not two.
  PvtTableInputs onGrid = heavyOil();
  onGrid.pressureMin = 500;
  onGrid.pressureMax = 4000;
  const PvtTablesOutcome grid = buildPvtTables(onGrid);
  ASSERT_TRUE(grid.tables);
  EXPECT_EQ(recordPressures(*grid.tables), tablePressures(500, 4000, 15));

  // The table may start above the bubble point: Pb is still a record.
  PvtTableInputs above = lightOil();
  above.pressureMin = 2500;
  above.rows = 13;
  const PvtTablesOutcome high = buildPvtTables(above);
  ASSERT_TRUE(high.tables);
  EXPECT_EQ(recordPressures(*high.tables),
            (std::vector<float>{pb.pressure, 2500, 2625, 2750, 2875, 3000, 3125, 3250, 3375, 3500, 3625, 3750, 3875,
                                4000}));

  // Fewer than eight table pressures are taken as eight (a simulator
  // fails to converge on coarser tables): 2 to 7 rows give the 8-row tables.
  PvtTableInputs eight = above;
  eight.rows = 8;
  const PvtTablesOutcome base = buildPvtTables(eight);
  ASSERT_TRUE(base.tables);
  for (const int rows : {2, 3, 5, 7}) {
    PvtTableInputs few = above;
    few.rows = rows;
    const PvtTablesOutcome coarse = buildPvtTables(few);
    ASSERT_TRUE(coarse.tables) << rows;
    EXPECT_EQ(recordPressures(*coarse.tables), recordPressures(*base.tables)) << rows;
    ASSERT_EQ(coarse.tables->gas.size(), 8u) << rows;
    EXPECT_EQ(coarse.tables->gas[3].pressure, toSingle(2500 + 3 * 1500.0 / 7)) << rows;
  }
}

// A table pressure that prints as the bubble point does (7 digits) is left
// out of PVTO, and the header says so; one that prints apart stays.
TEST(PvtTablesRows, ATablePressureThatPrintsAsTheBubblePointIsLeftOut) {
  PvtTableInputs in = heavyOil();  // 300 to 4500 psia by 300
  in.bubblePointPressure = 2100.0002f;
  const PvtTablesOutcome close = buildPvtTables(in);
  ASSERT_TRUE(close.tables);
  EXPECT_EQ(close.tables->leftOut, std::vector<float>{2100});
  EXPECT_EQ(close.tables->saturated.size(), 15u);
  EXPECT_EQ(close.tables->gas.size(), 15u);
  const std::string text = includeText(*close.tables, in, "marola X.Y.Z");
  EXPECT_NE(text.find("-- The table pressure 2100 psia prints too close to the bubble\n"
                      "-- point (2100.00024 psia) to be told apart: its PVTO record is left out, PVDG keeps it.\n"),
            std::string::npos)
      << text;
  const TableFile file(text);
  ASSERT_NE(file.recordAt(2100), nullptr);
  EXPECT_EQ(file.records.size(), 15u);

  in.bubblePointPressure = 2101;
  const PvtTablesOutcome apart = buildPvtTables(in);
  ASSERT_TRUE(apart.tables);
  EXPECT_TRUE(apart.tables->leftOut.empty());
  EXPECT_EQ(apart.tables->saturated.size(), 16u);
}

TEST(PvtTablesParts, BranchPressuresAndTheIntegratedCompressibility) {
  EXPECT_EQ(branchPressures(2000, 4000), (std::array<float, 4>{2500, 3000, 3500, 4000}));
  EXPECT_EQ(branchPressures(3900, 4000), (std::array<float, 4>{3925, 3950, 3975, 4000}));
  EXPECT_EQ(branchPressures(3990, 4000), (std::array<float, 4>{3995, 4000, 4005, 4010}));  // 0.5 % of 4000
  EXPECT_EQ(branchPressures(4000, 4000), (std::array<float, 4>{4005, 4010, 4015, 4020}));
  EXPECT_EQ(branchPressures(5000, 4000), (std::array<float, 4>{5006.25f, 5012.5f, 5018.75f, 5025}));
  // Bo = Bob (Pb/P)^A: co = -dln(Bo)/dP = A / P.
  const double a = 0.04;
  const float bo = integratedUndersaturatedOilFvf(1.3f, static_cast<float>(a), 2000, 3000);
  EXPECT_NEAR(bo, 1.3 * std::pow(2.0 / 3.0, a), 1e-6);
  const double h = 100;
  const double co = -(std::log(integratedUndersaturatedOilFvf(1.3f, 0.04f, 2000, 3000 + h)) -
                      std::log(integratedUndersaturatedOilFvf(1.3f, 0.04f, 2000, 3000 - h))) /
                    (2 * h);
  EXPECT_NEAR(co, a / 3000, 2e-8);
  EXPECT_EQ(integratedUndersaturatedOilFvf(1.3f, 0.04f, 2000, 2000), 1.3f);
}

// ---- The command: refusals, arguments, output -------------------------------------

std::vector<std::string> lightArguments() {
  return {"--gas-gravity", "0.75", "--oil-gravity", "35", "--separator-pressure", "100",
          "--separator-temperature", "80", "--temperature", "180", "--initial-gas-oil-ratio", "500",
          "--co2", "0.01", "--h2s", "0.005", "--n2", "0.005", "--salt", "30000", "--porosity", "20",
          "--pressure-min", "500", "--pressure-max", "4000", "--rows", "15"};
}

// The light-oil arguments with some values replaced (or added).
std::vector<std::string> lightWith(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> arguments = lightArguments();
  for (const auto& [name, value] : changes) {
    bool found = false;
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
      if (arguments[i] == name) {
        arguments[i + 1] = value;
        found = true;
      }
    }
    if (!found) {
      arguments.push_back(name);
      arguments.push_back(value);
    }
  }
  return arguments;
}

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

CommandRun runCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string_view> views(arguments.begin(), arguments.end());
  std::ostringstream out;
  std::ostringstream err;
  CommandRun run;
  run.status = runPvtTablesCommand(views, out, err, versionText());
  run.out = out.str();
  run.err = err.str();
  return run;
}

class PvtTablesCommandTest : public ::testing::Test {
 protected:
  const testing::TempFolder temp_{"marola-pvt"};
  const std::filesystem::path folder_ = temp_.path();
};

TEST_F(PvtTablesCommandTest, WritesTheFileWholeOrToStandardOutput) {
  const std::filesystem::path file = folder_ / "pvt.inc";
  CommandRun written = runCommand(lightWith({{"--output", file.string()}}));
  EXPECT_EQ(written.status, 0);
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(written.err, "");
  std::string golden = readBytes(kGolden / "pvt_light_oil.inc");
  const std::string version = versionText();
  golden.replace(golden.find("marola X.Y.Z"), 12, version.substr(0, version.size() - 1));
  EXPECT_EQ(readBytes(file), golden);
  // Nothing else is left in the folder (no temporary file).
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);

  CommandRun printed = runCommand(lightArguments());
  EXPECT_EQ(printed.status, 0);
  EXPECT_EQ(printed.out, golden);
  EXPECT_EQ(printed.err, "");
  // "-" is standard output too, not a file of that name.
  EXPECT_EQ(runCommand(lightWith({{"--output", "-"}})).out, golden);

  // OPTION=VALUE reads the same, the standard pressure given or not.
  std::vector<std::string> joined;
  const std::vector<std::string> split = lightWith({{"--standard-pressure", "14.65"}});
  for (std::size_t i = 0; i + 1 < split.size(); i += 2) joined.push_back(split[i] + "=" + split[i + 1]);
  EXPECT_EQ(runCommand(joined).out, golden);

  // A file that cannot be written is named with the reason, and the
  // message says that nothing was written.
  const std::string nowhere = (folder_ / "no-such-folder" / "pvt.inc").string();
  CommandRun unwritable = runCommand(lightWith({{"--output", nowhere}}));
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.out, "");
  EXPECT_EQ(unwritable.err, "marola pvt-tables: cannot write " + nowhere +
                                ": No such file or directory\n"
                                "marola pvt-tables: no tables written.\n");
  CommandRun folder = runCommand(lightWith({{"--output", folder_.string()}}));
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "marola pvt-tables: cannot write " + folder_.string() +
                            ": Is a directory\n"
                            "marola pvt-tables: no tables written.\n");
}

// METRIC: the options in barsa, deg C and sm3/sm3, the file and its header
// in OPM's METRIC units; the same fluid as in FIELD units.
TEST_F(PvtTablesCommandTest, MetricOptionsAndFile) {
  const CommandRun field = runCommand(lightArguments());
  ASSERT_EQ(field.status, 0) << field.err;
  // 100 psia, 80 and 180 deg F, 500 scf/STB, 500 and 4000 psia in METRIC.
  const CommandRun metric = runCommand(lightWith({{"--units", "METRIC"},
                                                  {"--separator-pressure", "6.894757293168361"},
                                                  {"--separator-temperature", "26.66666666666667"},
                                                  {"--temperature", "82.22222222222223"},
                                                  {"--initial-gas-oil-ratio", "89.0538033395176"},
                                                  {"--pressure-min", "34.47378646584181"},
                                                  {"--pressure-max", "275.7902917267344"},
                                                  // 14.65 psia and 60.3 deg F, FIELD's own.
                                                  {"--standard-pressure", "1.010081943399165"},
                                                  {"--standard-temperature", "15.72222222222222"}}));
  ASSERT_EQ(metric.status, 0) << metric.err;
  EXPECT_EQ(metric.out.rfind("-- Black-oil PVT tables, METRIC units, written by", 0), 0u);
  for (const char* text : {"--   separator pressure           6.894757 barsa\n",
                           "--   separator temperature        26.66667 deg C\n",
                           "--   initial gas/oil ratio        89.0538 sm3/sm3\n",
                           "--   table pressures              34.47379 to 275.7903 barsa, 15 rows\n",
                           "--    Rs sm3/sm3     P barsa    Bo rm3/sm3       mu_o cP\n",
                           "--     P barsa   Bg rm3/sm3       mu_g cP\n",
                           "--  Pref barsa   Bw rm3/sm3     cw 1/bar     mu_w cP   viscosibility\n",
                           "--     oil kg/m3     water kg/m3     gas kg/m3\n"}) {
    EXPECT_NE(metric.out.find(text), std::string::npos) << text << metric.out;
  }
  const TableFile f(field.out);
  const TableFile m(metric.out);
  ASSERT_EQ(f.records.size(), m.records.size());
  // Each value is the FIELD one converted (1 psi = 0.06894757 bar, 1
  // Mscf/STB = 178.1076 sm3/sm3, 1 rb/Mscf = 0.005614583 rm3/sm3, 1 lb/cu ft =
  // 16.01846 kg/m3), to the seven digits printed.
  for (std::size_t i = 0; i < f.records.size(); ++i) {
    const std::vector<double>& a = f.records[i].saturated;
    const std::vector<double>& b = m.records[i].saturated;
    EXPECT_NEAR(b[0], a[0] * 178.1076066790352, 2e-6 * b[0]);
    EXPECT_NEAR(b[1], a[1] * 0.06894757293168361, 2e-6 * b[1]);
    EXPECT_NEAR(b[2], a[2], 2e-6 * b[2]);
    EXPECT_NEAR(b[3], a[3], 2e-6 * b[3]);
  }
  EXPECT_NEAR(m.of("PVDG")[3][1], f.of("PVDG")[3][1] * 0.005614583333333333, 2e-6 * m.of("PVDG")[3][1]);
  EXPECT_NEAR(m.of("PVTW")[0][2], f.of("PVTW")[0][2] * 14.50377377302092, 2e-6 * m.of("PVTW")[0][2]);
  EXPECT_NEAR(m.of("DENSITY")[0][0], f.of("DENSITY")[0][0] * 16.01846337396014, 2e-6 * m.of("DENSITY")[0][0]);
  EXPECT_NEAR(m.of("DENSITY")[0][2], f.of("DENSITY")[0][2] * 16.01846337396014, 2e-6 * m.of("DENSITY")[0][2]);

  // Not given, the standard conditions of a METRIC file are METRIC's,
  // 1.01325 barsa and 15.56 deg C, and the header says so.
  const CommandRun own = runCommand(lightWith({{"--units", "METRIC"},
                                               {"--separator-pressure", "6.894757293168361"},
                                               {"--separator-temperature", "26.66666666666667"},
                                               {"--temperature", "82.22222222222223"},
                                               {"--initial-gas-oil-ratio", "89.0538033395176"},
                                               {"--pressure-min", "34.47378646584181"},
                                               {"--pressure-max", "275.7902917267344"}}));
  ASSERT_EQ(own.status, 0) << own.err;
  for (const char* text : {"--   standard pressure            1.01325 barsa\n",
                           "--   standard temperature         15.56 deg C\n",
                           "-- Standard conditions for Bg and every surface density: 1.01325 barsa and 15.56 deg C "
                           "(519.708 deg R).\n"}) {
    EXPECT_NE(own.out.find(text), std::string::npos) << text << own.out;
  }
  // The ideal gas p M / (R T): 101325 Pa, 0.75 x 28.964 g/mol, 8.314462618
  // J/(mol K), 15.56 deg C on the correlations' Rankine offset (60.008 +
  // 459.7 deg R = 288.7267 K).
  const double kelvin = (15.56 * 1.8 + 32 + 459.7) / 1.8;
  const double gas = 101325 * 0.75 * 28.964e-3 / (8.314462618 * kelvin);
  EXPECT_NEAR(TableFile(own.out).of("DENSITY")[0][2], gas, 1e-6 * gas);
  // Bg = z T psc / (p Tsc): against FIELD's 14.65 psia and 520 deg R.
  const double ratio = (14.69594877551345 / 14.65) * (520 / (15.56 * 1.8 + 32 + 459.7));
  const TableFile ownFile(own.out);
  const std::vector<std::vector<double>>& ownGas = ownFile.of("PVDG");
  EXPECT_NEAR(ownGas[3][1], m.of("PVDG")[3][1] * ratio, 2e-6 * ownGas[3][1]);

  // In barsa the table pressures print evenly spaced (50 to 300 in 111
  // rows: 52.27273, not 52.27272, single precision's psia notwithstanding).
  const CommandRun even = runCommand(lightWith({{"--units", "metric"}, {"--separator-pressure", "7"},
                                                {"--separator-temperature", "27"}, {"--temperature", "82"},
                                                {"--initial-gas-oil-ratio", "89"}, {"--pressure-min", "50"},
                                                {"--pressure-max", "300"}, {"--rows", "111"}}));
  ASSERT_EQ(even.status, 0) << even.err;
  const TableFile evenFile(even.out);
  const std::vector<std::vector<double>>& evenGas = evenFile.of("PVDG");
  ASSERT_EQ(evenGas.size(), 111u);
  for (std::size_t i = 0; i < evenGas.size(); ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", 50 + static_cast<double>(i) * 250 / 110);
    EXPECT_EQ(evenGas[i][0], std::stod(text)) << "row " << i;
  }

  const CommandRun other = runCommand(lightWith({{"--units", "si"}}));
  EXPECT_EQ(other.status, 2);
  EXPECT_EQ(other.err, "marola pvt-tables: option '--units' takes field or metric, not 'si'\n"
                       "Try 'marola pvt-tables --help' for more.\n");
}

// --standard-temperature sets the temperature of Bg and the gas surface
// density: at 60 deg F (519.7 deg R) both are 520 / 519.7 of those at the
// default 520 deg R.
TEST_F(PvtTablesCommandTest, TheStandardTemperature) {
  const CommandRun base = runCommand(lightArguments());
  const CommandRun sixty = runCommand(lightWith({{"--standard-temperature", "60"}}));
  ASSERT_EQ(base.status, 0) << base.err;
  ASSERT_EQ(sixty.status, 0) << sixty.err;
  EXPECT_NE(sixty.out.find("--   standard temperature         60 deg F\n"), std::string::npos) << sixty.out;
  EXPECT_NE(sixty.out.find("-- Standard conditions for Bg and every surface density: 14.65 psia and 60 deg F (519.7 "
                           "deg R).\n"),
            std::string::npos);
  const TableFile a(base.out);
  const TableFile b(sixty.out);
  // 14.65 psia x 0.75 x 28.964 / (10.73159 x 519.7), R in psia cu ft/(lb-mol deg R).
  const double r = 8.314462618 * 453.59237 / (6894.757293168361 * 0.028316846592 * 1.8);
  const double gas = 14.65 * 0.75 * 28.964 / (r * (60 + 459.7));
  EXPECT_NEAR(b.of("DENSITY")[0][2], gas, 1e-6 * gas);
  for (std::size_t i = 0; i < a.of("PVDG").size(); ++i) {
    EXPECT_NEAR(b.of("PVDG")[i][1], a.of("PVDG")[i][1] * 520 / 519.7, 2e-6 * b.of("PVDG")[i][1]);
    EXPECT_EQ(b.of("PVDG")[i][2], a.of("PVDG")[i][2]);  // the viscosity does not depend on it
  }
  // The oil's rows do not depend on it either.
  EXPECT_EQ(a.records.size(), b.records.size());
  const CommandRun cold = runCommand(lightWith({{"--standard-temperature", "-460"}}));
  EXPECT_EQ(cold.status, 1);
  EXPECT_EQ(cold.err, "marola pvt-tables: --standard-temperature -460 deg F is not above absolute zero (-459.7 deg "
                      "F)\nmarola pvt-tables: no tables written.\n");
}

// PVTW's and ROCK's reference pressure: given, or the highest table
// pressure moved into the water correlations' range; the header says which.
TEST_F(PvtTablesCommandTest, TheReferencePressure) {
  struct Case {
    std::map<std::string, std::string> changes;
    double reference;
    const char* header;
  };
  const Case cases[] = {
      {{{"--reference-pressure", "3000"}}, 3000, "-- PVTW and ROCK hold at the reference pressure 3000 psia.\n"},
      {{}, 4000,
       "-- PVTW and ROCK hold at the reference pressure 4000 psia, the highest table pressure.\n"
       "-- (--reference-pressure sets it: the deck's initial pressure, as a rule.)\n"},
      {{{"--pressure-max", "5500"}}, 5000,
       "-- PVTW and ROCK hold at the reference pressure 5000 psia, the highest pressure the water correlations "
       "take.\n"},
      {{{"--pressure-min", "200"}, {"--pressure-max", "900"}}, 1000,
       "-- PVTW and ROCK hold at the reference pressure 1000 psia, the lowest pressure the water correlations "
       "take.\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = runCommand(lightWith(c.changes));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.header), std::string::npos) << run.out;
    const TableFile file(run.out);
    EXPECT_EQ(file.of("PVTW")[0][0], c.reference);
    EXPECT_EQ(file.of("ROCK")[0][0], c.reference);
  }
}

// Above 1000 rows a warning on standard error; the tables are written.
TEST_F(PvtTablesCommandTest, ManyRowsWarnOfTheSimulatorsMemory) {
  const CommandRun many = runCommand(lightWith({{"--rows", "1001"}, {"--output", (folder_ / "a.inc").string()}}));
  EXPECT_EQ(many.status, 0);
  EXPECT_EQ(many.err,
            "marola pvt-tables: warning: 1002 PVTO records of 5 rows each: OPM Flow 2022.10 took 74 MB for 1001 "
            "records and 124 MB for 10001 in a ten-cell deck (69 MB for 37), about 5.5 MB more for every 1000, and "
            "under 1 s to run it; TABDIMS NPPVT and NRPVT changed neither\n");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "a.inc"));
  const CommandRun fewer = runCommand(lightWith({{"--rows", "1000"}, {"--output", (folder_ / "b.inc").string()}}));
  EXPECT_EQ(fewer.status, 0);
  EXPECT_EQ(fewer.err, "");
}

bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// --plot draws the tables with gnuplot into a PNG before the tables are
// written; when it cannot, nothing is written.
TEST_F(PvtTablesCommandTest, PlotDrawsThePictureOrWritesNothing) {
  const std::filesystem::path tables = folder_ / "pvt.inc";
  const std::filesystem::path picture = folder_ / "pvt.png";
  if (onPath("gnuplot")) {
    const CommandRun drawn = runCommand(lightWith({{"--output", tables.string()}, {"--plot", picture.string()}}));
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(readBytes(picture).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_TRUE(std::filesystem::exists(tables));
    // Only the two files: the script and the picture in the making are gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2);
    std::filesystem::remove(tables);
    // An SVG drawing for .svg (either case), not PNG data under that name.
    for (const char* name : {"pvt.svg", "PVT.SVG"}) {
      const std::filesystem::path drawing = folder_ / name;
      const CommandRun svg = runCommand(lightWith({{"--output", tables.string()}, {"--plot", drawing.string()}}));
      EXPECT_EQ(svg.status, 0) << svg.err;
      const std::string text = readBytes(drawing);
      EXPECT_EQ(text.rfind("<?xml", 0), 0u) << text.substr(0, 16);
      EXPECT_NE(text.find("<svg"), std::string::npos);
      EXPECT_NE(text.find("</svg>"), std::string::npos);
      std::filesystem::remove(drawing);
      std::filesystem::remove(tables);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
    std::filesystem::remove(picture);
  } else if (std::getenv("CI") && *std::getenv("CI")) {
    FAIL() << "gnuplot is missing: scripts/setup.sh installs gnuplot-nox";
  }
  const std::string nowhere = (folder_ / "no-such-folder" / "pvt.png").string();
  const CommandRun refused = runCommand(lightWith({{"--output", tables.string()}, {"--plot", nowhere}}));
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err.rfind("marola pvt-tables: cannot draw " + nowhere + ": ", 0), 0u) << refused.err;
  EXPECT_NE(refused.err.find("marola pvt-tables: no tables written.\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(tables));

  const std::filesystem::path tablesSvg = folder_ / "pvt.svg";
  const CommandRun same = runCommand(lightWith({{"--output", tablesSvg.string()}, {"--plot", tablesSvg.string()}}));
  EXPECT_EQ(same.status, 2);
  EXPECT_EQ(same.err.rfind("marola pvt-tables: --output and --plot name the same file\n", 0), 0u);

  // Any other extension is a usage error, before anything is computed.
  for (const char* name : {"pvt.jpg", "pvt", "pvt.svg.gz", "pvt.inc"}) {
    const std::string other = (folder_ / name).string();
    const CommandRun wrong = runCommand(lightWith({{"--output", tables.string()}, {"--plot", other}}));
    EXPECT_EQ(wrong.status, 2) << name;
    EXPECT_EQ(wrong.err, "marola pvt-tables: option '--plot' takes a file name ending in .svg or .png, not '" + other +
                             "'\nTry 'marola pvt-tables --help' for more.\n");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 0);
}

// Each keyword reaches as far as its own correlations: to 9000 psia, past
// the saturated oil's data, PVDG and every record's branch run to the
// highest table pressure while the saturated line stops where its first
// correlation ends (the light oil's live-oil viscosity at 5675 psia, the
// heavy oil's Rs and Bo at 4542), and the header says which.
TEST_F(PvtTablesCommandTest, EachKeywordReachesAsFarAsItsCorrelations) {
  struct Case {
    const char* oilGravity;
    double lineEndsBy;  // psia
    const char* why;
  };
  const Case cases[] = {
      {"35", 5675, "-- live-oil viscosity's data end. Every record's branch still runs up to 9000 psia.\n"},
      {"25", 4542, "-- Vazquez-Beggs Rs and Bo data end. Every record's branch still runs up to 9000 psia.\n"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = folder_ / "pvt.inc";
    const CommandRun run = runCommand(lightWith({{"--oil-gravity", c.oilGravity},
                                                 {"--pressure-max", "9000"},
                                                 {"--reference-pressure", "3000"},
                                                 {"--output", file.string()}}));
    ASSERT_EQ(run.status, 0) << c.oilGravity << ": " << run.err;
    const std::string text = readBytes(file);
    EXPECT_NE(text.find(c.why), std::string::npos) << text.substr(0, 3000);
    const testing::TableFile tables(text);
    EXPECT_EQ(tables.of("PVDG").back()[0], 9000) << c.oilGravity;
    const double lineEnd = tables.records.back().saturated[1];
    EXPECT_LE(lineEnd, c.lineEndsBy) << c.oilGravity;
    // The last table pressure below it: 15 rows from 500 to 9000 psia lie
    // 607.14 psi apart.
    EXPECT_GT(lineEnd, c.lineEndsBy - 607.2) << c.oilGravity;
    EXPECT_NE(text.find("-- The saturated line stops at " + shortestText(static_cast<float>(lineEnd)) + " psia"),
              std::string::npos)
        << c.oilGravity;
    for (const testing::TableFile::Record& r : tables.records) {
      ASSERT_FALSE(r.branch.empty());
      EXPECT_EQ(r.branch.back()[0], 9000) << c.oilGravity << " record at " << r.saturated[1];
    }
  }
}

// PVTW by the options' water correlations where they reach, else (or
// with --water-correlation spivey always) by Spivey-McCain-North's brine,
// the header saying which. The expected Bw, cw and surface density are an
// independent double-precision transcription of the paper's equations
// (gas-free brine; 60 deg F and 14.696 psia for the surface).
TEST_F(PvtTablesCommandTest, WaterBeyondTheOptionsCorrelationsIsSpiveyMcCainNorths) {
  struct Case {
    std::map<std::string, std::string> changes;
    bool spivey;
    bool saysWhy;  // chosen by auto
    double bw, cw, density;  // 0: not checked
  };
  const Case cases[] = {
      {{{"--temperature", "80"}, {"--salt", "100000"}, {"--reference-pressure", "3000"}},
       true, true, 0.9963036761, 2.459582958e-06, 66.93433353},
      {{{"--salt", "30000"}, {"--reference-pressure", "7000"}}, true, true, 1.010074862, 2.664303799e-06,
       63.72063664},
      {{{"--water-correlation", "spivey"}}, true, false, 0, 0, 0},
      {{{"--water-correlation", "auto"}}, false, false, 0, 0, 0},
      {{}, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> changes = c.changes;
    const std::filesystem::path file = folder_ / "pvt.inc";
    changes["--output"] = file.string();
    const CommandRun run = runCommand(lightWith(changes));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = readBytes(file);
    const std::string label = c.changes.empty() ? std::string("defaults") : c.changes.begin()->second;
    EXPECT_EQ(text.find("Water: Spivey-McCain-North\n") != std::string::npos, c.spivey) << label;
    EXPECT_EQ(text.find("Water: Meehan Bw") != std::string::npos, !c.spivey) << label;
    EXPECT_EQ(text.find("-- PVTW is Spivey-McCain-North's: ") != std::string::npos, c.saysWhy) << label;
    if (c.bw == 0) continue;
    const testing::TableFile tables(text);
    const std::vector<double>& pvtw = tables.of("PVTW").at(0);
    EXPECT_NEAR(pvtw[1], c.bw, 1e-6 * c.bw) << label;
    EXPECT_NEAR(pvtw[2], c.cw, 1e-6 * c.cw) << label;
    EXPECT_NEAR(tables.of("DENSITY").at(0)[1], c.density, 1e-6 * c.density) << label;
  }
  // Meehan's only: the reservoir it does not reach is refused.
  const CommandRun meehan =
      runCommand(lightWith({{"--temperature", "80"}, {"--water-correlation", "meehan"}, {"--output", "-"}}));
  EXPECT_EQ(meehan.status, 1);
  EXPECT_EQ(meehan.err,
            "marola pvt-tables: water formation volume factor at 4000 psia: --temperature 80 deg F is outside 100 to "
            "250 deg F\nmarola pvt-tables: no tables written.\n");
  const CommandRun other = runCommand(lightWith({{"--water-correlation", "brine"}}));
  EXPECT_EQ(other.status, 2);
  EXPECT_EQ(other.err.rfind("marola pvt-tables: option '--water-correlation' takes auto, meehan or spivey, not "
                            "'brine'\n",
                            0),
            0u)
      << other.err;
}

// Each refusal names the row and the calculation with the core's own
// message, exits 1 and writes nothing: an earlier file stays as it was.
TEST_F(PvtTablesCommandTest, RefusalsWriteNothing) {
  struct Case {
    std::map<std::string, std::string> changes;
    const char* err;
  };
  const Case cases[] = {
      {{{"--oil-gravity", "62"}},
       "marola pvt-tables: bubble-point pressure: --oil-gravity 62 is outside 15.3 to 59.5\n"},
      {{{"--pressure-min", "10"}},
       "marola pvt-tables: --pressure-min 10 psia is below 14.7 psia, where the correlations begin\n"},
      {{{"--pressure-min", "14.69"}},
       "marola pvt-tables: --pressure-min 14.69 psia is below 14.7 psia, where the correlations begin\n"},
      // Rs under 20 scf/STB at the lowest pressures: outside the live-oil
      // viscosity's data; the message names the lowest pressure that works.
      {{{"--pressure-min", "100"}},
       "marola pvt-tables: oil viscosity at 100 psia: solution gas/oil ratio 11.582897 scf/STB is outside 20 to 2070 "
       "scf/STB; the lowest table pressure that works is 158.5 psia: raise --pressure-min to 158.5\n"},
      {{{"--pressure-min", "14.7"}},
       "marola pvt-tables: oil viscosity at 14.7 psia: solution gas/oil ratio 1.1896601 scf/STB is outside 20 to 2070 "
       "scf/STB; the lowest table pressure that works is 158.5 psia: raise --pressure-min to 158.5\n"},
      // Beyond the undersaturated oil's pressures (the branches'; the
      // saturated line stops below them): the highest that works.
      {{{"--pressure-max", "10000"}},
       "marola pvt-tables: oil formation volume factor at 10000 psia: pressure 10000 psia is outside 111 to 9485 "
       "psia; the highest table pressure that works is 9485 psia: lower --pressure-max to 9485\n"},
      {{{"--pressure-min", "14.7"}, {"--pressure-max", "10000"}},
       "marola pvt-tables: oil viscosity at 14.7 psia: solution gas/oil ratio 1.1896601 scf/STB is outside 20 to 2070 "
       "scf/STB; the lowest table pressure that works is 158.5 psia: raise --pressure-min to 158.5\n"
       "marola pvt-tables: oil formation volume factor at 10000 psia: pressure 10000 psia is outside 111 to 9485 "
       "psia; the highest table pressure that works is 9485 psia: lower --pressure-max to 9485\n"},
      // Far beyond the correlations: the search comes down the orders of
      // magnitude to the pressure that works, and names both ends when no
      // table pressure works. The fault named is the first branch pressure
      // of the line's last record.
      {{{"--pressure-max", "1e35"}},
       "marola pvt-tables: oil formation volume factor at 2.5e+34 psia: pressure 2.5e+34 psia is outside 111 to 9485 "
       "psia; the highest table pressure that works is 9485 psia: lower --pressure-max to 9485\n"},
      {{{"--pressure-min", "14.7"}, {"--pressure-max", "1e20"}},
       "marola pvt-tables: oil formation volume factor at 2.5e+19 psia: pressure 2.5e+19 psia is outside 111 to 9485 "
       "psia: no table pressure from 14.7 psia to 1e+20 psia works; those from 158.5 psia to 9485 psia do: raise "
       "--pressure-min to 158.5 and lower --pressure-max to 9485\n"},
      {{{"--pressure-min", "14.7"}, {"--pressure-max", "100"}},
       "marola pvt-tables: oil viscosity at 100 psia: solution gas/oil ratio 11.582897 scf/STB is outside 20 to 2070 "
       "scf/STB: no table pressure from 14.7 psia to 100 psia works; those from 158.5 psia to 9485 psia do: raise "
       "--pressure-min to 158.5 and raise --pressure-max to 9485\n"},
      // Meehan's water correlations' range limits the reference pressure
      // alone (by default Spivey-McCain-North's brine takes it).
      {{{"--reference-pressure", "5500"}, {"--water-correlation", "meehan"}},
       "marola pvt-tables: water formation volume factor at 5500 psia: --reference-pressure 5500 psia is outside "
       "1000 to 5000 psia\n"},
      // An input no table pressure can mend is named first, before the
      // table pressures that would otherwise need raising.
      {{{"--temperature", "95"}, {"--pressure-min", "100"}, {"--water-correlation", "meehan"}},
       "marola pvt-tables: water formation volume factor at 4000 psia: --temperature 95 deg F is outside 100 to 250 "
       "deg F\n"},
      // Beyond every water correlation: Spivey-McCain-North's salt range.
      {{{"--salt", "300000"}},
       "marola pvt-tables: water formation volume factor at 4000 psia: --salt 3e+05 ppm is outside 0 to 259619 ppm\n"},
      {{{"--porosity", "30"}}, "marola pvt-tables: rock compressibility: --porosity 30 % is outside 2 to 26 %\n"},
      {{{"--temperature", "300"}},
       "marola pvt-tables: oil viscosity: --temperature 300 deg F is outside 70 to 295 deg F\n"},
      {{{"--co2", "0.9"}},
       "marola pvt-tables: pseudo-critical temperature and pressure: the mole fractions of CO2 and H2S add up to "
       "more than 0.8: change --co2 or --h2s\n"},
      {{{"--gas-gravity", "1.4"}},
       "marola pvt-tables: bubble-point pressure: --gas-gravity 1.4 must be above 0.53 and at most 1.259 (oil above "
       "30 API)\n"},
      // An oil whose undersaturated compressibility comes out negative: Bo
      // would rise above the bubble point. A gas/oil ratio that works is
      // named.
      {{{"--gas-gravity", "0.9"}, {"--oil-gravity", "20"}, {"--temperature", "100"},
        {"--initial-gas-oil-ratio", "100"}, {"--pressure-min", "400"}, {"--pressure-max", "3000"}},
       "marola pvt-tables: PVTO: Bo does not fall along the undersaturated branch from 669.1801 psia to 1251.885 "
       "psia (1.060804 rb/STB to 1.060915 rb/STB): the oil's bubble point 669.1801 psia cannot be tabulated: "
       "--initial-gas-oil-ratio 103.5 scf/STB works\n"},
      // ... and the records below the pressure where its compressibility
      // turns positive.
      {{{"--gas-gravity", "0.9"}, {"--oil-gravity", "20"}, {"--temperature", "100"},
        {"--initial-gas-oil-ratio", "108.2"}, {"--pressure-min", "400"}, {"--pressure-max", "3000"}},
       "marola pvt-tables: PVTO: Bo does not fall along the undersaturated branch from 585.7143 psia to 1189.286 "
       "psia (1.054682 rb/STB to 1.055314 rb/STB); the lowest table pressure that works is 690.1 psia: raise "
       "--pressure-min to 690.1\n"},
      // Rows so close that Bo cannot rise from one to the next in print.
      {{{"--pressure-min", "2390"}, {"--pressure-max", "2391"}, {"--rows", "1000"}},
       "marola pvt-tables: PVTO: Bo does not rise from the record at 2390 psia to the one at 2390.001 psia "
       "(1.300044 rb/STB to 1.300044 rb/STB); a simulator cannot use such a table: the rows print too close "
       "together; --rows 111 works\n"},
      // METRIC: the options, the ranges and the pressures in its units.
      {{{"--units", "metric"}, {"--separator-pressure", "7"}, {"--separator-temperature", "27"},
        {"--temperature", "82"}, {"--initial-gas-oil-ratio", "89"}, {"--pressure-min", "1"},
        {"--pressure-max", "275"}},
       "marola pvt-tables: --pressure-min 1 barsa is below 1.01353 barsa, where the correlations begin\n"},
      {{{"--units", "metric"}, {"--separator-pressure", "7"}, {"--separator-temperature", "27"},
        {"--temperature", "82"}, {"--initial-gas-oil-ratio", "89"}, {"--pressure-min", "1.1"},
        {"--pressure-max", "700"}},
       "marola pvt-tables: oil viscosity at 1.1 barsa: solution gas/oil ratio 0.233946 sm3/sm3 is outside 3.56215 "
       "to 368.683 sm3/sm3; the lowest table pressure that works is 10.91 barsa: raise --pressure-min to 10.91\n"
       "marola pvt-tables: oil formation volume factor at 700 barsa: pressure 700 barsa is outside 7.65318 to "
       "653.968 barsa; the highest table pressure that works is 653.9 barsa: lower --pressure-max to 653.9\n"},
  };
  const std::filesystem::path file = folder_ / "pvt.inc";
  for (const Case& c : cases) {
    { std::ofstream(file) << "kept\n"; }
    std::map<std::string, std::string> changes = c.changes;
    changes["--output"] = file.string();
    const CommandRun run = runCommand(lightWith(changes));
    EXPECT_EQ(run.status, 1) << c.err;
    EXPECT_EQ(run.err, std::string(c.err) + "marola pvt-tables: no tables written.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readBytes(file), "kept\n") << c.err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << c.err;
  }
}

TEST(PvtTablesArguments, UsageErrors) {
  const std::string all =
      "missing --gas-gravity, --oil-gravity, --separator-pressure, --separator-temperature, --temperature, --co2, "
      "--h2s, --n2, --salt, --porosity, --pressure-min, --pressure-max, --rows";
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  auto without = [](const std::string& name) {
    std::vector<std::string> a = lightArguments();
    for (std::size_t i = 0; i < a.size(); i += 2) {
      if (a[i] == name) {
        a.erase(a.begin() + static_cast<std::ptrdiff_t>(i), a.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        break;
      }
    }
    return a;
  };
  std::vector<std::string> trailing = lightArguments();
  trailing.push_back("--output");
  const Case cases[] = {
      {{}, all},
      {without("--rows"), "missing --rows"},
      {without("--co2"), "missing --co2"},
      {without("--initial-gas-oil-ratio"), "give --initial-gas-oil-ratio or --bubble-point-pressure (or both)"},
      {lightWith({{"--verbose=yes", ""}}), "option '--verbose' takes no value"},
      {lightWith({{"--colour", "3"}}), "unknown option '--colour'"},
      {lightWith({{"-x", "3"}}), "unknown option '-x'"},
      {{"tables.inc"}, "unexpected argument 'tables.inc'"},
      {trailing, "option '--output' needs a value"},
      // An option without its value is named, not read as the next one's value.
      {lightWith({{"--salt", "--rows"}}), "option '--salt' needs a value"},
      // A number beyond single precision is refused as typed.
      {lightWith({{"--gas-gravity", "1e40"}}), "option '--gas-gravity': '1e40' is too large for the calculations"},
      {lightWith({{"--temperature", "-1e39"}}), "option '--temperature': '-1e39' is too large for the calculations"},
      {lightWith({{"--porosity", "1e999"}}), "option '--porosity': '1e999' is too large for the calculations"},
      {lightWith({{"--co2", "1e-50"}}),
       "option '--co2': '1e-50' is too close to 0 for the calculations: give 0 or 1.1754944e-38 at least"},
      {lightWith({{"--n2", "1e-999"}}),
       "option '--n2': '1e-999' is too close to 0 for the calculations: give 0 or 1.1754944e-38 at least"},
      {lightWith({{"--co2", "nan"}}), "option '--co2': not a number: 'nan'"},
      {lightWith({{"--co2", "inf"}}), "option '--co2': not a number: 'inf'"},
      {lightWith({{"--output", ""}}), "option '--output' needs a file name"},
      {lightWith({{"--gas-gravity", "0.75x"}}), "option '--gas-gravity': not a number: '0.75x'"},
      {lightWith({{"--salt", "30,000"}}), "option '--salt': not a number: '30,000'"},
      {lightWith({{"--porosity", ""}}), "option '--porosity': not a number: ''"},
      {lightWith({{"--temperature", "  "}}), "option '--temperature': not a number: '  '"},
      {lightWith({{"--rows", "2.5"}}), "option '--rows' takes a whole number from 2 to 10000, not '2.5'"},
      {lightWith({{"--rows", "1"}}), "option '--rows' takes a whole number from 2 to 10000, not '1'"},
      {lightWith({{"--rows", "10001"}}), "option '--rows' takes a whole number from 2 to 10000, not '10001'"},
      {lightWith({{"--pressure-max", "500"}}), "--pressure-max must be above --pressure-min"},
      {[] {
         std::vector<std::string> a = lightArguments();
         a.push_back("--oil-gravity=30");
         return a;
       }(),
       "option '--oil-gravity' given twice"},
  };
  for (const Case& c : cases) {
    const CommandRun run = runCommand(c.arguments);
    EXPECT_EQ(run.status, 2) << c.error;
    EXPECT_EQ(run.err, "marola pvt-tables: " + c.error + "\nTry 'marola pvt-tables --help' for more.\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(PvtTablesArguments, HelpWinsAndExitsZero) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"--rows", "x", "-h"}, lightWith({{"--help", "1"}})}) {
    const CommandRun run = runCommand(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: marola pvt-tables [options]\n", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  }
  // Every option, with its units in both systems, and where the table's
  // pressures stop.
  const std::string help = pvtTablesUsageText();
  for (const char* text :
       {"  --separator-pressure P       separator pressure, psia or barsa\n",
        "  --initial-gas-oil-ratio R    initial gas/oil ratio, scf/STB or sm3/sm3; Rsb;\n",
        "  --bubble-point-oil-fvf B     bubble-point oil FVF, bbl/STB or rm3/sm3; the\n",
        "  --verbose                    print the matching's factors",
        "  --reference-pressure P       reference pressure, psia or barsa; of PVTW and\n", "  --units SYSTEM  ",
        "  --plot FILE  ", "The message then names the lowest or highest table\npressure that works.\n",
        "Above 1000 rows a warning says how OPM Flow's memory grows with the records.\n",
        // What ends the saturated line (the live-oil viscosity's data, 5675
        // psia, or the Vazquez-Beggs Rs and Bo data) and what ends the
        // branches (the Vazquez-Beggs undersaturated data).
        "to 2070 scf/STB and pressures up to 5675 psia only: its Rs sets a lowest\n",
        "stops where either ends or the Vazquez-Beggs Rs and Bo data do, at 6025 psia\n(4542 psia for oils of 30 API "
        "or less); the header says where.",
        "branch runs on to the highest table pressure, 9485 psia at most, where the\n",
        // Bg and the surface densities at 520 deg R, as computed, or at
        // METRIC's standard conditions.
        "  --standard-temperature T     standard temperature, deg F or deg C; of Bg and\n",
        "the surface densities; when not given 520 deg R\n",
        "(60.3 deg F) in field units, 15.56 deg C in\n",
        "field units, 1.01325 barsa in metric\n"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text << "\n" << help;
  }
  EXPECT_EQ(help.find("60 deg F"), std::string::npos) << help;
  for (const std::string& line : [&help] {
         std::vector<std::string> lines;
         std::istringstream in(help);
         for (std::string l; std::getline(in, l);) lines.push_back(l);
         return lines;
       }()) {
    EXPECT_LE(line.size(), 79u) << line;
  }
}

}  // namespace
}  // namespace marola
