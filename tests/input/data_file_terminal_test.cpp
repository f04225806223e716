// Option 19 in a real terminal: data saved in one run are loaded in the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::TmuxSession;

// The screen line that holds `text`, or "" when none does.
std::string lineWith(const std::string& screen, const std::string& text) {
  // The first line with the text wins, so callers pass text that no earlier line holds, with
  // blanks around a short name such as T. The empty result makes the check on the line's end fail
  // instead of stopping the test.
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) return line;
  return {};
}

bool endsWith(const std::string& line, const std::string& tail) {
  // For a line of blanks the search finds nothing, and adding 1 to npos wraps to 0, which leaves
  // an empty string. The length test comes first because the subtraction after it would wrap for a
  // line shorter than the tail.
  std::string trimmed = line.substr(0, line.find_last_not_of(' ') + 1);
  return trimmed.size() >= tail.size() && trimmed.compare(trimmed.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(RealTerminalDataFile, SaveQuitStartAgainAndLoad) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession first;
  ASSERT_TRUE(first.reachMainMenu()) << first.capture();

  // A composition for option 1.
  first.enter("1");
  ASSERT_TRUE(first.waitFor("Have you read data from the disk (y/n)?")) << first.capture();
  // Each key is sent only after its prompt has appeared, since the program runs beside the test
  // and an early key could reach another question. This question takes a single key; the count
  // below is a line and needs Enter.
  first.type("n");
  ASSERT_TRUE(first.waitFor(" Enter total number of components ?")) << first.capture();
  first.enter("3");
  const char* const entries[] = {"C1,80", "C2,15", "CO2,5"};
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(first.waitFor(" Enter name and mol % of component # " + std::to_string(k + 1))) << first.capture();
    first.enter(entries[k]);
  }
  ASSERT_TRUE(first.waitFor(" Hit option number")) << first.capture();
  first.type("6");
  ASSERT_TRUE(first.waitFor("select option & hit enter         ?")) << first.capture();

  // Inputs and results of option 6.
  first.enter("6");
  ASSERT_TRUE(first.waitFor("Input the following data:")) << first.capture();
  // Pressure, critical pressure, temperature and critical temperature, in the order asked. With
  // 459.7 added, 440.3 F is 900 R, and 900 / 600 gives the Tr of 1.50000 that the second run must
  // show from the loaded data.
  for (const char* value : {"2000", "1000", "440.3", "600"}) first.enter(value);
  ASSERT_TRUE(first.waitFor(" Otherwise, use Up or Down Arrow to locate, then Enter.")) << first.capture();
  first.press("Escape");
  ASSERT_TRUE(first.waitFor("If ok, hit Enter to proceed.")) << first.capture();
  first.press("Enter");
  ASSERT_TRUE(first.waitFor(" Hit x to Exit, any other key to try again!")) << first.capture();
  first.type("n");

  // Save, and leave the program.
  ASSERT_TRUE(first.waitFor("select option & hit enter         ?")) << first.capture();
  first.enter("19");
  ASSERT_TRUE(first.waitFor("   Select an option.")) << first.capture();
  first.type("1");
  ASSERT_TRUE(first.waitFor(" Enter file name where data are to be saved.")) << first.capture();
  first.enter("run.dat");
  ASSERT_TRUE(first.waitFor("select option & hit enter         ?")) << first.capture();
  first.enter("20");
  ASSERT_TRUE(first.waitFor("[marola exited 0]")) << first.capture();
  first.close();

  // Binary mode keeps the CR LF pairs as they are. The count and the total, each with its line
  // end, make 3 + 5 = 8 bytes.
  std::ifstream file(std::filesystem::path(first.directory()) / "run.dat", std::ios::binary);
  std::string head(8, '\0');
  file.read(head.data(), 8);
  EXPECT_EQ(head, "3\r\n100\r\n");

  // A new run in the same folder.
  TmuxSession second(first.directory());
  ASSERT_TRUE(second.reachMainMenu()) << second.capture();
  second.enter("19");
  ASSERT_TRUE(second.waitFor("   Select an option.")) << second.capture();
  second.type("2");
  ASSERT_TRUE(second.waitFor(" Enter file name where data are saved.")) << second.capture();
  second.enter("run.dat");
  ASSERT_TRUE(second.waitFor("select option & hit enter         ?")) << second.capture();

  // The form offers the loaded values: nothing is asked line by line.
  second.enter("6");
  // The plural Arrows belongs to the second section of the form; the first says Arrow. Waiting for
  // it shows that all four inputs came from the file.
  ASSERT_TRUE(second.waitFor(" Otherwise, use Up or Down Arrows to locate, then Enter.")) << second.capture();
  std::string screen = second.capture();
  EXPECT_NE(screen.find("    Change any of these or <ESC> to calculate."), std::string::npos) << screen;
  EXPECT_TRUE(endsWith(lineWith(screen, "Pressure "), "2.00000E+03")) << screen;
  EXPECT_TRUE(endsWith(lineWith(screen, "Crit. P "), "1.00000E+03")) << screen;
  EXPECT_TRUE(endsWith(lineWith(screen, "    T    "), "4.40300E+02")) << screen;
  EXPECT_TRUE(endsWith(lineWith(screen, "Crit. T "), "6.00000E+02")) << screen;
  second.press("Escape");
  ASSERT_TRUE(second.waitFor("If ok, hit Enter to proceed.")) << second.capture();
  EXPECT_NE(second.capture().find("You entered Tr=1.50000"), std::string::npos) << second.capture();
  second.press("Enter");
  ASSERT_TRUE(second.waitFor("Exiting Zfac")) << second.capture();
  EXPECT_NE(second.capture().find("Z =0.82066"), std::string::npos) << second.capture();
  ASSERT_TRUE(second.waitFor(" Hit x to Exit, any other key to try again!")) << second.capture();
  second.type("n");

  // Option 1 uses the loaded composition after "y".
  ASSERT_TRUE(second.waitFor("select option & hit enter         ?")) << second.capture();
  second.enter("1");
  ASSERT_TRUE(second.waitFor("Have you read data from the disk (y/n)?")) << second.capture();
  second.type("y");
  ASSERT_TRUE(second.waitFor(" Hit option number")) << second.capture();
  second.type("1");
  ASSERT_TRUE(second.waitFor("Enter x to return to Main Menu?")) << second.capture();
  // The mole percents 80, 15 and 5 come back as fractions, and the names follow the component
  // numbers in the file.
  EXPECT_NE(second.capture().find("0.80000 C1\n0.15000 C2\n0.05000 CO2\n\nGas Gravity=0.67483\n"), std::string::npos)
      << second.capture();
  second.enter("x");
  ASSERT_TRUE(second.waitFor("select option & hit enter         ?")) << second.capture();
  second.enter("20");
  ASSERT_TRUE(second.waitFor("[marola exited 0]")) << second.capture();
}

}  // namespace
}  // namespace marola
