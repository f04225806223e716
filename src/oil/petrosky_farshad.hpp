#pragma once

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"
#include "oil/saturated_oil.hpp"

namespace marola {

// Petrosky, G.E. Jr. and Farshad, F.F., "Pressure-Volume-Temperature
// Correlations for Gulf of Mexico Crude Oils", SPE 26644, SPE Annual
// Technical Conference and Exhibition, Houston (1993): bubble-point
// pressure, solution gas/oil ratio and saturated Bo. gg is the separator
// gas gravity, air = 1; T in deg F.

// ---- Correlations ----------------------------------------------------------

// Pb = 112.727 (Rsb^0.5774 / gg^0.8439 10^X - 12.340),
// X = 4.561e-05 T^1.3911 - 7.916e-04 API^1.5410. Fault notComputable when gg
// is not positive or Pb is not a positive finite single.
Computed<float> petroskyFarshadBubblePoint(const SaturatedOilBubblePointInputs& in);

// Rs = ((P / 112.727 + 12.340) gg^0.8439 10^X)^1.73184,
// X = 7.916e-04 API^1.5410 - 4.561e-05 T^1.3911. Fault notComputable when
// the base of the power is negative or Rs is not a finite single.
Computed<float> petroskyFarshadGasOilRatio(const SaturatedOilGasOilRatioInputs& in);

// Bo = 1.0113 + 7.2046e-05 (Rs^0.3738 gg^0.2914 / go^0.6265
//      + 0.24626 T^0.5371)^3.0936,  go = 141.5 / (131.5 + API).
// Fault notComputable when the base is negative or Bo is not a positive
// finite single.
Computed<float> petroskyFarshadOilFvf(const SaturatedOilFvfOfRsInputs& in);

// ---- Ranges ----------------------------------------------------------------

// Petrosky and Farshad's data: 81 Gulf of Mexico crude oils, T 114 to 288
// deg F, 16.3 to 45.0 deg API, separator gas gravity 0.5781 to 0.8519, Rsb
// 217 to 1406 scf/STB, Pb 1574 to 6523 psia (the paper's table of ranges).
// A saturation pressure is taken from 14.7 psia to the highest Pb.
inline constexpr SaturatedOilRanges kPetroskyFarshadRanges = {{
    {Quantity::temperature, 114, 288, "ERROR in Petrosky-Farshad: T=", "  Not in range 114 to 288."},
    {Quantity::oilGravity, typedBound(16.3f), 45, "ERROR in Petrosky-Farshad: Oil grav. =",
     "  Not in range 16.3 to 45."},
    {Quantity::gasGravity, typedBound(0.5781f), typedBound(0.8519f), "ERROR in Petrosky-Farshad: Gas grav. =",
     "  Not in range .5781 to .8519"},
    {Quantity::initialGasOilRatio, 217, 1406, "ERROR in Petrosky-Farshad: Rsb=", "  Not in range 217 to 1406."},
    {Quantity::pressure, typedBound(14.7f), 6523, "ERROR in Petrosky-Farshad: P=", "  Not in range 14.7 to 6523."},
    {Quantity::solutionGasOilRatio, 217, 1406, "ERROR in Petrosky-Farshad: Rs=", "  Not in range 217 to 1406."},
}};
inline constexpr RangeTable kPetroskyFarshadRangeTable{"Petrosky-Farshad bubble point, gas/oil ratio and Bo",
                                                       kPetroskyFarshadRanges};

// ---- Steps -----------------------------------------------------------------
// The ranges, then the formula; a result that cannot be formed is refused
// with "ERROR: in Petrosky-Farshad bubble point, Pb cannot be computed for
// these inputs" (", Rs", ", Bo").

Result<SaturatedOilBubblePointResult> petroskyFarshadBubblePointStep(const SaturatedOilBubblePointInputs& in);
Result<SaturatedOilGasOilRatioResult> petroskyFarshadGasOilRatioStep(const SaturatedOilGasOilRatioInputs& in);
Result<SaturatedOilFvfOfRsResult> petroskyFarshadOilFvfStep(const SaturatedOilFvfOfRsInputs& in);

}  // namespace marola
