// The gas correlations against transcriptions of their published formulas,
// bit for bit (the rule: support/transcription.hpp).

#include <gtest/gtest.h>

#include <cmath>

#include "gas/gas_compressibility.hpp"
#include "gas/gas_fvf.hpp"
#include "gas/gas_viscosity.hpp"
#include "gas/pseudo_critical.hpp"
#include "gas/z_factor.hpp"
#include "support/transcription.hpp"

namespace marola {
namespace {

using transcription::stored;
using transcription::Sweep;
using transcription::sweep;

// Dranchuk-Purvis-Robinson in the reduced density x, solved by Newton's
// method from x0 = 0.27 Pr / Tr + 0.24 - 0.087 Tr held to 0.1 .. 2.0.
struct Z {
  // The first names give the power of x that each coefficient multiplies: sixth for x^6, cube for
  // x^3, square for x^2, linear for x. The two exponential values belong to the term in x^3.
  double sixth, cube, trSquared, square, linear, expCoef, expDecay, pressureTerm;
  double x2 = 0, x3 = 0, ea = 0, ev = 0, f = 0, slope = 0;  // the last evaluation
  double x = 0, z = 0;
  int steps = 0;
  bool converged = false;

  Z(double tr, double pr) {
    // `stored` rounds to single precision, and the arithmetic between two calls stays in double.
    // Moving or dropping one changes the last bits and breaks the comparison.
    sixth = stored(0.06423);
    cube = stored(0.5353 * tr - 0.6123);
    trSquared = stored(tr * tr);
    square = stored(0.3151 * tr - 1.0467 - 0.5783 / trSquared);
    linear = tr;
    expCoef = stored(0.6816 / trSquared);
    expDecay = stored(0.6845);
    pressureTerm = stored(0.27 * pr);
    // For Tr = 1.5 and Pr = 2 the start is 0.54 / 1.5 + 0.24 - 0.1305 = 0.4695. At Tr = 3 and a
    // very low Pr the formula goes below 0, which the lower bound catches.
    x = stored(pressureTerm / tr + 0.24 - 0.087 * tr);
    if (x < 0.1) x = stored(0.1);
    if (x > 2.0) x = 2.0;
    for (;;) {
      x2 = stored(x * x);
      x3 = stored(x * x2);
      ea = stored(x2 * expDecay);
      ev = stored(std::exp(-ea));
      f = stored(((((sixth * x3 + cube) * x + square) * x + linear) * x) + x3 * expCoef * (ea + 1) * ev -
                 pressureTerm);
      slope = stored(6 * sixth * x2 * x3 + 3 * cube * x2 + 2 * square * x + linear +
                     x2 * expCoef * ((3 - 2 * ea) * ea + 3) * ev);
      // A nearly flat slope ends the solve before the division, counts as converged and leaves
      // both x and the step count unchanged.
      if (std::fabs(slope) < 0.00001) {
        converged = true;
        break;
      }
      x = stored(x - f / slope);
      ++steps;
      // The residual is tested after x has moved, so the final x is one step ahead of the x2, ea,
      // f and slope kept from the last evaluation.
      if (std::fabs(f) < 0.00001) {
        converged = true;
        break;
      }
      // After 60 steps without success z stays 0 and converged stays false, and the program must
      // report the same.
      if (steps >= 60) break;
    }
    if (converged) z = stored(pressureTerm / (tr * x));
  }
};

// Coefficients and the last evaluation are compared along with Z, so a mismatch shows which stage
// of the solve differs.
void expectSameSolve(Sweep& s, const ZSolve& program, const Z& t) {
  s.same("converged", program.ok(), t.converged);
  s.same("Newton steps", program.iterationCount, t.steps);
  s.same("reduced density", program.reducedDensity, t.x);
  s.same("Z", program.zFactor, t.z);
  s.same("cubeCoef", program.coefficients.cubeCoef, t.cube);
  s.same("squareCoef", program.coefficients.squareCoef, t.square);
  s.same("expCoef", program.coefficients.expCoef, t.expCoef);
  s.same("residual", program.last.residual, t.f);
  s.same("slope", program.last.residualSlope, t.slope);
}

TEST(GasTranscription, ZFactor) {
  sweep([](Sweep& s) {
    const float tr = s.typed(1.05, 3);
    // One draw in five takes a very low pressure, where the starting density is most likely to
    // reach its lower bound.
    const float pr = s.chance(0.2) ? s.typed(0.0001, 0.5) : s.typed(0.5, 29.99);
    if (!reducedTemperatureInRange(tr)) return;
    expectSameSolve(s, solveZ(tr, pr), Z(tr, pr));
  });
}

// cg from the solve: Tr rho dZ/drho = N, cpr = 1 / (Pr (1 + rho/Z dZ/drho)),
// cg = cpr / Pc, with Tr = (T + 459.7) / Tc and Pr = P / Pc.
TEST(GasTranscription, GasCompressibility) {
  sweep([](Sweep& s) {
    const double p = s.typed(14.7, 10000);
    const double pc = s.typed(550, 750);
    const double t = s.typed(40, 400);
    const double tc = s.typed(300, 550);
    const double tr = stored((t + 459.7) / tc);
    const double pr = stored(p / pc);
    // The ranges drawn can leave the solver's limits, so such points are skipped: 40 deg F with Tc
    // = 550 gives Tr = 499.7 / 550 = 0.909.
    if (!(1.05 <= tr && tr <= 3 && pr < 30)) return;
    const Z z(tr, pr);
    const double rho = z.x;
    // Mixes two states on purpose: rho is the final density, while x2, x3, ea and ev come from the
    // last evaluation one step earlier. Recomputing them from rho would lose the bit-for-bit
    // match.
    const double n = 5 * z.sixth * z.x2 * z.x3 + 2 * z.cube * z.x2 + rho * z.square +
                     2 * z.expCoef * z.x2 * ((1 - z.ea) * z.ea + 1) * z.ev;
    const double derivative = stored(n / (tr * rho));
    const double cpr = stored(1 / (pr * (1 + derivative * rho / z.z)));
    const double cg = stored(cpr / pc);

    const ZSolve solve = solveZ(static_cast<float>(tr), static_cast<float>(pr));
    expectSameSolve(s, solve, z);
    const GasCompressibilityResult r =
        gasCompressibility(solve.coefficients, solve.last, solve.reducedDensity, static_cast<float>(tr),
                           static_cast<float>(pr), solve.zFactor, static_cast<float>(pc));
    s.same("cg computed", r.ok(), true);
    s.same("dZ/drho", r.densityDerivative, derivative);
    s.same("cpr", r.reducedCompressibility, cpr);
    s.same("cg", r.gasCompressibility, cg);
  });
}

// Bg = Psc Z T / (520 P), T = T(deg F) + 459.7.
TEST(GasTranscription, GasFvf) {
  sweep([](Sweep& s) {
    const float temperatureF = s.typed(-50, 500);
    const float z = s.typed(0.25, 2);
    const float standardPressure = s.oneOf({14.65f, 14.7f, 15.025f, 14.696f});
    const float pressure = s.typed(14.7, 15000);
    // The offset here is 459.7, while the viscosity formula below uses 460; the two must not be
    // unified.
    const double temperatureR = stored(temperatureF + 459.7);
    const double standardTemperature = 520;
    // Numerator and denominator are formed in double and the quotient is rounded once, so the
    // grouping is part of what is compared.
    const double bg = stored((temperatureR * z * standardPressure) / (standardTemperature * pressure));
    const Computed<float> r = gasFvf(static_cast<float>(temperatureR), z, standardPressure,
                                     static_cast<float>(standardTemperature), pressure);
    s.same("Bg computed", r.ok(), true);
    s.same("Bg", r.value, bg);
  });
}

// Lee, Gonzalez and Eakin with T = T(deg F) + 460 and the gas constant 669.8
// held in single precision.
TEST(GasTranscription, GasViscosity) {
  sweep([](Sweep& s) {
    const double m = s.typed(16, 60);
    const double p = s.typed(14.7, 10000);
    const double z = s.typed(0.3, 1.7);
    const double t = stored(s.typed(40, 460) + 460.0);
    const double density = stored((m * p) / (stored(669.8) * z * t));
    const double x = stored(986 / t + 3.5 + 0.01 * m);
    const double y = stored(2.4 - 0.2 * x);
    const double a = stored(std::pow(t, 1.5));
    const double d = stored((209 + 19 * m + t) * 10000.0);
    // The constant is 9.399999 and not 9.4; tidying it could change the stored result.
    const double k = stored(a * (0.02 * m + 9.399999) / d);
    const double mu = stored(k * std::exp(x * std::pow(density, y)));
    const GasViscosityResult r = gasViscosity(static_cast<float>(m), static_cast<float>(p), static_cast<float>(z),
                                              static_cast<float>(t));
    s.same("viscosity computed", r.ok(), true);
    s.same("density", r.gasDensity, density);
    s.same("X", r.viscosityX, x);
    s.same("Y", r.viscosityY, y);
    s.same("viscosity", r.gasViscosity, mu);
  });
}

// Standing or gas-condensate hydrocarbon pseudo-criticals, Kay's mixing with
// N2, CO2 and H2S, then Wichert and Aziz.
TEST(GasTranscription, PseudoCritical) {
  sweep([](Sweep& s) {
    const bool condensate = s.chance(0.5);
    const double g = s.typed(0.56, condensate ? 1.3 : 1.71);
    // Each fraction is exactly 0 in about three draws of ten, so gases without H2S, or without
    // either acid gas, are covered too.
    const double co2 = s.chance(0.3) ? s.oneOf({0}) : s.typed(0, 0.45);
    const double h2s = s.chance(0.3) ? s.oneOf({0}) : s.typed(0, 0.35);
    const double n2 = s.chance(0.3) ? s.oneOf({0}) : s.typed(0, 0.15);
    const double nonHydrocarbon = stored(co2 + n2 + h2s);
    // The largest total is 0.45 + 0.35 + 0.15 = 0.95, so the divisor cannot reach 0. The numerator
    // can still be negative, and such draws are skipped next.
    const double gh = stored((g - 0.9672 * n2 - 1.5195 * co2 - 1.1765 * h2s) / (1 - nonHydrocarbon));
    if (!(gh > 0)) return;
    const double gh2 = stored(gh * gh);
    const double tpch = condensate ? stored(187 + 330 * gh - 71.5 * gh2) : stored(168 + 325 * gh - 12.5 * gh2);
    const double ppch = condensate ? stored(706 - 57.7 * gh - 11.1 * gh2) : stored(677 + 15 * gh - 37.5 * gh2);
    const double tpc = stored(tpch * (1 - nonHydrocarbon) + 227.3 * n2 + 547.6 * co2 + 672.4 * h2s);
    const double ppc = stored(ppch * (1 - nonHydrocarbon) + 493 * n2 + 1071 * co2 + 1306 * h2s);
    // This sum stays in double, unlike the total of the three fractions above, which is rounded to
    // single.
    const double a = h2s + co2;
    const double b = h2s;
    const double h2sTerm = b != 0 ? std::sqrt(b) - std::pow(b, 4) : 0;
    const double acidTerm = a != 0 ? std::pow(a, 0.9) - std::pow(a, 1.6) : 0;
    const double epsilon = stored(120 * acidTerm + 15 * h2sTerm);
    const double tcCorrected = stored(tpc - epsilon);
    // Uses the corrected temperature after its rounding, so that step has to come first. Only H2S
    // enters the divisor's b (1 - b), while the correction itself also counts CO2.
    const double pcCorrected = stored(ppc * tcCorrected / (tpc + b * (1 - b) * epsilon));

    const PseudoCriticalInputs in{static_cast<float>(g), static_cast<float>(co2), static_cast<float>(h2s),
                                  static_cast<float>(n2)};
    const PseudoCriticalResult r =
        pseudoCritical(in, condensate ? GasCorrelation::condensate : GasCorrelation::miscellaneous);
    s.same("N2 + CO2 + H2S", r.nonHydrocarbonFraction, nonHydrocarbon);
    s.same("hydrocarbon gravity", r.hydrocarbonGravity, gh);
    s.same("its square", r.hydrocarbonGravitySquared, gh2);
    s.same("Tpch", r.hcPseudoCriticalTemperature, tpch);
    s.same("Ppch", r.hcPseudoCriticalPressure, ppch);
    s.same("Tpc", r.pseudoCriticalTemperature, tpc);
    s.same("Ppc", r.pseudoCriticalPressure, ppc);
    s.same("W-A correction", r.wichertAzizCorrection, epsilon);
    s.same("corrected Tc", r.correctedCriticalTemperature, tcCorrected);
    s.same("corrected Pc", r.correctedCriticalPressure, pcCorrected);
  });
}

}  // namespace
}  // namespace marola
