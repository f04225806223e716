#pragma once

#include <array>

#include "gas/z_factor.hpp"
#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// Gas formation volume factor from the real-gas law, cu ft/scf:
//   Bg = Psc Z T / (Tsc P), T and Tsc in deg R, P and Psc in psia.
// Fault notComputable when Bg is not finite in single precision.
Computed<float> gasFvf(float temperatureR, float zFactor, float standardPressure, float standardTemperature, float pressure);

// A base pressure below 0 would give a negative Bg.
inline constexpr std::array<Range, 1> kGasFvfRanges = {{
    {Quantity::standardPressure, 0, kNoBound, "ERROR: in gas formation vol. factor, Std. P= ", ", must not be below 0",
     Next::endOption, ""},
}};
inline constexpr const Range& kStandardPressureRange = kGasFvfRanges[0];
inline constexpr RangeTable kGasFvfRangeTable{"gas formation volume factor", kGasFvfRanges};

// The step: Bg at P and T for a gas of pseudo-criticals Pc and Tc, at the
// base pressure Psc (0 for 14.65 psia) and 520 deg R. T + 459.7 and the
// base conditions are set first, then P, Pc and Tc are checked for 0 and
// Psc for its range, then Tr = T(deg R) / Tc and Pr = P / Pc go to the Z
// step, then Bg.
struct GasFvfInputs {
  float pressure = 0;             // psia
  float temperature  = 0;         // deg F
  float criticalPressure = 0;     // psia
  float criticalTemperature = 0;  // deg R
  float standardPressure = 0;     // psia; 0 for 14.65
};
struct GasFvfOutputs {
  float temperatureR = 0;         // deg R
  float standardPressure = 0;     // psia, as used
  float standardTemperature = 0;  // deg R
  bool reduced = false;           // Tr and Pr formed
  float reducedTemperature = 0;
  float reducedPressure = 0;
  bool solved = false;  // the Z solve ran (z holds it, converged or not)
  ZSolve z;
  float gasFvf = 0;  // cu ft/scf
};
// Refusals, each ending the option with no wait: a zero P, Pc or Tc ("ERROR:
// in gas formation vol. factor, Pressure must not be 0"), a Psc below 0, the
// Z step's, and a Bg beyond single precision. A refusal carries the values set before it.
Result<GasFvfOutputs> gasFvfStep(const GasFvfInputs& in);

}  // namespace marola
