#include "console/console.hpp"

#include <gtest/gtest.h>

#include <limits>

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
