#include "tables/pvt_tables.hpp"

#include <algorithm>
#include <cmath>

#include "input/units.hpp"
#include "input/working_variables.hpp"

namespace marola {

std::vector<float> tablePressures(float low, float high, int rows) {
  std::vector<float> pressures;
  if (rows < 2) return pressures;
  pressures.reserve(static_cast<std::size_t>(rows));
  const double step = (static_cast<double>(high) - low) / (rows - 1);
  for (int i = 0; i < rows; ++i) pressures.push_back(toSingle(low + step * i));
  pressures.back() = high;  // the end exactly as given
  return pressures;
}

std::array<float, kBranchRows> branchPressures(float pressure, float highest) {
  const double span = std::max(static_cast<double>(highest) - pressure,
                               kShortestBranch * std::max(highest, pressure));
  std::array<float, kBranchRows> pressures{};
  for (int k = 1; k <= kBranchRows; ++k) pressures[k - 1] = toSingle(pressure + span * k / kBranchRows);
  return pressures;
}

float integratedUndersaturatedOilFvf(float bubblePointOilFvf, float exponent, float bubblePointPressure,
                                     float pressure) {
  return toSingle(bubblePointOilFvf * std::pow(static_cast<double>(bubblePointPressure) / pressure, exponent));
}

double stockTankOilDensity(float oilGravity) {
  // API = 141.5 / SG - 131.5.
  return si::waterDensityAtStandard * 141.5 / (131.5 + oilGravity);
}

float standardTemperatureR(const PvtTableInputs& in) {
  return in.standardTemperature ? toSingle(units::rankine(*in.standardTemperature)) : units::kStandardTemperature;
}

double surfaceGasDensity(float gasGravity, float standardPressure, float standardTemperature) {
  // R in psia cu ft / (lb-mol deg R).
  constexpr double gasConstant = si::molarGasConstant * si::poundMole * si::rankine / (si::psi * si::cubicFoot);
  const double molecularWeight = units::kAirMolecularWeight * gasGravity;
  return standardPressure * molecularWeight / (gasConstant * standardTemperature);
}

// 62.368 is the fit's own constant for fresh water, kept as published; it
// is not the water density of the units (62.366 lb/cu ft).
double surfaceBrineDensity(float saltWeightPercent) {
  const double s = saltWeightPercent;
  return 62.368 + 0.438603 * s + 1.60074e-3 * s * s;
}

}  // namespace marola
