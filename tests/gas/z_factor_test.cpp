#include "gas/z_factor_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "console/number_format.hpp"
#include "support/screen_text.hpp"
#include "support/z_domain_grid.hpp"

namespace marola {
namespace {

using testing::rowText;
using testing::screenText;
using testing::ScriptedSession;

TEST(ZSolve, ChartPoints) {
  struct Case {
    float tr, pr;
    const char* z;  // through "#.#####"
    int steps;      // 0: not asserted
  };
  const Case cases[] = {
      {1.5f, 2.0f, "0.82066", 3},
      {1.2f, 1.0f, "0.77698", 0},
      {1.1f, 2.0f, "0.37588", 0},
      {2.0f, 20.0f, "1.64411", 0},
  };
  for (const Case& c : cases) {
    ZSolve z = solveZ(c.tr, c.pr);
    ASSERT_TRUE(z.ok()) << c.tr << " " << c.pr;
    EXPECT_EQ(formatMasked(z.zFactor, "#.#####"), c.z) << c.tr << " " << c.pr;
    if (c.steps) {
      EXPECT_EQ(z.iterationCount, c.steps);
    }
    // Z and the density are tied by the equation of state.
    EXPECT_NEAR(z.zFactor, 0.27 * c.pr / (c.tr * z.reducedDensity), 1e-6);
  }
  EXPECT_NEAR(solveZ(1.5f, 2.0f).reducedDensity, 0.43867, 0.000005);
}

TEST(ZSolve, CoefficientsAndLastEvaluation) {
  ZSolve z = solveZ(1.5f, 2.0f);
  const ZCoefficients& k = z.coefficients;
  EXPECT_EQ(k.sixthPowerCoef, 0.06423f);
  EXPECT_EQ(k.cubeCoef, static_cast<float>(0.5353 * 1.5 - 0.6123));
  EXPECT_EQ(k.trSquared, 2.25f);
  EXPECT_EQ(k.squareCoef, static_cast<float>(0.3151 * 1.5 - 1.0467 - 0.5783 / 2.25));
  EXPECT_EQ(k.linearCoef, 1.5f);
  EXPECT_EQ(k.expCoef, static_cast<float>(0.6816 / 2.25));
  EXPECT_EQ(k.expDecay, 0.6845f);
  EXPECT_EQ(k.pressureTerm, 0.54f);
  // The last evaluation belongs to the iterate before the final update: its
  // residual is below the tolerance, and one Newton step from that iterate
  // gives the final density.
  const ZEvaluation& e = z.last;
  EXPECT_LT(std::fabs(e.residual), 0.00001);
  double before = std::sqrt(static_cast<double>(e.densitySquared));
  EXPECT_NEAR(before - e.residual / e.residualSlope, z.reducedDensity, 1e-6);
  EXPECT_EQ(e.expArgument, static_cast<float>(static_cast<double>(e.densitySquared) * 0.6845f));
  EXPECT_EQ(e.expValue, static_cast<float>(std::exp(-static_cast<double>(e.expArgument))));
}

TEST(ZSolve, InitialEstimateIsClamped) {
  struct Case {
    float tr, pr, x0;
  };
  const Case cases[] = {
      {3.0f, 0.01f, 0.1f},   // 0.0009 + 0.24 - 0.261 < 0.1
      {1.05f, 29.9f, 2.0f},  // 7.69 + 0.24 - 0.09 > 2
      {1.5f, 2.0f, static_cast<float>(0.54f / 1.5 + 0.24 - 0.087 * 1.5)},
  };
  for (const Case& c : cases) EXPECT_EQ(zInitialDensity(zCoefficients(c.tr, c.pr), c.tr), c.x0) << c.tr << " " << c.pr;
}

TEST(ZSolve, RangeBounds) {
  struct Case {
    float tr, pr;
    bool trOk, prOk;
  };
  const Case cases[] = {
      {3.0f, 1.0f, true, true},
      {3.0000002f, 1.0f, false, true},
      {1.05f, 1.0f, false, true},  // the float 1.0499999523 lies below 1.05
      {std::nextafter(1.05f, 2.0f), 1.0f, true, true},
      {1.04f, 1.0f, false, true},
      {1.5f, 0.0f, true, false},
      {1.5f, 30.0f, true, false},
      {1.5f, 29.99f, true, true},
      {1.5f, -1.0f, true, false},
      {NAN, NAN, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reducedTemperatureInRange(c.tr), c.trOk) << c.tr;
    EXPECT_EQ(reducedPressureInRange(c.pr), c.prOk) << c.pr;
  }
}

TEST(ZSolve, EveryPointOfTheValidGridConverges) {
  EXPECT_EQ(ZDomainGrid::tr(0), std::nextafter(1.05f, 2.0f));
  EXPECT_EQ(ZDomainGrid::tr(1), 1.06f);
  EXPECT_EQ(ZDomainGrid::tr(ZDomainGrid::kTrSteps - 1), 3.0f);
  EXPECT_EQ(ZDomainGrid::pr(0), 0.01f);
  EXPECT_EQ(ZDomainGrid::pr(ZDomainGrid::kPrSteps - 1), 29.99f);
  int failures = 0;
  int most = 0;
  for (int i = 0; i < ZDomainGrid::kTrSteps; ++i) {
    const float tr = ZDomainGrid::tr(i);
    ASSERT_TRUE(reducedTemperatureInRange(tr)) << tr;
    for (int j = 0; j < ZDomainGrid::kPrSteps; ++j) {
      const float pr = ZDomainGrid::pr(j);
      ASSERT_TRUE(reducedPressureInRange(pr)) << pr;
      ZSolve z = solveZ(tr, pr);
      if (!z.ok() || !(z.zFactor > 0) || z.iterationCount > 15) {
        if (++failures < 10) ADD_FAILURE() << "Tr " << tr << " Pr " << pr << " steps " << z.iterationCount;
      }
      if (z.iterationCount > most) most = z.iterationCount;
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_LE(most, 15);
}

// ---- zfac on the session ----

ZSolve zfacSilently(Session& s, float tr, float pr) {
  s.work.reducedTemperature = tr;
  s.work.reducedPressure = pr;
  s.showResults = 0;
  zfac(s);
  return solveZ(tr, pr);
}

TEST(Zfac, SilentSolveLeavesTheSolveBehind) {
  ScriptedSession t;
  Session& s = t.session;
  ZSolve z = zfacSilently(s, 1.5f, 2.0f);
  const WorkingVariables& w = s.work;
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.showResults, 0);
  EXPECT_EQ(w.zFactor, z.zFactor);
  EXPECT_EQ(w.reducedDensity, z.reducedDensity);
  EXPECT_EQ(w.iterationCount, 3);
  EXPECT_EQ(w.iterationLimit, 60);
  EXPECT_EQ(w.zCoefficients.trSquared, 2.25f);
  EXPECT_EQ(w.zCoefficients.cubeCoef, z.coefficients.cubeCoef);
  EXPECT_EQ(w.zCoefficients.squareCoef, z.coefficients.squareCoef);
  EXPECT_EQ(w.zCoefficients.expCoef, z.coefficients.expCoef);
  EXPECT_EQ(w.zCoefficients.pressureTerm, 0.54f);
  EXPECT_EQ(w.zLastEvaluation.densitySquared, z.last.densitySquared);
  EXPECT_EQ(w.zLastEvaluation.densityCubed, z.last.densityCubed);
  EXPECT_EQ(w.zLastEvaluation.expArgument, z.last.expArgument);
  EXPECT_EQ(w.zLastEvaluation.expValue, z.last.expValue);
  EXPECT_EQ(w.zLastEvaluation.residual, z.last.residual);
  EXPECT_EQ(w.zLastEvaluation.residualSlope, z.last.residualSlope);
  EXPECT_EQ(rowText(t.screen(), 1), "");  // nothing printed
}

TEST(Zfac, RangeErrorsPrintEvenWhenSilentAndKeepTheEarlierSolve) {
  struct Case {
    float tr, pr;
    const char* line;
  };
  const Case cases[] = {
      {1.04f, 2.0f, "ERROR: in zfac, tr=  1.04 , not between 1.05 & 3"},
      {1.05f, 2.0f, "ERROR: in zfac, tr=  1.05 , not between 1.05 & 3"},
      {3.01f, 2.0f, "ERROR: in zfac, tr=  3.01 , not between 1.05 & 3"},
      {1.5f, 0.0f, " Pr=  0 , not bewteen 0 & 30"},
      {1.5f, 30.0f, " Pr=  30 , not bewteen 0 & 30"},
      // Too small for the solve's absolute tolerance: no Z from it.
      {2.0f, 1e-11f, "ERROR: in zfac, Pr=  .00000000001 , too small for the solve (below .00001)"},
      {1.5f, 9.99e-6f, "ERROR: in zfac, Pr=  .00000999 , too small for the solve (below .00001)"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    Session& s = t.session;
    s.scheme = ColourScheme::preset();
    zfacSilently(s, 1.5f, 2.0f);
    const float z = s.work.zFactor;
    const float rho = s.work.reducedDensity;
    zfacSilently(s, c.tr, c.pr);
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(rowText(t.screen(), 1), c.line);
    EXPECT_EQ(t.screen().at(1, 2).fg, 12);  // error foreground
    EXPECT_EQ(s.console.foreground(), 15);  // standard foreground 2 after it
    EXPECT_EQ(s.work.zFactor, z);
    EXPECT_EQ(s.work.reducedDensity, rho);
    EXPECT_EQ(s.work.reducedTemperature, c.tr);
  }
}

TEST(Zfac, ConfirmationThenResults) {
  ScriptedSession t("N\r");
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.showResults = 1;
  s.work.reducedTemperature = 1.5f;
  s.work.reducedPressure = 2.0f;
  zfac(s);
  EXPECT_EQ(s.errorFlag, 0);
  EXPECT_EQ(s.showResults, 1);
  EXPECT_EQ(screenText(t.screen(), 1, 15),
            "    You entered Tr=1.50000                                                      |\n"
            "                Pr=2.00000                                                      |\n"
            "                                                                                |\n"
            "If ok, hit Enter to proceed.                                                    |\n"
            "Otherwise hit n                                                                 |\n"
            "? N                                                                             |\n"
            "                                                                                |\n"
            "         Z =0.82066                                                             |\n"
            "     at Tr= 1.50000                                                             |\n"
            "        Pr =2.00000                                                             |\n"
            "                                                                                |\n"
            "(pseudoreduced Density = .4386697 )                                             |\n"
            "                                                                                |\n"
            " Exiting Zfac                                                                   |\n"
            "                                                                                |\n");
  EXPECT_EQ(t.screen().at(8, 10).fg, 14);  // Z in standard foreground 1
  EXPECT_EQ(t.screen().at(9, 6).fg, 15);
}

TEST(Zfac, AnswerNShowsOptionSixFormAndSolvesTheNewValues) {
  ScriptedSession t(
      "n\r"
      "700\r700\r140.3\r400\r<Esc>"
      "\r");
  Session& s = t.session;
  s.showResults = 1;
  s.work.reducedTemperature = 1.5f;
  s.work.reducedPressure = 2.0f;
  zfac(s);
  EXPECT_EQ(s.work.reducedPressure, 1.0f);
  EXPECT_EQ(s.work.zFactor, solveZ(s.work.reducedTemperature, 1.0f).zFactor);
  EXPECT_EQ(rowText(t.screen(), 2), "                Pr=1.00000");
  EXPECT_TRUE(t.terminal.finished());
}

TEST(Zfac, OverflowingPrShowsTheMaskOverflow) {
  ScriptedSession t("\r");
  Session& s = t.session;
  s.showResults = 1;
  s.work.reducedTemperature = 2.0f;
  s.work.reducedPressure = 20.0f;
  zfac(s);
  EXPECT_EQ(rowText(t.screen(), 2), "                Pr=%20");
  EXPECT_EQ(rowText(t.screen(), 8), "         Z =1.64411");
  EXPECT_EQ(rowText(t.screen(), 10), "        Pr =%20");
}

TEST(Zfac, NonConvergenceBlockPrintsEvenWhenSilent) {
  // No point of the valid range fails to converge, so the block is driven
  // with a failed solve made by hand.
  ScriptedSession t;
  Session& s = t.session;
  s.scheme = ColourScheme::preset();
  s.work.zFactor = 0.5f;  // from an earlier solve
  s.work.reducedTemperature = 1.5f;
  s.work.reducedPressure = 2.0f;
  ZSolve failed;
  failed.fault = Fault::notConverged;
  failed.reducedDensity = 0.25f;
  failed.iterationCount = 60;
  failed.last.residual = 0.125f;
  s.showResults = 0;
  zfacStore(s, failed, 0);
  EXPECT_EQ(s.errorFlag, 1);
  EXPECT_EQ(s.showResults, 0);
  EXPECT_EQ(s.work.zFactor, 0.5f);  // not updated
  EXPECT_EQ(s.work.reducedDensity, 0.25f);
  EXPECT_EQ(screenText(t.screen(), 1, 10),
            "Zfac not converged in  60  iterations                                           |\n"
            "             f<x>= .125                                                         |\n"
            "             at x= .25                                                          |\n"
            "0.50000                                                                         |\n"
            "     at Tr= 1.50000                                                             |\n"
            "        Pr =2.00000                                                             |\n"
            "                                                                                |\n"
            "(pseudoreduced Density = .25 )                                                  |\n"
            "                                                                                |\n"
            " Exiting Zfac                                                                   |\n");
  EXPECT_EQ(t.screen().at(1, 1).fg, 12);
  EXPECT_EQ(t.screen().at(2, 14).fg, 12);
  EXPECT_EQ(t.screen().at(3, 14).fg, 15);
}

// ---- option 6 ----

// Fills the four entries of option 6 on an empty table and leaves the form.
std::string zForm(const char* p, const char* pc, const char* t, const char* tc) {
  return std::string(p) + "\r" + pc + "\r" + t + "\r" + tc + "\r<Esc>";
}

TEST(ZFactorScreen, ResultOfTheFormValues) {
  // T = 1.5 * 400 - 459.7, P = 2 * 700.
  ScriptedSession t(zForm("1400", "700", "140.3", "400") + "\r");
  Session& s = t.session;
  s.showResults = 1;
  zFactorScreen(s);
  EXPECT_EQ(s.work.pressure, 1400);
  EXPECT_EQ(s.work.criticalPressure, 700);
  EXPECT_EQ(s.work.temperatureF, 140.3f);
  EXPECT_EQ(s.work.criticalTemperature, 400);
  EXPECT_EQ(s.work.reducedPressure, 2.0f);
  EXPECT_EQ(s.work.reducedTemperature, static_cast<float>((140.3f + 459.7) / 400));
  EXPECT_EQ(rowText(t.screen(), 1), "    You entered Tr=1.50000");
  EXPECT_EQ(rowText(t.screen(), 8), "         Z =0.82066");
  EXPECT_EQ(s.errorFlag, 0);
}

TEST(ZFactorScreen, LowerCaseNShowsTheFormAgain) {
  // "n" brings the form back with the four values in its second section;
  // Crit. P is retyped unchanged.
  ScriptedSession t(zForm("1400", "700", "140.3", "400") + "n\r" + "<Down>700\r<Esc>" + "\r");
  Session& s = t.session;
  s.showResults = 1;
  zFactorScreen(s);
  EXPECT_EQ(s.inputs.value(field::criticalPressure), 700);
  EXPECT_EQ(s.work.reducedPressure, 2.0f);
  EXPECT_EQ(rowText(t.screen(), 1), "    You entered Tr=1.50000");
  EXPECT_EQ(rowText(t.screen(), 8), "         Z =0.82066");
  EXPECT_TRUE(t.terminal.finished());
}

TEST(ZFactorScreen, RetypedValuesAfterNAreSolvedAnew) {
  // Pressure 1400 -> 700 on the second form: Pr 1.
  ScriptedSession t(zForm("1400", "700", "140.3", "400") + "n\r" + "<Up>700\r<Esc>" + "\r");
  Session& s = t.session;
  s.showResults = 1;
  zFactorScreen(s);
  EXPECT_EQ(s.inputs.value(field::pressure), 700);
  EXPECT_EQ(s.work.reducedPressure, 1.0f);
  EXPECT_EQ(rowText(t.screen(), 2), "                Pr=1.00000");
  EXPECT_EQ(s.work.zFactor, solveZ(s.work.reducedTemperature, 1.0f).zFactor);
}

// A refusal ends the option with its line alone and keeps Z: T = 0 over Tc
// = 500 (Tr 0.9194); T 1e38 over Tc 0.001, far beyond single precision (the
// message shows the largest float, never inf or a stray 0); a pressure far
// below what the solve resolves (it would accept its starting density: Z
// 0.37669); critical values of 0, before any solve (no Tr formed).
TEST(ZFactorScreen, RefusalsEndTheOption) {
  const struct {
    const char *p, *pc, *t, *tc;
    const char* line;
    bool beforeAnySolve;
  } cases[] = {
      {"1000", "700", "0", "500", "ERROR: in zfac, tr=  .9194 , not between 1.05 & 3", false},
      {"1000", "700", "1e38", ".001", "ERROR: in zfac, tr=  3.402824E+38 , not between 1.05 & 3", false},
      {"1E-15", "670", "200", "390", "ERROR: in zfac, Pr=  1.492537E-18 , too small for the solve (below .00001)",
       false},
      {"1400", "0", "140.3", "400", "ERROR: in zfac, Crit. P must not be 0", true},
      {"1400", "700", "140.3", "", "ERROR: in zfac, Crit. T must not be 0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptedSession t(zForm(c.p, c.pc, c.t, c.tc));
    Session& s = t.session;
    s.showResults = 1;
    s.work.zFactor = 0.5f;
    s.work.reducedTemperature = 7;
    zFactorScreen(s);
    EXPECT_EQ(s.errorFlag, 1);
    EXPECT_EQ(rowText(t.screen(), 1), c.line);
    EXPECT_EQ(rowText(t.screen(), 2), "");
    EXPECT_EQ(s.work.zFactor, 0.5f);
    if (c.beforeAnySolve) {
      EXPECT_EQ(s.work.reducedTemperature, 7);
    }
    EXPECT_TRUE(t.terminal.finished());
  }
}

// ---- the steps ----

TEST(ZFactorStep, SolvesInsideTheRanges) {
  struct Case {
    float tr, pr;
    const char* z;  // through "#.#####"
  };
  const Case cases[] = {
      {1.5f, 2.0f, "0.82066"},
      {1.2f, 1.0f, "0.77698"},
      {1.1f, 2.0f, "0.37588"},
      {2.0f, 20.0f, "1.64411"},
      {std::nextafter(1.05f, 2.0f), 1.0f, nullptr},  // the lowest Tr that passes
      {3.0f, 29.99f, nullptr},
      {1.5f, std::nextafter(1e-5f, 1.0f), nullptr},  // the float 1e-5 lies below 1e-5
  };
  for (const Case& c : cases) {
    const Result<ZSolve> r = zFactorStep({c.tr, c.pr});
    ASSERT_TRUE(r.ok()) << c.tr << " " << c.pr << ": " << r.diagnostic().plain();
    if (c.z) {
      EXPECT_EQ(formatMasked(r->zFactor, "#.#####"), c.z);
    }
    EXPECT_NEAR(r->zFactor, 0.27 * c.pr / (c.tr * r->reducedDensity), 1e-6 * r->zFactor);
  }
  const Result<ZSolve> chart = zFactorStep({1.5f, 2.0f});
  EXPECT_NEAR(chart->reducedDensity, 0.43867, 0.000005);
  EXPECT_EQ(chart->iterationCount, 3);
  EXPECT_EQ(chart->coefficients.pressureTerm, 0.54f);
}

TEST(ZFactorStep, RefusesOutsideTheRangesWithTheScreenText) {
  struct Case {
    float tr, pr;
    Quantity quantity;
    const char* screen;
    const char* plain;
  };
  const Case cases[] = {
      {1.04f, 2.0f, Quantity::reducedTemperature, "ERROR: in zfac, tr=  1.04 , not between 1.05 & 3",
       "reduced temperature 1.04 must be above 1.05 and at most 3"},
      {1.05f, 2.0f, Quantity::reducedTemperature, "ERROR: in zfac, tr=  1.05 , not between 1.05 & 3",
       "reduced temperature 1.05 must be above 1.05 and at most 3"},
      {3.01f, 2.0f, Quantity::reducedTemperature, "ERROR: in zfac, tr=  3.01 , not between 1.05 & 3",
       "reduced temperature 3.01 must be above 1.05 and at most 3"},
      {1.5f, 0.0f, Quantity::reducedPressure, " Pr=  0 , not bewteen 0 & 30 ",
       "reduced pressure 0 is not strictly between 0 and 30"},
      {1.5f, 30.0f, Quantity::reducedPressure, " Pr=  30 , not bewteen 0 & 30 ",
       "reduced pressure 30 is not strictly between 0 and 30"},
      {1.5f, -1.0f, Quantity::reducedPressure, " Pr= -1 , not bewteen 0 & 30 ",
       "reduced pressure -1 is not strictly between 0 and 30"},
      {1.5f, 9.99e-6f, Quantity::reducedPressure,
       "ERROR: in zfac, Pr=  .00000999 , too small for the solve (below .00001)",
       "reduced pressure 9.99e-06 must be above 1e-05 and at most 30"},
  };
  for (const Case& c : cases) {
    const Result<ZSolve> r = zFactorStep({c.tr, c.pr});
    ASSERT_FALSE(r.ok()) << c.tr << " " << c.pr;
    const Diagnostic& d = r.diagnostic();
    EXPECT_EQ(d.problem, Problem::outOfRange);
    EXPECT_EQ(d.quantity, c.quantity);
    EXPECT_EQ(d.screenText, c.screen);
    EXPECT_EQ(d.plain(), c.plain);
    EXPECT_EQ(d.prompt, "");  // zfac itself does not wait
    EXPECT_EQ(d.next, Next::endOption);
  }
  EXPECT_FALSE(zFactorStep({NAN, 2.0f}).ok());
  EXPECT_FALSE(zFactorStep({1.5f, NAN}).ok());
}

TEST(ZFactorConditionsStep, ReducesTheFormValuesThenSolves) {
  // T = 1.5 * 400 - 459.7, P = 2 * 700.
  const Result<ZFactorConditionsOutputs> r = zFactorConditionsStep(
      {.pressure = 1400, .temperature = 140.3f, .criticalPressure = 700, .criticalTemperature = 400});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->reducedPressure, 2.0f);
  EXPECT_EQ(r->reducedTemperature, static_cast<float>((140.3f + 459.7) / 400));
  EXPECT_EQ(formatMasked(r->solve.zFactor, "#.#####"), "0.82066");

  struct Refusal {
    float pc, tc, t;
    const char* screen;
    bool reduced;
  };
  const Refusal refusals[] = {
      {0, 400, 140.3f, "ERROR: in zfac, Crit. P must not be 0", false},
      {700, 0, 140.3f, "ERROR: in zfac, Crit. T must not be 0", false},
      {700, 500, 0, "ERROR: in zfac, tr=  .9194 , not between 1.05 & 3", true},  // Tr 459.7 / 500
  };
  for (const Refusal& c : refusals) {
    const Result<ZFactorConditionsOutputs> refused = zFactorConditionsStep(
        {.pressure = 1000, .temperature = c.t, .criticalPressure = c.pc, .criticalTemperature = c.tc});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.diagnostic().screenText, c.screen);
    EXPECT_EQ(refused->reduced, c.reduced);
    EXPECT_FALSE(refused->solved);
  }
  EXPECT_EQ(zFactorConditionsStep({.pressure = 1000, .temperature = 100, .criticalPressure = 0,
                                   .criticalTemperature = 400})
                .diagnostic()
                .plain(),
            "critical pressure must not be 0");
}

}  // namespace
}  // namespace marola
