#pragma once

#include "input/session.hpp"
#include "oil/bubble_point.hpp"

namespace marola {

// The menu number that the gas/oil ratio's messages name, wherever it runs.
inline constexpr int kGasOilRatioProperty = 12;

// The bubble-point and gas/oil-ratio routines on the session's working
// variables, and options 11 and 12. Each returns true when errorFlag is left
// 0.

// correctedGasGravity from gasGravity, oilGravity, separatorTemperature and
// separatorPressure, without any check.
void separatorCorrection(Session& s);

// checkOilCorrelationRanges with the rangeCheckMode and propertyNumber the
// caller has set; on failure "Error in sub16: calculation halted." and
// correctedGasGravity unchanged, otherwise separatorCorrection.
bool separatorCorrectionChecked(Session& s);

// Bubble-point pressure from gasGravity, oilGravity, initialGasOilRatio,
// separatorPressure, separatorTemperature and temperatureF (property 11,
// check in bubble-point mode, then the gas-gravity correction and
// bubblePointFormula). Prints by showResults, which it keeps in
// bubblePointShowResults; showResults is the same on return as on entry.
// On failure bubblePointPressure keeps its value.
bool bubblePointCore(Session& s);

// The second half of bubblePointCore: Pb from the correctedGasGravity
// already held, printing by bubblePointShowResults. Rejects an initial
// gas/oil ratio that is not positive. On return showResults =
// bubblePointShowResults.
bool bubblePointFormula(Session& s);

// Rs and dRs/dP at `pressure` from gasGravity, oilGravity, pressure,
// separatorPressure, separatorTemperature and temperatureF (property 12,
// check in gas/oil-ratio mode). Prints its result lines when showResults is
// not 0; range and other error messages always.
bool gasOilRatioCore(Session& s);

// The form for the six entries of the gas/oil ratio, then gasOilRatioCore.
bool gasOilRatioFromForm(Session& s);

// A refusal of an oil step as the screens show it: a range refusal with the
// "ERROR in Prop. " head and s.propertyNumber (reportOilRange); a refusal of
// the bubble-point or gas/oil-ratio formula after an empty line; any other
// as its line; each followed by its wait.
void reportOilRefusal(Session& s, const Diagnostic& d);

// Main-menu option 11: bubble-point pressure.
void bubblePointScreen(Session& s);

// Main-menu option 12: solution gas/oil ratio.
void gasOilRatioScreen(Session& s);

}  // namespace marola
