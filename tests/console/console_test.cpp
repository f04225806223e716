#include "console/console.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "console/scripted_terminal.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::rowText;
using testing::screenText;

TEST(InputLine, NumericItems) {
  struct Case {
    const char* line;
    float first;
    float second;
  };
  const Case cases[] = {
      {"12abc", 12, 0}, {"", 0, 0},     {"1.5.2", 1.5f, 0}, {"-", 0, 0},        {"2e2", 200, 0},
      {"2D2", 200, 0},  {"1, 2", 1, 2}, {"  7 ,8", 7, 8},   {"12abc,5", 12, 5}, {"1e39", std::numeric_limits<float>::max(), 0},
  };
  for (const auto& c : cases) {
    InputLine line(c.line);
    EXPECT_EQ(line.number(), c.first) << c.line;
    EXPECT_EQ(line.number(), c.second) << c.line;
  }
}

TEST(InputLine, TextItems) {
  InputLine named("C1, 40");
  EXPECT_EQ(named.text(), "C1");
  EXPECT_EQ(named.number(), 40);

  InputLine quoted("\"a, b\" , 5");
  EXPECT_EQ(quoted.text(), "a, b");
  EXPECT_EQ(quoted.number(), 5);

  InputLine unclosed("\"open");
  EXPECT_EQ(unclosed.text(), "open");
  EXPECT_EQ(unclosed.text(), "");

  InputLine several("x,y,,z");
  EXPECT_EQ(several.text(), "x");
  EXPECT_EQ(several.text(), "y");
  EXPECT_EQ(several.text(), "");
  EXPECT_EQ(several.text(), "z");
  EXPECT_EQ(several.number(), 0);
}

class ConsoleTest : public ::testing::Test {
 protected:
  ScriptedTerminal terminal;
  Console c{terminal};
};

// ---- One number a reply ----

