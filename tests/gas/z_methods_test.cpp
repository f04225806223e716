// The Dranchuk-Abou-Kassem and Hall-Yarborough Z solves against an
// independent double-precision solve of the published equations (the
// lowest-density root, found by scanning and bisection), against readings
// of the Standing-Katz chart, and their steps' ranges and refusals; and
// Sutton's pseudo-criticals against a computation by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "gas/sutton.hpp"
#include "gas/z_factor_dak.hpp"
#include "gas/z_factor_hall_yarborough.hpp"
#include "gas/z_newton.hpp"

namespace marola {
namespace {

// The smallest root of f in (low, high), by a scan then bisection, in
// double precision throughout.
template <typename F>
double smallestRoot(F f, double low, double high) {
  const int steps = 20000;
  double a = low;
  double fa = f(a);
  for (int k = 1; k <= steps; ++k) {
    double b = low + (high - low) * k / steps;
    const double fb = f(b);
    if ((fa < 0) != (fb < 0)) {
      for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        if ((f(m) < 0) == (fa < 0)) {
          a = m;
        } else {
          b = m;
        }
      }
      return (a + b) / 2;
    }
    a = b;
    fa = fb;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// Z of Dranchuk and Abou-Kassem (1975), transcribed from the paper.
double dakZ(double tr, double pr) {
  const double a[] = {0, 0.3265, -1.0700, -0.5339, 0.01569, -0.05165, 0.5475, -0.7361, 0.1844, 0.1056, 0.6134, 0.7210};
  const auto z = [&](double rho) {
    return 1 + (a[1] + a[2] / tr + a[3] / std::pow(tr, 3) + a[4] / std::pow(tr, 4) + a[5] / std::pow(tr, 5)) * rho +
           (a[6] + a[7] / tr + a[8] / (tr * tr)) * rho * rho -
           a[9] * (a[7] / tr + a[8] / (tr * tr)) * std::pow(rho, 5) +
           a[10] * (1 + a[11] * rho * rho) * (rho * rho / std::pow(tr, 3)) * std::exp(-a[11] * rho * rho);
  };
  // rho = 0.27 Pr / (Z Tr), so Z(rho) rho Tr - 0.27 Pr = 0.
  const double rho = smallestRoot([&](double r) { return z(r) * r * tr - 0.27 * pr; }, 1e-12, 4);
  return 0.27 * pr / (rho * tr);
}

// Z of Hall and Yarborough (1973), transcribed from the paper.
double hallYarboroughZ(double tr, double pr) {
  const double t = 1 / tr;
  const double a = 0.06125 * t * std::exp(-1.2 * std::pow(1 - t, 2));
  const auto f = [&](double y) {
    return -a * pr + (y + y * y + std::pow(y, 3) - std::pow(y, 4)) / std::pow(1 - y, 3) -
           (14.76 * t - 9.76 * t * t + 4.58 * std::pow(t, 3)) * y * y +
           (90.7 * t - 242.2 * t * t + 42.4 * std::pow(t, 3)) * std::pow(y, 2.18 + 2.82 * t);
  };
  return a * pr / smallestRoot(f, 1e-12, 0.999);
}

struct Method {
  const char* name;
  ZMethodSolve (*solve)(float, float);
  double (*reference)(double, double);
  double maxPr;
};
const Method kMethods[] = {
    {"Dranchuk-Abou-Kassem", solveZDranchukAbouKassem, dakZ, 30},
    {"Hall-Yarborough", solveZHallYarborough, hallYarboroughZ, 24},
};

TEST(ZMethods, SolvesMatchAnIndependentSolveOverTheChart) {
  for (const Method& m : kMethods) {
    SCOPED_TRACE(m.name);
    int points = 0;
    for (const float tr : {1.05f, 1.1f, 1.2f, 1.3f, 1.5f, 1.7f, 2.0f, 2.4f, 3.0f}) {
      for (const float pr : {0.01f, 0.2f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 5.0f, 8.0f, 12.0f, 15.0f, 20.0f}) {
        const ZMethodSolve s = m.solve(tr, pr);
        ASSERT_TRUE(s.ok()) << tr << " " << pr;
        const double z = m.reference(tr, pr);
        EXPECT_NEAR(s.zFactor, z, 2e-6 * z) << "Tr " << tr << ", Pr " << pr;
        EXPECT_LE(s.iterationCount, 30);
        ++points;
      }
    }
    EXPECT_EQ(points, 108);
  }
}

TEST(ZMethods, NearTheStandingKatzChart) {
  // Chart readings (data/validation/standing_katz.csv); the fits are within
  // a few hundredths of them away from the critical point.
  const struct {
    float tr, pr;
    double z;
  } readings[] = {{1.5f, 2.006f, 0.822}, {1.3f, 2.009f, 0.684}, {1.3f, 7.309f, 0.916}, {2.0f, 2.001f, 0.947}};
  for (const Method& m : kMethods) {
    SCOPED_TRACE(m.name);
    for (const auto& r : readings) {
      const ZMethodSolve s = m.solve(r.tr, r.pr);
      ASSERT_TRUE(s.ok());
      EXPECT_NEAR(s.zFactor, r.z, 0.02) << "Tr " << r.tr << ", Pr " << r.pr;
    }
  }
}

TEST(ZMethods, StepsCheckTheirRanges) {
  const struct {
    Result<ZMethodSolve> (*step)(const ZFactorInputs&);
    ZFactorInputs in;
    const char* text;  // "" when it passes
    Quantity quantity;
  } cases[] = {
      {zFactorDranchukAbouKassemStep, {.reducedTemperature = 1, .reducedPressure = 30}, "", Quantity::none},
      {zFactorDranchukAbouKassemStep, {.reducedTemperature = 3, .reducedPressure = 1e-6f}, "", Quantity::none},
      {zFactorDranchukAbouKassemStep, {.reducedTemperature = 0.99f, .reducedPressure = 2},
       "ERROR: in Dranchuk-Abou-Kassem Z, tr=  .99 , not between 1 & 3", Quantity::reducedTemperature},
      {zFactorDranchukAbouKassemStep, {.reducedTemperature = 1.5f, .reducedPressure = 0},
       "ERROR: in Dranchuk-Abou-Kassem Z, Pr=  0 , not between 0 & 30", Quantity::reducedPressure},
      {zFactorDranchukAbouKassemStep, {.reducedTemperature = 1.5f, .reducedPressure = 30.5f},
       "ERROR: in Dranchuk-Abou-Kassem Z, Pr=  30.5 , not between 0 & 30", Quantity::reducedPressure},
      {zFactorHallYarboroughStep, {.reducedTemperature = 1, .reducedPressure = 24}, "", Quantity::none},
      {zFactorHallYarboroughStep, {.reducedTemperature = 3.01f, .reducedPressure = 2},
       "ERROR: in Hall-Yarborough Z, tr=  3.01 , not between 1 & 3", Quantity::reducedTemperature},
      {zFactorHallYarboroughStep, {.reducedTemperature = 1.5f, .reducedPressure = 24.5f},
       "ERROR: in Hall-Yarborough Z, Pr=  24.5 , not between 0 & 24", Quantity::reducedPressure},
      {zFactorHallYarboroughStep,
       {.reducedTemperature = std::numeric_limits<float>::quiet_NaN(), .reducedPressure = 2},
       "ERROR: in Hall-Yarborough Z, tr= NaN, not between 1 & 3", Quantity::reducedTemperature},
  };
  for (const auto& c : cases) {
    const Result<ZMethodSolve> r = c.step(c.in);
    if (*c.text == 0) {
      ASSERT_TRUE(r.ok()) << r.diagnostic().screenText;
      EXPECT_TRUE(std::isfinite(r->zFactor));
      EXPECT_GT(r->zFactor, 0);
      continue;
    }
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.diagnostic().screenText, c.text);
    EXPECT_EQ(r.diagnostic().problem, Problem::outOfRange);
    EXPECT_EQ(r.diagnostic().quantity, c.quantity);
  }
}

TEST(ZMethods, ASolveThatFindsNoRootIsRefusedClearly) {
  // x^2 + 1 has no root: the bounded solve stops at its limit.
  const ZMethodSolve s = solveReducedDensity(0.5f, 0, 1, [](double x) { return ZResidual{x * x + 1, 2 * x}; });
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.fault, Fault::notConverged);
  EXPECT_EQ(s.iterationCount, kZMethodIterationLimit);
  EXPECT_TRUE(0 < s.reducedDensity && s.reducedDensity < 1);
  // A slope of 0 ends it at once.
  const ZMethodSolve flat = solveReducedDensity(0.5f, 0, 1, [](double) { return ZResidual{1, 0}; });
  EXPECT_FALSE(flat.ok());
  EXPECT_EQ(flat.iterationCount, 0);

