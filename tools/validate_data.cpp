#include "validate_data.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace marola::validation {

[[noreturn]] void fault(std::string_view source, int line, const std::string& what) {
  throw std::runtime_error(std::string(source) + ":" + std::to_string(line) + ": " + what);
}

static std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (;;) {
    const auto comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// The rows of a CSV file after its header, which must read `header`; each
// row split into exactly as many fields. A final line end is optional, a
// carriage return before it is dropped, and empty lines are refused.
std::vector<std::vector<std::string>> readRows(std::istream& in, std::string_view source, std::string_view header) {
  std::vector<std::vector<std::string>> rows;
  std::string line;
  int number = 0;
  const auto next = [&] {
    if (!std::getline(in, line)) return false;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  if (!next()) fault(source, 1, "empty file, expected the header \"" + std::string(header) + "\"");
  if (line != header) fault(source, number, "header \"" + line + "\", expected \"" + std::string(header) + "\"");
  const std::size_t width = splitFields(std::string(header)).size();
  while (next()) {
    auto fields = splitFields(line);
    if (fields.size() != width)
      fault(source, number, std::to_string(fields.size()) + " fields, expected " + std::to_string(width));
    rows.push_back(std::move(fields));
  }
  if (rows.empty()) fault(source, number, "no rows after the header");
  return rows;
}

// A finite number taking the whole field.
double number(const std::string& field, std::string_view source, int line, std::string_view column) {
  double value = 0;
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, value);
  if (field.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
    fault(source, line, std::string(column) + " \"" + field + "\" is not a number");
  return value;
}

double positive(const std::string& field, std::string_view source, int line, std::string_view column) {
  const double value = number(field, source, line, column);
  if (!(value > 0)) fault(source, line, std::string(column) + " " + field + " is not positive");
  return value;
}

namespace {

// Line number of row i (the header is line 1).
int lineOf(std::size_t row) { return static_cast<int>(row) + 2; }

PointResult measure(const std::optional<double>& computed, double reference, ErrorGroup& group, int index) {
  PointResult r;
  if (computed && std::isfinite(*computed)) {
    r.computed = computed;
    r.error = absRelativeError(*computed, reference);
    group.stats.add(r.error, index);
  } else {
    ++group.unsolved;
  }
  return r;
}

void addTo(ErrorGroup& group, const PointResult& r, int index) {
  if (r.computed)
    group.stats.add(r.error, index);
  else
    ++group.unsolved;
}

template <typename Reading, typename Evaluate>
SeriesFigures<Reading> seriesFigures(std::vector<Reading> readings, Evaluate evaluate) {
  SeriesFigures<Reading> f;
  f.readings = std::move(readings);
  for (std::size_t i = 0; i < f.readings.size(); ++i) {
    const auto [computed, reference] = evaluate(f.readings[i]);
    f.results.push_back(measure(computed, reference, f.all, static_cast<int>(i)));
  }
  return f;
}

}  // namespace

std::string_view sheetName(Sheet sheet) { return sheet == Sheet::low ? "low" : "high"; }

std::vector<ChartReading> readStandingKatz(std::istream& in, std::string_view source) {
  std::vector<ChartReading> readings;
  const auto rows = readRows(in, source, "reduced_temperature,reduced_pressure,z,chart");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& f = rows[i];
    const int line = lineOf(i);
    ChartReading r;
    r.temperatureText = f[0];
    r.reducedTemperature = positive(f[0], source, line, "reduced_temperature");
    r.reducedPressure = positive(f[1], source, line, "reduced_pressure");
    r.z = positive(f[2], source, line, "z");
    if (f[3] == "low")
      r.sheet = Sheet::low;
    else if (f[3] == "high")
      r.sheet = Sheet::high;
    else
      fault(source, line, "chart \"" + f[3] + "\", expected low or high");
    readings.push_back(std::move(r));
  }
  return readings;
}

std::vector<SaturationReading> readSaturationPressures(std::istream& in, std::string_view source) {
  std::vector<SaturationReading> readings;
  const auto rows = readRows(in, source, "temperature_F,saturation_pressure_psia");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int line = lineOf(i);
    readings.push_back({number(rows[i][0], source, line, "temperature_F"),
                        positive(rows[i][1], source, line, "saturation_pressure_psia")});
  }
  return readings;
}

