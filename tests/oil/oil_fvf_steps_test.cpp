#include <gtest/gtest.h>

#include <string>

#include "oil/oil_fvf.hpp"

namespace marola {
namespace {

// Expected values were worked out independently in double precision from the
// published Vazquez-Beggs formulas, each stored value rounded to single
// precision as the program stores it.

TEST(OilFvfStep, AtOrBelowAndAboveTheBubblePoint) {
  const struct {
    const char* name;
    OilFvfInputs in;
    OilFvfStepResult want;
  } cases[] = {
      {"below", {0.75f, 35, 2500, 2000, 110, 90, 200, 0},
       {false, 0.7474620938301086f, 659.7000122070312f, 392.4024658203125f, 0.23289085924625397f,
        1.2588019371032715f, 0, 0, 1.2588019371032715f}},
      // At the bubble point the oil is still saturated: Rsb is not read.
      {"at", {0.75f, 35, 2000, 2000, 110, 90, 200, -1e30f},
       {false, 0.7474620938301086f, 659.7000122070312f, 392.4024658203125f, 0.23289085924625397f,
        1.2588019371032715f, 0, 0, 1.2588019371032715f}},
      // Above: the saturated values at Pb, then Bob compressed with co.
      {"above", {0.75f, 35, 2000, 3000, 110, 90, 200, 500},
       {true, 0.7474620938301086f, 659.7000122070312f, 392.4024658203125f, 0.23289085924625397f,
        1.2588019371032715f, 1.2588019371032715f, 1.3554482393374201e-05f, 1.2418546676635742f}},
      {"above, heavy oil", {0.9f, 22, 2500, 4000, 60, 120, 160, 400},
       {true, 0.8604702353477478f, 619.7000122070312f, 404.0003356933594f, 0.1767420619726181f,
        1.2150132656097412f, 1.2150132656097412f, 6.452663001255132e-06f, 1.2033098936080933f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = oilFvfStep(c.in);
    ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
    EXPECT_EQ(r->aboveBubblePoint, c.want.aboveBubblePoint);
    EXPECT_FLOAT_EQ(r->correctedGasGravity, c.want.correctedGasGravity);
    EXPECT_EQ(r->temperatureR, c.want.temperatureR);
    EXPECT_FLOAT_EQ(r->solutionGasOilRatio, c.want.solutionGasOilRatio);
    EXPECT_FLOAT_EQ(r->gasOilRatioSlope, c.want.gasOilRatioSlope);
    EXPECT_FLOAT_EQ(r->saturatedOilFvf, c.want.saturatedOilFvf);
    EXPECT_FLOAT_EQ(r->bubblePointOilFvf, c.want.bubblePointOilFvf);
    EXPECT_FLOAT_EQ(r->undersaturatedOilCompressibility, c.want.undersaturatedOilCompressibility);
    EXPECT_FLOAT_EQ(r->oilFvf, c.want.oilFvf);
  }
}

TEST(OilFvfStep, Refusals) {
  const struct {
    const char* name;
    OilFvfInputs in;
    std::string text;
    Problem problem;
    const char* plain;
  } cases[] = {
      {"sep T", {0.75f, 35, 2000, 3000, 110, 200, 200, 500}, "  Sep T= 200   Not in range 76 to 150.",
       Problem::outOfRange, "separator temperature 200 deg F is outside 76 to 150 deg F"},
      // The first checks see the bubble-point pressure; the compression's
      // own range then refuses 10000 psia.
      {"undersaturated pressure", {0.75f, 35, 2000, 10000, 110, 90, 200, 500},
       "  P= 10000   not in range 111. to 9485.", Problem::outOfRange,
       "pressure 10000 psia is outside 111 to 9485 psia"},
      {"30 deg API is a heavy oil", {0.75f, 30, 6000, 5000, 110, 90, 200, 500},
       "  P= 5000   Not in range 14.7 to 4542.", Problem::outOfRange,
       "pressure 5000 psia must be above 14.7 and at most 4542 psia (oil of 30 API or less)"},
      {"absolute zero", {0.75f, 35, 2500, 2000, 110, 90, -500, 0},
       "ERROR in sub19: Temperature =-500 , must be > -459.7 deg F.", Problem::outOfRange,
       "temperature -500 deg F must be above -459.7 deg F"},
      // A compressibility so far negative that Bo overflows.
      {"Bo overflow", {0.75f, 35, 2000, 9000, 110, 90, 200, -1e30f},
       "ERROR: in oil formation vol. factor, Bo cannot be computed for these inputs", Problem::notComputable,
       "oil formation volume factor cannot be computed for these inputs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = oilFvfStep(c.in);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.diagnostic().screenText, c.text);
    EXPECT_EQ(r.diagnostic().problem, c.problem);
    EXPECT_EQ(r.diagnostic().plain(), c.plain);
    EXPECT_EQ(r.diagnostic().next, Next::endOption);
  }
}

TEST(OilFvfStep, PartsOnTheirOwn) {
  // Bob 1.2588 compressed from 2000 to 3000 psia.
  const auto above = compressedOilFvfStep({3000, 2000, 1.2588019371032715f, 500, 200, 0.7474620938301086f, 35});
  ASSERT_TRUE(above.ok());
  EXPECT_FLOAT_EQ(above->undersaturatedOilCompressibility, 1.3554482393374201e-05f);
  EXPECT_FLOAT_EQ(above->oilFvf, 1.2418546676635742f);
  const auto low = compressedOilFvfStep({110, 100, 1.2f, 500, 200, 0.75f, 35});
  ASSERT_FALSE(low.ok());
  EXPECT_EQ(low.diagnostic().screenText, "  P= 110   not in range 111. to 9485.");

  // 60 deg F: Bo = 1 + C1 Rs.
  const auto bo = saturatedOilFvfStep({500, 60, 35, 0.8f});
  ASSERT_TRUE(bo.ok());
  EXPECT_FLOAT_EQ(bo->saturatedOilFvf, 1.2335f);
  const auto none = saturatedOilFvfStep({500, 200, 35, 0});
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.diagnostic().screenText,
            "ERROR: in oil formation vol. factor, Bo cannot be computed for these inputs");
  EXPECT_EQ(none.diagnostic().prompt, kHitEnterToContinue);
}

}  // namespace
}  // namespace marola
