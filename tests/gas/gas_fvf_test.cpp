#include "gas/gas_fvf_screen.hpp"

#include <gtest/gtest.h>

#include "console/number_format.hpp"
#include "gas/z_factor_screen.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

TEST(GasFvf, RealGasLaw) {
  struct Case {
    float temperatureR, z, standardPressure, standardTemperature, pressure;
    double bg;
  };
  const Case cases[] = {
      {609.7f, 1, 14.65f, 520, 14.65f, 609.7 / 520},
      {519.7f, 0.9f, 14.65f, 520, 14.65f, 0.9 * 519.7 / 520},  // 60 deg F at base pressure: just below Z
      {609.7f, 0.8f, 14.65f, 520, 2000, 14.65 * 0.8 * 609.7 / (520 * 2000.0)},
      {609.7f, 0.8f, 15.025f, 520, 2000, 15.025 * 0.8 * 609.7 / (520 * 2000.0)},
      {609.7f, 0.8f, -14.65f, 520, 2000, -14.65 * 0.8 * 609.7 / (520 * 2000.0)},
  };
  for (const Case& c : cases) {
    const Computed<float> bg = gasFvf(c.temperatureR, c.z, c.standardPressure, c.standardTemperature, c.pressure);
    ASSERT_TRUE(bg.ok());
    EXPECT_FLOAT_EQ(bg.value, static_cast<float>(c.bg));
  }
}

// The five entries of option 2 on an empty table, then Esc.
std::string fvfForm(const char* p, const char* pc, const char* t, const char* tc, const char* psc) {
  return std::string(p) + "\r" + pc + "\r" + t + "\r" + tc + "\r" + psc + "\r<Esc>";
}

TEST(GasFvfScreen, ResultWithTheDefaultStandardPressure) {
  ScriptedSession t(fvfForm("2000", "700", "150", "400", ""));
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.showResults = 1;
  gasFvfScreen(s);
  EXPECT_EQ(screenText(t.screen(), 1, 7),
            "                                                                                |\n"
            "Gas Formation Volume Factor=   +6.8140920E-03 cu ft/scf                         |\n"
            "         at P= 2000  psia                                                       |\n"
            "            T= 150  degF                                                        |\n"
            "                                                                                |\n"
            " Normal exit from gas formation vol. factor                                     |\n"
            "                                                                                |\n");
  EXPECT_EQ(t.screen().at(2, 1).fg, 14);
  EXPECT_EQ(t.screen().at(6, 2).fg, 15);
  const WorkingVariables& w = s.work;
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.showResults, 1);
  EXPECT_EQ(w.standardPressure, 14.65f);
  EXPECT_EQ(s.inputs.value(field::standardPressure), 0);  // the table keeps its 0
  EXPECT_EQ(w.standardTemperature, 520);
  EXPECT_EQ(w.temperatureR, 609.7f);
  EXPECT_EQ(w.reducedTemperature, static_cast<float>(609.7f / 400.0));
  EXPECT_EQ(w.reducedPressure, static_cast<float>(2000 / 700.0));
  EXPECT_EQ(w.zFactor, solveZ(w.reducedTemperature, w.reducedPressure).zFactor);
  EXPECT_FLOAT_EQ(w.gasFvf, static_cast<float>(14.65 * w.zFactor * 609.7 / (520 * 2000.0)));
  EXPECT_TRUE(t.terminal.finished());
}

TEST(GasFvfScreen, EnteredStandardPressureIsUsedAsEntered) {
  ScriptedSession t(fvfForm("2000", "700", "150", "400", "15.025"));
  Session& s = t.session;
  s.showResults = 1;
  gasFvfScreen(s);
  EXPECT_EQ(s.work.standardPressure, 15.025f);
  EXPECT_FLOAT_EQ(s.work.gasFvf, static_cast<float>(15.025 * s.work.zFactor * 609.7 / (520 * 2000.0)));
  EXPECT_EQ(rowText(t.screen(), 2),
            "Gas Formation Volume Factor=   " + formatMasked(s.work.gasFvf, "+#.#######^^^^") + " cu ft/scf");
}

