#include "input/diagnostic.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>

namespace marola {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

Diagnostic outOfRange(Quantity q, float value, double low, double high) {
  Diagnostic d;
  d.quantity = q;
  d.value = value;
  d.low = low;
  d.high = high;
  d.screenText = "ERROR in sub18: screen words";
  return d;
}

// A bound at infinity leaves that side open; the plain form says which way
// the value must go, in the caller's units, and never the screen's words.
TEST(Diagnostic, PlainFormOfOneSidedBounds) {
  const struct {
    Diagnostic d;
    UnitSystem system;
    const char* plain;
  } cases[] = {
      {outOfRange(Quantity::initialGasOilRatio, 0, 0, kInf), UnitSystem::field,
       "initial gas/oil ratio 0 scf/STB must be above 0 scf/STB"},
      {outOfRange(Quantity::pressure, 3001, -kInf, 3000), UnitSystem::field,
       "pressure 3001 psia must not be above 3000 psia"},
      {outOfRange(Quantity::temperature, -500, -459.7, kInf), UnitSystem::field,
       "temperature -500 deg F must be above -459.7 deg F"},
      // 2000 psia = 137.895 barsa.
      {outOfRange(Quantity::pressure, 2000, 2000, kInf), UnitSystem::metric,
       "pressure 137.895 barsa must be above 137.895 barsa"},
      {outOfRange(Quantity::gasGravity, 0.5f, 0.511, 1.351), UnitSystem::field,
       "gas gravity 0.5 must be above 0.511 and at most 1.351"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.d.plain(c.system), c.plain);
}

// A plain message never contradicts itself at a bound: a bound that the
// range excludes, or that single precision cannot hold with its nearest
// single outside the range (a typed 1.05 is 1.04999995 < 1.05; 0.8 is
// 0.800000012 > 0.8), is said to be excluded; a bound whose nearest single
// lies inside (0.56 is 0.560000002; 3 and 6025 are exact) is taken.
TEST(Diagnostic, PlainFormSaysWhichBoundIsExcluded) {
  const auto range = [](Quantity q, double low, double high, bool lowIncluded, bool highIncluded,
                        std::string_view condition = {}) {
    return Range{.quantity = q, .low = low, .high = high, .head = "h", .tail = "t", .highIncluded = highIncluded,
                 .lowIncluded = lowIncluded, .condition = condition};
  };
  const struct {
    Range range;
    double value;
    const char* plain;
  } cases[] = {
      {range(Quantity::reducedTemperature, 1.05, 3, true, true), 1.05f,
       "reduced temperature 1.05 must be above 1.05 and at most 3"},
      {range(Quantity::reducedTemperature, 1.05, 3, true, true), 3.01f,
       "reduced temperature 3.01 must be above 1.05 and at most 3"},
      {range(Quantity::pressure, 14.7, 6025, true, true, "oil above 30 API"), 14.7f,
       "pressure 14.7 psia must be above 14.7 and at most 6025 psia (oil above 30 API)"},
      {range(Quantity::acidGasFraction, 0, 0.8, true, true), 0.8f,
       "CO2 + H2S mole fraction 0.8 must be at least 0 and below 0.8"},
      {range(Quantity::gasGravity, 0.56, 1.3, true, true), 1.5,  "gas gravity 1.5 is outside 0.56 to 1.3"},
      {range(Quantity::saltConcentration, 0, 250000, true, false), 250000,
       "salt concentration 250000 ppm must be at least 0 and below 250000 ppm"},
      {range(Quantity::reducedPressure, 0, 30, false, false), 30, "reduced pressure 30 is not strictly between 0 and 30"},
      {range(Quantity::gasGravity, 1.05, 1.71, true, true), 1.71f, "gas gravity 1.71 is not strictly between 1.05 and 1.71"},
      // 1.259 is held as 1.25899994, inside.
      {range(Quantity::gasGravity, 0.56, 1.259, true, true), 1.26f, "gas gravity 1.26 is outside 0.56 to 1.259"},
      {range(Quantity::pressure, -kInf, 3000, true, false), 3000, "pressure 3000 psia must be below 3000 psia"},
      {range(Quantity::acidGasFraction, -kInf, 0.8, true, true), 0.8f,
       "CO2 + H2S mole fraction 0.8 must be below 0.8"},
      {range(Quantity::gasGravity, -kInf, 1.3, true, true), 1.31f, "gas gravity 1.31 must not be above 1.3"},
  };
  for (const auto& c : cases) {
    const std::optional<Diagnostic> d = checkRange(c.range, c.value);
    ASSERT_TRUE(d) << c.plain;
    EXPECT_EQ(d->plain(), c.plain);
    EXPECT_EQ(d->screenText.substr(0, 1), "h");
  }
}

TEST(Diagnostic, ResultThatCannotBeFormedNamesTheResult) {
  const Diagnostic bo = problemDiagnostic(Problem::notComputable, Quantity::oilFvf,
                                          std::numeric_limits<float>::quiet_NaN(), "ERROR: in x, Bo cannot be");
  EXPECT_EQ(bo.plain(), "oil formation volume factor cannot be computed for these inputs");
  const Diagnostic input = problemDiagnostic(Problem::notComputable, Quantity::temperature, -455, "ERROR in sub19");
  EXPECT_EQ(input.plain(), "no result can be computed for temperature -455 deg F");
  EXPECT_EQ(zeroDivisorText("oil compressibility", "Pressure"),
            "ERROR: in oil compressibility, Pressure must not be 0");
  EXPECT_EQ(notComputableText("prop. 9", "oil viscosity"),
            "ERROR: in prop. 9, oil viscosity cannot be computed for these inputs");
}

}  // namespace
}  // namespace marola
