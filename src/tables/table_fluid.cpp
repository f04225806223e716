#include "tables/table_fluid.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "gas/gas_fvf.hpp"
#include "gas/gas_viscosity.hpp"
#include "gas/pseudo_critical.hpp"
#include "gas/z_factor.hpp"
#include "input/units.hpp"
#include "input/working_variables.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/oil_viscosity.hpp"
#include "oil/range_checks.hpp"
#include "tables/pvt_tables.hpp"
#include "water/gas_water_ratio.hpp"
#include "water/water_compressibility.hpp"
#include "water/water_fvf.hpp"
#include "water/water_viscosity.hpp"

namespace marola {

namespace {

using Q = Quantity;

// The correlations' published ranges the table's gas rows are checked
// against (the table's messages are their plain form, so the screens'
// words do not matter here).
constexpr const Range& kReducedTemperature = kZFactorRanges[0];
constexpr const Range& kCondensateGasGravity = kPseudoCriticalRanges[2];
constexpr std::span<const Range> kGasViscosityRanges{kLeeGonzalezEakinRanges.data(), 2};
constexpr const Range& kGasMolecularWeight = kLeeGonzalezEakinRanges[2];
// The one range check, with the common case (the value inside) inline.
inline std::optional<Diagnostic> miss(const Range& range, float value) {
  if (range.highIncluded && inClosedRange(value, range.low, range.high)) return std::nullopt;
  return checkRange(range, value);
}

// The first range of `ranges` that `values` (in the same order) misses.
std::optional<Diagnostic> firstMiss(std::span<const Range> ranges, std::span<const float> values) {
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (auto d = miss(ranges[i], values[i])) return d;
  }
  return std::nullopt;
}

Diagnostic notComputable(Quantity q, float value) {
  return problemDiagnostic(Problem::notComputable, q, value, "");
}

float rankineOf(float temperatureF) { return static_cast<float>(units::rankine(temperatureF)); }

// The gas viscosity's temperature, on the correlation's own Rankine offset,
// and the gas's molecular weight.
float viscosityTemperatureR(const TableFluid& f) {
  return static_cast<float>(units::kViscosityRankineOffset + f.temperatureF);
}
float gasMolecularWeight(const TableFluid& f) { return toSingle(units::kAirMolecularWeight * f.gasGravity); }

bool lightOil(const TableFluid& f) { return f.oilGravity > kHeavyOilGravityLimit; }

// The Vazquez-Beggs pressure range of the oil (light or heavy).
const Range& oilPressureRange(const TableFluid& f) {
  return lightOil(f) ? kLightOilPressureRange : kHeavyOilPressureRange;
}

float correctedGravity(const TableFluid& f) {
  return separatorCorrectedGravity(f.gasGravity, f.oilGravity, f.separatorTemperature, f.separatorPressure);
}

OilRangeInputs oilRangeInputs(const TableFluid& f) {
  OilRangeInputs in;
  in.separatorTemperature = f.separatorTemperature;
  in.separatorPressure = f.separatorPressure;
  in.oilGravity = f.oilGravity;
  in.gasGravity = f.gasGravity;
  return in;
}

// Tr and Pr of the gas at `temperatureR` and `pressure`.
float reducedPressureOf(const GasCriticals& c, float pressure) {
  return toSingle(static_cast<double>(pressure) / c.pressure);
}
float reducedTemperatureOf(const GasCriticals& c, float temperatureR) {
  return toSingle(static_cast<double>(temperatureR) / c.temperature);
}

// Z for the gas at `temperatureR` and `pressure` after zfac's checks: the
// solve given (of the same Tr and Pr), or one of its own.
Result<float> zFactorAt(const GasCriticals& c, float temperatureR, float pressure,
                        const ZBatchResult* solved = nullptr) {
  if (c.pressure == 0 || c.temperature == 0) {
    return problemDiagnostic(Problem::zeroDivisor, c.pressure == 0 ? Q::criticalPressure : Q::criticalTemperature,
                             0, "");
  }
  const float pr = reducedPressureOf(c, pressure);
  const float tr = reducedTemperatureOf(c, temperatureR);
  if (auto d = miss(kReducedTemperature, tr)) return std::move(*d);
  if (!reducedPressureInRange(pr) || !reducedPressureSolvable(pr)) {
    Diagnostic d;
    d.quantity = Q::reducedPressure;
    d.value = pr;
    d.low = kMinSolvableReducedPressure;
    d.high = kMaxReducedPressure;
    return d;
  }
  if (solved) {
    if (!solved->ok()) return problemDiagnostic(Problem::notConverged, Q::zFactor, pr, "");
    return solved->zFactor;
  }
  const ZSolve z = solveZ(tr, pr);
  if (!z.ok()) return problemDiagnostic(Problem::notConverged, Q::zFactor, pr, "");
  return z.zFactor;
}

}  // namespace

