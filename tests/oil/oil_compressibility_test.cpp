#include "oil/oil_compressibility_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/scripted_terminal.hpp"
#include "oil/oil_working_variables.hpp"
#include "shell/main_menu.hpp"
#include "support/form_fields.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using namespace testing;  // the screen helpers of the test support

// Expected values were worked out independently in double precision: the
// Vazquez-Beggs formulas, the condensate pseudo-criticals with the
// Wichert-Aziz correction and a separate Newton solve of the
// Dranchuk-Purvis-Robinson equation for Z, each stored value rounded to
// single precision as the program stores it.

TEST(UndersaturatedOilCompressibility, Cases) {
  const struct {
    float rsb, temperatureF, correctedGasGravity, api, pressure;
    float expected;
  } cases[] = {
      // (-1433 + 2500 + 3440 - 944 + 441.35) / 300000000
      {500, 200, 0.8f, 35, 3000, 1.3347833e-05f},
      // (-1433 + 1500 + 2580 - 1062 + 315.25) / 500000000
      {300, 150, 0.9f, 25, 5000, 3.8005e-06f},
      // a negative numerator is left as it is
      {0, 60, 1.2f, 20, 111, -0.0001409729738952592f},
  };
  for (const auto& c : cases) {
    const CompressibilityResult r =
        undersaturatedOilCompressibility(c.rsb, c.temperatureF, c.correctedGasGravity, c.api, c.pressure);
    EXPECT_TRUE(r.ok());
    EXPECT_FLOAT_EQ(r.compressibility, c.expected) << c.rsb << " " << c.pressure;
  }
  EXPECT_FALSE(undersaturatedOilCompressibility(500, 200, 0.8f, 35, 0).ok());
}

TEST(SaturatedOilCompressibility, Cases) {
  // (0.0015 - 0.0005) x 0.25 / 1.25
  const CompressibilityResult r = saturatedOilCompressibility(0.0015f, 0.0005f, 0.25f, 1.25f);
  EXPECT_TRUE(r.ok());
  EXPECT_FLOAT_EQ(r.compressibility, 0.0002f);
  EXPECT_FALSE(saturatedOilCompressibility(0.0015f, 0.0005f, 0.25f, 0).ok());
  EXPECT_FLOAT_EQ(gasFvfInBarrels(0.01f), 0.00178f);
}

TEST(OilCompressibilityScreen, AboveTheBubblePoint) {
  ScriptedSession t("8\r.75\r110\r90\r35\r200\r3000\r500\r2000\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 8),
            "                                                                                |\n"
            " Isothermal Compressibility of Oil = 1.35545E-05 (1/psi)                        |\n"
            "                              at T =  200.00 degF                               |\n"
            "                                 P =  3000 (psia)                               |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n"
            "                                                                                |\n"
            " Hit x to Exit, any other key to try again!                                     |\n");
  EXPECT_TRUE(t.terminal.finished());
  expectRequestedFields(s, {field::gasGravity, field::separatorPressure, field::separatorTemperature,
                            field::oilGravity, field::temperature, field::pressure, field::initialGasOilRatio,
                            field::bubblePointPressure});
  const WorkingVariables& w = s.work;
  EXPECT_EQ(w.initialGasOilRatio, 500);
  EXPECT_EQ(w.bubblePointPressure, 2000);
  EXPECT_FLOAT_EQ(w.correctedGasGravity, 0.7474620938301086f);
  // (-1433 + 2500 + 3440 - 1180 x 0.74746209 + 441.35) / 3e8
  EXPECT_FLOAT_EQ(w.undersaturatedOilCompressibility, 1.3554482393374201e-05f);
  EXPECT_EQ(s.propertyNumber, 8);
}

