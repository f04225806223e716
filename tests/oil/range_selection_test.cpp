#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "oil/range_checks.hpp"

namespace marola {
namespace {

// A 35 deg API oil at 2000 psia below its 3000 psia bubble point, every
// value inside its ranges.
OilRangeInputs baseline() { return {100, 100, 35, 0.75f, 2000, 3000}; }

std::vector<const Range*> selected(const OilRangeInputs& in, OilRangeMode mode) {
  const RangeSelection s = oilCorrelationRanges(in, mode);
  return {s.begin(), s.end()};
}

// The selection is a function of the oil gravity, the pressures and the
// mode alone; the separator and oil-gravity ranges always come first.
TEST(OilRangeSelection, ByOilGravityPressuresAndMode) {
  const Range* const sepT = &kSeparatorTemperatureRange;
  const Range* const sepP = &kSeparatorPressureRange;
  const Range* const api = &kOilGravityRange;
  const Range* const lightGas = &kLightOilGasGravityRange;
  const Range* const lightP = &kLightOilPressureRange;
  const Range* const heavyGas = &kHeavyOilGasGravityRange;
  const Range* const heavyP = &kHeavyOilPressureRange;
  const Range* const underGas = &kUndersaturatedGasGravityRange;
  const Range* const underP = &kUndersaturatedPressureRange;
  auto with = [](float gravity, float pressure, float pb) {
    OilRangeInputs in = baseline();
    in.oilGravity = gravity;
    in.pressure = pressure;
    in.bubblePointPressure = pb;
    return in;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    OilRangeInputs in;
    OilRangeMode mode;
    std::vector<const Range*> ranges;
  } cases[] = {
      {"light, below Pb", with(35, 2000, 3000), OilRangeMode::plain, {sepT, sepP, api, lightGas, lightP}},
      {"light, at Pb", with(35, 3000, 3000), OilRangeMode::plain, {sepT, sepP, api, lightGas, lightP}},
      {"light, above Pb: undersaturated", with(35, 3001, 3000), OilRangeMode::plain,
       {sepT, sepP, api, underGas, underP}},
      {"exactly 30 is heavy", with(30, 2000, 3000), OilRangeMode::plain, {sepT, sepP, api, heavyGas, heavyP}},
      {"30.01 is light", with(30.01f, 2000, 3000), OilRangeMode::plain, {sepT, sepP, api, lightGas, lightP}},
      {"heavy, above Pb: undersaturated", with(20, 5000, 100), OilRangeMode::plain,
       {sepT, sepP, api, underGas, underP}},
      {"a NaN bubble point is not below", with(35, 2000, nan), OilRangeMode::plain,
       {sepT, sepP, api, lightGas, lightP}},
      {"bubble point: no pressure", with(35, 8000, 10), OilRangeMode::bubblePoint, {sepT, sepP, api, lightGas}},
      {"bubble point, heavy", with(22, 0, 0), OilRangeMode::bubblePoint, {sepT, sepP, api, heavyGas}},
      {"gas/oil ratio above Pb", with(35, 8000, 1000), OilRangeMode::gasOilRatio, {sepT, sepP, api, lightGas, lightP}},
      {"gas/oil ratio, heavy", with(25, 1000, 500), OilRangeMode::gasOilRatio, {sepT, sepP, api, heavyGas, heavyP}},
  };
  for (const auto& c : cases) EXPECT_EQ(selected(c.in, c.mode), c.ranges) << c.name;
}

// Each check stops at its first failure and refuses with the quantity, the
// value, the bounds and the words after the screen's "ERROR in Prop. N, ".
TEST(OilRangeChecks, FirstFailureWithItsBoundsAndText) {
  auto in = baseline();
  EXPECT_FALSE(oilCorrelationRangeCheck(in, OilRangeMode::plain).has_value());
  in.separatorTemperature = 200;
  in.separatorPressure = 600;  // also out, not reported
  const auto d = oilCorrelationRangeCheck(in, OilRangeMode::gasOilRatio);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->quantity, Quantity::separatorTemperature);
  EXPECT_EQ(d->value, 200);
  EXPECT_EQ(d->low, 76);
  EXPECT_EQ(d->high, 150);
  EXPECT_EQ(d->screenText, "  Sep T= 200   Not in range 76 to 150.");
  EXPECT_EQ(d->prompt, kHitEnterToContinue);
  EXPECT_EQ(d->next, Next::endOption);
  EXPECT_EQ(d->plain(), "separator temperature 200 deg F is outside 76 to 150 deg F");

