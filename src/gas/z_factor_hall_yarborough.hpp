#pragma once

#include <array>

#include "gas/z_factor.hpp"
#include "gas/z_newton.hpp"
#include "input/diagnostic.hpp"

namespace marola {

// Hall, K.R. and Yarborough, L., "A New Equation of State for Z-factor
// Calculations", Oil and Gas Journal 71 (June 18, 1973) 82-92: the
// Starling-Carnahan equation fitted to the Standing-Katz chart, solved for
// the reduced density y (0 < y < 1) by the bounded Newton solve
// (z_newton.hpp) from the ideal gas's y = a Pr:
//   F(y) = -a Pr + (y + y^2 + y^3 - y^4) / (1 - y)^3 - b y^2 + c y^d = 0,
//   t = 1 / Tr,  a = 0.06125 t exp(-1.2 (1 - t)^2),
//   b = 14.76 t - 9.76 t^2 + 4.58 t^3,  c = 90.7 t - 242.2 t^2 + 42.4 t^3,
//   d = 2.18 + 2.82 t,
//   Z = a Pr / y.
// The iterate and Z are stored in single precision, all else is double.
ZMethodSolve solveZHallYarborough(float reducedTemperature, float reducedPressure);

// The fit's range: 1.0 <= Tr <= 3.0 (the authors do not recommend it below
// Tr 1), Pr above 0 up to 24.
inline constexpr std::array<Range, 2> kHallYarboroughRanges = {{
    {Quantity::reducedTemperature, 1, 3, "ERROR: in Hall-Yarborough Z, tr= ", ", not between 1 & 3",
     Next::endOption, ""},
    {Quantity::reducedPressure, 0, 24, "ERROR: in Hall-Yarborough Z, Pr= ", ", not between 0 & 24",
     Next::endOption, "", true, false},
}};
inline constexpr const Range& kHallYarboroughTemperatureRange = kHallYarboroughRanges[0];
inline constexpr const Range& kHallYarboroughPressureRange = kHallYarboroughRanges[1];
inline constexpr RangeTable kHallYarboroughRangeTable{"Hall-Yarborough Z factor", kHallYarboroughRanges};

// Z at Tr and Pr: the ranges, then the solve. A solve that gives up is
// refused ("ERROR: in Hall-Yarborough Z, not converged in 60 iterations")
// with the solve as the partial value.
Result<ZMethodSolve> zFactorHallYarboroughStep(const ZFactorInputs& in);

}  // namespace marola
