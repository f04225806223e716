// The tables of `marola pvt-tables` for Python: the command's own options
// read by the command's own parser, the tables built as the command builds
// them, and the include file's text with each keyword's columns in the
// units of the file. marola.pvt_tables (marola/_pvt_tables.py) wraps it.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "functions.hpp"
#include "tables/pvt_tables_command.hpp"
#include "tables/table_builder.hpp"
#include "tables/table_keywords.hpp"

namespace marola::python {

namespace {

py::array_t<double> column(const std::vector<double>& values) {
  py::array_t<double> a(static_cast<py::ssize_t>(values.size()));
  std::copy(values.begin(), values.end(), a.mutable_data());
  return a;
}

// The tables of the options `arguments` (those after the command's name),
// or ValueError with the command's message lines.
py::dict pvtTables(const std::vector<std::string>& arguments, const std::string& version) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const PvtTablesCommand command = parsePvtTablesArguments(views);
  if (!command.error.empty()) throw py::value_error(command.error);
  PvtTablesOutcome outcome;
  {
    py::gil_scoped_release release;
    outcome = buildPvtTables(command.inputs);
  }
  if (!outcome.tables) {
    std::string text;
    for (const std::string& line : outcome.refusal) text += (text.empty() ? "" : "\n") + line;
    throw py::value_error(text);
  }
  const PvtTables& t = *outcome.tables;
  const UnitSystem system = command.inputs.units;
  const ColumnScales scale(system);
  py::dict d;
  d["text"] = py::str(includeText(t, command.inputs, version));
  d["units"] = py::str(system == UnitSystem::metric ? "metric" : "field");

  // PVTO: one row a table row, each with its record (from 1) and the
  // record's Rs.
  std::vector<double> record, rs, pressure, bo, viscosity;
  std::uint32_t branch = 0;
  for (std::size_t i = 0; i < t.saturated.size(); ++i) {
    const SaturatedOilRow& r = t.saturated[i];
    const double recordRs = scale(TableColumn::gasOilRatio, r.solutionGasOilRatio);
    const auto add = [&](float p, float b, float mu) {
      record.push_back(static_cast<double>(i + 1));
      rs.push_back(recordRs);
      pressure.push_back(scale(TableColumn::pressure, p));
      bo.push_back(scale(TableColumn::liquidFvf, b));
      viscosity.push_back(scale(TableColumn::viscosity, mu));
    };
    add(r.pressure, r.oilFvf, r.viscosity);
    const std::uint32_t last = i < t.branchEnd.size() ? t.branchEnd[i] : branch;
    for (; branch < last; ++branch) {
      const UndersaturatedOilRow& u = t.undersaturated[branch];
      add(u.pressure, u.oilFvf, u.viscosity);
    }
  }
  py::dict pvto;
  pvto["record"] = column(record);
  pvto["rs"] = column(rs);
  pvto["pressure"] = column(pressure);
  pvto["bo"] = column(bo);
  pvto["viscosity"] = column(viscosity);
  d["pvto"] = pvto;

  std::vector<double> gasPressure, bg, gasViscosity;
  for (const DryGasRow& r : t.gas) {
    gasPressure.push_back(scale(TableColumn::pressure, r.pressure));
    bg.push_back(scale(TableColumn::gasFvf, r.gasFvf));
    gasViscosity.push_back(scale(TableColumn::viscosity, r.viscosity));
  }
  py::dict pvdg;
  pvdg["pressure"] = column(gasPressure);
  pvdg["bg"] = column(bg);
  pvdg["viscosity"] = column(gasViscosity);
  d["pvdg"] = pvdg;

  py::dict pvtw;
  pvtw["reference_pressure"] = scale(TableColumn::pressure, t.referencePressure);
  pvtw["bw"] = scale(TableColumn::liquidFvf, t.waterFvf);
  pvtw["compressibility"] = scale(TableColumn::compressibility, t.waterCompressibility);
  pvtw["viscosity"] = scale(TableColumn::viscosity, t.waterViscosity);
  pvtw["viscosibility"] = 0.0;
  d["pvtw"] = pvtw;
  py::dict rock;
  rock["reference_pressure"] = scale(TableColumn::pressure, t.referencePressure);
  rock["compressibility"] = scale(TableColumn::compressibility, t.rockCompressibility);
  d["rock"] = rock;
  py::dict density;
  density["oil"] = scale(TableColumn::density, t.oilDensity);
  density["water"] = scale(TableColumn::density, t.waterDensity);
  density["gas"] = scale(TableColumn::density, t.gasDensity);
  d["density"] = density;
  return d;
}

}  // namespace

void definePvtTables(py::module_& m) {
  m.def("_pvt_tables", &pvtTables, "The tables of marola pvt-tables' options (marola.pvt_tables).");
}

}  // namespace marola::python
