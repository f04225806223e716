#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Isothermal compressibility of oil, co in 1/psi. Above (and at) the bubble
// point: Vazquez and Beggs (1980). Below it: the shrinkage of the oil and the
// gas it releases,
//   co = (Bg - dBo/dRs) dRs/dP / Bo,
// Bg in bbl/scf, Rs in scf/STB, Bo in bbl/STB (Martin's relation with the
// Vazquez-Beggs Rs and Bo).

// ---- Pure correlations --------------------------------------------------

// Undersaturated oil:
//   co = (-1433 + 5 Rsb + 17.2 T - 1180 ggs + 12.61 API) / (P 1e5),
// T in deg F, P in psia, the numerator summed in that order. `valid` is
// false when P is 0 or the result is not a finite single.
struct CompressibilityResult : Outcome {
  float compressibility = 0;  // 1/psi
};
CompressibilityResult undersaturatedOilCompressibility(float initialGasOilRatio, float temperatureF,
                                                       float correctedGasGravity, float oilGravity, float pressure);

// Bg in cu ft/scf to bbl/scf: 0.178 Bg (1 bbl = 5.615 cu ft).
float gasFvfInBarrels(float gasFvf);

// Saturated oil: co = (Bg - dBo/dRs) dRs/dP / Bo, with Bg in bbl/scf.
// Fault notComputable when Bo is 0 or the result is not a finite single.
CompressibilityResult saturatedOilCompressibility(float gasFvfBbl, float oilFvfRsSlope, float gasOilRatioSlope,
                                                  float saturatedOilFvf);

// ---- Routines on the session's working variables -------------------------

// co above the bubble point from pressure, initialGasOilRatio, temperatureF,
// correctedGasGravity and oilGravity into undersaturatedOilCompressibility;
// prints its result when showResults is not 0. No range checks of its own:
// callers run them (and form correctedGasGravity) first. Returns true when
// errorFlag is left as it was; false, with a message and errorFlag 1, only
// for a pressure of 0 or a result that single precision cannot hold.
bool undersaturatedCompressibilityCore(Session& s);

// co below the bubble point: pseudo-criticals from the gas gravity and mole
// fractions (condensate correlation, into criticalPressure and
// criticalTemperature), Bg at 14.65 psia (standardPressure), Rs and dRs/dP,
// dBo/dRs, Bo, then co into saturatedOilCompressibility. Prints by
// oilCompSavedShowResults; on return showResults equals it, on every path.
// Returns true when errorFlag is left 0.
bool saturatedCompressibilityCore(Session& s);

// Main-menu option 8: oil isothermal compressibility.
void oilCompressibilityScreen(Session& s);

}  // namespace marola
