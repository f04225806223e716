#include "validate_program.hpp"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "gas/z_factor.hpp"
#include "gas/z_factor_dak.hpp"
#include "gas/z_factor_hall_yarborough.hpp"
#include "input/ranges.hpp"
#include "oil/bubble_point.hpp"
#include "oil/glaso.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/petrosky_farshad.hpp"
#include "oil/standing.hpp"
#include "water/water_viscosity.hpp"

namespace marola::validation {

std::optional<double> programZ(double reducedTemperature, double reducedPressure) {
  float tr = static_cast<float>(reducedTemperature);
  if (!reducedTemperatureInRange(tr) && reducedTemperature >= kMinReducedTemperature) tr = std::nextafter(tr, 4.0f);
  const float pr = static_cast<float>(reducedPressure);
  if (!reducedTemperatureInRange(tr) || !reducedPressureInRange(pr)) return std::nullopt;
  const ZSolve z = solveZ(tr, pr);
  if (!z.ok()) return std::nullopt;
  return z.zFactor;
}

namespace {

// Option 18's checks: 32 to 705 deg F, and for the viscosity 32 to 572 deg F
// and the saturation pressure to 11600 psia.
constexpr double kMinTemperatureF = 32;
constexpr double kMaxTemperatureF = 705;
constexpr double kMaxViscosityTemperatureF = 572;
constexpr double kMaxViscosityPressure = 11600;

std::optional<double> value(const Computed<float>& c) {
  if (!c.ok()) return std::nullopt;
  return c.value;
}

std::optional<double> saturationPressure(double temperatureF) {
  const float t = static_cast<float>(temperatureF);
  if (!inClosedRange(t, kMinTemperatureF, kMaxTemperatureF)) return std::nullopt;
  return value(waterSaturationPressure(t));
}

std::optional<double> viscosity(double temperatureF, double pressure) {
  const float t = static_cast<float>(temperatureF);
  const float p = static_cast<float>(pressure);
  if (!inClosedRange(t, kMinTemperatureF, kMaxViscosityTemperatureF)) return std::nullopt;
  const Computed<float> saturation = waterSaturationPressure(t);
  if (!saturation.ok() || !inClosedRange(p, saturation.value, kMaxViscosityPressure)) return std::nullopt;
  return value(waterViscosityAt(t, p));
}

}  // namespace

WaterModels programWaterModels() { return {saturationPressure, viscosity}; }

namespace {

template <Result<ZMethodSolve> (*step)(const ZFactorInputs&)>
std::optional<double> methodZ(double reducedTemperature, double reducedPressure) {
  const Result<ZMethodSolve> z = step({.reducedTemperature = static_cast<float>(reducedTemperature),
                                       .reducedPressure = static_cast<float>(reducedPressure)});
  if (!z.ok()) return std::nullopt;
  return z->zFactor;
}

// The separator of the Vazquez-Beggs correction: 114.7 psia and 80 deg F.
constexpr float kSeparatorPressure = 114.7f;
constexpr float kSeparatorTemperature = 80;

SaturatedOilModel vazquezBeggsModel(const OilFluid& fluid) {
  const float api = static_cast<float>(fluid.oilGravity);
  const float t = static_cast<float>(fluid.temperatureF);
  const float ggs =
      separatorCorrectedGravity(static_cast<float>(fluid.gasGravity), api, kSeparatorTemperature, kSeparatorPressure);
  return [=](double pressure, double tableGasOilRatio) {
    SaturatedOilValues v;
    const SaturatedOilFvfResult atTableRs = saturatedOilFvf(static_cast<float>(tableGasOilRatio), t, api, ggs);
    if (atTableRs.ok()) v.oilFvfOfTableRs = atTableRs.oilFvf;
    const GasOilRatioResult rs = vazquezBeggsGasOilRatio(ggs, api, static_cast<float>(pressure), rankineTemperature(t));
    if (!rs.ok()) return v;
    v.solutionGasOilRatio = rs.solutionGasOilRatio;
    const SaturatedOilFvfResult bo = saturatedOilFvf(rs.solutionGasOilRatio, t, api, ggs);
    if (bo.ok()) v.oilFvf = bo.oilFvf;
    return v;
  };
}

SaturatedOilModel formulaModel(const OilFluid& fluid, Computed<float> (*rsOf)(const SaturatedOilGasOilRatioInputs&),
                               Computed<float> (*boOf)(const SaturatedOilFvfOfRsInputs&)) {
  const float api = static_cast<float>(fluid.oilGravity);
  const float gg = static_cast<float>(fluid.gasGravity);
  const float t = static_cast<float>(fluid.temperatureF);
  return [=](double pressure, double tableGasOilRatio) {
    SaturatedOilValues v;
    const Computed<float> atTableRs = boOf({.gasGravity = gg, .oilGravity = api, .temperature = t,
                                           .solutionGasOilRatio = static_cast<float>(tableGasOilRatio)});
    if (atTableRs.ok()) v.oilFvfOfTableRs = atTableRs.value;
    const Computed<float> rs =
        rsOf({.gasGravity = gg, .oilGravity = api, .temperature = t, .pressure = static_cast<float>(pressure)});
    if (!rs.ok()) return v;
    v.solutionGasOilRatio = rs.value;
    const Computed<float> bo =
        boOf({.gasGravity = gg, .oilGravity = api, .temperature = t, .solutionGasOilRatio = rs.value});
    if (bo.ok()) v.oilFvf = bo.value;
    return v;
  };
}

template <typename T>
T readTable(const std::string& path, T (*read)(std::istream&, std::string_view)) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  return read(in, path);
}

}  // namespace