Result<BubblePoint> bubblePointOfRatio(const TableFluid& f, float initialGasOilRatio) {
  const Result<BubblePointStepResult> r = bubblePointStep(
      {f.gasGravity, f.oilGravity, f.separatorPressure, f.separatorTemperature, f.temperatureF, initialGasOilRatio});
  if (!r) return r.diagnostic();
  return BubblePoint{r->bubblePointPressure, initialGasOilRatio};
}

Result<BubblePoint> bubblePointAtPressure(const TableFluid& f, float bubblePointPressure) {
  const Result<GasOilRatioStepResult> r = gasOilRatioStep(
      {f.gasGravity, f.oilGravity, bubblePointPressure, f.separatorPressure, f.separatorTemperature, f.temperatureF});
  if (!r) return r.diagnostic();
  return BubblePoint{bubblePointPressure, r->solutionGasOilRatio};
}

Result<OilOfFluid> oilOfFluid(const TableFluid& f) {
  OilOfFluid oil;
  if (auto d = oilCorrelationRangeCheck(oilRangeInputs(f), OilRangeMode::bubblePoint)) return std::move(*d);
  oil.temperatureR = rankineTemperature(f.temperatureF);
  if (!(oil.temperatureR > 0)) return notComputable(Q::temperature, f.temperatureF);
  oil.correctedGasGravity = correctedGravity(f);
  if (!(oil.correctedGasGravity > 0) || !std::isfinite(oil.correctedGasGravity)) {
    return notComputable(Q::correctedGasGravity, oil.correctedGasGravity);
  }
  const Result<DeadOilViscosityStepResult> dead = deadOilViscosityStep({f.oilGravity, f.temperatureF});
  if (!dead) return dead.diagnostic();
  oil.deadOilViscosity = dead->deadOilViscosity;
  oil.gasOilRatio = gasOilRatioOfOil(oil.correctedGasGravity, f.oilGravity, oil.temperatureR);
  return oil;
}

Result<SaturatedOilFvf> saturatedOilFvfAt(const TableFluid& f, const OilOfFluid& oil, float pressure) {
  if (auto d = miss(oilPressureRange(f), pressure)) return std::move(*d);
  const GasOilRatioResult rs = vazquezBeggsGasOilRatio(oil.gasOilRatio, pressure);
  if (!rs.ok()) return notComputable(Q::solutionGasOilRatio, pressure);
  const SaturatedOilFvfResult bo =
      saturatedOilFvf(rs.solutionGasOilRatio, f.temperatureF, f.oilGravity, oil.correctedGasGravity);
  if (!bo.ok()) return notComputable(Q::oilFvf, pressure);
  return SaturatedOilFvf{rs.solutionGasOilRatio, bo.oilFvf};
}

Result<float> saturatedOilViscosityAt(const OilOfFluid& oil, float pressure, float solutionGasOilRatio) {
  if (auto d = miss(kBeggsRobinsonRanges[1], solutionGasOilRatio)) return std::move(*d);
  if (auto d = miss(kBeggsRobinsonRanges[3], pressure)) return std::move(*d);
  const LiveOilViscosityResult mu = liveOilViscosity(solutionGasOilRatio, oil.deadOilViscosity);
  if (!mu.ok()) return notComputable(Q::oilViscosity, pressure);
  return mu.viscosity;
}

