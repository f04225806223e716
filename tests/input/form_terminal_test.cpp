// The data-entry form in a real terminal, through option 6 (Z factor).
#include <gtest/gtest.h>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::TmuxSession;

TEST(RealTerminalForm, TypeMoveWithArrowsRetypeAndLeaveWithEsc) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("6");
  ASSERT_TRUE(tm.waitFor("Input the following data:")) << tm.capture();

  // Line by line: pressure, a wrong critical pressure, temperature, critical temperature.
  for (const char* value : {"2000", "500", "440.3", "600"}) {
    tm.enter(value);
  }
  ASSERT_TRUE(tm.waitFor(" Otherwise, use Up or Down Arrow to locate, then Enter.")) << tm.capture();
  // The marker starts on the last line; two Ups reach "Crit. P ".
  tm.press("Up");
  tm.press("Up");
  tm.enter("1000");
  ASSERT_TRUE(tm.waitFor("    Crit. P        psia                 1000")) << tm.capture();
  tm.press("Escape");
  ASSERT_TRUE(tm.waitFor("If ok, hit Enter to proceed.")) << tm.capture();
  std::string screen = tm.capture();
  EXPECT_NE(screen.find("You entered Tr=1.50000"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Pr=2.00000"), std::string::npos) << screen;
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor("Exiting Zfac")) << tm.capture();
  EXPECT_NE(tm.capture().find("Z =0.82066"), std::string::npos) << tm.capture();
}

// Over the marker, Backspace takes back a typed character, and a value that
// is not a number is refused and typed again.
TEST(RealTerminalForm, BackspaceAndARefusedValueOverTheMarker) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("6");
  ASSERT_TRUE(tm.waitFor("Input the following data:")) << tm.capture();
  for (const char* value : {"2000", "500", "440.3", "600"}) tm.enter(value);
  ASSERT_TRUE(tm.waitFor(" Otherwise, use Up or Down Arrow to locate, then Enter.")) << tm.capture();
  tm.press("Up");
  tm.press("Up");
  tm.type("0,75");
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor("Not a number: \"0,75\". Type digits, e.g. 1500 or 1.5E3.")) << tm.capture();
  tm.type("2");
  tm.press("BSpace");
  tm.type("1000");
  ASSERT_TRUE(tm.waitFor("    Crit. P        psia               _ 1000\n")) << tm.capture();
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor("    T              deg F              _ 440.3")) << tm.capture();
  EXPECT_EQ(tm.capture().find("Not a number"), std::string::npos) << tm.capture();
  tm.press("Escape");
  ASSERT_TRUE(tm.waitFor("If ok, hit Enter to proceed.")) << tm.capture();
  EXPECT_NE(tm.capture().find("Pr=2.00000"), std::string::npos) << tm.capture();
}

}  // namespace
}  // namespace marola