// At the bubble point the undersaturated correlation applies and no mole
// fractions are asked for, while the first check takes the ranges by oil
// gravity: a gas gravity of .52 passes above the bubble point only.
TEST(OilCompressibilityScreen, AtTheBubblePointTheRangesGoByOilGravity) {
  ScriptedSession above("8\r.52\r110\r90\r35\r200\r3000\r500\r2000\r<Esc>|n");
  EXPECT_TRUE(mainMenuPass(above.session));
  EXPECT_EQ(rowText(above.screen(), 2).substr(0, 37), " Isothermal Compressibility of Oil = ");
  EXPECT_TRUE(above.terminal.finished());

  ScriptedSession at("8\r.52\r110\r90\r35\r200\r3000\r500\r3000\r<Esc>\r|n");
  EXPECT_TRUE(mainMenuPass(at.session));
  EXPECT_EQ(screenText(at.screen(), 1, 3),
            "ERROR in Prop.  8 ,   Gas grav. = .52   Not in range .53 to 1.259               |\n"
            " hit ENTER to continue.?                                                        |\n"
            "Error in sub16: calculation halted.                                             |\n");
  EXPECT_TRUE(at.terminal.finished());

  ScriptedSession ok("8\r.75\r110\r90\r35\r200\r3000\r500\r3000\r<Esc>|n");
  EXPECT_TRUE(mainMenuPass(ok.session));
  // (-1433 + 2500 + 3440 - 1180 x 0.74746209 + 441.35) / 3e8, as above
  EXPECT_EQ(rowText(ok.screen(), 2), " Isothermal Compressibility of Oil = 1.35545E-05 (1/psi)");
  EXPECT_EQ(ok.session.fieldCount, 8);
  EXPECT_TRUE(ok.terminal.finished());
}

// 1180 x ggs joins the numerator in double precision. Here the numerator
// nearly cancels (-1433 + 751.2 + 1720 - 1416 + 378.3, about 0.5), so a
// product rounded to single precision first would show in the fourth digit
// (5.00028E-09).
TEST(OilCompressibilityScreen, ANearlyCancellingNumeratorKeepsItsDigits) {
  ScriptedSession t("8\r1.2\r114.7\r100\r30\r100\r1000\r150.24\r500\r<Esc>|n");
  EXPECT_TRUE(mainMenuPass(t.session));
  EXPECT_EQ(rowText(t.screen(), 2), " Isothermal Compressibility of Oil = 4.99971E-09 (1/psi)");
  EXPECT_TRUE(t.terminal.finished());
}

TEST(OilCompressibilityScreen, UndersaturatedPressureRange) {
  ScriptedSession t("8\r.75\r110\r90\r35\r200\r10000\r500\r2000\r<Esc>\r|n");
  EXPECT_TRUE(mainMenuPass(t.session));
  EXPECT_EQ(screenText(t.screen(), 1, 3),
            "ERROR in Prop.  8 ,   P= 10000   not in range 111. to 9485.                     |\n"
            " hit ENTER to continue.?                                                        |\n"
            "Error in sub16: calculation halted.                                             |\n");
  EXPECT_TRUE(t.terminal.finished());
}

// Below the bubble point the mole fractions follow on a second form; Bg
// comes from the condensate pseudo-criticals at 14.65 psia.
TEST(OilCompressibilityScreen, BelowTheBubblePoint) {
  ScriptedSession t("8\r.75\r110\r90\r35\r200\r2000\r500\r3000\r<Esc>.02\r.01\r.03\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 9),
            "                                                                                |\n"
            " Oil Compressibility= 1.79088E-04 (1/psi)                                       |\n"
            "                at T= 200.00                                                    |\n"
            "                   P=2000.00 (psia)                                             |\n"
            "        Bubble Pt. P= 3000                                                      |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n"
            "                                                                                |\n"
            " Hit x to Exit, any other key to try again!                                     |\n");
  EXPECT_TRUE(t.terminal.finished());
  expectRequestedFields(s, {field::co2, field::h2s, field::n2});

  const WorkingVariables& w = s.work;
  EXPECT_EQ(w.co2Fraction, 0.02f);
  EXPECT_EQ(w.h2sFraction, 0.01f);
  EXPECT_EQ(w.n2Fraction, 0.03f);
  // Condensate correlation with the Wichert-Aziz correction.
  EXPECT_NEAR(w.criticalTemperature, 383.0648046, 1e-4);
  EXPECT_NEAR(w.criticalPressure, 657.5983501, 1e-4);
  EXPECT_FLOAT_EQ(w.standardPressure, 14.65f);
  // Z = 0.8728171 at Tr 1.7221628, Pr 3.0413702.
  EXPECT_NEAR(w.zFactor, 0.8728171, 2e-6);
  EXPECT_NEAR(w.gasFvf, 0.0081109925, 2e-9);
  EXPECT_NEAR(w.gasFvfBbl, 0.0014437566621, 3e-10);  // 0.178 Bg
  EXPECT_FLOAT_EQ(w.solutionGasOilRatio, 392.4024658203125f);
  EXPECT_FLOAT_EQ(w.gasOilRatioSlope, 0.23289085924625397f);
  EXPECT_FLOAT_EQ(w.oilFvfRsSlope, 0.0004757647111546248f);
  EXPECT_FLOAT_EQ(w.saturatedOilFvf, 1.2588019371032715f);
  EXPECT_NEAR(s.work.saturatedOilCompressibility(), 1.7908812e-04, 5e-10);
  // The table entries keep what the user typed (nothing).
  EXPECT_EQ(s.inputs.value(field::criticalPressure), 0);
  EXPECT_EQ(s.inputs.value(field::criticalTemperature), 0);
  EXPECT_EQ(s.inputs.value(field::standardPressure), 0);
  EXPECT_EQ(s.showResults, 1);
}

