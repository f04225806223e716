#pragma once

#include <string>

#include "gas/z_factor.hpp"
#include "input/outcome.hpp"
#include "input/session.hpp"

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

// Main-menu option 3: gas isothermal compressibility.
void gasCompressibilityScreen(Session& s);

// cg for s.work.pressure, criticalPressure, temperatureF and
// pseudoCriticalTemperature. Runs zfac silently; on any failure the
// message is printed, the user hits Enter (also in a silent call),
// errorFlag is 1 and gasCompressibility is unchanged.
void gasCompressibilityCore(Session& s);

}  // namespace marola
