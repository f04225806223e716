#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Two-phase (total) formation volume factor Bt, bbl/STB: the reservoir
// volume of one stock-tank barrel of oil with all the gas originally
// dissolved in it, free or not.
//   At or below the bubble point:  Bt = Bo + Bg (Rsb - Rs)
//   Above it:                      Bt = Btb exp((Pb - P) co)
// Bo by Vazquez and Beggs (1980) in bbl/STB, Bg in bbl/scf (0.178 x cu
// ft/scf), Rs and Rsb in scf/STB, co the undersaturated oil compressibility
// in 1/psi (Vazquez and Beggs), pressures in psia.

// ---- Pure correlations --------------------------------------------------

// Each gives Bt in bbl/STB, or fault notComputable (value 0) when the
// result is not a finite single.

// At or below the bubble point: Bt = Bg (Rsb - Rs) + Bo, Bg in bbl/scf.
Computed<float> twoPhaseFvfAtOrBelowBubblePoint(float gasFvfBbl, float initialGasOilRatio,
                                                float solutionGasOilRatio, float saturatedOilFvf);

// Above the bubble point: Bt at the bubble point compressed with the
// undersaturated oil compressibility, Btb exp((Pb - P) co).
Computed<float> twoPhaseFvfAboveBubblePoint(float twoPhaseFvfAtBubblePoint, float undersaturatedCompressibility,
                                            float bubblePointPressure, float pressure);

// ---- Routines on the session's working variables -------------------------

// Bt at `pressure`, at or below bubblePointPressure: Bo and Rs there
// (oilFvfCore), Bg from the table's entries (gasFvfFromTable, so always at
// the pressure entered), then twoPhaseFvf and gasFvfBbl. Every step runs
// silently; prints the "(below bub. pt)" line when printFlag is not 0.
// After a failure that a step has reported it waits at
// " hit ENTER to continue" and returns false with errorFlag 1. showResults
// is the same on return as on entry.
bool twoPhaseFvfSaturatedStep(Session& s, int printFlag);

// Main-menu option 14: two-phase formation volume factor.
void twoPhaseFvfScreen(Session& s);

}  // namespace marola
