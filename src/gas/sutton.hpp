#pragma once

#include <array>

#include "gas/pseudo_critical.hpp"
#include "input/diagnostic.hpp"
#include "input/stored_values.hpp"

namespace marola {

// Sutton, R.P., "Compressibility Factors for High-Molecular-Weight Reservoir
// Gases", SPE 14265, SPE Annual Technical Conference and Exhibition, Las
// Vegas (1985): the pseudo-critical temperature and pressure of the
// hydrocarbon part of a gas from its gravity,
//   Tpc = 169.2 + 349.5 gh - 74.0 gh^2  (deg R),
//   Ppc = 756.8 - 131.0 gh - 3.6 gh^2   (psia),
// then, as with Standing's, Kay's mixing with N2, CO2 and H2S and the
// Wichert-Aziz correction (mixAndCorrect). For inputs that pass
// moleFractionRefusal.
PseudoCriticalResult suttonPseudoCritical(const PseudoCriticalInputs& in);

// Sutton's data: 264 gases of gravity 0.57 to 1.68, the gravity of the
// whole gas tested as with Standing's.
inline constexpr std::array<Range, 1> kSuttonRanges = {{
    {Quantity::gasGravity, typedBound(0.57f), typedBound(1.68f), "ERROR in Sutton pseudo-criticals; gas grav. =",
     "  not in range 0.57 to 1.68", Next::showForm, kPseudoCriticalPrompt},
}};
inline constexpr const Range& kSuttonGasGravityRange = kSuttonRanges[0];
inline constexpr RangeTable kSuttonRangeTable{"Sutton pseudo-critical constants from gas gravity", kSuttonRanges};

// The mole fractions and the hydrocarbon gravity (checkPseudoCriticalGas
// without the lower gravity of Standing's entry), Sutton's gravity range,
// the correlation and the correction (refused, as with Standing's, when its
// divisor is 0).
Result<PseudoCriticalResult> suttonPseudoCriticalStep(const PseudoCriticalInputs& in);

}  // namespace marola
