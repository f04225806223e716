#include "oil/oil_viscosity_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/scripted_terminal.hpp"
#include "shell/main_menu.hpp"
#include "support/form_fields.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using namespace testing;  // the screen helpers of the test support

// Expected values were worked out independently in double precision from the
// published Beggs-Robinson and Vazquez-Beggs formulas, each stored value
// rounded to single precision as the program stores it.

const std::string kSubMenu = "       O I L   V I S C O S I T Y                                                |\n"
            "                                                                                |\n"
            "  1  Live Oil at or below Bubble Pt.                                            |\n"
            "  2  Dead Oil                                                                   |\n"
            "  3  Live Oil above Bubble Pt.                                                  |\n"
            "  4  Return to Main Menu                                                        |\n"
            "                                                                                |\n"
            "Hit Option Number                                                               |\n"
            "                                                                                |\n";

// Option 9 on a fresh session with the main menu's print flag.
struct Viscosity {
  explicit Viscosity(std::string_view keys) : t(keys) { t.session.showResults = 1; }
  // Runs the option; false when the script ran out first (the screen then
  // shows where it waited).
  bool run() {
    try {
      oilViscosityScreen(t.session);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }
  Session& s() { return t.session; }
  WorkingVariables& w() { return t.session.work; }
  ScriptedSession t;
};

TEST(DeadOilViscosity, Cases) {
  // 30 API at 150 deg F: z = 2.4255, y = 266.38, x = 0.7847, 5.091 cp.
  const DeadOilViscosityResult r = deadOilViscosity(30, 150);
  EXPECT_TRUE(r.ok());
  EXPECT_FLOAT_EQ(r.z, 2.42549991607666f);
  EXPECT_FLOAT_EQ(r.y, 266.37896728515625f);
  EXPECT_FLOAT_EQ(r.x, 0.7847038507461548f);
  EXPECT_FLOAT_EQ(r.viscosity, 5.091213703155518f);

  const struct {
    float api, temperatureF, expected;
  } cases[] = {
      {16, 70, 4516.12060546875f},
      {58, 295, 0.2501852810382843f},
      {45, 100, 3.219341993331909f},
      {22, 250, 3.2543559074401855f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(deadOilViscosity(c.api, c.temperatureF).viscosity, c.expected) << c.api << " " << c.temperatureF;
  }
  // No real power of a temperature at or below 0; 10^78.7 overflows.
  EXPECT_FALSE(deadOilViscosity(30, 0).ok());
  EXPECT_FALSE(deadOilViscosity(30, -10).ok());
  EXPECT_FALSE(deadOilViscosity(16, 5).ok());
}

TEST(LiveOilViscosity, Cases) {
  // Rs 500 on the 5.091 cp dead oil: B = 0.6093, A = 0.3974, 1.071 cp.
  const LiveOilViscosityResult r = liveOilViscosity(500, 5.091213703155518f);
  EXPECT_TRUE(r.ok());
  EXPECT_NEAR(r.b, 0.6093042, 1e-7);
  EXPECT_NEAR(r.a, 0.3974150, 1e-7);
  EXPECT_FLOAT_EQ(r.viscosity, 1.0713058710098267f);
  EXPECT_FLOAT_EQ(liveOilViscosity(20, 5).viscosity, 4.259455680847168f);
  EXPECT_FLOAT_EQ(liveOilViscosity(2070, 5).viscosity, 0.39165088534355164f);
  EXPECT_FALSE(liveOilViscosity(-100, 5).ok());
}

TEST(UndersaturatedOilViscosity, Cases) {
  // By hand: m = 2.6 x 3000^1.187 x exp(-0.2694 - 11.513) = 2.6 x 13407 x
  // 7.628e-06 = 0.26625, and 1.5^0.26625 = 1.11400.
  UndersaturatedViscosityResult r = undersaturatedOilViscosity(1, 3000, 2000);
  EXPECT_TRUE(r.ok());
  EXPECT_NEAR(r.m, 0.26625, 1e-5);
  EXPECT_NEAR(r.viscosity, 1.11400, 1e-5);
  r = undersaturatedOilViscosity(0.5657567381858826f, 4000, 2452.951904296875f);
  EXPECT_FLOAT_EQ(r.m, 0.34244245290756226f);
  EXPECT_FLOAT_EQ(r.viscosity, 0.6688897609710693f);
  EXPECT_FALSE(undersaturatedOilViscosity(1, 3000, 0).ok());
}

TEST(OilViscosityScreen, SubMenuAndReturnToTheMainMenu) {
  Viscosity v("4");
  EXPECT_TRUE(v.run());
  EXPECT_EQ(screenText(v.t.screen(), 1, 9), kSubMenu);
  EXPECT_EQ(screenColours(v.t.screen(), 1, 1), "a=14/0 b=7/0\n" + std::string(32, 'a') + std::string(48, 'b') + "|\n");
  EXPECT_TRUE(v.t.terminal.finished());

  // From the main menu, key 4 comes back without the question.
  ScriptedSession m("9\r4");
  EXPECT_TRUE(mainMenuPass(m.session));
  EXPECT_EQ(screenText(m.screen(), 1, 9), kSubMenu);
  EXPECT_TRUE(m.terminal.finished());
}

TEST(OilViscosityScreen, AnInvalidKeyRedrawsTheSubMenu) {
  for (const char* keys : {"x4", "5\r4", "0<Esc>4"}) {
    Viscosity v(keys);
    EXPECT_TRUE(v.run()) << keys;
    EXPECT_EQ(screenText(v.t.screen(), 1, 9), kSubMenu) << keys;
    EXPECT_TRUE(v.t.terminal.finished()) << keys;
  }
}

// Item 2: the dead-oil block, then Enter alone back to the sub-menu, or any
// text to the main menu.
TEST(OilViscosityScreen, DeadOil) {
  Viscosity wait("230\r150\r<Esc>");
  EXPECT_FALSE(wait.run());
  EXPECT_EQ(screenText(wait.t.screen(), 1, 4), "                                                                                |\n"
            " Dead Oil Viscosity=5.09121E+00 cp                                              |\n"
            "                                                                                |\n"
            " Hit Enter to continue ?                                                        |\n");
  expectRequestedFields(wait.s(), {field::oilGravity, field::temperature});
  EXPECT_FLOAT_EQ(wait.w().deadOilViscosity, 5.091213703155518f);

  Viscosity back("230\r150\r<Esc>\r4");
  EXPECT_TRUE(back.run());
  EXPECT_EQ(screenText(back.t.screen(), 1, 9), kSubMenu);
  EXPECT_TRUE(back.t.terminal.finished());

  Viscosity leave("230\r150\r<Esc>n\r");
  EXPECT_TRUE(leave.run());
  EXPECT_EQ(rowText(leave.t.screen(), 4), " Hit Enter to continue ? n");
  EXPECT_TRUE(leave.t.terminal.finished());
}

// The dead-oil checks: bounds pass, values outside get the message and the
// retry wait, and every reply goes back to the sub-menu.
TEST(OilViscosityScreen, DeadOilChecks) {
  const struct {
    const char* api;
    const char* temperature;
    const char* message;  // nullptr: passes
    int row;              // of the message: the temperature's starts a new line
  } cases[] = {
      {"16", "70", nullptr, 0},
      {"58", "295", nullptr, 0},
      {"30", "69.9", "ERROR in prop. 9: T= 69.9   Not in range 70 to 295 degF.", 2},
      {"30", "295.1", "ERROR in prop. 9: T= 295.1   Not in range 70 to 295 degF.", 2},
      {"15.9", "150", "ERROR in Prop.  9 ,  Oil grav.= 15.9   Not in range 16 to 58.", 1},
      {"58.1", "150", "ERROR in Prop.  9 ,  Oil grav.= 58.1   Not in range 16 to 58.", 1},
  };
  for (const auto& c : cases) {
    const std::string keys = std::string("2") + c.api + "\r" + c.temperature + "\r<Esc>";
    Viscosity v(keys);
    EXPECT_FALSE(v.run());
    if (!c.message) {
      EXPECT_EQ(rowText(v.t.screen(), 2).substr(0, 20), " Dead Oil Viscosity=") << keys;
      continue;
    }
    const int row = c.row;
    EXPECT_EQ(rowText(v.t.screen(), row), c.message) << keys;
    EXPECT_EQ(rowText(v.t.screen(), row + 1), "hit ENTER to try again. ?") << keys;
    EXPECT_EQ(v.s().errorFlag, 0) << keys;

    Viscosity retry(keys + "n\r4");
    EXPECT_TRUE(retry.run()) << keys;
    EXPECT_EQ(screenText(retry.t.screen(), 1, 9), kSubMenu) << keys;
    EXPECT_TRUE(retry.t.terminal.finished()) << keys;
  }
}

TEST(OilViscosityScreen, RetryPromptColours) {
  // The temperature message in the error foreground, its prompt in standard
  // foreground 2; the oil-gravity prompt stays in the error foreground.
  Viscosity temperature("230\r69.9\r<Esc>");
  temperature.s().scheme.errorForeground = 12;
  EXPECT_FALSE(temperature.run());
  const Screen& ts = temperature.t.screen();
  EXPECT_EQ(ts.at(2, 1).fg, 12);
  EXPECT_EQ(ts.at(2, 57).fg, 12);
  EXPECT_EQ(ts.at(3, 1).fg, 15);
  EXPECT_EQ(ts.at(3, 25).fg, 15);

  Viscosity gravity("215.9\r150\r<Esc>");
  gravity.s().scheme.errorForeground = 12;
  EXPECT_FALSE(gravity.run());
  const Screen& gs = gravity.t.screen();
  EXPECT_EQ(gs.at(1, 1).fg, 12);
  EXPECT_EQ(gs.at(2, 1).fg, 12);
  EXPECT_EQ(gs.at(2, 25).fg, 12);
}

// The colours of the result blocks and of the item 3 message. Forms with
// entries to fill leave standard colours 2 (15/6) and clear the screen in
// them; a form with every entry set leaves the sub-menu's standard colours
// 1 (14/0).
TEST(OilViscosityScreen, ResultColours) {
  // Dead oil: standard foreground 2 for the block and the wait.
  Viscosity dead("2<Esc>");
  dead.s().scheme = ColourScheme::preset();
  dead.s().inputs.setValue(field::oilGravity, 30);
  dead.s().inputs.setValue(field::temperature, 150);
  EXPECT_FALSE(dead.run());
  EXPECT_EQ(rowText(dead.t.screen(), 2), " Dead Oil Viscosity=5.09121E+00 cp");
  EXPECT_EQ(screenColours(dead.t.screen(), 1, 4), "a=14/0 b=15/0\n" + std::string(80, 'a') + "|\n" +
                                                      std::string(34, 'b') + std::string(46, 'a') + "|\n" +
                                                      std::string(80, 'a') + "|\n" + std::string(25, 'b') +
                                                      std::string(55, 'a') + "|\n");

  // Live oil at or below the bubble point: the conditions in standard
  // foreground 1, which the wait keeps.
  Viscosity live("130\r150\r3000\r<Esc>.75\r2000\r110\r90\r<Esc><Esc>");
  live.s().scheme = ColourScheme::preset();
  EXPECT_FALSE(live.run());
  EXPECT_EQ(rowText(live.t.screen(), 3), "              at T= 150  degF");
  EXPECT_EQ(screenColours(live.t.screen(), 2, 6), "a=15/6 b=14/6\n" + std::string(80, 'a') + "|\n" +
                                                      std::string(29, 'b') + std::string(51, 'a') + "|\n" +
                                                      std::string(30, 'b') + std::string(50, 'a') + "|\n" +
                                                      std::string(80, 'a') + "|\n" + std::string(25, 'b') +
                                                      std::string(55, 'a') + "|\n");

  // Above the bubble point: the conditions in standard foreground 1, then
  // standard foreground 2 for the wait.
  Viscosity above("34000\r500\r<Esc>.75\r35\r110\r90\r200\r<Esc><Esc>");
  above.s().scheme = ColourScheme::preset();
  EXPECT_FALSE(above.run());
  EXPECT_EQ(rowText(above.t.screen(), 3), "                                at T= 200 degF");
  EXPECT_EQ(screenColours(above.t.screen(), 2, 6), "a=15/6 b=14/6\n" + std::string(80, 'a') + "|\n" +
                                                       std::string(46, 'b') + std::string(34, 'a') + "|\n" +
                                                       std::string(47, 'b') + std::string(33, 'a') + "|\n" +
                                                       std::string(80, 'a') + "|\n" + std::string(80, 'a') + "|\n");

  // At or below the computed bubble point: the two message lines in the
  // error foreground, the wait in standard foreground 2.
  Viscosity below("32000\r500\r<Esc>.75\r35\r110\r90\r200\r<Esc><Esc>");
  below.s().scheme = ColourScheme::preset();
  EXPECT_FALSE(below.run());
  EXPECT_EQ(rowText(below.t.screen(), 3), " Please try again.");
  EXPECT_EQ(screenColours(below.t.screen(), 2, 5), "a=12/6 b=15/6\n" + std::string(79, 'a') + "b|\n" +
                                                       std::string(18, 'a') + std::string(62, 'b') + "|\n" +
                                                       std::string(80, 'b') + "|\n" + std::string(80, 'b') + "|\n");
}

// Item 1: dead oil from the first form, Rs from the second, the live-oil
// block at `pressure`.
TEST(OilViscosityScreen, LiveOilAtOrBelowTheBubblePoint) {
  Viscosity v("130\r150\r3000\r<Esc>.75\r2000\r110\r90\r<Esc><Esc>");
  EXPECT_FALSE(v.run());
  EXPECT_EQ(screenText(v.t.screen(), 1, 6),
            "                                                                                |\n"
            "Live Oil Viscosity= 1.26495E+00 cp                                              |\n"
            "              at T= 150  degF                                                   |\n"
            "                 P= 2000  psia                                                  |\n"
            "                                                                                |\n"
            " Hit Enter to continue ?                                                        |\n");
  EXPECT_FLOAT_EQ(v.w().deadOilViscosity, 5.091213703155518f);
  EXPECT_FLOAT_EQ(v.w().solutionGasOilRatio, 391.3339538574219f);
  EXPECT_FLOAT_EQ(v.w().liveOilViscosity, 1.264946460723877f);
  EXPECT_EQ(v.w().bubblePointPressure, 3000);
  EXPECT_EQ(v.s().propertyNumber, 9);
  EXPECT_EQ(v.s().showResults, 1);

  Viscosity back("130\r150\r3000\r<Esc>.75\r2000\r110\r90\r<Esc><Esc>\r4");
  EXPECT_TRUE(back.run());
  EXPECT_EQ(screenText(back.t.screen(), 1, 9), kSubMenu);
  EXPECT_TRUE(back.t.terminal.finished());
}

// A and B are stored values: held in double they would print 4.59344E+02.
TEST(OilViscosityScreen, LiveOilFromStoredAAndB) {
  Viscosity v("116\r70\r3000\r<Esc>.53\r2000\r30\r150\r<Esc><Esc>");
  EXPECT_FALSE(v.run());
  EXPECT_EQ(rowText(v.t.screen(), 2), "Live Oil Viscosity= 4.59343E+02 cp");
}

// A pressure above the bubble point typed on the first form fails the
// saturated check and leaves option 9.
TEST(OilViscosityScreen, LiveOilAboveTheGivenBubblePointLeavesTheOption) {
  Viscosity v("130\r150\r1500\r<Esc>.75\r2000\r110\r90\r<Esc><Esc>\r");
  EXPECT_TRUE(v.run());
  EXPECT_EQ(screenText(v.t.screen(), 1, 2),
            "ERROR in Prop.  9 ,  P= 2000   greater than bubble point P.                     |\n"
            " hit ENTER to continue.?                                                        |\n");
  EXPECT_EQ(v.s().errorFlag, 1);
  EXPECT_EQ(v.s().showResults, 1);
  EXPECT_TRUE(v.t.terminal.finished());
}

// A failed gas/oil-ratio check in item 1 goes back to the sub-menu, and the
// next item still shows its result.
TEST(OilViscosityScreen, GasOilRatioFailureInItemOneBackToTheSubMenu) {
  Viscosity stop("130\r150\r3000\r<Esc>.75\r2000\r110\r200\r<Esc><Esc>");
  EXPECT_FALSE(stop.run());
  EXPECT_EQ(rowText(stop.t.screen(), 1), "ERROR in Prop.  12 ,   Sep T= 200   Not in range 76 to 150.");

  Viscosity v("130\r150\r3000\r<Esc>.75\r2000\r110\r200\r<Esc><Esc>\r2<Esc>");
  EXPECT_FALSE(v.run());
  EXPECT_EQ(rowText(v.t.screen(), 2), " Dead Oil Viscosity=5.09121E+00 cp");
  EXPECT_EQ(rowText(v.t.screen(), 4), " Hit Enter to continue ?");
}

// A failed dead-oil step in item 1 goes back to the sub-menu before any
// second form.
TEST(OilViscosityScreen, DeadOilFailureInItemOne) {
  Viscosity v("130\r60\r3000\r<Esc>\r4");
  EXPECT_TRUE(v.run());
  EXPECT_EQ(screenText(v.t.screen(), 1, 9), kSubMenu);
  EXPECT_EQ(v.s().fieldCount, 3);
  EXPECT_EQ(v.s().showResults, 1);
  EXPECT_TRUE(v.t.terminal.finished());
}

// Item 3: Rs at `pressure`, Pb from the initial gas/oil ratio, mu_ob at Pb,
// then the Vazquez-Beggs rise with pressure.
TEST(OilViscosityScreen, LiveOilAboveTheBubblePoint) {
  Viscosity v("34000\r500\r<Esc>.75\r35\r110\r90\r200\r<Esc><Esc>");
  EXPECT_FALSE(v.run());
  EXPECT_EQ(screenText(v.t.screen(), 1, 6),
            "                                                                                |\n"
            " Live Oil Viscosity above bubble pt.=6.68890E-01 cp                             |\n"
            "                                at T= 200 degF                                  |\n"
            "                                   P= 4000 psia                                 |\n"
            "                                                                                |\n"
            " Hit Enter to continue ?                                                        |\n");
  const WorkingVariables& w = v.w();
  EXPECT_EQ(v.s().requestedFields[1], field::gasGravity);  // the gas/oil-ratio form came last
  EXPECT_FLOAT_EQ(w.bubblePointPressure, 2452.951904296875f);
  EXPECT_FLOAT_EQ(w.deadOilViscosity, 1.7854130268096924f);
  EXPECT_FLOAT_EQ(w.liveOilViscosity, 0.5657567381858826f);  // at the bubble point
  EXPECT_FLOAT_EQ(w.undersaturatedOilViscosity, 0.6688897609710693f);
  // Rs is the one at `pressure` again, not the initial ratio.
  EXPECT_NE(w.solutionGasOilRatio, 500);
  EXPECT_EQ(v.s().showResults, 1);

  Viscosity back("34000\r500\r<Esc>.75\r35\r110\r90\r200\r<Esc><Esc>\r4");
  EXPECT_TRUE(back.run());
  EXPECT_EQ(screenText(back.t.screen(), 1, 9), kSubMenu);
}

// The temperature is not range-tested in item 3: 50 deg F gives a result.
TEST(OilViscosityScreen, ItemThreeTakesATemperatureBelowSeventy) {
  Viscosity v("34000\r500\r<Esc>.75\r35\r110\r90\r50\r<Esc><Esc>");
  EXPECT_FALSE(v.run());
  EXPECT_FLOAT_EQ(v.w().bubblePointPressure, 1790.529296875f);
  EXPECT_FLOAT_EQ(v.w().undersaturatedOilViscosity, 11.923938751220703f);
  EXPECT_EQ(rowText(v.t.screen(), 2), " Live Oil Viscosity above bubble pt.=1.19239E+01 cp");
}

TEST(OilViscosityScreen, ItemThreeAtOrBelowTheBubblePoint) {
  // 2452.952 is held as the computed bubble-point pressure itself.
  const struct {
    const char* pressure;
    std::string lines;
  } cases[] = {
      {"2000", "ERROR in sub17, Bubble Pt. P =  2452.952 , You entered P=  2000  below Bub. Pt. |\n"
            " Please try again.                                                              |\n"
            "                                                                                |\n"
            " Hit Enter to continue ?                                                        |\n"},
      {"2452.952", "ERROR in sub17, Bubble Pt. P =  2452.952 , You entered P=  2452.952             |\n"
            " below Bub. Pt.                                                                 |\n"
            " Please try again.                                                              |\n"
            "                                                                                |\n"
            " Hit Enter to continue ?                                                        |\n"},
  };
  for (const auto& c : cases) {
    const std::string keys = std::string("3") + c.pressure + "\r500\r<Esc>.75\r35\r110\r90\r200\r<Esc><Esc>";
    Viscosity v(keys);
    v.w().undersaturatedOilViscosity = 7;
    EXPECT_FALSE(v.run());
    EXPECT_EQ(screenText(v.t.screen(), 2, 1 + static_cast<int>(c.lines.size() / 82)), c.lines) << c.pressure;
    EXPECT_EQ(v.w().undersaturatedOilViscosity, 7) << c.pressure;
    EXPECT_EQ(v.s().showResults, 1) << c.pressure;

    Viscosity back(keys + "\r4");
    EXPECT_TRUE(back.run());
    EXPECT_EQ(screenText(back.t.screen(), 1, 9), kSubMenu);
  }
}

// Item 3 failures of the gas/oil-ratio, bubble-point and viscosity checks
// leave option 9 after their wait.
TEST(OilViscosityScreen, ItemThreeFailuresLeaveTheOption) {
  const struct {
    const char* keys;
    const char* message;
    int row;
  } cases[] = {
      {"36500\r500\r<Esc>.75\r35\r110\r90\r200\r<Esc><Esc>\r", "ERROR in Prop.  12 ,   P= 6500   Not in range 14.7 to 6025.",
       1},
      {"34000\r\r<Esc>.75\r35\r110\r90\r200\r<Esc><Esc>\r", "ERROR in sub18: Initial gas/oil ratio = 0 , must be > 0.", 2},
      // Pb of about 53 psia for Rsb 10: 100 psia is above it but below 111.
      {"3100\r10\r<Esc>.75\r35\r110\r90\r200\r<Esc><Esc>\r", "ERROR in Prop.  9 ,   P= 100   not in range 111. to 9485.",
       1},
  };
  for (const auto& c : cases) {
    Viscosity v(c.keys);
    EXPECT_TRUE(v.run()) << c.keys;
    EXPECT_EQ(rowText(v.t.screen(), c.row), c.message) << c.keys;
    EXPECT_EQ(v.s().errorFlag, 1) << c.keys;
    EXPECT_EQ(v.s().showResults, 1) << c.keys;
    EXPECT_TRUE(v.t.terminal.finished()) << c.keys;
  }
}

// A temperature that leaves the dead-oil correlation without a real or
// finite result: an orderly message, the retry wait, no viscosity.
TEST(OilViscosityScreen, ItemThreeTemperatureWithoutAResult) {
  const struct {
    const char* api;
    const char* temperature;
    const char* message;
  } cases[] = {
      {"35", "0", "ERROR in prop. 9: T= 0   must be above 0 degF."},
      {"35", "-40", "ERROR in prop. 9: T=-40   must be above 0 degF."},
      {"16", "5", "ERROR: in prop. 9, dead oil viscosity cannot be computed for these inputs"},
  };
  for (const auto& c : cases) {
    const std::string keys =
        std::string("34000\r500\r<Esc>.75\r") + c.api + "\r110\r90\r" + c.temperature + "\r<Esc><Esc>";
    Viscosity v(keys);
    v.w().undersaturatedOilViscosity = 7;
    EXPECT_FALSE(v.run());
    EXPECT_EQ(rowText(v.t.screen(), 2), c.message) << c.temperature;
    EXPECT_EQ(rowText(v.t.screen(), 3), "hit ENTER to try again. ?") << c.temperature;
    EXPECT_EQ(v.w().undersaturatedOilViscosity, 7) << c.temperature;

    Viscosity back(keys + "\r4");
    EXPECT_TRUE(back.run());
    EXPECT_EQ(screenText(back.t.screen(), 1, 9), kSubMenu);
    EXPECT_EQ(back.s().showResults, 1);
  }
}

}  // namespace
}  // namespace marola
