#include "oil/oil_fvf_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "oil/oil_working_variables.hpp"
#include "shell/main_menu.hpp"
#include "support/form_fields.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using namespace testing;  // the screen helpers of the test support

// Expected values were worked out independently in double precision from the
// published Vazquez-Beggs formulas, each stored value rounded to single
// precision as the program stores it; the simple ones by hand.

const char* const kBackQuestion = "Back in Main Menu.  Would you like to try another option?";

TEST(OilFvfCoefficients, ThirtyApiTakesTheFirstColumn) {
  const struct {
    float api;
    double c1, c2, c3;
  } cases[] = {
      {15.3f, 0.0004677, 1.751e-05, -1.811e-08},
      {30.0f, 0.0004677, 1.751e-05, -1.811e-08},
      {30.5f, 0.000467, 1.1e-05, 1.337e-09},
      {59.5f, 0.000467, 1.1e-05, 1.337e-09},
  };
  for (const auto& c : cases) {
    const OilFvfCoefficients k = oilFvfCoefficients(c.api);
    EXPECT_EQ(k.c1, c.c1) << c.api;
    EXPECT_EQ(k.c2, c.c2) << c.api;
    EXPECT_EQ(k.c3, c.c3) << c.api;
  }
}

TEST(SaturatedOilFvf, Cases) {
  const struct {
    float rs, temperatureF, api, correctedGasGravity;
    float expected;
  } cases[] = {
      // (120 x 1.751e-05 x 37.5 + 1) + 300 (120 x -1.811e-08 x 37.5 + 0.0004677)
      {300, 180, 30, 0.8f, 1.194656491279602f},
      // the second column: (120 x 1.1e-05 x 38.125 + 1) + 300 (120 x 1.337e-09 x 38.125 + 0.000467)
      {300, 180, 30.5f, 0.8f, 1.1922600269317627f},
      // (190 x 1.1e-05 x 50 + 1) + 800 (190 x 1.337e-09 x 50 + 0.000467) = 1.4882612
      {800, 250, 45, 0.9f, 1.4882612228393555f},
      // 60 deg F: 1 + C1 Rs
      {500, 60, 35, 0.8f, 1.2335f},
      {500, 60, 25, 0.8f, 1.23385f},
      {392.4024658203125f, 200, 35, 0.7474620938301086f, 1.2588019371032715f},
  };
  for (const auto& c : cases) {
    const SaturatedOilFvfResult r = saturatedOilFvf(c.rs, c.temperatureF, c.api, c.correctedGasGravity);
    EXPECT_TRUE(r.ok());
    EXPECT_FLOAT_EQ(r.oilFvf, c.expected) << c.rs << " " << c.temperatureF << " " << c.api;
  }
  EXPECT_FALSE(saturatedOilFvf(300, 180, 30, 0).ok());
}

TEST(SaturatedOilFvfRsSlope, Cases) {
  // (T - 60) C3 API/ggs + C1
  EXPECT_FLOAT_EQ(saturatedOilFvfRsSlope(200, 35, 0.7474620938301086f).slope, 0.0004757647111546248f);
  EXPECT_FLOAT_EQ(saturatedOilFvfRsSlope(150, 25, 0.8f).slope, 0.00041676562977954745f);
  EXPECT_FLOAT_EQ(saturatedOilFvfRsSlope(60, 35, 0.8f).slope, 0.000467f);
  EXPECT_FALSE(saturatedOilFvfRsSlope(150, 25, 0).ok());
}

TEST(UndersaturatedOilFvf, CompressesFromTheBubblePoint) {
  const UndersaturatedOilFvfResult r = undersaturatedOilFvf(1.2588019371032715f, 1.3554482393374201e-05f, 2000, 3000);
  EXPECT_TRUE(r.ok());
  EXPECT_FLOAT_EQ(r.oilFvf, 1.2418546676635742f);
  EXPECT_EQ(undersaturatedOilFvf(1.25f, 1e-5f, 2000, 2000).oilFvf, 1.25f);
  // exp(1e5 x 1e-2) overflows: no result.
  EXPECT_FALSE(undersaturatedOilFvf(1.25f, -1e-2f, 2000, 102000).ok());
}

