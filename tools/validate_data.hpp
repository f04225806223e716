#pragma once

// The reference tables of data/validation/, the figures measured on them
// and the file that holds the figures as the validation page states them.
// Pure: a model (the computed value at a point, or none where the program
// gives no result) is passed in, so the same code measures the program's
// solves (validate_program.hpp) and a hand-made model in the tests.

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "validate_stats.hpp"

namespace marola::validation {

// The two sheets of the Standing-Katz chart: Pr 0 to 8 and Pr 7 to 15.
enum class Sheet { low, high };
std::string_view sheetName(Sheet sheet);  // "low", "high"

struct ChartReading {
  std::string temperatureText;  // Tr as the file writes it, "1.05"
  double reducedTemperature = 0;
  double reducedPressure = 0;
  double z = 0;
  Sheet sheet = Sheet::low;
};

struct SaturationReading {
  double temperatureF = 0;
  double saturationPressure = 0;  // psia
};

struct ViscosityReading {
  double temperatureF = 0;
  double pressure = 0;   // psia
  double viscosity = 0;  // cp
};

// The CSV readers' parts: the rows after a header that must read `header`,
// each of exactly its fields (empty lines refused); a finite number taking
// the whole field; one above 0. Each throws std::runtime_error naming
// `source`, the line and the column at the first fault.
[[noreturn]] void fault(std::string_view source, int line, const std::string& what);
std::vector<std::vector<std::string>> readRows(std::istream& in, std::string_view source, std::string_view header);
double number(const std::string& field, std::string_view source, int line, std::string_view column);
double positive(const std::string& field, std::string_view source, int line, std::string_view column);
struct DensityReading {
  double temperatureF = 0;
  double pressure = 0;  // psia
  double density = 0;   // lb/cu ft
};

// A density of NaCl brine at 20 deg C (68 deg F) and one atmosphere.
struct BrineDensityReading {
  double weightPercent = 0;  // weight % NaCl
  double density = 0;        // g/cm3
};

// A point of a black-oil table's saturated line, in field units.
struct SaturatedOilReading {
  double pressure = 0;             // psia, the bubble point of this oil
  double solutionGasOilRatio = 0;  // scf/STB
  double oilFvf = 0;               // bbl/STB
  double viscosity = 0;            // cp
};

// The readers check the header row and every field, and throw
// std::runtime_error naming `source` and the line of the first fault. The
// reference value of each row must be a positive number.
std::vector<ChartReading> readStandingKatz(std::istream& in, std::string_view source);
std::vector<SaturationReading> readSaturationPressures(std::istream& in, std::string_view source);
std::vector<ViscosityReading> readWaterViscosities(std::istream& in, std::string_view source);
std::vector<DensityReading> readWaterDensities(std::istream& in, std::string_view source);
std::vector<BrineDensityReading> readBrineDensities(std::istream& in, std::string_view source);

using ZModel = std::function<std::optional<double>(double reducedTemperature, double reducedPressure)>;
using SaturationModel = std::function<std::optional<double>(double temperatureF)>;
using ViscosityModel = std::function<std::optional<double>(double temperatureF, double pressure)>;
using DensityModel = std::function<std::optional<double>(double temperatureF, double pressure)>;
using BrineDensityModel = std::function<std::optional<double>(double weightPercent)>;

// The model's value at one reference point; `error` is its absolute relative
// error, meaningful only when there is a value.
struct PointResult {
  std::optional<double> computed;
  double error = 0;
};

// The statistics of a set of points (ErrorStats::largestAt indexes the
// readings of the figures it belongs to) and the number of points where the
// model gave no value (they are not in the statistics).
struct ErrorGroup {
  ErrorStats stats;
  int unsolved = 0;
};

struct ZFigures {
  std::vector<ChartReading> readings;
  std::vector<PointResult> results;       // one per reading
  std::vector<std::string> temperatures;  // the chart's Tr texts, ascending
  std::map<std::string, ErrorGroup> low;  // by Tr text, low-pressure sheet
  std::map<std::string, ErrorGroup> high; // by Tr text, high-pressure sheet
  ErrorGroup lowAll, highAll, all;
};
ZFigures zFigures(std::vector<ChartReading> readings, const ZModel& model);

template <typename Reading>
struct SeriesFigures {
  std::vector<Reading> readings;
  std::vector<PointResult> results;  // one per reading
  ErrorGroup all;
};
using SaturationFigures = SeriesFigures<SaturationReading>;
using ViscosityFigures = SeriesFigures<ViscosityReading>;
using DensityFigures = SeriesFigures<DensityReading>;
using BrineDensityFigures = SeriesFigures<BrineDensityReading>;
SaturationFigures saturationFigures(std::vector<SaturationReading> readings, const SaturationModel& model);
ViscosityFigures viscosityFigures(std::vector<ViscosityReading> readings, const ViscosityModel& model);
DensityFigures densityFigures(std::vector<DensityReading> readings, const DensityModel& model);
BrineDensityFigures brineDensityFigures(std::vector<BrineDensityReading> readings, const BrineDensityModel& model);

// A correlation's Rs at a saturation pressure, its Bo from that Rs, and
// its Bo from the table's Rs there (none where it gives none).
struct SaturatedOilValues {
  std::optional<double> solutionGasOilRatio;
  std::optional<double> oilFvf;
  std::optional<double> oilFvfOfTableRs;
};
using SaturatedOilModel = std::function<SaturatedOilValues(double pressure, double tableGasOilRatio)>;
struct SaturatedOilFigures {
  std::vector<SaturatedOilReading> readings;
  std::vector<PointResult> gasOilRatio;      // one per reading
  std::vector<PointResult> oilFvf;           // one per reading
  std::vector<PointResult> oilFvfOfTableRs;  // one per reading
  ErrorGroup gasOilRatioAll, oilFvfAll, oilFvfOfTableRsAll;
};
SaturatedOilFigures saturatedOilFigures(std::vector<SaturatedOilReading> readings, const SaturatedOilModel& model);

// One figure of the page: a count of points, or an error in percent.
struct Figure {
  std::string key;  // "z.low.1.05.mean_pct", "z.all.points", ...
  double value = 0;
  bool isCount = false;
};
// The figures of a group under `prefix`: points, unsolved, mean_pct, max_pct.
void appendFigures(std::vector<Figure>& out, const std::string& prefix, const ErrorGroup& group);
std::vector<Figure> zFigureList(const ZFigures& z);
std::vector<Figure> waterFigureList(const SaturationFigures& saturation, const ViscosityFigures& viscosity);
// The brine correlation's figures on the pure-water tables and the brine
// densities: brine.*.
std::vector<Figure> brineFigureList(const SaturationFigures& saturation, const ViscosityFigures& viscosity,
                                    const DensityFigures& density, const BrineDensityFigures& brineDensity);

// A figure as the page states it: a count as a whole number, an error
// rounded up at the third significant digit.
std::string statedText(const Figure& figure);

// The figures file: a comment block, then "figure,stated" and one row per
// figure. readFigures throws std::runtime_error on a malformed row.
void writeFigures(std::ostream& out, const std::vector<Figure>& figures);
std::map<std::string, std::string> readFigures(std::istream& in, std::string_view source);

}  // namespace marola::validation
