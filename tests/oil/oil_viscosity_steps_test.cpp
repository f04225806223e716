#include <gtest/gtest.h>

#include <string>

#include "oil/oil_viscosity.hpp"
#include "oil/range_checks.hpp"

namespace marola {
namespace {

// Expected values were worked out independently in double precision from the
// published Beggs-Robinson and Vazquez-Beggs formulas, each stored value
// rounded to single precision as the program stores it.

TEST(DeadOilViscosityStep, CasesAndTheirChecks) {
  const struct {
    DeadOilViscosityInputs in;
    DeadOilChecks checks;
    float viscosity;
  } cases[] = {
      {{30, 150}, DeadOilChecks::temperatureAndGravity, 5.091213703155518f},
      {{35, 200}, DeadOilChecks::temperatureAndGravity, 1.7854130268096924f},
      // The bounds pass.
      {{16, 70}, DeadOilChecks::temperatureAndGravity, 4516.12060546875f},
      {{58, 295}, DeadOilChecks::temperatureAndGravity, 0.2501852810382843f},
      // With the gravity alone checked, 50 deg F is taken.
      {{35, 50}, DeadOilChecks::gravityOnly, 169.11204528808594f},
  };
  for (const auto& c : cases) {
    const auto r = deadOilViscosityStep(c.in, c.checks);
    ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
    EXPECT_FLOAT_EQ(r->deadOilViscosity, c.viscosity);
  }
}

TEST(DeadOilViscosityStep, RefusalsWaitForARetry) {
  const struct {
    DeadOilViscosityInputs in;
    DeadOilChecks checks;
    std::string text;
    Problem problem;
    const char* plain;
  } cases[] = {
      {{30, 69.9f}, DeadOilChecks::temperatureAndGravity, "ERROR in prop. 9: T= 69.9   Not in range 70 to 295 degF. ",
       Problem::outOfRange, "temperature 69.9 deg F is outside 70 to 295 deg F"},
      // The temperature first: both out, only it is named.
      {{15, 300}, DeadOilChecks::temperatureAndGravity, "ERROR in prop. 9: T= 300   Not in range 70 to 295 degF. ",
       Problem::outOfRange, "temperature 300 deg F is outside 70 to 295 deg F"},
      {{15, 150}, DeadOilChecks::temperatureAndGravity, " Oil grav.= 15   Not in range 16 to 58.",
       Problem::outOfRange, "oil gravity 15 is outside 16 to 58"},
      {{58.5f, 0}, DeadOilChecks::gravityOnly, " Oil grav.= 58.5   Not in range 16 to 58.", Problem::outOfRange,
       "oil gravity 58.5 is outside 16 to 58"},
      {{35, 0}, DeadOilChecks::gravityOnly, "ERROR in prop. 9: T= 0   must be above 0 degF. ", Problem::outOfRange,
       "temperature 0 deg F must be above 0 deg F"},
      {{35, -40}, DeadOilChecks::gravityOnly, "ERROR in prop. 9: T=-40   must be above 0 degF. ", Problem::outOfRange,
       "temperature -40 deg F must be above 0 deg F"},
      // 10^x overflows single precision.
      {{16, 5}, DeadOilChecks::gravityOnly,
       "ERROR: in prop. 9, dead oil viscosity cannot be computed for these inputs", Problem::notComputable,
       "oil viscosity cannot be computed for these inputs"},
  };
  for (const auto& c : cases) {
    const auto r = deadOilViscosityStep(c.in, c.checks);
    ASSERT_FALSE(r.ok()) << c.text;
    const Diagnostic& d = r.diagnostic();
    EXPECT_EQ(d.screenText, c.text);
    EXPECT_EQ(d.problem, c.problem);
    EXPECT_EQ(d.plain(), c.plain);
    EXPECT_EQ(d.prompt, kTryAgain);
    EXPECT_EQ(d.next, Next::retry);
  }
}

TEST(LiveOilViscosityStep, FromTheDeadOil) {
  const auto r = liveOilViscosityStep({500, 5.091213703155518f});
  ASSERT_TRUE(r.ok());
  EXPECT_FLOAT_EQ(r->liveOilViscosity, 1.0713058710098267f);
  const auto none = liveOilViscosityStep({-100, 5});
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.diagnostic().screenText, "ERROR: in prop. 9, live oil viscosity cannot be computed for these inputs");
  EXPECT_EQ(none.diagnostic().prompt, kTryAgain);
}

TEST(SaturatedOilViscosityStep, ItemOne) {
  const struct {
    SaturatedOilViscosityInputs in;
    float dead, rs, live;
  } cases[] = {
      {{30, 150, 3000, 0.75f, 2000, 110, 90}, 5.091213703155518f, 391.3339538574219f, 1.264946460723877f},
      {{35, 200, 2500, 0.75f, 2000, 110, 90}, 1.7854130268096924f, 392.4024658203125f, 0.6404829025268555f},
  };
  for (const auto& c : cases) {
    const auto r = saturatedOilViscosityStep(c.in);
    ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
    EXPECT_FLOAT_EQ(r->deadOilViscosity, c.dead);
    EXPECT_FLOAT_EQ(r->solutionGasOilRatio, c.rs);
    EXPECT_FLOAT_EQ(r->liveOilViscosity, c.live);
  }
  const struct {
    SaturatedOilViscosityInputs in;
    const char* text;
  } refusals[] = {
      {{30, 60, 3000, 0.75f, 2000, 110, 90}, "ERROR in prop. 9: T= 60   Not in range 70 to 295 degF. "},
      {{30, 150, 3000, 0.75f, 2000, 110, 200}, "  Sep T= 200   Not in range 76 to 150."},
      {{30, 150, 1500, 0.75f, 2000, 110, 90}, " P= 2000   greater than bubble point P."},
      // Rs at 14.8 psia is far below the viscosity data's 20 scf/STB.
      {{30, 150, 3000, 0.75f, 14.8f, 110, 90}, " Oil/gas ratio = 1.828632   Not in range 20 to 2070."},
  };
  for (const auto& c : refusals) {
    const auto r = saturatedOilViscosityStep(c.in);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.diagnostic().screenText, c.text);
  }
}