std::vector<NamedZModel> programZMethods() {
  return {{"dpr", "Dranchuk-Purvis-Robinson", programZ},
          {"dak", "Dranchuk-Abou-Kassem", methodZ<zFactorDranchukAbouKassemStep>},
          {"hall_yarborough", "Hall-Yarborough", methodZ<zFactorHallYarboroughStep>}};
}

std::vector<NamedOilModel> programOilCorrelations(const OilFluid& fluid) {
  return {{"vazquez_beggs", "Vazquez-Beggs", vazquezBeggsModel(fluid)},
          {"standing", "Standing", formulaModel(fluid, standingGasOilRatio, standingOilFvf)},
          {"glaso", "Glaso", formulaModel(fluid, glasoGasOilRatio, glasoOilFvf)},
          {"petrosky_farshad", "Petrosky-Farshad",
           formulaModel(fluid, petroskyFarshadGasOilRatio, petroskyFarshadOilFvf)}};
}

std::vector<OilTable> oilTables() {
  // Both tables: 33.0 deg API and gas gravity 0.698 from their surface
  // densities; Norne at the 98 deg C (208.4 deg F) usually quoted, SPE1 at
  // 200 deg F.
  return {{"norne", "Norne, PVT region 1", "norne_region1_pvt.csv", readNorneSaturatedOil,
           {.oilGravity = 33.0, .gasGravity = 0.698, .temperatureF = 208.4}},
          {"spe1", "SPE1 (Odeh)", "spe1_odeh_pvt.csv", readSpe1SaturatedOil,
           {.oilGravity = 33.0, .gasGravity = 0.698, .temperatureF = 200}}};
}

CorrelationFigures measureCorrelations(const std::string& dataDir) {
  CorrelationFigures c;
  const std::vector<ChartReading> chart = readTable(dataDir + "/standing_katz.csv", readStandingKatz);
  for (const NamedZModel& m : programZMethods()) c.z.push_back({m.key, m.name, zFigures(chart, m.model)});
  for (const OilTable& table : oilTables()) {
    const std::vector<SaturatedOilReading> readings = readTable(dataDir + "/" + table.file, table.read);
    for (const NamedOilModel& m : programOilCorrelations(table.fluid))
      c.oil.push_back({table.key, table.title, m.key, m.name, saturatedOilFigures(readings, m.model)});
  }
  return c;
}

std::vector<Figure> correlationFigureList(const CorrelationFigures& c) {
  std::vector<Figure> out;
  for (const auto& m : c.z) appendFigures(out, "z_method." + m.key + ".all", m.figures.all);
  for (const auto& o : c.oil) {
    const std::string prefix = "oil." + o.tableKey + "." + o.correlationKey;
    appendFigures(out, prefix + ".rs", o.figures.gasOilRatioAll);
    appendFigures(out, prefix + ".bo", o.figures.oilFvfAll);
    appendFigures(out, prefix + ".bo_of_table_rs", o.figures.oilFvfOfTableRsAll);
  }
  return out;
}

}  // namespace marola::validation
