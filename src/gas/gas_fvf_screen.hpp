#pragma once

#include "gas/gas_fvf.hpp"
#include "input/session.hpp"

namespace marola {

// Main-menu option 2: gas formation volume factor.
void gasFvfScreen(Session& s);

// Bg for s.work.pressure, criticalPressure, temperatureF,
// criticalTemperature and standardPressure (0 means 14.65 psia, and the
// working variable is set to it; below 0 is refused with a message, as a
// zero divisor is); temperatureR is set to T + 459.7. Runs
// the Z solve silently; errorFlag 0 means gasFvf holds the new value,
// otherwise the message has been printed, gasFvf is unchanged and
// showResults is left at 0 after a failure of the solve or of Bg. Prints
// the result when showResults is not 0.
void gasFvfCore(Session& s);

// gasFvfCore on the entries "Pressure ", "Crit. P ", "T    ", "Crit. T " and
// "Std. P " as the table holds them: copies them into their working
// variables, then runs the core. The caller has had the form fill those
// entries.
void gasFvfFromTable(Session& s);

}  // namespace marola
