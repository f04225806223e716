#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "oil/bubble_point.hpp"

namespace marola {
namespace {

// Expected values were worked out independently in double precision from the
// published Vazquez-Beggs formulas, each stored value rounded to single
// precision as the program stores it (T_R = T + 459.7).

TEST(BubblePointStep, Cases) {
  const struct {
    BubblePointInputs in;
    float correctedGasGravity, temperatureR, bubblePointPressure;
  } cases[] = {
      {{0.75f, 35, 100, 100, 200, 500}, 0.7407563328742981f, 659.7000122070312f, 2471.64599609375f},
      {{0.75f, 35, 110, 90, 200, 500}, 0.7474620938301086f, 659.7000122070312f, 2452.951904296875f},
      // 30 deg API or less: the other coefficients and gas-gravity range.
      {{0.8f, 25, 50, 90, 150, 350}, 0.7616270780563354f, 609.7000122070312f, 2153.821533203125f},
      // A 114.7 psia separator leaves the gravity as it is.
      {{0.7f, 40, 114.7f, 80, 200, 500}, 0.7f, 659.7000122070312f, 2224.999267578125f},
  };
  for (const auto& c : cases) {
    const auto r = bubblePointStep(c.in);
    ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
    EXPECT_FLOAT_EQ(r->correctedGasGravity, c.correctedGasGravity);
    EXPECT_EQ(r->temperatureR, c.temperatureR);
    EXPECT_FLOAT_EQ(r->bubblePointPressure, c.bubblePointPressure);
  }
  // The same Pb as the formula on the corrected gravity.
  const auto direct = bubblePointFormulaStep({500, 0.75f, 35, 200});
  ASSERT_TRUE(direct.ok());
  EXPECT_FLOAT_EQ(direct->bubblePointPressure, 2445.957275390625f);
}

struct Refusal {
  const char* name;
  std::string text;
  Quantity quantity;
  const char* plain;
  bool formula;  // a formula's refusal (waits with kCalculationPrompt), not a range's
};

void expectRefusal(const Diagnostic& d, const Refusal& want) {
  SCOPED_TRACE(want.name);
  EXPECT_EQ(d.screenText, want.text);
  EXPECT_EQ(d.quantity, want.quantity);
  EXPECT_EQ(d.plain(), want.plain);
  EXPECT_EQ(isFormulaRefusal(d), want.formula);
  EXPECT_EQ(d.prompt, want.formula ? kCalculationPrompt : kHitEnterToContinue);
  EXPECT_EQ(d.next, Next::endOption);
}

TEST(BubblePointStep, Refusals) {
  const BubblePointInputs ok{0.75f, 35, 100, 100, 200, 500};
  auto with = [&ok](auto change) {
    BubblePointInputs in = ok;
    change(in);
    return bubblePointStep(in);
  };
  const struct {
    Result<BubblePointStepResult> result;
    Refusal want;
  } cases[] = {
      {with([](BubblePointInputs& in) { in.separatorTemperature = 200; }),
       {"sep T", "  Sep T= 200   Not in range 76 to 150.", Quantity::separatorTemperature,
        "separator temperature 200 deg F is outside 76 to 150 deg F", false}},
      {with([](BubblePointInputs& in) { in.gasGravity = 0.52f; }),
       {"light-oil gas gravity", "  Gas grav. = .52   Not in range .53 to 1.259", Quantity::gasGravity,
        "gas gravity 0.52 must be above 0.53 and at most 1.259 (oil above 30 API)", false}},
      {with([](BubblePointInputs& in) { in.initialGasOilRatio = 0; }),
       {"Rsb 0", "ERROR in sub18: Initial gas/oil ratio = 0 , must be > 0.", Quantity::initialGasOilRatio,
        "initial gas/oil ratio 0 scf/STB must be above 0 scf/STB", true}},
      {with([](BubblePointInputs& in) { in.initialGasOilRatio = -5; }),
       {"Rsb -5", "ERROR in sub18: Initial gas/oil ratio =-5 , must be > 0.", Quantity::initialGasOilRatio,
        "initial gas/oil ratio -5 scf/STB must be above 0 scf/STB", true}},
      {with([](BubblePointInputs& in) { in.temperature = -500; }),
       {"T", "ERROR in sub18: Temperature =-500 , must be > -459.7 deg F.", Quantity::temperature,
        "temperature -500 deg F must be above -459.7 deg F", true}},
      {with([](BubblePointInputs& in) { in.initialGasOilRatio = std::numeric_limits<float>::max(); }),
       {"overflow", "ERROR in sub18: Bubble point P cannot be computed, calculation halted.",
        Quantity::bubblePointPressure, "bubble-point pressure cannot be computed for these inputs", true}},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.result.ok()) << c.want.name;
    expectRefusal(c.result.diagnostic(), c.want);
  }
  // The formula alone: a gravity that was never corrected.
  const auto zero = bubblePointFormulaStep({500, 0, 35, 200});
  ASSERT_FALSE(zero.ok());
  expectRefusal(zero.diagnostic(), {"ggs 0", "ERROR in sub18: Corrected gas grav. = 0 , must be > 0.",
                                    Quantity::correctedGasGravity, "corrected gas gravity 0 must be above 0", true});
}

TEST(GasOilRatioStep, Cases) {
  const struct {
    GasOilRatioInputs in;
    float correctedGasGravity, solutionGasOilRatio, gasOilRatioSlope;
  } cases[] = {
      {{0.75f, 35, 2000, 100, 100, 200}, 0.7407563328742981f, 388.882080078125f, 0.2308015078306198f},
      {{0.75f, 35, 2000, 110, 90, 200}, 0.7474620938301086f, 392.4024658203125f, 0.23289085924625397f},
      {{0.8f, 25, 1500, 50, 90, 150}, 0.7616270780563354f, 235.6283416748047f, 0.17180447280406952f},
  };
  for (const auto& c : cases) {
    const auto r = gasOilRatioStep(c.in);
    ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
    EXPECT_FLOAT_EQ(r->correctedGasGravity, c.correctedGasGravity);
    EXPECT_FLOAT_EQ(r->solutionGasOilRatio, c.solutionGasOilRatio);
    EXPECT_FLOAT_EQ(r->gasOilRatioSlope, c.gasOilRatioSlope);
    EXPECT_EQ(r->temperatureR, rankineTemperature(c.in.temperature));
  }
}

TEST(GasOilRatioStep, Refusals) {
  const GasOilRatioInputs ok{0.75f, 35, 2000, 100, 100, 200};
  auto with = [&ok](auto change) {
    GasOilRatioInputs in = ok;
    change(in);
    return gasOilRatioStep(in);
  };
  const struct {
    Result<GasOilRatioStepResult> result;
    Refusal want;
  } cases[] = {
      // Never the undersaturated ranges: 8000 psia is beyond the light oil's.
      {with([](GasOilRatioInputs& in) { in.pressure = 8000; }),
       {"pressure", "  P= 8000   Not in range 14.7 to 6025.", Quantity::pressure,
        "pressure 8000 psia must be above 14.7 and at most 6025 psia (oil above 30 API)", false}},
      {with([](GasOilRatioInputs& in) { in.oilGravity = 30; in.pressure = 4543; }),
       {"heavy-oil pressure", "  P= 4543   Not in range 14.7 to 4542.", Quantity::pressure,
        "pressure 4543 psia must be above 14.7 and at most 4542 psia (oil of 30 API or less)", false}},
      {with([](GasOilRatioInputs& in) { in.temperature = -459.7f; }),
       {"absolute zero", "ERROR in sub19: Temperature =-459.7 , must be > -459.7 deg F.", Quantity::temperature,
        "temperature -459.7 deg F must be above -459.7 deg F", true}},
      // Just above absolute zero the exponent overflows.
      {with([](GasOilRatioInputs& in) { in.temperature = -455; }),
       {"overflow", "ERROR in sub19: Gas/oil ratio cannot be computed, calculation halted.",
        Quantity::solutionGasOilRatio, "solution gas/oil ratio cannot be computed for these inputs", true}},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.result.ok()) << c.want.name;
    expectRefusal(c.result.diagnostic(), c.want);
  }
}

TEST(SeparatorCorrectionStep, ChecksInItsModeThenCorrects) {
  // Plain mode above the bubble point takes the undersaturated ranges, where
  // a .52 gas at 8000 psia passes; at the bubble point it does not.
  const OilRangeInputs above{100, 100, 35, 0.52f, 8000, 7999};
  const auto r = separatorCorrectionStep(above, OilRangeMode::plain);
  ASSERT_TRUE(r.ok());
  EXPECT_FLOAT_EQ(r->correctedGasGravity, separatorCorrectedGravity(0.52f, 35, 100, 100));
  OilRangeInputs at = above;
  at.bubblePointPressure = 8000;
  const auto refused = separatorCorrectionStep(at, OilRangeMode::plain);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.diagnostic().screenText, "  Gas grav. = .52   Not in range .53 to 1.259");
  // The bubble-point mode tests no pressure at all.
  EXPECT_TRUE(separatorCorrectionStep({100, 100, 35, 0.75f, 0, 0}, OilRangeMode::bubblePoint).ok());
  EXPECT_FALSE(separatorCorrectionStep({100, 100, 35, 0.75f, 0, 0}, OilRangeMode::gasOilRatio).ok());
}

}  // namespace
}  // namespace marola
