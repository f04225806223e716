#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "multiphase/option_keys.hpp"
#include "multiphase/two_phase_fvf.hpp"
#include "shell/main_menu.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::optionKeys;
using testing::screenText;
using testing::ScriptedSession;

// The entries of option 14 as numbers (the step's inputs) and as typed.
struct Case {
  const char* name;
  float gasGravity = 0.75f;
  float oilGravity = 35;
  float pressure = 2000;
  float criticalPressure = 670;
  float initialGasOilRatio = 500;
  float separatorPressure = 110;
  float separatorTemperature = 90;
  float standardPressure = 0;
  float temperature = 200;
  float criticalTemperature = 400;

  TwoPhaseFvfInputs inputs() const {
    return {gasGravity,           oilGravity,       pressure,    criticalPressure,   initialGasOilRatio,
            separatorPressure,    separatorTemperature, standardPressure, temperature, criticalTemperature};
  }
  // The keys of option 14 on a fresh table, every entry typed in full.
  std::string keys() const {
    return optionKeys(14, {gasGravity, oilGravity, pressure, criticalPressure, initialGasOilRatio, separatorPressure,
                           separatorTemperature, standardPressure, temperature, criticalTemperature});
  }
};

Case with(const char* name, void (*change)(Case&)) {
  Case c;
  c.name = name;
  change(c);
  return c;
}

// ggs = .75 (1 + 5.912e-05 35 90 log10(110 / 114.7)) = 0.747462 and Pb =
// (500 / (0.0178 ggs exp(23.931 35 / 659.7)))^(1 / 1.187) = 2452.95 psia for
// the entries of Case; the expectations are worked out in the screen tests
// of option 14 (two_phase_fvf_test.cpp).
TEST(TwoPhaseFvfStep, BelowAndAboveTheBubblePoint) {
  const struct {
    Case c;
    bool above;
    double twoPhaseFvf, tolerance;         // Bt at the smaller of P and Pb
    double twoPhaseFvfAbove, toleranceAbove;  // Bt at P above Pb
  } cases[] = {
      {with("below", [](Case&) {}), false, 1.409695, 2e-5, 0, 0},
      {with("twice 14.65 psia", [](Case& c) { c.standardPressure = 29.3f; }), false, 1.560589, 3e-5, 0, 0},
      {with("above", [](Case& c) { c.pressure = 3000; }), true, 1.309993, 2e-6, 1.300315, 2e-6},
      {with("6025 psia", [](Case& c) { c.pressure = 6025; }), true, 1.309993, 2e-6, 1.278789, 5e-6},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.c.name);
    const auto r = twoPhaseFvfStep(k.c.inputs());
    ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
    EXPECT_EQ(r->aboveBubblePoint, k.above);
    EXPECT_NEAR(r->bubblePoint.correctedGasGravity, 0.747462, 1e-6);
    EXPECT_NEAR(r->bubblePoint.bubblePointPressure, 2452.952, 0.01);
    EXPECT_NEAR(r->twoPhaseFvf, k.twoPhaseFvf, k.tolerance);
    // Bt = Bo + Bg (Rsb - Rs) from the parts the result holds, Bg in bbl/scf.
    EXPECT_FLOAT_EQ(r->gasFvfBbl, 0.178f * r->gas.gasFvf);
    EXPECT_NEAR(r->twoPhaseFvf,
                r->oil.saturatedOilFvf + r->gasFvfBbl * (500.0 - r->oil.solutionGasOilRatio), 1e-6);
    EXPECT_EQ(r->oil.oilFvf, r->oil.saturatedOilFvf);
    EXPECT_FALSE(r->oil.aboveBubblePoint);
    // Bg is at the pressure asked for, whichever side of Pb it is.
    EXPECT_NEAR(r->gas.reducedPressure, k.c.pressure / 670.0, 1e-6);
    EXPECT_EQ(r->gas.standardPressure, k.c.standardPressure == 0 ? 14.65f : k.c.standardPressure);
    if (k.above) {
      // At Pb no gas is freed: Bt there is Bo there.
      EXPECT_NEAR(r->oil.solutionGasOilRatio, 500, 0.01);
      // co = (-1433 + 5 Rsb + 17.2 T - 1180 ggs + 12.61 API) / (P 1e5)
      EXPECT_NEAR(r->undersaturatedOilCompressibility,
                  (-1433 + 2500 + 3440 - 1180 * 0.747462 + 441.35) / (k.c.pressure * 1e5), 1e-11);
      EXPECT_NEAR(r->twoPhaseFvfAbove, k.twoPhaseFvfAbove, k.toleranceAbove);
      EXPECT_EQ(r->twoPhaseFvfAtPressure(), r->twoPhaseFvfAbove);
    } else {
      EXPECT_NEAR(r->oil.solutionGasOilRatio, 392.4025, 0.001);
      EXPECT_NEAR(r->oil.saturatedOilFvf, 1.258802, 1e-6);
      EXPECT_EQ(r->undersaturatedOilCompressibility, 0);
      EXPECT_EQ(r->twoPhaseFvfAbove, 0);
      EXPECT_EQ(r->twoPhaseFvfAtPressure(), r->twoPhaseFvf);
    }
  }
}

