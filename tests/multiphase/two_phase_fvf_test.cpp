#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "multiphase/option_keys.hpp"
#include "multiphase/two_phase_fvf.hpp"
#include "shell/main_menu.hpp"
#include "support/form_fields.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::expectRequestedFields;
using testing::optionKeys;
using testing::screenColours;
using testing::screenText;
using testing::screenTextLike;
using testing::ScriptedSession;

// Option 14 on a fresh table: the form asks line by line for gas grav., oil
// grav., pressure, crit. P, init. gas/oil, sep. P, sep. T, std. P, T and
// crit. T; Esc calculates.
struct Entries {
  std::string gasGravity = ".75";
  std::string oilGravity = "35";
  std::string pressure = "2000";
  std::string criticalPressure = "670";
  std::string initialGasOilRatio = "500";
  std::string separatorPressure = "110";
  std::string separatorTemperature = "90";
  std::string standardPressure = "";  // left at 0: 14.65 psia
  std::string temperature = "200";
  std::string criticalTemperature = "400";

  std::string keys() const {
    return optionKeys(14, {gasGravity, oilGravity, pressure, criticalPressure, initialGasOilRatio, separatorPressure,
                           separatorTemperature, standardPressure, temperature, criticalTemperature});
  }
};

// With these entries (Vazquez-Beggs): ggs = .75 (1 + 5.912e-05 35 90
// log10(110 / 114.7)) = 0.747462, Pb = (500 / (0.0178 ggs exp(23.931 35 /
// 659.7)))^(1 / 1.187) = 2452.95 psia.

TEST(TwoPhaseFvf, AtOrBelowTheBubblePoint) {
  const struct {
    float bg, rsb, rs, bo;
    double expected;
  } cases[] = {
      // 0.178 x 7.87857e-03 cu ft/scf, Rs at 2000 psia, Bo there
      {0.00140239f, 500, 392.4025f, 1.258802f, 0.00140239 * (500 - 392.4025) + 1.258802},
      {0.01f, 500, 500, 1.3f, 1.3},  // no gas freed: Bt = Bo
      {0.01f, 600, 100, 1.1f, 6.1},
  };
  for (const auto& c : cases) {
    const Computed<float> r = twoPhaseFvfAtOrBelowBubblePoint(c.bg, c.rsb, c.rs, c.bo);
    EXPECT_TRUE(r.ok());
    EXPECT_NEAR(r.value, c.expected, 1e-6 * c.expected) << c.rsb << " " << c.rs;
  }
  EXPECT_EQ(twoPhaseFvfAtOrBelowBubblePoint(3e38f, 3e38f, -3e38f, 1).fault, Fault::notComputable);
}

TEST(TwoPhaseFvf, AboveTheBubblePointShrinksByExpCoTimesPbMinusP) {
  const struct {
    float btb, co, pb, p;
    double factor;
  } cases[] = {
      {1.3f, 1.0e-05f, 2000, 3000, 0.990050},  // exp(-0.01)
      {1.3f, 1.0e-05f, 2000, 2000, 1},
      {1.30999303f, 1.35544824e-05f, 2452.9519f, 3000, std::exp(1.35544824e-05 * (2452.9519 - 3000))},
  };
  for (const auto& c : cases) {
    const Computed<float> r = twoPhaseFvfAboveBubblePoint(c.btb, c.co, c.pb, c.p);
    EXPECT_TRUE(r.ok());
    EXPECT_NEAR(r.value / c.btb, c.factor, 1e-6) << c.p;
  }
  // A higher pressure gives a smaller Bt.
  EXPECT_LT(twoPhaseFvfAboveBubblePoint(1.3f, 1e-05f, 2000, 4000).value,
            twoPhaseFvfAboveBubblePoint(1.3f, 1e-05f, 2000, 3000).value);
}