Result<float> compressibilityExponent(const TableFluid& f, const OilOfFluid& oil, const BubblePoint& bubble) {
  const CompressibilityResult a = undersaturatedOilCompressibility(bubble.solutionGasOilRatio, f.temperatureF,
                                                                   oil.correctedGasGravity, f.oilGravity, 1);
  if (!a.ok()) return notComputable(Q::oilCompressibility, bubble.pressure);
  return a.compressibility;
}

Result<float> undersaturatedOilFvfAt(const BubblePoint& bubble, float bubblePointOilFvf, float exponent,
                                     float pressure) {
  if (auto d = miss(kUndersaturatedPressureRange, pressure)) return std::move(*d);
  const float bo = integratedUndersaturatedOilFvf(bubblePointOilFvf, exponent, bubble.pressure, pressure);
  if (!std::isfinite(bo) || !(bo > 0)) return notComputable(Q::oilFvf, pressure);
  return bo;
}

Result<float> undersaturatedOilViscosityAt(const TableFluid& /*fluid*/, const BubblePoint& bubble,
                                           float bubblePointViscosity, float pressure,
                                           const UndersaturatedViscosityExponent& exponent) {
  // Its own pressure range only: above the bubble point the viscosity
  // scales the record's own (mu = mub (P/Pb)^m, no Rs at P), so the gas/oil
  // ratio's pressure range that option 9 also checks does not bound it.
  if (auto d = miss(kUndersaturatedPressureRange, pressure)) return std::move(*d);
  const UndersaturatedViscosityResult mu =
      undersaturatedOilViscosity(bubblePointViscosity, pressure, bubble.pressure, exponent);
  if (!mu.ok()) return notComputable(Q::oilViscosity, pressure);
  return mu.viscosity;
}

Result<float> undersaturatedOilViscosityAt(const TableFluid& f, const BubblePoint& bubble,
                                           float bubblePointViscosity, float pressure) {
  return undersaturatedOilViscosityAt(f, bubble, bubblePointViscosity, pressure,
                                      undersaturatedViscosityExponent(pressure));
}

Result<GasCriticals> gasCriticalsOf(const TableFluid& f) {
  const PseudoCriticalInputs in{f.gasGravity, f.co2Fraction, f.h2sFraction, f.n2Fraction};
  if (f.gasGravity < kMinGasGravity) {
    if (auto d = miss(kCondensateGasGravity, f.gasGravity)) return std::move(*d);
  }
  if (moleFractionRefusal(in)) {
    const float acid = static_cast<float>(static_cast<double>(in.co2Fraction) + in.h2sFraction);
    const float total = nonHydrocarbonFraction(in);
    std::string text = !(in.n2Fraction < 1 && in.co2Fraction < 1 && in.h2sFraction < 1 && total <= 1)
                           ? "the mole fractions of N2, CO2 and H2S (--n2, --co2, --h2s) add up to more than 1"
                       : !(in.n2Fraction >= 0 && in.co2Fraction >= 0 && in.h2sFraction >= 0)
                           ? "a mole fraction of N2, CO2 or H2S (--n2, --co2, --h2s) is below 0"
                       : total == 1 ? "N2, CO2 and H2S (--n2, --co2, --h2s) leave no hydrocarbon in the gas"
                                    : "the mole fractions of CO2 and H2S add up to more than 0.8: change --co2 or --h2s";
    return problemDiagnostic(Problem::invalid, Q::none, acid, std::move(text));
  }
  if (hydrocarbonGravityRefusal(in)) {
    return problemDiagnostic(Problem::invalid, Q::gasGravity, f.gasGravity,
                             "the gas gravity is too low for its N2, CO2 and H2S");
  }
  if (auto d = miss(kCondensateGasGravity, f.gasGravity)) return std::move(*d);
  const PseudoCriticalResult r = pseudoCritical(in, GasCorrelation::condensate);
  if (correctionRefusal(r, in)) return notComputable(Q::pseudoCriticalPressure, f.gasGravity);
  return GasCriticals{r.correctedCriticalPressure, r.correctedCriticalTemperature};
}

