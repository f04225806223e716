#include "oil/bubble_point_screen.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/screen_text.hpp"

namespace marola {
namespace {

using namespace testing;  // the screen helpers of the test support

// Expected values below were worked out independently in double precision
// from the published Vazquez-Beggs formulas, each stored value rounded to
// single precision as the program stores it.

TEST(VazquezBeggsCoefficients, ThirtyApiTakesTheHeavyOilSet) {
  const struct {
    float api;
    double c1, c2, c3;
  } cases[] = {
      {15.3f, 0.0362, 1.0937, 25.724},
      {30.0f, 0.0362, 1.0937, 25.724},
      {30.01f, 0.0178, 1.187, 23.931},
      {59.5f, 0.0178, 1.187, 23.931},
  };
  for (const auto& c : cases) {
    const VazquezBeggsCoefficients k = vazquezBeggsCoefficients(c.api);
    EXPECT_EQ(k.c1, c.c1) << c.api;
    EXPECT_EQ(k.c2, c.c2) << c.api;
    EXPECT_EQ(k.c3, c.c3) << c.api;
  }
}

TEST(SeparatorCorrection, Cases) {
  const struct {
    float gasGravity, oilGravity, separatorTemperature, separatorPressure;
    float expected;
  } cases[] = {
      {0.75f, 35, 100, 100, 0.7407563328742981f},
      {0.8f, 25, 90, 50, 0.7616270780563354f},   // below 114.7 psia: lighter
      {0.9f, 30, 120, 300, 0.9799826741218567f},
      {0.65f, 45, 150, 535, 0.8234768509864807f},
      {1.1f, 18, 76, 30, 1.048183798789978f},
      // 114.7 psia is the reference separator: the gravity is unchanged.
      {0.7f, 40, 80, 114.7f, 0.7f},
      {0.53f, 59.5f, 150, 114.7f, 0.53f},
      {1.351f, 15.3f, 76, 114.7f, 1.351f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(separatorCorrectedGravity(c.gasGravity, c.oilGravity, c.separatorTemperature, c.separatorPressure),
                    c.expected)
        << c.gasGravity << " " << c.oilGravity << " " << c.separatorPressure;
  }
}

TEST(VazquezBeggsBubblePoint, Cases) {
  const struct {
    float initialGasOilRatio, correctedGasGravity, oilGravity, temperatureF;
    float x, pb;
  } cases[] = {
      {500, 0.75f, 35, 200, 10521.76953125f, 2445.957275390625f},
      {350, 0.8f, 25, 150, 4209.04833984375f, 2059.16455078125f},
      {800, 0.9f, 30, 180, 7348.78662109375f, 3427.577880859375f},  // 30 API: heavy-oil set
      {1200, 0.65f, 45, 250, 22743.2109375f, 4682.451171875f},
      {100, 1.1f, 18, 100, 1098.02685546875f, 602.7206420898438f},
  };
  for (const auto& c : cases) {
    const float tR = static_cast<float>(459.7 + c.temperatureF);
    const BubblePointResult r = vazquezBeggsBubblePoint(c.initialGasOilRatio, c.correctedGasGravity, c.oilGravity, tR);
    EXPECT_TRUE(r.ok());
    EXPECT_FLOAT_EQ(r.x, c.x) << c.initialGasOilRatio;
    EXPECT_FLOAT_EQ(r.bubblePointPressure, c.pb) << c.initialGasOilRatio;
  }
}

// 1/C2 is held in single precision, like every stored value: here that
// moves Pb by one float step (with 1/C2 in double it would be 4617.8853).
TEST(VazquezBeggsBubblePoint, ReciprocalOfC2IsASingle) {
  const float tR = static_cast<float>(459.7 + 200.0f);
  const BubblePointResult r = vazquezBeggsBubblePoint(1050, 0.7407563328742981f, 35, tR);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.x, 22371.443359375f);
  EXPECT_EQ(r.bubblePointPressure, 4617.884765625f);
}

TEST(VazquezBeggsGasOilRatio, Cases) {
  const struct {
    float correctedGasGravity, oilGravity, pressure, temperatureF;
    float rs, slope;
  } cases[] = {
      {0.75f, 35, 2000, 200, 393.73480224609375f, 0.2336816042661667f},
      {0.8f, 25, 1500, 150, 247.49996948242188f, 0.18046048283576965f},
      {0.9f, 30, 3000, 180, 691.5154418945312f, 0.2521034777164459f},
      {0.65f, 45, 5000, 250, 1297.19970703125f, 0.30795520544052124f},
      {1.1f, 18, 14.8f, 100, 1.735011100769043f, 0.1282149702310562f},
  };
  for (const auto& c : cases) {
    const float tR = static_cast<float>(459.7 + c.temperatureF);
    const GasOilRatioResult r = vazquezBeggsGasOilRatio(c.correctedGasGravity, c.oilGravity, c.pressure, tR);
    EXPECT_TRUE(r.ok());
    EXPECT_FLOAT_EQ(r.solutionGasOilRatio, c.rs) << c.pressure;
    EXPECT_FLOAT_EQ(r.gasOilRatioSlope, c.slope) << c.pressure;
  }
}

TEST(VazquezBeggs, NoResultRatherThanInfinityOrNaN) {
  const float big = std::numeric_limits<float>::max();
  EXPECT_FALSE(vazquezBeggsBubblePoint(500, 0.75f, 35, 0).ok());
  EXPECT_FALSE(vazquezBeggsBubblePoint(500, 0.75f, 35, -40).ok());
  EXPECT_FALSE(vazquezBeggsBubblePoint(500, 0, 35, 660).ok());
  EXPECT_FALSE(vazquezBeggsBubblePoint(big, 0.75f, 35, 660).ok());
  EXPECT_FALSE(vazquezBeggsBubblePoint(500, 0.75f, 35, 1e-5f).ok());  // exp overflows
  EXPECT_FALSE(vazquezBeggsGasOilRatio(0.75f, 35, 2000, 0).ok());
  EXPECT_FALSE(vazquezBeggsGasOilRatio(0.75f, 35, 0, 660).ok());
  EXPECT_FALSE(vazquezBeggsGasOilRatio(0.75f, 35, 2000, 5).ok());  // beyond single precision
}

// Option 11's inputs in range: Pb 2471.65 psia.
void bubblePointInputs(WorkingVariables& w) {
  w.gasGravity = 0.75f;
  w.oilGravity = 35;
  w.separatorTemperature = 100;
  w.separatorPressure = 100;
  w.temperatureF = 200;
  w.initialGasOilRatio = 500;
}

// Option 12's inputs in range: Rs 388.882 scf/STB.
void gasOilRatioInputs(WorkingVariables& w) {
  w.gasGravity = 0.75f;
  w.oilGravity = 35;
  w.separatorTemperature = 100;
  w.separatorPressure = 100;
  w.temperatureF = 200;
  w.pressure = 2000;
}

TEST(BubblePointCore, ResultScreenAndWait) {
  ScriptedSession t("\r");
  Session& s = t.session;
  s.showResults = 1;
  bubblePointInputs(s.work);
  s.work.pressure = 0;  // not tested in bubble-point mode
  EXPECT_TRUE(bubblePointCore(s));
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(screenText(t.screen(), 1, 6),
            "                                                                                |\n"
            " Bubble Point P = 2471.65 psia                                                  |\n"
            "           at T =  200 degF                                                     |\n"
            "                                                                                |\n"
            "hit ENTER to continue.?                                                         |\n"
            "                                                                                |\n");
  EXPECT_FLOAT_EQ(s.work.bubblePointPressure, 2471.64599609375f);
  EXPECT_FLOAT_EQ(s.work.correctedGasGravity, 0.7407563328742981f);
  EXPECT_EQ(s.work.temperatureR, static_cast<float>(459.7 + 200.0f));
  EXPECT_EQ(s.showResults, 1);
  EXPECT_EQ(s.bubblePointShowResults, 1);
  EXPECT_EQ(s.propertyNumber, 11);
  EXPECT_EQ(s.rangeCheckMode, 0);
  EXPECT_TRUE(t.terminal.finished());
}

TEST(BubblePointCore, ResultColours) {
  ScriptedSession t("\r");
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.standardColours2();  // as the form leaves them
  s.showResults = 1;
  bubblePointInputs(s.work);
  bubblePointCore(s);
  // The value line in the colours in effect, the temperature in standard
  // foreground 1, the rest in standard foreground 2.
  const std::string colours = screenColours(t.screen(), 2, 3);
  EXPECT_EQ(colours.substr(0, colours.find('\n')), "a=15/6 b=7/0 c=14/6");
  EXPECT_EQ(s.console.foreground(), 15);
}

TEST(BubblePointCore, SilentRunPrintsNothing) {
  ScriptedSession t;
  Session& s = t.session;
  s.showResults = 0;
  bubblePointInputs(s.work);
  EXPECT_TRUE(bubblePointCore(s));
  EXPECT_FLOAT_EQ(s.work.bubblePointPressure, 2471.64599609375f);
  EXPECT_EQ(s.showResults, 0);
  EXPECT_EQ(rowText(t.screen(), 1), "");
  EXPECT_EQ(rowText(t.screen(), 2), "");
}

TEST(BubblePointCore, TenThousandPsiaOrMoreOverflowsTheMask) {
  ScriptedSession t("\r");
  Session& s = t.session;
  s.showResults = 1;
  bubblePointInputs(s.work);
  s.work.gasGravity = 0.55f;
  s.work.oilGravity = 16;
  s.work.temperatureF = 80;
  s.work.initialGasOilRatio = 2500;
  EXPECT_TRUE(bubblePointCore(s));
  EXPECT_FLOAT_EQ(s.work.bubblePointPressure, 22985.517578125f);
  EXPECT_EQ(rowText(t.screen(), 2), " Bubble Point P = %22985.52 psia");
}

TEST(BubblePointCore, RangeFailureHaltsEvenWhenSilent) {
  for (int show : {1, 0}) {
    ScriptedSession t("\r");
    Session& s = t.session;
    s.showResults = show;
    bubblePointInputs(s.work);
    s.work.separatorTemperature = 200;
    s.work.bubblePointPressure = 1234;
    s.work.correctedGasGravity = 0.5f;
    EXPECT_FALSE(bubblePointCore(s));
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(screenText(t.screen(), 1, 4),
              "ERROR in Prop.  11 ,   Sep T= 200   Not in range 76 to 150.                     |\n"
              " hit ENTER to continue.?                                                        |\n"
              "Error in sub16: calculation halted.                                             |\n"
              "                                                                                |\n");
    EXPECT_EQ(s.work.bubblePointPressure, 1234);
    EXPECT_EQ(s.work.correctedGasGravity, 0.5f);
    EXPECT_EQ(s.showResults, show);
    EXPECT_EQ(s.rangeCheckMode, 0);
  }
}

TEST(BubblePointCore, BubblePointModeTestsGasGravityAgainstLightOilRange) {
  ScriptedSession t("\r");
  Session& s = t.session;
  s.showResults = 0;
  bubblePointInputs(s.work);
  s.work.gasGravity = 0.52f;
  s.work.pressure = 8000;
  s.work.bubblePointPressure = 100;  // below the pressure: still not the undersaturated ranges
  EXPECT_FALSE(bubblePointCore(s));
  EXPECT_EQ(rowText(t.screen(), 1), "ERROR in Prop.  11 ,   Gas grav. = .52   Not in range .53 to 1.259");
}

// An initial gas/oil ratio not above 0 or a temperature not above absolute
// zero: the message and its wait, shown even when silent, and no bubble point.
TEST(BubblePointCore, RatioAndTemperatureOutsideTheFormulaAreRefused) {
  const struct {
    float initialGasOilRatio, temperatureF;
    int showResults;
    const char* message;
  } cases[] = {
      {0, 200, 1, "ERROR in sub18: Initial gas/oil ratio = 0 , must be > 0."},
      {-5, 200, 1, "ERROR in sub18: Initial gas/oil ratio =-5 , must be > 0."},
      {500, -459.7f, 0, "ERROR in sub18: Temperature =-459.7 , must be > -459.7 deg F."},
      {500, -500, 0, "ERROR in sub18: Temperature =-500 , must be > -459.7 deg F."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ScriptedSession t("\r");
    Session& s = t.session;
    s.showResults = c.showResults;
    bubblePointInputs(s.work);
    s.work.initialGasOilRatio = c.initialGasOilRatio;
    s.work.temperatureF = c.temperatureF;
    s.work.bubblePointPressure = 1234;
    EXPECT_FALSE(bubblePointCore(s));
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(rowText(t.screen(), 1), "");
    EXPECT_EQ(rowText(t.screen(), 2), c.message);
    EXPECT_EQ(rowText(t.screen(), 3), "hit ENTER to continue.?");
    EXPECT_EQ(rowText(t.screen(), 4), "");
    EXPECT_EQ(s.work.bubblePointPressure, 1234);
    EXPECT_EQ(s.showResults, c.showResults);
    EXPECT_TRUE(t.terminal.finished());
  }
}

TEST(BubblePointFormula, AloneUsesTheHeldGravityAndItsOwnPrintFlag) {
  ScriptedSession t;
  Session& s = t.session;
  bubblePointInputs(s.work);
  s.work.gasGravity = 99;  // not read: the corrected gravity is taken as held
  s.work.correctedGasGravity = 0.75f;
  s.showResults = 1;
  s.bubblePointShowResults = 0;
  EXPECT_TRUE(bubblePointFormula(s));
  EXPECT_FLOAT_EQ(s.work.bubblePointPressure, 2445.957275390625f);
  EXPECT_EQ(s.showResults, 0);
  EXPECT_EQ(rowText(t.screen(), 2), "");
}

TEST(BubblePointFormula, NoCorrectedGravityIsReported) {
  ScriptedSession t("\r");
  Session& s = t.session;
  bubblePointInputs(s.work);
  s.work.correctedGasGravity = 0;
  s.work.bubblePointPressure = 1234;
  EXPECT_FALSE(bubblePointFormula(s));
  EXPECT_EQ(rowText(t.screen(), 2), "ERROR in sub18: Corrected gas grav. = 0 , must be > 0.");
  EXPECT_EQ(s.work.bubblePointPressure, 1234);
}

TEST(BubblePointFormula, ResultBeyondSinglePrecisionIsReported) {
  ScriptedSession t("\r");
  Session& s = t.session;
  bubblePointInputs(s.work);
  s.work.correctedGasGravity = 0.75f;
  s.work.initialGasOilRatio = std::numeric_limits<float>::max();
  s.bubblePointShowResults = 1;
  EXPECT_FALSE(bubblePointFormula(s));
  EXPECT_EQ(rowText(t.screen(), 2), "ERROR in sub18: Bubble point P cannot be computed, calculation halted.");
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_EQ(s.showResults, 1);
}

TEST(GasOilRatioCore, ResultLinesWithoutWait) {
  ScriptedSession t;  // no key: the core does not wait
  Session& s = t.session;
  s.showResults = 1;
  gasOilRatioInputs(s.work);
  s.work.bubblePointPressure = 1000;  // above the bubble point: still the correlation's Rs
  s.work.initialGasOilRatio = 10;
  EXPECT_TRUE(gasOilRatioCore(s));
  EXPECT_EQ(screenText(t.screen(), 1, 5),
            "                                                                                |\n"
            "  Gas/Oil Ratio = 3.88882E+02 (scf/STB)                                         |\n"
            "           at T =  200  degF                                                    |\n"
            "              P =  2000  psia                                                   |\n"
            "                                                                                |\n");
  EXPECT_FLOAT_EQ(s.work.solutionGasOilRatio, 388.882080078125f);
  EXPECT_FLOAT_EQ(s.work.gasOilRatioSlope, 0.2308015078306198f);
  EXPECT_FLOAT_EQ(s.work.correctedGasGravity, 0.7407563328742981f);
  EXPECT_EQ(s.work.temperatureR, static_cast<float>(459.7 + 200.0f));
  EXPECT_EQ(s.propertyNumber, 12);
  EXPECT_EQ(s.rangeCheckMode, 0);
  EXPECT_EQ(s.errorFlag, 0);
}

// The Rs line in the colours in effect (here standard colours 2, as the
// form leaves them), the conditions in standard foreground 1, and standard
// foreground 2 left for whatever prints next.
TEST(GasOilRatioCore, ResultColours) {
  ScriptedSession t;
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.standardColours2();
  s.showResults = 1;
  gasOilRatioInputs(s.work);
  EXPECT_TRUE(gasOilRatioCore(s));
  // "  Gas/Oil Ratio = 3.88882E+02 (scf/STB)" is 39 columns,
  // "           at T =  200  degF" 28 and "              P =  2000  psia" 29.
  EXPECT_EQ(screenColours(t.screen(), 2, 4), "a=15/6 b=7/0 c=14/6\n" + std::string(39, 'a') + std::string(41, 'b') +
                                                 "|\n" + std::string(28, 'c') + std::string(52, 'b') + "|\n" +
                                                 std::string(29, 'c') + std::string(51, 'b') + "|\n");
  EXPECT_EQ(s.console.foreground(), 15);
}

// The halt line after a failed check in the error foreground, like the
// check's own line; standard foreground 2 afterwards.
TEST(BubblePointCore, HaltLineColours) {
  ScriptedSession t("\r");
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.standardColours2();
  s.showResults = 1;
  bubblePointInputs(s.work);
  s.work.separatorTemperature = 200;
  EXPECT_FALSE(bubblePointCore(s));
  const std::string check = "ERROR in Prop.  11 ,   Sep T= 200   Not in range 76 to 150.";
  const std::string prompt = " hit ENTER to continue.? ";
  const std::string halt = "Error in sub16: calculation halted.";
  EXPECT_EQ(rowText(t.screen(), 3), halt);
  EXPECT_EQ(screenColours(t.screen(), 1, 3),
            "a=12/6 b=7/0 c=15/6\n" + std::string(check.size(), 'a') + std::string(80 - check.size(), 'b') + "|\n" +
                std::string(prompt.size(), 'c') + std::string(80 - prompt.size(), 'b') + "|\n" +
                std::string(halt.size(), 'a') + std::string(80 - halt.size(), 'b') + "|\n");
  EXPECT_EQ(s.console.foreground(), 15);
}

TEST(GasOilRatioCore, SilentRunPrintsNothing) {
  ScriptedSession t;
  Session& s = t.session;
  s.showResults = 0;
  gasOilRatioInputs(s.work);
  EXPECT_TRUE(gasOilRatioCore(s));
  EXPECT_FLOAT_EQ(s.work.solutionGasOilRatio, 388.882080078125f);
  EXPECT_EQ(rowText(t.screen(), 2), "");
}

TEST(GasOilRatioCore, RangeFailurePrintsOnlyTheCheck) {
  ScriptedSession t("\r");
  Session& s = t.session;
  s.showResults = 1;
  gasOilRatioInputs(s.work);
  s.work.pressure = 8000;
  s.work.bubblePointPressure = 1000;
  s.work.solutionGasOilRatio = 77;
  s.errorFlag = 1;
  EXPECT_FALSE(gasOilRatioCore(s));
  EXPECT_EQ(screenText(t.screen(), 1, 3),
            "ERROR in Prop.  12 ,   P= 8000   Not in range 14.7 to 6025.                     |\n"
            " hit ENTER to continue.?                                                        |\n"
            "                                                                                |\n");
  EXPECT_EQ(s.work.solutionGasOilRatio, 77);
  EXPECT_EQ(s.rangeCheckMode, 0);
}

TEST(GasOilRatioCore, UnusableTemperatureIsRefused) {
  const struct {
    float temperatureF;
    const char* message;
  } cases[] = {
      {-459.7f, "ERROR in sub19: Temperature =-459.7 , must be > -459.7 deg F."},
      {-455, "ERROR in sub19: Gas/oil ratio cannot be computed, calculation halted."},
  };
  for (const auto& c : cases) {
    ScriptedSession t("\r");
    Session& s = t.session;
    s.showResults = 1;
    gasOilRatioInputs(s.work);
    s.work.temperatureF = c.temperatureF;
    s.work.solutionGasOilRatio = 77;
    EXPECT_FALSE(gasOilRatioCore(s));
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(rowText(t.screen(), 2), c.message);
    EXPECT_EQ(rowText(t.screen(), 3), "hit ENTER to continue.?");
    EXPECT_EQ(s.work.solutionGasOilRatio, 77);
  }
}

}  // namespace
}  // namespace marola
