#include "gas/z_factor.hpp"

#include <cmath>

#include "console/number_format.hpp"
#include "gas/dranchuk_coefficients.hpp"
#include "input/units.hpp"

namespace marola {

using namespace dranchuk;

ZCoefficients zCoefficients(float tr, float pr) {
  ZCoefficients k;
  k.sixthPowerCoef = static_cast<float>(kA5A6);
  k.cubeCoef = static_cast<float>(kA4 * tr + kA5);
  k.trSquared = static_cast<float>(static_cast<double>(tr) * tr);
  k.squareCoef = static_cast<float>(kA1 * tr + kA2 + kA3 / k.trSquared);
  k.linearCoef = tr;
  k.expCoef = static_cast<float>(kA7 / k.trSquared);
  k.expDecay = static_cast<float>(kA8);
  k.pressureTerm = static_cast<float>(kPressureFactor * pr);
  return k;
}

float zInitialDensity(const ZCoefficients& k, float tr) {
  double x0 = static_cast<double>(k.pressureTerm) / tr + kStartOffset - kStartSlope * tr;
  if (x0 < kMinInitialDensity) x0 = kMinInitialDensity;
  if (x0 > kMaxInitialDensity) x0 = kMaxInitialDensity;
  return static_cast<float>(x0);
}

namespace {

// The evaluation itself, inlined into the solve's loop (a call there would
// return the six values through memory on every step).
[[gnu::always_inline]] inline ZEvaluation evaluateAt(const ZCoefficients& k, float x) {
  ZEvaluation e;
  const double xd = x;
  e.densitySquared = static_cast<float>(xd * x);
  e.densityCubed = static_cast<float>(xd * e.densitySquared);
  e.expArgument = static_cast<float>(static_cast<double>(e.densitySquared) * k.expDecay);
  e.expValue = static_cast<float>(std::exp(-static_cast<double>(e.expArgument)));
  const double x2 = e.densitySquared;
  const double x3 = e.densityCubed;
  const double ea = e.expArgument;
  const double ev = e.expValue;
  e.residual =
      static_cast<float>(((((k.sixthPowerCoef * x3 + k.cubeCoef) * xd + k.squareCoef) * xd + k.linearCoef) * xd) +
                         x3 * k.expCoef * (ea + 1) * ev - k.pressureTerm);
  e.residualSlope = static_cast<float>(
      6 * static_cast<double>(k.sixthPowerCoef) * x2 * x3 + 3 * static_cast<double>(k.cubeCoef) * x2 +
      2 * static_cast<double>(k.squareCoef) * xd + k.linearCoef + x2 * k.expCoef * ((3 - 2 * ea) * ea + 3) * ev);
  return e;
}

}  // namespace

ZEvaluation zEvaluate(const ZCoefficients& k, float x) { return evaluateAt(k, x); }

ZSolve solveZ(float tr, float pr) {
  // The loop works on locals only, so that the iterate and its evaluation
  // stay in registers from one Newton step to the next; the result is
  // written once, after it.
  const ZCoefficients k = zCoefficients(tr, pr);
  float x = zInitialDensity(k, tr);
  ZEvaluation last;
  int steps = 0;
  bool converged = false;
  for (;;) {
    last = evaluateAt(k, x);
    if (std::fabs(last.residualSlope) < kZTolerance) {
      converged = true;
      break;
    }
    x = static_cast<float>(static_cast<double>(x) - static_cast<double>(last.residual) / last.residualSlope);
    ++steps;
    if (std::fabs(last.residual) < kZTolerance) {
      converged = true;
      break;
    }
    if (steps >= kZIterationLimit) break;
  }
  ZSolve z;
  z.coefficients = k;
  z.last = last;
  z.iterationCount = steps;
  z.reducedDensity = x;
  // Z is formed only from a positive, finite density; anything else is no
  // solution (it cannot happen inside the valid range).
  if (converged && !(x > 0 && std::isfinite(x))) converged = false;
  if (!converged) z.fault = Fault::notConverged;
  if (z.ok()) z.zFactor = static_cast<float>(static_cast<double>(k.pressureTerm) / (static_cast<double>(tr) * x));
  return z;
}

std::optional<Diagnostic> checkZFactorRanges(const ZFactorInputs& in) {
  if (auto d = checkRange(kZReducedTemperatureRange, in.reducedTemperature)) return d;
  if (auto d = checkRange(kZReducedPressureRange, in.reducedPressure)) return d;
  return checkRange(kZSolvablePressureRange, in.reducedPressure);
}

Diagnostic zNotConvergedDiagnostic(float reducedPressure) {
  return problemDiagnostic(Problem::notConverged, Quantity::reducedPressure, reducedPressure,
                           "Zfac not converged in " + formatNumber(static_cast<float>(kZIterationLimit)) +
                               " iterations",
                           "", Next::endOption);
}

Result<ZSolve> zFactorStep(const ZFactorInputs& in) {
  if (!inRange(kZReducedTemperatureRange, in.reducedTemperature) || !inRange(kZReducedPressureRange, in.reducedPressure) ||
      !inRange(kZSolvablePressureRange, in.reducedPressure)) {
    return *checkZFactorRanges(in);
  }
  ZSolve z = solveZ(in.reducedTemperature, in.reducedPressure);
  if (!z.ok()) return {zNotConvergedDiagnostic(in.reducedPressure), z};
  return z;
}

Result<ZFactorConditionsOutputs> zFactorReducedConditions(const ZFactorConditionsInputs& in) {
  // Pr and Tr divide by these.
  if (in.criticalPressure == 0) {
    return problemDiagnostic(Problem::zeroDivisor, Quantity::criticalPressure, 0,
                             "ERROR: in zfac, Crit. P must not be 0", "", Next::endOption);
  }
  if (in.criticalTemperature == 0) {
    return problemDiagnostic(Problem::zeroDivisor, Quantity::criticalTemperature, 0,
                             "ERROR: in zfac, Crit. T must not be 0", "", Next::endOption);
  }
  ZFactorConditionsOutputs out;
  out.reduced = true;
  out.reducedTemperature = toSingle(units::rankine(in.temperature) / in.criticalTemperature);
  out.reducedPressure = toSingle(static_cast<double>(in.pressure) / in.criticalPressure);
  return out;
}

Result<ZFactorConditionsOutputs> zFactorConditionsStep(const ZFactorConditionsInputs& in) {
  Result<ZFactorConditionsOutputs> reduced = zFactorReducedConditions(in);
  if (!reduced) return reduced;
  ZFactorConditionsOutputs out = reduced.value();
  Result<ZSolve> z = zFactorStep({.reducedTemperature = out.reducedTemperature,
                                  .reducedPressure = out.reducedPressure});
  out.solved = z.ok() || z.diagnostic().problem == Problem::notConverged;
  out.solve = z.value();
  if (!z) return {z.diagnostic(), out};
  return out;
}

}  // namespace marola
