#pragma once

#include "gas/z_factor.hpp"
#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// Fault zeroDivisor when the reduced density, Z, Pc or Pr (1 + rho/Z dZ/drho)
// is 0, notComputable when cg overflows.
struct GasCompressibilityResult : Outcome {
  float densityDerivative = 0;       // dZ/d(rho r) at constant Tr
  float reducedCompressibility = 0;  // cpr
  float gasCompressibility = 0;      // cg, 1/psi
};

// Gas isothermal compressibility from the solve that zfac left behind:
//   Tr rho dZ/drho = 5 A5A6 rho^5 + 2 (A4 Tr + A5) rho^2 + (A1 Tr + A2 + A3/Tr^2) rho
//                    + 2 A7/Tr^2 rho^2 (1 + A8 rho^2 - (A8 rho^2)^2) exp(-A8 rho^2),
//   cpr = 1 / (Pr (1 + rho/Z dZ/drho)),  cg = cpr / Pc.
// The powers and exponential values are those of the last evaluation, rho
// the final density.
GasCompressibilityResult gasCompressibility(const ZCoefficients& k, const ZEvaluation& last, float reducedDensity,
                                            float reducedTemperature, float reducedPressure, float zFactor,
                                            float criticalPressure);

// The step: cg at P and T for a gas of pseudo-criticals Pc and Tc. Pc and
// Tc are checked for 0, Tr = (T + 459.7) / Tc and Pr = P / Pc go to the Z
// step, then cg from its solve. Every refusal waits at " hit ENTER to
// continue." and ends the option; it carries the values set before it.
struct GasCompressibilityInputs {
  float pressure = 0;             // psia
  float temperature  = 0;         // deg F
  float criticalPressure = 0;     // psia
  float criticalTemperature = 0;  // deg R
};
struct GasCompressibilityOutputs {
  bool reduced = false;  // Tr and Pr formed
  float reducedTemperature = 0;
  float reducedPressure = 0;
  bool solved = false;  // the Z solve ran (z holds it, converged or not)
  ZSolve z;
  float densityDerivative = 0;       // dZ/d(rho r)
  float reducedCompressibility = 0;  // cpr
  float gasCompressibility = 0;      // 1/psi
};
Result<GasCompressibilityOutputs> gasCompressibilityStep(const GasCompressibilityInputs& in);

}  // namespace marola