void gasZFactors(const TableFluid& f, const GasCriticals& c, std::span<const float> pressures,
                 std::span<ZBatchResult> zForFvf, std::span<ZBatchResult> zForViscosity) {
  // A block at a time, the reduced conditions as zFactorAt forms them (a
  // zero critical constant: zFactorAt refuses before it looks at a solve).
  constexpr std::size_t kBlock = 256;
  std::array<float, kBlock> pr, trFvf, trViscosity;
  const bool reducible = c.pressure != 0 && c.temperature != 0;
  trFvf.fill(reducible ? reducedTemperatureOf(c, rankineOf(f.temperatureF)) : 0);
  trViscosity.fill(reducible ? reducedTemperatureOf(c, viscosityTemperatureR(f)) : 0);
  for (std::size_t first = 0; first < pressures.size(); first += kBlock) {
    const std::size_t count = std::min(kBlock, pressures.size() - first);
    for (std::size_t i = 0; i < count; ++i) pr[i] = reducible ? reducedPressureOf(c, pressures[first + i]) : 0;
    const std::span<const float> p(pr.data(), count);
    zFactorBatch(std::span(trFvf.data(), count), p, zForFvf.subspan(first, count));
    zFactorBatch(std::span(trViscosity.data(), count), p, zForViscosity.subspan(first, count));
  }
}

Result<float> gasFvfAt(const TableFluid& f, const GasCriticals& c, float pressure, const ZBatchResult* solved) {
  if (pressure == 0) return problemDiagnostic(Problem::zeroDivisor, Q::pressure, 0, "");
  const float temperatureR = rankineOf(f.temperatureF);
  const Result<float> z = zFactorAt(c, temperatureR, pressure, solved);
  if (!z) return z.diagnostic();
  const Computed<float> bg = gasFvf(temperatureR, *z, f.standardPressure, f.standardTemperature, pressure);
  if (!bg.ok()) return notComputable(Q::gasFvf, pressure);
  return bg.value;
}

GasViscosityOfGas gasViscosityOfFluid(const TableFluid& f) {
  return gasViscosityOfGas(gasMolecularWeight(f), viscosityTemperatureR(f));
}

Result<float> gasViscosityAt(const TableFluid& f, const GasCriticals& c, const GasViscosityOfGas& gas,
                             float pressure, const ZBatchResult* solved) {
  const std::array<float, 2> values = {f.temperatureF, pressure};
  if (auto d = firstMiss(kGasViscosityRanges, values)) return std::move(*d);
  const Result<float> z = zFactorAt(c, viscosityTemperatureR(f), pressure, solved);
  if (!z) return z.diagnostic();
  if (auto d = miss(kGasMolecularWeight, gasMolecularWeight(f))) return std::move(*d);
  const GasViscosityResult mu = gasViscosity(gas, pressure, *z);
  if (!mu.ok()) return notComputable(Q::gasViscosity, pressure);
  return mu.gasViscosity;
}

Result<float> gasViscosityAt(const TableFluid& f, const GasCriticals& c, float pressure) {
  return gasViscosityAt(f, c, gasViscosityOfFluid(f), pressure);
}

Result<float> brineFvfAt(const TableFluid& f, float pressure) {
  const Result<WaterFvfResult> r =
      waterFvfStep({WaterKind::gasSaturated, pressure, f.temperatureF, f.saltConcentration});
  if (!r) return r.diagnostic();
  return r->brineWaterFvf;
}

Result<float> brineCompressibilityAt(const TableFluid& f, float pressure) {
  const Result<WaterCompressibilityResult> r =
      waterCompressibilityStep({WaterCompressibilityKind::brine, pressure, f.temperatureF, f.saltConcentration});
  if (!r) return r.diagnostic();
  return r->compressibility;
}

Result<float> brineViscosityAt(const TableFluid& f, float pressure) {
  const Result<WaterViscosityResult> r = waterViscosityStep({f.temperatureF, pressure, f.saltConcentration});
  if (!r) return r.diagnostic();
  return r->brineViscosity;
}

Result<SpiveyBrineResult> spiveyBrineAt(const TableFluid& f, float pressure) {
  return spiveyBrineStep({.temperature = f.temperatureF, .pressure = pressure, .saltConcentration = f.saltConcentration});
}

}  // namespace marola
