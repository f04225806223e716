#pragma once

#include <array>
#include <string_view>

#include "gas/gas_compressibility.hpp"
#include "gas/gas_fvf.hpp"
#include "gas/pseudo_critical.hpp"
#include "input/diagnostic.hpp"
#include "input/outcome.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "water/water_compressibility.hpp"

namespace marola {

// Total isothermal compressibility of a reservoir, ct in 1/psi: the
// saturation-weighted compressibilities of its fluids plus that of the rock
// (Martin, 1959).
//   At or above the bubble point:  ct = co So + cw Sw + cf
//   Below it:                      ct = cg Sg + co So + cw Sw + cf
// Saturations as fractions of the pore volume, normalized by their sum;
// co, cw (brine), cg and cf in 1/psi.

// ---- Correlations ----------------------------------------------------------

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

// ---- Ranges ----------------------------------------------------------------

// The brine's salt content, 0 to 250000 ppm NaCl (the brine compressibility
// correlation's data), as this option reports it: the option's number on a
// line of its own, then the value and the range; no wait, the option ends.
inline constexpr std::array<Range, 1> kTotalCompressibilityRanges = {{
    {Quantity::saltConcentration, 0, kWaterCompressibilitySaltRange.high, "ERROR in prop.  15 \nppm NaCl=",
     " not in range 0 to  250000 ", Next::endOption, ""},
}};
inline constexpr const Range& kTotalCompressibilitySaltRange = kTotalCompressibilityRanges[0];
inline constexpr RangeTable kTotalCompressibilityRangeTable{"total compressibility", kTotalCompressibilityRanges};

// ---- Steps -----------------------------------------------------------------
// The option's own refusals name property 15 and wait at
// " hit ENTER to continue."; the option ends after them.

// The saturations normalized by their sum. Refused when the sum is 0 or
// beyond single precision:
//   "ERROR in Prop.  15 ,   Sw + So + Sg=" <sum> "  cannot be normalized."
// (the sum as stored: 0 when it overflowed); the refusal carries that sum.
struct SaturationInputs {
  float gasSaturation = 0;    // %, or a fraction
  float oilSaturation = 0;    // %, or a fraction
  float waterSaturation = 0;  // %, or a fraction
};
struct SaturationResult {
  float saturationSum = 0;  // Sw + So + Sg, as entered
  float oilFraction = 0;
  float waterFraction = 0;
  float gasFraction = 0;
  // The sum is not 100 (fractions that add up to 1 too): the screen warns
  // "Warning! saturations not equal 100. Being normalized." and waits.
  bool renormalized = false;
};
Result<SaturationResult> normalizedSaturationsStep(const SaturationInputs& in);

// ct from its terms, with the gas term below the bubble point only.
// Refused when ct is beyond single precision, in two lines:
//   "ERROR in Prop.  15 , "
//   "  Total compressibility cannot be computed for these inputs."
struct TotalCompressibilityTerms {
  bool freeGas = false;            // below the bubble point
  float gasCompressibility = 0;    // cg, 1/psi (read with free gas only)
  float gasFraction = 0;           // Sg / (Sw + So + Sg)
  float oilCompressibility = 0;    // co, 1/psi
  float oilFraction = 0;           // So / (Sw + So + Sg)
  float waterCompressibility = 0;  // cw of the brine, 1/psi
  float waterFraction = 0;         // Sw / (Sw + So + Sg)
  float rockCompressibility = 0;   // cf, 1/psi
};
struct TotalCompressibilityTermsResult {
  float totalCompressibility = 0;  // 1/psi
};
Result<TotalCompressibilityTermsResult> totalCompressibilityOfTermsStep(const TotalCompressibilityTerms& in);

// The brine's salt content on kTotalCompressibilityRanges, as weight % NaCl
// (the brine factor's S). cw and the brine factor follow by the water
// layer's parts (pureWaterCompressibilityStep, brineFactorStep), on no water
// range.
struct BrineSaltInputs {
  float saltConcentration = 0;  // ppm NaCl
};
struct BrineSaltResult {
  float saltWeightPercent = 0;  // weight % NaCl
};
Result<BrineSaltResult> brineSaltStep(const BrineSaltInputs& in);

// Menu option 15: ct at `pressure`, refused at the first of
//   1. the saturations (normalizedSaturationsStep);
//   2. the porosity, 2 to 26 % (rockCompressibilityStep; the screen asks for
//      it again);
//   3. the oil ranges in plain mode on the bubble point held from before
//      (heldBubblePointPressure: below the pressure, or 0 for none held,
//      the undersaturated ranges apply) and the corrected gas gravity
//      (separatorCorrectionStep);
//   4. the salt content (brineSaltStep); then cw of pure water at P and T
//      and the brine factor for the salt (no range of temperature or
//      pressure; refused only when single precision cannot hold cw or cb,
//      with the water layer's messages);
//   5. Pb from the corrected gravity (bubblePointFormulaStep);
//   6. at or above the bubble point (Pb <= P): co there (undersaturated-
//      CompressibilityStep); below it: the pseudo-criticals of the whole gas
//      by the condensate correlation with its lower gravity check
//      (pseudoCriticalStep; the screen sends the user to option 4's form),
//      Bg at 14.65 psia and 520 deg R on the corrected ones (gasFvfStep), co
//      below the bubble point (saturatedCompressibilityStep) and cg on the
//      corrected pseudo-criticals (gasCompressibilityStep);
//   7. ct (totalCompressibilityOfTermsStep).
// A refusal of a part is that part's diagnostic as its layer gives it (the
// oil range refusals carry the text after their "ERROR in Prop. N, " head).
struct TotalCompressibilityInputs {
  float co2Fraction = 0;  // mole fractions of the gas (below the bubble
  float h2sFraction = 0;  // point only)
  float n2Fraction = 0;
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float pressure = 0;              // psia
  float initialGasOilRatio = 0;    // Rsb, scf/STB
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float gasSaturation = 0;         // %, or a fraction
  float oilSaturation = 0;         // %, or a fraction
  float waterSaturation = 0;       // %, or a fraction
  float temperature = 0;           // deg F
  float porosity = 0;              // %
  float saltConcentration = 0;     // ppm NaCl
  float heldBubblePointPressure = 0;  // psia, for the oil range check only
};
struct TotalCompressibilityResult {
  SaturationResult saturations;
  float rockCompressibility = 0;  // cf, 1/psi
  float correctedGasGravity = 0;
  float saltWeightPercent = 0;     // weight % NaCl
  float waterCompressibility = 0;  // cw of pure water, 1/psi (the brine's base)
  float brineCompressibility = 0;  // 1/psi
  BubblePointFormulaResult bubblePoint;  // T in deg R, Pb
  bool freeGas = false;                  // P < Pb
  float oilCompressibility = 0;          // co in the sum, 1/psi (either side)
  // At or above the bubble point only:
  float undersaturatedOilCompressibility = 0;  // 1/psi
  // Below the bubble point only:
  PseudoCriticalResult pseudoCritical;      // of the whole gas
  GasFvfOutputs gasFvf;                     // Bg at 14.65 psia
  SaturatedCompressibilityResult oil;       // Rs, Bo and co at P
  GasCompressibilityOutputs gas;            // cg at P
  float totalCompressibility = 0;  // ct, 1/psi
};
Result<TotalCompressibilityResult> totalCompressibilityStep(const TotalCompressibilityInputs& in);

}  // namespace marola
