#include <gtest/gtest.h>

#include <string>

#include "multiphase/option_keys.hpp"
#include "multiphase/total_compressibility.hpp"
#include "shell/main_menu.hpp"
#include "support/form_fields.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::expectRequestedFields;
using testing::optionKeys;
using testing::rowText;
using testing::screenColours;
using testing::screenText;
using testing::screenTextLike;
using testing::ScriptedSession;

TEST(TotalCompressibility, SaturationsAreNormalizedByTheirSum) {
  const struct {
    float sg, so, sw;
    float sum;
    double gas, oil, water;
  } cases[] = {
      {20, 30, 50, 100, 0.2, 0.3, 0.5},
      {20, 30, 40, 90, 2.0 / 9, 3.0 / 9, 4.0 / 9},  // 0.2222, 0.3333, 0.4444
      {0.2f, 0.3f, 0.5f, 1, 0.2, 0.3, 0.5},         // fractions give the same
      {0, 80, 20, 100, 0, 0.8, 0.2},
  };
  for (const auto& c : cases) {
    const SaturationFractions r = normalizedSaturations(c.sg, c.so, c.sw);
    EXPECT_TRUE(r.ok()) << c.sum;
    EXPECT_FLOAT_EQ(r.saturationSum, c.sum);
    EXPECT_NEAR(r.gasFraction, c.gas, 1e-7) << c.sum;
    EXPECT_NEAR(r.oilFraction, c.oil, 1e-7) << c.sum;
    EXPECT_NEAR(r.waterFraction, c.water, 1e-7) << c.sum;
  }
}

TEST(TotalCompressibility, SaturationsThatCannotBeNormalized) {
  EXPECT_EQ(normalizedSaturations(0, 0, 0).fault, Fault::zeroDivisor);
  EXPECT_EQ(normalizedSaturations(-30, 10, 20).fault, Fault::zeroDivisor);
  EXPECT_EQ(normalizedSaturations(3e38f, 3e38f, 0).fault, Fault::notComputable);
}

TEST(TotalCompressibility, SumsOfTheWeightedCompressibilities) {
  // co So + cw Sw + cf
  const Computed<float> without = totalCompressibilityWithoutFreeGas(1e-05f, 0.5f, 3e-06f, 0.5f, 4e-06f);
  EXPECT_TRUE(without.ok());
  EXPECT_NEAR(without.value, 1.05e-05, 1e-12);
  // cg Sg + co So + cw Sw + cf
  const Computed<float> with = totalCompressibilityWithFreeGas(5e-04f, 0.2f, 1.7e-04f, 0.3f, 3e-06f, 0.5f, 4e-06f);
  EXPECT_TRUE(with.ok());
  EXPECT_NEAR(with.value, 1e-04 + 5.1e-05 + 1.5e-06 + 4e-06, 1e-10);
  EXPECT_EQ(totalCompressibilityWithFreeGas(3e38f, 1, 3e38f, 1, 0, 0, 0).fault, Fault::notComputable);
}

// Option 15 on a fresh table: the form asks line by line for CO2, H2S, N2,
// gas grav., oil grav., pressure, init. gas/oil, sep. P, sep. T, gas sat.,
// oil sat., water sat., T, porosity and salt concen.; Esc calculates.
struct Entries {
  std::string co2, h2s, n2;  // left at 0
  std::string gasGravity = ".75";
  std::string oilGravity = "35";
  std::string pressure = "3000";
  std::string initialGasOilRatio = "500";
  std::string separatorPressure = "110";
  std::string separatorTemperature = "90";
  std::string gasSaturation = "20";
  std::string oilSaturation = "30";
  std::string waterSaturation = "50";
  std::string temperature = "200";
  std::string porosity = "20";
  std::string saltConcentration = "10000";

  std::string keys() const {
    return optionKeys(15, {co2, h2s, n2, gasGravity, oilGravity, pressure, initialGasOilRatio, separatorPressure,
                           separatorTemperature, gasSaturation, oilSaturation, waterSaturation, temperature, porosity,
                           saltConcentration});
  }
};

