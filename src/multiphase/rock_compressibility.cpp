#include "multiphase/rock_compressibility.hpp"

#include <cmath>

#include "input/stored_values.hpp"

namespace marola {

namespace {

constexpr double kHallCoefficient = 1.87e-06;  // 1/psi
constexpr double kHallExponent = 0.415;

}  // namespace

bool porosityInRange(float porosityPercent) {
  return inClosedRange(porosityPercent, kLowestPorosity, kHighestPorosity);
}

float rockCompressibility(float porosityPercent) {
  return toSingle(kHallCoefficient / std::pow(porosityPercent / 100.0, kHallExponent));
}

Result<RockCompressibilityResult> rockCompressibilityStep(const RockCompressibilityInputs& in) {
  if (auto d = checkRange(kPorosityRange, in.porosity)) return std::move(*d);
  return RockCompressibilityResult{rockCompressibility(in.porosity)};
}

}  // namespace marola
