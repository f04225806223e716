#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Isothermal compressibility of formation water, 1/psi: pure water, water
// saturated with gas, brine, and brine saturated with gas. Pressures in psia,
// temperatures in deg F, salt in weight % NaCl, Rsw in scf/bbl.

// ---- Pure correlations --------------------------------------------------

// Pure water (polynomial fit of the Dodson and Standing, 1944, charts):
//   cw = (A + B T + C T^2) 1e-06
//   A = 3.8546 - 0.000134 P
//   B = -0.01052 + 4.77e-07 P
//   C = 3.9267e-05 - 8.8e-10 P
// A, B and C are each held in single precision on the way.
Computed<float> pureWaterCompressibility(float pressure, float temperatureF);

// Water saturated with gas (Dodson and Standing, 1944):
//   cw,g = (1 + 0.0089 Rsw) cw, Rsw for pure water at the same P and T.
Computed<float> gasSaturatedCompressibility(float waterCompressibility, float gasWaterRatio);

// Brine (Numbere, Brigham and Standing, 1977):
//   cb = base [1 + S^0.7 (-0.052 + 0.00027 T - 1.14e-06 T^2 + 1.121e-09 T^3)]
// with base the pure-water or gas-saturated value and S >= 0 (S = 0 gives a
// factor of 1).
Computed<float> brineCompressibilityOf(float baseCompressibility, float saltWeightPercent, float temperatureF);

// Each of the three has the fault notComputable when its result is not
// finite in single precision; the brine value also for a negative S, which
// has no real S^0.7.

// ---- Routines on the session's working variables -------------------------
// Each clears errorFlag first and returns true when it is left 0. A result
// beyond single precision (possible only for inputs the water ranges would
// refuse) is reported with its wait, errorFlag is set and the stored value
// is left alone.

// cw for pressure and temperatureF into waterCompressibility; prints
//   " Isothermal Compressibility of water=" cw " (1/psi)"
// when showWaterLine is not 0 (showResults is not read), then standard
// foreground 1.
bool waterCompressibilityCore(Session& s);

// Sets showWaterLine to 0, runs waterCompressibilityCore and the gas/water
// ratio core (both silent), and stores cw,g in
// gasSaturatedWaterCompressibility; prints its line, "(gas saturated)" under
// it at column 40, when showGasSaturatedLine is not 0.
bool gasSaturatedWaterCompressibilityCore(Session& s);

// Sets showGasSaturatedLine to 0, runs waterCompressibilityCore (which prints
// only by showWaterLine), sets brineBaseCompressibility = cw and applies the
// brine factor. A silent caller sets showResults and showWaterLine to 0,
// waterOption to 3, pressure, temperatureF and saltWeightPercent, then reads
// brineCompressibility; nothing is printed.
bool brineCompressibilityCore(Session& s);

// The brine factor on brineBaseCompressibility for saltWeightPercent and
// temperatureF into brineCompressibility; prints
//   " Isothermal Compressibility of Brine=" cb " (1/psi)"
// in standard foreground 1 when showResults is not 0, with ", gas saturated "
// at column 37 below it when waterOption is 4; leaves standard foreground 2.
bool applyBrineFactor(Session& s);

// Main-menu option 17: the sub-menu of the four compressibilities, a pass
// each, until "5" or a reply other than Enter at the end of a pass.
void waterCompressibilityScreen(Session& s);

}  // namespace marola
