#pragma once

#include "gas/gas_viscosity.hpp"
#include "input/session.hpp"

namespace marola {

// How gasViscosityCore ended.
enum class GasViscosityStep {
  done,    // gasViscosity holds the new value
  retry,   // a range message was shown and answered: option 5 asks again
  failed,  // errorFlag 1 (Z) or a message for an input with no result
};

// The gas viscosity from molecularWeight, pressure, criticalPressure,
// temperatureF and criticalTemperature, temperatureR set to T + 460 on the
// way. Checks T (40 to 460 deg F) and then P (14.7 to 10000 psia), solves Z
// silently, then checks M (2 to 200): a range failure prints its message,
// waits for Enter and gives retry. Stores gasDensity, viscosityX, viscosityY
// and gasViscosity and prints the result when showResults is not 0; a
// failure of the solve or a result that cannot be computed gives failed. The
// Z-factor step is silent; showResults is the same on return as on entry.
GasViscosityStep gasViscosityCore(Session& s);

// Main-menu option 5: gas viscosity, the form again after each retry.
void gasViscosityScreen(Session& s);

}  // namespace marola
