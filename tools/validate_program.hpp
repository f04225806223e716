#pragma once

// The program's own solves as models for the validation figures.

#include <optional>
#include <string>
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
