#include "gas/gas_compressibility_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "console/number_format.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

GasCompressibilityResult fromSolve(float tr, float pr, float pc) {
  ZSolve z = solveZ(tr, pr);
  return gasCompressibility(z.coefficients, z.last, z.reducedDensity, tr, pr, z.zFactor, pc);
}

TEST(GasCompressibility, AgreesWithTheSlopeOfZ) {
  // cpr = 1/Pr - (1/Z) dZ/dPr at constant Tr, the slope taken by central
  // differences of the Z solve.
  struct Case {
    float tr, pr;
  };
  const Case cases[] = {{1.5f, 2.0f}, {1.2f, 1.0f}, {1.1f, 2.0f}, {2.0f, 5.0f}, {1.3f, 8.0f}, {2.5f, 20.0f}};
  for (const Case& c : cases) {
    const float h = 0.01f;
    const double zMinus = solveZ(c.tr, c.pr - h).zFactor;
    const double zPlus = solveZ(c.tr, c.pr + h).zFactor;
    const double z = solveZ(c.tr, c.pr).zFactor;
    const double slope = (zPlus - zMinus) / ((c.pr + h) - (c.pr - h));
    const double expected = 1 / static_cast<double>(c.pr) - slope / z;
    GasCompressibilityResult r = fromSolve(c.tr, c.pr, 700);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.reducedCompressibility, expected, 2e-3 * std::fabs(expected)) << c.tr << " " << c.pr;
    EXPECT_EQ(r.gasCompressibility, static_cast<float>(static_cast<double>(r.reducedCompressibility) / 700));
  }
}

TEST(GasCompressibility, ApproachesOneOverPAtLowReducedPressure) {
  // Pc 700, Pr 0.001: P = 0.7 psia.
  GasCompressibilityResult r = fromSolve(2.0f, 0.001f, 700);
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r.gasCompressibility * 0.7, 1.0, 1e-4);
  EXPECT_NEAR(fromSolve(1.5f, 0.01f, 700).gasCompressibility * 7, 1.0, 2e-3);
}

TEST(GasCompressibility, ZeroDensityOrZIsRefused) {
  ZSolve z = solveZ(1.5f, 2.0f);
  EXPECT_EQ(gasCompressibility(z.coefficients, z.last, 0, 1.5f, 2.0f, z.zFactor, 700).fault, Fault::zeroDivisor);
  EXPECT_EQ(gasCompressibility(z.coefficients, z.last, z.reducedDensity, 1.5f, 2.0f, 0, 700).fault,
            Fault::zeroDivisor);
  EXPECT_EQ(gasCompressibility(z.coefficients, z.last, z.reducedDensity, 1.5f, 0, z.zFactor, 700).fault,
            Fault::zeroDivisor);
  EXPECT_EQ(gasCompressibility(z.coefficients, z.last, z.reducedDensity, 1.5f, 2.0f, z.zFactor, 0).fault,
            Fault::zeroDivisor);
}

// The four entries of option 3 on an empty table, then Esc.
std::string form(const char* p, const char* pc, const char* t, const char* tc) {
  return std::string(p) + "\r" + pc + "\r" + t + "\r" + tc + "\r<Esc>";
}

