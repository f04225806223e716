// The built program in a real terminal under tmux.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::TmuxSession;

TEST(RealTerminal, TitleDisplayOptionsMenuQuestionAndExit) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.waitFor("Hit any key to continue")) << tm.capture();
  EXPECT_NE(tm.capture().find("                 M a r o l a"), std::string::npos);
  tm.type("q");
  ASSERT_TRUE(tm.waitFor(" Select option")) << tm.capture();
  tm.press("Enter");  // not 1, 2 or 3
  ASSERT_TRUE(tm.waitFor("PLEASE HIT 1, 2, OR 3")) << tm.capture();
  tm.type("2");
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();

  std::string menu = tm.capture();
  EXPECT_NE(menu.find("  1  Gas Properties from composition        11  Bubble Pt. Pressure"), std::string::npos);
  EXPECT_NE(menu.find("     O I L                                       W a t e r"), std::string::npos);
  EXPECT_NE(menu.find(" 10  Compressibility                        20  E X I T  this program"), std::string::npos);
  // Headings: bright white on brown; option lines: yellow on black.
  std::string colours = tm.captureWithEscapes();
  std::size_t heading = colours.find("    G a s");
  ASSERT_NE(heading, std::string::npos) << colours;
  std::string before = colours.substr(0, heading);
  EXPECT_NE(before.find("43m"), std::string::npos) << before;  // brown (curses yellow) background
  EXPECT_TRUE(before.find("97m") != std::string::npos || before.find("1m") != std::string::npos) << before;
  std::size_t option = colours.find("  1  Gas Properties");
  ASSERT_NE(option, std::string::npos);
  std::string optionColours = colours.substr(heading, option - heading);
  EXPECT_TRUE(optionColours.find("93m") != std::string::npos || optionColours.find("33m") != std::string::npos)
      << optionColours;

  tm.type("2.5");
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor(" Hit x to Exit, any other key to try again!")) << tm.capture();
  EXPECT_NE(tm.capture().find("Back in Main Menu.  Would you like to try another option?"), std::string::npos);
  tm.press("Up");  // an arrow key answers too: back to the menu
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?\n")) << tm.capture();
  tm.type("0");
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor(" Hit x to Exit")) << tm.capture();
  tm.type("x");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
  EXPECT_NE(tm.capture().find(" e x i t i n g   f r o m   m a r o l a 1"), std::string::npos) << tm.capture();
}

TEST(RealTerminal, OptionTwentyEndsTheProgram) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("20");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
  EXPECT_NE(tm.capture().find(" e x i t i n g   f r o m   m a r o l a 1"), std::string::npos);
}

TEST(RealTerminal, InterruptRestoresTheTerminal) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.waitFor("Hit any key to continue"));
  tm.press("C-c");
  ASSERT_TRUE(tm.waitFor("[marola exited 130]")) << tm.capture();
}

TEST(RealTerminal, AClosedTerminalEndsTheProgram) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm({}, std::string("echo $$ > pid; exec ") + MAROLA_EXE);
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  std::ifstream pidFile(tm.directory() + "/pid");
  pid_t pid = 0;
  ASSERT_TRUE(pidFile >> pid);
  ASSERT_EQ(kill(pid, 0), 0);
  tm.close();
  // Ended: gone, or a zombie that nobody has reaped yet.
  auto hasEnded = [pid] {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    return !(stat >> pidField >> name >> state) || state == "Z";
  };
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i) {
    ended = hasEnded();
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(ended) << "marola still runs after its terminal closed";
}

TEST(RealTerminal, TooSmallATerminalIsNamed) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm({}, std::string("stty cols 60 rows 20; ") + MAROLA_EXE);
  ASSERT_TRUE(tm.waitFor("[marola exited 1]")) << tm.capture();
  EXPECT_NE(tm.capture().find("marola needs a terminal of at least 80 columns by 25 rows"), std::string::npos)
      << tm.capture();
}

}  // namespace
}  // namespace marola
