#pragma once

#include <array>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"
#include "oil/oil_viscosity.hpp"
#include "oil/saturated_oil.hpp"

namespace marola {

// Glaso, O., "Generalized Pressure-Volume-Temperature Correlations", Journal
// of Petroleum Technology 32 (May 1980) 785-795: bubble-point pressure,
// solution gas/oil ratio, saturated Bo and dead-oil viscosity of North Sea
// oils. gg is the separator gas gravity, air = 1; T in deg F; log is
// log10. The paper's corrections of Pb for N2, CO2 and H2S and of the
// gravity term for a volatile oil are not applied.

// ---- Correlations ----------------------------------------------------------

// log Pb = 1.7669 + 1.7447 log F - 0.30218 (log F)^2,
// F = (Rsb / gg)^0.816 T^0.172 / API^0.989. Fault notComputable when F is
// not positive or Pb is not a positive finite single.
Computed<float> glasoBubblePoint(const SaturatedOilBubblePointInputs& in);

// Rs = gg (API^0.989 / T^0.172 F)^1.2255,  F = 10^x,
// x = 2.8869 - (14.1811 - 3.3093 log P)^0.5 (the bubble-point relation
// solved for Rs). Fault notComputable when P is not positive or beyond the
// top of that parabola (14.1811 - 3.3093 log P below 0, about 19,300
// psia), or Rs is not a finite single.
Computed<float> glasoGasOilRatio(const SaturatedOilGasOilRatioInputs& in);

// Bo = 1 + 10^A,  A = -6.58511 + 2.91329 log B - 0.27683 (log B)^2,
// B = Rs (gg / go)^0.526 + 0.968 T,  go = 141.5 / (131.5 + API).
// Fault notComputable when B is not positive or Bo not a finite single.
Computed<float> glasoOilFvf(const SaturatedOilFvfOfRsInputs& in);

// Dead oil: mu = 3.141e10 T^-3.444 (log API)^a,  a = 10.313 log T - 36.447.
// Fault notComputable when T or log API is not positive or mu is not a
// finite single.
Computed<float> glasoDeadOilViscosity(const DeadOilViscosityInputs& in);

// ---- Ranges ----------------------------------------------------------------

// Glaso's data: 45 oil samples, mostly from the North Sea, T 80 to 280 deg
// F, 22.3 to 48.1 deg API, separator gas gravity 0.650 to 1.276, Rsb 90 to
// 2637 scf/STB, Pb 165 to 7142 psia (the paper's table of ranges). A
// saturation pressure is taken from 14.7 psia to the highest Pb.
inline constexpr SaturatedOilRanges kGlasoRanges = {{
    {Quantity::temperature, 80, 280, "ERROR in Glaso: T=", "  Not in range 80 to 280."},
    {Quantity::oilGravity, typedBound(22.3f), typedBound(48.1f), "ERROR in Glaso: Oil grav. =",
     "  Not in range 22.3 to 48.1"},
    {Quantity::gasGravity, typedBound(0.65f), typedBound(1.276f), "ERROR in Glaso: Gas grav. =",
     "  Not in range .65 to 1.276"},
    {Quantity::initialGasOilRatio, 90, 2637, "ERROR in Glaso: Rsb=", "  Not in range 90 to 2637."},
    {Quantity::pressure, typedBound(14.7f), 7142, "ERROR in Glaso: P=", "  Not in range 14.7 to 7142."},
    {Quantity::solutionGasOilRatio, 90, 2637, "ERROR in Glaso: Rs=", "  Not in range 90 to 2637."},
}};
inline constexpr RangeTable kGlasoRangeTable{"Glaso bubble point, gas/oil ratio and Bo", kGlasoRanges};

// The dead-oil viscosity data: T 50 to 300 deg F, 20.1 to 48.1 deg API (26
// crude oils), in the order tested.
inline constexpr std::array<Range, 2> kGlasoDeadOilRanges = {{
    {Quantity::temperature, 50, 300, "ERROR in Glaso dead oil viscosity: T=", "  Not in range 50 to 300."},
    {Quantity::oilGravity, typedBound(20.1f), typedBound(48.1f), "ERROR in Glaso dead oil viscosity: Oil grav. =",
     "  Not in range 20.1 to 48.1"},
}};
inline constexpr RangeTable kGlasoDeadOilRangeTable{"Glaso dead oil viscosity", kGlasoDeadOilRanges};

// ---- Steps -----------------------------------------------------------------
// The ranges, then the formula; a result that cannot be formed is refused
// with "ERROR: in Glaso bubble point, Pb cannot be computed for these
// inputs" (", Rs", ", Bo"; "ERROR: in Glaso dead oil viscosity, dead oil
// viscosity cannot ...").

Result<SaturatedOilBubblePointResult> glasoBubblePointStep(const SaturatedOilBubblePointInputs& in);
Result<SaturatedOilGasOilRatioResult> glasoGasOilRatioStep(const SaturatedOilGasOilRatioInputs& in);
Result<SaturatedOilFvfOfRsResult> glasoOilFvfStep(const SaturatedOilFvfOfRsInputs& in);
Result<DeadOilViscosityStepResult> glasoDeadOilViscosityStep(const DeadOilViscosityInputs& in);

}  // namespace marola
