// Option 15 in the built program under a real terminal.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::fillForm;
using testing::formPrompt;
using testing::TmuxSession;

// Below the bubble point (2000 psia, Pb 2452.95 psia) with saturations of
// 20, 30 and 40 %: the warning, the form for the critical values, then
//   ct = 2/9 cg + 3/9 co + 4/9 cw + cf
//      = 2/9 5.21648e-04 + 3/9 1.73935e-04 + 4/9 3.06377e-06 + 3.64682e-06
//      = 1.78909e-04 1/psi
// (the terms worked out in the unit tests).
TEST(MultiphaseTerminal, TotalCompressibilityBelowTheBubblePoint) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("15");
  ASSERT_TRUE(fillForm(tm, {{"CO2 ", "Mol frac", ""},
                            {"H2S ", "Mol frac", ""},
                            {"N2  ", "Mol frac", ""},
                            {"Gas grav. ", "sp. gr.", ".75"},
                            {"Oil grav. ", "API deg", "35"},
                            {"Pressure ", "psia    ", "2000"},
                            {"Init. Gas/Oil ", "scf/bbl ", "500"},
                            {"Sep. P ", "psia    ", "110"},
                            {"Sep. T ", "deg F ", "90"},
                            {"Gas Sat. ", "%       ", "20"},
                            {"Oil Sat. ", "%       ", "30"},
                            {"Water Sat. ", "%       ", "40"},
                            {"T    ", "deg F ", "200"},
                            {"Porosity ", "%       ", "20"},
                            {"Salt concen. ", "ppm     ", "10000"}}));

  ASSERT_TRUE(tm.waitFor("hit ENTER to continue.?")) << tm.capture();
  std::string screen = tm.capture();
  EXPECT_NE(screen.find("     C o m p u t i n g ..."), std::string::npos) << screen;
  EXPECT_NE(screen.find("Warning! saturations not equal 100. Being normalized."), std::string::npos) << screen;
  tm.press("Enter");

  // Below the bubble point: the critical values are asked for.
  ASSERT_TRUE(tm.waitFor(formPrompt("Crit. P ", "psia    "))) << tm.capture();
  tm.enter("670");
  ASSERT_TRUE(tm.waitFor(formPrompt("Crit. T ", "deg R "))) << tm.capture();
  tm.enter("400");
  ASSERT_TRUE(tm.waitFor(" If all values are as desired, hit ESC")) << tm.capture();
  tm.press("Escape");

  ASSERT_TRUE(tm.waitFor("Total Isotherm. Compressibility=1.78909E-04 (1/psi)")) << tm.capture();
  ASSERT_TRUE(tm.waitFor("Back in Main Menu.  Would you like to try another option?")) << tm.capture();
  tm.type("x");
  EXPECT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

}  // namespace
}  // namespace marola
