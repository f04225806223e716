#pragma once

// The program's own solves as models for the validation figures.

#include <optional>
#include <string>
#include <vector>

#include "validate_black_oil.hpp"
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

// The table command's black oil for a published table (its gravities and
// temperature, a separator at 114.7 psia and 80 deg F that leaves the gas
// gravity as it is), held to the table's bubble point: untuned, Pb alone
// (the correlations' Rs, Bo and viscosity there); matched, the table's Pb,
// Rsb, Bob and viscosity at Pb. The bubble point is the table's own where
// it names one (`bubblePointPressure`, psia), else its highest saturated
// record at which the correlations give every property. No model when no
// record works.
std::optional<BlackOilModel> programBlackOil(const BlackOilTable& table, bool matched,
                                             std::optional<double> bubblePointPressure = std::nullopt);

// Both published tables of `dataDir` (norne_region1_pvt.csv at its highest
// record that works, spe1_odeh_pvt.csv at its bubble point of 4014.7 psia),
// each untuned and matched. Throws std::runtime_error when a file cannot be
// read or no record works.
std::vector<BlackOilComparison> programBlackOilComparisons(const std::string& dataDir);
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
// Every Z method as its step runs it: Tr and Pr in single precision, the
// method's ranges, its solve; no value outside the ranges or without a
// converged solve. Dranchuk-Purvis-Robinson is programZ.
struct NamedZModel {
  std::string key;   // "dpr", "dak", "hall_yarborough"
  std::string name;  // "Dranchuk-Purvis-Robinson", ...
  ZModel model;
};
std::vector<NamedZModel> programZMethods();

// The fluid of a black-oil table, as the table's README gives it.
struct OilFluid {
  double oilGravity = 0;    // deg API
  double gasGravity = 0;    // air = 1
  double temperatureF = 0;  // deg F
};
// Every saturated-oil correlation untuned on `fluid`: Rs at the pressure,
// Bo from that Rs and Bo from the table's Rs, by the pure formulas over the whole table, inside
// each correlation's data or not (inputs in single precision). Vazquez and
// Beggs take the gas gravity corrected from a separator at 114.7 psia and
// 80 deg F (no correction at 114.7 psia); the others take it as it is.
struct NamedOilModel {
  std::string key;   // "vazquez_beggs", "standing", "glaso", "petrosky_farshad"
  std::string name;  // "Vazquez-Beggs", ...
  SaturatedOilModel model;
};
std::vector<NamedOilModel> programOilCorrelations(const OilFluid& fluid);

// The two black-oil tables of data/validation/ and their fluids.
struct OilTable {
  std::string key;    // "norne", "spe1"
  std::string title;  // "Norne, PVT region 1"
  std::string file;   // "norne_region1_pvt.csv"
  std::vector<SaturatedOilReading> (*read)(std::istream&, std::string_view);
  OilFluid fluid;
};
std::vector<OilTable> oilTables();

// Every Z method on the chart and every oil correlation on each table.
struct CorrelationFigures {
  struct ZMethod {
    std::string key, name;
    ZFigures figures;
  };
  struct Oil {
    std::string tableKey, tableTitle, correlationKey, correlationName;
    SaturatedOilFigures figures;
  };
  std::vector<ZMethod> z;
  std::vector<Oil> oil;
};
// Reads standing_katz.csv and the two black-oil tables from `dataDir`
// (throws std::runtime_error when one cannot be read or is malformed).
CorrelationFigures measureCorrelations(const std::string& dataDir);
// "z_method.<key>.all.*" and "oil.<table>.<correlation>.rs.*" / ".bo.*" /
// ".bo_of_table_rs.*".
std::vector<Figure> correlationFigureList(const CorrelationFigures& c);

}  // namespace marola::validation
