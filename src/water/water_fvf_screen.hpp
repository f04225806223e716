#pragma once

#include "input/session.hpp"
#include "water/water_fvf.hpp"

namespace marola {

// The water formation volume factor on the session's working variables, and
// menu option 16.

// Bw of `kind` from pressure and temperatureF into waterFvf, its line, then
// the salt test on saltConcentration (0 to below 250000 ppm; the weight % is
// kept in saltWeightPercent) and, for salty water, the corrected Bw into
// brineWaterFvf and its line. A failed salt test prints its message and sets
// errorFlag 1; Bw stays printed. A result that cannot be computed is reported
// instead of its line. The result lines follow showResults. The caller has
// checked the temperature and the pressure (checkWaterFvfConditions).
void waterFvfCore(Session& s, WaterKind kind);

// Main-menu option 16: the sub-menu (gas-free, gas-saturated, back to the
// main menu), the form for pressure, temperature and salt content until the
// temperature and the pressure pass, and the result.
void waterFvfScreen(Session& s);

}  // namespace marola
