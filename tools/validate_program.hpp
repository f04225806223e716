#pragma once

// The program's own solves as models for the validation figures.

#include <optional>

#include "validate_data.hpp"

namespace marola::validation {

// Option 6's Z: Tr and Pr held in single precision as the working variables
// hold them, the range checks of zfac, then the Newton solve. A chart Tr
// whose nearest float lies just below its bound (1.05 is read as
// 1.0499999523) is taken at the smallest float the bound admits, the
// nearest Tr the option accepts. No value outside the range or without a
// converged solve.
std::optional<double> programZ(double reducedTemperature, double reducedPressure);

// Option 18's saturation pressure (psia) and pure-water viscosity (cp),
// with T and P held in single precision and the option's range checks: no
// value outside them or where the option reports no result.
struct WaterModels {
  SaturationModel saturationPressure;
  ViscosityModel viscosity;
};
WaterModels programWaterModels();

}  // namespace marola::validation
