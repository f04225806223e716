// The water steps as a library caller sees them: pure headers only, no
// session, no terminal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "support/allocation_count.hpp"
#include "water/gas_water_ratio.hpp"
#include "water/water_compressibility.hpp"
#include "water/water_fvf.hpp"
#include "water/water_viscosity.hpp"

namespace marola {
namespace {

// The refusal a case expects: the quantity, its bounds and the exact text.
struct Refusal {
  Quantity quantity;
  double low, high;
  const char* screenText;
};

void expectRefusal(const Diagnostic& d, const Refusal& r, Next next, std::string_view prompt) {
  EXPECT_EQ(d.problem, Problem::outOfRange);
  EXPECT_EQ(d.quantity, r.quantity);
  EXPECT_EQ(d.low, r.low);
  EXPECT_EQ(d.high, r.high);
  EXPECT_EQ(d.screenText, r.screenText);
  EXPECT_EQ(d.next, next);
  EXPECT_EQ(d.prompt, prompt);
}

// ---- Option 13 ----------------------------------------------------------------

// Rsw, F and F Rsw as worked by hand in the correlation's tests.
TEST(GasWaterRatioStep, Cases) {
  const struct {
    GasWaterRatioInputs in;
    float salt, rsw, factor, brine;
  } cases[] = {
      {{2000, 200, 30000}, 3, 11.562f, 0.8779f, 10.150280f},   // .8779 x 11.562
      {{500, 90, 10000}, 1, 5.570455f, 0.94027f, 5.2377317f},  // bounds of T and P
      {{5000, 250, 0}, 0, 21.30125f, 1, 21.30125f},            // fresh water
      {{3000, 150, 30000}, 3, 15.57425f, 0.85195f, 13.268482f},  // 1 - 3 (.0753 - .02595)
  };
  for (const auto& c : cases) {
    const Result<GasWaterRatioResult> r = gasWaterRatioStep(c.in);
    ASSERT_TRUE(r.ok()) << c.in.pressure << " " << c.in.temperature;
    EXPECT_FLOAT_EQ(r->saltWeightPercent, c.salt);
    EXPECT_FLOAT_EQ(r->gasWaterRatio, c.rsw);
    EXPECT_FLOAT_EQ(r->salinityFactor, c.factor);
    EXPECT_FLOAT_EQ(r->brineGasWaterRatio, c.brine);
  }
}

// The temperature first, then the pressure, then the salt content; each
// message is the screen's, on two lines, and the form comes back after it.
TEST(GasWaterRatioStep, Refusals) {
  const struct {
    GasWaterRatioInputs in;
    Refusal refusal;
  } cases[] = {
      {{6000, 300, 1000},
       {Quantity::temperature, 90, 250, "ERROR in prop.  13 \n  T= 300  not in range  90  to  250 "}},
      {{2000, 89.9f, 1000},
       {Quantity::temperature, 90, 250, "ERROR in prop.  13 \n  T= 89.9  not in range  90  to  250 "}},
      {{5001, 200, 40000},
       {Quantity::pressure, 500, 5000, "ERROR in prop.  13 \n  P= 5001  not in range  500  to  5000 "}},
      {{2000, 200, -1},
       {Quantity::saltConcentration, 0, 30000, "ERROR in prop.  13 \nppm NaCl=-1  not in range 0 to  30000 "}},
      {{2000, 200, 30001},
       {Quantity::saltConcentration, 0, 30000, "ERROR in prop.  13 \nppm NaCl= 30001  not in range 0 to  30000 "}},
  };
  for (const auto& c : cases) {
    const Result<GasWaterRatioResult> r = gasWaterRatioStep(c.in);
    ASSERT_FALSE(r.ok()) << c.refusal.screenText;
    expectRefusal(r.diagnostic(), c.refusal, Next::showForm, " hit ENTER  to try again.");
  }
  EXPECT_EQ(gasWaterRatioStep({2000, 300, 0}).diagnostic().plain(),
            "temperature 300 deg F is outside 90 to 250 deg F");
  EXPECT_EQ(gasWaterRatioStep({2000, 200, 30001}).diagnostic().plain(UnitSystem::metric),
            "salt concentration 30001 ppm is outside 0 to 30000 ppm");
  EXPECT_FALSE(gasWaterRatioStep({NAN, 200, 0}).ok());
  EXPECT_FALSE(gasWaterRatioStep({2000, 200, NAN}).ok());
}

// Without the ranges a ratio beyond single precision is a diagnostic, with
// the screen's text and wait.
TEST(GasWaterRatioStep, UncheckedRatiosBeyondSinglePrecision) {
  const Result<GasWaterRatioResult> r = gasWaterRatiosOf(3e30f, 200, 0);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.diagnostic().problem, Problem::notComputable);
  EXPECT_EQ(r.diagnostic().quantity, Quantity::pressure);
  EXPECT_EQ(r.diagnostic().screenText, "ERROR: in gas/water ratio, Rsw cannot be computed for these inputs");
  EXPECT_EQ(r.diagnostic().prompt, " hit ENTER to continue.");
  // Outside the ranges but finite: a result.
  EXPECT_TRUE(gasWaterRatiosOf(6000, 300, 1e5f).ok());
}

// ---- Option 17 ----------------------------------------------------------------

// The four sub-options at 2000 psia, 200 deg F, 30000 ppm: cw = 3.17368e-06,
// Rsw = 11.562, cw,g = (1 + .0089 Rsw) cw, the brine factor .925276 on cw
// and, for gas-saturated brine, on cw,g.
TEST(WaterCompressibilityStep, TheFourKinds) {
  using K = WaterCompressibilityKind;
  const float cw = 3.17368e-06f;
  const float cwg = 3.5002574e-06f;
  const struct {
    K kind;
    float value, rsw, gasSaturated, base, brine;
  } cases[] = {
      {K::water, cw, 0, 0, 0, 0},
      {K::gasSaturatedWater, cwg, 11.562f, cwg, 0, 0},
      {K::brine, 2.9365287e-06f, 0, 0, cw, 2.9365287e-06f},
      {K::gasSaturatedBrine, 3.2387027e-06f, 11.562f, cwg, cwg, 3.2387027e-06f},
  };
  for (const auto& c : cases) {
    const Result<WaterCompressibilityResult> r = waterCompressibilityStep({c.kind, 2000, 200, 30000});
    const int kind = static_cast<int>(c.kind);
    ASSERT_TRUE(r.ok()) << kind;
    EXPECT_FLOAT_EQ(r->compressibility, c.value) << kind;
    EXPECT_FLOAT_EQ(r->saltWeightPercent, 3) << kind;
    EXPECT_FLOAT_EQ(r->waterCompressibility, cw) << kind;
    EXPECT_FLOAT_EQ(r->gasWaterRatio, c.rsw) << kind;
    EXPECT_FLOAT_EQ(r->gasSaturatedWaterCompressibility, c.gasSaturated) << kind;
    EXPECT_FLOAT_EQ(r->brineBaseCompressibility, c.base) << kind;
    EXPECT_FLOAT_EQ(r->brineCompressibility, c.brine) << kind;
  }
  // Fresh brine: the factor is 1.
  const Result<WaterCompressibilityResult> fresh = waterCompressibilityStep({K::brine, 2000, 200, 0});
  ASSERT_TRUE(fresh.ok());
  EXPECT_EQ(fresh->brineCompressibility, fresh->waterCompressibility);
}

// 80 to 250 deg F and 1000 to 6000 psia for every kind, 0 to 250000 ppm for
// the brine kinds only.
TEST(WaterCompressibilityStep, Refusals) {
  using K = WaterCompressibilityKind;
  const struct {
    WaterCompressibilityInputs in;
    Refusal refusal;
  } cases[] = {
      {{K::water, 2000, 79, 0},
       {Quantity::temperature, 80, 250, "ERROR in prop.  17 \n  T= 79  not in range  80  to  250 "}},
      {{K::gasSaturatedWater, 2000, 250.1f, 0},
       {Quantity::temperature, 80, 250, "ERROR in prop.  17 \n  T= 250.1  not in range  80  to  250 "}},
      {{K::brine, 6001, 200, 0},
       {Quantity::pressure, 1000, 6000, "ERROR in prop.  17 \n  P= 6001  not in range  1000  to  6000 "}},
      {{K::gasSaturatedBrine, 999, 200, 0},
       {Quantity::pressure, 1000, 6000, "ERROR in prop.  17 \n  P= 999  not in range  1000  to  6000 "}},
      {{K::brine, 2000, 200, -1},
       {Quantity::saltConcentration, 0, 250000, "ERROR in prop.  17 \nppm NaCl=-1  not in range 0 to  250000 "}},
      {{K::gasSaturatedBrine, 2000, 200, 250001},
       {Quantity::saltConcentration, 0, 250000,
        "ERROR in prop.  17 \nppm NaCl= 250001  not in range 0 to  250000 "}},
  };
  for (const auto& c : cases) {
    const Result<WaterCompressibilityResult> r = waterCompressibilityStep(c.in);
    ASSERT_FALSE(r.ok()) << c.refusal.screenText;
    expectRefusal(r.diagnostic(), c.refusal, Next::showForm, " hit ENTER  to try again.");
  }
  // The bounds pass; pure and gas-saturated water take any salt content.
  EXPECT_TRUE(waterCompressibilityStep({K::gasSaturatedBrine, 6000, 80, 250000}).ok());
  EXPECT_TRUE(waterCompressibilityStep({K::brine, 1000, 250, 0}).ok());
  EXPECT_TRUE(waterCompressibilityStep({K::water, 2000, 200, -50000}).ok());
  const Result<WaterCompressibilityResult> salty = waterCompressibilityStep({K::gasSaturatedWater, 2000, 200, 1e9f});
  ASSERT_TRUE(salty.ok());
  EXPECT_FLOAT_EQ(salty->compressibility, 3.5002574e-06f);  // Rsw of pure water
  // A kind that is none of the four.
  for (int kind : {0, 5, 9}) {
    const Result<WaterCompressibilityResult> r =
        waterCompressibilityStep({static_cast<K>(kind), 2000, 200, 30000});
    ASSERT_FALSE(r.ok()) << kind;
    EXPECT_EQ(r.diagnostic().problem, Problem::invalid) << kind;
    EXPECT_EQ(r.diagnostic().plain(), "no water compressibility of kind " + std::to_string(kind) +
                                          " (1 water, 2 gas-saturated water, 3 brine, 4 gas-saturated brine)");
  }
}

// ---- Option 16 ----------------------------------------------------------------

// Bw as worked by hand in the correlation's tests, corrected for salt.
TEST(WaterFvfStep, Cases) {
  const struct {
    WaterFvfInputs in;
    float bw, salt, brine;
  } cases[] = {
      {{WaterKind::gasFree, 3000, 200, 30000}, 1.0270962715f, 3, 1.0278782845f},
      {{WaterKind::gasFree, 3000, 200, 249999}, 1.0270962715f, 24.9999f, 1.0336132050f},
      {{WaterKind::gasSaturated, 3000, 200, 0}, 1.0331635475f, 0, 1.0331635475f},  // no salt: Bw itself
      {{WaterKind::gasFree, 1000, 100, 0}, 1.0024470091f, 0, 1.0024470091f},
      {{WaterKind::gasSaturated, 5000, 250, 0}, 1.0522255898f, 0, 1.0522255898f},
  };
  for (const auto& c : cases) {
    const Result<WaterFvfResult> r = waterFvfStep(c.in);
    ASSERT_TRUE(r.ok()) << c.in.pressure << " " << c.in.temperature;
    EXPECT_FLOAT_EQ(r->waterFvf, c.bw);
    EXPECT_FLOAT_EQ(r->saltWeightPercent, c.salt);
    EXPECT_FLOAT_EQ(r->brineWaterFvf, c.brine);
  }
  // The halves on their own: Bw, then the correction (at 60 deg F it is
  // 1 + S x 5.1e-08 x P: 1 + 10 x 5.1e-08 x 3000).
  const Result<FreshWaterFvfResult> fresh = freshWaterFvfStep({WaterKind::gasSaturated, 1000, 250});
  ASSERT_TRUE(fresh.ok());
  EXPECT_FLOAT_EQ(fresh->waterFvf, 1.0584397316f);
  const Result<BrineWaterFvfResult> brine = brineWaterFvfStep({1, 3000, 60, 100000});
  ASSERT_TRUE(brine.ok());
  EXPECT_FLOAT_EQ(brine->brineWaterFvf, 1.00153f);
  EXPECT_FLOAT_EQ(brine->saltWeightPercent, 10);
  EXPECT_TRUE(brine->saltCorrected);
  // No salt: Bw itself, no correction; a refused salt content still gives
  // its weight %.
  const Result<BrineWaterFvfResult> none = brineWaterFvfStep({1.01f, 3000, 60, 0});
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none->saltCorrected);
  EXPECT_EQ(none->brineWaterFvf, 1.01f);
  for (float ppm : {250000.0f, -10000.0f}) {
    const Result<BrineWaterFvfResult> refused = brineWaterFvfStep({1.01f, 3000, 60, ppm});
    ASSERT_FALSE(refused.ok()) << ppm;
    EXPECT_FLOAT_EQ(refused.value().saltWeightPercent, ppm / 10000) << ppm;
  }
}

