// The black oil of a set of tables (marola::BlackOil): a fluid prepared and
// matched once to what its laboratory report measured, then its properties
// at any pressures, each an array call of the module's vectorize over the
// prepared oil. marola.BlackOil (marola/_black_oil.py) wraps it.

#include <pybind11/pybind11.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "functions.hpp"
#include "input/stored_values.hpp"
#include "tables/black_oil.hpp"
#include "tables/pvt_tables.hpp"
#include "tables/pvt_tables_command.hpp"
#include "vectorize.hpp"

namespace marola::python {

namespace {

constexpr const char* kClass = "BlackOil";

// The fluid's inputs: those it must be given, then those it may be.
constexpr std::array<Quantity, 5> kRequired = {Quantity::gasGravity, Quantity::oilGravity,
                                               Quantity::separatorPressure, Quantity::separatorTemperature,
                                               Quantity::temperature};
constexpr std::array<Quantity, 9> kOptional = {
    Quantity::co2Fraction,         Quantity::h2sFraction,          Quantity::n2Fraction,
    Quantity::standardPressure,    Quantity::standardTemperature,  Quantity::bubblePointPressure,
    Quantity::initialGasOilRatio,  Quantity::bubblePointOilFvf,    Quantity::bubblePointOilViscosity};

std::string keyword(Quantity q) { return std::string(quantityInfo(q).keyword); }

// A prepared oil and the units it was given in (its methods' default).
struct PreparedOil {
  std::shared_ptr<const BlackOil> oil;
  UnitSystem units = UnitSystem::field;
};

// One input's value in field units, single precision; ValueError when it
// cannot be held, TypeError when it is no number.
float fieldValue(Quantity q, const py::handle& value, UnitSystem units) {
  const std::string name = keyword(q);
  double given = 0;
  try {
    given = value.cast<double>();
  } catch (py::cast_error&) {
    throw py::type_error(std::string(kClass) + ": argument '" + name + "' must be a number, not " +
                         py::str(py::type::of(value).attr("__name__")).cast<std::string>());
  }
  if (std::isnan(given)) throw py::value_error(std::string(kClass) + ": argument '" + name + "' is NaN");
  const double field = toField(quantityInfo(q).measure, given, units);
  if (!(std::fabs(field) <= std::numeric_limits<float>::max())) {
    raiseTooLarge(kClass, name.c_str(), py::repr(value), units != UnitSystem::field, std::nullopt, {});
  }
  return toSingle(field);
}

PreparedOil prepare(const py::kwargs& keywords) {
  std::string unitsText = "field";
  std::array<py::object, kRequired.size()> required;
  std::array<py::object, kOptional.size()> optional;
  for (auto item : keywords) {
    const std::string key = py::str(item.first).cast<std::string>();
    if (key == "units") {
      unitsText = py::str(item.second).cast<std::string>();
      continue;
    }
    bool known = false;
    for (std::size_t k = 0; k < kRequired.size() && !known; ++k) {
      if (key == keyword(kRequired[k])) required[k] = py::reinterpret_borrow<py::object>(item.second), known = true;
    }
    for (std::size_t k = 0; k < kOptional.size() && !known; ++k) {
      if (key == keyword(kOptional[k])) optional[k] = py::reinterpret_borrow<py::object>(item.second), known = true;
    }
    if (!known) throw py::type_error(std::string(kClass) + "() got an unexpected argument '" + key + "'");
  }
  const UnitSystem units = callOptions(unitsText, "raise", 0).units;
  for (std::size_t k = 0; k < kRequired.size(); ++k) {
    if (!required[k]) {
      throw py::type_error(std::string(kClass) + "() is missing argument '" + keyword(kRequired[k]) + "'");
    }
  }
  // As the table command fills its inputs: the same defaults, METRIC's own
  // standard conditions for metric units.
  PvtTableInputs in;
  in.units = units;
  in.gasGravity = fieldValue(Quantity::gasGravity, required[0], units);
  in.oilGravity = fieldValue(Quantity::oilGravity, required[1], units);
  in.separatorPressure = fieldValue(Quantity::separatorPressure, required[2], units);
  in.separatorTemperature = fieldValue(Quantity::separatorTemperature, required[3], units);
  in.temperatureF = fieldValue(Quantity::temperature, required[4], units);
  if (units == UnitSystem::metric) {
    in.standardPressure = toSingle(toField(Measure::pressure, kMetricStandardPressure, UnitSystem::metric));
    in.standardTemperature = toSingle(toField(Measure::temperature, kMetricStandardTemperature, UnitSystem::metric));
  }
  MeasuredBubblePoint measured;
  for (std::size_t k = 0; k < kOptional.size(); ++k) {
    if (!optional[k] || optional[k].is_none()) continue;
    const float v = fieldValue(kOptional[k], optional[k], units);
    // A measured value of 0 would read as none measured.
    const bool measuredValue = kOptional[k] == Quantity::bubblePointPressure ||
                               kOptional[k] == Quantity::initialGasOilRatio ||
                               kOptional[k] == Quantity::bubblePointOilFvf ||
                               kOptional[k] == Quantity::bubblePointOilViscosity;
    if (measuredValue && !(v > 0)) {
      throw py::value_error(std::string(kClass) + ": argument '" + keyword(kOptional[k]) + "' must be above 0, not " +
                            py::repr(optional[k]).cast<std::string>());
    }
    switch (kOptional[k]) {
      case Quantity::co2Fraction: in.co2Fraction = v; break;
      case Quantity::h2sFraction: in.h2sFraction = v; break;
      case Quantity::n2Fraction: in.n2Fraction = v; break;
      case Quantity::standardPressure: in.standardPressure = v; break;
      case Quantity::standardTemperature: in.standardTemperature = v; break;
      case Quantity::bubblePointPressure: measured.pressure = v; break;
      case Quantity::initialGasOilRatio: measured.solutionGasOilRatio = v; break;
      case Quantity::bubblePointOilFvf: measured.oilFvf = v; break;
      case Quantity::bubblePointOilViscosity: measured.oilViscosity = v; break;
      default: break;
    }
  }
  if (!(measured.pressure > 0) && !(measured.solutionGasOilRatio > 0)) {
    throw py::value_error(std::string(kClass) + "() needs bubble_point_pressure or initial_gas_oil_ratio (or both)");
  }
  if (!(in.standardPressure > 0)) {
    throw py::value_error(std::string(kClass) + ": standard_pressure must be above 0");
  }
  if (!(standardTemperatureR(in) > 0)) {
    throw py::value_error(std::string(kClass) + ": standard_temperature must be above absolute zero");
  }
  const TableFluid fluid{.gasGravity = in.gasGravity,
                         .oilGravity = in.oilGravity,
                         .separatorPressure = in.separatorPressure,
                         .separatorTemperature = in.separatorTemperature,
                         .temperatureF = in.temperatureF,
                         .co2Fraction = in.co2Fraction,
                         .h2sFraction = in.h2sFraction,
                         .n2Fraction = in.n2Fraction,
                         .standardPressure = in.standardPressure,
                         .standardTemperature = standardTemperatureR(in)};
  const Result<BlackOil> made = BlackOil::make(fluid, measured, units);
  if (!made) raiseRangeError(made.diagnostic(), units, std::nullopt, {});
  return {std::make_shared<const BlackOil>(*made), units};
}

const char* unitsName(UnitSystem u) { return u == UnitSystem::metric ? "metric" : "field"; }

py::float_ inUnits(const PreparedOil& p, Measure m, double field) {
  return py::float_(fromField(m, field, p.units));
}

// A property of the prepared oil at pressures: an array call of one
// argument, in the oil's units unless the call says otherwise.
template <typename Property>
void defineProperty(py::class_<PreparedOil>& c, const char* name, Quantity result, const char* doc,
                    Property property) {
  c.def(
      name,
      [name, result, property](const PreparedOil& p, const py::args& positional, const py::kwargs& keywords) {
        py::kwargs given = keywords;
        if (!given.contains("units")) given["units"] = unitsName(p.units);
        CallOptions options;
        const std::array<Argument, 1> args{kPressure};
        const auto values = readArguments(name, args, positional, given, options);
        const std::shared_ptr<const BlackOil> oil = p.oil;
        return vectorize(name, args, std::array<Quantity, 1>{result}, values, options,
                         [oil, property](const In<1>& in) -> Out1 {
                           const Result<float> r = ((*oil).*property)(in[0]);
                           if (!r) return r.diagnostic();
                           return std::array<float, 1>{*r};
                         });
      },
      doc);
}

}  // namespace

void defineBlackOil(py::module_& m) {
  py::class_<PreparedOil> c(m, "_BlackOil", "The compiled black oil behind marola.BlackOil.");
  c.def(py::init([](const py::kwargs& keywords) { return prepare(keywords); }));
  c.def_property_readonly("units", [](const PreparedOil& p) { return unitsName(p.units); });
  c.def_property_readonly("bubble_point_pressure", [](const PreparedOil& p) {
    return inUnits(p, Measure::pressure, p.oil->bubblePointPressure());
  });
  c.def_property_readonly("initial_gas_oil_ratio", [](const PreparedOil& p) {
    return inUnits(p, Measure::gasOilRatio, p.oil->bubblePointGasOilRatio());
  });
  c.def_property_readonly("factors", [](const PreparedOil& p) {
    const FluidMatch& f = p.oil->match();
    py::dict d;
    d["gas_oil_ratio"] = py::float_(f.gasOilRatioFactor);
    d["oil_fvf"] = py::float_(f.oilFvfFactor);
    d["dead_oil_viscosity"] = py::float_(f.deadOilViscosityFactor);
    // The correlation's own values at the bubble point; 0 where it
    // computed none (nothing was matched).
    d["correlation_bubble_point_pressure"] = inUnits(p, Measure::pressure, f.correlationBubblePoint);
    d["correlation_gas_oil_ratio"] = inUnits(p, Measure::gasOilRatio, f.correlationGasOilRatio);
    d["correlation_oil_fvf"] = inUnits(p, Measure::liquidFvf, f.correlationOilFvf);
    d["correlation_oil_viscosity"] = inUnits(p, Measure::viscosity, f.correlationViscosity);
    d["matched"] = py::bool_(f.matched);
    return d;
  });
  defineProperty(c, "solution_gas_oil_ratio", Quantity::solutionGasOilRatio,
                 "Rs of the oil at pressures: Rsb at and above its bubble point.", &BlackOil::solutionGasOilRatio);
  defineProperty(c, "oil_fvf", Quantity::oilFvf, "Bo of the oil at pressures.", &BlackOil::oilFvf);
  defineProperty(c, "oil_viscosity", Quantity::oilViscosity, "The oil's viscosity at pressures.",
                 &BlackOil::oilViscosity);
  defineProperty(c, "gas_fvf", Quantity::gasFvf, "Bg of the gas at pressures.", &BlackOil::gasFvf);
  defineProperty(c, "gas_viscosity", Quantity::gasViscosity, "The gas's viscosity at pressures.",
                 &BlackOil::gasViscosity);
}

}  // namespace marola::python