TEST(WholeNumber, ARepliedNumberIsReadInFullOrRefused) {
  struct Case {
    const char* reply;
    std::optional<float> value;
  };
  const Case cases[] = {
      {"3000", 3000.0f},  {"  42  ", 42.0f}, {"", 0.0f},           {"   ", 0.0f},   {"-1.5", -1.5f},
      {"+.5", 0.5f},      {"5.", 5.0f},      {"2e2", 200.0f},      {"2D-1", 0.2f},  {"1E+3", 1000.0f},
      {"3,000", {}},      {"3 000", {}},     {"3000xyz", {}},      {"abc", {}},     {"-", {}},
      {".", {}},          {"1e", {}},        {"1.5.2", {}},        {"12 abc", {}},  {"1,5", {}},
      {"1e39", std::numeric_limits<float>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(parseWholeNumber(c.reply), c.value) << '"' << c.reply << '"';
}

TEST(WholeNumber, TheRefusalNamesTheReplyAndHintsAtSeparators) {
  struct Case {
    const char* reply;
    const char* message;
  };
  const Case cases[] = {
      {"abc", "Not a number: \"abc\". Type digits, e.g. 1500 or 1.5E3."},
      {" 3000xyz ", "Not a number: \"3000xyz\". Type digits, e.g. 1500 or 1.5E3."},
      {"3,000", "Not a number: \"3,000\". Type it without separators: 3000"},
      {"3 000", "Not a number: \"3 000\". Type it without separators: 3000"},
      {"-1,250,000.5", "Not a number: \"-1,250,000.5\". Type it without separators: -1250000.5"},
      {"12'500", "Not a number: \"12'500\". Type it without separators: 12500"},
      {"3,5", "Not a number: \"3,5\". Type digits, e.g. 1500 or 1.5E3."},
      {"3,000 000", "Not a number: \"3,000 000\". Type digits, e.g. 1500 or 1.5E3."},
      {"123456789012345678901234", "Not a number: \"12345678901234567890...\". Type digits, e.g. 1500 or 1.5E3."},
      {"1,000,000,000,000,000", "Not a number: \"1,000,000,000,000,00...\". Type it without separators."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(refusedNumberMessage(c.reply), c.message);
    EXPECT_LE(refusedNumberMessage(c.reply).size(), 79u);
  }
}

// ---- Escape sequences the terminal's description did not decode ----

TEST(AfterEscape, SequencesAreReadToTheirEnd) {
  struct Case {
    const char* after;  // what arrives at once after the Esc
    bool sequence;
    int pending;
    const char* left;  // codes not read
  };
  const Case cases[] = {
      {"[1~", true, -1, ""},      {"[4~x", true, -1, "x"},  {"OF", true, -1, ""},     {"OH1", true, -1, "1"},
      {"[1;5H", true, -1, ""},    {"[[A", true, -1, ""},    {"[200~", true, -1, ""},  {"[1", true, -1, ""},
      {"[1\r", true, '\r', ""},   {"", false, -1, ""},      {"x", false, 'x', ""},    {"1", false, '1', ""},
      {"\x1b[A", false, 27, "[A"},
  };
  for (const Case& c : cases) {
    std::string_view rest = c.after;
    AfterEscape result = readAfterEscape([&rest] {
      if (rest.empty()) return -1;
      int code = static_cast<unsigned char>(rest.front());
      rest.remove_prefix(1);
      return code;
    });
    EXPECT_EQ(result.sequence, c.sequence) << c.after;
    EXPECT_EQ(result.pending, c.pending) << c.after;
    EXPECT_EQ(rest, c.left) << c.after;
  }
}

TEST(AfterEscape, AScriptedSequenceIsDroppedWholeAndALoneEscKept) {
  ScriptedTerminal t("\x1b[1~a\x1b" "OF|b<Esc>[4~\x1bx\x1b");
  EXPECT_EQ(t.waitKey(), Key::ordinary('a'));  // Home as Esc [ 1 ~: dropped
  EXPECT_EQ(t.waitKey(), Key::ordinary('b'));  // End as Esc O F: dropped
  EXPECT_EQ(t.waitKey(), Key::escape());       // <Esc> on its own, then keys typed later
  EXPECT_EQ(t.waitKey(), Key::ordinary('['));
  for (char c : std::string("4~")) EXPECT_EQ(t.waitKey(), Key::ordinary(static_cast<unsigned char>(c)));
  EXPECT_EQ(t.waitKey(), Key::escape());  // Esc x: no sequence, two keys
  EXPECT_EQ(t.waitKey(), Key::ordinary('x'));
  EXPECT_EQ(t.waitKey(), Key::escape());  // nothing follows the last Esc
  EXPECT_THROW(t.waitKey(), ScriptExhausted);
}

TEST(WrapWords, LinesBreakAtBlanksAndLongWordsAreCut) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(wrapWords("a bb ccc dddd", 6), (Lines{"a bb", "ccc", "dddd"}));
  EXPECT_EQ(wrapWords("a bb ccc dddd", 80), (Lines{"a bb ccc dddd"}));
  EXPECT_EQ(wrapWords("abcdefgh ij", 3), (Lines{"abc", "def", "gh", "ij"}));
  EXPECT_EQ(wrapWords("  two  blanks ", 20), (Lines{"two blanks"}));
  EXPECT_EQ(wrapWords("xy", 0), (Lines{"x", "y"}));
  EXPECT_EQ(wrapWords("", 10), Lines{});
  // A path longer than a line is cut between its folders where it can.
  EXPECT_EQ(wrapWords("in /srv/abc/defgh/ij.", 10), (Lines{"in", "/srv/abc/", "defgh/ij."}));
  EXPECT_EQ(wrapWords("/abcdefghijkl/m", 5), (Lines{"/abcd", "efghi", "jkl/m"}));
}

// Prompts one below the other: a refused reply is named on the line below
// and asked for again in its place; once a reply is taken the message goes,
// and the screen is what it would be had that reply been typed at once.
TEST_F(ConsoleTest, ReadNumberOneBelowTheOtherAsksAgainInPlaceAndClearsTheMessage) {
  terminal.type("3,000<Enter>");
  c.setColours(14, 0);
  EXPECT_THROW(c.readNumber("P "), ScriptExhausted);
  EXPECT_EQ(screenText(c.screen(), 1, 3),
            "P ?                                                                             |\n"
            "Not a number: \"3,000\". Type it without separators: 3000                         |\n"
            "                                                                                |\n");
  EXPECT_EQ(c.screen().at(2, 1).fg, 14);  // in the colours in force
  EXPECT_EQ(c.row(), 1);
  EXPECT_EQ(c.column(), 5);

  ScriptedTerminal refused("3,000<Enter>3000xyz<Enter> 3000 <Enter>");
  Console d(refused);
  d.setColours(14, 0);
  d.locate(2, 1);
  d.print("below");
  d.locate(1, 1);
  EXPECT_EQ(d.readNumber("P "), 3000);
  EXPECT_EQ(screenText(d.screen(), 1, 3),
            "P ?  3000                                                                       |\n"
            "below                                                                           |\n"
            "                                                                                |\n");
  EXPECT_EQ(d.row(), 2);
  EXPECT_EQ(d.column(), 1);
}

// On the last row the refusal needs a row below: the screen scrolls up one,
// as it does after a reply there anyway; once a reply is taken the screen is
// the one of that reply typed at once.
TEST_F(ConsoleTest, ReadNumberOnTheLastRowEndsAsAReplyTypedAtOnce) {
  ScriptedTerminal atOnce("12<Enter>");
  ScriptedTerminal refused("abc<Enter>x<Enter>12<Enter>");
  Console direct(atOnce);
  Console corrected(refused);
  for (Console* console : {&direct, &corrected}) {
    console->setColours(7, 1);
    for (int row = 1; row <= Screen::kRows; ++row) {
      console->locate(row, 1);
      console->print("line " + std::to_string(row));
    }
    console->locate(Screen::kRows, 10);
    EXPECT_EQ(console->readNumber("N "), 12);
  }
  EXPECT_EQ(screenText(corrected.screen(), 1, Screen::kRows), screenText(direct.screen(), 1, Screen::kRows));
  EXPECT_EQ(rowText(direct.screen(), Screen::kRows - 1), "line 25  N ? 12");
  EXPECT_EQ(corrected.screen().at(Screen::kRows, 1).bg, 1);
  EXPECT_EQ(corrected.row(), direct.row());
  EXPECT_EQ(corrected.column(), direct.column());

  // While the reply is asked for again, the message is on the last row.
  ScriptedTerminal waiting("abc<Enter>");
  Console e(waiting);
  e.locate(Screen::kRows, 1);
  EXPECT_THROW(e.readNumber("N "), ScriptExhausted);
  EXPECT_EQ(rowText(e.screen(), Screen::kRows - 1), "N ?");
  EXPECT_EQ(rowText(e.screen(), Screen::kRows), "Not a number: \"abc\". Type digits, e.g. 1500 or 1.5E3.");
  EXPECT_EQ(e.row(), Screen::kRows - 1);
}

TEST_F(ConsoleTest, ReadNumberEmptyReplyIsZero) {
  terminal.type("<Enter>   <Enter>");
  EXPECT_EQ(c.readNumber("A "), 0);
  EXPECT_EQ(c.readNumber("B "), 0);
  EXPECT_EQ(rowText(c.screen(), 3), "");  // no message
}

TEST_F(ConsoleTest, ReadNumberAtAFixedPlaceWipesTheReplyAndRestoresTheMessageRow) {
  c.locate(5, 1);
  c.print("keep me");
  c.locate(3, 10);
  terminal.type("abc<Enter>");
  EXPECT_THROW(c.readNumber("X ", 5), ScriptExhausted);
  EXPECT_EQ(screenText(c.screen(), 3, 5),
            "         X ?                                                                    |\n"
            "                                                                                |\n"
            "Not a number: \"abc\". Type digits, e.g. 1500 or 1.5E3.                           |\n");
  EXPECT_EQ(c.row(), 3);
  EXPECT_EQ(c.column(), 14);  // the question again, where it stood

  terminal.type("7<Enter>");
  EXPECT_EQ(c.readNumber("X ", 5), 7);  // a fresh call: nothing refused yet
  ScriptedTerminal again("abc<Enter>12<Enter>");
  Console d(again);
  d.locate(5, 1);
  d.print("keep me");
  d.locate(3, 10);
  EXPECT_EQ(d.readNumber("X ", 5), 12);
  EXPECT_EQ(screenText(d.screen(), 3, 5),
            "         X ? 12                                                                 |\n"
            "                                                                                |\n"
            "keep me                                                                         |\n");
  EXPECT_EQ(d.row(), 4);
  EXPECT_EQ(d.column(), 1);
}

TEST_F(ConsoleTest, ReadNumberAtAFixedPlaceKeepsTheReplyOnItsRow) {
  c.locate(2, 70);
  terminal.type(std::string(20, '9') + "<Enter>");
  c.readNumber({}, 10);
  EXPECT_EQ(rowText(c.screen(), 2), std::string(69, ' ') + "? " + std::string(9, '9'));
  EXPECT_EQ(rowText(c.screen(), 3), "");
}

TEST_F(ConsoleTest, PrintAtColumnRules) {
  c.print("abc");
  c.tab(10);  // right of the cursor: spaces up to column 10
  EXPECT_EQ(c.column(), 10);
  c.print("X");
  c.tab(11);  // at the cursor: nothing
  c.print("Y");
  c.tab(5);  // left of the cursor: a new line first
  c.print("Z");
  EXPECT_EQ(rowText(c.screen(), 1), "abc      XY");
  EXPECT_EQ(rowText(c.screen(), 2), "    Z");
}

TEST_F(ConsoleTest, TextThatDoesNotFitStartsOnTheNextRow) {
  c.tab(75);
  c.print("0123456789");
  EXPECT_EQ(rowText(c.screen(), 1), "");
  EXPECT_EQ(rowText(c.screen(), 2), "0123456789");
  c.locate(3, 1);
  c.print(std::string(85, 'w'));  // longer than a row: wraps
  EXPECT_EQ(rowText(c.screen(), 3), std::string(80, 'w'));
  EXPECT_EQ(rowText(c.screen(), 4), "wwwww");
}

TEST_F(ConsoleTest, AFullRowThenEndLineMovesOneRow) {
  c.print(std::string(80, 'a'));
  c.endLine();
  EXPECT_EQ(c.row(), 2);
  EXPECT_EQ(c.column(), 1);
}

TEST_F(ConsoleTest, EndingTheLastRowScrolls) {
  c.setColours(14, 1);
  c.printLine("top");
  c.locate(25, 1);
  c.printLine("bottom");
  EXPECT_EQ(rowText(c.screen(), 24), "bottom");
  EXPECT_EQ(rowText(c.screen(), 25), "");
  EXPECT_EQ(c.screen().at(25, 1).bg, 1);  // the new row in the background in force
  EXPECT_EQ(rowText(c.screen(), 1), "");
}

TEST_F(ConsoleTest, CharacterZeroLeavesAnEmptyCell) {
  c.print("a_b");
  c.locate(1, 2);
  c.print(std::string(1, '\0'));
  EXPECT_EQ(rowText(c.screen(), 1), "a b");
}

TEST_F(ConsoleTest, ClearFillsWithTheBackgroundAndKeepsColours) {
  c.setColours(15, 6);
  c.print("x");
  c.clear();
  EXPECT_EQ(c.screen().at(10, 40), (Cell{' ', 15, 6}));
  EXPECT_EQ(c.row(), 1);
  EXPECT_EQ(c.column(), 1);
  EXPECT_EQ(c.foreground(), 15);
}

TEST_F(ConsoleTest, ReadLineEchoesAndEditsWithBackspace) {
  terminal.type("12x<Bs>3<Up>\x01<Enter>");
  c.print("Value");
  InputLine line = c.readLine();
  EXPECT_EQ(line.raw(), "123");
  EXPECT_EQ(rowText(c.screen(), 1), "Value? 123");
  EXPECT_EQ(c.row(), 2);
}

TEST_F(ConsoleTest, ReadLineWithoutQuestionMarkStayingOnTheRow) {
  terminal.type("ab<Enter>");
  InputLine line = c.readLine("Name ", false, true);
  EXPECT_EQ(line.raw(), "ab");
  EXPECT_EQ(rowText(c.screen(), 1), "Name ab");
  EXPECT_EQ(c.row(), 1);
  EXPECT_EQ(c.column(), 8);
}

TEST_F(ConsoleTest, ReadLineTakesAtMost255Characters) {
  terminal.type(std::string(300, '7') + "<Enter>");
  EXPECT_EQ(c.readLine({}, false).raw().size(), 255u);
}

TEST_F(ConsoleTest, KeysAndPolling) {
  terminal.type("a<Up>|b");
  EXPECT_EQ(c.pollKey(), "a");
  EXPECT_EQ(c.pollKey(), std::string({'\0', 72}));
  EXPECT_EQ(c.pollKey(), "");  // nothing typed yet
  EXPECT_EQ(c.readKey(), "b");
  EXPECT_THROW(c.readKey(), ScriptExhausted);
}

TEST_F(ConsoleTest, ExtendedKeyReadsAsCharacterZero) {
  terminal.type("<Down>");
  EXPECT_EQ(c.readKey(), std::string(1, '\0'));
}

TEST_F(ConsoleTest, DiscardDropsTypeAheadOnly) {
  terminal.type("abc|d");
  c.discardKeys();
  EXPECT_EQ(c.readKey(), "d");
}

}  // namespace
}  // namespace marola