TEST(TwoPhaseFvfStep, APressureAtTheBubblePointTakesTheSaturatedSide) {
  Case c;
  c.pressure = 2452.9519f;  // the computed Pb as single precision holds it
  const auto r = twoPhaseFvfStep(c.inputs());
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r->bubblePoint.bubblePointPressure, c.pressure);
  EXPECT_FALSE(r->aboveBubblePoint);
  EXPECT_NEAR(r->twoPhaseFvf, 1.309993, 2e-6);
}

// Each refusal in the order of the option's checks: its text (the oil range
// refusals without their "ERROR in Prop. N, " head), its problem, its
// quantity and the plain form a library caller reads.
TEST(TwoPhaseFvfStep, Refusals) {
  const struct {
    Case c;
    Problem problem;
    Quantity quantity;
    std::string text;  // whole, or its beginning when it ends in "..."
    std::string plain;
  } cases[] = {
      {with("separator temperature", [](Case& c) { c.separatorTemperature = 200; }), Problem::outOfRange,
       Quantity::separatorTemperature, "  Sep T= 200   Not in range 76 to 150.",
       "separator temperature 200 deg F is outside 76 to 150 deg F"},
      {with("no initial gas/oil ratio", [](Case& c) { c.initialGasOilRatio = 0; }), Problem::outOfRange,
       Quantity::initialGasOilRatio, "ERROR in sub18: Initial gas/oil ratio = 0 , must be > 0.", ""},
      {with("pressure above 6025", [](Case& c) { c.pressure = 6026; }), Problem::outOfRange, Quantity::pressure,
       "  P= 6026   Not in range 14.7 to 6025.", "pressure 6026 psia must be above 14.7 and at most 6025 psia"},
      {with("heavy oil above 6025", [](Case& c) { c.pressure = 6026, c.oilGravity = 25; }), Problem::outOfRange,
       Quantity::pressure, "  P= 6026   Not in range 14.7 to 6025.", ""},
      // Rsb 10: Pb = 90.86 psia; 100 psia is above it and below 111.
      {with("undersaturated pressure", [](Case& c) { c.initialGasOilRatio = 10, c.pressure = 100; }),
       Problem::outOfRange, Quantity::pressure, "  P= 100   not in range 111. to 9485.",
       "pressure 100 psia is outside 111 to 9485 psia"},
      // The gas gravity of the undersaturated range (.511 to 1.351) never
      // refuses: the bubble point's range (.53 to 1.259, or the same .511 to
      // 1.351 for a heavy oil) has refused first.
      {with("gas gravity", [](Case& c) { c.gasGravity = 1.36f, c.pressure = 6000; }), Problem::outOfRange,
       Quantity::gasGravity, "  Gas grav. = 1.36   Not in range .53 to 1.259", ""},
      // 25 deg API, Rsb 900: Pb = 5585.45 psia, above the heavy oil's 4542;
      // Bo is formed at Pb.
      {with("Bo at a bubble point above the range",
            [](Case& c) { c.oilGravity = 25, c.initialGasOilRatio = 900, c.pressure = 6000; }),
       Problem::outOfRange, Quantity::pressure, "  P= 5585.4...", ""},
      {with("Tr below 1.05", [](Case& c) { c.criticalTemperature = 700; }), Problem::outOfRange,
       Quantity::reducedTemperature, "ERROR: in zfac, tr= ...", ""},
      {with("standard pressure below 0", [](Case& c) { c.standardPressure = -14.65f; }), Problem::outOfRange,
       Quantity::standardPressure, "ERROR: in gas formation vol. factor, Std. P= -14.65 , must not be below 0", ""},
      {with("no critical pressure", [](Case& c) { c.criticalPressure = 0; }), Problem::zeroDivisor,
       Quantity::criticalPressure, "ERROR: in gas formation vol. factor, Crit. P must not be 0",
       "critical pressure must not be 0"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.c.name);
    const auto r = twoPhaseFvfStep(k.c.inputs());
    ASSERT_FALSE(r.ok());
    const Diagnostic& d = r.diagnostic();
    EXPECT_EQ(d.problem, k.problem);
    EXPECT_EQ(d.quantity, k.quantity);
    if (k.text.ends_with("...")) {
      EXPECT_EQ(d.screenText.substr(0, k.text.size() - 3), k.text.substr(0, k.text.size() - 3));
    } else {
      EXPECT_EQ(d.screenText, k.text);
    }
    if (!k.plain.empty()) {
      EXPECT_EQ(d.plain(), k.plain);
    }
  }
}

