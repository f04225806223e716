#include "shell/main_menu.hpp"

#include <gtest/gtest.h>

#include "shell/title_screen.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using namespace testing;  // the screen helpers of the test support

// The menu as drawn in the preset colours, before anything is typed.
const char* const kMenuText =
    "    G a s                                        M u l t i p h a s e            |\n"
    "  1  Gas Properties from composition        11  Bubble Pt. Pressure             |\n"
    "  2  Formation Volume Factor                12  Gas/Oil Ratio                   |\n"
    "  3  Isothermal compressibility             13  Gas/Water Ratio                 |\n"
    "  4  Pc & Tc from gas gravity               14  Two Phase Form. Vol. Factor     |\n"
    "  5  Viscosity                              15  Total Isothermal Compress.      |\n"
    "  6  Z factor                                                                   |\n"
    "     O I L                                       W a t e r                      |\n"
    "  7  Formation Vol. Factor                  16  Formation Vol. Factor           |\n"
    "  8  Isothermal Compressibility             17  Isothermal Compressibility      |\n"
    "  9  Viscosity                              18  Viscosity  & Saturation P       |\n"
    "                                                                                |\n"
    "      R o c k                               19  Read/Write to File              |\n"
    " 10  Compressibility                        20  E X I T  this program           |\n"
    "                                                                                |\n"
    "select option & hit enter                                                       |\n";

// Headings (a: 15 on 6) are bands through column 78; option lines (c: 14 on
// 0) are painted as far as their texts and fills reach; the rest keeps the
// clearing's colours (b: 7 on 0).
const char* const kMenuColours =
    "a=15/6 b=7/0 c=14/0\n"
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabb|\n"
    "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccbbbb|\n"
    "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccbbbb|\n"
    "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccbbbb|\n"
    "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccbbbb|\n"
    "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccbbbb|\n"
    "ccccccccccccccccccccccccccccccccccccbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb|\n"
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabb|\n"
    "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccbbbbbb|\n"
    "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccbbbbbb|\n"
    "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccbbbbbb|\n"
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb|\n"
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabb|\n"
    "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccbbbbbb|\n"
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb|\n"
    "ccccccccccccccccccccccccccccccccccbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb|\n";

TEST(MainMenu, RowsTextsAndColours) {
  ScriptedSession t;
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.console.setColours(7, 0);
  drawMainMenu(s);
  EXPECT_EQ(screenText(t.screen(), 1, 16), kMenuText);
  EXPECT_EQ(screenColours(t.screen(), 1, 16), kMenuColours);
  EXPECT_EQ(s.console.row(), 16);
  EXPECT_EQ(s.console.column(), 35);
}

TEST(MainMenu, MonochromeHeadingsAreWhiteOnBlack) {
  ScriptedSession t;
  drawMainMenu(t.session);
  EXPECT_EQ(t.screen().at(1, 5), (Cell{'G', 15, 0}));
  EXPECT_EQ(t.screen().at(2, 3), (Cell{'1', 14, 0}));
}

TEST(MainMenu, NumbersThatSelectNothingAskTheQuestion) {
  for (const char* typed : {"2.5", "0", "21", "-3", ""}) {
    ScriptedSession t(std::string(typed) + "\r|n");
    EXPECT_TRUE(mainMenuPass(t.session)) << typed;
    std::string row16 = std::string("select option & hit enter         ? ") + typed;
    EXPECT_EQ(rowText(t.screen(), 16), row16.erase(row16.find_last_not_of(' ') + 1));
    EXPECT_EQ(rowText(t.screen(), 18), "Back in Main Menu.  Would you like to try another option?");
    EXPECT_EQ(rowText(t.screen(), 19), "");
    EXPECT_EQ(rowText(t.screen(), 20), " Hit x to Exit, any other key to try again!");
    EXPECT_EQ(t.screen().at(20, 2).fg, 15);
    EXPECT_EQ(t.session.showResults, 1);
    EXPECT_TRUE(t.terminal.finished());
  }
}

TEST(MainMenu, AReplyThatIsNotANumberIsRefusedAndAskedAgain) {
  for (const char* typed : {"abc", "2x", "1,5"}) {
    ScriptedSession t(std::string(typed) + "\r");
    EXPECT_THROW(mainMenuPass(t.session), ScriptExhausted) << typed;
    EXPECT_EQ(screenText(t.screen(), 16, 18),
              "select option & hit enter         ?                                             |\n"
              "                                                                                |\n" +
                  (std::string("Not a number: \"") + typed + "\". Type digits, e.g. 1500 or 1.5E3.")
                      .append(80 - 50 - std::string(typed).size(), ' ') +
                  "|\n")
        << typed;
    EXPECT_EQ(t.session.console.row(), 16);
    EXPECT_EQ(t.session.console.column(), 37);
  }
  // The number typed next selects as usual; the message goes.
  ScriptedSession t("abc\r0\r|n");
  EXPECT_TRUE(mainMenuPass(t.session));
  EXPECT_EQ(rowText(t.screen(), 16), "select option & hit enter         ? 0");
  EXPECT_EQ(rowText(t.screen(), 18), "Back in Main Menu.  Would you like to try another option?");
}

TEST(MainMenu, QuestionAnswers) {
  struct Case {
    const char* answer;
    bool goesOn;
  };
  for (Case c : {Case{"x", false}, Case{"X", false}, Case{"\r", true}, Case{"n", true}, Case{"<Esc>", true},
                 Case{"<Up>", true}}) {
    ScriptedSession t(std::string("0\r|") + c.answer);
    EXPECT_EQ(mainMenuPass(t.session), c.goesOn) << c.answer;
    if (!c.goesOn) {
      EXPECT_EQ(rowText(t.screen(), 1), " e x i t i n g   f r o m   m a r o l a 1");
    }
  }
}

TEST(MainMenu, TypeAheadDoesNotAnswerTheQuestion) {
  // "x" typed before the question is shown is discarded; the later "n" answers.
  ScriptedSession t("0\rx|n");
  EXPECT_TRUE(mainMenuPass(t.session));
}

TEST(MainMenu, OptionTwentyExitsWithoutAsking) {
  ScriptedSession t("20\r");
  EXPECT_FALSE(mainMenuPass(t.session));
  EXPECT_EQ(t.screen().rowText(1), " e x i t i n g   f r o m   m a r o l a 1 " + std::string(39, ' '));
  EXPECT_EQ(rowText(t.screen(), 2), "");
}

TEST(MainMenu, WholeRunFromTitleToExit) {
  ScriptedSession t("a1|2.5\r|x");
  runMarola(t.session);
  EXPECT_EQ(rowText(t.screen(), 1), " e x i t i n g   f r o m   m a r o l a 1");
  EXPECT_TRUE(t.terminal.finished());
}

}  // namespace
}  // namespace marola
