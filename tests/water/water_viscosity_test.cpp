#include "water/water_viscosity_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/main_menu.hpp"
#include "support/form_fields.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::expectRequestedFields;
using testing::screenText;
using testing::ScriptedSession;

// The temperature tests of option 18, as a step of another calculation
// runs them: the message without a wait, errorFlag 1.
TEST(WaterViscosityTemperature, BothTestsBothEndsIncluded) {
  struct Case {
    float t;
    bool water, viscosity;
    const char* message;
  };
  const Case cases[] = {
      {32, true, true, ""},
      {572, true, true, ""},
      {600, true, false, " ERROR in prop. 18: T= 600   outside range 32 to 572."},
      {705, true, false, " ERROR in prop. 18: T= 705   outside range 32 to 572."},
      {31, false, false, "ERROR in prop 18: T= 31  not in range 32 to 705 degF."},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    t.session.work.temperatureF = c.t;
    EXPECT_EQ(checkWaterTemperature(t.session), c.water) << c.t;
    std::string shown = testing::rowText(t.screen(), 1);
    if (c.water) {
      t.session.console.clear();
      EXPECT_EQ(checkViscosityTemperature(t.session), c.viscosity) << c.t;
      shown = testing::rowText(t.screen(), 2);
    }
    EXPECT_EQ(shown, c.message) << c.t;
    EXPECT_EQ(t.session.errorFlag, c.viscosity ? 0 : 1) << c.t;
  }
}

// ---- Correlations --------------------------------------------------------

TEST(WaterTemperatures, KelvinAndCelsiusFromFahrenheit) {
  // K = (T + 459.7) / 1.8, C = K - 273.15.
  const struct {
    float f;
    float k;
    float c;
  } cases[] = {{89.3f, 305, 31.85f}, {212, 373.1666667f, 100.0166667f}, {32, 273.1666667f, 0.0166667f},
               {705, 647.0555556f, 373.9055556f}};
  for (const auto& c : cases) {
    const WaterTemperatures t = waterTemperatures(c.f);
    EXPECT_FLOAT_EQ(t.kelvin, c.k) << c.f;
    EXPECT_NEAR(t.celsius, c.c, 2e-5) << c.f;
  }
  // To the last bit: (T + 459.7) / 1.8 rounded once to single precision, at
  // typed temperatures where multiplying by 1 / 1.8 would round to the next
  // float up (285.066681 and 290.311127).
  const struct {
    float f;
    float k;
    float c;
  } exact[] = {{53.42f, 285.06665f, 11.9166508f}, {62.86f, 290.311096f, 17.1610966f}, {200, 366.5f, 93.3499985f}};
  for (const auto& c : exact) {
    const WaterTemperatures t = waterTemperatures(c.f);
    EXPECT_EQ(t.kelvin, c.k) << c.f;
    EXPECT_EQ(t.celsius, c.c) << c.f;
  }
}

// Against the steam tables (IAPWS-95 saturation pressure, psia): the
// Keenan-Keyes equation holds them within 0.1 % from 32 to 705 deg F.
TEST(WaterSaturationPressure, SteamTablePoints) {
  const struct {
    float temperature;
    double psia;
  } cases[] = {{32, 0.088713},  {68, 0.339289},  {104, 1.07109}, {212, 14.7094},   {320, 89.6674},
               {404, 258.722},  {500, 680.555},  {596, 1497.05}, {692, 2932.78},   {705, 3197.9}};
  for (const auto& c : cases) {
    EXPECT_NEAR(waterSaturationPressure(c.temperature).value, c.psia, 0.001 * c.psia) << c.temperature;
  }
}

TEST(WaterSaturationPressure, UnitsAndStoredSteps) {
  // At 212 deg F (373.1667 K) close to one atmosphere.
  const SaturationPressure at212 = keenanKeyesSaturationPressure(373.1666667f, 100.0166667f);
  EXPECT_FLOAT_EQ(at212.mpa, 0.10140347f);
  EXPECT_FLOAT_EQ(at212.psia, 14.707452f);       // 145.03894 x MPa
  EXPECT_FLOAT_EQ(at212.kpa, 101.40347f);        // 6.8947 x psia
  EXPECT_FLOAT_EQ(waterSaturationPressure(32).value, 0.088706128f);
  // Above 65 deg C the base of the powers is negative and the odd powers
  // keep their sign (572 deg F is 300 deg C; steam tables 1245.57 psia).
  EXPECT_FLOAT_EQ(waterSaturationPressure(572).value, 1244.7949f);
}

