#include "gas/gas_compressibility.hpp"

#include <cmath>

#include "input/units.hpp"

namespace marola {

namespace {

Diagnostic compressibilityRefusal(Problem problem, Quantity quantity, float value, const char* text,
                                  std::string_view reason = {}) {
  Diagnostic d = problemDiagnostic(problem, quantity, value, text, kHitEnterToContinue, Next::endOption);
  d.reason = reason;
  return d;
}

}  // namespace

GasCompressibilityResult gasCompressibility(const ZCoefficients& k, const ZEvaluation& last, float reducedDensity,
                                            float reducedTemperature, float reducedPressure, float zFactor,
                                            float criticalPressure) {
  GasCompressibilityResult r;
  if (reducedDensity == 0 || zFactor == 0) {
    return withFault(r, Fault::zeroDivisor);
  }
  const double rho = reducedDensity;
  const double x2 = last.densitySquared;
  const double x3 = last.densityCubed;
  const double ea = last.expArgument;
  double n = 5 * static_cast<double>(k.sixthPowerCoef) * x2 * x3;
  n += 2 * static_cast<double>(k.cubeCoef) * x2;
  n += rho * k.squareCoef;
  n += 2 * static_cast<double>(k.expCoef) * x2 * ((1 - ea) * ea + 1) * last.expValue;
  r.densityDerivative = static_cast<float>(n / (static_cast<double>(reducedTemperature) * rho));
  const double divisor = reducedPressure * (1 + r.densityDerivative * rho / zFactor);
  if (divisor == 0 || criticalPressure == 0) {
    return withFault(r, Fault::zeroDivisor);
  }
  r.reducedCompressibility = static_cast<float>(1 / divisor);
  r.gasCompressibility = static_cast<float>(static_cast<double>(r.reducedCompressibility) / criticalPressure);
  if (!std::isfinite(r.reducedCompressibility) || !std::isfinite(r.gasCompressibility)) {
    r.fault = Fault::notComputable;
  }
  return r;
}

Result<GasCompressibilityOutputs> gasCompressibilityStep(const GasCompressibilityInputs& in) {
  GasCompressibilityOutputs out;
  // Tr and Pr divide by these.
  if (in.criticalPressure == 0) {
    return compressibilityRefusal(Problem::zeroDivisor, Quantity::criticalPressure, 0,
                                  "ERROR: in gas compressibility, Crit. P must not be 0");
  }
  if (in.criticalTemperature == 0) {
    return compressibilityRefusal(Problem::zeroDivisor, Quantity::criticalTemperature, 0,
                                  "ERROR: in gas compressibility, Crit. T must not be 0");
  }
  if (auto d = solveZInto(out, in.pressure, units::rankine(in.temperature), in.criticalPressure,
                          in.criticalTemperature)) {
    // The option waits after the solve's message.
    d->prompt = kHitEnterToContinue;
    return {std::move(*d), out};
  }

  const GasCompressibilityResult r =
      gasCompressibility(out.z.coefficients, out.z.last, out.z.reducedDensity, out.reducedTemperature,
                         out.reducedPressure, out.z.zFactor, in.criticalPressure);
  if (r.fault == Fault::notComputable) {
    return {compressibilityRefusal(Problem::notComputable, Quantity::pressure, in.pressure,
                                   "ERROR: in gas compressibility, cg cannot be computed for these inputs"),
            out};
  }
  if (!r.ok()) {
    if (out.z.reducedDensity == 0 || out.z.zFactor == 0) {
      return {compressibilityRefusal(Problem::zeroDivisor, Quantity::zFactor, out.z.zFactor,
                                     "ERROR: in gas compressibility, reduced density or Z is 0"),
              out};
    }
    return {compressibilityRefusal(Problem::zeroDivisor, Quantity::reducedPressure, out.reducedPressure,
                                   "ERROR: in gas compressibility, Pr (1 + dZ/dr r/Z) is 0",
                                   "gives Pr (1 + rho/Z dZ/drho) = 0, which cg divides by"),
            out};
  }
  out.densityDerivative = r.densityDerivative;
  out.reducedCompressibility = r.reducedCompressibility;
  out.gasCompressibility = r.gasCompressibility;
  return out;
}

}  // namespace marola
