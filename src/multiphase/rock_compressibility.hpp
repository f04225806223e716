#pragma once

#include "input/session.hpp"

namespace marola {

// Pore-volume compressibility of reservoir rock, cf in 1/psi, from the
// porosity alone, by a power-law correlation fitted to rock data of 2 to
// 26 % porosity:
//   cf = 1.87e-06 phi^-0.415,  phi the porosity as a fraction.

// ---- Pure correlations --------------------------------------------------

// Lowest and highest porosity of the correlation's data, % of bulk volume.
inline constexpr double kLowestPorosity = 2;
inline constexpr double kHighestPorosity = 26;

// True when the porosity (in %) is inside 2 to 26, both included; false for
// NaN.
bool porosityInRange(float porosityPercent);

// cf = 1.87e-06 / (porosity / 100)^0.415, porosity in %. For porosities
// that pass porosityInRange.
float rockCompressibility(float porosityPercent);

// ---- Routines on the session's working variables -------------------------

// cf from porosity into rockCompressibility; prints the result when
// showResults is not 0. A porosity outside 2 to 26 % is reported
// ("ERROR in Sub 23"), and the form asks for "Porosity " alone until the
// value passes, also when called silently: the core returns only with a
// result.
void rockCompressibilityCore(Session& s);

// Main-menu option 10: rock compressibility.
void rockCompressibilityScreen(Session& s);

}  // namespace marola