// The pure-water viscosity at saturation, written out:
// 0.02414 x 10^(247.8 / (T - 140)) cp.
double atSaturation(double kelvin) { return 0.02414 * std::pow(10.0, 247.8 / (kelvin - 140)); }

TEST(WaterViscosityCorrelation, PressureCorrection) {
  // At the saturation pressure the correction is 1.
  for (float kelvin : {273.2f, 305.0f, 366.5f, 573.2f}) {
    EXPECT_FLOAT_EQ(waterViscosity(kelvin, 50, 50).value, static_cast<float>(atSaturation(kelvin))) << kelvin;
  }
  // At 305 K it vanishes for every pressure.
  for (float bar : {0.05f, 100.0f, 800.0f}) {
    EXPECT_FLOAT_EQ(waterViscosity(305, bar, 0.047f).value, static_cast<float>(atSaturation(305))) << bar;
  }
  // Elsewhere 1 + 1.0467e-06 (P - Psat) (T - 305), P in bar.
  EXPECT_FLOAT_EQ(waterViscosity(366.5f, 800, 0.8f).value,
                  static_cast<float>(atSaturation(366.5) * (1 + 1.0467e-06 * 799.2 * 61.5)));
}

// Against the IAPWS 2008 viscosity of liquid water (cp): the fit stays within
// 2.5 % over 40 to 550 deg F and 1000 to 10000 psia.
TEST(WaterViscosityCorrelation, ReferencePoints) {
  const struct {
    float temperature;
    float pressure;
    double cp;
  } cases[] = {{40, 1000, 1.53525},   {40, 10000, 1.47378},   {60, 3000, 1.1117},      {100, 6000, 0.686368},
               {150, 10000, 0.447309}, {200, 3000, 0.308134},  {250, 10000, 0.247202}, {300, 1000, 0.185708},
               {400, 6000, 0.140987},  {500, 1000, 0.102475},  {550, 3000, 0.0950042}, {550, 10000, 0.107188}};
  for (const auto& c : cases) {
    EXPECT_NEAR(waterViscosityAt(c.temperature, c.pressure).value, c.cp, 0.025 * c.cp)
        << c.temperature << " " << c.pressure;
  }
  // The steps of the option, worked by hand: 200 deg F is 366.5 K, Psat
  // 11.53675 psia, P and Psat in bar by 14.504.
  EXPECT_FLOAT_EQ(waterViscosityAt(200, 3000).value, 0.30373818f);
}

TEST(BrineViscosityCorrelation, Factor) {
  // No salt, no correction.
  EXPECT_EQ(brineViscosity(0.3037382f, 0, 200).value, 0.3037382f);
  // Worked by hand with S^0.5, S^1.5 and S^2.5 rounded to single precision.
  const struct {
    float water;
    float salt;
    float temperature;
    float brine;
  } cases[] = {{0.30373818f, 3, 200, 0.32635078f},
               {0.68001264f, 10, 100, 0.82122916f},
               {0.10817564f, 25, 572, 0.22640701f},
               {1.70542717f, 25, 32, 3.08297944f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(brineViscosity(c.water, c.salt, c.temperature).value, c.brine) << c.salt << " " << c.temperature;
  }
}

// Outside their ranges the correlations report a fault rather than inf, NaN
// or a saturated number.
TEST(WaterViscosityCorrelation, NoRealResult) {
  EXPECT_EQ(waterViscosity(140, 100, 1).fault, Fault::notComputable);   // 247.8 / 0
  EXPECT_EQ(waterViscosity(141, 100, 1).fault, Fault::notComputable);   // 10^247.8
  EXPECT_EQ(brineViscosity(0.3f, -1, 200).fault, Fault::notComputable);  // root of S < 0
  EXPECT_EQ(brineViscosity(0.3f, 3, -40).fault, Fault::notComputable);   // root of T < 0
  EXPECT_EQ(keenanKeyesSaturationPressure(0, -273.15f).fault, Fault::notComputable);
  EXPECT_EQ(waterSaturationPressure(1e30f).fault, Fault::notComputable);
  EXPECT_TRUE(waterSaturationPressure(705).ok());
  EXPECT_TRUE(waterViscosityAt(32, 11600).ok());
  EXPECT_TRUE(brineViscosity(1.7f, 25, 32).ok());
}

// ---- Option 18 screens ---------------------------------------------------

const char* const kOptionList =
    "  1  Viscosity                                                                  |\n"
    "  2  Saturation Pressure                                                        |\n"
    "  3  Return to Main Menu                                                        |\n"
    "                                                                                |\n"
    " Hit option number                                                              |\n";

std::string subMenu() {
  return std::string("                                                                                |\n"
                     "      W A T E R    V I S C O S I T Y                                            |\n"
                     "                                                                                |\n"
                     "                                                                                |\n") +
         kOptionList;
}

// A table that already holds T, pressure and salt content: each form then
// shows them and Esc accepts them.
void fill(Session& s, float temperature, float pressure, float salt) {
  s.showResults = 1;
  s.inputs.setValue(field::temperature, temperature);
  s.inputs.setValue(field::pressure, pressure);
  s.inputs.setValue(field::saltConcentration, salt);
}

TEST(WaterViscosityScreen, SubMenuAndReturn) {
  ScriptedSession t("3");
  Session& s = t.session;
  s.scheme.standardForeground1 = 10;
  s.scheme.standardForeground2 = 11;
  s.scheme.standardBackground2 = 1;
  s.errorFlag = 1;
  waterViscosityScreen(s);
  EXPECT_EQ(screenText(t.screen(), 1, 9), subMenu());
  EXPECT_EQ(t.screen().at(2, 7).fg, 11);  // standard colours 2
  EXPECT_EQ(t.screen().at(2, 7).bg, 1);
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.waterOption, 3);
  EXPECT_EQ(s.console.foreground(), 10);  // standard colours 1 on return
  EXPECT_TRUE(t.terminal.finished());
}