  const Diagnostic d = zMethodNotConverged("Hall-Yarborough", 2.5f);
  EXPECT_EQ(d.screenText, "ERROR: in Hall-Yarborough Z, not converged in 60 iterations");
  EXPECT_EQ(d.problem, Problem::notConverged);
  EXPECT_EQ(d.plain(), "the solution did not converge for reduced pressure 2.5");
}

TEST(ZMethods, TheSmallestPressuresGiveAZOrARefusalNeverANaN) {
  for (const auto step : {zFactorDranchukAbouKassemStep, zFactorHallYarboroughStep}) {
    for (const float pr : {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 1e-30f}) {
      const Result<ZMethodSolve> r = step({.reducedTemperature = 1.5f, .reducedPressure = pr});
      if (r.ok()) {
        EXPECT_NEAR(r->zFactor, 1, 1e-5) << pr;
      } else {
        EXPECT_EQ(r.diagnostic().problem, Problem::notConverged) << pr;
      }
    }
  }
}

TEST(ZMethods, TheBoundedStepKeepsTheDensityInside) {
  // 1 / (1 - x) - 10, root 0.9, from 0.1: the first three Newton steps
  // would land beyond 1 (7.3, 2.1, 1.06); each goes half way to 1 instead.
  const ZMethodSolve s = solveReducedDensity(
      0.1f, 0, 1, [](double x) { return ZResidual{1 / (1 - x) - 10, 1 / ((1 - x) * (1 - x))}; });
  ASSERT_TRUE(s.ok());
  EXPECT_NEAR(s.reducedDensity, 0.9, 1e-6);
  EXPECT_GT(s.iterationCount, 3);
}

TEST(SuttonPseudoCritical, GasWithNitrogenAndAcidGases) {
  // Gas gravity 0.8 with 10 % CO2, 5 % H2S and 2 % N2, worked out by hand in
  // double precision: Sutton for the hydrocarbons, Kay's rule, then Wichert
  // and Aziz.
  const PseudoCriticalInputs gas{.gasGravity = 0.8f, .co2Fraction = 0.1f, .h2sFraction = 0.05f, .n2Fraction = 0.02f};
  const PseudoCriticalResult r = suttonPseudoCritical(gas);
  EXPECT_NEAR(r.hydrocarbonGravity, 0.6866036144578314, 1e-6);
  EXPECT_NEAR(r.hcPseudoCriticalTemperature, 374.2825485224068, 1e-3);
  EXPECT_NEAR(r.hcPseudoCriticalPressure, 665.1577982218324, 1e-3);
  EXPECT_NEAR(r.pseudoCriticalTemperature, 403.5805152735976, 1e-3);
  EXPECT_NEAR(r.pseudoCriticalPressure, 734.3409725241208, 1e-3);
  EXPECT_NEAR(r.wichertAzizCorrection, 19.34753439832438, 1e-4);
  EXPECT_NEAR(r.correctedCriticalTemperature, 384.2329808752732, 1e-3);
  EXPECT_NEAR(r.correctedCriticalPressure, 697.5484634673193, 1e-3);
  const Result<PseudoCriticalResult> step = suttonPseudoCriticalStep(gas);
  ASSERT_TRUE(step.ok());
  EXPECT_EQ(step->correctedCriticalPressure, r.correctedCriticalPressure);

  // A sweet hydrocarbon gas: Sutton's formulas alone (0.7: 377.59 deg R,
  // 663.336 psia).
  const PseudoCriticalResult sweet = suttonPseudoCritical({.gasGravity = 0.7f});
  EXPECT_NEAR(sweet.correctedCriticalTemperature, 377.59, 1e-3);
  EXPECT_NEAR(sweet.correctedCriticalPressure, 663.336, 1e-3);
}

TEST(SuttonPseudoCritical, StepChecksTheGasAndSuttonsGravities) {
  const struct {
    PseudoCriticalInputs in;
    const char* text;
  } cases[] = {
      {{.gasGravity = 0.569f}, "ERROR in Sutton pseudo-criticals; gas grav. = .569   not in range 0.57 to 1.68"},
      {{.gasGravity = 1.69f}, "ERROR in Sutton pseudo-criticals; gas grav. = 1.69   not in range 0.57 to 1.68"},
      {{.gasGravity = 0.7f, .co2Fraction = 0.5f, .h2sFraction = 0.4f},
       "ERROR in prop. 4; CO2 + H2S outside range 0 to 0.8.  Please reenter. "},
      {{.gasGravity = 0.7f, .co2Fraction = -0.1f},
       " ERROR: in Prop. 4, mol fraction less than 0, please reenter. "},
  };
  for (const auto& c : cases) {
    const Result<PseudoCriticalResult> r = suttonPseudoCriticalStep(c.in);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.diagnostic().screenText, c.text);
    EXPECT_EQ(r.diagnostic().next, Next::showForm);
  }
  // The bounds the message names, typed, pass; the plain words name them too.
  EXPECT_EQ(suttonPseudoCriticalStep({.gasGravity = 0.5f}).diagnostic().plain(),
            "gas gravity 0.5 is outside 0.57 to 1.68");
  EXPECT_TRUE(suttonPseudoCriticalStep({.gasGravity = 0.57f}).ok());
  EXPECT_TRUE(suttonPseudoCriticalStep({.gasGravity = 1.68f}).ok());
}

}  // namespace
}  // namespace marola
