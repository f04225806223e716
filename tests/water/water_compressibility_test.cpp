#include "water/water_compressibility_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/scripted_terminal.hpp"
#include "shell/main_menu.hpp"
#include "support/screen_text.hpp"
#include "water/gas_water_ratio_screen.hpp"

namespace marola {
namespace {

using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

// The inputs used below on a fresh table: 2000 psia, 200 deg F, 30000 ppm.
const std::string kInputs = "2000\r200\r30000\r<Esc>";

// cw = (A + B T + C T^2) 1e-06, worked by hand:
//   P = 2000: A = 3.8546 - .268 = 3.5866, B = -.01052 + .000954 = -.009566,
//   C = 3.9267e-05 - 1.76e-06 = 3.7507e-05; at 200 deg F
//   cw = (3.5866 - 1.9132 + 1.50028) 1e-06 = 3.17368e-06.
//   P = 1000, T = 80: A = 3.7206, B = -.010043, C = 3.8387e-05:
//   cw = (3.7206 - .80344 + .2456768) 1e-06 = 3.1628368e-06.
TEST(WaterCompressibility, PureWaterCorrelation) {
  const struct {
    float p;
    float t;
    double cw;
  } cases[] = {
      {2000, 200, 3.17368e-06},   {1000, 80, 3.1628368e-06},  {6000, 250, 3.2602875e-06},
      {5000, 250, 3.3300375e-06}, {3000, 150, 2.9133575e-06},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(pureWaterCompressibility(c.p, c.t).value, c.cw, 1e-6 * c.cw) << c.p << " psia " << c.t << " F";
  // C T^2 beyond single precision.
  EXPECT_EQ(pureWaterCompressibility(2000, 1e30f).fault, Fault::notComputable);
}

TEST(WaterCompressibility, GasSaturatedAndBrineFactors) {
  // (1 + .0089 x 10) x 3e-06
  EXPECT_NEAR(gasSaturatedCompressibility(3e-06f, 10).value, 3.267e-06, 1e-12);
  EXPECT_FLOAT_EQ(gasSaturatedCompressibility(2e-06f, 0).value, 2e-06f);

  const struct {
    float base;
    float s;
    float t;
    double cb;
  } cases[] = {
      // S = 0: a factor of 1.
      {3.17368e-06f, 0, 200, 3.17368e-06},
      // 3^.7 = 2.157669; -.052 + .054 - .0456 + .008968 = -.034632;
      // factor 1 - .074724 = .925276.
      {3.17368e-06f, 3, 200, 2.9365287e-06},
      // 25^.7 = 9.518294; -.052 + .0216 - .007296 + .000573952 = -.037122;
      // factor .6466623.
      {1, 25, 80, 0.6466623},
      // 10^.7 = 5.011872; -.052 + .0675 - .07125 + .0175156 = -.0382344;
      // factor .8083742.
      {1, 10, 250, 0.8083742},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(brineCompressibilityOf(c.base, c.s, c.t).value, c.cb, 1e-6 * c.cb) << c.s << " % " << c.t << " F";
  // No real S^0.7 for a negative S; a base beyond single precision.
  EXPECT_EQ(brineCompressibilityOf(3e-06f, -1, 200).fault, Fault::notComputable);
  EXPECT_EQ(brineCompressibilityOf(3e-06f, -1e-30f, 200).fault, Fault::notComputable);
  EXPECT_EQ(gasSaturatedCompressibility(3e38f, 1000).fault, Fault::notComputable);
}

// The sub-menu, drawn at every pass; "5" returns to the main menu, which
// redraws at once, without its question.
TEST(WaterCompressibilityScreen, SubMenuAndReturn) {
  ScriptedSession t("17\r5");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(screenText(t.screen(), 1, 11),
            "W A T E R   ISOTHERMAL COMPRESSIBILITY                                          |\n"
            "                                                                                |\n"
            "  1  Isothermal compressibility of water                                        |\n"
            "  2  Isothermal compressibility of water (gas saturated)                        |\n"
            "  3  Isothermal compressibility of brine                                        |\n"
            "  4  Isothermal compressibility of brine (gas saturated)                        |\n"
            "  5  Return to Main Menu                                                        |\n"
            "                                                                                |\n"
            " Hit option #                                                                   |\n"
            "                                                                                |\n"
            "                                                                                |\n");
  EXPECT_EQ(s.waterOption, 5);
  EXPECT_EQ(s.showResults, 1);
}

// Each sub-option's lines after the form, at 2000 psia, 200 deg F and
// 30000 ppm: cw = 3.17368e-06, Rsw = 11.562,
// cw,g = (1 + .0089 x 11.562) cw = 3.50026e-06, cb = .925276 cw =
// 2.93653e-06, and for gas-saturated brine .925276 cw,g = 3.23870e-06.
TEST(WaterCompressibilityScreen, LinesOfEachSubOption) {
  const struct {
    const char* key;
    std::string rows;  // rows 1 to 6
  } cases[] = {
      {"1",
       "                                                                                |\n"
       " Isothermal Compressibility of water=3.17368E-06 (1/psi)                        |\n"
       "                                                                                |\n"
       "To try another option, hit Enter; otherwise some other key.                     |\n"
       "? x                                                                             |\n"
       "                                                                                |\n"},
      {"2",
       "                                                                                |\n"
       " Isothermal Compressibility of Water =3.50026E-06 (1/psi)                       |\n"
       "                                       (gas saturated)                          |\n"
       "                                                                                |\n"
       "To try another option, hit Enter; otherwise some other key.                     |\n"
       "? x                                                                             |\n"},
      {"3",
       "                                                                                |\n"
       " Isothermal Compressibility of water=3.17368E-06 (1/psi)                        |\n"
       "                                                                                |\n"
       " Isothermal Compressibility of Brine=2.93653E-06 (1/psi)                        |\n"
       "                                                                                |\n"
       "To try another option, hit Enter; otherwise some other key.                     |\n"},
      {"4",
       "                                                                                |\n"
       " Isothermal Compressibility of Brine=3.23870E-06 (1/psi)                        |\n"
       "                                    , gas saturated                             |\n"
       "                                                                                |\n"
       "                                                                                |\n"
       "To try another option, hit Enter; otherwise some other key.                     |\n"},
  };
  for (const auto& c : cases) {
    ScriptedSession t(std::string(c.key) + kInputs + "x\r");
    Session& s = t.session;
    s.showResults = 1;
    waterCompressibilityScreen(s);
    EXPECT_TRUE(t.terminal.finished()) << c.key;
    EXPECT_EQ(screenText(t.screen(), 1, 6), c.rows) << "sub-option " << c.key;
    EXPECT_EQ(s.showResults, 1) << c.key;
    EXPECT_EQ(s.errorFlag, 0) << c.key;
    EXPECT_EQ(s.propertyNumber, 17) << c.key;
    EXPECT_EQ(s.waterOption, std::stod(c.key)) << c.key;
  }
}

TEST(WaterCompressibilityScreen, StoredResults) {
  ScriptedSession t("4" + kInputs + "x\r");
  Session& s = t.session;
  s.showResults = 1;
  waterCompressibilityScreen(s);
  const WorkingVariables& w = s.work;
  EXPECT_FLOAT_EQ(w.waterCompressibility, 3.17368e-06f);
  EXPECT_FLOAT_EQ(w.gasWaterRatio, 11.562f);
  EXPECT_FLOAT_EQ(w.gasSaturatedWaterCompressibility, 3.5002574e-06f);
  EXPECT_FLOAT_EQ(w.brineBaseCompressibility, 3.5002574e-06f);
  EXPECT_FLOAT_EQ(w.brineCompressibility, 3.2387027e-06f);
  EXPECT_FLOAT_EQ(w.saltWeightPercent, 3);
}

TEST(WaterCompressibilityScreen, FreshBrineEqualsWater) {
  ScriptedSession t(std::string("3") + "2000\r200\r0\r<Esc>x\r");
  Session& s = t.session;
  s.showResults = 1;
  waterCompressibilityScreen(s);
  EXPECT_EQ(rowText(t.screen(), 2), " Isothermal Compressibility of water=3.17368E-06 (1/psi)");
  EXPECT_EQ(rowText(t.screen(), 4), " Isothermal Compressibility of Brine=3.17368E-06 (1/psi)");
  EXPECT_EQ(s.work.brineCompressibility, s.work.waterCompressibility);
}

TEST(WaterCompressibilityScreen, ColoursOfTheLines) {
  ScriptedSession t("3" + kInputs + "x\r");
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.showResults = 1;
  waterCompressibilityScreen(s);
  const Screen& screen = t.screen();
  // The water line in the colours the form left, the brine line in standard
  // foreground 1, the prompt in standard foreground 2.
  EXPECT_EQ(screen.at(2, 2).fg, 15);
  EXPECT_EQ(screen.at(2, 2).bg, 6);
  EXPECT_EQ(screen.at(4, 2).fg, 14);
  EXPECT_EQ(screen.at(6, 1).fg, 15);
  // Leaving the option: standard foreground 1.
  EXPECT_EQ(s.console.foreground(), 14);
}

// Keys other than 1 to 5 are reported only after the inputs: 6 to 9 with a
// message (the prompt stays in the error foreground), other keys silently.
TEST(WaterCompressibilityScreen, OtherKeysAfterTheInputs) {
  const struct {
    const char* key;
    const char* error;  // row 2
  } cases[] = {
      {"6", "ERROR: you selected option= 6 , Please select 1 to 5                            |\n"},
      {"7", "ERROR: you selected option= 7 , Please select 1 to 5                            |\n"},
      {"9", "ERROR: you selected option= 9 , Please select 1 to 5                            |\n"},
  };
  for (const auto& [key, error] : cases) {
    ScriptedSession t(std::string(key) + kInputs + "x\r");
    Session& s = t.session;
    s.scheme = ColourScheme::preset();
    s.showResults = 1;
    waterCompressibilityScreen(s);
    EXPECT_TRUE(t.terminal.finished()) << key;
    EXPECT_EQ(
        screenText(t.screen(), 1, 2),
        "                                                                                |\n" + std::string(error))
        << key;
    EXPECT_EQ(screenText(t.screen(), 3, 5),
              "                                                                                |\n"
              "To try another option, hit Enter; otherwise some other key.                     |\n"
              "? x                                                                             |\n")
        << key;
    EXPECT_EQ(t.screen().at(2, 1).fg, 12) << key;
    EXPECT_EQ(t.screen().at(4, 1).fg, 12) << key;
    EXPECT_EQ(s.showResults, 1) << key;
    EXPECT_EQ(s.work.waterCompressibility, 0) << key;
    // The inputs were gathered all the same.
    EXPECT_EQ(s.work.pressure, 2000) << key;
  }
  for (const char* key : {"a", "0", "<Esc>"}) {
    ScriptedSession t(std::string(key) + kInputs + "x\r");
    Session& s = t.session;
    s.showResults = 1;
    waterCompressibilityScreen(s);
    EXPECT_TRUE(t.terminal.finished()) << key;
    EXPECT_EQ(screenText(t.screen(), 1, 3),
              "                                                                                |\n"
              "To try another option, hit Enter; otherwise some other key.                     |\n"
              "? x                                                                             |\n")
        << key;
    EXPECT_EQ(s.waterOption, 0) << key;
  }
}

// "7", then Enter at the prompt starts a new pass: "3" shows both lines.
TEST(WaterCompressibilityScreen, SevenThenEnterThenThree) {
  ScriptedSession t("17\r7" + kInputs + "\r3<Esc>x\r");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(screenText(t.screen(), 1, 7),
            "                                                                                |\n"
            " Isothermal Compressibility of water=3.17368E-06 (1/psi)                        |\n"
            "                                                                                |\n"
            " Isothermal Compressibility of Brine=2.93653E-06 (1/psi)                        |\n"
            "                                                                                |\n"
            "To try another option, hit Enter; otherwise some other key.                     |\n"
            "? x                                                                             |\n");
  EXPECT_EQ(s.waterOption, 3);
  EXPECT_EQ(s.showResults, 1);
}

// Bounds of option 17: 80 to 250 deg F and 1000 to 6000 psia for every
// sub-option; 0 to 250000 ppm for brine (3 and 4) only.
TEST(WaterCompressibilityScreen, RangeBounds) {
  const struct {
    const char* key;
    const char* p;
    const char* t;
    const char* ppm;
    const char* message;  // row 3, or nullptr when the values pass
  } cases[] = {
      {"3", "6000", "80", "0", nullptr},
      {"3", "1000", "250", "250000", nullptr},
      {"4", "6000", "250", "250000", nullptr},
      {"1", "2000", "200", "-1", nullptr},
      {"1", "2000", "200", "1e9", nullptr},
      {"2", "2000", "200", "-50000", nullptr},
      {"2", "2000", "200", "300000", nullptr},
      {"3", "6001", "200", "0", "  P= 6001  not in range  1000  to  6000                                         |\n"},
      {"1", "999", "200", "0", "  P= 999  not in range  1000  to  6000                                          |\n"},
      {"3", "2000", "79", "0", "  T= 79  not in range  80  to  250                                              |\n"},
      {"2", "2000", "250.1", "0",
       "  T= 250.1  not in range  80  to  250                                           |\n"},
      {"3", "2000", "200", "-1", "ppm NaCl=-1  not in range 0 to  250000                                          |\n"},
      {"4", "2000", "200", "250001",
       "ppm NaCl= 250001  not in range 0 to  250000                                     |\n"},
  };
  for (const auto& c : cases) {
    // A failure stops at the wait " hit ENTER  to try again."; values that
    // pass reach the prompt of the pass, answered by "x".
    const std::string form = std::string(c.key) + c.p + "\r" + c.t + "\r" + c.ppm + "\r<Esc>";
    ScriptedSession t(c.message ? form : form + "x\r");
    Session& s = t.session;
    s.showResults = 1;
    const std::string label =
        std::string("sub-option ") + c.key + ", " + c.p + " psia, " + c.t + " F, " + c.ppm + " ppm";
    if (c.message) {
      EXPECT_THROW(waterCompressibilityScreen(s), ScriptExhausted) << label;
      EXPECT_EQ(rowText(t.screen(), 2), "ERROR in prop.  17") << label;
      EXPECT_EQ(screenText(t.screen(), 3, 3), c.message) << label;
    } else {
      waterCompressibilityScreen(s);
      EXPECT_TRUE(t.terminal.finished()) << label;
      EXPECT_EQ(s.errorFlag, 0) << label;
      EXPECT_EQ(rowText(t.screen(), 2).substr(0, 29), " Isothermal Compressibility o") << label;
    }
  }
}

// The parts of the step that the total compressibility takes on its own
// ranges: cw at 2000 psia and 200 deg F, then the brine factor of 30000 ppm
// on it; a negative salt content or a temperature far beyond any reservoir
// gets a refusal with the water layer's text, never NaN or inf.
TEST(WaterCompressibilityParts, CasesAndRefusals) {
  const auto cw = pureWaterCompressibilityStep({2000, 200});
  ASSERT_TRUE(cw.ok());
  EXPECT_FLOAT_EQ(cw->waterCompressibility, 3.17368e-06f);
  const auto cb = brineFactorStep({cw->waterCompressibility, 30000, 3, 200});
  ASSERT_TRUE(cb.ok());
  EXPECT_FLOAT_EQ(cb->brineCompressibility, 2.9365287e-06f);
  // No salt: the factor is 1.
  EXPECT_EQ(brineFactorStep({cw->waterCompressibility, 0, 0, 200})->brineCompressibility, cw->waterCompressibility);

  const struct {
    Result<PureWaterCompressibilityResult> cw;
    Result<BrineFactorResult> cb;
  } refused[] = {
      {pureWaterCompressibilityStep({2000, 1e30f}), brineFactorStep({3.17368e-06f, -10000, -1, 200})},
  };
  for (const auto& r : refused) {
    ASSERT_FALSE(r.cw.ok());
    EXPECT_EQ(r.cw.diagnostic().problem, Problem::notComputable);
    EXPECT_EQ(r.cw.diagnostic().quantity, Quantity::temperature);
    EXPECT_EQ(r.cw.diagnostic().screenText, "ERROR: in water compressibility, cw cannot be computed for these inputs");
    ASSERT_FALSE(r.cb.ok());
    EXPECT_EQ(r.cb.diagnostic().quantity, Quantity::saltConcentration);
    EXPECT_EQ(r.cb.diagnostic().value, -10000);
    EXPECT_EQ(r.cb.diagnostic().screenText, "ERROR: in brine compressibility, cb cannot be computed for these inputs");
    EXPECT_EQ(r.cb.diagnostic().prompt, " hit ENTER to continue.");
    EXPECT_EQ(r.cb.diagnostic().plain(), "no result can be computed for salt concentration -10000 ppm");
  }
  // cw holds at 1e20 deg F, the factor's T^3 does not.
  EXPECT_TRUE(pureWaterCompressibilityStep({2000, 1e20f}).ok());
  EXPECT_FALSE(brineFactorStep({1, 30000, 3, 1e20f}).ok());
}

}  // namespace
}  // namespace marola
