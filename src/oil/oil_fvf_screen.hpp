#pragma once

#include "input/session.hpp"
#include "oil/oil_fvf.hpp"

namespace marola {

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
