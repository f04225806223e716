// The error statistics, readers and figures of the validation tool, on
// small hand-made tables.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "validate_black_oil.hpp"
#include "validate_data.hpp"
#include "validate_stats.hpp"

namespace marola::validation {
namespace {

TEST(ErrorStats, MeanAndLargestOfAHandMadeTable) {
  // computed, reference -> |c - r| / r: 0.1, 0.1, 0.2, 0, 0.25.
  const std::pair<double, double> table[] = {{1.1, 1.0}, {0.9, 1.0}, {2.0, 2.5}, {3.0, 3.0}, {0.5, 0.4}};
  ErrorStats s;
  int index = 0;
  for (const auto& [computed, reference] : table) s.add(absRelativeError(computed, reference), index++);
  EXPECT_EQ(s.count, 5);
  EXPECT_NEAR(s.mean(), 0.65 / 5, 1e-12);
  EXPECT_NEAR(s.largest, 0.25, 1e-12);
  EXPECT_EQ(s.largestAt, 4);
}

TEST(ErrorStats, FirstOfEqualLargestErrorsAndTheEmptySet) {
  ErrorStats s;
  EXPECT_EQ(s.mean(), 0);
  EXPECT_EQ(s.largestAt, -1);
  s.add(0.2, 7);
  s.add(0.2, 8);
  s.add(0.1, 9);
  EXPECT_EQ(s.largestAt, 7);
  // A first error of 0 is still the largest of a set of one.
  ErrorStats exact;
  exact.add(0, 3);
  EXPECT_EQ(exact.largestAt, 3);
  EXPECT_EQ(exact.largest, 0);
}

TEST(ErrorStats, RoundsUpAtTheThirdSignificantDigit) {
  const struct {
    double x;
    double rounded;
    const char* text;
  } cases[] = {
      {0.01231, 0.0124, "0.0124"}, {0.0123, 0.0123, "0.0123"},  {0.012301, 0.0124, "0.0124"},
      {0.99951, 1.00, "1.00"},     {0.0999001, 0.1, "0.100"},   {2.345, 2.35, "2.35"},
      {123456, 124000, "124000"},  {7.5, 7.5, "7.50"},          {0, 0, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(roundUpSignificant(c.x), c.rounded, c.rounded * 1e-12) << c.x;
    EXPECT_EQ(significantText(c.x), c.text) << c.x;
  }
}

// Two temperatures on both sheets; the model's errors are 5 %, 10 %, 0 and
// 2 %, and it gives no value at the last reading.
const char* const kChart =
    "reduced_temperature,reduced_pressure,z,chart\n"
    "1.10,1.0,0.80,low\n"
    "1.10,2.0,0.50,low\n"
    "1.05,1.0,0.70,low\n"
    "1.10,8.0,1.00,high\n"
    "1.05,9.0,1.20,high\n";

std::optional<double> handModel(double tr, double pr) {
  const std::map<std::pair<double, double>, double> values = {
      {{1.10, 1.0}, 0.84}, {{1.10, 2.0}, 0.45}, {{1.05, 1.0}, 0.70}, {{1.10, 8.0}, 1.02}};
  const auto it = values.find({tr, pr});
  if (it == values.end()) return std::nullopt;
  return it->second;
}

ZFigures handFigures() {
  std::istringstream in(kChart);
  return zFigures(readStandingKatz(in, "chart.csv"), handModel);
}

TEST(ZFigures, GroupsByTemperatureAndSheet) {
  const ZFigures z = handFigures();
  ASSERT_EQ(z.temperatures, (std::vector<std::string>{"1.05", "1.10"}));

  const ErrorGroup& low110 = z.low.at("1.10");
  EXPECT_EQ(low110.stats.count, 2);
  EXPECT_NEAR(low110.stats.mean(), 0.075, 1e-12);
  EXPECT_NEAR(low110.stats.largest, 0.10, 1e-12);
  EXPECT_EQ(low110.stats.largestAt, 1);  // indexes the readings
  EXPECT_EQ(z.low.at("1.05").stats.count, 1);
  EXPECT_NEAR(z.high.at("1.10").stats.largest, 0.02, 1e-12);
  EXPECT_EQ(z.high.at("1.05").stats.count, 0);
  EXPECT_EQ(z.high.at("1.05").unsolved, 1);

  EXPECT_EQ(z.lowAll.stats.count, 3);
  EXPECT_NEAR(z.lowAll.stats.mean(), 0.05, 1e-12);
  EXPECT_EQ(z.highAll.stats.count, 1);
  EXPECT_EQ(z.highAll.unsolved, 1);
  EXPECT_EQ(z.all.stats.count, 4);
  EXPECT_NEAR(z.all.stats.mean(), 0.17 / 4, 1e-12);
  EXPECT_EQ(z.all.stats.largestAt, 1);
  EXPECT_EQ(z.all.unsolved, 1);
  EXPECT_FALSE(z.results[4].computed.has_value());
}

TEST(ZFigures, FigureListStatesCountsAndPercentsRoundedUp) {
  std::map<std::string, std::string> stated;
  for (const Figure& f : zFigureList(handFigures())) stated[f.key] = statedText(f);
  EXPECT_EQ(stated.at("z.low.1.10.points"), "2");
  EXPECT_EQ(stated.at("z.low.1.10.mean_pct"), "7.50");
  EXPECT_EQ(stated.at("z.low.1.10.max_pct"), "10.0");
  EXPECT_EQ(stated.at("z.high.1.05.unsolved"), "1");
  EXPECT_EQ(stated.count("z.high.1.05.mean_pct"), 0u);  // no points, no error figures
  EXPECT_EQ(stated.at("z.all.mean_pct"), "4.25");
  EXPECT_EQ(stated.at("z.all.unsolved"), "1");
}

TEST(WaterFigures, LargestErrorAndWhereItIs) {
  std::istringstream sat("temperature_F,saturation_pressure_psia\n32,0.1\n212,14.7\n");
  std::istringstream visc("temperature_F,pressure_psia,viscosity_cp\n100,1000,0.5\n200,3000,0.25\n");
  const SaturationFigures s = saturationFigures(readSaturationPressures(sat, "sat.csv"),
                                                [](double t) { return std::optional<double>(t == 32 ? 0.11 : 14.7); });
  const ViscosityFigures v = viscosityFigures(readWaterViscosities(visc, "visc.csv"), [](double t, double p) {
    return t == 200 && p == 3000 ? std::optional<double>(0.24) : std::nullopt;
  });
  EXPECT_NEAR(s.all.stats.largest, 0.1, 1e-12);
  EXPECT_EQ(s.readings[static_cast<std::size_t>(s.all.stats.largestAt)].temperatureF, 32);
  EXPECT_NEAR(s.all.stats.mean(), 0.05, 1e-12);
  EXPECT_EQ(v.all.stats.count, 1);
  EXPECT_EQ(v.all.unsolved, 1);
  EXPECT_NEAR(v.all.stats.largest, 0.04, 1e-12);
  EXPECT_EQ(v.all.stats.largestAt, 1);
}

TEST(ValidationReaders, RefuseAMalformedTableNamingTheLine) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"", "chart.csv:1: empty file"},
      {"reduced_temperature,reduced_pressure,z\n1.1,1,0.8\n", "chart.csv:1: header"},
      {"reduced_temperature,reduced_pressure,z,chart\n", "no rows"},
      {"reduced_temperature,reduced_pressure,z,chart\n1.1,1,0.8,low\n1.1,2,0.7\n", "chart.csv:3: 3 fields"},
      {"reduced_temperature,reduced_pressure,z,chart\n1.1,1,0.8x,low\n", "chart.csv:2: z \"0.8x\""},
      {"reduced_temperature,reduced_pressure,z,chart\n1.1,,0.8,low\n", "chart.csv:2: reduced_pressure \"\""},
      {"reduced_temperature,reduced_pressure,z,chart\n1.1,1,0,low\n", "chart.csv:2: z 0 is not positive"},
      {"reduced_temperature,reduced_pressure,z,chart\n1.1,1,nan,low\n", "chart.csv:2: z \"nan\""},
      {"reduced_temperature,reduced_pressure,z,chart\n1.1,1,0.8,Low\n", "chart.csv:2: chart \"Low\""},
      {"reduced_temperature,reduced_pressure,z,chart\n1.1,1,0.8,low\n\n", "chart.csv:3: 1 fields"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    try {
      readStandingKatz(in, "chart.csv");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
  // Carriage returns and a missing final line end are accepted.
  std::istringstream crlf("reduced_temperature,reduced_pressure,z,chart\r\n1.10,1.0,0.80,high");
  const auto readings = readStandingKatz(crlf, "chart.csv");
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0].temperatureText, "1.10");
  EXPECT_EQ(readings[0].sheet, Sheet::high);
  EXPECT_EQ(readings[0].z, 0.8);
}

TEST(SaturatedOilReaders, ConvertTheNorneTableAndSkipTheOtherRows) {
  std::istringstream norne(
      "kind,ratio_sm3_per_sm3,pressure_bar,fvf_rm3_per_sm3,viscosity_cp\n"
      "oil_saturated,20,50,1.1,1.18\n"
      "oil_undersaturated,20,75,1.09,1.2\n"
      "gas_saturated,0.0001,50,0.02,0.013\n"
      "oil_saturated,100,200,1.3,0.8\n");
  const auto rows = readNorneSaturatedOil(norne, "norne.csv");
  ASSERT_EQ(rows.size(), 2u);
  // 20 sm3/sm3 = 112.29166 scf/STB, 50 bar = 725.18869 psia.
  EXPECT_NEAR(rows[0].solutionGasOilRatio, 112.29166, 1e-5);
  EXPECT_NEAR(rows[0].pressure, 725.18869, 1e-5);
  EXPECT_EQ(rows[0].oilFvf, 1.1);
  EXPECT_NEAR(rows[1].pressure, 2900.75476, 1e-5);

  std::istringstream spe1(
      "kind,rs_mscf_per_stb,pressure_psia,fvf,viscosity_cp\n"
      "oil_saturated,1.27,4014.7,1.695,0.51\n"
      "gas,,14.7,166.666,0.008\n");
  const auto field = readSpe1SaturatedOil(spe1, "spe1.csv");
  ASSERT_EQ(field.size(), 1u);
  EXPECT_NEAR(field[0].solutionGasOilRatio, 1270, 1e-9);
  EXPECT_EQ(field[0].pressure, 4014.7);

  std::istringstream noOil("kind,rs_mscf_per_stb,pressure_psia,fvf,viscosity_cp\ngas,,14.7,166.666,0.008\n");
  EXPECT_THROW(readSpe1SaturatedOil(noOil, "spe1.csv"), std::runtime_error);
  std::istringstream bad("kind,rs_mscf_per_stb,pressure_psia,fvf,viscosity_cp\noil_saturated,x,14.7,1.06,1\n");
  EXPECT_THROW(readSpe1SaturatedOil(bad, "spe1.csv"), std::runtime_error);
}

TEST(SaturatedOilFigures, EachSeriesAgainstTheTable) {
  const std::vector<SaturatedOilReading> table = {{.pressure = 1000, .solutionGasOilRatio = 200, .oilFvf = 1.2},
                                                  {.pressure = 2000, .solutionGasOilRatio = 400, .oilFvf = 1.4}};
  // Rs 10 % high at 1000 psia and none at 2000; Bo exact, then 5 % low;
  // Bo of the table's Rs 1.2 / 1.2 and 1.54 / 1.4 (10 % high).
  const SaturatedOilFigures f = saturatedOilFigures(table, [](double p, double tableRs) {
    SaturatedOilValues v;
    if (p < 1500) v.solutionGasOilRatio = 220;
    v.oilFvf = p < 1500 ? 1.2 : 1.33;
    v.oilFvfOfTableRs = tableRs < 300 ? 1.2 : 1.54;
    return v;
  });
  EXPECT_EQ(f.gasOilRatioAll.stats.count, 1);
  EXPECT_EQ(f.gasOilRatioAll.unsolved, 1);
  EXPECT_NEAR(f.gasOilRatioAll.stats.largest, 0.1, 1e-12);
  EXPECT_NEAR(f.oilFvfAll.stats.mean(), 0.025, 1e-12);
  EXPECT_EQ(f.oilFvfAll.stats.largestAt, 1);
  EXPECT_NEAR(f.oilFvfOfTableRsAll.stats.largest, 0.1, 1e-12);
}

TEST(FiguresFile, ReadsBackWhatItWritesAndRefusesDuplicates) {
  std::ostringstream out;
  writeFigures(out, {{"z.all.points", 649, true}, {"z.all.mean_pct", 0.512301, false}});
  std::istringstream in(out.str());
  const auto stated = readFigures(in, "figures.csv");
  EXPECT_EQ(stated, (std::map<std::string, std::string>{{"z.all.points", "649"}, {"z.all.mean_pct", "0.513"}}));

  std::istringstream twice("figure,stated\na,1\na,2\n");
  EXPECT_THROW(readFigures(twice, "figures.csv"), std::runtime_error);
  std::istringstream headless("a,1\n");
  EXPECT_THROW(readFigures(headless, "figures.csv"), std::runtime_error);
  std::istringstream short_row("figure,stated\na\n");
  EXPECT_THROW(readFigures(short_row, "figures.csv"), std::runtime_error);
}

}  // namespace
}  // namespace marola::validation