TEST(UndersaturatedOilViscosityStep, ItemThree) {
  const struct {
    OilViscosityAboveBubblePointInputs in;
    float pb, dead, muob, mu;
  } cases[] = {
      {{0.75f, 35, 4000, 110, 90, 200, 500}, 2452.951904296875f, 1.7854130268096924f, 0.5657567381858826f,
       0.6688897609710693f},
      // The temperature is not range-tested here.
      {{0.75f, 35, 4000, 110, 90, 50, 500}, 1790.529296875f, 169.11204528808594f, 9.054832458496094f,
       11.923938751220703f},
  };
  for (const auto& c : cases) {
    const auto r = oilViscosityAboveBubblePointStep(c.in);
    ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
    EXPECT_FLOAT_EQ(r->bubblePointPressure, c.pb);
    EXPECT_FLOAT_EQ(r->deadOilViscosity, c.dead);
    EXPECT_FLOAT_EQ(r->liveOilViscosity, c.muob);
    EXPECT_FLOAT_EQ(r->undersaturatedOilViscosity, c.mu);
    // Rs is the one at the pressure, not the initial ratio.
    EXPECT_NE(r->solutionGasOilRatio, c.in.initialGasOilRatio);

    // The part above a known bubble point gives the same viscosity.
    const auto known = undersaturatedOilViscosityStep(
        {c.in.oilGravity, c.in.gasGravity, c.in.temperature, c.in.pressure, r->bubblePointPressure, 500});
    ASSERT_TRUE(known.ok());
    EXPECT_EQ(known->undersaturatedOilViscosity, r->undersaturatedOilViscosity);
  }

  const struct {
    OilViscosityAboveBubblePointInputs in;
    std::string text;
    const char* plain;
  } refusals[] = {
      {{0.75f, 35, 2000, 110, 90, 200, 500},
       "ERROR in sub17, Bubble Pt. P =  2452.952 , You entered P=  2000  below Bub. Pt.",
       "pressure 2000 psia must be above 2452.952 psia"},
      {{0.75f, 35, 6500, 110, 90, 200, 500}, "  P= 6500   Not in range 14.7 to 6025.",
       "pressure 6500 psia must be above 14.7 and at most 6025 psia (oil above 30 API)"},
      {{0.75f, 35, 4000, 110, 90, 200, 0}, "ERROR in sub18: Initial gas/oil ratio = 0 , must be > 0.",
       "initial gas/oil ratio 0 scf/STB must be above 0 scf/STB"},
      // Pb about 53 psia for Rsb 10: 100 psia is above it but below 111.
      {{0.75f, 35, 100, 110, 90, 200, 10}, "  P= 100   not in range 111. to 9485.",
       "pressure 100 psia is outside 111 to 9485 psia"},
      {{0.75f, 35, 4000, 110, 90, 0, 500}, "ERROR in prop. 9: T= 0   must be above 0 degF. ",
       "temperature 0 deg F must be above 0 deg F"},
  };
  for (const auto& c : refusals) {
    const auto r = oilViscosityAboveBubblePointStep(c.in);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.diagnostic().screenText, c.text);
    EXPECT_EQ(r.diagnostic().plain(), c.plain);
  }
  const auto sub17 = aboveBubblePointCheck(2000, 2000);
  ASSERT_TRUE(sub17.has_value());
  EXPECT_EQ(sub17->prompt, " Hit Enter to continue ");
  EXPECT_FALSE(aboveBubblePointCheck(2000.001f, 2000).has_value());
}

}  // namespace
}  // namespace marola
