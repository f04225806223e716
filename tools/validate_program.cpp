#include "validate_program.hpp"

#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "gas/z_factor.hpp"
#include "gas/z_factor_dak.hpp"
#include "gas/z_factor_hall_yarborough.hpp"
#include "input/ranges.hpp"
#include "input/units.hpp"
#include "oil/bubble_point.hpp"
#include "oil/glaso.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/petrosky_farshad.hpp"
#include "oil/standing.hpp"
#include "tables/black_oil.hpp"
#include "water/spivey_brine.hpp"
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

std::optional<SpiveyBrineResult> brineAt(double temperatureF, double pressure, double ppm) {
  const Result<SpiveyBrineResult> r =
      spiveyBrineStep({.temperature = static_cast<float>(temperatureF),
                       .pressure = static_cast<float>(pressure),
                       .saltConcentration = static_cast<float>(ppm)});
  if (!r.ok()) return std::nullopt;
  return *r;
}

std::optional<SpiveyBrineResult> pureWater(double temperatureF, double pressure) {
  return brineAt(temperatureF, pressure, 0);
}

// The brine densities' conditions: 20 deg C and one atmosphere.
constexpr double kBrineDensityTemperatureF = 68;
constexpr double kBrineDensityPressure = 14.696;  // psia

}  // namespace

BrineModels programBrineModels() {
  return {[](double t) -> std::optional<double> {
            // The step's saturation pressure, asked at a pressure every
            // temperature of its range admits.
            const auto r = pureWater(t, kSpiveyBrinePressureRange.high);
            if (!r) return std::nullopt;
            return r->saturationPressure;
          },
          [](double t, double p) -> std::optional<double> {
            const auto r = pureWater(t, p);
            if (!r) return std::nullopt;
            return r->waterViscosity;
          },
          [](double t, double p) -> std::optional<double> {
            const auto r = pureWater(t, p);
            if (!r) return std::nullopt;
            return r->density;
          },
          [](double weightPercent) -> std::optional<double> {
            const auto r = brineAt(kBrineDensityTemperatureF, kBrineDensityPressure, 10000 * weightPercent);
            if (!r) return std::nullopt;
            return r->density / units::poundsPerCubicFootFromGramsPerCc(1);
          }};
}

namespace {

template <typename Reading>
std::vector<Reading> withinBrineTemperatures(std::vector<Reading> readings) {
  std::erase_if(readings, [](const Reading& r) {
    return !inRange(kSpiveyBrineTemperatureRange, static_cast<double>(static_cast<float>(r.temperatureF)));
  });
  return readings;
}

}  // namespace

BrineFigures programBrineFigures(std::vector<SaturationReading> saturation, std::vector<ViscosityReading> viscosity,
                                 std::vector<DensityReading> density, std::vector<BrineDensityReading> brineDensity) {
  const BrineModels brine = programBrineModels();
  return {saturationFigures(withinBrineTemperatures(std::move(saturation)), brine.saturationPressure),
          viscosityFigures(withinBrineTemperatures(std::move(viscosity)), brine.viscosity),
          densityFigures(withinBrineTemperatures(std::move(density)), brine.density),
          brineDensityFigures(std::move(brineDensity), brine.brineDensity)};
}

}  // namespace marola::validation

namespace marola::validation {

namespace {

std::optional<double> value(const Result<float>& r) {
  if (!r.ok()) return std::nullopt;
  return *r;
}

TableFluid fluidOf(const BlackOilTable& t) {
  return TableFluid{.gasGravity = static_cast<float>(t.gasGravity),
                    .oilGravity = static_cast<float>(t.oilGravity),
                    .separatorPressure = 114.7f,
                    .separatorTemperature = 80,
                    .temperatureF = static_cast<float>(t.temperatureF),
                    .standardPressure = static_cast<float>(t.standardPressure)};
}

std::optional<BlackOil> blackOilAt(const BlackOilTable& t, const SaturatedOilReading& r, bool matched) {
  MeasuredBubblePoint m{.pressure = static_cast<float>(r.pressure)};
  if (matched) {
    m.solutionGasOilRatio = static_cast<float>(r.solutionGasOilRatio);
    m.oilFvf = static_cast<float>(r.oilFvf);
    m.oilViscosity = static_cast<float>(r.viscosity);
  }
  Result<BlackOil> b = BlackOil::make(fluidOf(t), m);
  if (!b) return std::nullopt;
  const float pb = b->bubblePointPressure();
  if (!b->oilFvf(pb) || !b->oilViscosity(pb)) return std::nullopt;
  return *b;
}

}  // namespace

std::optional<BlackOilModel> programBlackOil(const BlackOilTable& table, bool matched,
                                             std::optional<double> bubblePointPressure) {
  std::optional<BlackOil> oil;
  SaturatedOilReading at;
  for (auto r = table.oil.rbegin(); r != table.oil.rend() && !oil; ++r) {
    if (bubblePointPressure && r->pressure != *bubblePointPressure) continue;
    // The same record matched and untuned, so that both are measured on the
    // same points.
    if (!blackOilAt(table, *r, true)) continue;
    oil = blackOilAt(table, *r, matched);
    at = *r;
  }
  if (!oil) return std::nullopt;
  const auto fluid = std::make_shared<const BlackOil>(*oil);
  const auto of = [fluid](Result<float> (BlackOil::*property)(float) const) {
    return [fluid, property](double p) { return value(((*fluid).*property)(static_cast<float>(p))); };
  };
  const FluidMatch& m = fluid->match();
  return BlackOilModel{at,
                       m.gasOilRatioFactor,
                       m.oilFvfFactor,
                       m.deadOilViscosityFactor,
                       {m.correlationBubblePoint, m.correlationGasOilRatio, m.correlationOilFvf, m.correlationViscosity},
                       of(&BlackOil::solutionGasOilRatio),
                       of(&BlackOil::oilFvf),
                       of(&BlackOil::oilViscosity),
                       of(&BlackOil::gasFvf),
                       of(&BlackOil::gasViscosity)};
}

}  // namespace marola::validation

namespace marola::validation {

std::vector<BlackOilComparison> programBlackOilComparisons(const std::string& dataDir) {
  std::vector<BlackOilComparison> out;
  const auto measure = [&out](BlackOilTable table, std::optional<double> pb) {
    const std::optional<BlackOilModel> untuned = programBlackOil(table, false, pb);
    const std::optional<BlackOilModel> matched = programBlackOil(table, true, pb);
    if (!untuned || !matched) throw std::runtime_error(table.name + ": no saturated record the correlations take");
    BlackOilComparison c{std::move(table), {}, {}};
    c.untuned = blackOilFigures(c.table, *untuned);
    c.matched = blackOilFigures(c.table, *matched);
    out.push_back(std::move(c));
  };
  const auto open = [](const std::string& path) {
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) throw std::runtime_error(path + ": cannot be read");
    return in;
  };
  {
    const std::string path = dataDir + "/norne_region1_pvt.csv";
    measure(readNorneTable(*open(path), path), std::nullopt);
  }
  {
    const std::string path = dataDir + "/spe1_odeh_pvt.csv";
    measure(readSpe1Table(*open(path), path), 4014.7);
  }
  return out;
}

}  // namespace marola::validation

namespace marola::validation {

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
