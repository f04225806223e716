#pragma once

#include <array>

#include "gas/z_factor.hpp"
#include "gas/z_newton.hpp"
#include "input/diagnostic.hpp"

namespace marola {

// Dranchuk, P.M. and Abou-Kassem, J.H., "Calculation of Z Factors for
// Natural Gases Using Equations of State", Journal of Canadian Petroleum
// Technology 14 (July-September 1975) 34-36: an eleven-constant fit of the
// Standing-Katz chart, solved for the reduced density r by the bounded
// Newton solve (z_newton.hpp) from the ideal gas's r = 0.27 Pr / Tr:
//   f(r) = 1 + R1 r - R2 / r + R3 r^2 - R4 r^5
//          + R5 r^2 (1 + A11 r^2) exp(-A11 r^2) = 0,
//   R1 = A1 + A2 / Tr + A3 / Tr^3 + A4 / Tr^4 + A5 / Tr^5,  R2 = 0.27 Pr / Tr,
//   R3 = A6 + A7 / Tr + A8 / Tr^2,  R4 = A9 (A7 / Tr + A8 / Tr^2),
//   R5 = A10 / Tr^3,
//   Z = 0.27 Pr / (r Tr).
// The iterate and Z are stored in single precision, all else is double.
ZMethodSolve solveZDranchukAbouKassem(float reducedTemperature, float reducedPressure);

// The fit's data: 1500 chart points, 1.0 <= Tr <= 3.0, Pr up to 30 (the
// paper's range; its lower pressure bound of 0.2 is left open down to 0,
// where the chart and the equation meet the ideal gas).
inline constexpr std::array<Range, 2> kDranchukAbouKassemRanges = {{
    {Quantity::reducedTemperature, 1, 3, "ERROR: in Dranchuk-Abou-Kassem Z, tr= ", ", not between 1 & 3",
     Next::endOption, ""},
    {Quantity::reducedPressure, 0, 30, "ERROR: in Dranchuk-Abou-Kassem Z, Pr= ", ", not between 0 & 30",
     Next::endOption, "", true, false},
}};
inline constexpr const Range& kDranchukAbouKassemTemperatureRange = kDranchukAbouKassemRanges[0];
inline constexpr const Range& kDranchukAbouKassemPressureRange = kDranchukAbouKassemRanges[1];
inline constexpr RangeTable kDranchukAbouKassemRangeTable{"Dranchuk-Abou-Kassem Z factor",
                                                          kDranchukAbouKassemRanges};

// Z at Tr and Pr: the ranges, then the solve. A solve that gives up is
// refused ("ERROR: in Dranchuk-Abou-Kassem Z, not converged in 60
// iterations") with the solve as the partial value.
Result<ZMethodSolve> zFactorDranchukAbouKassemStep(const ZFactorInputs& in);

}  // namespace marola