// A gas gravity that the heavy-oil ranges allow but the condensate
// correlation does not: option 4's message and form, then the calculation
// goes on with the corrected gravity.
TEST(OilCompressibilityScreen, BadGravityGoesThroughOptionFoursForm) {
  const std::string keys = "8\r1.32\r110\r90\r25\r200\r2000\r500\r3000\r<Esc>.02\r.01\r.03\r<Esc>";
  ScriptedSession stop(keys);
  EXPECT_THROW(mainMenuPass(stop.session), ScriptExhausted);
  EXPECT_EQ(screenText(stop.screen(), 1, 3),
            "ERROR in Prop. 4; gas grav. = 1.32   not in range 0.56 to 1.3                   |\n"
            "                                                                                |\n"
            " hit ENTER to try again. ?                                                      |\n");

  ScriptedSession t(keys + "\r<Up>x.75\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(rowText(t.screen(), 2), " Oil Compressibility= 1.42202E-04 (1/psi)");
  EXPECT_EQ(s.work.gasGravity, 0.75f);
  EXPECT_NEAR(s.work.saturatedOilCompressibility(), 1.4220182e-04, 5e-10);
  EXPECT_TRUE(t.terminal.finished());
}

TEST(OilCompressibilityScreen, RangeFailureHalts) {
  ScriptedSession t("8\r.75\r110\r90\r60\r200\r2000\r500\r3000\r<Esc>\r|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 5),
            "ERROR in Prop.  8 ,   Oil grav. = 60   Not in range 15.3 to 59.5                |\n"
            " hit ENTER to continue.?                                                        |\n"
            "Error in sub16: calculation halted.                                             |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  EXPECT_EQ(s.fieldCount, 8);  // the mole fractions were not asked for
  EXPECT_TRUE(t.terminal.finished());
}

// The Z-factor step fails (Tr below 1.05 at 0 deg F): its message, no
// result, and the print flag back as the option began.
TEST(OilCompressibilityScreen, ZFactorFailureEndsWithoutAResult) {
  ScriptedSession t("8\r1.2\r110\r90\r35\r0\r2000\r500\r3000\r<Esc>.02\r.01\r.03\r<Esc>|n");
  Session& s = t.session;
  s.work.viscosityX = 7;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 3),
            "ERROR: in zfac, tr=  .9787286 , not between 1.05 & 3                            |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_EQ(s.showResults, 1);
  EXPECT_EQ(s.work.saturatedOilCompressibility(), 7);
  EXPECT_TRUE(t.terminal.finished());
}

// The saturated core's case: the oil below its bubble point of 3000 psia,
// the gas with 2 % CO2, 1 % H2S and 3 % N2.
void setSaturatedCase(Session& s) {
  setOilAt2000Psia(s.work);
  s.work.bubblePointPressure = 3000;
  s.work.co2Fraction = 0.02f;
  s.work.h2sFraction = 0.01f;
  s.work.n2Fraction = 0.03f;
}

// The undersaturated core's case: Rsb 500, 200 deg F, corrected gas gravity
// .8, 35 deg API at 3000 psia.
void setUndersaturatedCase(Session& s) {
  WorkingVariables& w = s.work;
  w.initialGasOilRatio = 500;
  w.temperatureF = 200;
  w.correctedGasGravity = 0.8f;
  w.oilGravity = 35;
  w.pressure = 3000;
}

// The total compressibility runs the saturated core with its saved flag at
// 0: nothing printed, co set, and showResults equal to the saved flag.
TEST(SaturatedCompressibilityCore, SilentForALaterCaller) {
  ScriptedSession t;
  Session& s = t.session;
  setSaturatedCase(s);
  s.showResults = 1;
  s.oilCompSavedShowResults = 0;
  EXPECT_TRUE(saturatedCompressibilityCore(s));
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.showResults, 0);
  EXPECT_NEAR(s.work.saturatedOilCompressibility(), 1.7908812e-04, 5e-10);
  EXPECT_EQ(screenText(t.screen()), screenText(ScriptedSession().screen()));
}