// T, then P, both ends included, the form again after each; the salt content
// below 250000 ppm, its message ending the calculation.
TEST(WaterFvfStep, Refusals) {
  const struct {
    WaterFvfInputs in;
    Refusal refusal;
    Next next;
    const char* prompt;
  } cases[] = {
      {{WaterKind::gasFree, 6000, 300, 0},
       {Quantity::temperature, 100, 250, "ERROR in Sub 24: T= 300 , not in range 100 to 250"},
       Next::showForm,
       "Hit Enter to continue."},
      {{WaterKind::gasSaturated, 3000, 99.9f, 0},
       {Quantity::temperature, 100, 250, "ERROR in Sub 24: T= 99.9 , not in range 100 to 250"},
       Next::showForm,
       "Hit Enter to continue."},
      {{WaterKind::gasFree, 999.9f, 100, 0},
       {Quantity::pressure, 1000, 5000, "ERROR in Sub 24: P= 999.9 , not in range 1000 to 5000"},
       Next::showForm,
       "Hit Enter to continue."},
      {{WaterKind::gasFree, 3000, 200, 250000},
       {Quantity::saltConcentration, 0, 250000, "ERROR in Sub 24: ppm NaCl = 250000 , out of range 0 to 250000"},
       Next::endOption,
       ""},
      {{WaterKind::gasSaturated, 3000, 200, -1},
       {Quantity::saltConcentration, 0, 250000, "ERROR in Sub 24: ppm NaCl =-1 , out of range 0 to 250000"},
       Next::endOption,
       ""},
  };
  for (const auto& c : cases) {
    const Result<WaterFvfResult> r = waterFvfStep(c.in);
    ASSERT_FALSE(r.ok()) << c.refusal.screenText;
    expectRefusal(r.diagnostic(), c.refusal, c.next, c.prompt);
  }
  EXPECT_EQ(waterFvfStep({WaterKind::gasFree, 3000, 200, 250000}).diagnostic().plain(),
            "salt concentration 250000 ppm must be at least 0 and below 250000 ppm");
  EXPECT_FALSE(checkWaterFvfConditions(3000, 200).has_value());
  EXPECT_EQ(checkWaterFvfConditions(5001, 99)->screenText, "ERROR in Sub 24: T= 99 , not in range 100 to 250");
}

