// Option 1 in a real terminal, with the gasprop installed beside the built
// executable (the program starts in an empty folder).
#include <gtest/gtest.h>

#include "support/tmux_session.hpp"

namespace marola {
namespace {

using testing::TmuxSession;

TEST(RealTerminal, ThreeComponentGasGravityAndCriticalConstants) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tm;
  ASSERT_TRUE(tm.reachMainMenu("2")) << tm.capture();
  tm.enter("1");

  ASSERT_TRUE(tm.waitFor("Have you read data from the disk (y/n)?")) << tm.capture();
  tm.type("n");
  ASSERT_TRUE(tm.waitFor(" Enter total number of components ?")) << tm.capture();
  tm.enter("3");
  ASSERT_TRUE(tm.waitFor(" Enter name and mol % of component # 1")) << tm.capture();
  tm.enter("C1,80");
  ASSERT_TRUE(tm.waitFor(" Enter name and mol % of component # 2")) << tm.capture();
  tm.enter("C2,15");
  ASSERT_TRUE(tm.waitFor(" Enter name and mol % of component # 3")) << tm.capture();
  tm.enter("CO2,5");
  ASSERT_TRUE(tm.waitFor(" Hit option number")) << tm.capture();
  tm.type("1");
  ASSERT_TRUE(tm.waitFor("Enter x to return to Main Menu?")) << tm.capture();
  std::string screen = tm.capture();
  // 0.8 x 0.5539 + 0.15 x 1.0382 + 0.05 x 1.5195 from the shipped table
  EXPECT_NE(screen.find(" For a gas composed of\n0.80000 C1\n0.15000 C2\n0.05000 CO2\n\nGas Gravity=0.67483\n"),
            std::string::npos)
      << screen;
  tm.enter("x");

  // The composition stays for the next use of the option.
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();
  tm.enter("1");
  ASSERT_TRUE(tm.waitFor("Have you read data from the disk (y/n)?")) << tm.capture();
  tm.type("y");
  ASSERT_TRUE(tm.waitFor(" Hit option number")) << tm.capture();
  tm.type("5");
  ASSERT_TRUE(tm.waitFor("Enter x to return to Main Menu?")) << tm.capture();
  screen = tm.capture();
  // A sour gas: the gas-condensate correlation at gravity 0.67483, 5 % CO2.
  EXPECT_NE(screen.find("0.05000 CO2\n Tc= 375.66 degR, Tc with Wichert-Aziz =  368.56\n"
                        " Pc=6.85506E+02 psia,   Pc with Wichert-Aziz =  672.5475\n"),
            std::string::npos)
      << screen;
  tm.enter("x");
  ASSERT_TRUE(tm.waitFor("select option & hit enter         ?")) << tm.capture();
  tm.enter("20");
  ASSERT_TRUE(tm.waitFor("[marola exited 0]")) << tm.capture();
}

}  // namespace
}  // namespace marola
