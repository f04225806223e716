#pragma once

#include "gas/gas_compressibility.hpp"
#include "input/session.hpp"

namespace marola {

// Main-menu option 3: gas isothermal compressibility.
void gasCompressibilityScreen(Session& s);

// cg for s.work.pressure, criticalPressure, temperatureF and
// pseudoCriticalTemperature. Runs the Z solve silently; on any failure the
// message is printed, the user hits Enter (also in a silent call),
// errorFlag is 1 and gasCompressibility is unchanged.
void gasCompressibilityCore(Session& s);

}  // namespace marola
