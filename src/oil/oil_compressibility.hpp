#pragma once

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// Isothermal compressibility of oil, co in 1/psi. Above (and at) the bubble
// point: Vazquez and Beggs (1980). Below it: the shrinkage of the oil and the
// gas it releases,
//   co = (Bg - dBo/dRs) dRs/dP / Bo,
// Bg in bbl/scf, Rs in scf/STB, Bo in bbl/STB (Martin's relation with the
// Vazquez-Beggs Rs and Bo).

// ---- Correlations ----------------------------------------------------------

// Undersaturated oil:
//   co = (-1433 + 5 Rsb + 17.2 T - 1180 ggs + 12.61 API) / (P 1e5),
// T in deg F, P in psia, the numerator summed in that order. Fault
// notComputable when P is 0 or the result is not a finite single.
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

// ---- Steps -----------------------------------------------------------------

// co above (and at) the bubble point, without range checks of its own (its
// callers check first). Refusals, with the wait " hit ENTER to continue.":
//   P = 0: "ERROR: in oil compressibility, Pressure must not be 0"
//   no finite co: "ERROR: in oil compressibility, co cannot be computed for these inputs"
struct UndersaturatedCompressibilityInputs {
  float initialGasOilRatio = 0;   // Rsb, scf/STB
  float temperature = 0;          // deg F
  float correctedGasGravity = 0;  // air = 1
  float oilGravity = 0;           // deg API
  float pressure = 0;             // psia
};
struct UndersaturatedCompressibilityResult {
  float undersaturatedOilCompressibility = 0;  // 1/psi
};
Result<UndersaturatedCompressibilityResult> undersaturatedCompressibilityStep(
    const UndersaturatedCompressibilityInputs& in);

// co below the bubble point at `pressure`, given the gas formation volume
// factor at 14.65 psia base pressure (from the gas's pseudo-criticals): Rs
// and dRs/dP (the gas/oil-ratio step, its ranges and refusals), dBo/dRs, Bo
// at `pressure` from that Rs, then co. Refusals of its own:
//   no finite dBo/dRs: "ERROR: in oil compressibility, co cannot be computed for these inputs"
//   Bo = 0: "ERROR: in oil compressibility, Bo must not be 0"
//   no finite co: the co message above
// and Bo's own ("ERROR: in oil formation vol. factor, Bo cannot be computed
// for these inputs").
struct SaturatedCompressibilityInputs {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float pressure = 0;              // psia, below the bubble point
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float temperature = 0;           // deg F
  float gasFvf = 0;                // Bg at `pressure`, cu ft/scf
};
struct SaturatedCompressibilityResult {
  float gasFvfBbl = 0;                    // bbl/scf
  float temperatureR = 0;                 // deg R
  float correctedGasGravity = 0;
  float solutionGasOilRatio = 0;          // scf/STB
  float gasOilRatioSlope = 0;             // scf/STB per psi
  float oilFvfRsSlope = 0;                // bbl/STB per scf/STB
  float saturatedOilFvf = 0;              // bbl/STB, also Bo at `pressure`
  float saturatedOilCompressibility = 0;  // 1/psi
};
Result<SaturatedCompressibilityResult> saturatedCompressibilityStep(const SaturatedCompressibilityInputs& in);

// Option 8: co at `pressure`. The full range check in plain mode (above the
// bubble point the undersaturated ranges) and the corrected gravity; at or
// above the bubble point the undersaturated co; below it the gas's
// pseudo-criticals from its gravity and mole fractions (the gas-condensate
// correlation with the Wichert-Aziz correction, and its refusals), Bg at
// `pressure` and the 14.65 psia base pressure (the gas formation volume
// factor step and its refusals), then saturatedCompressibilityStep.
struct OilCompressibilityInputs {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float bubblePointPressure = 0;   // psia
  float pressure = 0;              // psia
  float initialGasOilRatio = 0;    // Rsb, scf/STB (at or above the bubble point)
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float temperature = 0;           // deg F
  float co2Fraction = 0;           // mole fractions (below the bubble point)
  float h2sFraction = 0;
  float n2Fraction = 0;
};
struct OilCompressibilityStepResult {
  bool belowBubblePoint = false;
  float correctedGasGravity = 0;
  float oilCompressibility = 0;  // co at `pressure`, 1/psi
  // At or above the bubble point (0 otherwise):
  float undersaturatedOilCompressibility = 0;  // 1/psi
  // Below it (0 otherwise):
  float criticalPressure = 0;     // psia, corrected pseudo-critical
  float criticalTemperature = 0;  // deg R, corrected pseudo-critical
  float zFactor = 0;
  float gasFvf = 0;  // cu ft/scf
  SaturatedCompressibilityResult saturated;
};
Result<OilCompressibilityStepResult> oilCompressibilityStep(const OilCompressibilityInputs& in);

}  // namespace marola
