#include "water/gas_water_ratio_screen.hpp"
#include "water/water_compressibility.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/scripted_terminal.hpp"
#include "shell/main_menu.hpp"
#include "support/form_fields.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::expectRequestedFields;
using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

// Rsw = A + B P + C P^2, worked by hand:
//   T = 200: A = 2.12 + .69 - 1.436 = 1.374, B = .0107 - .01052 + .00592 =
//   .0061, C = -8.75e-07 + 7.8e-07 - 4.08e-07 = -5.03e-07; at 2000 psia
//   Rsw = 1.374 + 12.2 - 2.012 = 11.562.
//   T = 90: A = 2.13971, B = .0071648, C = -6.0662e-07; at 500 psia
//   Rsw = 2.13971 + 3.5824 - .151655 = 5.570455.
TEST(GasWaterRatio, PureWaterCorrelation) {
  const struct {
    float p;
    float t;
    double rsw;
  } cases[] = {
      {2000, 200, 11.562}, {500, 90, 5.570455},   {5000, 250, 21.30125},
      {1000, 80, 8.97716}, {6000, 250, 22.18875}, {3000, 150, 15.57425},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(pureWaterGasWaterRatio(c.p, c.t).value, c.rsw, 2e-6 * c.rsw) << c.p << " psia " << c.t << " F";
  // C P^2 beyond single precision.
  EXPECT_EQ(pureWaterGasWaterRatio(3e30f, 200).fault, Fault::notComputable);
}

TEST(GasWaterRatio, SalinityFactor) {
  const struct {
    float s;
    float t;
    double f;
  } cases[] = {
      {3, 200, 0.8779},       // 1 - 3 (.0753 - .0346)
      {0, 200, 1},            // fresh water: both lines equal
      {1, 100, 0.942},        // 1 - (.0753 - .0173)
      {0.5f, 250, 0.983975},  // 1 - .5 (.0753 - .04325)
  };
  for (const auto& c : cases)
    EXPECT_NEAR(gasWaterSalinityFactor(c.s, c.t).value, c.f, 1e-7) << c.s << " % " << c.t << " F";
  EXPECT_FLOAT_EQ(saltWeightPercentFromPpm(30000), 3);
  EXPECT_FLOAT_EQ(saltWeightPercentFromPpm(250000), 25);
  EXPECT_EQ(saltWeightPercentFromPpm(0), 0);
}

// Option 13 from the main menu on a fresh table: the form asks for
// pressure, temperature and salt content; the two result lines, then the
// menu's question.
TEST(GasWaterRatioScreen, FromTheMenu) {
  ScriptedSession t("13\r2000\r200\r30000\r<Esc>|n");
  Session& s = t.session;
  EXPECT_TRUE(mainMenuPass(s));
  EXPECT_EQ(screenText(t.screen(), 1, 9),
            "                                                                                |\n"
            " Gas/Water Ratio = 1.15620E+01 scf/bbl                                          |\n"
            "                                                                                |\n"
            " Gas/Water Ratio, (brine corrected)=1.01503E+01                                 |\n"
            "                                                                                |\n"
            "Back in Main Menu.  Would you like to try another option?                       |\n"
            "                                                                                |\n"
            " Hit x to Exit, any other key to try again!                                     |\n"
            "                                                                                |\n");
  EXPECT_TRUE(t.terminal.finished());

  const WorkingVariables& w = s.work;
  EXPECT_EQ(w.pressure, 2000);
  EXPECT_EQ(w.temperatureF, 200);
  EXPECT_EQ(w.saltConcentration, 30000);
  EXPECT_FLOAT_EQ(w.saltWeightPercent, 3);
  EXPECT_FLOAT_EQ(w.gasWaterRatio, 11.562f);
  EXPECT_FLOAT_EQ(w.salinityFactor, 0.8779f);
  EXPECT_FLOAT_EQ(w.brineGasWaterRatio, 10.150280f);  // .8779 x 11.562
  EXPECT_EQ(s.waterOption, 0);
  EXPECT_EQ(s.propertyNumber, 13);
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.showResults, 1);

  expectRequestedFields(s, {field::pressure, field::temperature, field::saltConcentration});
}