std::vector<ViscosityReading> readWaterViscosities(std::istream& in, std::string_view source) {
  std::vector<ViscosityReading> readings;
  const auto rows = readRows(in, source, "temperature_F,pressure_psia,viscosity_cp");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int line = lineOf(i);
    readings.push_back({number(rows[i][0], source, line, "temperature_F"),
                        positive(rows[i][1], source, line, "pressure_psia"),
                        positive(rows[i][2], source, line, "viscosity_cp")});
  }
  return readings;
}

std::vector<DensityReading> readWaterDensities(std::istream& in, std::string_view source) {
  std::vector<DensityReading> readings;
  const auto rows = readRows(in, source, "temperature_F,pressure_psia,density_lb_ft3");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int line = lineOf(i);
    readings.push_back({number(rows[i][0], source, line, "temperature_F"),
                        positive(rows[i][1], source, line, "pressure_psia"),
                        positive(rows[i][2], source, line, "density_lb_ft3")});
  }
  return readings;
}

std::vector<BrineDensityReading> readBrineDensities(std::istream& in, std::string_view source) {
  std::vector<BrineDensityReading> readings;
  const auto rows = readRows(in, source, "weight_percent_NaCl,density_g_cm3");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int line = lineOf(i);
    readings.push_back({number(rows[i][0], source, line, "weight_percent_NaCl"),
                        positive(rows[i][1], source, line, "density_g_cm3")});
  }
  return readings;
}

SaturatedOilFigures saturatedOilFigures(std::vector<SaturatedOilReading> readings, const SaturatedOilModel& model) {
  SaturatedOilFigures f;
  f.readings = std::move(readings);
  for (std::size_t i = 0; i < f.readings.size(); ++i) {
    const SaturatedOilReading& r = f.readings[i];
    const SaturatedOilValues v = model(r.pressure, r.solutionGasOilRatio);
    const int index = static_cast<int>(i);
    f.gasOilRatio.push_back(measure(v.solutionGasOilRatio, r.solutionGasOilRatio, f.gasOilRatioAll, index));
    f.oilFvf.push_back(measure(v.oilFvf, r.oilFvf, f.oilFvfAll, index));
    f.oilFvfOfTableRs.push_back(measure(v.oilFvfOfTableRs, r.oilFvf, f.oilFvfOfTableRsAll, index));
  }
  return f;
}

ZFigures zFigures(std::vector<ChartReading> readings, const ZModel& model) {
  ZFigures f;
  f.readings = std::move(readings);
  for (std::size_t i = 0; i < f.readings.size(); ++i) {
    const ChartReading& r = f.readings[i];
    const int index = static_cast<int>(i);
    const PointResult result = measure(model(r.reducedTemperature, r.reducedPressure), r.z, f.all, index);
    f.results.push_back(result);
    addTo(r.sheet == Sheet::low ? f.lowAll : f.highAll, result, index);
    addTo((r.sheet == Sheet::low ? f.low : f.high)[r.temperatureText], result, index);
    if (std::find(f.temperatures.begin(), f.temperatures.end(), r.temperatureText) == f.temperatures.end())
      f.temperatures.push_back(r.temperatureText);
  }
  // Ascending Tr; the readings' first row of each text gives its value.
  const auto valueOf = [&](const std::string& text) {
    return std::find_if(f.readings.begin(), f.readings.end(),
                        [&](const ChartReading& r) { return r.temperatureText == text; })
        ->reducedTemperature;
  };
  std::stable_sort(f.temperatures.begin(), f.temperatures.end(),
                   [&](const std::string& a, const std::string& b) { return valueOf(a) < valueOf(b); });
  return f;
}

SaturationFigures saturationFigures(std::vector<SaturationReading> readings, const SaturationModel& model) {
  return seriesFigures(std::move(readings), [&](const SaturationReading& r) {
    return std::pair{model(r.temperatureF), r.saturationPressure};
  });
}

