#include <gtest/gtest.h>

#include <string>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::formPrompt;
using testing::TmuxSession;

TEST(OilTerminal, BubblePointOptionInARealTerminal) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("11");
  ASSERT_TRUE(tm.waitFor("Input the following data:"));

  const struct {
    const char* name;
    const char* unit;
    const char* value;
  } entries[] = {
      {"Gas grav. ", "sp. gr.", ".75"}, {"Sep. P ", "psia    ", "110"},  {"Sep. T ", "deg F ", "90"},
      {"Oil grav. ", "API deg", "35"},  {"T    ", "deg F ", "200"},     {"Init. Gas/Oil ", "scf/bbl ", "500"},
  };
  for (const auto& e : entries) {
    const std::string prompt = formPrompt(e.name, e.unit);
    ASSERT_TRUE(tm.waitFor(prompt)) << e.name << "\n" << tm.capture();
    tm.type(e.value);
    ASSERT_TRUE(tm.waitFor(prompt + " " + e.value)) << tm.capture();
    tm.press("Enter");
  }
  ASSERT_TRUE(tm.waitFor(" If all values are as desired, hit ESC")) << tm.capture();
  tm.press("Escape");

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
