#pragma once

#include <string_view>

#include "gas/gas_fvf.hpp"
#include "input/diagnostic.hpp"
#include "input/outcome.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_fvf.hpp"

namespace marola {

// Two-phase (total) formation volume factor Bt, bbl/STB: the reservoir
// volume of one stock-tank barrel of oil with all the gas originally
// dissolved in it, free or not.
//   At or below the bubble point:  Bt = Bo + Bg (Rsb - Rs)
//   Above it:                      Bt = Btb exp((Pb - P) co)
// Bo by Vazquez and Beggs (1980) in bbl/STB, Bg in bbl/scf (0.178 x cu
// ft/scf), Rs and Rsb in scf/STB, co the undersaturated oil compressibility
// in 1/psi (Vazquez and Beggs), pressures in psia.

// ---- Correlations ----------------------------------------------------------

// Each gives Bt in bbl/STB, or fault notComputable (value 0) when the
// result is not a finite single.

// At or below the bubble point: Bt = Bg (Rsb - Rs) + Bo, Bg in bbl/scf.
Computed<float> twoPhaseFvfAtOrBelowBubblePoint(float gasFvfBbl, float initialGasOilRatio,
                                                float solutionGasOilRatio, float saturatedOilFvf);

// Above the bubble point: Bt at the bubble point compressed with the
// undersaturated oil compressibility, Btb exp((Pb - P) co).
Computed<float> twoPhaseFvfAboveBubblePoint(float twoPhaseFvfAtBubblePoint, float undersaturatedCompressibility,
                                            float bubblePointPressure, float pressure);

// ---- Steps -----------------------------------------------------------------
// A Bt that single precision cannot hold is refused with
//   "ERROR: in two phase formation vol. factor, Bt cannot be computed for these inputs"
// and the wait kTwoPhaseFvfPrompt (no full stop); the option ends.

inline constexpr std::string_view kTwoPhaseFvfPrompt = " hit ENTER to continue";

// Bt at or below the bubble point from its parts at one pressure.
struct SaturatedTwoPhaseFvfInputs {
  float gasFvfBbl = 0;            // Bg, bbl/scf
  float initialGasOilRatio = 0;   // Rsb, scf/STB
  float solutionGasOilRatio = 0;  // Rs, scf/STB
  float saturatedOilFvf = 0;      // Bo, bbl/STB
};
struct SaturatedTwoPhaseFvfResult {
  float twoPhaseFvf = 0;  // bbl/STB
};
Result<SaturatedTwoPhaseFvfResult> saturatedTwoPhaseFvfStep(const SaturatedTwoPhaseFvfInputs& in);

// Bt above the bubble point, compressed from its value there.
struct CompressedTwoPhaseFvfInputs {
  float bubblePointTwoPhaseFvf = 0;            // Btb, bbl/STB
  float undersaturatedOilCompressibility = 0;  // co at `pressure`, 1/psi
  float bubblePointPressure = 0;               // psia
  float pressure = 0;                          // psia
};
struct CompressedTwoPhaseFvfResult {
  float twoPhaseFvfAbove = 0;  // bbl/STB
};
Result<CompressedTwoPhaseFvfResult> compressedTwoPhaseFvfStep(const CompressedTwoPhaseFvfInputs& in);

// Menu option 14: Bt at `pressure`, refused at the first of
//   1. the bubble point from the initial gas/oil ratio: the oil ranges in
//      bubble-point mode, the corrected gas gravity and Pb (bubblePointStep);
//   2. the pressure, 14.7 to 6025 psia whatever the oil;
//   3. above the bubble point (Pb < P): the gas gravity .511 to 1.351 and
//      the pressure 111 to 9485 psia;
//   4. Rs and Bo at the smaller of P and Pb (oilFvfStep, its ranges in plain
//      mode and its formulas);
//   5. Bg at `pressure` whichever side of Pb it is, at the standard pressure
//      given (0 for 14.65 psia) and 520 deg R (gasFvfStep), in bbl/scf;
//   6. Bt there (saturatedTwoPhaseFvfStep);
//   7. above the bubble point: co at `pressure` (undersaturatedCompressibility-
//      Step) and Bt compressed from Pb (compressedTwoPhaseFvfStep).
// A refusal of a part is that part's diagnostic as its layer gives it (the
// oil range refusals carry the text after their "ERROR in Prop. N, " head).
struct TwoPhaseFvfInputs {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float pressure = 0;              // psia
  float criticalPressure = 0;      // psia, of the gas
  float initialGasOilRatio = 0;    // Rsb, scf/STB
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float standardPressure = 0;      // psia; 0 for 14.65
  float temperature = 0;           // deg F
  float criticalTemperature = 0;   // deg R, of the gas
};
struct TwoPhaseFvfResult {
  bool aboveBubblePoint = false;      // Pb < P
  BubblePointStepResult bubblePoint;  // ggs, T in deg R, Pb
  OilFvfStepResult oil;               // at the smaller of P and Pb
  GasFvfOutputs gas;                  // Bg at `pressure`
  float gasFvfBbl = 0;                // Bg, bbl/scf
  float twoPhaseFvf = 0;              // Bt at the smaller of P and Pb, bbl/STB
  // Above the bubble point only (0 otherwise):
  float undersaturatedOilCompressibility = 0;  // co at `pressure`, 1/psi
  float twoPhaseFvfAbove = 0;                  // Bt at `pressure`, bbl/STB

  // Bt at the pressure asked for, whichever side of Pb it is.
  float twoPhaseFvfAtPressure() const { return aboveBubblePoint ? twoPhaseFvfAbove : twoPhaseFvf; }
};
Result<TwoPhaseFvfResult> twoPhaseFvfStep(const TwoPhaseFvfInputs& in);

}  // namespace marola
