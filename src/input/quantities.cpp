/*
 * Converts values between field and metric units and finds catalogue entries by form index, option
 * or keyword. Both conversions take their factors from one table row per measure, so they stay
 * inverse to each other. The lookups scan kQuantities from the start and return the first match.
 */
#include "input/quantities.hpp"

namespace marola {

namespace {

struct MeasureUnits {
  std::string_view field;
  std::string_view metric;
  // metric = (field + fieldOffset) * scale - metricOffset
  double scale;
  double fieldOffset;
  double metricOffset;
};

// OPM's METRIC units: barsa, deg C, sm3/sm3, rm3/sm3, kg/m3, cP, 1/bar.
constexpr MeasureUnits unitsOf(Measure m) {
  switch (m) {
    case Measure::none: return {"", "", 1, 0, 0};
    case Measure::pressure: return {"psia", "barsa", si::psi / si::bar, 0, 0};
    // The offset is added before scaling: 212 deg F gives (212 + 459.67) / 1.8 - 273.15 = 100 deg
    // C.
    case Measure::temperature:
      return {"deg F", "deg C", 1 / si::rankinePerKelvin, si::rankineAtZeroFahrenheit, si::kelvinAtZeroCelsius};
    case Measure::absoluteTemperature: return {"deg R", "K", 1 / si::rankinePerKelvin, 0, 0};
    case Measure::gasOilRatio: return {"scf/STB", "sm3/sm3", si::cubicFoot / si::barrel, 0, 0};
    case Measure::gasFvf: return {"cu ft/scf", "rm3/sm3", 1, 0, 0};
    case Measure::liquidFvf: return {"bbl/STB", "rm3/sm3", 1, 0, 0};
    // A reciprocal unit, so the pressure ratio is turned over: 1 per psi is about 14.5 per bar.
    case Measure::compressibility: return {"1/psi", "1/bar", si::bar / si::psi, 0, 0};
    case Measure::viscosity: return {"cp", "cP", 1, 0, 0};
    case Measure::density: return {"lb/cu ft", "kg/m3", si::pound / si::cubicFoot, 0, 0};
    case Measure::percent: return {"%", "%", 1, 0, 0};
    case Measure::concentration: return {"ppm", "ppm", 1, 0, 0};
    case Measure::heatingValue: return {"BTU/scf", "BTU/scf", 1, 0, 0};
    case Measure::specificHeat: return {"BTU/lb degF", "BTU/lb degF", 1, 0, 0};
  }
  // Reached only by a value outside the enumerators; it converts as a plain number.
  return {"", "", 1, 0, 0};
}

}  // namespace

std::string_view unitName(Measure measure, UnitSystem system) {
  const MeasureUnits u = unitsOf(measure);
  return system == UnitSystem::field ? u.field : u.metric;
}

double fromField(Measure measure, double value, UnitSystem system) {
  if (system == UnitSystem::field) return value;
  const MeasureUnits u = unitsOf(measure);
  return (value + u.fieldOffset) * u.scale - u.metricOffset;
}

// Undoes the steps of fromField in reverse order; the division needs a non-zero scale in every
// row.
double toField(Measure measure, double value, UnitSystem system) {
  if (system == UnitSystem::field) return value;
  const MeasureUnits u = unitsOf(measure);
  return (value + u.metricOffset) / u.scale - u.fieldOffset;
}

Quantity quantityOfField(int formField) {
  if (formField == 0) return Quantity::none;
  for (const QuantityInfo& q : kQuantities) {
    if (q.formField == formField) return q.id;
  }
  // Entries 8 and 9 end here, and InputTable relies on it to label them as options.
  return Quantity::none;
}

std::optional<Quantity> quantityOfOption(std::string_view option) {
  // Rows without an option hold an empty string, so an empty search would otherwise match the
  // first row and return Quantity::none instead of nullopt.
  if (option.empty()) return std::nullopt;
  for (const QuantityInfo& q : kQuantities) {
    if (q.option == option) return q.id;
  }
  return std::nullopt;
}

std::optional<Quantity> quantityOfKeyword(std::string_view keyword) {
  if (keyword.empty()) return std::nullopt;
  for (const QuantityInfo& q : kQuantities) {
    if (q.keyword == keyword) return q.id;
  }
  return std::nullopt;
}

}  // namespace marola