// Both result blocks: the co line in the colours in effect (standard
// colours 2, as the form leaves them), the conditions in standard
// foreground 1; the undersaturated block then sets standard foreground 2,
// the saturated one leaves foreground 1.
TEST(OilCompressibilityCores, ResultColours) {
  const struct {
    const char* what;
    void (*set)(Session&);
    bool (*core)(Session&);
    const char* row;
    std::string colours;
    int foreground;
  } cases[] = {
      // 56, 49 and 49 columns of text.
      {"undersaturated", setUndersaturatedCase, undersaturatedCompressibilityCore,
       " Isothermal Compressibility of Oil = 1.33478E-05 (1/psi)",
       "a=15/6 b=7/0 c=14/6\n" + std::string(56, 'a') + std::string(24, 'b') + "|\n" + std::string(49, 'c') +
           std::string(31, 'b') + "|\n" + std::string(49, 'c') + std::string(31, 'b') + "|\n",
       15},
      // 41, 28, 35 and 27 columns of text.
      {"saturated",
       [](Session& s) {
         setSaturatedCase(s);
         s.oilCompSavedShowResults = 1;
       },
       saturatedCompressibilityCore, " Oil Compressibility= 1.79088E-04 (1/psi)",
       "a=15/6 b=7/0 c=14/6\n" + std::string(41, 'a') + std::string(39, 'b') + "|\n" + std::string(28, 'c') +
           std::string(52, 'b') + "|\n" + std::string(35, 'c') + std::string(45, 'b') + "|\n" +
           std::string(27, 'c') + std::string(53, 'b') + "|\n",
       14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession t;
    Session& s = t.session;
    s.scheme = ColourScheme::preset();
    s.standardColours2();
    c.set(s);
    s.showResults = 1;
    EXPECT_TRUE(c.core(s));
    EXPECT_EQ(rowText(t.screen(), 2), c.row);
    const int last = 1 + static_cast<int>(std::count(c.colours.begin(), c.colours.end(), '|'));
    EXPECT_EQ(screenColours(t.screen(), 2, last), c.colours);
    EXPECT_EQ(s.console.foreground(), c.foreground);
  }
}

TEST(UndersaturatedCompressibilityCore, SilentAndAZeroPressure) {
  ScriptedSession t;
  Session& s = t.session;
  WorkingVariables& w = s.work;
  setUndersaturatedCase(s);
  s.showResults = 0;
  EXPECT_TRUE(undersaturatedCompressibilityCore(s));
  EXPECT_FLOAT_EQ(w.undersaturatedOilCompressibility, 1.3347833e-05f);
  EXPECT_EQ(screenText(t.screen()), screenText(ScriptedSession().screen()));

  // Only a caller that skipped its checks can pass a pressure of 0.
  ScriptedSession u("\r");
  u.session.work = w;
  u.session.work.pressure = 0;
  EXPECT_FALSE(undersaturatedCompressibilityCore(u.session));
  EXPECT_EQ(screenText(u.screen(), 1, 2),
            "ERROR: in oil compressibility, Pressure must not be 0                           |\n"
            " hit ENTER to continue.?                                                        |\n");
  EXPECT_EQ(u.session.errorFlag, 1);
  EXPECT_FLOAT_EQ(u.session.work.undersaturatedOilCompressibility, 1.3347833e-05f);
  EXPECT_TRUE(u.terminal.finished());
}

}  // namespace
}  // namespace marola
