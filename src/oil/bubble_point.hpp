#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Vazquez and Beggs (1980): bubble-point pressure, solution gas/oil ratio and
// the correction of the gas gravity to a 100 psig (114.7 psia) separator.
// Pressures in psia, temperatures in deg F (deg R where named), gravities
// in deg API and air = 1, gas/oil ratios in scf/STB.

// ---- Pure correlations --------------------------------------------------

// Coefficients of both correlations: the first set for an oil of 30 deg API
// or less, the second above 30.
struct VazquezBeggsCoefficients {
  double c1;
  double c2;
  double c3;
};
VazquezBeggsCoefficients vazquezBeggsCoefficients(float oilGravity);

// Gas gravity corrected to the 114.7 psia separator:
// gg * (1 + 5.912e-05 * API * Tsep * log10(Psep / 114.7)).
float separatorCorrectedGravity(float gasGravity, float oilGravity, float separatorTemperature,
                                float separatorPressure);

// Pb = (Rsb / (C1 * ggs * exp(C3 * API / T_R))) ^ (1 / C2). Fault
// notComputable (and the numbers 0) when the arguments leave no finite Pb:
// a temperature or corrected gravity that is not positive, or an overflow.
struct BubblePointResult : Outcome {
  float x = 0;  // Pb ^ C2, stored on the way
  float bubblePointPressure = 0;
};
BubblePointResult vazquezBeggsBubblePoint(float initialGasOilRatio, float correctedGasGravity, float oilGravity,
                                          float temperatureR);

// Rs = C1 * ggs * P ^ C2 * exp(C3 * API / T_R) and dRs/dP = Rs * C2 / P.
// Fault notComputable when the arguments leave no finite Rs and slope.
struct GasOilRatioResult : Outcome {
  float solutionGasOilRatio = 0;
  float gasOilRatioSlope = 0;  // scf/STB per psi
};
GasOilRatioResult vazquezBeggsGasOilRatio(float correctedGasGravity, float oilGravity, float pressure,
                                          float temperatureR);

// ---- Routines on the session's working variables -------------------------
// Each returns true when errorFlag is left 0.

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

// Main-menu option 11: bubble-point pressure.
void bubblePointScreen(Session& s);

// Main-menu option 12: solution gas/oil ratio.
void gasOilRatioScreen(Session& s);

}  // namespace marola
