#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Oil formation volume factor Bo, bbl/STB, by Vazquez and Beggs (1980).
// At or below the bubble point from the solution gas/oil ratio; above it the
// oil is compressed from its bubble-point volume with the undersaturated
// isothermal compressibility. Pressures in psia, temperatures in deg F,
// gravities in deg API and air = 1, gas/oil ratios in scf/STB.

// ---- Pure correlations --------------------------------------------------

// Coefficients of the saturated-oil correlation: the first set for an oil of
// 30 deg API or less, the second above 30.
struct OilFvfCoefficients {
  double c1;  // multiplies Rs
  double c2;  // multiplies (T - 60) API / ggs
  double c3;  // multiplies Rs (T - 60) API / ggs
};
OilFvfCoefficients oilFvfCoefficients(float oilGravity);

// Saturated oil:
//   Bo = (dT C2 r + 1) + Rs (dT C3 r + C1),  dT = T - 60, r = API / ggs,
// dT and r each stored in single precision. Fault notComputable (and Bo 0)
// when the corrected gas gravity is 0 or the result is not a finite single.
struct SaturatedOilFvfResult : Outcome {
  float oilFvf = 0;
};
SaturatedOilFvfResult saturatedOilFvf(float solutionGasOilRatio, float temperatureF, float oilGravity,
                                      float correctedGasGravity);

// dBo/dRs of the saturated-oil correlation, bbl/STB per scf/STB:
//   (T - 60) C3 (API / ggs) + C1.
// Fault notComputable when ggs is 0 or the result is not a finite single.
struct OilFvfRsSlopeResult : Outcome {
  float slope = 0;
};
OilFvfRsSlopeResult saturatedOilFvfRsSlope(float temperatureF, float oilGravity, float correctedGasGravity);

// Undersaturated oil: Bo = Bob exp((Pb - P) co). Fault notComputable when the
// result is not a finite single.
struct UndersaturatedOilFvfResult : Outcome {
  float oilFvf = 0;
};
UndersaturatedOilFvfResult undersaturatedOilFvf(float bubblePointOilFvf, float compressibility,
                                                float bubblePointPressure, float pressure);

// ---- Routines on the session's working variables -------------------------

// Bo at `pressure` from gasGravity, oilGravity, bubblePointPressure,
// pressure, separatorPressure, separatorTemperature, temperatureF (property
// 7). Sets saturatedOilFvf (at the smaller of pressure and Pb),
// solutionGasOilRatio and gasOilRatioSlope at that pressure, and oilFvf.
// Above the bubble point it asks the form for "Init. Gas/Oil " and sets
// bubblePointOilFvf and undersaturatedOilCompressibility too. Prints its
// result when showResults is not 0; range and other error messages always.
// showResults is the same on return as on entry. Returns true when
// errorFlag is left 0. Silent callers call it at or below the bubble point
// only, where it asks nothing.
bool oilFvfCore(Session& s);

// The step of oilFvfCore above the bubble point, without its form: Bo at
// `pressure` (property 7: the pressure checked 111 to 9485) compressed from
// bubblePointOilFvf with the undersaturated compressibility from pressure,
// initialGasOilRatio, temperatureF, correctedGasGravity and oilGravity.
// Sets undersaturatedOilCompressibility and oilFvf; prints nothing but its
// messages. Returns true when errorFlag is left 0.
bool compressedOilFvfCore(Session& s);

// Main-menu option 7: oil formation volume factor.
void oilFvfScreen(Session& s);

}  // namespace marola