// ---- Option 18 ----------------------------------------------------------------

TEST(SaturationPressureStep, CasesAndRefusals) {
  const struct {
    float t, kelvin, celsius, psia, kpa;
  } cases[] = {
      {212, 373.1666667f, 100.0166667f, 14.707452f, 101.40347f},
      {32, 273.1666667f, 0.0166667f, 0.088706128f, 0.6116021f},  // 6.8947 x psia
      {572, 573.1666667f, 300.0166667f, 1244.7949f, 8582.4874f},
  };
  for (const auto& c : cases) {
    const Result<SaturationPressureResult> r = saturationPressureStep({c.t});
    ASSERT_TRUE(r.ok()) << c.t;
    EXPECT_FLOAT_EQ(r->temperatureK, c.kelvin) << c.t;
    EXPECT_NEAR(r->temperatureC, c.celsius, 4e-5) << c.t;  // K stored in single precision first
    EXPECT_FLOAT_EQ(r->saturationPressure, c.psia) << c.t;
    EXPECT_NEAR(r->saturationPressureKpa, c.kpa, 1e-5 * c.kpa) << c.t;
  }
  EXPECT_TRUE(saturationPressureStep({705}).ok());
  for (const auto& [t, text] : {std::pair{31.9f, "ERROR in prop 18: T= 31.9  not in range 32 to 705 degF."},
                                std::pair{705.1f, "ERROR in prop 18: T= 705.1  not in range 32 to 705 degF."}}) {
    const Result<SaturationPressureResult> r = saturationPressureStep({t});
    ASSERT_FALSE(r.ok()) << t;
    expectRefusal(r.diagnostic(), {Quantity::temperature, 32, 705, text}, Next::endOption, "");
  }
}

