#pragma once

#include <array>

#include "input/diagnostic.hpp"

namespace marola {

// Pore-volume compressibility of reservoir rock, cf in 1/psi, from the
// porosity alone, by a power-law correlation fitted to rock data of 2 to
// 26 % porosity:
//   cf = 1.87e-06 phi^-0.415,  phi the porosity as a fraction.

// Lowest and highest porosity of the correlation's data, % of bulk volume.
inline constexpr double kLowestPorosity = 2;
inline constexpr double kHighestPorosity = 26;

// The correlation's one range. Out of it the screen shows the entry again
// until the value passes.
inline constexpr std::array<Range, 1> kRockCompressibilityRanges = {{
    {Quantity::porosity, kLowestPorosity, kHighestPorosity, "ERROR in Sub 23: % Porosity=", ", not in range 2 to 26",
     Next::showForm, " hit ENTER to try again."},
}};
inline constexpr const Range& kPorosityRange = kRockCompressibilityRanges[0];
inline constexpr RangeTable kRockCompressibilityRangeTable{"rock compressibility", kRockCompressibilityRanges};

// True when the porosity (in %) is inside 2 to 26, both included; false for
// NaN.
bool porosityInRange(float porosityPercent);

// cf = 1.87e-06 / (porosity / 100)^0.415, porosity in %. For porosities
// that pass porosityInRange.
float rockCompressibility(float porosityPercent);

// The step: the range check, then cf.
struct RockCompressibilityInputs {
  float porosity = 0;  // %
};
struct RockCompressibilityResult {
  float rockCompressibility = 0;  // 1/psi
};
Result<RockCompressibilityResult> rockCompressibilityStep(const RockCompressibilityInputs& in);

}  // namespace marola
