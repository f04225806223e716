#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "multiphase/rock_compressibility_screen.hpp"
#include "shell/main_menu.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using namespace testing;  // the screen helpers of the test support

TEST(RockCompressibility, FallsWithPorosity) {
  const struct {
    float porosity;
    double expected;  // 1/psi
  } cases[] = {
      {2, 9.48231e-06},
      {20, 3.64682e-06},
      {26, 3.27060e-06},
      // 1.87e-06 / 0.1^0.415 = 1.87e-06 * 10^0.415 = 1.87e-06 * 2.600160
      {10, 4.86230e-06},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(rockCompressibility(c.porosity), c.expected, c.expected * 2e-6) << c.porosity;
  }
}

TEST(RockCompressibility, PorosityRangeIsClosedAndRefusesFractionsAndNaN) {
  for (float inside : {2.0f, 2.01f, 20.0f, 26.0f}) EXPECT_TRUE(porosityInRange(inside)) << inside;
  for (float outside : {1.99f, 26.01f, 0.2f, 0.0f, -20.0f, NAN, INFINITY}) {
    EXPECT_FALSE(porosityInRange(outside)) << outside;
  }
}

// Option 10 from the menu: the porosity on the one-entry form, the result,
// the menu's question. Out of range, after the wait the form asks for the
// porosity alone, as often as it takes; then the result for the value that
// passed.
TEST(RockCompressibilityScreen, FromTheMenu) {
  for (const char* keys : {"10\r20\r<Esc>|n", "10\r1.99\r<Esc>\r<Down>30\r<Esc>\r<Down>20\r<Esc>|n"}) {
    SCOPED_TRACE(keys);
    ScriptedSession t(keys);
    Session& s = t.session;
    EXPECT_TRUE(mainMenuPass(s));
    EXPECT_EQ(screenText(t.screen(), 1, 4),
              "                                                                                |\n"
              "Rock Compressibility=3.64682E-06, 1/psi                                         |\n"
              "                                                                                |\n"
              "Back in Main Menu.  Would you like to try another option?                       |\n");
    EXPECT_EQ(s.inputs.value(field::porosity), 20);
    EXPECT_EQ(s.work.porosity, 20);
    EXPECT_NEAR(s.work.rockCompressibility, 3.64682e-06, 1e-11);
    EXPECT_EQ(s.fieldCount, 1);
    EXPECT_EQ(s.requestedFields[1], field::porosity);
    EXPECT_TRUE(t.terminal.finished());
  }
}

// Colours in the preset scheme (standard colours 1 = 14/0, 2 = 15/6). With
// the porosity already given the form has no first section and leaves the
// screen's standard colours 1: the result is in standard foreground 2 on
// standard background 1. Typed on the form's first section, the form leaves
// standard colours 2.
TEST(RockCompressibilityScreen, ResultColours) {
  {
    ScriptedSession t("10\r<Esc>|n");
    t.session.scheme = ColourScheme::preset();
    t.session.inputs.setValue(field::porosity, 20);
    EXPECT_TRUE(mainMenuPass(t.session));
    EXPECT_EQ(rowText(t.screen(), 2), "Rock Compressibility=3.64682E-06, 1/psi");
    EXPECT_EQ(screenColours(t.screen(), 2, 2), "a=15/0 b=14/0\n" + std::string(39, 'a') + std::string(41, 'b') + "|\n");
  }
  {
    ScriptedSession t("10\r20\r<Esc>|n");
    t.session.scheme = ColourScheme::preset();
    EXPECT_TRUE(mainMenuPass(t.session));
    EXPECT_EQ(screenColours(t.screen(), 2, 2), "a=15/6\n" + std::string(80, 'a') + "|\n");
  }
}

// Out of range: the error line and its wait.
TEST(RockCompressibilityScreen, OutOfRangeIsReported) {
  const struct {
    const char* typed;
    const char* row;
  } cases[] = {
      {"1.99", "ERROR in Sub 23: % Porosity= 1.99 , not in range 2 to 26                        |\n"},
      {"26.01", "ERROR in Sub 23: % Porosity= 26.01 , not in range 2 to 26                       |\n"},
      {".2", "ERROR in Sub 23: % Porosity= .2 , not in range 2 to 26                          |\n"},
  };
  for (const auto& c : cases) {
    ScriptedSession t(std::string("10\r") + c.typed + "\r<Esc>");
    EXPECT_THROW(mainMenuPass(t.session), ScriptExhausted);
    EXPECT_EQ(screenText(t.screen(), 1, 3),
              std::string("                                                                                |\n") + c.row +
                  " hit ENTER to try again.?                                                       |\n")
        << c.typed;
  }
}

// Called silently: nothing printed with a porosity in range; out of range
// the message and the form still come, and the core returns with the result.
TEST(RockCompressibilityCore, SilentCall) {
  {
    ScriptedSession t;
    Session& s = t.session;
    s.work.porosity = 26;
    rockCompressibilityCore(s);
    EXPECT_EQ(screenText(t.screen(), 1, 25), screenText(ScriptedSession().screen(), 1, 25));
    EXPECT_NEAR(s.work.rockCompressibility, 3.27060e-06, 1e-11);
  }
  {
    ScriptedSession t("\r<Down>2\r<Esc>");
    Session& s = t.session;
    s.work.porosity = 0;
    rockCompressibilityCore(s);
    EXPECT_EQ(s.showResults, 0);
    EXPECT_EQ(s.work.porosity, 2);
    EXPECT_NEAR(s.work.rockCompressibility, 9.48231e-06, 1e-11);
    // The form cleared the screen and nothing followed.
    EXPECT_EQ(rowText(t.screen(), 1), "");
    EXPECT_EQ(rowText(t.screen(), 2), "");
    EXPECT_TRUE(t.terminal.finished());
  }
}

}  // namespace
}  // namespace marola
