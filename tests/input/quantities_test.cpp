#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "input/diagnostic.hpp"
#include "input/quantities.hpp"

namespace marola {
namespace {

TEST(Quantities, MetricConversionsFollowTheUnitDefinitions) {
  const struct {
    Measure measure;
    double field;
    double metric;
  } cases[] = {
      // 1 psi = 0.45359237 kg * 9.80665 m/s2 / 0.0254^2 m2 = 6894.757293 Pa.
      {Measure::pressure, 1000, 68.94757293168361},
      {Measure::temperature, 212, 100},
      {Measure::temperature, -40, -40},
      {Measure::absoluteTemperature, 671.67, 373.15},
      // 1 cu ft / (42 * 231 cu in) = 0.028316846592 / 0.158987294928.
      {Measure::gasOilRatio, 1000, 178.1076066790352},
      {Measure::compressibility, 1e-5, 1.450377377302092e-4},
      // 0.45359237 kg / 0.028316846592 m3.
      {Measure::density, 62.366, 999.0074867803984},
      {Measure::viscosity, 0.8, 0.8},
      {Measure::liquidFvf, 1.25, 1.25},
  };
  for (const auto& c : cases) {
    const double metric = fromField(c.measure, c.field, UnitSystem::metric);
    EXPECT_NEAR(metric, c.metric, 1e-6 * std::fabs(c.metric) + 1e-9) << static_cast<int>(c.measure);
    EXPECT_NEAR(toField(c.measure, metric, UnitSystem::metric), c.field, 1e-9 * std::fabs(c.field) + 1e-9);
    EXPECT_EQ(fromField(c.measure, c.field, UnitSystem::field), c.field);
  }
  // The barrel in cubic feet falls out of the definitions.
  EXPECT_NEAR(si::barrel / si::cubicFoot, 5.614583, 5e-7);
}

TEST(Quantities, NamesOfEachFrontEndAreUniqueAndFindTheirQuantity) {
  std::set<std::string> keywords, options;
  for (const QuantityInfo& q : kQuantities) {
    if (q.id == Quantity::none) continue;
    EXPECT_TRUE(keywords.insert(std::string(q.keyword)).second) << q.keyword;
    EXPECT_EQ(quantityOfKeyword(q.keyword), q.id);
    if (!q.option.empty()) {
      EXPECT_TRUE(options.insert(std::string(q.option)).second) << q.option;
      EXPECT_EQ(quantityOfOption(q.option), q.id);
    }
    if (q.formField != 0) {
      EXPECT_EQ(quantityOfField(q.formField), q.id);
    }
  }
  EXPECT_EQ(quantityOfOption("no-such-option"), std::nullopt);
  EXPECT_EQ(quantityOfField(8), Quantity::none);
}

TEST(Diagnostic, RangeCheckGivesScreenTextAndPlainForm) {
  const Range range{Quantity::separatorTemperature, 76, 150, "  Sep T=", "  Not in range 76 to 150."};
  EXPECT_FALSE(checkRange(range, 76).has_value());
  EXPECT_FALSE(checkRange(range, 150).has_value());
  const auto d = checkRange(range, 200);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->screenText, "  Sep T= 200   Not in range 76 to 150.");
  EXPECT_EQ(d->plain(), "separator temperature 200 deg F is outside 76 to 150 deg F");
  EXPECT_EQ(d->next, Next::endOption);
  EXPECT_EQ(d->low, 76);
  EXPECT_EQ(d->high, 150);
  // In metric units the value and the bounds are converted.
  EXPECT_EQ(d->plain(UnitSystem::metric),
            "separator temperature 93.3333 deg C is outside 24.4444 to 65.5556 deg C");
  // NaN is outside every range.
  const auto nan = checkRange(range, NAN);
  ASSERT_TRUE(nan.has_value());
  EXPECT_EQ(nan->plain(), "separator temperature NaN deg F is outside 76 to 150 deg F");
  EXPECT_EQ(nan->screenText, "  Sep T=NaN  Not in range 76 to 150.");
}

// A range that ends below its high bound: the bound itself fails, the float
// just under it passes, and the plain form says the bound is excluded.
TEST(Diagnostic, RangeWithoutItsHighBound) {
  const Range range{Quantity::saltConcentration, 0, 250000, "ppm=", ", out of range 0 to 250000", Next::endOption,
                    "", false};
  EXPECT_FALSE(checkRange(range, 0).has_value());
  EXPECT_FALSE(checkRange(range, 249999.984375f).has_value());
  const auto d = checkRange(range, 250000);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->screenText, "ppm= 250000 , out of range 0 to 250000");
  EXPECT_FALSE(d->highIncluded);
  EXPECT_EQ(d->prompt, "");
  EXPECT_EQ(d->plain(), "salt concentration 250000 ppm must be at least 0 and below 250000 ppm");
  EXPECT_TRUE(checkRange(range, -1).has_value());
}