// The values behind the expectations, at 200 deg F, 10000 ppm (1 wt %) and
// 20 % porosity, gas gravity .75, 35 deg API, Rsb 500, separator at 110 psia
// and 90 deg F (Pb = 2452.95 psia):
//   cf = 1.87e-06 / 0.2^0.415 = 3.646819e-06
//   brine factor 1 - 0.052 + 0.054 - 0.0456 + 0.008968 = 0.965368
//   cw(3000 psia) = (3.4526 - 0.009089 200 + 3.6627e-05 200^2) 1e-06 = 3.09988e-06
//   co(3000 psia) = (-1433 + 2500 + 3440 - 1180 0.747462 + 441.35) / 3e8
//                 = 1.355448e-05

TEST(TotalCompressibilityScreen, AboveTheBubblePointWithTheWarning) {
  Entries e;
  e.waterSaturation = "40";
  ScriptedSession t(e.keys() + "\r|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  // ct = 1.355448e-05 / 3 + 0.965368 3.09988e-06 4 / 9 + 3.646819e-06
  EXPECT_EQ(screenText(t.screen(), 1, 8),
            "                                                                                |\n"
            "     C o m p u t i n g ...                                                      |\n"
            "Warning! saturations not equal 100. Being normalized.                           |\n"
            "hit ENTER to continue.?                                                         |\n"
            "                                                                                |\n"
            "Total Isotherm. Compressibility=9.49499E-06 (1/psi)                             |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  const WorkingVariables& w = s.work;
  EXPECT_EQ(w.saturationSum, 90);
  EXPECT_NEAR(w.gasFraction, 0.2222222, 1e-7);
  EXPECT_NEAR(w.oilFraction, 0.3333333, 1e-7);
  EXPECT_NEAR(w.waterFraction, 0.4444444, 1e-7);
  EXPECT_NEAR(w.rockCompressibility, 3.646819e-06, 1e-12);
  EXPECT_NEAR(w.brineCompressibility, 2.992525e-06, 1e-12);
  EXPECT_NEAR(w.undersaturatedOilCompressibility, 1.355448e-05, 1e-11);
  EXPECT_NEAR(w.totalCompressibility, 9.494991e-06, 1e-11);
  EXPECT_EQ(s.waterOption, 3);
  EXPECT_EQ(w.saltWeightPercent, 1);
  EXPECT_NEAR(w.bubblePointPressure, 2452.952, 0.01);
  EXPECT_EQ(s.showResults, 1);
  EXPECT_TRUE(t.terminal.finished());

  expectRequestedFields(s, {field::co2, field::h2s, field::n2, field::gasGravity, field::oilGravity, field::pressure,
                            field::initialGasOilRatio, field::separatorPressure, field::separatorTemperature,
                            field::gasSaturation, field::oilSaturation, field::waterSaturation, field::temperature,
                            field::porosity, field::saltConcentration});
}

// In the preset scheme the warning and its wait are in the warning
// foreground (10), the rest in standard colours 2 (15/6).
TEST(TotalCompressibilityScreen, WarningColours) {
  Entries e;
  e.waterSaturation = "40";
  ScriptedSession t(e.keys() + "\r|n");
  t.session.scheme = ColourScheme::preset();
  EXPECT_TRUE(mainMenuPass(t.session));
  const std::string all = std::string(80, 'a') + "|\n";
  EXPECT_EQ(screenColours(t.screen(), 1, 6), "a=15/6 b=10/6\n" + all + all + std::string(53, 'b') +
                                                      std::string(27, 'a') + "|\n" + std::string(24, 'b') +
                                                      std::string(56, 'a') + "|\n" + all + all);
}

TEST(TotalCompressibilityScreen, SaturationsOfOneHundredGiveNoWarningAndFractionsTheSameResult) {
  float results[2] = {0, 0};
  int k = 0;
  for (const auto& [sg, so, sw, warning] : {std::tuple{"20", "30", "50", false}, std::tuple{".2", ".3", ".5", true}}) {
    Entries e;
    e.gasSaturation = sg;
    e.oilSaturation = so;
    e.waterSaturation = sw;
    ScriptedSession t(e.keys() + (warning ? "\r|n" : "|n"));
    Session& s = t.session;
    EXPECT_TRUE(mainMenuPass(s));
    EXPECT_EQ(rowText(t.screen(), 3), warning ? "Warning! saturations not equal 100. Being normalized." : "");
    // ct = 1.355448e-05 0.3 + 0.965368 3.09988e-06 0.5 + 3.646819e-06
    //    = 4.066344e-06 + 1.496265e-06 + 3.646819e-06
    EXPECT_EQ(rowText(t.screen(), warning ? 6 : 4), "Total Isotherm. Compressibility=9.20943E-06 (1/psi)");
    EXPECT_TRUE(t.terminal.finished());
    results[k++] = s.work.totalCompressibility;
  }
  EXPECT_EQ(results[0], results[1]);
}

// Fresh water (0 ppm): the brine factor is 1, so cw is the pure-water value
//   cw(3000 psia, 200 deg F) = (3.4526 - 0.009089 200 + 3.6627e-05 200^2) 1e-06
//                            = 3.09988e-06.
// At 3000 psia (above Pb) the gas saturation enters only the sum that the
// saturations are divided by:
//   Sg 0,  So 30, Sw 70: ct = 0.3 co + 0.7 cw + cf
//                            = 4.066345e-06 + 2.169916e-06 + 3.646819e-06
//   Sg 20, So 30, Sw 70: ct = 30/120 co + 70/120 cw + cf
//                            = 3.388621e-06 + 1.808263e-06 + 3.646819e-06
TEST(TotalCompressibilityScreen, FreshWaterAndAGasSaturationAboveTheBubblePoint) {
  const struct {
    const char* gasSaturation;
    bool warning;
    const char* result;
    double total;
  } cases[] = {
      {"", false, "Total Isotherm. Compressibility=9.88308E-06 (1/psi)", 9.883080e-06},
      {"20", true, "Total Isotherm. Compressibility=8.84370E-06 (1/psi)", 8.843703e-06},
  };
  for (const auto& c : cases) {
    Entries e;
    e.saltConcentration = "";
    e.gasSaturation = c.gasSaturation;
    e.waterSaturation = "70";
    ScriptedSession t(e.keys() + (c.warning ? "\r|n" : "|n"));
    Session& s = t.session;
    EXPECT_TRUE(mainMenuPass(s));
    EXPECT_EQ(rowText(t.screen(), c.warning ? 6 : 4), c.result) << c.gasSaturation;
    const WorkingVariables& w = s.work;
    EXPECT_EQ(w.saltWeightPercent, 0);
    EXPECT_NEAR(w.waterCompressibility, 3.09988e-06, 1e-12);
    EXPECT_EQ(w.brineCompressibility, w.waterCompressibility);
    EXPECT_NEAR(w.totalCompressibility, c.total, 2e-12) << c.gasSaturation;
    EXPECT_EQ(w.gasCompressibility, 0);  // no gas term above the bubble point
    EXPECT_TRUE(t.terminal.finished());
  }
}

TEST(TotalCompressibilityScreen, BelowTheBubblePoint) {
  Entries e;
  e.pressure = "2000";
  // The critical values asked for below the bubble point are not used.
  ScriptedSession t(e.keys() + "670\r400\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  // cg 5.21666e-04 (Z 0.85595 at Pr 3.0465, Tr 1.6732 from the condensate
  // pseudo-criticals 656.481 psia and 394.281 deg R), co 1.73925e-04 (Bg
  // 14.65 Z 659.7 / (520 2000) bbl, Rs 392.4025, Bo 1.258802), cw 3.063769e-06:
  // ct = 0.2 cg + 0.3 co + 0.5 cw + cf = 1.61689e-04.
  EXPECT_EQ(screenText(t.screen(), 1, 4), "                                                                                |\n"
            "Total Isotherm. Compressibility=1.61689E-04 (1/psi)                             |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  const WorkingVariables& w = s.work;
  EXPECT_NEAR(w.totalCompressibility, 1.616894e-04, 2e-9);
  EXPECT_NEAR(w.gasCompressibility, 5.21666e-04, 5e-8);
  EXPECT_NEAR(w.viscosityX, 1.739248e-04, 2e-8);
  EXPECT_NEAR(w.brineCompressibility, 3.063769e-06, 1e-12);
  EXPECT_NEAR(w.criticalPressure, 656.4813, 0.001);
  EXPECT_NEAR(w.criticalTemperature, 394.2813, 0.001);
  EXPECT_EQ(s.inputs.value(field::criticalPressure), 670);
  EXPECT_EQ(s.inputs.value(field::criticalTemperature), 400);
  expectRequestedFields(s, {field::criticalPressure, field::criticalTemperature});
  EXPECT_EQ(s.showResults, 1);
  EXPECT_TRUE(t.terminal.finished());
}

// Below the bubble point the pseudo-criticals come from the gas-condensate
// correlation, whose gas gravity ends at 1.3. Gravity 1.32 passes this
// option's own check (.511 to 1.351 with no bubble point held) and, with Rsb
// 900, gives Pb = 2499 psia, above 2000: the pseudo-critical routine reports
// it, asks for the four gas entries on its own form and, once 1.2 is typed
// there, the calculation goes on to its result. With gravity 1.2 and no acid
// gas or nitrogen:
//   Tpc = 187 + 330 1.2 - 71.5 1.2^2 = 480.04 deg R
//   Ppc = 706 - 57.7 1.2 - 11.1 1.2^2 = 620.776 psia
TEST(TotalCompressibilityScreen, BadGasGravityBelowTheBubblePointIsAskedAgain) {
  Entries e;
  e.gasGravity = "1.32";
  e.initialGasOilRatio = "900";
  e.pressure = "2000";
  const std::string toTheMessage = e.keys() + "670\r400\r<Esc>";
  {
    ScriptedSession t(toTheMessage);
    EXPECT_THROW(mainMenuPass(t.session), ScriptExhausted);
    EXPECT_EQ(screenText(t.screen(), 1, 3),
              "ERROR in Prop. 4; gas grav. = 1.32   not in range 0.56 to 1.3                   |\n"
              "                                                                                |\n"
              " hit ENTER to try again. ?                                                      |\n");
  }
  // The wait, the three empty fractions, Esc, then 1.2 over the gravity.
  ScriptedSession t(toTheMessage + "\r\r\r\r<Esc><Down>1.2\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(rowText(t.screen(), 2).substr(0, 32), "Total Isotherm. Compressibility=");
  EXPECT_EQ(rowText(t.screen(), 4), "Back in Main Menu.  Would you like to try another option?");
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.inputs.value(field::gasGravity), 1.2f);
  EXPECT_EQ(s.work.gasGravity, 1.2f);
  EXPECT_NEAR(s.work.criticalTemperature, 480.04, 1e-3);
  EXPECT_NEAR(s.work.criticalPressure, 620.776, 1e-3);
  EXPECT_GT(s.work.totalCompressibility, 0);
  EXPECT_EQ(s.showResults, 1);
  EXPECT_TRUE(t.terminal.finished());
}

TEST(TotalCompressibilityScreen, PressureEqualToTheBubblePointAsksNoCriticalValues) {
  Entries e;
  e.pressure = "2452.9519";  // the computed Pb as single precision holds it
  ScriptedSession t(e.keys() + "|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  ASSERT_EQ(s.work.pressure, s.work.bubblePointPressure);
  EXPECT_EQ(rowText(t.screen(), 4).substr(0, 32), "Total Isotherm. Compressibility=");
  EXPECT_EQ(s.fieldCount, 15);
  EXPECT_EQ(s.work.gasCompressibility, 0);
  EXPECT_TRUE(t.terminal.finished());
}

// With no bubble point held since start-up (0), the check applies the
// undersaturated ranges: gas gravity .52 passes (and at 3500 psia the new
// Pb, 3339 psia, is below the pressure); with a held bubble point above the
// pressure it fails the light-oil range .53 to 1.259.
TEST(TotalCompressibilityScreen, NoBubblePointHeldSinceStartUp) {
  {
    Entries e;
    e.gasGravity = ".52";
    e.pressure = "3500";
    ScriptedSession t(e.keys() + "|n");
    Session& s = t.session;
    EXPECT_TRUE(mainMenuPass(s));
    EXPECT_EQ(rowText(t.screen(), 4).substr(0, 32), "Total Isotherm. Compressibility=");
    EXPECT_EQ(s.errorFlag, 0);
  }
  {
    Entries e;
    e.gasGravity = ".52";
    e.pressure = "3500";
    ScriptedSession t(e.keys() + "\r|n");
    Session& s = t.session;
    s.work.bubblePointPressure = 4000;
    EXPECT_TRUE(mainMenuPass(s));
    EXPECT_EQ(rowText(t.screen(), 3), "ERROR in Prop.  15 ,   Gas grav. = .52   Not in range .53 to 1.259");
    EXPECT_EQ(s.errorFlag, 1);
  }
  {
    // 100 psia is below the undersaturated range.
    Entries e;
    e.pressure = "100";
    ScriptedSession t(e.keys() + "\r|n");
    EXPECT_TRUE(mainMenuPass(t.session));
    EXPECT_EQ(rowText(t.screen(), 3), "ERROR in Prop.  15 ,   P= 100   not in range 111. to 9485.");
  }
}

// No range holds the temperature here: at 1e20 deg F cw is formed and
// stored, the brine factor's T^3 is not, and the option ends after the
// water layer's message and its wait.
TEST(TotalCompressibilityScreen, BrineFactorBeyondSinglePrecision) {
  Entries e;
  e.temperature = "1E20";
  ScriptedSession t(e.keys() + "\r|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 3, 4),
            "ERROR: in brine compressibility, cb cannot be computed for these inputs         |\n"
            " hit ENTER to continue.?                                                        |\n");
  EXPECT_FLOAT_EQ(s.work.waterCompressibility, 3.6627e29f);  // C T^2 1e-06
  EXPECT_EQ(s.work.brineBaseCompressibility, s.work.waterCompressibility);
  EXPECT_EQ(s.work.brineCompressibility, 0);
  EXPECT_FLOAT_EQ(s.work.saltWeightPercent, 1);
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_TRUE(t.terminal.finished());
}

TEST(TotalCompressibilityScreen, PorosityOutOfRangeIsAskedAgainInside) {
  Entries e;
  e.porosity = "30";
  ScriptedSession t(e.keys() + "\r<Down>20\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  // The porosity form cleared the screen; the calculation went on with 20 %.
  EXPECT_EQ(screenText(t.screen(), 1, 2), "                                                                                |\n"
            "Total Isotherm. Compressibility=9.20943E-06 (1/psi)                             |\n");
  EXPECT_EQ(s.work.porosity, 20);
  EXPECT_TRUE(t.terminal.finished());
}

// A refusal ends the option without a result: its message, its wait (none
// for the salt) and the menu's question.
TEST(TotalCompressibilityScreen, RefusalsEndTheOption) {
  const struct {
    const char* what;
    void (*change)(Entries&);
    const char* rest;  // the keys after the form
    int first;         // the rows from here down
    const char* rows;
  } cases[] = {
      {"saturations adding up to zero", [](Entries& e) { e.gasSaturation = e.oilSaturation = e.waterSaturation = ""; },
       "\r|n", 1,
       "                                                                                |\n"
       "     C o m p u t i n g ...                                                      |\n"
       "ERROR in Prop.  15 ,   Sw + So + Sg= 0   cannot be normalized.                  |\n"
       " hit ENTER to continue.?                                                        |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n"},
      // The oil's range failure names property 15.
      {"separator temperature", [](Entries& e) { e.separatorTemperature = "200"; }, "\r|n", 3,
       "ERROR in Prop.  15 ,   Sep T= 200   Not in range 76 to 150.                     |\n"
       " hit ENTER to continue.?                                                        |\n"
       "Error in sub16: calculation halted.                                             |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n"},
      // The salt out of range ends without a wait of its own.
      {"salt", [](Entries& e) { e.saltConcentration = "250001"; }, "|n", 3,
       "                                                                                |\n"
       "ERROR in prop.  15                                                              |\n"
       "ppm NaCl= 250001  not in range 0 to  250000                                     |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n"},
      {"no initial gas/oil ratio", [](Entries& e) { e.initialGasOilRatio = ""; }, "\r|n", 3,
       "                                                                                |\n"
       "ERROR in sub18: Initial gas/oil ratio = 0 , must be > 0.                        |\n"
       "hit ENTER to continue.?                                                         |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n"},
      // Below the new bubble point the oil core's gas/oil ratio check
      // (property 12) takes the heavy-oil pressure range that the
      // undersaturated check of this option did not: 25 deg API, Rsb 900 (Pb
      // 5585 psia) at 5000 psia.
      {"inside the oil compressibility core",
       [](Entries& e) { e.oilGravity = "25", e.initialGasOilRatio = "900", e.pressure = "5000"; },
       "670\r400\r<Esc>\r|n", 1,
       "ERROR in Prop.  12 ,   P= 5000   Not in range 14.7 to 4542.                     |\n"
       " hit ENTER to continue.?                                                        |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Entries e;
    c.change(e);
    ScriptedSession t(e.keys() + c.rest);
    Session& s = t.session;
    EXPECT_TRUE(mainMenuPass(s));
    EXPECT_EQ(screenTextLike(t.screen(), c.first, c.rows), c.rows);
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(s.work.totalCompressibility, 0);
    EXPECT_EQ(s.showResults, 1);
    EXPECT_TRUE(t.terminal.finished());
  }
}

}  // namespace
}  // namespace marola
