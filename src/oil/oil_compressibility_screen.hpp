#pragma once

#include "input/session.hpp"
#include "oil/oil_compressibility.hpp"

namespace marola {

// co above the bubble point from pressure, initialGasOilRatio, temperatureF,
// correctedGasGravity and oilGravity into undersaturatedOilCompressibility;
// prints its result when showResults is not 0. No range checks of its own:
// callers run them (and form correctedGasGravity) first. Returns true when
// errorFlag is left as it was; false, with a message and errorFlag 1, only
// for a pressure of 0 or a result that single precision cannot hold.
bool undersaturatedCompressibilityCore(Session& s);

// co below the bubble point: pseudo-criticals from the gas gravity and mole
// fractions (condensate correlation, into criticalPressure and
// criticalTemperature), Bg at 14.65 psia (standardPressure), Rs and dRs/dP,
// dBo/dRs, Bo, then co into saturatedOilCompressibility. Prints by
// oilCompSavedShowResults; on return showResults equals it, on every path.
// Returns true when errorFlag is left 0.
bool saturatedCompressibilityCore(Session& s);

// Main-menu option 8: oil isothermal compressibility.
void oilCompressibilityScreen(Session& s);

}  // namespace marola