TEST(TwoPhaseFvfStep, PartsBeyondSinglePrecisionAreRefused) {
  const auto below = saturatedTwoPhaseFvfStep({0.00140239f, 500, 392.4025f, 1.258802f});
  ASSERT_TRUE(below.ok());
  EXPECT_NEAR(below->twoPhaseFvf, 0.00140239 * (500 - 392.4025) + 1.258802, 1e-6);
  const auto above = compressedTwoPhaseFvfStep({1.3f, 1.0e-05f, 2000, 3000});
  ASSERT_TRUE(above.ok());
  EXPECT_NEAR(above->twoPhaseFvfAbove, 1.3 * std::exp(-0.01), 1e-6);

  for (const auto& d : {saturatedTwoPhaseFvfStep({3e38f, 3e38f, -3e38f, 1}).diagnostic(),
                        compressedTwoPhaseFvfStep({1.3f, -1, 0, 1e6f}).diagnostic()}) {
    EXPECT_EQ(d.problem, Problem::notComputable);
    EXPECT_EQ(d.screenText, "ERROR: in two phase formation vol. factor, Bt cannot be computed for these inputs");
    EXPECT_EQ(d.prompt, " hit ENTER to continue");
    EXPECT_EQ(d.next, Next::endOption);
  }
}

// The screen and the step give the same numbers, bit for bit, and the
// screen shows the step's refusal.
TEST(TwoPhaseFvfStep, TheScreenStoresWhatTheStepGives) {
  const Case cases[] = {
      with("below", [](Case&) {}),
      with("above", [](Case& c) { c.pressure = 3000; }),
      with("heavy oil", [](Case& c) { c.oilGravity = 22, c.pressure = 1500, c.standardPressure = 15; }),
      with("light oil, much gas", [](Case& c) { c.oilGravity = 45, c.initialGasOilRatio = 1200, c.pressure = 5000; }),
      with("pressure above 6025", [](Case& c) { c.pressure = 6026; }),
      with("Tr below 1.05", [](Case& c) { c.criticalTemperature = 700; }),
      with("undersaturated pressure", [](Case& c) { c.initialGasOilRatio = 10, c.pressure = 100; }),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = twoPhaseFvfStep(c.inputs());
    // A refusal waits once.
    ScriptedSession t(c.keys() + (r.ok() ? "|n" : "\r|n"));
    EXPECT_TRUE(mainMenuPass(t.session));
    const WorkingVariables& w = t.session.work;
    if (!r.ok()) {
      EXPECT_NE(screenText(t.screen()).find(r.diagnostic().screenText), std::string::npos)
          << screenText(t.screen());
      EXPECT_EQ(t.session.errorFlag, 1);
      continue;
    }
    EXPECT_EQ(w.bubblePointPressure, r->bubblePoint.bubblePointPressure);
    EXPECT_EQ(w.correctedGasGravity, r->oil.correctedGasGravity);
    EXPECT_EQ(w.solutionGasOilRatio, r->oil.solutionGasOilRatio);
    EXPECT_EQ(w.gasOilRatioSlope, r->oil.gasOilRatioSlope);
    EXPECT_EQ(w.saturatedOilFvf, r->oil.saturatedOilFvf);
    EXPECT_EQ(w.oilFvf, r->oil.oilFvf);
    EXPECT_EQ(w.zFactor, r->gas.z.zFactor);
    EXPECT_EQ(w.gasFvf, r->gas.gasFvf);
    EXPECT_EQ(w.gasFvfBbl, r->gasFvfBbl);
    EXPECT_EQ(w.twoPhaseFvf, r->twoPhaseFvf);
    if (r->aboveBubblePoint) {
      EXPECT_EQ(w.undersaturatedOilCompressibility, r->undersaturatedOilCompressibility);
      EXPECT_EQ(w.twoPhaseFvfAbove, r->twoPhaseFvfAbove);
    }
    EXPECT_EQ(t.session.errorFlag, 0);
  }
}

}  // namespace
}  // namespace marola
