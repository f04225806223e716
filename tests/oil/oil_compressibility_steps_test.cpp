#include <gtest/gtest.h>

#include <limits>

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

}  // namespace
}  // namespace marola