TEST(TwoPhaseFvfScreen, BelowTheBubblePoint) {
  ScriptedSession t(Entries{}.keys() + "|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  // Bt = 0.178 Bg (500 - 392.4025) + 1.258802 with Bg = 14.65 Z 659.7 /
  // (520 2000), Z = 0.8478 at Pr 2.985, Tr 1.649: 1.40970.
  EXPECT_EQ(screenText(t.screen(), 1, 4),
            "                                                                                |\n"
            "Two Phase Formation Vol. Factor (below bub. pt)=1.40970E+00 (bbl/STB)           |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  const WorkingVariables& w = s.work;
  EXPECT_NEAR(w.bubblePointPressure, 2452.952, 0.01);
  EXPECT_NEAR(w.solutionGasOilRatio, 392.4025, 0.001);
  EXPECT_NEAR(w.saturatedOilFvf, 1.258802, 1e-6);
  EXPECT_NEAR(w.gasFvf, 7.8786e-03, 1e-6);
  EXPECT_FLOAT_EQ(w.gasFvfBbl, 0.178f * w.gasFvf);
  EXPECT_NEAR(w.twoPhaseFvf, 1.409695, 2e-5);
  // "Std. P " 0 means 14.65 psia; the entry keeps its 0.
  EXPECT_EQ(w.standardPressure, 14.65f);
  EXPECT_EQ(s.inputs.value(field::standardPressure), 0);
  EXPECT_EQ(w.pressure, 2000);
  EXPECT_EQ(s.showResults, 1);
  EXPECT_TRUE(t.terminal.finished());

  expectRequestedFields(s, {field::gasGravity, field::oilGravity, field::pressure, field::criticalPressure,
                            field::initialGasOilRatio, field::separatorPressure, field::separatorTemperature,
                            field::standardPressure, field::temperature, field::criticalTemperature});
}

TEST(TwoPhaseFvfScreen, StandardPressureAsEnteredScalesTheGasTerm) {
  Entries e;
  e.standardPressure = "29.3";  // twice 14.65
  ScriptedSession t(e.keys() + "|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(s.work.standardPressure, 29.3f);
  // Bt = 2 x 0.178 x 7.87857e-03 x 107.5975 + 1.258802
  EXPECT_NEAR(s.work.twoPhaseFvf, 1.560589, 3e-5);
}

TEST(TwoPhaseFvfScreen, AboveTheBubblePoint) {
  Entries e;
  e.pressure = "3000";
  ScriptedSession t(e.keys() + "|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  // Btb = Bo(Pb) = 1.309993 (Rs = Rsb there); co = (-1433 + 2500 + 3440 -
  // 1180 x 0.747462 + 441.35) / 3e8 = 1.355448e-05; Bt = Btb exp(co (Pb - P)).
  EXPECT_EQ(screenText(t.screen(), 1, 4),
            "                                                                                |\n"
            " Two Phase Formation Vol. Factor (above bub. pt)=1.30032E+00 (bbl/STB)          |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  const WorkingVariables& w = s.work;
  EXPECT_NEAR(w.twoPhaseFvf, 1.309993, 2e-6);
  EXPECT_NEAR(w.undersaturatedOilCompressibility, 1.355448e-05, 1e-10);
  EXPECT_NEAR(w.twoPhaseFvfAbove, 1.300315, 2e-6);
  EXPECT_EQ(w.pressure, 3000);
  EXPECT_EQ(s.showResults, 1);
  EXPECT_TRUE(t.terminal.finished());
}

// Colours in the preset scheme (standard colours 1 = 14/0, 2 = 15/6): the
// form leaves standard colours 2; the line above the bubble point is printed
// in standard colours 1, and standard colours 2 are set again after it, so
// the menu's question is in 15/6. Below the bubble point the line keeps the
// colours in effect.
TEST(TwoPhaseFvfScreen, ResultColours) {
  for (const char* pressure : {"3000", "2000"}) {
    Entries e;
    e.pressure = pressure;
    ScriptedSession t(e.keys() + "|n");
    t.session.scheme = ColourScheme::preset();
    EXPECT_TRUE(mainMenuPass(t.session));
    const bool above = std::string(pressure) == "3000";
    const std::string all = std::string(80, 'a') + "|\n";
    EXPECT_EQ(screenColours(t.screen(), 1, 4),
              (above ? "a=15/6 b=14/0\n" + all + std::string(70, 'b') + std::string(10, 'a') + "|\n"
                     : "a=15/6\n" + all + all) +
                  all + all)
        << pressure;
  }
}

TEST(TwoPhaseFvfScreen, PressureEqualToTheBubblePointTakesTheLowerPath) {
  Entries e;
  e.pressure = "2452.9519";  // the computed Pb as single precision holds it
  ScriptedSession t(e.keys() + "|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  ASSERT_EQ(s.work.pressure, s.work.bubblePointPressure);
  EXPECT_EQ(screenText(t.screen(), 1, 2),
            "                                                                                |\n"
            "Two Phase Formation Vol. Factor (below bub. pt)=1.30999E+00 (bbl/STB)           |\n");
  EXPECT_NEAR(s.work.twoPhaseFvf, s.work.saturatedOilFvf, 1e-5);
}

TEST(TwoPhaseFvfScreen, TwoPhasePressureLimitWhateverTheOilGravity) {
  // 6025 psia passes (oil of 35 deg API, Pb 2452.95, above it); 6026 is
  // refused (RefusalsEndTheOption).
  Entries e;
  e.pressure = "6025";
  ScriptedSession t(e.keys() + "|n");
  EXPECT_TRUE(mainMenuPass(t.session));
  EXPECT_EQ(t.session.errorFlag, 0);
  EXPECT_EQ(screenText(t.screen(), 2, 2).substr(0, 49), " Two Phase Formation Vol. Factor (above bub. pt)=");
  // co = 4066.345 / 6.025e8; Bt = 1.309993 exp(co (2452.952 - 6025))
  EXPECT_NEAR(t.session.work.twoPhaseFvfAbove, 1.278789, 5e-6);
}

// A refusal of the entries waits once and ends the option: its message from
// row 1, its wait and the menu's question.
TEST(TwoPhaseFvfScreen, RefusalsEndTheOption) {
  const std::string above6025 =
      "ERROR in Prop.  11 ,   P= 6026   Not in range 14.7 to 6025.                     |\n"
      " hit ENTER to continue.?                                                        |\n"
      "                                                                                |\n"
      "Back in Main Menu.  Would you like to try another option?                       |\n";
  const struct {
    const char* what;
    void (*change)(Entries&);
    std::string rows;
  } cases[] = {
      {"6026 psia", [](Entries& e) { e.pressure = "6026"; }, above6025},
      {"6026 psia, 25 deg API", [](Entries& e) { e.oilGravity = "25", e.pressure = "6026"; }, above6025},
      {"separator temperature", [](Entries& e) { e.separatorTemperature = "200"; },
       "ERROR in Prop.  11 ,   Sep T= 200   Not in range 76 to 150.                     |\n"
       " hit ENTER to continue.?                                                        |\n"
       "Error in sub16: calculation halted.                                             |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n"},
      {"no initial gas/oil ratio", [](Entries& e) { e.initialGasOilRatio = ""; },
       "                                                                                |\n"
       "ERROR in sub18: Initial gas/oil ratio = 0 , must be > 0.                        |\n"
       "hit ENTER to continue.?                                                         |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n"},
      // Rsb 10: Pb = 90.86 psia; 100 psia is above it and below 111.
      {"undersaturated pressure below 111", [](Entries& e) { e.initialGasOilRatio = "10", e.pressure = "100"; },
       "ERROR in Prop.  11 ,   P= 100   not in range 111. to 9485.                      |\n"
       " hit ENTER to continue.?                                                        |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Entries e;
    c.change(e);
    ScriptedSession t(e.keys() + "\r|n");
    EXPECT_TRUE(mainMenuPass(t.session));
    EXPECT_EQ(screenTextLike(t.screen(), 1, c.rows), c.rows);
    EXPECT_EQ(t.session.errorFlag, 1);
    EXPECT_EQ(t.session.showResults, 1);
    EXPECT_TRUE(t.terminal.finished());
  }
}

// A failure inside the saturated step (Tr = 659.7 / 700 = 0.94; a negative
// standard pressure) adds the wait " hit ENTER to continue" (no full stop)
// and ends the option before Bt is formed, on both sides of the bubble point.
TEST(TwoPhaseFvfScreen, FailuresInTheSaturatedStepEndTheOption) {
  const struct {
    const char* what;
    void (*change)(Entries&);
    const char* rows;  // shown together somewhere on the screen
  } cases[] = {
      {"Z factor", [](Entries& e) { e.criticalTemperature = "700"; },
       " hit ENTER to continue?                                                         |\n"
       "                                                                                |\n"
       "Back in Main Menu.  Would you like to try another option?                       |\n"},
      {"standard pressure below 0", [](Entries& e) { e.standardPressure = "-14.65"; },
       "ERROR: in gas formation vol. factor, Std. P= -14.65 , must not be below 0       |\n"
       " hit ENTER to continue?                                                         |\n"},
  };
  for (const auto& c : cases) {
    for (const char* pressure : {"2000", "3000"}) {
      SCOPED_TRACE(std::string(c.what) + " at " + pressure + " psia");
      Entries e;
      e.pressure = pressure;
      c.change(e);
      ScriptedSession t(e.keys() + "\r|n");
      Session& s = t.session;
      EXPECT_TRUE(mainMenuPass(s));
      const std::string screen = screenText(t.screen());
      EXPECT_NE(screen.find(c.rows), std::string::npos) << screen;
      EXPECT_EQ(screen.find("Two Phase Formation Vol. Factor"), std::string::npos) << screen;
      EXPECT_EQ(s.errorFlag, 1);
      EXPECT_EQ(s.showResults, 1);
      EXPECT_EQ(s.work.pressure, std::stof(pressure));
      EXPECT_TRUE(t.terminal.finished());
    }
  }
}

TEST(TwoPhaseFvfScreen, BubblePointAboveTheHeavyOilRangeFailsInsideTheOilFactor) {
  // 25 deg API, Rsb 900: Pb = 5585.45 psia, above 4542; 6000 psia is above Pb.
  Entries e;
  e.oilGravity = "25";
  e.initialGasOilRatio = "900";
  e.pressure = "6000";
  ScriptedSession t(e.keys() + "\r\r|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  const std::string first = screenText(t.screen(), 1, 1);
  EXPECT_EQ(first.substr(0, 26), "ERROR in Prop.  7 ,   P= 5");
  EXPECT_NE(first.find("   Not in range 14.7 to 4542."), std::string::npos) << first;
  EXPECT_EQ(screenText(t.screen(), 2, 6),
            " hit ENTER to continue.?                                                        |\n"
            "Error in sub16: calculation halted.                                             |\n"
            " hit ENTER to continue?                                                         |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  EXPECT_EQ(s.work.pressure, 6000);
  EXPECT_TRUE(t.terminal.finished());
}

}  // namespace
}  // namespace marola
