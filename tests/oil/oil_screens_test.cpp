#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "oil/bubble_point_screen.hpp"
#include "shell/main_menu.hpp"
#include "support/form_fields.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::expectRequestedFields;
using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

// Option 11 from the main menu on a fresh table: the form asks for the six
// entries line by line (gas grav., sep. P, sep. T, oil grav., T, initial
// gas/oil ratio), Esc calculates, the result waits for Enter, and the menu
// asks its question.
TEST(BubblePointScreen, FromTheMenu) {
  ScriptedSession t("11\r.75\r110\r90\r35\r200\r500\r<Esc>\r|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 9),
            "                                                                                |\n"
            " Bubble Point P = 2452.95 psia                                                  |\n"
            "           at T =  200 degF                                                     |\n"
            "                                                                                |\n"
            "hit ENTER to continue.?                                                         |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n"
            "                                                                                |\n"
            " Hit x to Exit, any other key to try again!                                     |\n");
  EXPECT_TRUE(t.terminal.finished());

  // Each working variable from its own entry.
  const WorkingVariables& w = s.work;
  EXPECT_EQ(w.gasGravity, 0.75f);
  EXPECT_EQ(w.separatorPressure, 110);
  EXPECT_EQ(w.separatorTemperature, 90);
  EXPECT_EQ(w.oilGravity, 35);
  EXPECT_EQ(w.temperatureF, 200);
  EXPECT_EQ(w.initialGasOilRatio, 500);
  EXPECT_FLOAT_EQ(w.correctedGasGravity, 0.7474620938301086f);
  EXPECT_FLOAT_EQ(w.bubblePointPressure, 2452.951904296875f);
  // The result is not written back into the table.
  EXPECT_EQ(s.inputs.value(field::bubblePointPressure), 0);

  expectRequestedFields(s, {field::gasGravity, field::separatorPressure, field::separatorTemperature,
                            field::oilGravity, field::temperature, field::initialGasOilRatio});
}

TEST(BubblePointScreen, SecondRunOffersTheValuesAndNeverTestsThePressure) {
  ScriptedSession t("<Esc>\r");
  Session& s = t.session;
  s.showResults = 1;
  const std::pair<int, float> entries[] = {{field::gasGravity, 0.75f},         {field::separatorPressure, 110},
                                           {field::separatorTemperature, 90}, {field::oilGravity, 35},
                                           {field::temperature, 200},         {field::initialGasOilRatio, 500}};
  for (auto [index, value] : entries) s.inputs.setValue(index, value);
  s.work.pressure = 99999;  // left by an earlier calculation
  bubblePointScreen(s);
  EXPECT_EQ(rowText(t.screen(), 2), " Bubble Point P = 2452.95 psia");
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_TRUE(t.terminal.finished());
}

TEST(BubblePointScreen, RangeFailureThenHalted) {
  ScriptedSession t("11\r.75\r110\r200\r35\r200\r500\r<Esc>\r|n");
  Session& s = t.session;
  s.work.bubblePointPressure = 1234;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 5),
            "ERROR in Prop.  11 ,   Sep T= 200   Not in range 76 to 150.                     |\n"
            " hit ENTER to continue.?                                                        |\n"
            "Error in sub16: calculation halted.                                             |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  EXPECT_EQ(s.work.bubblePointPressure, 1234);
  EXPECT_TRUE(t.terminal.finished());
}

TEST(BubblePointScreen, ZeroInitialGasOilRatio) {
  // An empty line leaves the ratio at 0.
  ScriptedSession t("11\r.75\r110\r90\r35\r200\r\r<Esc>\r|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 5),
            "                                                                                |\n"
            "ERROR in sub18: Initial gas/oil ratio = 0 , must be > 0.                        |\n"
            "hit ENTER to continue.?                                                         |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_TRUE(t.terminal.finished());
}

// Option 12: the form asks for gas grav., oil grav., pressure, sep. P,
// sep. T and T; the result has no wait of its own.
TEST(GasOilRatioScreen, FromTheMenu) {
  ScriptedSession t("12\r.75\r35\r2000\r110\r90\r200\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 9),
            "                                                                                |\n"
            "  Gas/Oil Ratio = 3.92402E+02 (scf/STB)                                         |\n"
            "           at T =  200  degF                                                    |\n"
            "              P =  2000  psia                                                   |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n"
            "                                                                                |\n"
            " Hit x to Exit, any other key to try again!                                     |\n"
            "                                                                                |\n");
  const WorkingVariables& w = s.work;
  EXPECT_EQ(w.gasGravity, 0.75f);
  EXPECT_EQ(w.oilGravity, 35);
  EXPECT_EQ(w.pressure, 2000);
  EXPECT_EQ(w.separatorPressure, 110);
  EXPECT_EQ(w.separatorTemperature, 90);
  EXPECT_EQ(w.temperatureF, 200);
  EXPECT_FLOAT_EQ(w.solutionGasOilRatio, 392.4024658203125f);
  EXPECT_FLOAT_EQ(w.gasOilRatioSlope, 0.23289085924625397f);
  EXPECT_TRUE(t.terminal.finished());

  expectRequestedFields(s, {field::gasGravity, field::oilGravity, field::pressure, field::separatorPressure,
                            field::separatorTemperature, field::temperature});
}

TEST(GasOilRatioScreen, RangeFailureShowsOnlyTheCheck) {
  ScriptedSession t("12\r.52\r35\r2000\r110\r90\r200\r<Esc>\r|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 4),
            "ERROR in Prop.  12 ,   Gas grav. = .52   Not in range .53 to 1.259              |\n"
            " hit ENTER to continue.?                                                        |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n");
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_TRUE(t.terminal.finished());
}

}  // namespace
}  // namespace marola