TEST(GasFvfScreen, ZeroStandardPressureIsAskedForAgain) {
  // Second run: the four others are in the second section, "Std. P " is
  // asked for once more in the first.
  ScriptedSession t(fvfForm("2000", "700", "150", "400", "") + "|");
  Session& s = t.session;
  s.showResults = 1;
  gasFvfScreen(s);
  s.showResults = 1;
  EXPECT_THROW(gasFvfScreen(s), ScriptExhausted);
  EXPECT_EQ(rowText(t.screen(), 3), "    Std. P         psia               ?");
}

// A refusal prints its line alone, in the error foreground, and keeps Bg:
// a standard pressure below 0 (0 stays 14.65 psia, above), the Z solve's
// refusals and the divisors of 0 (nothing is divided then). The Z solve
// leaves the print flag at 0 for the caller to restore.
TEST(GasFvfScreen, RefusalsPrintOnlyTheirLine) {
  const struct {
    const char *p, *pc, *t, *tc, *psc;
    const char* line;
    bool nothingDivided;
    int showResults;  // after the option
  } cases[] = {
      {"2000", "700", "150", "400", "-14.65",
       "ERROR: in gas formation vol. factor, Std. P= -14.65 , must not be below 0", false, 1},
      {"2000", "700", "150", "400", "-1E-30",
       "ERROR: in gas formation vol. factor, Std. P= -1E-30 , must not be below 0", false, 1},
      {"2000", "700", "150", "400", "-1.234567E+37",
       "ERROR: in gas formation vol. factor, Std. P= -1.234567E+37 , must not be below 0", false, 1},
      {"1000", "700", "0", "500", "", "ERROR: in zfac, tr=  .9194 , not between 1.05 & 3", false, 0},
      {"1E-15", "670", "200", "390", "",
       "ERROR: in zfac, Pr=  1.492537E-18 , too small for the solve (below .00001)", false, 0},
      {"", "700", "150", "400", "", "ERROR: in gas formation vol. factor, Pressure must not be 0", true, 1},
      {"2000", "", "150", "400", "", "ERROR: in gas formation vol. factor, Crit. P must not be 0", true, 1},
      {"2000", "700", "150", "0", "", "ERROR: in gas formation vol. factor, Crit. T must not be 0", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptedSession t(fvfForm(c.p, c.pc, c.t, c.tc, c.psc));
    Session& s = t.session;
    s.scheme = ColourScheme::preset();
    s.showResults = 1;
    s.work.gasFvf = 0.25f;
    s.work.reducedPressure = 9;
    gasFvfScreen(s);
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(rowText(t.screen(), 1), c.line);
    EXPECT_EQ(t.screen().at(1, 1).fg, 12);
    EXPECT_EQ(rowText(t.screen(), 2), "");
    EXPECT_EQ(s.work.gasFvf, 0.25f);
    if (c.nothingDivided) {
      EXPECT_EQ(s.work.reducedPressure, 9);
    }
    EXPECT_EQ(s.showResults, c.showResults);
    EXPECT_TRUE(t.terminal.finished());
  }
}

TEST(GasFvfCore, SilentCallerGetsBgAndTheFlag) {
  ScriptedSession t;
  Session& s = t.session;
  WorkingVariables& w = s.work;
  s.showResults = 0;
  w.pressure = 2000;
  w.criticalPressure = 700;
  w.temperatureR = 609.7f;
  w.temperatureF = 150;
  w.criticalTemperature = 400;
  w.standardPressure = 0;
  gasFvfCore(s);
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(formatMasked(w.gasFvf, "+#.#######^^^^"), "+6.8140920E-03");
  EXPECT_EQ(w.standardPressure, 14.65f);
  EXPECT_EQ(rowText(t.screen(), 1), "");

  // A failing zfac: only its message, the flag, and Bg unchanged.
  w.pressure = 30 * 700;
  gasFvfCore(s);
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_EQ(rowText(t.screen(), 1), " Pr=  30 , not bewteen 0 & 30");
  EXPECT_EQ(formatMasked(w.gasFvf, "+#.#######^^^^"), "+6.8140920E-03");
}

TEST(GasFvfCore, ABgBeyondSinglePrecisionIsReported) {
  ScriptedSession t;
  Session& s = t.session;
  WorkingVariables& w = s.work;
  s.showResults = 1;
  w.pressure = 1e-38f;  // Pr 1, but P so small that Bg overflows
  w.criticalPressure = 1e-38f;
  w.temperatureR = 600;
  w.criticalTemperature = 400;
  w.gasFvf = 0.25f;
  gasFvfCore(s);
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_EQ(rowText(t.screen(), 1), "ERROR: in gas formation vol. factor, Bg cannot be computed for these inputs");
  EXPECT_EQ(rowText(t.screen(), 2), "");
  EXPECT_EQ(w.gasFvf, 0.25f);
}

// ---- the step ----

TEST(GasFvfStep, BaseConditionsReducedConditionsAndBg) {
  const Result<GasFvfOutputs> r = gasFvfStep(
      {.pressure = 2000, .temperature = 150, .criticalPressure = 700, .criticalTemperature = 400});
  ASSERT_TRUE(r.ok()) << r.diagnostic().plain();
  EXPECT_EQ(r->temperatureR, 609.7f);
  EXPECT_EQ(r->standardPressure, 14.65f);  // 0 stands for 14.65 psia
  EXPECT_EQ(r->standardTemperature, 520);
  EXPECT_EQ(r->reducedTemperature, static_cast<float>(609.7f / 400.0));
  EXPECT_EQ(r->reducedPressure, static_cast<float>(2000 / 700.0));
  EXPECT_EQ(formatMasked(r->gasFvf, "+#.#######^^^^"), "+6.8140920E-03");
  EXPECT_FLOAT_EQ(r->gasFvf, static_cast<float>(14.65 * r->z.zFactor * 609.7 / (520 * 2000.0)));

  // A base pressure as given scales Bg in proportion.
  const Result<GasFvfOutputs> entered = gasFvfStep({.pressure = 2000, .temperature = 150, .criticalPressure = 700,
                                                    .criticalTemperature = 400, .standardPressure = 15.025f});
  ASSERT_TRUE(entered.ok());
  EXPECT_EQ(entered->standardPressure, 15.025f);
  EXPECT_FLOAT_EQ(entered->gasFvf, static_cast<float>(r->gasFvf * (15.025 / 14.65)));
}

TEST(GasFvfStep, RefusalsCarryWhatWasSetBeforeThem) {
  struct Case {
    float p, pc, t, tc;
    Problem problem;
    const char* screen;
    const char* plain;
    bool reduced, solved;
  };
  const Case cases[] = {
      {0, 700, 150, 400, Problem::zeroDivisor, "ERROR: in gas formation vol. factor, Pressure must not be 0",
       "pressure must not be 0", false, false},
      {2000, 0, 150, 400, Problem::zeroDivisor, "ERROR: in gas formation vol. factor, Crit. P must not be 0",
       "critical pressure must not be 0", false, false},
      {2000, 700, 150, 0, Problem::zeroDivisor, "ERROR: in gas formation vol. factor, Crit. T must not be 0",
       "critical temperature must not be 0", false, false},
      // Tr 459.7 / 500.
      {1000, 700, 0, 500, Problem::outOfRange, "ERROR: in zfac, tr=  .9194 , not between 1.05 & 3",
       "reduced temperature 0.91940004 must be above 1.05 and at most 3", true, false},
      // Pr 1 and T / P beyond single precision.
      {1e-39f, 1e-39f, 150, 400, Problem::notComputable,
       "ERROR: in gas formation vol. factor, Bg cannot be computed for these inputs",
       "no result can be computed for pressure 1e-39 psia", true, true},
  };
  for (const Case& c : cases) {
    const Result<GasFvfOutputs> r =
        gasFvfStep({.pressure = c.p, .temperature = c.t, .criticalPressure = c.pc, .criticalTemperature = c.tc});
    ASSERT_FALSE(r.ok()) << c.screen;
    const Diagnostic& d = r.diagnostic();
    EXPECT_EQ(d.problem, c.problem);
    EXPECT_EQ(d.screenText, c.screen);
    EXPECT_EQ(d.plain(), c.plain);
    EXPECT_EQ(d.prompt, "");
    EXPECT_EQ(d.next, Next::endOption);
    EXPECT_EQ(r->standardPressure, 14.65f);
    EXPECT_EQ(r->temperatureR, static_cast<float>(c.t + 459.7));
    EXPECT_EQ(r->reduced, c.reduced);
    EXPECT_EQ(r->solved, c.solved);
  }
}

}  // namespace
}  // namespace marola
