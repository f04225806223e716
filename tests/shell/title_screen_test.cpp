#include "shell/title_screen.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

TEST(TitleScreen, TitleThenDialogue) {
  ScriptedSession t("q");
  EXPECT_THROW(titleAndDisplayOptions(t.session), ScriptExhausted);  // stops at " Select option "
  EXPECT_EQ(screenText(t.screen(), 1, 14),
            "                                                                                |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "  Display Options                                                               |\n"
            "                                                                                |\n"
            "     1  Monochrome (default)                                                    |\n"
            "                                                                                |\n"
            "     2  Color (preset)                                                          |\n"
            "                                                                                |\n"
            "     3  Color (set your own)                                                    |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            "                                                                                |\n"
            " Select option                                                                  |\n");
  EXPECT_EQ(t.screen().at(4, 3), (Cell{'D', 14, 0}));
}

TEST(TitleScreen, TitleWaitsForAnyKey) {
  ScriptedSession t;
  EXPECT_THROW(titleAndDisplayOptions(t.session), ScriptExhausted);
  EXPECT_EQ(rowText(t.screen(), 1), "                 M a r o l a");
  EXPECT_EQ(rowText(t.screen(), 2), "");
  EXPECT_EQ(rowText(t.screen(), 3), "Hit any key to continue");
  EXPECT_EQ(t.screen().at(1, 18), (Cell{'M', 15, 0}));
}

TEST(DisplayOptions, MonochromeKeepsTheStartScheme) {
  ScriptedSession t("<Enter>1");
  titleAndDisplayOptions(t.session);
  const ColourScheme& s = t.session.scheme;
  EXPECT_EQ(s.standardForeground1, 14);
  EXPECT_EQ(s.standardForeground2, 15);
  EXPECT_EQ(s.standardBackground2, 0);
  EXPECT_EQ(s.errorForeground, 15);
  EXPECT_NE(s.warningForeground, 0);  // visible on black
  EXPECT_EQ(rowText(t.screen(), 1), "");
}

TEST(DisplayOptions, PresetColours) {
  ScriptedSession t("a2");
  titleAndDisplayOptions(t.session);
  const ColourScheme& s = t.session.scheme;
  EXPECT_EQ(s.standardBackground2, 6);
  EXPECT_EQ(s.errorForeground, 12);
  EXPECT_EQ(s.warningForeground, 10);
  EXPECT_EQ(t.session.console.foreground(), 14);
  EXPECT_EQ(t.session.console.background(), 0);
}

TEST(DisplayOptions, OtherKeysAskAgainInTheErrorForeground) {
  ScriptedSession t("a4<Enter>2");
  titleAndDisplayOptions(t.session);
  EXPECT_EQ(t.session.scheme.standardBackground2, 6);
}

TEST(DisplayOptions, RetryScreen) {
  ScriptedSession t("a4");
  EXPECT_THROW(titleAndDisplayOptions(t.session), ScriptExhausted);
  EXPECT_EQ(screenText(t.screen(), 14, 17),
            " Select option                                                                  |\n"
            "                                                                                |\n"
            "PLEASE HIT 1, 2, OR 3                                                           |\n"
            " Select option                                                                  |\n");
  EXPECT_EQ(t.screen().at(16, 1).fg, 15);
  EXPECT_EQ(t.screen().at(17, 2).fg, 15);  // the error foreground is not set back
}

TEST(DisplayOptions, OwnColoursAreStoredAsTyped) {
  ScriptedSession t("a3" "1\r" "2\r" "3\r" "4\r" "5\r" "6\r" "7\r" "8\r");
  titleAndDisplayOptions(t.session);
  const ColourScheme& s = t.session.scheme;
  EXPECT_EQ(s.standardForeground1, 1);
  EXPECT_EQ(s.standardForeground2, 2);
  EXPECT_EQ(s.errorForeground, 3);
  EXPECT_EQ(s.warningForeground, 4);
  EXPECT_EQ(s.standardBackground1, 5);
  EXPECT_EQ(s.standardBackground2, 6);
  EXPECT_EQ(s.errorBackground, 7);
  EXPECT_EQ(s.warningBackground, 8);
}