// A sum formed in double precision is checked as it stands, never rounded
// to single precision first; a range whose message prints no value is its
// head alone.
TEST(Diagnostic, DoubleValueAndAMessageWithoutTheValue) {
  const Range range{Quantity::acidGasFraction, 0, 0.8, "CO2 + H2S outside range 0 to 0.8. ", "", Next::showForm, "",
                    true, true, false};
  // 0.1f + 0.7f lies below 0.8, its float above it.
  const double sum = static_cast<double>(0.1f) + static_cast<double>(0.7f);
  ASSERT_LE(sum, 0.8);
  ASSERT_GT(static_cast<float>(sum), 0.8);
  EXPECT_FALSE(checkRange(range, sum).has_value());
  const auto d = checkRange(range, static_cast<double>(0.5f) + static_cast<double>(0.30000001f));
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->screenText, "CO2 + H2S outside range 0 to 0.8. ");
  EXPECT_EQ(d->next, Next::showForm);
  EXPECT_FLOAT_EQ(d->value, 0.8f);
  EXPECT_EQ(d->plain(), "CO2 + H2S mole fraction 0.8 must be at least 0 and below 0.8");
}

TEST(Diagnostic, OpenAndOneSidedRangesAndReasons) {
  // An open range refuses its bounds; a range with one bound names only it.
  const Range open{Quantity::reducedPressure, 0, 30, " Pr= ", ", not bewteen 0 & 30 ", Next::endOption, "", false, false};
  const Range lower{Quantity::gasGravity, 0.56, kNoBound, "gravity= ", ""};
  const Range upper{Quantity::gasGravity, -kNoBound, 1.3, "gravity= ", ""};
  const struct {
    const Range& range;
    float value;
    const char* plain;  // empty: accepted
  } cases[] = {
      {open, 0, "reduced pressure 0 is not strictly between 0 and 30"},
      {open, 30, "reduced pressure 30 is not strictly between 0 and 30"},
      {open, 29.99f, ""},
      {open, NAN, "reduced pressure NaN is not strictly between 0 and 30"},
      {lower, 0.559f, "gas gravity 0.559 must be above 0.56"},
      {lower, 0.56f, ""},  // the float lies above 0.56
      {lower, 1e30f, ""},
      {upper, 1.31f, "gas gravity 1.31 must not be above 1.3"},
      {upper, -5, ""},
  };
  for (const auto& c : cases) {
    const auto d = checkRange(c.range, c.value);
    EXPECT_EQ(d.has_value(), *c.plain != 0) << c.value;
    EXPECT_EQ(inRange(c.range, c.value), !d.has_value()) << c.value;
    if (d) {
      EXPECT_EQ(d->plain(), c.plain);
    }
  }
  EXPECT_EQ(checkRange(open, 0)->screenText, " Pr=  0 , not bewteen 0 & 30 ");
  // A library caller's NaN is never printed as such.
  EXPECT_EQ(checkRange(open, NAN)->screenText, " Pr= NaN, not bewteen 0 & 30 ");

  Diagnostic reasoned = problemDiagnostic(Problem::invalid, Quantity::n2Fraction, 1, " ERROR: in Prop. 4, ...");
  reasoned.reason = "must be below 1";
  EXPECT_EQ(reasoned.plain(), "N2 mole fraction 1 must be below 1");
}

TEST(Diagnostic, ARefusalMayCarryWhatWasWorkedOutBeforeIt) {
  const Result<int> done = 5;
  EXPECT_TRUE(done.ok());
  const Result<int> partial{problemDiagnostic(Problem::notConverged, Quantity::reducedPressure, 2, "no"), 7};
  ASSERT_FALSE(partial.ok());
  EXPECT_EQ(partial.value(), 7);
  EXPECT_EQ(partial.diagnostic().plain(), "the solution did not converge for reduced pressure 2");
  const Result<int> bare = problemDiagnostic(Problem::zeroDivisor, Quantity::criticalPressure, 0, "no");
  EXPECT_EQ(bare.value(), 0);
  EXPECT_EQ(bare.diagnostic().plain(), "critical pressure must not be 0");
}

}  // namespace
}  // namespace marola
