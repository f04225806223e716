#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Total isothermal compressibility of a reservoir, ct in 1/psi: the
// saturation-weighted compressibilities of its fluids plus that of the rock
// (Martin, 1959).
//   At or above the bubble point:  ct = co So + cw Sw + cf
//   Below it:                      ct = cg Sg + co So + cw Sw + cf
// Saturations as fractions of the pore volume, normalized by their sum;
// co, cw (brine), cg and cf in 1/psi.

// ---- Pure correlations --------------------------------------------------

// The saturations as entered (percent, or fractions) and as fractions of
// their sum. Fault zeroDivisor when the sum is 0, notComputable when the
// sum or a fraction is beyond single precision.
struct SaturationFractions : Outcome {
  float saturationSum = 0;  // Sw + So + Sg, stored in single precision
  float oilFraction = 0;
  float waterFraction = 0;
  float gasFraction = 0;
};
SaturationFractions normalizedSaturations(float gasSaturation, float oilSaturation, float waterSaturation);

// ct = co So + cw Sw + cf, added in that order (no free gas). Fault
// notComputable when ct is not a finite single.
Computed<float> totalCompressibilityWithoutFreeGas(float oilCompressibility, float oilFraction,
                                                   float waterCompressibility, float waterFraction,
                                                   float rockCompressibility);

// ct = cg Sg + co So + cw Sw + cf, added in that order (below the bubble
// point). Fault notComputable when ct is not a finite single.
Computed<float> totalCompressibilityWithFreeGas(float gasCompressibility, float gasFraction,
                                                float oilCompressibility, float oilFraction,
                                                float waterCompressibility, float waterFraction,
                                                float rockCompressibility);

// ---- Routines on the session's working variables -------------------------

// Main-menu option 15: the fifteen entries, the saturations normalized
// (with a warning when they do not add up to 100), then the rock, oil, gas
// and brine compressibilities through their cores, every one silent, and
// the result line. Messages that this option prints itself name property
// 15. showResults is back as it came on every path.
void totalCompressibilityScreen(Session& s);

}  // namespace marola
