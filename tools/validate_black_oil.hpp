#pragma once

// The published black-oil tables of data/validation/ (Norne's region 1 and
// the first SPE comparative project) and the figures measured on their
// saturated line: the error of Rs, Bo and the oil viscosity at each
// saturated record at or below the bubble point matched to, and of Bg and
// the gas viscosity at each gas row up to it. Pure, like validate_data.hpp:
// the model is passed in.

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "validate_data.hpp"

namespace marola::validation {

// Field units: psia, cu ft/scf, cp (SaturatedOilReading: validate_data.hpp).
struct GasReading {
  double pressure = 0;
  double gasFvf = 0;
  double viscosity = 0;
};

// A published table and the fluid the correlations are given for it.
struct BlackOilTable {
  std::string name;       // "norne", "spe1"
  std::string title;      // for the page
  double oilGravity = 0;  // deg API
  double gasGravity = 0;  // air = 1
  double temperatureF = 0;
  double standardPressure = 0;  // psia, of the table's Bg
  std::vector<SaturatedOilReading> oil;  // rising pressure
  std::vector<GasReading> gas;           // rising pressure
};

// The readers check the header and every field and throw
// std::runtime_error naming `source` and the line of the first fault.
// Norne's file is METRIC (sm3/sm3, bar, rm3/sm3); SPE1's FIELD with Rs in
// Mscf/STB and Bg in rb/Mscf.
BlackOilTable readNorneTable(std::istream& in, std::string_view source);
BlackOilTable readSpe1Table(std::istream& in, std::string_view source);
// Their saturated oil alone.
std::vector<SaturatedOilReading> readNorneSaturatedOil(std::istream& in, std::string_view source);
std::vector<SaturatedOilReading> readSpe1SaturatedOil(std::istream& in, std::string_view source);

// A fluid's properties at a pressure (no value where the correlations give
// none), and the bubble point it was matched to.
struct BlackOilModel {
  SaturatedOilReading bubblePoint;  // the report's values used
  // The matching's factors on Rs, on Bo - 1 and on the dead-oil viscosity
  // (1 untuned), and the correlations' own Rs, Bo and viscosity at the
  // bubble point.
  double gasOilRatioFactor = 1, oilFvfFactor = 1, deadOilViscosityFactor = 1;
  SaturatedOilReading correlation;
  std::function<std::optional<double>(double)> gasOilRatio, oilFvf, oilViscosity, gasFvf, gasViscosity;
};

struct BlackOilFigures {
  SaturatedOilReading bubblePoint;
  double gasOilRatioFactor = 1, oilFvfFactor = 1, deadOilViscosityFactor = 1;
  SaturatedOilReading correlation;
  ErrorGroup gasOilRatio, oilFvf, oilViscosity, gasFvf, gasViscosity;
};
BlackOilFigures blackOilFigures(const BlackOilTable& table, const BlackOilModel& model);

// Under "blackoil.<table>.<variant>.": rs, bo, oil_viscosity, bg,
// gas_viscosity, each points, unsolved, mean_pct, max_pct.
// A published table measured untuned and matched.
struct BlackOilComparison {
  BlackOilTable table;
  BlackOilFigures untuned, matched;
};
std::vector<Figure> blackOilFigureList(const BlackOilComparison& comparison);

std::vector<Figure> blackOilFigureList(const std::string& table, const std::string& variant,
                                       const BlackOilFigures& figures);

}  // namespace marola::validation