TEST(GasCompressibilityScreen, ConfirmationAndResult) {
  ScriptedSession t(form("2000", "700", "150", "400") + "R\r");
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.showResults = 1;
  gasCompressibilityScreen(s);
  const WorkingVariables& w = s.work;
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(screenText(t.screen(), 1, 13),
            "                                                                                |\n"
            " You entered P= 2000  Pc= 700                                                   |\n"
            "             T= 150  Tc= 400                                                    |\n"
            "                                                                                |\n"
            "if ok, hit return to proceed                                                    |\n"
            " otherwise, enter r for retry ? R                                               |\n"
            "                                                                                |\n"
            " gas compressibility=5.46759E-04 (1/psi)                                        |\n"
            "         at P= 2000  psia                                                       |\n"
            "            T= 150  degF                                                        |\n"
            "                                                                                |\n"
            "Normal exit from gas compressibility                                            |\n"
            "                                                                                |\n");
  EXPECT_EQ(t.screen().at(8, 2).fg, 14);
  EXPECT_EQ(t.screen().at(12, 1).fg, 15);
  EXPECT_EQ(w.pseudoCritical.pseudoCriticalTemperature, 400);
  EXPECT_EQ(w.reducedTemperature, static_cast<float>((459.7 + 150.0f) / 400));
  EXPECT_EQ(w.temperatureR, 0);  // not written here
  GasCompressibilityResult r = fromSolve(w.reducedTemperature, w.reducedPressure, 700);
  EXPECT_EQ(w.gasCompressibility, r.gasCompressibility);
  EXPECT_EQ(w.reducedCompressibility, r.reducedCompressibility);
  EXPECT_EQ(w.densityDerivative, r.densityDerivative);
  EXPECT_TRUE(t.terminal.finished());
}

TEST(GasCompressibilityScreen, LowerCaseRShowsTheFormAgain) {
  // "r" twice; the second time Pressure is retyped as 1400.
  ScriptedSession t(form("2000", "700", "150", "400") + "r\r" + "<Esc>" + "r\r" + "<Up>1400\r<Esc>" + "\r");
  Session& s = t.session;
  s.showResults = 1;
  gasCompressibilityScreen(s);
  EXPECT_EQ(s.work.pressure, 1400);
  EXPECT_EQ(rowText(t.screen(), 2), " You entered P= 1400  Pc= 700");
  EXPECT_EQ(s.work.reducedPressure, 2.0f);
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_TRUE(t.terminal.finished());
}