// From the main menu on a fresh table: the saturation pressure at 212 deg F,
// the prompt, the sub-menu again, and "3" back to the main menu, which asks
// nothing (the script holds no key for its question).
TEST(WaterViscosityScreen, SaturationPressureFromTheMenu) {
  ScriptedSession t("18\r2" "212\r<Esc>" "\r3");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(screenText(t.screen(), 1, 9), subMenu());
  EXPECT_EQ(s.fieldCount, 1);
  EXPECT_EQ(s.requestedFields[1], field::temperature);
  WorkingVariables& w = s.work;
  EXPECT_EQ(w.temperatureF, 212);
  EXPECT_FLOAT_EQ(w.temperatureR, 373.1666667f);  // kelvin, in the Rankine slot
  EXPECT_FLOAT_EQ(w.zCoefficients.trSquared, 100.0166667f);  // deg C
  EXPECT_FLOAT_EQ(w.saturationPressure, 14.707452f);
  EXPECT_FLOAT_EQ(w.saturationPressureKpa, 101.40347f);
  EXPECT_FLOAT_EQ(w.criticalTemperature, 374.136f);
  EXPECT_FLOAT_EQ(w.criticalPressure, 220.88f);
}

TEST(WaterViscosityScreen, SaturationPressureLine) {
  const struct {
    float temperature;
    const char* rows;
  } cases[] = {{212,
                " Saturation P =  14.71 psia                                                     |\n"
                "                                                                                |\n"
                " Hit Enter to proceed.?                                                         |\n"},
               {32,
                " Saturation P =   0.09 psia                                                     |\n"
                "                                                                                |\n"
                " Hit Enter to proceed.?                                                         |\n"},
               {705,
                " Saturation P =3194.85 psia                                                     |\n"
                "                                                                                |\n"
                " Hit Enter to proceed.?                                                         |\n"}};
  for (const auto& c : cases) {
    ScriptedSession t("2<Esc>");
    fill(t.session, c.temperature, 1000, 1000);
    EXPECT_THROW(waterViscosityScreen(t.session), ScriptExhausted) << c.temperature;
    EXPECT_EQ(screenText(t.screen(), 1, 3), c.rows);
  }
}

TEST(WaterViscosityScreen, ViscosityFromAFreshTable) {
  // The form asks for T alone, then for pressure and salt content.
  ScriptedSession t("1" "200\r<Esc>" "3000\r30000\r<Esc>");
  Session& s = t.session;
  s.showResults = 1;
  EXPECT_THROW(waterViscosityScreen(s), ScriptExhausted);
  EXPECT_EQ(screenText(t.screen(), 1, 5),
            "                                                                                |\n"
            "Viscosity (water) =  0.3037, centipoise                                         |\n"
            "          (brine) =  0.3264, centipoise                                         |\n"
            "                                                                                |\n"
            " Hit Enter to proceed.?                                                         |\n");
  expectRequestedFields(s, {field::pressure, field::saltConcentration});
  const WorkingVariables& w = s.work;
  EXPECT_FLOAT_EQ(w.saturationPressure, 11.536751f);
  EXPECT_FLOAT_EQ(w.pressureBar, 206.83949f);
  EXPECT_FLOAT_EQ(w.waterViscosity, 0.30373818f);
  EXPECT_FLOAT_EQ(w.saltWeightPercent, 3);
  EXPECT_FLOAT_EQ(w.brineViscosity, 0.32635078f);
  EXPECT_EQ(s.errorFlag, 0);
}

