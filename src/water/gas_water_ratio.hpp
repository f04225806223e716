#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Solubility of natural gas in formation water, the gas/water ratio Rsw in
// scf/bbl, and the water input loop with its range and salinity checks that
// the water compressibility and the total compressibility reuse.
// Pressures in psia, temperatures in deg F, salt as ppm NaCl or weight %.

// ---- Pure correlations --------------------------------------------------

// Weight % NaCl from ppm: S = 0.0001 * ppm.
float saltWeightPercentFromPpm(float saltConcentration);

// Rsw for pure water, scf/bbl (polynomial fit of the Dodson and Standing,
// 1944, solubility charts):
//   Rsw = A + B P + C P^2
//   A = 2.12 + 0.00345 T - 3.59e-05 T^2
//   B = 0.0107 - 5.26e-05 T + 1.48e-07 T^2
//   C = -8.75e-07 + 3.9e-09 T - 1.02e-11 T^2
// A, B and C are each held in single precision on the way. Fault
// notComputable when Rsw is not finite in single precision.
Computed<float> pureWaterGasWaterRatio(float pressure, float temperatureF);

// Salinity correction of Rsw: F = 1 - S (0.0753 - 0.000173 T), S in
// weight % NaCl; Rsw(brine) = F Rsw. Fault notComputable when F is not
// finite in single precision.
Computed<float> gasWaterSalinityFactor(float saltWeightPercent, float temperatureF);

// ---- Bounds of the water input loop -------------------------------------

// Closed ranges of the temperature, pressure and (from 0) salt content that
// a caller of the water input loop sets before it.
struct WaterRangeBounds {
  float temperatureLow;   // deg F
  float temperatureHigh;  // deg F
  float pressureLow;      // psia
  float pressureHigh;     // psia
  float saltHigh;         // ppm NaCl
};

// The gas/water ratio correlation's data.
inline constexpr WaterRangeBounds kGasWaterRatioBounds{90, 250, 500, 5000, 30000};
// The water compressibility correlations' data (the salt bound applies to
// brine only).
inline constexpr WaterRangeBounds kWaterCompressibilityBounds{80, 250, 1000, 6000, 250000};
// Highest salt content of a brine, ppm NaCl.
inline constexpr float kBrineSaltHigh = 250000;

// Sets rangeTemperatureLow/High, rangePressureLow/High and rangeSaltHigh.
void setWaterRanges(Session& s, const WaterRangeBounds& bounds);

// ---- Routines on the session's working variables -------------------------

// temperatureF, then pressure, then (salinityRangeCheck) saltConcentration
// against the bounds the caller set. Clears errorFlag first; at the first
// failure prints, after an empty line and in the error foreground,
//   "ERROR in prop. " <propertyNumber>
//   "  T=" <T> " not in range " <low> " to " <high>     (or "  P=" ...)
// and sets errorFlag to 1, leaving standard foreground 2. Does not wait.
// True when everything passed.
bool waterRangeCheck(Session& s);

// The salt content alone: 0 to rangeSaltHigh ppm, not tested when
// waterOption is 1 or 2 (pure-water compressibility). Does not clear
// errorFlag; on failure prints "ppm NaCl=" <ppm> " not in range 0 to " <max>
// under the same head and sets it to 1.
bool salinityRangeCheck(Session& s);

// Rsw, F and F Rsw for pressure, temperatureF and saltWeightPercent into
// gasWaterRatio, salinityFactor and brineGasWaterRatio; prints the pure-water
// and the brine-corrected lines when showResults is not 0. Clears errorFlag
// first. Inputs that passed waterRangeCheck always give a result; for others
// a result beyond single precision is reported (with the wait), errorFlag is
// set and the three values are left as they were.
bool gasWaterRatioCore(Session& s);

// The water input loop: the form for "Pressure ", "T    " and "Salt concen. "
// until waterRangeCheck passes (" hit ENTER  to try again." between tries),
// then pressure, temperatureF, saltConcentration and saltWeightPercent set.
// Runs gasWaterRatioCore only when showResults is not 0 on entry. The caller
// sets waterOption, the bounds and propertyNumber first. Returns with
// showResults as on entry and errorFlag 0 (the ratio core cannot fail on
// inputs that passed the check).
void gasWaterRatioInput(Session& s);

// Main-menu option 13: gas/water ratio.
void gasWaterRatioScreen(Session& s);

}  // namespace marola
