#include <gtest/gtest.h>

#include <string>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::fillForm;
using testing::menuAtOnceThenExit;
using testing::TmuxSession;

TEST(OilCalculationsTerminal, FormationVolumeFactorAboveTheBubblePoint) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("7");
  ASSERT_TRUE(fillForm(tm, {{"Sep. P ", "psia    ", "110"},
                            {"Sep. T ", "deg F ", "90"},
                            {"Gas grav. ", "sp. gr.", ".75"},
                            {"Oil grav. ", "API deg", "35"},
                            {"Pressure ", "psia    ", "3000"},
                            {"T    ", "deg F ", "200"},
                            {"Bub. Pt. P", "psia    ", "2000"}}));
  // Above the bubble point the form comes back for the initial ratio.
  ASSERT_TRUE(fillForm(tm, {{"Init. Gas/Oil ", "scf/bbl ", "500"}}));

  ASSERT_TRUE(tm.waitFor("  Oil Formation Volume Factor=1.24185E+00(bbl/STB)")) << tm.capture();
  const std::string screen = tm.capture();
  EXPECT_NE(screen.find("  Oil Formation Vol. Factor  =1.25880E+00,(bbl/STB)\n"
                        "                        at T = 200.00 degF\n"
                        "      at bubble pt. pressure =2000.00 psia\n"
                        "\n"
                        "  Oil Formation Volume Factor=1.24185E+00(bbl/STB)\n"
                        "                         at P=3000.00(psia)\n"),
            std::string::npos)
      << screen;
  ASSERT_TRUE(tm.waitFor("Back in Main Menu.  Would you like to try another option?")) << tm.capture();
  tm.type("x");
  EXPECT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

TEST(OilCalculationsTerminal, ViscosityAboveTheBubblePoint) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not available";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu()) << tm.capture();
  tm.enter("9");
  ASSERT_TRUE(tm.waitFor("Hit Option Number")) << tm.capture();
  EXPECT_NE(tm.capture().find("       O I L   V I S C O S I T Y\n\n"
                              "  1  Live Oil at or below Bubble Pt.\n"
                              "  2  Dead Oil\n"
                              "  3  Live Oil above Bubble Pt.\n"
                              "  4  Return to Main Menu\n"),
            std::string::npos)
      << tm.capture();
  tm.type("3");
  ASSERT_TRUE(fillForm(tm, {{"Pressure ", "psia    ", "4000"}, {"Init. Gas/Oil ", "scf/bbl ", "500"}}));
  // The gas/oil-ratio form: the pressure is set, the rest asked for.
  ASSERT_TRUE(fillForm(tm,
                       {{"Gas grav. ", "sp. gr.", ".75"},
                        {"Oil grav. ", "API deg", "35"},
                        {"Sep. P ", "psia    ", "110"},
                        {"Sep. T ", "deg F ", "90"},
                        {"T    ", "deg F ", "200"}},
                       true));

  ASSERT_TRUE(tm.waitFor(" Live Oil Viscosity above bubble pt.=6.68890E-01 cp")) << tm.capture();
  EXPECT_NE(tm.capture().find(" Live Oil Viscosity above bubble pt.=6.68890E-01 cp\n"
                              "                                at T= 200 degF\n"
                              "                                   P= 4000 psia\n"
                              "\n"
                              " Hit Enter to continue ?"),
            std::string::npos)
      << tm.capture();
  // Enter alone: back to the sub-menu; 4: the main menu at once.
  tm.press("Enter");
  ASSERT_TRUE(tm.waitFor("  4  Return to Main Menu")) << tm.capture();
  tm.type("4");
  EXPECT_TRUE(menuAtOnceThenExit(tm));
}

}  // namespace
}  // namespace marola
