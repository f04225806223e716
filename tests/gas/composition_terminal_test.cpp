// Option 1 in a real terminal, with the gasprop installed beside the built
// executable (the program starts in an empty folder).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::TmuxSession;

TEST(RealTerminal, ThreeComponentGasGravityAndCriticalConstants) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu("2")) << tm.capture();
  tm.enter("1");

  ASSERT_TRUE(tm.waitFor("Have you read data from the disk (y/n)?")) << tm.capture();
  tm.type("n");
  ASSERT_TRUE(tm.waitFor(" Enter total number of components ?")) << tm.capture();
  tm.enter("3");
  ASSERT_TRUE(tm.waitFor(" Enter name and mol % of component # 1")) << tm.capture();
  tm.enter("C1,80");
  ASSERT_TRUE(tm.waitFor(" Enter name and mol % of component # 2")) << tm.capture();
  tm.enter("C2,15");
  ASSERT_TRUE(tm.waitFor(" Enter name and mol % of component # 3")) << tm.capture();
  tm.enter("CO2,5");
  ASSERT_TRUE(tm.waitFor(" Hit option number")) << tm.capture();
  tm.type("1");
  ASSERT_TRUE(tm.waitFor("Enter x to return to Main Menu?")) << tm.capture();
  std::string screen = tm.capture();
  // 0.8 x 0.5539 + 0.15 x 1.0382 + 0.05 x 1.5195 from the shipped table
  EXPECT_NE(screen.find(" For a gas composed of\n0.80000 C1\n0.15000 C2\n0.05000 CO2\n\nGas Gravity=0.67483\n"),
            std::string::npos)
      << screen;
  tm.enter("x");

  // The composition stays for the next use of the option.
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();
  tm.enter("1");
  ASSERT_TRUE(tm.waitFor("Have you read data from the disk (y/n)?")) << tm.capture();
  tm.type("y");
  ASSERT_TRUE(tm.waitFor(" Hit option number")) << tm.capture();
  tm.type("5");
  ASSERT_TRUE(tm.waitFor("Enter x to return to Main Menu?")) << tm.capture();
  screen = tm.capture();
  // A sour gas: the gas-condensate correlation at gravity 0.67483, 5 % CO2.
  EXPECT_NE(screen.find("0.05000 CO2\n Tc= 375.66 degR, Tc with Wichert-Aziz =  368.56\n"
                        " Pc=6.85506E+02 psia,   Pc with Wichert-Aziz =  672.5475\n"),
            std::string::npos)
      << screen;
  tm.enter("x");
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();
  tm.enter("20");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

// A count that is not a number is named below its prompt and asked for
// again in place; once a count is taken the message is gone.
TEST(RealTerminal, ARefusedCountLeavesNoMessageOnceACountIsTaken) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu("2")) << tm.capture();
  tm.enter("1");
  ASSERT_TRUE(tm.waitFor("Have you read data from the disk (y/n)?")) << tm.capture();
  tm.type("n");
  ASSERT_TRUE(tm.waitFor(" Enter total number of components ?")) << tm.capture();
  tm.enter("abc");
  ASSERT_TRUE(tm.waitFor("Not a number: \"abc\". Type digits, e.g. 1500 or 1.5E3.")) << tm.capture();
  EXPECT_NE(tm.capture().find(" Enter total number of components ?\nNot a number: \"abc\"."), std::string::npos)
      << tm.capture();
  tm.enter("2");
  ASSERT_TRUE(tm.waitFor(" Enter name and mol % of component # 1")) << tm.capture();
  const std::string screen = tm.capture();
  EXPECT_EQ(screen.find("Not a number"), std::string::npos) << screen;
  EXPECT_NE(screen.find("n\n Enter total number of components ? 2\n Enter name and mol % of component # 1\n?"),
            std::string::npos)
      << screen;
  tm.enter("C1,60");
  ASSERT_TRUE(tm.waitFor(" Enter name and mol % of component # 2")) << tm.capture();
  tm.enter("C2,40");
  ASSERT_TRUE(tm.waitFor(" Hit option number")) << tm.capture();
  tm.type("6");
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();
}

// Started where no gasprop is found (a copy of the program in a deep folder
// of its own), option 1 says so at once, before the composition is asked
// for, the folder's path broken between words, never inside one; Enter
// goes back to the main menu.
TEST(RealTerminal, AMissingPropertyFileIsReportedAsOptionOneStarts) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  const std::string folder = "a-folder-with-a-rather-long-name/and-another-one-below-it/bin";
  TmuxSession tm({}, "mkdir -p " + folder + " && cp " + std::string(MAROLA_EXE) + " " + folder + "/marola && " +
                         folder + "/marola");
  ASSERT_TRUE(tm.reachMainMenu("2")) << tm.capture();
  tm.enter("1");
  ASSERT_TRUE(tm.waitFor(" hit ENTER to continue.?")) << tm.capture();
  const std::string screen = tm.capture();
  EXPECT_EQ(screen.find("Have you read data from the disk"), std::string::npos) << screen;
  // The message, its rows joined with blanks, is whole: no row ends or
  // starts inside a word, and the path, wider than the screen, is cut only
  // after a "/".
  const std::string message = "ERROR: property file gasprop not found in the current directory or in " +
                              tm.directory() + "/" + folder + ".";
  std::istringstream rows(screen);
  std::string line, joined;
  bool inMessage = false;
  while (std::getline(rows, line)) {
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.rfind("ERROR: property file", 0) == 0) inMessage = true;
    if (!inMessage) continue;
    if (line.rfind(" hit ENTER", 0) == 0) break;
    joined += (joined.empty() || joined.back() == '/' ? "" : " ") + line;
  }
  EXPECT_EQ(joined, message) << screen;
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();
  tm.enter("20");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

}  // namespace
}  // namespace marola
