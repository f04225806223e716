#pragma once

#include <array>
#include <optional>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"
#include "input/stored_values.hpp"

namespace marola {

// Dranchuk-Purvis-Robinson fit of the Standing-Katz chart, solved for the
// pseudo-reduced density by Newton's method:
//   f(x) = A5A6 x^6 + (A4 Tr + A5) x^3 + (A1 Tr + A2 + A3/Tr^2) x^2 + Tr x
//          + A7/Tr^2 x^3 (1 + A8 x^2) exp(-A8 x^2) - 0.27 Pr = 0,
//   Z = 0.27 Pr / (Tr x).
// Every stored value is single precision, as in the working variables.

// fault notConverged when the iteration limit was reached (or the density
// it ended on gives no Z); the other members are set whatever the fault.
struct ZSolve : Outcome {
  float zFactor = 0;         // only meaningful when ok()
  float reducedDensity = 0;  // the final iterate
  int iterationCount = 0;
  ZCoefficients coefficients;
  ZEvaluation last;  // at the iterate before the final update
};

constexpr double kMinReducedTemperature = 1.05;
constexpr double kMaxReducedTemperature = 3;
constexpr double kMaxReducedPressure = 30;
// Below this reduced pressure the solve's absolute tolerance on the residual
// (which scales with 0.27 Pr) accepts densities whose Z is wrong in the
// fifth decimal, and from about 1e-8 on, wrong outright; such a pressure is
// reported instead of solved (the gas is ideal there anyway).
constexpr double kMinSolvableReducedPressure = 1e-5;
constexpr int kZIterationLimit = 60;
constexpr double kZTolerance = 0.00001;

// The solve's ranges, checked in this order: 1.05 <= Tr <= 3 (compared at
// double precision: a Tr that reads 1.05 only after rounding to single
// precision is below the bound), 0 < Pr < 30, and Pr at or above
// kMinSolvableReducedPressure. The messages end the calculation that asked.
inline constexpr std::array<Range, 3> kZFactorRanges = {{
    {Quantity::reducedTemperature, kMinReducedTemperature, kMaxReducedTemperature, "ERROR: in zfac, tr= ",
     ", not between 1.05 & 3", Next::endOption, ""},
    {Quantity::reducedPressure, 0, kMaxReducedPressure, " Pr= ", ", not bewteen 0 & 30 ", Next::endOption, "", false,
     false},
    {Quantity::reducedPressure, kMinSolvableReducedPressure, kMaxReducedPressure, "ERROR: in zfac, Pr= ",
     ", too small for the solve (below .00001)", Next::endOption, ""},
}};
inline constexpr const Range& kZReducedTemperatureRange = kZFactorRanges[0];
inline constexpr const Range& kZReducedPressureRange = kZFactorRanges[1];
inline constexpr const Range& kZSolvablePressureRange = kZFactorRanges[2];
inline constexpr RangeTable kZFactorRangeTable{"Z factor", kZFactorRanges};

inline bool reducedTemperatureInRange(float tr) { return inRange(kZReducedTemperatureRange, tr); }
inline bool reducedPressureInRange(float pr) { return inRange(kZReducedPressureRange, pr); }
inline bool reducedPressureSolvable(float pr) { return kMinSolvableReducedPressure <= pr; }

ZCoefficients zCoefficients(float tr, float pr);
// Clamped to 0.1 .. 2.0.
float zInitialDensity(const ZCoefficients& k, float tr);
ZEvaluation zEvaluate(const ZCoefficients& k, float x);
// The Newton solve for Tr and Pr inside the valid range.
ZSolve solveZ(float tr, float pr);

// ---- The steps ----------------------------------------------------------

struct ZFactorInputs {
  float reducedTemperature = 0;
  float reducedPressure = 0;
};

// The ranges of the solve alone: nothing when Tr and Pr pass.
std::optional<Diagnostic> checkZFactorRanges(const ZFactorInputs& in);

// The refusal of a solve that did not converge ("Zfac not converged in  60
// iterations"); the screens print the last residual and density under it.
Diagnostic zNotConvergedDiagnostic(float reducedPressure);

// Z at Tr and Pr: the ranges, then the solve. A solve that does not
// converge is refused with the solve itself as the partial value (its
// density, count, coefficients and last evaluation, which the screens store
// and print). Allocates nothing unless it refuses.
Result<ZSolve> zFactorStep(const ZFactorInputs& in);

// The Z solve of a property built on Z (gas FVF, compressibility,
// viscosity), which has checked Pc and Tc for 0 and formed T in deg R its
// own way: Tr = temperatureR / Tc and Pr = P / Pc, each rounded once, then
// zFactorStep, into the members reduced, reducedTemperature,
// reducedPressure, solved and z of its outputs. The Z step's refusal, or
// nothing.
template <typename Outputs>
std::optional<Diagnostic> solveZInto(Outputs& out, float pressure, double temperatureR, float criticalPressure,
                                     float criticalTemperature) {
  out.reduced = true;
  out.reducedTemperature = toSingle(temperatureR / criticalTemperature);
  out.reducedPressure = toSingle(static_cast<double>(pressure) / criticalPressure);
  Result<ZSolve> z = zFactorStep({.reducedTemperature = out.reducedTemperature,
                                  .reducedPressure = out.reducedPressure});
  out.solved = z.ok() || z.diagnostic().problem == Problem::notConverged;
  out.z = z.value();
  if (!z) return z.diagnostic();
  return std::nullopt;
}

// Option 6 from its form: P, Pc, T and Tc, then Tr = (T + 459.7) / Tc and
// Pr = P / Pc, then the solve.
struct ZFactorConditionsInputs {
  float pressure = 0;             // psia
  float temperature  = 0;         // deg F
  float criticalPressure = 0;     // psia
  float criticalTemperature = 0;  // deg R
};
struct ZFactorConditionsOutputs {
  bool reduced = false;  // Tr and Pr formed (false only after a zero divisor)
  float reducedTemperature = 0;
  float reducedPressure = 0;
  bool solved = false;  // the solve ran (solve holds it, converged or not)
  ZSolve solve;
};
// Tr and Pr alone (the refusal: "ERROR: in zfac, Crit. P must not be 0").
Result<ZFactorConditionsOutputs> zFactorReducedConditions(const ZFactorConditionsInputs& in);
Result<ZFactorConditionsOutputs> zFactorConditionsStep(const ZFactorConditionsInputs& in);

}  // namespace marola
