#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Gas formation volume factor from the real-gas law, cu ft/scf:
//   Bg = Psc Z T / (Tsc P), T and Tsc in deg R, P and Psc in psia.
// Fault notComputable when Bg is not finite in single precision.
Computed<float> gasFvf(float temperatureR, float zFactor, float standardPressure, float standardTemperature, float pressure);

// Main-menu option 2: gas formation volume factor.
void gasFvfScreen(Session& s);

// Bg for s.work.pressure, criticalPressure, temperatureR,
// criticalTemperature and standardPressure (0 means 14.65 psia, and the
// working variable is set to it; below 0 is refused with a message, as a
// zero divisor is). Runs zfac silently; errorFlag 0 means
// gasFvf holds the new value, otherwise the message has been printed and
// gasFvf is unchanged. Prints the result when showResults is not 0.
void gasFvfCore(Session& s);

// gasFvfCore on the entries "Pressure ", "Crit. P ", "T    ", "Crit. T " and
// "Std. P " as the table holds them: copies them into their working
// variables, sets temperatureR, then runs the core. The caller has had the
// form fill those entries.
void gasFvfFromTable(Session& s);

}  // namespace marola