TEST(WaterViscosityStep, Cases) {
  // 200 deg F is 366.5 K; Psat 11.536751 psia; P / 14.504 bar.
  const Result<WaterViscosityResult> r = waterViscosityStep({200, 3000, 30000});
  ASSERT_TRUE(r.ok());
  EXPECT_FLOAT_EQ(r->temperatureK, 366.5f);
  EXPECT_FLOAT_EQ(r->saturationPressure, 11.536751f);
  EXPECT_FLOAT_EQ(r->pressureBar, 206.83949f);
  EXPECT_FLOAT_EQ(r->waterViscosity, 0.30373818f);
  EXPECT_FLOAT_EQ(r->saltWeightPercent, 3);
  EXPECT_FLOAT_EQ(r->brineViscosity, 0.32635078f);

  // The corners the screens show to four places.
  const struct {
    WaterViscosityInputs in;
    double water, brine;
  } corners[] = {
      {{32, 1000, 1000}, 1.7481, 1.7495},
      {{572, 11600, 250000}, 0.1082, 0.2264},
      {{200, 11.536751f, 1000}, 0.2998, 0.3005},  // at Psat the pressure correction is 1
  };
  for (const auto& c : corners) {
    const Result<WaterViscosityResult> v = waterViscosityStep(c.in);
    ASSERT_TRUE(v.ok()) << c.in.temperature;
    EXPECT_NEAR(v->waterViscosity, c.water, 5e-5) << c.in.temperature;
    EXPECT_NEAR(v->brineViscosity, c.brine, 5e-5) << c.in.temperature;
  }

  // The last two parts on their own.
  const Result<PureWaterViscosityResult> water = pureWaterViscosityStep({200, 3000, 11.536751f});
  ASSERT_TRUE(water.ok());
  EXPECT_FLOAT_EQ(water->waterViscosity, 0.30373818f);
  const Result<BrineViscosityResult> brine = brineViscosityStep({0.68001264f, 100, 100000});
  ASSERT_TRUE(brine.ok());
  EXPECT_FLOAT_EQ(brine->brineViscosity, 0.82122916f);
}

