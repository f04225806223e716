// Option 17 in the built program under a real terminal.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::menuAtOnceThenExit;
using testing::TmuxSession;

// Brine at 2000 psia, 200 deg F and 30000 ppm: cw = 3.17368e-06 and
// cb = .925276 cw = 2.93653e-06 (worked by hand in the unit tests).
TEST(WaterTerminal, BrineCompressibilityInARealTerminal) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("17");
  ASSERT_TRUE(tm.waitFor(" Hit option #")) << tm.capture();
  EXPECT_NE(tm.capture().find("  3  Isothermal compressibility of brine"), std::string::npos);
  tm.type("3");

  ASSERT_TRUE(tm.waitFor("Input the following data:")) << tm.capture();
  for (const char* value : {"2000", "200", "30000"}) tm.enter(value);
  ASSERT_TRUE(tm.waitFor(" If all values are as desired, hit ESC")) << tm.capture();
  tm.press("Escape");

  ASSERT_TRUE(tm.waitFor("To try another option, hit Enter; otherwise some other key.")) << tm.capture();
  const std::string screen = tm.capture();
  const std::string water = " Isothermal Compressibility of water=3.17368E-06 (1/psi)";
  const std::string brine = " Isothermal Compressibility of Brine=2.93653E-06 (1/psi)";
  const std::size_t waterAt = screen.find(water);
  ASSERT_NE(waterAt, std::string::npos) << screen;
  EXPECT_NE(screen.find(brine, waterAt), std::string::npos) << screen;

  // Another key than Enter: back to the main menu at once, no question.
  tm.enter("x");
  EXPECT_TRUE(menuAtOnceThenExit(tm));
}

}  // namespace
}  // namespace marola