// Option 7 below the bubble point: one result block, and the saturated
// values at the pressure asked for.
TEST(OilFvfScreen, BelowTheBubblePoint) {
  ScriptedSession t("7\r110\r90\r.75\r35\r2000\r200\r2500\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 7),
            "                                                                                |\n"
            "  Oil Formation Volume Factor=1.25880E+00(bbl/STB)                              |\n"
            "                         at P=2000.00(psia)                                     |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n"
            "                                                                                |\n"
            " Hit x to Exit, any other key to try again!                                     |\n");
  EXPECT_TRUE(t.terminal.finished());
  // The seven entries in the order the option asks for them.
  expectRequestedFields(s, {field::separatorPressure, field::separatorTemperature, field::gasGravity,
                            field::oilGravity, field::pressure, field::temperature, field::bubblePointPressure});

  const WorkingVariables& w = s.work;
  EXPECT_EQ(w.separatorPressure, 110);
  EXPECT_EQ(w.separatorTemperature, 90);
  EXPECT_EQ(w.gasGravity, 0.75f);
  EXPECT_EQ(w.oilGravity, 35);
  EXPECT_EQ(w.pressure, 2000);
  EXPECT_EQ(w.temperatureF, 200);
  EXPECT_EQ(w.bubblePointPressure, 2500);
  EXPECT_FLOAT_EQ(w.solutionGasOilRatio, 392.4024658203125f);
  EXPECT_FLOAT_EQ(w.saturatedOilFvf, 1.2588019371032715f);
  EXPECT_EQ(w.oilFvf, w.saturatedOilFvf);
  EXPECT_EQ(s.propertyNumber, 12);  // left by the gas/oil-ratio step
  EXPECT_EQ(s.showResults, 1);
}

