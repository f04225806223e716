#include "gas/gas_viscosity_screen.hpp"

#include <gtest/gtest.h>

#include "console/number_format.hpp"
#include "gas/z_factor_screen.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

TEST(GasViscosity, LeeGonzalezEakin) {
  struct Case {
    float m, p, z, t;
    double density, x, y, viscosity;  // worked by hand in double precision
  };
  const Case cases[] = {
      {20, 2000, 0.8f, 660, 0.1131048, 5.193939, 1.361212, 0.01738157},
      {16.04f, 14.7f, 1, 520, 0.000676976, 5.556554, 1.288689, 0.01115542},  // methane near standard conditions
  };
  for (const Case& c : cases) {
    GasViscosityResult r = gasViscosity(c.m, c.p, c.z, c.t);
    EXPECT_NEAR(r.gasDensity, c.density, 2e-6 * c.density);
    EXPECT_NEAR(r.viscosityX, c.x, 2e-6);
    EXPECT_NEAR(r.viscosityY, c.y, 2e-6);
    EXPECT_NEAR(r.gasViscosity, c.viscosity, 2e-6 * c.viscosity);
  }
}

// The five entries of option 5 on an empty table, then Esc.
std::string form(const char* m, const char* p, const char* pc, const char* t, const char* tc) {
  return std::string(m) + "\r" + p + "\r" + pc + "\r" + t + "\r" + tc + "\r<Esc>";
}

// On the second form every entry has a value: the marker starts on
// "Mol. Wt."; this retypes the entry `down` lines below it.
std::string retype(int down, const char* value) {
  std::string keys = down == 0 ? "<Up>" : "";
  for (int i = 0; i < down; ++i) keys += "<Down>";
  return keys + value + "\r<Esc>";
}

TEST(GasViscosityScreen, Result) {
  ScriptedSession t(form("20", "2000", "670", "200", "380"));
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.showResults = 1;
  gasViscosityScreen(s);
  const WorkingVariables& w = s.work;
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.showResults, 1);
  EXPECT_EQ(w.temperatureR, 660);  // T + 460
  EXPECT_EQ(w.reducedTemperature, static_cast<float>(660 / 380.0));
  EXPECT_EQ(w.reducedPressure, static_cast<float>(2000 / 670.0));
  EXPECT_EQ(w.zFactor, solveZ(w.reducedTemperature, w.reducedPressure).zFactor);
  GasViscosityResult r = gasViscosity(20, 2000, w.zFactor, 660);
  EXPECT_EQ(w.gasViscosity, r.gasViscosity);
  EXPECT_EQ(w.gasDensity, r.gasDensity);
  EXPECT_EQ(w.viscosityX, r.viscosityX);
  EXPECT_EQ(w.viscosityY, r.viscosityY);
  EXPECT_EQ(screenText(t.screen(), 1, 5),
            "                                                                                |\n"
            " gas viscosity =1.68374E-02 cp                                                  |\n"
            "           at P=2000.00 psia                                                    |\n"
            "              T= 200.00 degF                                                    |\n"
            "                                                                                |\n");
  EXPECT_EQ(t.screen().at(2, 2).fg, 14);
  EXPECT_EQ(s.console.foreground(), 15);
  EXPECT_TRUE(t.terminal.finished());
}

TEST(GasViscosityScreen, TemperatureAndPressureBounds) {
  struct Case {
    const char* t;
    const char* p;
    bool passes;
  };
  const Case cases[] = {
      {"40", "2000", true},  {"460", "2000", true},  {"39.9", "2000", false}, {"460.1", "2000", false},
      {"200", "14.7", true}, {"200", "10000", true}, {"200", "14.6", false},  {"200", "10000.5", false},
  };
  for (const Case& c : cases) {
    ScriptedSession t(form("20", c.p, "670", c.t, "380") + "|");
    Session& s = t.session;
    s.showResults = 1;
    if (c.passes) {
      gasViscosityScreen(s);
      EXPECT_EQ(s.errorFlag, 0) << c.t << " " << c.p;
      EXPECT_EQ(rowText(t.screen(), 2).substr(0, 16), " gas viscosity =");
    } else {
      EXPECT_THROW(gasViscosityScreen(s), ScriptExhausted) << c.t << " " << c.p;
      EXPECT_EQ(rowText(t.screen(), 2), "Hit enter to try again?") << c.t << " " << c.p;
    }
  }
}

