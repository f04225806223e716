#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"

namespace marola {
namespace {

// Expected values were worked out independently in double precision from the
// published Vazquez-Beggs formulas, each stored value rounded to single
// precision as the program stores it.

TEST(UndersaturatedCompressibilityStep, CasesAndRefusals) {
  const struct {
    UndersaturatedCompressibilityInputs in;
    float co;
  } cases[] = {
      // (-1433 + 2500 + 3440 - 944 + 441.35) / 300000000
      {{500, 200, 0.8f, 35, 3000}, 1.3347833e-05f},
      // (-1433 + 1500 + 2580 - 1062 + 315.25) / 500000000
      {{300, 150, 0.9f, 25, 5000}, 3.8005e-06f},
  };
  for (const auto& c : cases) {
    const auto r = undersaturatedCompressibilityStep(c.in);
    ASSERT_TRUE(r.ok());
    EXPECT_FLOAT_EQ(r->undersaturatedOilCompressibility, c.co);
  }

  const auto zero = undersaturatedCompressibilityStep({500, 200, 0.8f, 35, 0});
  ASSERT_FALSE(zero.ok());
  EXPECT_EQ(zero.diagnostic().problem, Problem::zeroDivisor);
  EXPECT_EQ(zero.diagnostic().screenText, "ERROR: in oil compressibility, Pressure must not be 0");
  EXPECT_EQ(zero.diagnostic().prompt, kHitEnterToContinue);
  EXPECT_EQ(zero.diagnostic().plain(), "pressure must not be 0");

  const auto huge = undersaturatedCompressibilityStep({std::numeric_limits<float>::max(), 200, 0.8f, 35, 1e-30f});
  ASSERT_FALSE(huge.ok());
  EXPECT_EQ(huge.diagnostic().problem, Problem::notComputable);
  EXPECT_EQ(huge.diagnostic().screenText, "ERROR: in oil compressibility, co cannot be computed for these inputs");
  EXPECT_EQ(huge.diagnostic().plain(), "oil compressibility cannot be computed for these inputs");
}

// Option 8 below the bubble point with the Bg of the condensate
// pseudo-criticals at 14.65 psia (0.0081109925 cu ft/scf).
TEST(SaturatedCompressibilityStep, FromTheGasFormationVolumeFactor) {
  const SaturatedCompressibilityInputs in{0.75f, 35, 2000, 110, 90, 200, 0.0081109925f};
  const auto r = saturatedCompressibilityStep(in);
  ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
  EXPECT_FLOAT_EQ(r->gasFvfBbl, 0.0014437566278502345f);  // 0.178 Bg
  EXPECT_EQ(r->temperatureR, rankineTemperature(200));
  EXPECT_FLOAT_EQ(r->correctedGasGravity, 0.7474620938301086f);
  EXPECT_FLOAT_EQ(r->solutionGasOilRatio, 392.4024658203125f);
  EXPECT_FLOAT_EQ(r->gasOilRatioSlope, 0.23289085924625397f);
  EXPECT_FLOAT_EQ(r->oilFvfRsSlope, 0.0004757647111546248f);
  EXPECT_FLOAT_EQ(r->saturatedOilFvf, 1.2588019371032715f);
  EXPECT_FLOAT_EQ(r->saturatedOilCompressibility, 0.00017908812151290476f);

  // The ranges are the gas/oil ratio's: a light oil's gas up to 1.259.
  SaturatedCompressibilityInputs heavyGas = in;
  heavyGas.gasGravity = 1.28f;
  const auto refused = saturatedCompressibilityStep(heavyGas);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.diagnostic().screenText, "  Gas grav. = 1.28   Not in range .53 to 1.259");
  EXPECT_FALSE(isFormulaRefusal(refused.diagnostic()));

