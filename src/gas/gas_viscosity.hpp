#pragma once

#include <array>

#include "gas/z_factor.hpp"
#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// Fault notComputable when the density or the viscosity is not finite.
struct GasViscosityResult : Outcome {
  float gasDensity = 0;  // g/cc
  float viscosityX = 0;
  float viscosityY = 0;
  float gasViscosity = 0;  // cp
};

// Lee, Gonzalez and Eakin (1966); T in deg R, P in psia, density in g/cc:
//   rho = M P / (669.8 Z T),  X = 986/T + 3.5 + 0.01 M,  Y = 2.4 - 0.2 X,
//   mu = 1e-4 T^1.5 (9.4 + 0.02 M) / (209 + 19 M + T) exp(X rho^Y).
GasViscosityResult gasViscosity(float molecularWeight, float pressure, float zFactor, float temperatureR);
// The same in two parts for many pressures of one gas at one temperature:
// what depends on the gas and the temperature alone (X, Y and the factor K
// of mu = K exp(X rho^Y)), prepared once, then the density and mu at each
// pressure from it, with the same results.
struct GasViscosityOfGas {
  double molecularWeight = 0;
  double temperatureR = 0;
  float viscosityX = 0;
  float viscosityY = 0;
  float factor = 0;  // K
};
GasViscosityOfGas gasViscosityOfGas(float molecularWeight, float temperatureR);
GasViscosityResult gasViscosity(const GasViscosityOfGas& gas, float pressure, float zFactor);

// The correlation's ranges: T 40 to 460 deg F, P 14.7 to 10000 psia (the
// bound 14.6999, so that a typed 14.7 passes), M 2 to 200. T and P are
// checked first, M only once Z is known; each sends the user back to the
// form.
inline constexpr std::array<Range, 3> kLeeGonzalezEakinRanges = {{
    {Quantity::temperature, 40, 460, " T=", "  Not in range 40 to 460 degF", Next::showForm, "Hit enter to try again"},
    {Quantity::pressure, 14.6999, 10000, " P=", "  Not in range 14.7 to 10000 psia", Next::showForm,
     "Hit enter to try again"},
    {Quantity::molecularWeight, 2, 200, " Mol Wt=", "  out of range 2 to 200", Next::showForm,
     " Hit ENTER to continue. "},
}};
inline constexpr const Range& kGasViscosityTemperatureRange = kLeeGonzalezEakinRanges[0];
inline constexpr const Range& kGasViscosityPressureRange = kLeeGonzalezEakinRanges[1];
inline constexpr const Range& kGasViscosityMolecularWeightRange = kLeeGonzalezEakinRanges[2];
inline constexpr RangeTable kGasViscosityRangeTable{"gas viscosity", kLeeGonzalezEakinRanges};

// The step: T + 460 (this correlation's own offset), the T and P ranges,
// Pc and Tc checked for 0, Tr = (T + 460) / Tc and Pr = P / Pc to the Z
// step, the M range, then the viscosity. A refusal carries the values set
// before it.
struct GasViscosityInputs {
  float pressure = 0;             // psia
  float temperature  = 0;         // deg F
  float criticalPressure = 0;     // psia
  float criticalTemperature = 0;  // deg R
  float molecularWeight = 0;      // lb/lb-mol
};
struct GasViscosityOutputs {
  float temperatureR = 0;  // T + 460, deg R
  bool reduced = false;    // Tr and Pr formed
  float reducedTemperature = 0;
  float reducedPressure = 0;
  bool solved = false;  // the Z solve ran (z holds it, converged or not)
  ZSolve z;
  float gasDensity = 0;  // g/cc
  float viscosityX = 0;
  float viscosityY = 0;
  float gasViscosity = 0;  // cp
};
Result<GasViscosityOutputs> gasViscosityStep(const GasViscosityInputs& in);

}  // namespace marola