TEST(GasViscosityScreen, TemperatureMessageFirstThenPressureMessage) {
  // T 500 and P 14.6: the temperature message; after the retry with T 200,
  // the pressure message; after P 2000, the result.
  ScriptedSession t(form("20", "14.6", "670", "500", "380"));
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.showResults = 1;
  EXPECT_THROW(gasViscosityScreen(s), ScriptExhausted);
  EXPECT_EQ(screenText(t.screen(), 1, 3),
            " T= 500   Not in range 40 to 460 degF                                           |\n"
            "Hit enter to try again?                                                         |\n"
            "                                                                                |\n");
  EXPECT_EQ(t.screen().at(1, 2).fg, 12);
  EXPECT_EQ(t.screen().at(2, 1).fg, 12);  // the prompt stays in the error foreground

  ScriptedSession second(form("20", "14.6", "670", "500", "380") + "\r" + retype(3, "200") + "|");
  second.session.scheme = ColourScheme::preset();
  second.session.showResults = 1;
  EXPECT_THROW(gasViscosityScreen(second.session), ScriptExhausted);
  EXPECT_EQ(screenText(second.screen(), 1, 2),
            " P= 14.6   Not in range 14.7 to 10000 psia                                      |\n"
            "Hit enter to try again?                                                         |\n");
  EXPECT_EQ(second.screen().at(1, 2).fg, 12);
  EXPECT_EQ(second.screen().at(2, 1).fg, 15);

  ScriptedSession third(form("20", "14.6", "670", "500", "380") + "\r" + retype(3, "200") + "\r" + retype(1, "2000"));
  third.session.showResults = 1;
  gasViscosityScreen(third.session);
  EXPECT_EQ(third.session.errorFlag, 0);
  EXPECT_EQ(third.session.work.pressure, 2000);
  EXPECT_EQ(rowText(third.screen(), 3), "           at P=2000.00 psia");
  EXPECT_TRUE(third.terminal.finished());
}

TEST(GasViscosityScreen, MolecularWeightIsCheckedAfterZ) {
  // An empty Mol. Wt. reads as 0; Z is solved first, then the message.
  ScriptedSession t(form("", "2000", "670", "200", "380") + "|");
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.showResults = 1;
  EXPECT_THROW(gasViscosityScreen(s), ScriptExhausted);
  EXPECT_EQ(s.work.zFactor, solveZ(s.work.reducedTemperature, s.work.reducedPressure).zFactor);
  EXPECT_EQ(s.work.iterationCount, solveZ(s.work.reducedTemperature, s.work.reducedPressure).iterationCount);
  EXPECT_EQ(screenText(t.screen(), 1, 3),
            " Mol Wt= 0   out of range 2 to 200                                              |\n"
            " Please reenter.                                                                |\n"
            " Hit ENTER to continue. ?                                                       |\n");
  EXPECT_EQ(t.screen().at(1, 2).fg, 12);
  EXPECT_EQ(t.screen().at(2, 2).fg, 15);

  // After Enter the form comes back; Mol. Wt. is then asked for in its
  // first section, and 20 gives the result with showResults restored.
  ScriptedSession again(form("", "2000", "670", "200", "380") + "\r" + "20\r<Esc><Esc>");
  again.session.showResults = 1;
  gasViscosityScreen(again.session);
  EXPECT_EQ(again.session.showResults, 1);
  EXPECT_EQ(again.session.work.molecularWeight, 20);
  EXPECT_EQ(rowText(again.screen(), 3), "           at P=2000.00 psia");
  EXPECT_TRUE(again.terminal.finished());

  ScriptedSession heavy(form("200.5", "2000", "670", "200", "380") + "|");
  heavy.session.showResults = 1;
  EXPECT_THROW(gasViscosityScreen(heavy.session), ScriptExhausted);
  EXPECT_EQ(rowText(heavy.screen(), 1), " Mol Wt= 200.5   out of range 2 to 200");
}

