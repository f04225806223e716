// The built program in a real terminal under tmux.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <sstream>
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

  // One capture serves the three checks, which take a row from each part of the menu: options,
  // headings and the last line with the exit.
  std::string menu = tm.capture();
  EXPECT_NE(menu.find("  1  Gas Properties from composition        11  Bubble Pt. Pressure"), std::string::npos);
  EXPECT_NE(menu.find("     O I L                                       W a t e r"), std::string::npos);
  EXPECT_NE(menu.find(" 10  Compressibility                        20  E X I T  this program"), std::string::npos);
  // Headings: bright white on brown; option lines: yellow on black.
  std::string colours = tm.captureWithEscapes();
  // The heading is found as plain text among the escapes because its letters share one colour, so
  // no escape falls between them.
  std::size_t heading = colours.find("    G a s");
  ASSERT_NE(heading, std::string::npos) << colours;
  std::string before = colours.substr(0, heading);
  EXPECT_NE(before.find("43m"), std::string::npos) << before;  // brown (curses yellow) background
  // Bright white may arrive as its own code, 97, or as white with bold, code 1, depending on what
  // the terminal description offers; both are accepted. Yellow below is handled alike, as 93 or
  // 33.
  EXPECT_TRUE(before.find("97m") != std::string::npos || before.find("1m") != std::string::npos) << before;
  std::size_t option = colours.find("  1  Gas Properties");
  ASSERT_NE(option, std::string::npos);
  // The slice from the heading to the first option holds the escapes sent between them, so a
  // yellow used earlier on the screen cannot satisfy the check.
  std::string optionColours = colours.substr(heading, option - heading);
  EXPECT_TRUE(optionColours.find("93m") != std::string::npos || optionColours.find("33m") != std::string::npos)
      << optionColours;

  // 2.5 is a number but no option, so the program asks whether to go on instead of running
  // anything.
  tm.type("2.5");
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor(" Hit x to Exit, any other key to try again!")) << tm.capture();
  EXPECT_NE(tm.capture().find("Back in Main Menu.  Would you like to try another option?"), std::string::npos);
  tm.press("Up");  // an arrow key answers too: back to the menu
  // The line break right after the question mark asks for an empty entry field: the menu is back
  // and the 2.5 typed before is gone from it.
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?\n")) << tm.capture();
  tm.type("0");
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor(" Hit x to Exit")) << tm.capture();
  tm.type("x");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
  EXPECT_NE(tm.capture().find(" e x i t i n g   f r o m   m a r o l a 1"), std::string::npos) << tm.capture();
}

// Option 20 leaves without the question that follows an entry selecting nothing: no x is sent
// between the 20 and the exit line.
TEST(RealTerminal, OptionTwentyEndsTheProgram) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("20");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
  EXPECT_NE(tm.capture().find(" e x i t i n g   f r o m   m a r o l a 1"), std::string::npos);
}

// 130 is 128 plus 2, the number of SIGINT, which is how a shell reports a program ended by Ctrl-C.
TEST(RealTerminal, InterruptRestoresTheTerminal) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.waitFor("Hit any key to continue"));
  tm.press("C-c");
  ASSERT_TRUE(tm.waitFor("[marola exited 130]")) << tm.capture();
}

TEST(RealTerminal, AClosedTerminalEndsTheProgram) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  // exec puts the program in the place of the shell that wrote its own pid, so the number in the
  // file is the program's. The write comes before the exec, so the file is complete once the menu
  // shows.
  TmuxSession tm({}, std::string("echo $$ > pid; exec ") + MAROLA_EXE);
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  std::ifstream pidFile(tm.directory() + "/pid");
  pid_t pid = 0;
  ASSERT_TRUE(pidFile >> pid);
  // Signal 0 delivers nothing and just tests that the process exists. Without this check a wrong
  // pid would look like a program that has ended.
  ASSERT_EQ(kill(pid, 0), 0);
  tm.close();
  // Ended: gone, or a zombie that nobody has reaped yet.
  auto hasEnded = [pid] {
    // The line in /proc begins with the pid, the name in brackets and the state letter, so three
    // reads reach the state as long as the name has no space in it. When the process is gone the
    // file cannot be opened, the reads fail and that counts as ended.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    return !(stat >> pidField >> name >> state) || state == "Z";
  };
  bool ended = false;
  // Up to 100 looks 50 ms apart give the program about five seconds to notice that its terminal is
  // gone.
  for (int i = 0; i < 100 && !ended; ++i) {
    ended = hasEnded();
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(ended) << "marola still runs after its terminal closed";
}

