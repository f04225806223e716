#include "gas/pseudo_critical_screen.hpp"

#include <gtest/gtest.h>

#include "console/number_format.hpp"
#include "support/screen_text.hpp"

namespace marola {
namespace {

// A check's screen text, or "" when it passes.
std::string textOf(const std::optional<Diagnostic>& d) { return d ? d->screenText : std::string(); }

using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

const PseudoCriticalInputs kExample{0.8f, 0.1f, 0.05f, 0.02f};

TEST(PseudoCritical, WorkedExampleWithBothCorrelations) {
  struct Case {
    GasCorrelation correlation;
    const char* tc;
    const char* pc;
    const char* tcCorrected;
    const char* pcCorrected;
  };
  const Case cases[] = {
      {GasCorrelation::miscellaneous, " 412.69", " 738.05", " 393.34", " 701.88"},
      {GasCorrelation::condensate, " 408.22", " 731.01", " 388.87", " 694.80"},
  };
  for (const Case& c : cases) {
    PseudoCriticalResult r = pseudoCritical(kExample, c.correlation);
    EXPECT_EQ(formatMasked(r.pseudoCriticalTemperature, "####.##"), c.tc);
    EXPECT_EQ(formatMasked(r.pseudoCriticalPressure, "####.##"), c.pc);
    EXPECT_EQ(formatMasked(r.correctedCriticalTemperature, "####.##"), c.tcCorrected);
    EXPECT_EQ(formatMasked(r.correctedCriticalPressure, "####.##"), c.pcCorrected);
    EXPECT_EQ(formatMasked(r.wichertAzizCorrection, "#.#####^^^^"), "1.93475E+01");
    EXPECT_NEAR(r.hydrocarbonGravity, 0.68660, 0.000005);
    EXPECT_EQ(r.hydrocarbonGravitySquared,
              static_cast<float>(static_cast<double>(r.hydrocarbonGravity) * r.hydrocarbonGravity));
    EXPECT_EQ(r.nonHydrocarbonFraction, 0.17f);
  }
}

TEST(PseudoCritical, NoAcidGasMeansNoCorrection) {
  for (GasCorrelation correlation : {GasCorrelation::miscellaneous, GasCorrelation::condensate}) {
    for (float n2 : {0.0f, 0.1f}) {
      PseudoCriticalResult r = pseudoCritical({0.7f, 0, 0, n2}, correlation);
      EXPECT_EQ(r.wichertAzizCorrection, 0);
      EXPECT_EQ(r.correctedCriticalTemperature, r.pseudoCriticalTemperature);
      EXPECT_EQ(r.correctedCriticalPressure, r.pseudoCriticalPressure);
    }
  }
  // Without non-hydrocarbons the whole gas is the hydrocarbon part.
  PseudoCriticalResult r = pseudoCritical({0.7f, 0, 0, 0}, GasCorrelation::miscellaneous);
  EXPECT_EQ(r.hydrocarbonGravity, 0.7f);
  EXPECT_EQ(r.pseudoCriticalTemperature, r.hcPseudoCriticalTemperature);
  EXPECT_EQ(r.hcPseudoCriticalTemperature, static_cast<float>(168 + 325 * 0.7f - 12.5 * r.hydrocarbonGravitySquared));
}

TEST(PseudoCritical, Checks) {
  struct Case {
    float gravity, co2, h2s, n2;
    const char* lower;          // lowerGasGravityRefusal
    const char* fractions;      // moleFractionRefusal
    const char* miscellaneous;  // upperGasGravityRefusal
    const char* condensate;
  };
  const char* ok = "";
  const Case cases[] = {
      {0.56f, 0, 0, 0, ok, ok, ok, ok},
      {0.559f, 0, 0, 0, "ERROR: in Sub 9, gas gravity must be > 0.56, =  .559 ", ok, ok, ok},
      {1.5f, 0, 0, 0, ok, ok, ok, "ERROR in Prop. 4; gas grav. = 1.5   not in range 0.56 to 1.3"},
      {1.71f, 0, 0, 0, ok, ok, "ERROR: in Prop. 4, gas gravity = 1.71  not in range 0.56 to 1.71",
       "ERROR in Prop. 4; gas grav. = 1.71   not in range 0.56 to 1.3"},
      {1.3f, 0, 0, 0, ok, ok, ok, ok},
      {0.8f, 0.5f, 0.3f, 0, ok, "ERROR in prop. 4; CO2 + H2S outside range 0 to 0.8.  Please reenter. ", ok, ok},
      {0.8f, 0.7f, 0.1f, 0, ok, ok, ok, ok},
      {0.8f, 0, 0, 1, ok, " ERROR: in Prop. 4, mol fraction greater than 1, please reenter. ", ok, ok},
      {0.8f, 1, 0, 0, ok, " ERROR: in Prop. 4, mol fraction greater than 1, please reenter. ", ok, ok},
      {0.8f, 0, 1, 0, ok, " ERROR: in Prop. 4, mol fraction greater than 1, please reenter. ", ok, ok},
      {0.8f, 0.4f, 0.3f, 0.4f, ok, " ERROR: in Prop. 4, mol fraction greater than 1, please reenter. ", ok, ok},
      {0.8f, 0.5f, 0, 0.5f, ok, " ERROR: in Prop. 4, N2 + CO2 + H2S = 1 leaves no hydrocarbon, please reenter. ", ok,
       ok},
      {0.8f, -0.1f, 0, 0, ok, " ERROR: in Prop. 4, mol fraction less than 0, please reenter. ", ok, ok},
      {0.8f, 0.1f, 0, -0.1f, ok, " ERROR: in Prop. 4, mol fraction less than 0, please reenter. ", ok, ok},
      {0.8f, 0.1f, -0.05f, 0, ok, " ERROR: in Prop. 4, mol fraction less than 0, please reenter. ", ok, ok},
  };
  for (const Case& c : cases) {
    PseudoCriticalInputs in{c.gravity, c.co2, c.h2s, c.n2};
    EXPECT_EQ(textOf(lowerGasGravityRefusal(c.gravity)), c.lower) << c.gravity;
    EXPECT_EQ(textOf(moleFractionRefusal(in)), c.fractions) << c.co2 << " " << c.h2s << " " << c.n2;
    EXPECT_EQ(textOf(upperGasGravityRefusal(c.gravity, GasCorrelation::miscellaneous)), c.miscellaneous) << c.gravity;
    EXPECT_EQ(textOf(upperGasGravityRefusal(c.gravity, GasCorrelation::condensate)), c.condensate) << c.gravity;
  }
}

// A gravity that N2, CO2 and H2S alone already reach leaves no hydrocarbon
// part: 0.8 - 1.5195 x 0.7 - 1.1765 x 0.1 = -0.381, a negative gravity.
TEST(PseudoCritical, HydrocarbonGravityMustBePositive) {
  struct Case {
    PseudoCriticalInputs in;
    const char* message;
  };
  const Case cases[] = {
      {{0.8f, 0.7f, 0.1f, 0}, "ERROR in prop. 4; gas grav. = .8  too low for its N2, CO2, H2S; reenter."},
      {{0.7f, 0.5f, 0.2f, 0.01f}, "ERROR in prop. 4; gas grav. = .7  too low for its N2, CO2, H2S; reenter."},
      {{0.45f, 0, 0, 0.5f}, "ERROR in prop. 4; gas grav. = .45  too low for its N2, CO2, H2S; reenter."},
      {{0.8f, 0.1f, 0.05f, 0.02f}, ""},  // gh about 0.6866
      {{0.65f, 0.3f, 0, 0}, ""},         // gh = (0.65 - 0.45585) / 0.7 = 0.277
  };
  for (const Case& c : cases) {
    EXPECT_EQ(textOf(hydrocarbonGravityRefusal(c.in)), c.message) << c.in.gasGravity << " " << c.in.co2Fraction;
  }
}

TEST(PseudoCritical, CorrectedPressureNeedsANonZeroDivisor) {
  // Tpc + B (1 - B) e = -1 + 0.5 * 0.5 * 4 = 0.
  PseudoCriticalResult r;
  r.pseudoCriticalTemperature = -1;
  r.wichertAzizCorrection = 4;
  EXPECT_EQ(textOf(correctionRefusal(r, {0.8f, 0, 0.5f, 0})),
            "ERROR in prop. 4; Tc + H2S(1 - H2S) x W-A corr. = 0.  Please reenter. ");
  EXPECT_EQ(textOf(correctionRefusal(pseudoCritical(kExample, GasCorrelation::condensate), kExample)), "");
}

// ---- option 4 and the routine on the session ----

const char* kExampleForm = ".8\r.1\r.05\r.02\r<Esc>";

TEST(PseudoCriticalScreen, MiscellaneousGasResults) {
  for (const char* answer : {"m", "M", "\r", "x"}) {
    ScriptedSession t(std::string(kExampleForm) + answer);
    Session& s = t.session;
    s.scheme = ColourScheme::preset();
    s.showResults = 1;
    pseudoCriticalScreen(s);
    EXPECT_EQ(screenText(t.screen(), 1, 6),
              "                                                                                |\n"
              "                    Tc= 412.69 degR                                             |\n"
              "                    Pc= 738.05 psia                                             |\n"
              " Tc with Wichert-Aziz = 393.34  W-A corr.=1.93475E+01                           |\n"
              " Pc with Wichert-Aziz = 701.88                                                  |\n"
              "                                                                                |\n")
        << answer;
    EXPECT_EQ(t.screen().at(2, 21).fg, 15);
    EXPECT_EQ(t.screen().at(4, 2).fg, 14);
    EXPECT_EQ(s.console.foreground(), 15);
    EXPECT_EQ(s.work.gasGravity, 0.8f);
    EXPECT_EQ(s.work.co2Fraction, 0.1f);
    EXPECT_EQ(s.work.h2sFraction, 0.05f);
    EXPECT_EQ(s.work.n2Fraction, 0.02f);
    PseudoCriticalResult r = pseudoCritical(kExample, GasCorrelation::miscellaneous);
    EXPECT_EQ(s.work.pseudoCritical.correctedCriticalTemperature, r.correctedCriticalTemperature);
    EXPECT_EQ(s.work.pseudoCritical.correctedCriticalPressure, r.correctedCriticalPressure);
    EXPECT_EQ(s.work.pseudoCritical.hcPseudoCriticalPressure, r.hcPseudoCriticalPressure);
    EXPECT_EQ(s.work.pseudoCritical.nonHydrocarbonFraction, 0.17f);
    EXPECT_TRUE(t.terminal.finished());
  }
}

TEST(PseudoCriticalScreen, CondensateResults) {
  for (const char* answer : {"c", "C"}) {
    ScriptedSession t(std::string(kExampleForm) + answer);
    Session& s = t.session;
    s.showResults = 1;
    pseudoCriticalScreen(s);
    EXPECT_EQ(screenText(t.screen(), 2, 5),
              "                    Tc= 408.22 degR                                             |\n"
              "                    Pc= 731.01 psia                                             |\n"
              " Tc with Wichert-Aziz = 388.87  W-A corr.=1.93475E+01                           |\n"
              " Pc with Wichert-Aziz = 694.80                                                  |\n");
  }
}

TEST(PseudoCriticalScreen, QuestionBeforeTheResults) {
  ScriptedSession t(kExampleForm);
  Session& s = t.session;
  s.showResults = 1;
  EXPECT_THROW(pseudoCriticalScreen(s), ScriptExhausted);
  EXPECT_EQ(screenText(t.screen(), 1, 3),
            " Do you want condensate or miscellaneous gas?                                   |\n"
            " Enter c or m                                                                   |\n"
            "                                                                                |\n");
}

TEST(PseudoCriticalScreen, RejectionsGoBackToTheForm) {
  struct Case {
    const char* form;  // the first form, on an empty table
    const char* line;  // the message
  };
  const Case cases[] = {
      {".559\r.1\r.05\r.02\r<Esc>", "ERROR: in Sub 9, gas gravity must be > 0.56, =  .559"},
      {".8\r.5\r.3\r.02\r<Esc>", "ERROR in prop. 4; CO2 + H2S outside range 0 to 0.8.  Please reenter."},
      {".8\r.1\r.05\r1\r<Esc>", " ERROR: in Prop. 4, mol fraction greater than 1, please reenter."},
      {".8\r.5\r.05\r.45\r<Esc>", " ERROR: in Prop. 4, N2 + CO2 + H2S = 1 leaves no hydrocarbon, please reenter."},
      {".8\r-.1\r.05\r.02\r<Esc>", " ERROR: in Prop. 4, mol fraction less than 0, please reenter."},
      {".8\r.7\r.1\r.02\r<Esc>", "ERROR in prop. 4; gas grav. = .8  too low for its N2, CO2, H2S; reenter."},
  };
  for (const Case& c : cases) {
    // After the message: Enter at the prompt, the form again with all four
    // values, retype them as the example, then "m".
    ScriptedSession t(std::string(c.form) + "|");
    Session& s = t.session;
    s.scheme = ColourScheme::preset();
    s.showResults = 1;
    EXPECT_THROW(pseudoCriticalScreen(s), ScriptExhausted) << c.form;
    EXPECT_EQ(rowText(t.screen(), 1), c.line);
    EXPECT_EQ(t.screen().at(1, 2).fg, 12);
    EXPECT_EQ(rowText(t.screen(), 2), "");
    EXPECT_EQ(rowText(t.screen(), 3), " hit ENTER to try again. ?");
    EXPECT_EQ(t.screen().at(3, 2).fg, 15);

    ScriptedSession again(std::string(c.form) + "\r" + "<Up>.8\r.1\r.05\r.02\r<Esc>m");
    again.session.showResults = 1;
    pseudoCriticalScreen(again.session);
    EXPECT_EQ(rowText(again.screen(), 2), "                    Tc= 412.69 degR") << c.form;
    EXPECT_TRUE(again.terminal.finished());
  }
}

TEST(PseudoCriticalScreen, UpperGravityCheckAfterTheQuestion) {
  // 1.5 passes with "m"; with "c" it is rejected, and the form comes back.
  ScriptedSession m("1.5\r\r\r\r<Esc>m");
  m.session.showResults = 1;
  pseudoCriticalScreen(m.session);
  EXPECT_EQ(m.session.work.pseudoCritical.correctedCriticalTemperature,
            pseudoCritical({1.5f, 0, 0, 0}, GasCorrelation::miscellaneous).correctedCriticalTemperature);

  ScriptedSession c("1.5\r\r\r\r<Esc>c|");
  c.session.showResults = 1;
  EXPECT_THROW(pseudoCriticalScreen(c.session), ScriptExhausted);
  EXPECT_EQ(rowText(c.screen(), 3), "ERROR in Prop. 4; gas grav. = 1.5   not in range 0.56 to 1.3");
  EXPECT_EQ(rowText(c.screen(), 5), " hit ENTER to try again. ?");
}

TEST(PseudoCriticalFromGravity, SilentUsesTheCondensateCorrelation) {
  ScriptedSession t;
  Session& s = t.session;
  s.showResults = 0;
  s.work.gasGravity = 0.8f;
  s.work.co2Fraction = 0.1f;
  s.work.h2sFraction = 0.05f;
  s.work.n2Fraction = 0.02f;
  pseudoCriticalFromGravity(s);
  EXPECT_EQ(formatMasked(s.work.pseudoCritical.correctedCriticalTemperature, "####.##"), " 388.87");
  EXPECT_EQ(formatMasked(s.work.pseudoCritical.correctedCriticalPressure, "####.##"), " 694.80");
  EXPECT_EQ(rowText(t.screen(), 1), "");
}

TEST(PseudoCriticalFromGravity, SilentCallerIsSentThroughOptionFourForm) {
  // Gravity 1.5 fails the condensate check of a silent call; the user fixes
  // it on option 4's form and the routine returns to its caller.
  ScriptedSession t("\r.8\r.1\r.05\r.02\r<Esc>");
  Session& s = t.session;
  s.showResults = 0;
  s.work.gasGravity = 1.5f;
  pseudoCriticalFromGravity(s);
  EXPECT_EQ(s.inputs.value(field::gasGravity), 0.8f);
  EXPECT_EQ(s.work.gasGravity, 0.8f);
  EXPECT_EQ(formatMasked(s.work.pseudoCritical.correctedCriticalPressure, "####.##"), " 694.80");
  EXPECT_TRUE(t.terminal.finished());
}

TEST(PseudoCriticalFromGravity, InnerEntrySkipsTheLowerGravityCheck) {
  ScriptedSession t;
  Session& s = t.session;
  s.showResults = 0;
  s.work.gasGravity = 0.5f;
  pseudoCriticalFromGravityInner(s);
  EXPECT_EQ(s.work.pseudoCritical.correctedCriticalTemperature,
            pseudoCritical({0.5f, 0, 0, 0}, GasCorrelation::condensate).correctedCriticalTemperature);
  EXPECT_EQ(rowText(t.screen(), 1), "");

  // The full entry rejects it, and the retry goes through the full entry.
  ScriptedSession full;
  full.session.showResults = 0;
  full.session.work.gasGravity = 0.5f;
  EXPECT_THROW(pseudoCriticalFromGravity(full.session), ScriptExhausted);
  EXPECT_EQ(rowText(full.screen(), 1), "ERROR: in Sub 9, gas gravity must be > 0.56, =  .5");
}

// ---- the step ----

PseudoCriticalStepInputs stepInputs(const PseudoCriticalInputs& gas, GasCorrelation correlation,
                                    bool checkLowerGravity = true) {
  return {gas.gasGravity, gas.co2Fraction, gas.h2sFraction, gas.n2Fraction, correlation, checkLowerGravity};
}

TEST(PseudoCriticalStep, BothCorrelationsAndTheInnerEntry) {
  struct Case {
    PseudoCriticalInputs gas;
    GasCorrelation correlation;
    bool checkLowerGravity;
    const char* tc;  // each through "####.##"
    const char* pc;
    const char* tcCorrected;
    const char* pcCorrected;
  };
  const Case cases[] = {
      {kExample, GasCorrelation::miscellaneous, true, " 412.69", " 738.05", " 393.34", " 701.88"},
      {kExample, GasCorrelation::condensate, true, " 408.22", " 731.01", " 388.87", " 694.80"},
      // No acid gas: no correction.
      // 168 + 325 x 0.7 - 12.5 x 0.49 and 677 + 15 x 0.7 - 37.5 x 0.49.
      {{0.7f, 0, 0, 0}, GasCorrelation::miscellaneous, true, " 389.38", " 669.13", " 389.38", " 669.13"},
      // The inner entry takes a gravity below 0.56: 187 + 330 x 0.5 - 71.5 x
      // 0.25 and 706 - 57.7 x 0.5 - 11.1 x 0.25.
      {{0.5f, 0, 0, 0}, GasCorrelation::condensate, false, " 334.13", " 674.38", " 334.13", " 674.38"},
  };
  for (const Case& c : cases) {
    const Result<PseudoCriticalResult> r = pseudoCriticalStep(stepInputs(c.gas, c.correlation, c.checkLowerGravity));
    ASSERT_TRUE(r.ok()) << c.gas.gasGravity << ": " << r.diagnostic().plain();
    EXPECT_EQ(formatMasked(r->pseudoCriticalTemperature, "####.##"), c.tc);
    EXPECT_EQ(formatMasked(r->pseudoCriticalPressure, "####.##"), c.pc);
    EXPECT_EQ(formatMasked(r->correctedCriticalTemperature, "####.##"), c.tcCorrected);
    EXPECT_EQ(formatMasked(r->correctedCriticalPressure, "####.##"), c.pcCorrected);
  }
  EXPECT_EQ(formatMasked(pseudoCriticalStep(stepInputs(kExample, GasCorrelation::condensate))->wichertAzizCorrection,
                         "#.#####^^^^"),
            "1.93475E+01");
}

TEST(PseudoCriticalStep, RefusalsSendTheUserToOptionFourForm) {
  struct Case {
    PseudoCriticalInputs gas;
    GasCorrelation correlation;
    bool checkLowerGravity;
    const char* screen;
    const char* plain;
  };
  const auto misc = GasCorrelation::miscellaneous;
  const auto cond = GasCorrelation::condensate;
  const Case cases[] = {
      {{0.559f, 0.1f, 0.05f, 0.02f}, misc, true, "ERROR: in Sub 9, gas gravity must be > 0.56, =  .559 ",
       "gas gravity 0.559 must be above 0.56"},
      {{0.5f, 0, 0, 0}, cond, true, "ERROR: in Sub 9, gas gravity must be > 0.56, =  .5 ",
       "gas gravity 0.5 must be above 0.56"},
      {{0.8f, 0.1f, 0.05f, 1}, misc, true, " ERROR: in Prop. 4, mol fraction greater than 1, please reenter. ",
       "N2 mole fraction 1 must be below 1"},
      {{0.8f, 0.4f, 0.3f, 0.4f}, misc, true, " ERROR: in Prop. 4, mol fraction greater than 1, please reenter. ",
       "N2 + CO2 + H2S mole fraction 1.1 must not be above 1"},
      {{0.8f, -0.1f, 0.05f, 0.02f}, misc, true, " ERROR: in Prop. 4, mol fraction less than 0, please reenter. ",
       "CO2 mole fraction -0.1 must not be below 0"},
      {{0.8f, 0.5f, 0.05f, 0.45f}, misc, true,
       " ERROR: in Prop. 4, N2 + CO2 + H2S = 1 leaves no hydrocarbon, please reenter. ",
       "N2 + CO2 + H2S mole fraction 1 must be below 1: it leaves no hydrocarbon"},
      {{0.8f, 0.6f, 0.3f, 0}, misc, true, "ERROR in prop. 4; CO2 + H2S outside range 0 to 0.8.  Please reenter. ",
       "CO2 + H2S mole fraction 0.90000004 must be at least 0 and below 0.8"},
      // 0.5 + 0.3 in double lies above 0.8.
      {{0.8f, 0.5f, 0.3f, 0}, misc, true, "ERROR in prop. 4; CO2 + H2S outside range 0 to 0.8.  Please reenter. ",
       "CO2 + H2S mole fraction 0.8 must be at least 0 and below 0.8"},
      {{0.8f, 0.7f, 0.1f, 0.02f}, misc, true,
       "ERROR in prop. 4; gas grav. = .8  too low for its N2, CO2, H2S; reenter.",
       "gas gravity 0.8 is too low for its N2, CO2 and H2S: no hydrocarbon gravity above 0 is left"},
      {{1.5f, 0, 0, 0}, cond, true, "ERROR in Prop. 4; gas grav. = 1.5   not in range 0.56 to 1.3",
       "gas gravity 1.5 is outside 0.56 to 1.3"},
      {{1.71f, 0, 0, 0}, misc, true, "ERROR: in Prop. 4, gas gravity = 1.71  not in range 0.56 to 1.71",
       "gas gravity 1.71 must be at least 0.56 and below 1.71"},
      // The inner entry has no lower bound, in the correlation's range too.
      {{1.5f, 0, 0, 0}, cond, false, "ERROR in Prop. 4; gas grav. = 1.5   not in range 0.56 to 1.3",
       "gas gravity 1.5 must not be above 1.3"},
  };
  for (const Case& c : cases) {
    const Result<PseudoCriticalResult> r = pseudoCriticalStep(stepInputs(c.gas, c.correlation, c.checkLowerGravity));
    ASSERT_FALSE(r.ok()) << c.screen;
    const Diagnostic& d = r.diagnostic();
    EXPECT_EQ(d.screenText, c.screen);
    EXPECT_EQ(d.plain(), c.plain);
    EXPECT_EQ(d.prompt, " hit ENTER to try again. ");
    EXPECT_EQ(d.next, Next::showForm);
  }
  // The checks before the choice of correlation pass a gas that only the
  // correlation's range refuses.
  EXPECT_FALSE(checkPseudoCriticalGas(stepInputs({1.5f, 0, 0, 0}, cond)).has_value());
  EXPECT_TRUE(checkPseudoCriticalGas(stepInputs({0.8f, 0.7f, 0.1f, 0.02f}, cond)).has_value());
  // 0.1 + 0.7 in double lies below 0.8 (its single-precision sum above it).
  EXPECT_FALSE(checkPseudoCriticalGas(stepInputs({1.3f, 0.1f, 0.7f, 0}, cond)).has_value());
}

}  // namespace
}  // namespace marola