TEST(DisplayOptions, OwnColoursPrompts) {
  ScriptedSession t("a3" "1\r" "2\r" "3\r" "4\r" "5\r" "6\r" "7\r");
  EXPECT_THROW(titleAndDisplayOptions(t.session), ScriptExhausted);
  // The eighth prompt scrolls the dialogue up by one row.
  EXPECT_EQ(screenText(t.screen(), 13, 23),
            " Select option                                                                  |\n"
            "                                                                                |\n"
            " you can enter 4 foregrounds: 2 std, 1 error, 1 warning                         |\n"
            " and you can enter 4 backgrounds: 2 std, 1 error, 1 warning                     |\n"
            "                                                                                |\n"
            "Enter std. foreground 1 ? 1                                                     |\n"
            "      std. foreground 2 ? 2                                                     |\n"
            "Enter error   foreground ? 3                                                    |\n"
            "Enter warning foreground ? 4                                                    |\n"
            "Enter std. backround 1 ? 5                                                      |\n"
            "Enter std. backround 2 ? 6                                                      |\n");
  EXPECT_EQ(rowText(t.screen(), 24), "Enter error  background ? 7");
  EXPECT_EQ(rowText(t.screen(), 25), "Enter warning background ?");
}

TEST(DisplayOptions, AColourNumberThatIsNotANumberIsAskedAgain) {
  ScriptedSession t("a3" "1\r" "fifteen\r" "15\r" "3\r" "4\r" "5\r" "6\r" "7\r" "8\r");
  titleAndDisplayOptions(t.session);
  EXPECT_EQ(t.session.scheme.standardForeground2, 15);
  EXPECT_EQ(t.session.scheme.errorForeground, 3);

  ScriptedSession u("a3" "1\r" "fifteen\r");
  EXPECT_THROW(titleAndDisplayOptions(u.session), ScriptExhausted);
  EXPECT_EQ(screenText(u.screen(), 19, 22),
            "Enter std. foreground 1 ? 1                                                     |\n"
            "      std. foreground 2 ?                                                       |\n"
            "Not a number: \"fifteen\". Type digits, e.g. 1500 or 1.5E3.                       |\n"
            "                                                                                |\n");
}

TEST(DisplayOptions, AnUndecodedHomeKeyChoosesNothing) {
  // Home as Esc [ 1 ~, arriving at once: no "PLEASE HIT", no monochrome.
  ScriptedSession t("a\x1b[1~|2");
  titleAndDisplayOptions(t.session);
  EXPECT_EQ(t.session.scheme.standardBackground2, 6);  // the preset, from the 2
  ScriptedSession u("a\x1b[1~");
  EXPECT_THROW(titleAndDisplayOptions(u.session), ScriptExhausted);
  EXPECT_EQ(rowText(u.screen(), 15), "");
  EXPECT_EQ(rowText(u.screen(), 16), "");
}

// Colour numbers the console cannot show never reach it: they are rounded,
// and a number out of range takes the entry's monochrome value.
TEST(DisplayOptions, UnshowableColourNumbersFallBack) {
  struct Case {
    float typed;
    int applied;
  };
  const Case cases[] = {{2.4f, 2}, {2.5f, 3}, {-0.4f, 0}, {-1, 14}, {32, 14}, {31, 31}, {1e30f, 14},
                        {std::numeric_limits<float>::max(), 14}};
  for (Case c : cases) {
    ScriptedSession t;
    t.session.scheme.standardForeground1 = c.typed;
    t.session.scheme.standardBackground1 = c.typed;
    t.session.standardColours1();
    EXPECT_EQ(t.session.console.foreground(), c.applied) << c.typed;
    int background = (0 <= c.applied && c.applied <= 15 && c.applied != 14) ? c.applied : 0;
    EXPECT_EQ(t.session.console.background(), background) << c.typed;
  }
  EXPECT_EQ(applyColour(std::numeric_limits<float>::quiet_NaN(), 31, 7), 7);
}

}  // namespace
}  // namespace marola
