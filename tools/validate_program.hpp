#pragma once

// The program's own solves as models for the validation figures.

#include <optional>
#include <vector>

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

// The brine correlation (spiveyBrineStep) on pure water (0 ppm): its
// saturation pressure (psia), viscosity (cp) and density (lb/cu ft), T and
// P in single precision, no value where the step refuses (outside 32 to
// 527 deg F, below the saturation pressure or above 29007.5 psia); and the
// density (g/cm3) of brine of a weight % NaCl (ppm = 10000 x weight %) at
// 68 deg F and 14.696 psia, none above the step's 259619 ppm.
struct BrineModels {
  SaturationModel saturationPressure;
  ViscosityModel viscosity;
  DensityModel density;
  BrineDensityModel brineDensity;
};
BrineModels programBrineModels();

// The brine models measured on the pure-water readings within the step's
// temperatures (32 to 527 deg F; the readings above are left out, not
// counted) and on every brine density.
struct BrineFigures {
  SaturationFigures saturation;
  ViscosityFigures viscosity;
  DensityFigures density;
  BrineDensityFigures brineDensity;
};
BrineFigures programBrineFigures(std::vector<SaturationReading> saturation, std::vector<ViscosityReading> viscosity,
                                 std::vector<DensityReading> density, std::vector<BrineDensityReading> brineDensity);

}  // namespace marola::validation
