#include <gtest/gtest.h>

#include <string>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::fillForm;
using testing::menuAtOnceThenExit;
using testing::TmuxSession;
using testing::typeFormEntry;

// Option 18: the saturation pressure, then the viscosity with the
// temperature of 212 deg F offered again, then back to the main menu, which comes at once.
TEST(WaterTerminal, ViscosityAndSaturationPressureInARealTerminal) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("18");
  ASSERT_TRUE(tm.waitFor("      W A T E R    V I S C O S I T Y")) << tm.capture();
  ASSERT_TRUE(tm.waitFor(" Hit option number")) << tm.capture();

  tm.type("2");
  ASSERT_TRUE(fillForm(tm, {{"T    ", "deg F ", "212"}}));
  ASSERT_TRUE(tm.waitFor(" Saturation P =  14.71 psia")) << tm.capture();
  ASSERT_TRUE(tm.waitFor(" Hit Enter to proceed.?")) << tm.capture();
  tm.press("Enter");

  ASSERT_TRUE(tm.waitFor("  2  Saturation Pressure")) << tm.capture();
  tm.type("1");
  // T is known now: the form offers it for change.
  ASSERT_TRUE(tm.waitFor("Change any of these or <ESC> to calculate.")) << tm.capture();
  tm.press("Escape");
  ASSERT_TRUE(typeFormEntry(tm, {"Pressure ", "psia    ", "3000"}));
  ASSERT_TRUE(typeFormEntry(tm, {"Salt concen. ", "ppm     ", "30000"}));
  ASSERT_TRUE(tm.waitFor(" If all values are as desired, hit ESC")) << tm.capture();
  tm.press("Escape");
  ASSERT_TRUE(tm.waitFor("Viscosity (water) =  0.2830, centipoise")) << tm.capture();
  EXPECT_NE(tm.capture().find("          (brine) =  0.3046, centipoise"), std::string::npos) << tm.capture();
  ASSERT_TRUE(tm.waitFor(" Hit Enter to proceed.?")) << tm.capture();
  tm.press("Enter");

  ASSERT_TRUE(tm.waitFor("  3  Return to Main Menu")) << tm.capture();
  tm.type("3");
  EXPECT_TRUE(menuAtOnceThenExit(tm));
}

}  // namespace
}  // namespace marola