// At the bubble point: the at-or-below branch, no second form.
TEST(OilFvfScreen, AtTheBubblePointAsksNothingMore) {
  ScriptedSession t("7\r110\r90\r.75\r35\r2000\r200\r2000\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(rowText(t.screen(), 2), "  Oil Formation Volume Factor=1.25880E+00(bbl/STB)");
  EXPECT_EQ(rowText(t.screen(), 5), kBackQuestion);
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(s.fieldCount, 7);
  EXPECT_EQ(s.inputs.value(field::initialGasOilRatio), 0);
}

// Above the bubble point: the form asks for the initial gas/oil ratio, then
// Bob with its conditions, an empty line and Bo at the pressure asked for.
TEST(OilFvfScreen, AboveTheBubblePoint) {
  ScriptedSession t("7\r110\r90\r.75\r35\r3000\r200\r2000\r<Esc>500\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 10),
            "  Oil Formation Vol. Factor  =1.25880E+00,(bbl/STB)                             |\n"
            "                        at T = 200.00 degF                                      |\n"
            "      at bubble pt. pressure =2000.00 psia                                      |\n"
            "                                                                                |\n"
            "  Oil Formation Volume Factor=1.24185E+00(bbl/STB)                              |\n"
            "                         at P=3000.00(psia)                                     |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n"
            "                                                                                |\n"
            " Hit x to Exit, any other key to try again!                                     |\n");
  // Bob and the conditions in standard foreground 1 (14), Bo in standard
  // foreground 2 (15), its pressure line in 1 again.
  EXPECT_EQ(screenColours(t.screen(), 1, 6),
            "a=14/0 b=15/0\n" + std::string(51, 'a') + std::string(29, 'b') + "|\n" + std::string(42, 'a') +
                std::string(38, 'b') + "|\n" + std::string(42, 'a') + std::string(38, 'b') + "|\n" +
                std::string(80, 'b') + "|\n" + std::string(80, 'b') + "|\n" + std::string(43, 'a') +
                std::string(37, 'b') + "|\n");
  EXPECT_TRUE(t.terminal.finished());

  const WorkingVariables& w = s.work;
  EXPECT_EQ(s.fieldCount, 1);
  EXPECT_EQ(s.requestedFields[1], field::initialGasOilRatio);
  EXPECT_EQ(s.inputs.value(field::initialGasOilRatio), 500);
  EXPECT_EQ(w.initialGasOilRatio, 500);
  EXPECT_EQ(w.pressure, 3000);  // back to the pressure asked for
  EXPECT_FLOAT_EQ(w.bubblePointOilFvf, 1.2588019371032715f);
  EXPECT_FLOAT_EQ(w.saturatedOilFvf, 1.2588019371032715f);
  // (-1433 + 2500 + 3440 - 1180 x 0.74746209 + 441.35) / 3e8
  EXPECT_FLOAT_EQ(w.undersaturatedOilCompressibility, 1.3554482393374201e-05f);
  EXPECT_FLOAT_EQ(w.oilFvf, 1.2418546676635742f);
  EXPECT_LT(w.oilFvf, w.bubblePointOilFvf);
  EXPECT_EQ(s.showResults, 1);
}

// A refusal ends the option without a Bo: its message from row 1, its wait
// and the menu's question.
TEST(OilFvfScreen, RefusalsEndTheOption) {
  const struct {
    const char* what;
    const char* keys;
    const char* rows;
    void (*more)(const Session&);
  } cases[] = {
      // Above the bubble point a pressure of 10000 passes the first checks
      // (they see the bubble-point pressure) and fails the undersaturated
      // pressure.
      {"undersaturated pressure", "7\r110\r90\r.75\r35\r10000\r200\r2000\r<Esc>500\r<Esc>\r|n",
       "ERROR in Prop.  7 ,   P= 10000   not in range 111. to 9485.                     |\n"
       " hit ENTER to continue.?                                                        |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n",
       [](const Session&) {}},
      // A failure in the first check: its message, the wait, then the halt
      // line; above the bubble point the pressure keeps the bubble-point
      // value.
      {"first check", "7\r110\r200\r.75\r35\r3000\r200\r2000\r<Esc>\r|n",
       "ERROR in Prop.  7 ,   Sep T= 200   Not in range 76 to 150.                      |\n"
       " hit ENTER to continue.?                                                        |\n"
       "Error in sub16: calculation halted.                                             |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n",
       [](const Session& s) {
         EXPECT_EQ(s.work.pressure, 2000);
         EXPECT_EQ(s.inputs.value(field::initialGasOilRatio), 0);  // never asked
       }},
      // The gas/oil-ratio step fails on its own: only its message and wait.
      {"gas/oil-ratio step", "7\r110\r90\r.75\r35\r2000\r-500\r2500\r<Esc>\r|n",
       "                                                                                |\n"
       "ERROR in sub19: Temperature =-500 , must be > -459.7 deg F.                     |\n"
       "hit ENTER to continue.?                                                         |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n",
       [](const Session&) {}},
      // An initial gas/oil ratio that drives the compressibility so far
      // negative that Bo overflows: an orderly message.
      {"Bo beyond single precision", "7\r110\r90\r.75\r35\r9000\r200\r2000\r<Esc>-1e30\r<Esc>\r|n",
       "ERROR: in oil formation vol. factor, Bo cannot be computed for these inputs     |\n"
       " hit ENTER to continue.?                                                        |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n",
       [](const Session&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession t(c.keys);
    Session& s = t.session;
    s.work.oilFvf = 7;
    EXPECT_TRUE(mainMenuPass(s));
    EXPECT_EQ(screenTextLike(t.screen(), 1, c.rows), c.rows);
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(s.work.oilFvf, 7);
    c.more(s);
    EXPECT_TRUE(t.terminal.finished());
  }
}

// With a 30 deg API oil the ranges of the heavier oils apply: a pressure of
// 5000 is above their 4542.
TEST(OilFvfScreen, ThirtyApiTakesTheHeavyOilRanges) {
  ScriptedSession t("7\r110\r90\r.75\r30\r5000\r200\r6000\r<Esc>\r|n");
  EXPECT_TRUE(mainMenuPass(t.session));
  EXPECT_EQ(rowText(t.screen(), 1), "ERROR in Prop.  7 ,   P= 5000   Not in range 14.7 to 4542.");
  EXPECT_EQ(rowText(t.screen(), 3), "Error in sub16: calculation halted.");
  EXPECT_TRUE(t.terminal.finished());
}

// A later calculation runs the core silently at or below the bubble point:
// nothing on the screen, nothing asked, the values and the flags set.
TEST(OilFvfCore, SilentAtOrBelowTheBubblePoint) {
  ScriptedSession t;
  Session& s = t.session;
  WorkingVariables& w = s.work;
  setOilAt2000Psia(w);
  w.bubblePointPressure = 2000;
  s.showResults = 0;
  EXPECT_TRUE(oilFvfCore(s));
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.showResults, 0);
  EXPECT_FLOAT_EQ(w.saturatedOilFvf, 1.2588019371032715f);
  EXPECT_FLOAT_EQ(w.solutionGasOilRatio, 392.4024658203125f);
  EXPECT_FLOAT_EQ(w.gasOilRatioSlope, 0.23289085924625397f);
  EXPECT_EQ(w.oilFvf, w.saturatedOilFvf);
  EXPECT_EQ(screenText(t.screen()), screenText(ScriptedSession().screen()));

  // A range failure still prints, waits, and leaves the flag raised.
  ScriptedSession u("\r");
  u.session.work = w;
  u.session.work.oilGravity = 70;
  u.session.showResults = 0;
  EXPECT_FALSE(oilFvfCore(u.session));
  EXPECT_EQ(u.session.errorFlag, 1);
  EXPECT_EQ(u.session.showResults, 0);
  EXPECT_EQ(rowText(u.screen(), 1), "ERROR in Prop.  7 ,   Oil grav. = 70   Not in range 15.3 to 59.5");
  EXPECT_TRUE(u.terminal.finished());
}

}  // namespace
}  // namespace marola
