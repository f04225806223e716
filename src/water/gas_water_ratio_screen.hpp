#pragma once

#include <functional>
#include <optional>

#include "input/session.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

// The gas/water ratio on the session's working variables, the water input
// loop that the water compressibility reuses, and the range checks that
// callers outside the water options run on bounds they set in the session.

// ---- Water range messages ---------------------------------------------------

// A water range diagnostic as the screens print it: an empty line, errorFlag
// 1, the error foreground, the lines of its text, then standard foreground 2.
// Does not wait.
void showWaterRangeMessage(Session& s, const Diagnostic& d);

// The water input loop: the form for "Pressure ", "T    " and "Salt
// concen. " (silently), saltWeightPercent from the salt content, errorFlag 0
// and `check`, until it passes; a failure shows its message and waits for
// its prompt, then the form comes back.
void readWaterInputs(Session& s, const std::function<std::optional<Diagnostic>()>& check);

// ---- Bounds set in the session ----------------------------------------------
// The total compressibility and the table command check the water inputs on
// bounds they copy into the session (rangeTemperatureLow and so on) and name
// their own option (propertyNumber); the water options use their range
// tables instead.

// Closed ranges of the temperature, pressure and (from 0) salt content.
struct WaterRangeBounds {
  float temperatureLow;   // deg F
  float temperatureHigh;  // deg F
  float pressureLow;      // psia
  float pressureHigh;     // psia
  float saltHigh;         // ppm NaCl
};

// The bounds of a water range table.
constexpr WaterRangeBounds boundsOf(const WaterRanges& ranges) {
  return {static_cast<float>(ranges[0].low), static_cast<float>(ranges[0].high), static_cast<float>(ranges[1].low),
          static_cast<float>(ranges[1].high), static_cast<float>(ranges[2].high)};
}

// The gas/water ratio correlation's data.
inline constexpr WaterRangeBounds kGasWaterRatioBounds = boundsOf(kGasWaterRatioRanges);

// Sets rangeTemperatureLow/High, rangePressureLow/High and rangeSaltHigh.
void setWaterRanges(Session& s, const WaterRangeBounds& bounds);

// temperatureF, then pressure, then (salinityRangeCheck) saltConcentration
// against the bounds set in the session. Clears errorFlag first; at the first
// failure prints, as showWaterRangeMessage does,
//   "ERROR in prop. " <propertyNumber>
//   "  T=" <T> " not in range " <low> " to " <high>     (or "  P=" ...)
// and sets errorFlag to 1. Does not wait. True when everything passed.
bool waterRangeCheck(Session& s);

// The salt content alone: 0 to rangeSaltHigh ppm, not tested when
// waterOption is 1 or 2 (pure-water compressibility). Does not clear
// errorFlag; on failure prints "ppm NaCl=" <ppm> " not in range 0 to " <max>
// under the same head and sets it to 1.
bool salinityRangeCheck(Session& s);

// ---- Routines on the session's working variables ----------------------------

// Rsw, F and F Rsw for pressure, temperatureF and saltWeightPercent into
// gasWaterRatio, salinityFactor and brineGasWaterRatio; prints the pure-water
// and the brine-corrected lines when showResults is not 0. Clears errorFlag
// first. Inputs that passed the ranges always give a result; for others a
// result beyond single precision is reported (with the wait), errorFlag is
// set and the three values are left as they were.
bool gasWaterRatioCore(Session& s);

// The water input loop on the bounds set in the session (waterRangeCheck),
// then gasWaterRatioCore only when showResults is not 0 on entry. The caller
// sets waterOption, the bounds and propertyNumber first. Returns with
// showResults as on entry and errorFlag 0.
void gasWaterRatioInput(Session& s);

// Main-menu option 13: gas/water ratio.
void gasWaterRatioScreen(Session& s);

}  // namespace marola