TEST(WaterViscosityScreen, NoSaltGivesEqualLines) {
  // A salt content of 0 is asked for by line; Enter keeps it.
  ScriptedSession t("1<Esc>" "\r<Esc><Esc>");
  fill(t.session, 150, 2000, 0);
  EXPECT_THROW(waterViscosityScreen(t.session), ScriptExhausted);
  EXPECT_EQ(screenText(t.screen(), 2, 3),
            "Viscosity (water) =  0.4284, centipoise                                         |\n"
            "          (brine) =  0.4284, centipoise                                         |\n");
}

// Every bound of option 18. Temperatures 32 to 705 for both sub-options and
// up to 572 for the viscosity, pressure from Psat to 11600 psia, 0 to 250000
// ppm; all bounds pass. Rows 1 to 4: the result or the message, and the
// prompt.
TEST(WaterViscosityScreen, Bounds) {
  const float psat200 = 11.536751f;  // Psat at 200 deg F, psia
  const float belowPsat200 = std::nextafter(psat200, 0.0f);
  const struct {
    char option;
    float temperature;
    float pressure;
    float salt;
    int errorFlag;
    const char* rows;
  } cases[] = {
      {'2', 32, 1000, 1000, 0,
       " Saturation P =   0.09 psia                                                     |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"
       "                                                                                |\n"},
      {'2', 705, 1000, 1000, 0,
       " Saturation P =3194.85 psia                                                     |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"
       "                                                                                |\n"},
      {'2', 31.9f, 1000, 1000, 1,
       "ERROR in prop 18: T= 31.9  not in range 32 to 705 degF.                         |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"
       "                                                                                |\n"},
      {'2', 705.1f, 1000, 1000, 1,
       "ERROR in prop 18: T= 705.1  not in range 32 to 705 degF.                        |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"
       "                                                                                |\n"},
      {'1', 31.9f, 1000, 1000, 1,
       "ERROR in prop 18: T= 31.9  not in range 32 to 705 degF.                         |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"
       "                                                                                |\n"},
      {'1', 32, 1000, 1000, 0,
       "                                                                                |\n"
       "Viscosity (water) =  1.7481, centipoise                                         |\n"
       "          (brine) =  1.7495, centipoise                                         |\n"
       "                                                                                |\n"},
      {'1', 572, 11600, 250000, 0,
       "                                                                                |\n"
       "Viscosity (water) =  0.1082, centipoise                                         |\n"
       "          (brine) =  0.2264, centipoise                                         |\n"
       "                                                                                |\n"},
      {'1', 572.1f, 1000, 1000, 1,
       "                                                                                |\n"
       " ERROR in prop. 18: T= 572.1   outside range 32 to 572.                         |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"},
      {'1', 705, 1000, 1000, 1,
       "                                                                                |\n"
       " ERROR in prop. 18: T= 705   outside range 32 to 572.                           |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"},
      {'1', 200, psat200, 1000, 0,
       "                                                                                |\n"
       "Viscosity (water) =  0.2998, centipoise                                         |\n"
       "          (brine) =  0.3005, centipoise                                         |\n"
       "                                                                                |\n"},
      {'1', 200, belowPsat200, 1000, 1,
       "                                                                                |\n"
       "ERROR: P= 11.53675   not in range Psat to 11600 psia.  Please reenter.          |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"},
      {'1', 200, 11600.01f, 1000, 1,
       "                                                                                |\n"
       "ERROR: P= 11600.01   not in range Psat to 11600 psia.  Please reenter.          |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"},
      {'1', 200, 3000, 250000, 0,
       "                                                                                |\n"
       "Viscosity (water) =  0.3037, centipoise                                         |\n"
       "          (brine) =  0.5982, centipoise                                         |\n"
       "                                                                                |\n"},
      {'1', 200, 3000, 250001, 1,
       "                                                                                |\n"
       "ERROR: ppm NaCl= 250001   not between 0 and 250000.                             |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"},
      {'1', 200, 3000, -1, 1,
       "                                                                                |\n"
       "ERROR: ppm NaCl=-1   not between 0 and 250000.                                  |\n"
       "                                                                                |\n"
       " Hit Enter to proceed.?                                                         |\n"},
  };
  for (const auto& c : cases) {
    // Option 1 runs two forms, each accepted with Esc.
    ScriptedSession t(std::string(1, c.option) + (c.option == '1' ? "<Esc><Esc>" : "<Esc>"));
    Session& s = t.session;
    fill(s, c.temperature, c.pressure, c.salt);
    const std::string where = std::string(1, c.option) + " T=" + std::to_string(c.temperature) +
                              " P=" + std::to_string(c.pressure) + " ppm=" + std::to_string(c.salt);
    EXPECT_THROW(waterViscosityScreen(s), ScriptExhausted) << where;
    EXPECT_EQ(screenText(t.screen(), 1, 4), c.rows) << where;
    EXPECT_EQ(s.errorFlag, c.errorFlag) << where;
  }
}