TEST(GasWaterRatioScreen, FreshWaterGivesEqualLines) {
  ScriptedSession t("2000\r200\r0\r<Esc>");
  Session& s = t.session;
  s.showResults = 1;
  gasWaterRatioScreen(s);
  EXPECT_EQ(rowText(t.screen(), 2), " Gas/Water Ratio = 1.15620E+01 scf/bbl");
  EXPECT_EQ(rowText(t.screen(), 4), " Gas/Water Ratio, (brine corrected)=1.15620E+01");
  EXPECT_EQ(s.work.salinityFactor, 1);
}

TEST(GasWaterRatioScreen, ColoursOfTheLines) {
  ScriptedSession t("2000\r200\r0\r<Esc>");
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.showResults = 1;
  gasWaterRatioScreen(s);
  // The pure-water line in the colours the form left (standard 2), the
  // brine line in standard foreground 1; standard foreground 2 after.
  EXPECT_EQ(t.session.console.screen().at(2, 2).fg, 15);
  EXPECT_EQ(t.session.console.screen().at(2, 2).bg, 6);
  EXPECT_EQ(t.session.console.screen().at(4, 2).fg, 14);
  EXPECT_EQ(s.console.foreground(), 15);
}

// The loop tests the temperature first and shows one message at a time;
// each failure waits, then the form comes back until every value passes.
TEST(GasWaterRatioScreen, RetryLoopOneMessageAtATime) {
  // Pressure 6000 and temperature 300 are both out of range.
  const std::string first = "6000\r300\r1000\r<Esc>";
  // Second pass: the form offers the three values; Down puts the marker on
  // T: 200, Esc.
  const std::string second = "\r<Down>200\r<Esc>";
  // Third pass: Up starts the marker on the pressure: 2000, Esc.
  const std::string third = "\r<Up>2000\r<Esc>";

  {
    ScriptedSession t(first);
    t.session.showResults = 1;
    EXPECT_THROW(gasWaterRatioScreen(t.session), ScriptExhausted);
    EXPECT_EQ(screenText(t.screen(), 1, 5),
              "                                                                                |\n"
              "ERROR in prop.  13                                                              |\n"
              "  T= 300  not in range  90  to  250                                             |\n"
              " hit ENTER  to try again.?                                                      |\n"
              "                                                                                |\n");
    EXPECT_EQ(t.session.errorFlag, 1);
  }
  {
    ScriptedSession t(first + second);
    t.session.showResults = 1;
    EXPECT_THROW(gasWaterRatioScreen(t.session), ScriptExhausted);
    EXPECT_EQ(screenText(t.screen(), 1, 4),
              "                                                                                |\n"
              "ERROR in prop.  13                                                              |\n"
              "  P= 6000  not in range  500  to  5000                                          |\n"
              " hit ENTER  to try again.?                                                      |\n");
  }
  ScriptedSession t(first + second + third);
  Session& s = t.session;
  s.showResults = 1;
  gasWaterRatioScreen(s);
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(rowText(t.screen(), 2), " Gas/Water Ratio = 1.15620E+01 scf/bbl");
  EXPECT_EQ(s.work.pressure, 2000);
  EXPECT_EQ(s.work.temperatureF, 200);
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.showResults, 1);
}