  const struct {
    std::optional<Diagnostic> refusal;
    const char* text;
    const char* plain;
  } cases[] = {
      // A typed 14.7 is held below the bound 14.7.
      {twoPhasePressureRangeCheck(14.7f), "  P= 14.7   Not in range 14.7 to 6025.",
       "pressure 14.7 psia must be above 14.7 and at most 6025 psia"},
      {undersaturatedRangeCheck(0.5f, 2000), " Gas grav. = .5   Not in range .511 to 1.351",
       "gas gravity 0.5 must be above 0.511 and at most 1.351"},
      {undersaturatedRangeCheck(0.75f, 110), "  P= 110   not in range 111. to 9485.",
       "pressure 110 psia is outside 111 to 9485 psia"},
      {undersaturatedPressureRangeCheck(10000), "  P= 10000   not in range 111. to 9485.",
       "pressure 10000 psia is outside 111 to 9485 psia"},
      {undersaturatedViscosityRangeCheck(15, 0.75f, 2000), "Oil grav.= 15   Not in range 15.3 to 59.5",
       "oil gravity 15 is outside 15.3 to 59.5"},
      {undersaturatedViscosityRangeCheck(35, 1.4f, 2000), " Gas grav. = 1.4   Not in range .511 to 1.351",
       "gas gravity 1.4 must be above 0.511 and at most 1.351"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.refusal.has_value()) << c.text;
    EXPECT_EQ(c.refusal->screenText, c.text);
    EXPECT_EQ(c.refusal->plain(), c.plain);
  }
  EXPECT_FALSE(twoPhasePressureRangeCheck(6025).has_value());
  EXPECT_FALSE(undersaturatedRangeCheck(1.351f, 111).has_value());
  EXPECT_FALSE(undersaturatedViscosityRangeCheck(59.5f, 0.75f, 9485).has_value());
}

TEST(OilRangeChecks, SaturatedViscosityInItsOrder) {
  const SaturatedViscosityRangeInputs ok{100, 100, 2000, 3000, 35, 500, 200};
  EXPECT_FALSE(saturatedViscosityRangeCheck(ok).has_value());
  auto at = ok;
  at.pressure = 3000;  // at the bubble point passes
  EXPECT_FALSE(saturatedViscosityRangeCheck(at).has_value());

  const struct {
    SaturatedViscosityRangeInputs in;
    const char* text;
    const char* plain;
  } cases[] = {
      {{151, 20, 9000, 3000, 70, 5, 400}, "  Sep T= 151   Not in range 76 to 150.",
       "separator temperature 151 deg F is outside 76 to 150 deg F"},
      // Above the bubble point before the gravity is looked at.
      {{100, 100, 3001, 3000, 70, 500, 200}, " P= 3001   greater than bubble point P.",
       "pressure 3001 psia must not be above 3000 psia"},
      {{100, 100, 2000, 3000, 58.5f, 500, 200}, " Oil grav = 58.5   Not in range 16 to 58.",
       "oil gravity 58.5 is outside 16 to 58"},
      {{100, 100, 2000, 3000, 35, 19.5f, 200}, " Oil/gas ratio = 19.5   Not in range 20 to 2070.",
       "solution gas/oil ratio 19.5 scf/STB is outside 20 to 2070 scf/STB"},
      {{100, 100, 2000, 3000, 35, 500, 296}, " T= 296   Not in range 70 to 295.",
       "temperature 296 deg F is outside 70 to 295 deg F"},
      {{100, 100, 5676, 6000, 35, 500, 200}, " P= 5676   Not in range 14.7 to 5675.",
       "pressure 5676 psia must be above 14.7 and at most 5675 psia"},
  };
  for (const auto& c : cases) {
    const auto d = saturatedViscosityRangeCheck(c.in);
    ASSERT_TRUE(d.has_value()) << c.text;
    EXPECT_EQ(d->screenText, c.text);
    EXPECT_EQ(d->plain(), c.plain);
    EXPECT_EQ(d->next, Next::endOption);
  }
  // A NaN pressure is not at or below the bubble point.
  auto nan = ok;
  nan.bubblePointPressure = std::numeric_limits<float>::quiet_NaN();
  const auto d = saturatedViscosityRangeCheck(nan);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->screenText, " P= 2000   greater than bubble point P.");
}

}  // namespace
}  // namespace marola