// A failure after the entries passed their ranges ends the option with its
// line alone and keeps the viscosity held: the Z solve's (T 40, Tc 600: Tr
// 0.8333; an empty Mol. Wt. is never tested), critical values of 0, and a
// viscosity beyond single precision (every check passes, yet exp(X rho^Y)
// overflows: rho about 18 g/cc).
TEST(GasViscosityScreen, FailuresEndTheOptionWithTheirLine) {
  const struct {
    const char *m, *p, *pc, *t, *tc;
    const char* line;
  } cases[] = {
      {"", "2000", "670", "40", "600", "ERROR: in zfac, tr=  .8333333 , not between 1.05 & 3"},
      {"20", "2000", "0", "200", "380", "ERROR: in gas viscosity, Crit. P must not be 0"},
      {"20", "2000", "670", "200", "", "ERROR: in gas viscosity, Crit. T must not be 0"},
      {"200", "10000", "5000", "40", "476",
       "ERROR: in gas viscosity, the viscosity cannot be computed for these inputs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptedSession t(form(c.m, c.p, c.pc, c.t, c.tc));
    Session& s = t.session;
    s.showResults = 1;
    s.work.gasViscosity = 0.25f;
    gasViscosityScreen(s);
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(s.showResults, 1);
    EXPECT_EQ(rowText(t.screen(), 1), c.line);
    EXPECT_EQ(rowText(t.screen(), 2), "");
    EXPECT_EQ(s.work.gasViscosity, 0.25f);
    EXPECT_TRUE(t.terminal.finished());
  }
}

// The core on the working variables alone, as a caller that runs it as a
// step sets them: silent, it prints nothing and asks for nothing; a range
// failure waits for Enter and gives retry.
TEST(GasViscosityCore, SilentStepAndRetry) {
  ScriptedSession t;
  Session& s = t.session;
  WorkingVariables& w = s.work;
  w.molecularWeight = 20;
  w.pressure = 2000;
  w.criticalPressure = 670;
  w.temperatureF = 200;
  w.criticalTemperature = 380;
  EXPECT_EQ(gasViscosityCore(s), GasViscosityStep::done);
  EXPECT_EQ(s.showResults, 0);
  EXPECT_EQ(w.temperatureR, 660);
  EXPECT_NEAR(w.gasViscosity, gasViscosity(20, 2000, w.zFactor, 660).gasViscosity, 0);
  EXPECT_EQ(screenText(t.screen(), 1, 1), std::string(80, ' ') + "|\n");

  struct Case {
    float m, p, t;
    const char* row;
  };
  const Case cases[] = {
      {20, 2000, 470, " T= 470   Not in range 40 to 460 degF"},
      {20, 14.6f, 200, " P= 14.6   Not in range 14.7 to 10000 psia"},
      {250, 2000, 200, " Mol Wt= 250   out of range 2 to 200"},
  };
  for (const Case& c : cases) {
    ScriptedSession r("\r");
    r.session.work = w;
    r.session.work.molecularWeight = c.m;
    r.session.work.pressure = c.p;
    r.session.work.temperatureF = c.t;
    EXPECT_EQ(gasViscosityCore(r.session), GasViscosityStep::retry) << c.row;
    EXPECT_EQ(rowText(r.screen(), 1), c.row);
    EXPECT_TRUE(r.terminal.finished());
  }
}

// ---- the step ----

GasViscosityInputs viscosityInputs(float m, float p, float t) {
  return {.pressure = p, .temperature = t, .criticalPressure = 670, .criticalTemperature = 380, .molecularWeight = m};
}

TEST(GasViscosityStep, ViscosityWithItsOwnRankineOffset) {
  const Result<GasViscosityOutputs> r = gasViscosityStep(viscosityInputs(20, 2000, 200));
  ASSERT_TRUE(r.ok()) << r.diagnostic().plain();
  EXPECT_EQ(r->temperatureR, 660);  // T + 460
  EXPECT_EQ(r->reducedTemperature, static_cast<float>(660 / 380.0));
  EXPECT_EQ(r->reducedPressure, static_cast<float>(2000 / 670.0));
  EXPECT_EQ(formatMasked(r->gasViscosity, "#.#####^^^^"), "1.68374E-02");
  // The density by the real-gas law with the step's own Z.
  EXPECT_NEAR(r->gasDensity, 20 * 2000 / (669.8 * r->z.zFactor * 660), 2e-6 * r->gasDensity);

  // The bounds themselves pass; a typed 14.7 passes the pressure bound.
  for (const GasViscosityInputs& in : {viscosityInputs(20, 2000, 40), viscosityInputs(20, 2000, 460),
                                       viscosityInputs(20, 14.7f, 200), viscosityInputs(20, 10000, 200),
                                       viscosityInputs(2, 2000, 200), viscosityInputs(200, 2000, 200)}) {
    EXPECT_TRUE(gasViscosityStep(in).ok()) << in.temperature << " " << in.pressure << " " << in.molecularWeight;
  }
}

TEST(GasViscosityStep, RangesSendBackToTheFormOtherRefusalsEndTheOption) {
  struct Case {
    GasViscosityInputs in;
    const char* screen;
    const char* prompt;
    Next next;
    bool solved;  // the Z solve ran before the refusal
  };
  const Case cases[] = {
      {viscosityInputs(20, 2000, 39.9f), " T= 39.9   Not in range 40 to 460 degF", "Hit enter to try again",
       Next::showForm, false},
      {viscosityInputs(20, 2000, 460.1f), " T= 460.1   Not in range 40 to 460 degF", "Hit enter to try again",
       Next::showForm, false},
      // The temperature is checked first.
      {viscosityInputs(20, 14.6f, 500), " T= 500   Not in range 40 to 460 degF", "Hit enter to try again",
       Next::showForm, false},
      {viscosityInputs(20, 14.6f, 200), " P= 14.6   Not in range 14.7 to 10000 psia", "Hit enter to try again",
       Next::showForm, false},
      {viscosityInputs(20, 10000.5f, 200), " P= 10000.5   Not in range 14.7 to 10000 psia",
       "Hit enter to try again", Next::showForm, false},
      // The molecular weight only once Z is known.
      {viscosityInputs(0, 2000, 200), " Mol Wt= 0   out of range 2 to 200", " Hit ENTER to continue. ",
       Next::showForm, true},
      {viscosityInputs(200.5f, 2000, 200), " Mol Wt= 200.5   out of range 2 to 200", " Hit ENTER to continue. ",
       Next::showForm, true},
      {{.pressure = 2000, .temperature = 200, .criticalPressure = 0, .criticalTemperature = 380,
        .molecularWeight = 20},
       "ERROR: in gas viscosity, Crit. P must not be 0", "", Next::endOption, false},
      {{.pressure = 2000, .temperature = 200, .criticalPressure = 670, .criticalTemperature = 0,
        .molecularWeight = 0},
       "ERROR: in gas viscosity, Crit. T must not be 0", "", Next::endOption, false},
      // Tr 660 / 700: the solve's range; the molecular weight is never tested.
      {{.pressure = 2000, .temperature = 200, .criticalPressure = 670, .criticalTemperature = 700,
        .molecularWeight = 0},
       "ERROR: in zfac, tr=  .9428572 , not between 1.05 & 3", "", Next::endOption, false},
  };
  for (const Case& c : cases) {
    const Result<GasViscosityOutputs> r = gasViscosityStep(c.in);
    ASSERT_FALSE(r.ok()) << c.screen;
    EXPECT_EQ(r.diagnostic().screenText, c.screen);
    EXPECT_EQ(r.diagnostic().prompt, c.prompt);
    EXPECT_EQ(r.diagnostic().next, c.next);
    EXPECT_EQ(r->solved, c.solved) << c.screen;
    EXPECT_EQ(r->temperatureR, static_cast<float>(460.0 + c.in.temperature));
  }
  EXPECT_EQ(gasViscosityStep(viscosityInputs(20, 14.6f, 200)).diagnostic().plain(),
            "pressure 14.6 psia must be above 14.6999 and at most 10000 psia");
  EXPECT_EQ(gasViscosityStep(viscosityInputs(0, 2000, 200)).diagnostic().plain(),
            "molecular weight 0 is outside 2 to 200");
}

}  // namespace
}  // namespace marola