// The bounds of option 13: 90 to 250 deg F, 500 to 5000 psia, 0 to 30000
// ppm, all closed. A value outside stops at its message.
TEST(GasWaterRatioScreen, RangeBounds) {
  const struct {
    const char* p;
    const char* t;
    const char* ppm;
    const char* message;  // row 3, or nullptr when the values pass
  } cases[] = {
      {"2000", "90", "1000", nullptr},
      {"2000", "250", "1000", nullptr},
      {"500", "200", "1000", nullptr},
      {"5000", "200", "1000", nullptr},
      {"2000", "200", "0", nullptr},
      {"2000", "200", "30000", nullptr},
      {"2000", "89.9", "1000", "  T= 89.9  not in range  90  to  250                                            |\n"},
      {"2000", "250.1", "1000", "  T= 250.1  not in range  90  to  250                                           |\n"},
      {"499", "200", "1000", "  P= 499  not in range  500  to  5000                                           |\n"},
      {"5001", "200", "1000", "  P= 5001  not in range  500  to  5000                                          |\n"},
      {"2000", "200", "-1", "ppm NaCl=-1  not in range 0 to  30000                                           |\n"},
      {"2000", "200", "30001", "ppm NaCl= 30001  not in range 0 to  30000                                       |\n"},
  };
  for (const auto& c : cases) {
    ScriptedSession t(std::string(c.p) + "\r" + c.t + "\r" + c.ppm + "\r<Esc>");
    Session& s = t.session;
    s.showResults = 1;
    const std::string label = std::string(c.p) + " psia, " + c.t + " F, " + c.ppm + " ppm";
    if (c.message) {
      EXPECT_THROW(gasWaterRatioScreen(s), ScriptExhausted) << label;
      EXPECT_EQ(rowText(t.screen(), 2), "ERROR in prop.  13") << label;
      EXPECT_EQ(screenText(t.screen(), 3, 3), c.message) << label;
    } else {
      gasWaterRatioScreen(s);
      EXPECT_EQ(s.errorFlag, 0) << label;
      EXPECT_EQ(rowText(t.screen(), 2).substr(0, 19), " Gas/Water Ratio = ") << label;
      EXPECT_TRUE(t.terminal.finished()) << label;
    }
  }
}

// The input loop as a silent caller runs it: the range messages show, but
// no result line; nothing is computed.
TEST(ReadWaterInputs, SilentCallerOnlyGathersTheInputs) {
  ScriptedSession t("2000\r300\r1000\r<Esc>\r<Down>200\r<Esc>");
  Session& s = t.session;
  s.showResults = 0;
  WorkingVariables& w = s.work;
  readWaterInputs(s, [&w] {
    return checkWaterRanges(kGasWaterRatioRanges, w.pressure, w.temperatureF, w.saltConcentration);
  });
  EXPECT_TRUE(t.terminal.finished());
  EXPECT_EQ(screenText(t.screen(), 1, 3),
            "                                                                                |\n"
            "                                                                                |\n"
            "                                                                                |\n");
  EXPECT_EQ(s.work.gasWaterRatio, 0);
  EXPECT_EQ(s.work.temperatureF, 200);
  EXPECT_FLOAT_EQ(s.work.saltWeightPercent, 0.1f);
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.showResults, 0);
}

// The ratios without the range checks, as the gas-saturated water
// compressibility forms them: a pressure far outside the ranges gets a
// refusal, never inf.
TEST(GasWaterRatiosOf, ThreeValuesOrARefusal) {
  const Result<GasWaterRatioResult> r = gasWaterRatiosOf(500, 90, 1);
  ASSERT_TRUE(r.ok());
  EXPECT_FLOAT_EQ(r->gasWaterRatio, 5.570455f);
  // F = 1 - (.0753 - .01557) = .94027
  EXPECT_FLOAT_EQ(r->salinityFactor, 0.94027f);
  EXPECT_FLOAT_EQ(r->brineGasWaterRatio, 5.2377317f);

  const Result<GasWaterRatioResult> beyond = gasWaterRatiosOf(3e30f, 200, 0);
  ASSERT_FALSE(beyond.ok());
  EXPECT_EQ(beyond.diagnostic().screenText, "ERROR: in gas/water ratio, Rsw cannot be computed for these inputs");
  EXPECT_EQ(beyond.diagnostic().prompt, " hit ENTER to continue.");
}

}  // namespace
}  // namespace marola
