#pragma once

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"
#include "oil/saturated_oil.hpp"

namespace marola {

// Standing, M.B., "A Pressure-Volume-Temperature Correlation for Mixtures of
// California Oils and Gases", Drilling and Production Practice, API (1947)
// 275-287: bubble-point pressure, solution gas/oil ratio and saturated Bo
// (in the forms of Standing, "Volumetric and Phase Behavior of Oil Field
// Hydrocarbon Systems", SPE 1977, and Ahmed, "Reservoir Engineering
// Handbook"). gg is the gravity of the total surface gas, air = 1; T in
// deg F.

// ---- Correlations ----------------------------------------------------------

// Pb = 18.2 ((Rsb / gg)^0.83 10^a - 1.4),  a = 0.00091 T - 0.0125 API.
// Fault notComputable when gg is not positive or Pb is not a positive
// finite single.
Computed<float> standingBubblePoint(const SaturatedOilBubblePointInputs& in);

// Rs = gg ((P / 18.2 + 1.4) 10^x)^1.2048,  x = 0.0125 API - 0.00091 T.
// Fault notComputable when Rs is not a finite single.
Computed<float> standingGasOilRatio(const SaturatedOilGasOilRatioInputs& in);

// Bo = 0.9759 + 0.00012 (Rs (gg / go)^0.5 + 1.25 T)^1.2,
// go = 141.5 / (131.5 + API). Fault notComputable when the base of the power
// is negative or Bo is not a positive finite single.
Computed<float> standingOilFvf(const SaturatedOilFvfOfRsInputs& in);

// ---- Ranges ----------------------------------------------------------------

// Standing's data: 105 bubble points of 22 California crude oils and their
// gases, T 100 to 258 deg F, 16.5 to 63.8 deg API, gas gravity 0.59 to
// 0.95, Rsb 20 to 1425 scf/STB, Pb 130 to 7000 psia (the paper's table of
// ranges, as McCain and Ahmed quote it). A saturation pressure is taken
// from 14.7 psia, where every saturated line starts, to the highest Pb.
inline constexpr SaturatedOilRanges kStandingRanges = {{
    {Quantity::temperature, 100, 258, "ERROR in Standing: T=", "  Not in range 100 to 258."},
    {Quantity::oilGravity, typedBound(16.5f), typedBound(63.8f), "ERROR in Standing: Oil grav. =",
     "  Not in range 16.5 to 63.8"},
    {Quantity::gasGravity, typedBound(0.59f), typedBound(0.95f), "ERROR in Standing: Gas grav. =",
     "  Not in range .59 to .95"},
    {Quantity::initialGasOilRatio, 20, 1425, "ERROR in Standing: Rsb=", "  Not in range 20 to 1425."},
    {Quantity::pressure, typedBound(14.7f), 7000, "ERROR in Standing: P=", "  Not in range 14.7 to 7000."},
    {Quantity::solutionGasOilRatio, 20, 1425, "ERROR in Standing: Rs=", "  Not in range 20 to 1425."},
}};
inline constexpr RangeTable kStandingRangeTable{"Standing bubble point, gas/oil ratio and Bo", kStandingRanges};

// ---- Steps -----------------------------------------------------------------
// The ranges (checkSaturatedOilRanges), then the formula; a result that
// cannot be formed is refused with
//   "ERROR: in Standing bubble point, Pb cannot be computed for these inputs"
// (", Rs" for the gas/oil ratio, ", Bo" for the oil FVF).

Result<SaturatedOilBubblePointResult> standingBubblePointStep(const SaturatedOilBubblePointInputs& in);
Result<SaturatedOilGasOilRatioResult> standingGasOilRatioStep(const SaturatedOilGasOilRatioInputs& in);
Result<SaturatedOilFvfOfRsResult> standingOilFvfStep(const SaturatedOilFvfOfRsInputs& in);

}  // namespace marola
