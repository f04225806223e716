#include "input/diagnostic.hpp"

#include <gtest/gtest.h>

#include <limits>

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
       "gas gravity 0.5 is outside 0.511 to 1.351"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.d.plain(c.system), c.plain);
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
