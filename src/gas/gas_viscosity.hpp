#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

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

// Main-menu option 5: gas viscosity.
void gasViscosityScreen(Session& s);

}  // namespace marola