TEST(RealTerminal, TooSmallATerminalIsNamed) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  // stty changes the size that the terminal reports before the program starts, while the tmux pane
  // keeps its width, so the message can be looked for as one unbroken line.
  TmuxSession tm({}, std::string("stty cols 60 rows 20; ") + MAROLA_EXE);
  ASSERT_TRUE(tm.waitFor("[marola exited 1]")) << tm.capture();
  EXPECT_NE(tm.capture().find("marola needs a terminal of at least 80 columns by 25 rows"), std::string::npos)
      << tm.capture();
}

// The pid of a marola started as `sh -c 'echo $$ > pid; exec marola'`.
pid_t startedPid(const TmuxSession& tm) {
  std::ifstream pidFile(tm.directory() + "/pid");
  // Stays 0 when the file is missing or holds no number; callers have to check for that before
  // they signal the pid.
  pid_t pid = 0;
  pidFile >> pid;
  return pid;
}

// Ctrl-Z in a shell with job control: the program gives the terminal back
// and stops; brought back with fg, it takes the terminal again, shows the
// screen it left, and goes on answering keys.
TEST(RealTerminal, SuspendedAndBroughtBackTheScreenComesBack) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  // An interactive bash has job control, which Ctrl-Z and fg need. Skipping the startup files and
  // setting PS1 keeps the prompt the same on any machine.
  TmuxSession tm({}, "PS1='shell> ' bash --norc --noprofile -i");
  ASSERT_TRUE(tm.waitFor("shell>")) << tm.capture();
  tm.enter(MAROLA_EXE);
  ASSERT_TRUE(tm.reachMainMenu("2")) << tm.capture();
  // The 1 is left without Enter, so a half-typed entry is part of what has to survive the
  // suspension.
  tm.type("1");
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ? 1")) << tm.capture();
  const std::string before = tm.captureWithEscapes();
  tm.press("C-z");
  ASSERT_TRUE(tm.waitFor("Stopped")) << tm.capture();
  // While the program is stopped the shell's own screen shows, with no trace of the menu.
  EXPECT_EQ(tm.capture().find("select option & hit enter"), std::string::npos) << tm.capture();
  tm.enter("fg");
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ? 1")) << tm.capture();
  std::string after = tm.captureWithEscapes();
  // The text can be back before the colours are, so the comparison with escapes is repeated for up
  // to about five seconds before it counts.
  for (int i = 0; i < 100 && after != before; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    after = tm.captureWithEscapes();
  }
  EXPECT_EQ(after, before);
  // Backspace has to remove the 1 typed before the suspension. The entry is then 0, which selects
  // nothing and brings the question; with the 1 still there it would be 10, the option
  // Compressibility.
  tm.press("BSpace");
  tm.type("0");
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor(" Hit x to Exit, any other key to try again!")) << tm.capture();
}

TEST(RealTerminal, TerminatingSignalsRestoreTheTerminalAndEndTheProgram) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    int signal;
    const char* exited;
  };
  // A shell reports 128 plus the signal number: 128 + 15 = 143 for SIGTERM, 128 + 1 = 129 for
  // SIGHUP. In the command below an inner sh becomes the program through exec, while the outer
  // shell lives on to run stty. It keeps the status in s, since stty sets $? anew, and hands it on
  // with exit.
  for (Case c : {Case{SIGTERM, "[marola exited 143]"}, Case{SIGHUP, "[marola exited 129]"}}) {
    // After marola, the shell saves the terminal's modes for the test to read.
    TmuxSession tm({}, std::string("sh -c 'echo $$ > pid; exec ") + MAROLA_EXE +
                           "'; s=$?; stty -a > stty.txt; (exit $s)");
    ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
    pid_t pid = startedPid(tm);
    // The check must come before the kill: pid 0 would send the signal to the test's own process
    // group.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, c.signal), 0);
    // The exit line is printed after stty has run, so stty.txt is complete from here on.
    ASSERT_TRUE(tm.waitFor(c.exited)) << c.signal << "\n" << tm.capture();
    // The menu went with the program's screen; line input and echo are back.
    EXPECT_EQ(tm.capture().find("select option & hit enter"), std::string::npos) << tm.capture();
    std::ifstream file(tm.directory() + "/stty.txt");
    std::stringstream modes;
    modes << file.rdbuf();
    // The space in front lets a mode that stands first in the text match a pattern that begins
    // with a space.
    std::string stty = " " + modes.str();
    // stty writes a mode that is off with a minus sign, so " icanon" does not match "-icanon". The
    // space after echo keeps longer names such as echoe, or -echonl in the next line, from being
    // taken for it.
    for (const char* mode : {" icanon", " echo ", " icrnl"}) EXPECT_NE(stty.find(mode), std::string::npos) << mode << stty;
    for (const char* mode : {"-icanon", "-echo ", "-icrnl"}) EXPECT_EQ(stty.find(mode), std::string::npos) << mode << stty;
  }
}