// A refusal after the entries: its line in the error foreground and a wait
// for Enter, cg kept: the Z solve's (Tr 0.9194) and critical values of 0
// (no Tr formed).
TEST(GasCompressibilityScreen, RefusalsWaitForEnter) {
  const struct {
    const char *p, *pc, *t, *tc;
    const char* line;
    bool noTr;
  } cases[] = {
      {"1000", "700", "0", "500", "ERROR: in zfac, tr=  .9194 , not between 1.05 & 3", false},
      {"2000", "0", "150", "400", "ERROR: in gas compressibility, Crit. P must not be 0", true},
      {"2000", "700", "150", "", "ERROR: in gas compressibility, Crit. T must not be 0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptedSession t(form(c.p, c.pc, c.t, c.tc) + "\r" + "\r");
    Session& s = t.session;
    s.scheme = ColourScheme::preset();
    s.showResults = 1;
    s.work.gasCompressibility = 0.25f;
    s.work.reducedTemperature = 9;
    gasCompressibilityScreen(s);
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(rowText(t.screen(), 7), c.line);
    EXPECT_EQ(t.screen().at(7, 1).fg, 12);
    EXPECT_EQ(rowText(t.screen(), 8), " hit ENTER to continue.?");
    EXPECT_EQ(rowText(t.screen(), 9), "");
    EXPECT_EQ(s.work.gasCompressibility, 0.25f);
    if (c.noTr) {
      EXPECT_EQ(s.work.reducedTemperature, 9);
    }
    EXPECT_EQ(s.showResults, 1);
    EXPECT_TRUE(t.terminal.finished());
  }
}

TEST(GasCompressibilityCore, SilentCallerStillWaitsOnAFailure) {
  ScriptedSession t("\r");
  Session& s = t.session;
  WorkingVariables& w = s.work;
  s.showResults = 0;
  w.pressure = 2000;
  w.criticalPressure = 700;
  w.temperatureF = 150;
  w.pseudoCritical.pseudoCriticalTemperature = 400;
  gasCompressibilityCore(s);
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(formatMasked(w.gasCompressibility, "#.#####^^^^"), "5.46759E-04");
  EXPECT_EQ(rowText(t.screen(), 1), "");
  EXPECT_EQ(s.showResults, 0);

  w.pressure = 0;
  gasCompressibilityCore(s);
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_EQ(rowText(t.screen(), 1), " Pr=  0 , not bewteen 0 & 30");
  EXPECT_EQ(rowText(t.screen(), 2), " hit ENTER to continue.?");
  EXPECT_EQ(formatMasked(w.gasCompressibility, "#.#####^^^^"), "5.46759E-04");
  EXPECT_TRUE(t.terminal.finished());
}

TEST(GasCompressibilityCore, ACgBeyondSinglePrecisionIsReported) {
  ScriptedSession t("\r");
  Session& s = t.session;
  WorkingVariables& w = s.work;
  s.showResults = 1;
  w.pressure = 1e-39f;  // Pr 1, cg about 1/P
  w.criticalPressure = 1e-39f;
  w.temperatureF = 150;
  w.pseudoCritical.pseudoCriticalTemperature = 400;
  w.gasCompressibility = 0.25f;
  gasCompressibilityCore(s);
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_EQ(rowText(t.screen(), 1), "ERROR: in gas compressibility, cg cannot be computed for these inputs");
  EXPECT_EQ(rowText(t.screen(), 2), " hit ENTER to continue.?");
  EXPECT_EQ(w.gasCompressibility, 0.25f);
  EXPECT_TRUE(t.terminal.finished());
}

// ---- the step ----

TEST(GasCompressibilityStep, CgFromTheConditions) {
  const Result<GasCompressibilityOutputs> r = gasCompressibilityStep(
      {.pressure = 2000, .temperature = 150, .criticalPressure = 700, .criticalTemperature = 400});
  ASSERT_TRUE(r.ok()) << r.diagnostic().plain();
  EXPECT_EQ(r->reducedTemperature, static_cast<float>((150 + 459.7) / 400));
  EXPECT_EQ(r->reducedPressure, static_cast<float>(2000 / 700.0));
  EXPECT_EQ(formatMasked(r->gasCompressibility, "#.#####^^^^"), "5.46759E-04");
  EXPECT_EQ(r->gasCompressibility, static_cast<float>(static_cast<double>(r->reducedCompressibility) / 700));

  // Near the ideal gas, cg is about 1/P: Tr 2 (T 340.3 deg F over 400),
  // Pr 0.001.
  const Result<GasCompressibilityOutputs> ideal = gasCompressibilityStep(
      {.pressure = 0.7f, .temperature = 340.3f, .criticalPressure = 700, .criticalTemperature = 400});
  ASSERT_TRUE(ideal.ok());
  EXPECT_NEAR(ideal->gasCompressibility * 0.7, 1.0, 1e-4);
}

TEST(GasCompressibilityStep, EveryRefusalWaitsForEnter) {
  struct Case {
    float p, pc, tc;
    const char* screen;
    const char* plain;
    bool reduced;
  };
  const Case cases[] = {
      {2000, 0, 400, "ERROR: in gas compressibility, Crit. P must not be 0", "critical pressure must not be 0",
       false},
      {2000, 700, 0, "ERROR: in gas compressibility, Crit. T must not be 0", "critical temperature must not be 0",
       false},
      {0, 700, 400, " Pr=  0 , not bewteen 0 & 30 ", "reduced pressure 0 is not strictly between 0 and 30", true},
      {1e-39f, 1e-39f, 400, "ERROR: in gas compressibility, cg cannot be computed for these inputs",
       "no result can be computed for pressure 1e-39 psia", true},
  };
  for (const Case& c : cases) {
    const Result<GasCompressibilityOutputs> r = gasCompressibilityStep(
        {.pressure = c.p, .temperature = 150, .criticalPressure = c.pc, .criticalTemperature = c.tc});
    ASSERT_FALSE(r.ok()) << c.screen;
    EXPECT_EQ(r.diagnostic().screenText, c.screen);
    EXPECT_EQ(r.diagnostic().plain(), c.plain);
    EXPECT_EQ(r.diagnostic().prompt, " hit ENTER to continue.");
    EXPECT_EQ(r.diagnostic().next, Next::endOption);
    EXPECT_EQ(r->reduced, c.reduced);
  }
}

}  // namespace
}  // namespace marola