// The temperature tests in order (32 to 705, then 32 to 572), the pressure
// from the saturation pressure to 11600 psia, the salt content 0 to 250000
// ppm; every bound included, no wait after any message.
TEST(WaterViscosityStep, Refusals) {
  const float psat200 = 11.536751f;
  const struct {
    WaterViscosityInputs in;
    Refusal refusal;
  } cases[] = {
      {{800, 3000, 1000}, {Quantity::temperature, 32, 705, "ERROR in prop 18: T= 800  not in range 32 to 705 degF."}},
      {{31, 3000, 1000}, {Quantity::temperature, 32, 705, "ERROR in prop 18: T= 31  not in range 32 to 705 degF."}},
      {{600, 3000, 1000}, {Quantity::temperature, 32, 572, " ERROR in prop. 18: T= 600   outside range 32 to 572. "}},
      {{572.1f, 3000, 1000},
       {Quantity::temperature, 32, 572, " ERROR in prop. 18: T= 572.1   outside range 32 to 572. "}},
      {{200, std::nextafter(psat200, 0.0f), 1000},
       {Quantity::pressure, psat200, 11600,
        "ERROR: P= 11.53675   not in range Psat to 11600 psia.  Please reenter. "}},
      {{200, 11600.01f, 1000},
       {Quantity::pressure, psat200, 11600,
        "ERROR: P= 11600.01   not in range Psat to 11600 psia.  Please reenter. "}},
      {{200, 3000, 250001},
       {Quantity::saltConcentration, 0, 250000, "ERROR: ppm NaCl= 250001   not between 0 and 250000. "}},
      {{200, 3000, -1}, {Quantity::saltConcentration, 0, 250000, "ERROR: ppm NaCl=-1   not between 0 and 250000. "}},
  };
  for (const auto& c : cases) {
    const Result<WaterViscosityResult> r = waterViscosityStep(c.in);
    ASSERT_FALSE(r.ok()) << c.refusal.screenText;
    expectRefusal(r.diagnostic(), c.refusal, Next::endOption, "");
  }
  // The plain form names the saturation pressure as the low bound.
  EXPECT_EQ(waterViscosityStep({200, 11, 0}).diagnostic().plain(),
            "pressure 11 psia is outside 11.536751 to 11600 psia");
}

