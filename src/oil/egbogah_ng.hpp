#pragma once

#include <array>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"
#include "oil/oil_viscosity.hpp"

namespace marola {

// Egbogah, E.O. and Ng, J.T., "An Improved Temperature-Viscosity
// Correlation for Crude Oil Systems", Journal of Petroleum Science and
// Engineering 4 (1990) 197-200: the dead-oil viscosity from the API gravity
// and the temperature (the form without the pour point). T in deg F, log
// is log10.

// log log (mu + 1) = 1.8653 - 0.025086 API - 0.5644 log T. Fault
// notComputable when T is not positive or mu is not a finite single.
Computed<float> egbogahNgDeadOilViscosity(const DeadOilViscosityInputs& in);

// The data: 394 crude oils, T 59 to 176 deg F, 5 to 58 deg API, in the
// order tested.
inline constexpr std::array<Range, 2> kEgbogahNgRanges = {{
    {Quantity::temperature, 59, 176, "ERROR in Egbogah-Ng dead oil viscosity: T=", "  Not in range 59 to 176."},
    {Quantity::oilGravity, 5, 58, "ERROR in Egbogah-Ng dead oil viscosity: Oil grav. =", "  Not in range 5 to 58."},
}};
inline constexpr RangeTable kEgbogahNgRangeTable{"Egbogah-Ng dead oil viscosity", kEgbogahNgRanges};

// The ranges, then the formula; a viscosity that cannot be formed is refused
// with "ERROR: in Egbogah-Ng dead oil viscosity, dead oil viscosity cannot be
// computed for these inputs".
Result<DeadOilViscosityStepResult> egbogahNgDeadOilViscosityStep(const DeadOilViscosityInputs& in);

}  // namespace marola