ViscosityFigures viscosityFigures(std::vector<ViscosityReading> readings, const ViscosityModel& model) {
  return seriesFigures(std::move(readings), [&](const ViscosityReading& r) {
    return std::pair{model(r.temperatureF, r.pressure), r.viscosity};
  });
}

DensityFigures densityFigures(std::vector<DensityReading> readings, const DensityModel& model) {
  return seriesFigures(std::move(readings), [&](const DensityReading& r) {
    return std::pair{model(r.temperatureF, r.pressure), r.density};
  });
}

BrineDensityFigures brineDensityFigures(std::vector<BrineDensityReading> readings, const BrineDensityModel& model) {
  return seriesFigures(std::move(readings), [&](const BrineDensityReading& r) {
    return std::pair{model(r.weightPercent), r.density};
  });
}

void appendFigures(std::vector<Figure>& out, const std::string& prefix, const ErrorGroup& group) {
  out.push_back({prefix + ".points", static_cast<double>(group.stats.count), true});
  out.push_back({prefix + ".unsolved", static_cast<double>(group.unsolved), true});
  if (group.stats.count == 0) return;
  out.push_back({prefix + ".mean_pct", 100 * group.stats.mean(), false});
  out.push_back({prefix + ".max_pct", 100 * group.stats.largest, false});
}

std::vector<Figure> zFigureList(const ZFigures& z) {
  std::vector<Figure> out;
  for (const auto& [groups, sheet] : {std::pair{&z.low, "low"}, std::pair{&z.high, "high"}})
    for (const std::string& tr : z.temperatures)
      if (const auto it = groups->find(tr); it != groups->end())
        appendFigures(out, std::string("z.") + sheet + "." + tr, it->second);
  appendFigures(out, "z.low.all", z.lowAll);
  appendFigures(out, "z.high.all", z.highAll);
  appendFigures(out, "z.all", z.all);
  return out;
}

std::vector<Figure> waterFigureList(const SaturationFigures& saturation, const ViscosityFigures& viscosity) {
  std::vector<Figure> out;
  appendFigures(out, "water.saturation_pressure", saturation.all);
  appendFigures(out, "water.viscosity", viscosity.all);
  return out;
}

std::vector<Figure> brineFigureList(const SaturationFigures& saturation, const ViscosityFigures& viscosity,
                                    const DensityFigures& density, const BrineDensityFigures& brineDensity) {
  std::vector<Figure> out;
  appendFigures(out, "brine.saturation_pressure", saturation.all);
  appendFigures(out, "brine.viscosity", viscosity.all);
  appendFigures(out, "brine.density", density.all);
  appendFigures(out, "brine.brine_density", brineDensity.all);
  return out;
}

std::string statedText(const Figure& figure) {
  if (figure.isCount) return std::to_string(static_cast<long long>(std::llround(figure.value)));
  return significantText(figure.value);
}

void writeFigures(std::ostream& out, const std::vector<Figure>& figures) {
  out << "# The figures of docs/validation.md as the page states them: counts of\n"
         "# points, errors in percent rounded up at the third significant digit.\n"
         "# Written by tools/validate (scripts/validate.sh); the validation guard\n"
         "# test recomputes every figure and fails when one no longer matches.\n"
         "figure,stated\n";
  for (const Figure& f : figures) out << f.key << ',' << statedText(f) << '\n';
}

std::map<std::string, std::string> readFigures(std::istream& in, std::string_view source) {
  std::map<std::string, std::string> stated;
  std::string line;
  int number = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (!header) {
      if (line != "figure,stated") fault(source, number, "header \"" + line + "\", expected \"figure,stated\"");
      header = true;
      continue;
    }
    const auto fields = splitFields(line);
    if (fields.size() != 2 || fields[0].empty() || fields[1].empty())
      fault(source, number, "expected \"figure,stated\", got \"" + line + "\"");
    if (!stated.emplace(fields[0], fields[1]).second) fault(source, number, "figure " + fields[0] + " stated twice");
  }
  if (!header) fault(source, number, "no \"figure,stated\" header");
  return stated;
}

}  // namespace marola::validation