// ---- Every step ---------------------------------------------------------------

// The success paths allocate nothing: the Python module calls the steps in
// tight loops.
TEST(WaterSteps, SuccessAllocatesNothing) {
  using K = WaterCompressibilityKind;
  float sum = 0;
  std::size_t allocations = 0;
  {
    const testing::AllocationCount count;
    for (int i = 0; i < 10; ++i) {
      const auto p = static_cast<float>(2000 + i);
      sum += gasWaterRatioStep({p, 200, 30000})->brineGasWaterRatio;
      for (K kind : {K::water, K::gasSaturatedWater, K::brine, K::gasSaturatedBrine}) {
        sum += waterCompressibilityStep({kind, p, 200, 30000})->compressibility;
      }
      sum += waterFvfStep({WaterKind::gasSaturated, p, 200, 30000})->brineWaterFvf;
      sum += saturationPressureStep({200})->saturationPressure;
      sum += waterViscosityStep({200, p, 30000})->brineViscosity;
    }
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_GT(sum, 0);
  // A refusal does allocate (its text), which the counter sees.
  bool refused = false;
  {
    const testing::AllocationCount count;
    refused = !waterFvfStep({WaterKind::gasFree, 3000, 300, 0}).ok();
    allocations = count.count();
  }
  EXPECT_TRUE(refused);
  EXPECT_GT(allocations, 0u);
}

}  // namespace
}  // namespace marola
