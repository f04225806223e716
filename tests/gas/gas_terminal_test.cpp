// Options 6 and 2 in the built program under a real terminal.
#include <gtest/gtest.h>

#include "console/number_format.hpp"
#include "gas/gas_fvf_screen.hpp"
#include "gas/z_factor_screen.hpp"
#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::TmuxSession;

// Types values into the first section of the form, one line each, and leaves it.
void fillForm(TmuxSession& tm, std::initializer_list<const char*> values) {
  ASSERT_TRUE(tm.waitFor("Input the following data:")) << tm.capture();
  for (const char* value : values) {
    tm.enter(value);
  }
  ASSERT_TRUE(tm.waitFor(" If all values are as desired, hit ESC")) << tm.capture();
  tm.press("Escape");
}

// The text on the screen after `label`, up to the end of its line.
std::string after(const std::string& screen, const std::string& label) {
  std::size_t at = screen.find(label);
  if (at == std::string::npos) return {};
  at += label.size();
  return screen.substr(at, screen.find('\n', at) - at);
}

TEST(GasRealTerminal, ZFactorEndToEnd) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.type("6");
  tm.press("Enter");
  // Tr = (140.3 + 459.7) / 400 = 1.5, Pr = 1400 / 700 = 2.
  fillForm(tm, {"1400", "700", "140.3", "400"});
  ASSERT_TRUE(tm.waitFor("Otherwise hit n")) << tm.capture();
  EXPECT_EQ(after(tm.capture(), "You entered Tr="), "1.50000");
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor(" Hit x to Exit, any other key to try again!")) << tm.capture();
  std::string screen = tm.capture();
  EXPECT_EQ(after(screen, "         Z ="), "0.82066") << screen;
  EXPECT_EQ(after(screen, "     at Tr= "), "1.50000") << screen;
  EXPECT_EQ(after(screen, "(pseudoreduced Density ="), " .4386697 )") << screen;
  EXPECT_NE(screen.find(" Exiting Zfac"), std::string::npos) << screen;
  tm.type("x");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

TEST(GasRealTerminal, GasFormationVolumeFactorEndToEnd) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.type("2");
  tm.press("Enter");
  // "Std. P " left empty: 14.65 psia.
  fillForm(tm, {"2000", "700", "150", "400", ""});
  ASSERT_TRUE(tm.waitFor(" Hit x to Exit, any other key to try again!")) << tm.capture();
  std::string screen = tm.capture();
  // Tr 1.52425, Pr 2.857: Z 0.79339 (the Standing-Katz chart reads about
  // 0.79 there); Bg = 14.65 x 0.79339 x 609.7 / (520 x 2000).
  EXPECT_EQ(after(screen, "Gas Formation Volume Factor=   "), "+6.8140920E-03 cu ft/scf") << screen;
  EXPECT_NE(screen.find("         at P= 2000  psia"), std::string::npos) << screen;
  EXPECT_NE(screen.find("            T= 150  degF"), std::string::npos) << screen;
  EXPECT_NE(screen.find(" Normal exit from gas formation vol. factor"), std::string::npos) << screen;

  // The table kept 0 for "Std. P ": option 2 asks for it again.
  tm.type("a");
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();
  tm.type("2");
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor("Input the following data:")) << tm.capture();
  screen = tm.capture();
  EXPECT_NE(screen.find("    Std. P         psia               ?"), std::string::npos) << screen;
  tm.type("15.025");
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor(" If all values are as desired, hit ESC")) << tm.capture();
  tm.press("Escape");
  ASSERT_TRUE(tm.waitFor("Change any of these or <ESC> to calculate.")) << tm.capture();
  EXPECT_NE(tm.capture().find("    Pressure       psia      2.00000E+03"), std::string::npos) << tm.capture();
  tm.press("Escape");
  ASSERT_TRUE(tm.waitFor(" Hit x to Exit")) << tm.capture();
  // The same Z at a base pressure of 15.025 psia.
  EXPECT_EQ(after(tm.capture(), "Gas Formation Volume Factor=   "), "+6.9885140E-03 cu ft/scf");
  tm.type("x");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

}  // namespace
}  // namespace marola
