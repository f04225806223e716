#include "validate_black_oil.hpp"

#include <cmath>

namespace marola::validation {

namespace {

// The table files' units in field units.
constexpr double kPsiaPerBar = 14.503773773;
constexpr double kScfPerStbPerSm3PerSm3 = 5.614583;  // cu ft per bbl
constexpr double kCuFtPerScfPerRbPerMscf = 5.614583 / 1000;

int lineOf(std::size_t row) { return static_cast<int>(row) + 2; }

}  // namespace

BlackOilTable readNorneTable(std::istream& in, std::string_view source) {
  BlackOilTable t;
  t.name = "norne";
  t.title = "Norne, PVT region 1";
  // The deck's surface densities (oil 859.5, gas 0.854 kg/m3) and the
  // field's usual temperature, 98 deg C.
  t.oilGravity = 33.0;
  t.gasGravity = 0.698;
  t.temperatureF = 98 * 1.8 + 32;
  t.standardPressure = 1.01325 * kPsiaPerBar;
  const auto rows = readRows(in, source, "kind,ratio_sm3_per_sm3,pressure_bar,fvf_rm3_per_sm3,viscosity_cp");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& f = rows[i];
    const int line = lineOf(i);
    if (f[0] == "oil_saturated") {
      t.oil.push_back({positive(f[2], source, line, "pressure_bar") * kPsiaPerBar,
                       positive(f[1], source, line, "ratio_sm3_per_sm3") * kScfPerStbPerSm3PerSm3,
                       positive(f[3], source, line, "fvf_rm3_per_sm3"), positive(f[4], source, line, "viscosity_cp")});
    } else if (f[0] == "gas_saturated") {
      // rm3/sm3 is cu ft/scf.
      t.gas.push_back({positive(f[2], source, line, "pressure_bar") * kPsiaPerBar,
                       positive(f[3], source, line, "fvf_rm3_per_sm3"), positive(f[4], source, line, "viscosity_cp")});
    } else if (f[0] != "oil_undersaturated") {
      fault(source, line, "kind \"" + f[0] + "\" is not oil_saturated, oil_undersaturated or gas_saturated");
    }
  }
  return t;
}

BlackOilTable readSpe1Table(std::istream& in, std::string_view source) {
  BlackOilTable t;
  t.name = "spe1";
  t.title = "SPE1 (Odeh 1981)";
  t.oilGravity = 33.0;
  t.gasGravity = 0.698;
  t.temperatureF = 200;
  t.standardPressure = 14.7;
  const auto rows = readRows(in, source, "kind,rs_mscf_per_stb,pressure_psia,fvf,viscosity_cp");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& f = rows[i];
    const int line = lineOf(i);
    if (f[0] == "oil_saturated") {
      t.oil.push_back({positive(f[2], source, line, "pressure_psia"), positive(f[1], source, line, "rs_mscf_per_stb") * 1000,
                       positive(f[3], source, line, "fvf"), positive(f[4], source, line, "viscosity_cp")});
    } else if (f[0] == "gas") {
      t.gas.push_back({positive(f[2], source, line, "pressure_psia"),
                       positive(f[3], source, line, "fvf") * kCuFtPerScfPerRbPerMscf,
                       positive(f[4], source, line, "viscosity_cp")});
    } else if (f[0] != "oil_undersaturated") {
      fault(source, line, "kind \"" + f[0] + "\" is not oil_saturated, oil_undersaturated or gas");
    }
  }
  return t;
}

namespace {

std::vector<SaturatedOilReading> oilOf(const BlackOilTable& t, std::string_view source) {
  if (t.oil.empty()) fault(source, 1, "no oil_saturated rows");
  return t.oil;
}

}  // namespace

std::vector<SaturatedOilReading> readNorneSaturatedOil(std::istream& in, std::string_view source) {
  return oilOf(readNorneTable(in, source), source);
}

std::vector<SaturatedOilReading> readSpe1SaturatedOil(std::istream& in, std::string_view source) {
  return oilOf(readSpe1Table(in, source), source);
}

BlackOilFigures blackOilFigures(const BlackOilTable& table, const BlackOilModel& model) {
  BlackOilFigures f;
  f.bubblePoint = model.bubblePoint;
  f.gasOilRatioFactor = model.gasOilRatioFactor;
  f.oilFvfFactor = model.oilFvfFactor;
  f.deadOilViscosityFactor = model.deadOilViscosityFactor;
  f.correlation = model.correlation;
  const double pb = model.bubblePoint.pressure * (1 + 1e-9);
  const auto add = [](ErrorGroup& g, const std::optional<double>& computed, double reference, int index) {
    if (computed && std::isfinite(*computed))
      g.stats.add(absRelativeError(*computed, reference), index);
    else
      ++g.unsolved;
  };
  for (std::size_t i = 0; i < table.oil.size(); ++i) {
    const SaturatedOilReading& r = table.oil[i];
    if (r.pressure > pb) continue;
    const int index = static_cast<int>(i);
    add(f.gasOilRatio, model.gasOilRatio(r.pressure), r.solutionGasOilRatio, index);
    add(f.oilFvf, model.oilFvf(r.pressure), r.oilFvf, index);
    add(f.oilViscosity, model.oilViscosity(r.pressure), r.viscosity, index);
  }
  for (std::size_t i = 0; i < table.gas.size(); ++i) {
    const GasReading& r = table.gas[i];
    if (r.pressure > pb) continue;
    const int index = static_cast<int>(i);
    add(f.gasFvf, model.gasFvf(r.pressure), r.gasFvf, index);
    add(f.gasViscosity, model.gasViscosity(r.pressure), r.viscosity, index);
  }
  return f;
}

std::vector<Figure> blackOilFigureList(const std::string& table, const std::string& variant,
                                       const BlackOilFigures& figures) {
  std::vector<Figure> out;
  const std::string prefix = "blackoil." + table + "." + variant + ".";
  appendFigures(out, prefix + "rs", figures.gasOilRatio);
  appendFigures(out, prefix + "bo", figures.oilFvf);
  appendFigures(out, prefix + "oil_viscosity", figures.oilViscosity);
  appendFigures(out, prefix + "bg", figures.gasFvf);
  appendFigures(out, prefix + "gas_viscosity", figures.gasViscosity);
  return out;
}

std::vector<Figure> blackOilFigureList(const BlackOilComparison& c) {
  std::vector<Figure> out = blackOilFigureList(c.table.name, "untuned", c.untuned);
  const std::vector<Figure> matched = blackOilFigureList(c.table.name, "matched", c.matched);
  out.insert(out.end(), matched.begin(), matched.end());
  return out;
}

}  // namespace marola::validation