// With TERM naming another terminal than the one in use, curses knows
// neither tmux's Home (Esc [ 1 ~) nor its End (Esc [ 4 ~): the keys are
// dropped whole instead of arriving as Esc, "[", "1", "~".
TEST(RealTerminal, KeysUnknownToAMismatchedTermAreDroppedWhole) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm({}, std::string("TERM=xterm-256color ") + MAROLA_EXE);
  ASSERT_TRUE(tm.waitFor("Hit any key to continue")) << tm.capture();
  tm.type(" ");
  ASSERT_TRUE(tm.waitFor(" Select option")) << tm.capture();
  tm.press("Home");
  // No change on the screen is expected, so there is nothing to wait for; the pause gives stray
  // characters time to show their effect.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Pieces of the key read one by one would leave traces: "[" is no choice and brings "PLEASE
  // HIT", and the "1" would choose monochrome and open the menu.
  EXPECT_EQ(tm.capture().find("PLEASE HIT"), std::string::npos) << tm.capture();
  EXPECT_EQ(tm.capture().find("select option & hit enter"), std::string::npos) << tm.capture();
  tm.type("2");
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();
  tm.press("End");
  tm.press("Home");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The entry field is still empty after both keys; a leftover "4" or "1" would stand behind the
  // question mark.
  EXPECT_NE(tm.capture().find("select option & hit enter         ?\n"), std::string::npos) << tm.capture();
  tm.enter("6");
  ASSERT_TRUE(tm.waitFor("Input the following data:")) << tm.capture();
  // The same key inside a form, just before a number: a leftover character would turn 2000 into
  // something else or into text that is not a number.
  tm.press("End");
  tm.enter("2000");
  ASSERT_TRUE(tm.waitFor("? 2000")) << tm.capture();
  std::string screen = tm.capture();
  EXPECT_NE(screen.find("    Pressure       psia               ? 2000\n"), std::string::npos) << screen;
  EXPECT_EQ(screen.find('~'), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Not a number"), std::string::npos) << screen;
}

TEST(RealTerminal, ShrinkingShowsTheWholeSizeMessageAndGrowingBackRedraws) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  // The message has 80 characters and needs more than one line at either width. At 23 columns
  // "marola needs a terminal" fills a line exactly, which tests the edge of the wrapping.
  for (int columns : {60, 23}) {
    tm.resize(columns, 25);
    ASSERT_TRUE(tm.waitFor("marola needs")) << columns << "\n" << tm.capture();
    // The wait above is satisfied by the first two words; the pause lets the remaining lines
    // arrive before the capture.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The message, its lines joined, is whole; no line is wider than the terminal.
    std::istringstream rows(tm.capture());
    std::string line, joined;
    while (std::getline(rows, line)) {
      // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line is
      // erased and then skipped as empty.
      line.erase(line.find_last_not_of(' ') + 1);
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
      if (line.empty()) continue;
      joined += (joined.empty() ? "" : " ") + line;
    }
    // Joining with single spaces restores the sentence if the lines were broken between words; a
    // split or lost word makes it differ. The height stays 25, so the width alone is too small
    // here.
    EXPECT_EQ(joined, "marola needs a terminal of at least 80 columns by 25 rows; this one is " +
                          std::to_string(columns) + " by 25.")
        << tm.capture();
  }
  tm.resize(80, 25);
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();
  EXPECT_NE(tm.capture().find("  1  Gas Properties from composition        11  Bubble Pt. Pressure"), std::string::npos);
  // After two shrinks and a redraw the program still takes an entry and ends normally.
  tm.enter("20");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

// Keys typed while the size message shows do not reach the hidden screen.
TEST(RealTerminal, KeysTypedWhileTooSmallAreDropped) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.resize(60, 25);
  ASSERT_TRUE(tm.waitFor("marola needs")) << tm.capture();
  // Both are chosen to be noticed if they were kept: 20 with Enter would end the program, and the
  // 7 would stand in the entry field.
  tm.enter("20");
  tm.type("7");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  tm.resize(80, 25);
  ASSERT_TRUE(tm.waitFor("  1  Gas Properties from composition")) << tm.capture();
  // Kept keys might be acted on just after the redraw, so the test waits a moment before it looks
  // for their effects.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::string screen = tm.capture();
  EXPECT_EQ(screen.find("[marola exited"), std::string::npos) << screen;
  EXPECT_NE(screen.find("select option & hit enter         ?\n"), std::string::npos) << screen;
  tm.enter("20");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

