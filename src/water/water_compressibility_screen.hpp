#pragma once

#include "input/session.hpp"
#include "water/gas_water_ratio_screen.hpp"
#include "water/water_compressibility.hpp"

namespace marola {

// The water compressibilities on the session's working variables, and menu
// option 17.

// The bounds of kWaterCompressibilityRanges, for callers that set them in the
// session (the salt bound applies to brine only).
inline constexpr WaterRangeBounds kWaterCompressibilityBounds = boundsOf(kWaterCompressibilityRanges);

// ---- Routines on the session's working variables -----------------------------
// Each clears errorFlag first and returns true when it is left 0. A result
// beyond single precision (possible only for inputs the water ranges would
// refuse) is reported with its wait, errorFlag is set and the stored value
// is left alone.

// cw for pressure and temperatureF into waterCompressibility; prints
//   " Isothermal Compressibility of water=" cw " (1/psi)"
// when showWaterLine is not 0 (showResults is not read), then standard
// foreground 1.
bool waterCompressibilityCore(Session& s);

// Sets showWaterLine to 0, runs waterCompressibilityCore and the gas/water
// ratio core (both silent), and stores cw,g in
// gasSaturatedWaterCompressibility; prints its line, "(gas saturated)" under
// it at column 40, when showGasSaturatedLine is not 0.
bool gasSaturatedWaterCompressibilityCore(Session& s);

// Sets showGasSaturatedLine to 0, runs waterCompressibilityCore (which prints
// only by showWaterLine), sets brineBaseCompressibility = cw and applies the
// brine factor. A silent caller sets showResults and showWaterLine to 0,
// waterOption to 3, pressure, temperatureF and saltWeightPercent, then reads
// brineCompressibility; nothing is printed.
bool brineCompressibilityCore(Session& s);

// The brine factor on brineBaseCompressibility for saltWeightPercent and
// temperatureF into brineCompressibility; prints
//   " Isothermal Compressibility of Brine=" cb " (1/psi)"
// in standard foreground 1 when showResults is not 0, with ", gas saturated "
// at column 37 below it when waterOption is 4; leaves standard foreground 2.
bool applyBrineFactor(Session& s);

// Main-menu option 17: the sub-menu of the four compressibilities, a pass
// each, until "5" or a reply other than Enter at the end of a pass.
void waterCompressibilityScreen(Session& s);

}  // namespace marola
