#pragma once

#include <cmath>
#include <limits>

namespace marola {

// What the engine stores as the program always has: single-precision values
// rounded once from double-precision expressions, and the records of a Z
// solve and of pseudo-critical constants that the steps return (and the
// interactive program keeps among its working variables).

// The coefficient set of one Dranchuk-Purvis-Robinson solve for Z (see
// gas/z_factor.hpp), as it is stored.
struct ZCoefficients {
  float trSquared = 0;
  float sixthPowerCoef = 0;
  float cubeCoef = 0;
  float squareCoef = 0;
  float linearCoef = 0;
  float expCoef = 0;
  float expDecay = 0;
  float pressureTerm = 0;
};

// The residual of the Z solve and its slope at one reduced density, with the
// powers and exponential values they were formed from.
struct ZEvaluation {
  float densitySquared = 0;
  float densityCubed = 0;
  float expArgument = 0;
  float expValue = 0;
  float residual = 0;
  float residualSlope = 0;
};

// Pseudo-critical constants from gas gravity with the Wichert-Aziz
// correction (see gas/pseudo_critical.hpp).
struct PseudoCriticalResult {
  float nonHydrocarbonFraction = 0;
  float hydrocarbonGravity = 0;
  float hydrocarbonGravitySquared = 0;
  float hcPseudoCriticalTemperature = 0;   // deg R
  float hcPseudoCriticalPressure = 0;      // psia
  float pseudoCriticalTemperature = 0;     // deg R, before the acid-gas correction
  float pseudoCriticalPressure = 0;        // psia
  float wichertAzizCorrection = 0;         // deg R
  float correctedCriticalTemperature = 0;  // deg R
  float correctedCriticalPressure = 0;     // psia
};

// A result rounded once to the single precision its working variable holds.
// A value beyond that range is held at the largest float of its sign, never
// inf (NaN stays NaN: callers check their inputs).
inline float toSingle(double value) {
  const double largest = std::numeric_limits<float>::max();
  if (value > largest) return std::numeric_limits<float>::max();
  if (value < -largest) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

// Rounds a result to single precision into `stored`; false, leaving it
// alone, when the value is not finite or beyond single precision.
inline bool storeSingle(double value, float& stored) {
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
  stored = static_cast<float>(value);
  return true;
}

}  // namespace marola
