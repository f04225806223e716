#include <gtest/gtest.h>

#include <string>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::fillForm;
using testing::TmuxSession;

TEST(OilTerminal, BubblePointOptionInARealTerminal) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("11");
  ASSERT_TRUE(fillForm(tm, {{"Gas grav. ", "sp. gr.", ".75"},
                            {"Sep. P ", "psia    ", "110"},
                            {"Sep. T ", "deg F ", "90"},
                            {"Oil grav. ", "API deg", "35"},
                            {"T    ", "deg F ", "200"},
                            {"Init. Gas/Oil ", "scf/bbl ", "500"}}));

  ASSERT_TRUE(tm.waitFor(" Bubble Point P = 2452.95 psia")) << tm.capture();
  EXPECT_NE(tm.capture().find("           at T =  200 degF"), std::string::npos);
  ASSERT_TRUE(tm.waitFor("hit ENTER to continue.?"));
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor("Back in Main Menu.  Would you like to try another option?")) << tm.capture();
  tm.type("x");
  EXPECT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

}  // namespace
}  // namespace marola
