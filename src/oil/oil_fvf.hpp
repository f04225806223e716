#pragma once

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// Oil formation volume factor Bo, bbl/STB, by Vazquez and Beggs (1980).
// At or below the bubble point from the solution gas/oil ratio; above it the
// oil is compressed from its bubble-point volume with the undersaturated
// isothermal compressibility. Pressures in psia, temperatures in deg F,
// gravities in deg API and air = 1, gas/oil ratios in scf/STB.

// ---- Correlations ----------------------------------------------------------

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

// ---- Steps -----------------------------------------------------------------
// A Bo that single precision cannot hold is refused with
//   "ERROR: in oil formation vol. factor, Bo cannot be computed for these inputs"
// and the wait " hit ENTER to continue.".

// Bo of saturated oil from a gas/oil ratio already formed.
struct SaturatedOilFvfInputs {
  float solutionGasOilRatio = 0;  // scf/STB
  float temperature = 0;          // deg F
  float oilGravity = 0;           // deg API
  float correctedGasGravity = 0;  // air = 1
};
struct SaturatedOilFvfStepResult {
  float saturatedOilFvf = 0;  // bbl/STB
};
Result<SaturatedOilFvfStepResult> saturatedOilFvfStep(const SaturatedOilFvfInputs& in);

// Bo above the bubble point, compressed from Bob: the undersaturated
// pressure range (111 to 9485 psia), co (the undersaturated compressibility
// step and its refusals), then Bo.
struct CompressedOilFvfInputs {
  float pressure = 0;             // psia
  float bubblePointPressure = 0;  // psia
  float bubblePointOilFvf = 0;    // Bob, bbl/STB
  float initialGasOilRatio = 0;   // Rsb, scf/STB
  float temperature = 0;          // deg F
  float correctedGasGravity = 0;  // air = 1
  float oilGravity = 0;           // deg API
};
struct CompressedOilFvfResult {
  float undersaturatedOilCompressibility = 0;  // 1/psi
  float oilFvf = 0;                            // bbl/STB
};
Result<CompressedOilFvfResult> compressedOilFvfStep(const CompressedOilFvfInputs& in);

// Where option 7 evaluates the saturated correlation: at `pressure`, or at
// the bubble point when `pressure` is above it (then the oil is compressed
// from there). The step and the screen, which asks for the initial gas/oil
// ratio in between, both take it from here.
struct OilFvfBranch {
  bool aboveBubblePoint = false;
  float saturatedPressure = 0;  // psia
};
constexpr OilFvfBranch oilFvfBranch(float pressure, float bubblePointPressure) {
  const bool above = bubblePointPressure < pressure;
  return {.aboveBubblePoint = above, .saturatedPressure = above ? bubblePointPressure : pressure};
}

// Option 7: Bo at `pressure`. The saturated correlation at the smaller of
// `pressure` and the bubble point: the full range check there (plain mode),
// the corrected gravity, Rs and dRs/dP (the gas/oil-ratio step), Bo. At or
// below the bubble point that Bo is the result; above it the oil is
// compressed from it (compressedOilFvfStep with the initial gas/oil ratio,
// which only that branch reads).
struct OilFvfInputs {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float bubblePointPressure = 0;   // psia
  float pressure = 0;              // psia
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float temperature = 0;           // deg F
  float initialGasOilRatio = 0;    // Rsb, scf/STB (above the bubble point only)
};
struct OilFvfStepResult {
  bool aboveBubblePoint = false;
  float correctedGasGravity = 0;
  float temperatureR = 0;         // deg R
  float solutionGasOilRatio = 0;  // scf/STB, at the smaller pressure
  float gasOilRatioSlope = 0;     // scf/STB per psi, there
  float saturatedOilFvf = 0;      // bbl/STB, there
  // Above the bubble point only (0 otherwise):
  float bubblePointOilFvf = 0;                 // Bob, bbl/STB
  float undersaturatedOilCompressibility = 0;  // 1/psi
  float oilFvf = 0;  // Bo at `pressure`, bbl/STB
};
Result<OilFvfStepResult> oilFvfStep(const OilFvfInputs& in);

}  // namespace marola