// A terminal that cannot place the cursor is refused at the start, by its
// TERM, and left in the modes it had.
TEST(RealTerminal, ATerminalWithoutCursorAddressingIsRefused) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  // stty -g writes the terminal's modes as one line that can be compared as text. The program's
  // message goes to a file, which leaves the screen to the exit line, and s carries the status
  // past the second stty.
  TmuxSession tm({}, std::string("stty -g > before.txt; TERM=dumb ") + MAROLA_EXE +
                         " 2> message.txt; s=$?; stty -g > after.txt; (exit $s)");
  ASSERT_TRUE(tm.waitFor("[marola exited 1]")) << tm.capture();
  auto read = [&tm](const char* name) {
    std::ifstream file(tm.directory() + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  EXPECT_EQ(read("message.txt"),
            "marola needs a terminal that can place the cursor; TERM=dumb cannot. Set TERM to the terminal in "
            "use, e.g. TERM=xterm-256color.\n");
  EXPECT_EQ(read("after.txt"), read("before.txt"));
  // A file that could not be read gives an empty text, and two empty texts would pass the
  // comparison above.
  EXPECT_FALSE(read("before.txt").empty());
  // Nothing but the shell's own line is on the screen.
  std::istringstream rows(tm.capture());
  std::string line, shown;
  // Blank rows are dropped, so the comparison covers whatever text is on the screen, wherever it
  // stands.
  while (std::getline(rows, line))
    if (line.find_first_not_of(' ') != std::string::npos) shown += line + "\n";
  EXPECT_EQ(shown, "[marola exited 1]\n");
}

// A TERM that names no terminal curses knows, or no TERM at all, is refused
// at the start with what is wrong and how to set one, and the terminal is
// left in the modes it had.
TEST(RealTerminal, AnUnknownOrMissingTermIsNamedAndHowToSetOneSaid) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    const char* setting;  // before the program, in the shell
    std::string message;
  };
  const Case cases[] = {
      {"TERM=nosuch", "marola cannot start the terminal: the terminal type TERM=nosuch is unknown here. Set TERM "
                      "to the terminal in use, e.g. TERM=xterm-256color.\n"},
      {"TERM=", "marola cannot start the terminal: TERM is not set. Set it to the terminal in use, e.g. "
                "TERM=xterm-256color.\n"},
      {"unset TERM;", "marola cannot start the terminal: TERM is not set. Set it to the terminal in use, e.g. "
                      "TERM=xterm-256color.\n"},
  };
  for (const Case& c : cases) {
    TmuxSession tm({}, std::string("stty -g > before.txt; ") + c.setting + " " + MAROLA_EXE +
                           " 2> message.txt; s=$?; stty -g > after.txt; (exit $s)");
    ASSERT_TRUE(tm.waitFor("[marola exited 1]")) << c.setting << "\n" << tm.capture();
    auto read = [&tm](const char* name) {
      std::ifstream file(tm.directory() + "/" + name);
      std::stringstream text;
      text << file.rdbuf();
      return text.str();
    };
    EXPECT_EQ(read("message.txt"), c.message) << c.setting;
    EXPECT_EQ(read("after.txt"), read("before.txt")) << c.setting;
  }
}

// In CI a missing tmux fails the real-terminal tests instead of skipping them.
TEST(RealTerminalSupport, MissingTmuxFailsUnderCi) {
  // The destructor puts the variables back however the test is left, so later tests find tmux
  // again. The values are copied into strings because setenv may invalidate what getenv returned,
  // and hadCi tells an unset CI from an empty one.
  struct Environment {
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    std::string ci = getenv("CI") ? getenv("CI") : "";
    bool hadCi = getenv("CI") != nullptr;
    ~Environment() {
      setenv("PATH", path.c_str(), 1);
      if (hadCi) setenv("CI", ci.c_str(), 1);
      else unsetenv("CI");
    }
  } saved;
  setenv("PATH", "/nonexistent", 1);
  setenv("CI", "true", 1);
  // The macro demands exactly one failure with this text. The EXPECT_FALSE inside passes, so the
  // failure has to come from available() itself; a result of true would add a second one and be
  // caught too.
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TmuxSession::available()), "tmux is not installed, and CI is set");
  unsetenv("CI");
  EXPECT_FALSE(TmuxSession::available());  // a skip, no failure, outside CI
}

}  // namespace
}  // namespace marola