  SaturatedCompressibilityInputs cold = in;
  cold.temperature = -500;
  const auto frozen = saturatedCompressibilityStep(cold);
  ASSERT_FALSE(frozen.ok());
  EXPECT_EQ(frozen.diagnostic().screenText, "ERROR in sub19: Temperature =-500 , must be > -459.7 deg F.");
}

// Option 8: above (and at) the bubble point the Vazquez-Beggs co; below it
// the gas the oil releases, its pseudo-criticals by the gas-condensate
// correlation with the Wichert-Aziz correction and a separate Newton solve
// of the Dranchuk-Purvis-Robinson equation for Z.
TEST(OilCompressibilityStep, AboveAndBelowTheBubblePoint) {
  const auto above = oilCompressibilityStep({0.75f, 35, 2000, 3000, 500, 110, 90, 200, 0.02f, 0.01f, 0.03f});
  ASSERT_TRUE(above.ok()) << above.diagnostic().screenText;
  EXPECT_FALSE(above->belowBubblePoint);
  EXPECT_FLOAT_EQ(above->correctedGasGravity, 0.7474620938301086f);
  // (-1433 + 2500 + 3440 - 1180 x 0.74746209 + 441.35) / 3e8
  EXPECT_FLOAT_EQ(above->oilCompressibility, 1.3554482393374201e-05f);
  EXPECT_EQ(above->undersaturatedOilCompressibility, above->oilCompressibility);
  EXPECT_EQ(above->gasFvf, 0);

  // At the bubble point still the undersaturated co, mole fractions unread.
  const auto at = oilCompressibilityStep({0.75f, 35, 3000, 3000, 500, 110, 90, 200, 5, 5, 5});
  ASSERT_TRUE(at.ok()) << at.diagnostic().screenText;
  EXPECT_FALSE(at->belowBubblePoint);

  const auto below = oilCompressibilityStep({0.75f, 35, 3000, 2000, 500, 110, 90, 200, 0.02f, 0.01f, 0.03f});
  ASSERT_TRUE(below.ok()) << below.diagnostic().screenText;
  EXPECT_TRUE(below->belowBubblePoint);
  EXPECT_NEAR(below->criticalTemperature, 383.0648046, 1e-4);
  EXPECT_NEAR(below->criticalPressure, 657.5983501, 1e-4);
  EXPECT_NEAR(below->zFactor, 0.8728171, 2e-6);  // Tr 1.7221628, Pr 3.0413702
  EXPECT_NEAR(below->gasFvf, 0.0081109925, 2e-9);
  EXPECT_NEAR(below->saturated.gasFvfBbl, 0.0014437566621, 3e-10);
  EXPECT_FLOAT_EQ(below->saturated.solutionGasOilRatio, 392.4024658203125f);
  EXPECT_FLOAT_EQ(below->saturated.saturatedOilFvf, 1.2588019371032715f);
  EXPECT_NEAR(below->oilCompressibility, 1.7908812e-04, 5e-10);
  EXPECT_EQ(below->saturated.saturatedOilCompressibility, below->oilCompressibility);
}

TEST(OilCompressibilityStep, Refusals) {
  const struct {
    const char* name;
    OilCompressibilityInputs in;
    std::string text;
    Next next;
  } cases[] = {
      {"oil gravity", {0.75f, 60, 3000, 2000, 500, 110, 90, 200, 0.02f, 0.01f, 0.03f},
       "  Oil grav. = 60   Not in range 15.3 to 59.5", Next::endOption},
      // Above the bubble point the first check takes the undersaturated ranges.
      {"undersaturated pressure", {0.75f, 35, 2000, 10000, 500, 110, 90, 200, 0, 0, 0},
       "  P= 10000   not in range 111. to 9485.", Next::endOption},
      // A gravity of a heavy oil's gas that the condensate correlation does
      // not take: option 4's form would come next on the screen.
      {"condensate gas gravity", {1.32f, 25, 3000, 2000, 500, 110, 90, 200, 0.02f, 0.01f, 0.03f},
       "ERROR in Prop. 4; gas grav. = 1.32   not in range 0.56 to 1.3", Next::showForm},
      // Tr below 1.05 at 0 deg F.
      {"Z factor", {1.2f, 35, 3000, 2000, 500, 110, 90, 0, 0.02f, 0.01f, 0.03f},
       "ERROR: in zfac, tr=  .9787286 , not between 1.05 & 3", Next::endOption},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = oilCompressibilityStep(c.in);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.diagnostic().screenText, c.text);
    EXPECT_EQ(r.diagnostic().next, c.next);
    EXPECT_EQ(r.diagnostic().plain().find("ERROR"), std::string::npos) << r.diagnostic().plain();
  }
}

}  // namespace
}  // namespace marola