TEST(WaterViscosityScreen, AtThePressureOfSaturationTheCorrectionIsOne) {
  ScriptedSession t("1<Esc><Esc>");
  fill(t.session, 200, 11.536751f, 1000);
  EXPECT_THROW(waterViscosityScreen(t.session), ScriptExhausted);
  EXPECT_FLOAT_EQ(t.session.work.waterViscosity, static_cast<float>(atSaturation(366.5)));
}

TEST(WaterViscosityScreen, SaltMessageInItsOwnColours) {
  ScriptedSession t("1<Esc><Esc>");
  Session& s = t.session;
  s.scheme.errorForeground = 4;
  s.scheme.standardForeground2 = 11;
  fill(s, 200, 3000, 250001);
  EXPECT_THROW(waterViscosityScreen(s), ScriptExhausted);
  EXPECT_EQ(t.screen().at(2, 1).fg, 12);  // light red
  EXPECT_EQ(t.screen().at(4, 2).fg, 15);  // the prompt in bright white
  // The water viscosity was computed before the salt test; the brine one is
  // left alone.
  EXPECT_FLOAT_EQ(s.work.waterViscosity, 0.30373818f);
  EXPECT_EQ(s.work.brineViscosity, 0);
}

TEST(WaterViscosityScreen, ErrorsInTheErrorForeground) {
  ScriptedSession t("2<Esc>");
  Session& s = t.session;
  s.scheme.errorForeground = 4;
  s.scheme.standardForeground2 = 11;
  fill(s, 800, 3000, 1000);
  EXPECT_THROW(waterViscosityScreen(s), ScriptExhausted);
  EXPECT_EQ(t.screen().at(1, 1).fg, 4);
  EXPECT_EQ(t.screen().at(3, 2).fg, 11);
}

// A digit from 4 to 9, after the form and the temperature test, prints its
// message and the option list below it, on the same screen.
TEST(WaterViscosityScreen, WrongDigitShowsTheListAgain) {
  ScriptedSession t("5<Esc>3");
  Session& s = t.session;
  fill(s, 200, 3000, 1000);
  waterViscosityScreen(s);
  EXPECT_EQ(screenText(t.screen(), 1, 9),
            std::string("                                                                                |\n"
                        "ERROR: you selected option  5 .  Please select 1, 2, or 3.                      |\n"
                        "                                                                                |\n"
                        "                                                                                |\n") +
                kOptionList);
  EXPECT_TRUE(t.terminal.finished());

  // A wrong temperature is reported first.
  ScriptedSession hot("9<Esc>");
  fill(hot.session, 800, 3000, 1000);
  EXPECT_THROW(waterViscosityScreen(hot.session), ScriptExhausted);
  EXPECT_EQ(screenText(hot.screen(), 1, 1), "ERROR in prop 18: T= 800  not in range 32 to 705 degF.                          |\n");
}

// "0" or a key that is not a digit: the form, then the prompt alone.
TEST(WaterViscosityScreen, OtherKeysGoToThePrompt) {
  for (const char* key : {"0", "x", "<Esc>"}) {
    ScriptedSession t(std::string(key) + "<Esc>");
    fill(t.session, 200, 3000, 1000);
    EXPECT_THROW(waterViscosityScreen(t.session), ScriptExhausted) << key;
    EXPECT_EQ(screenText(t.screen(), 1, 3),
              "                                                                                |\n"
              " Hit Enter to proceed.?                                                         |\n"
              "                                                                                |\n")
        << key;
    EXPECT_EQ(t.session.waterOption, 0) << key;
  }
}

// After the prompt the sub-menu is drawn afresh.
TEST(WaterViscosityScreen, ProceedRedrawsTheSubMenu) {
  ScriptedSession t("2<Esc>\r");
  fill(t.session, 212, 3000, 1000);
  EXPECT_THROW(waterViscosityScreen(t.session), ScriptExhausted);
  EXPECT_EQ(screenText(t.screen(), 1, 9), subMenu());
}

}  // namespace
}  // namespace marola
