#include "tables/table_fluid.hpp"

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

// The ranges of the correlations' data as the options check them, in the
// order they check them. The screen words are the options' own business.
constexpr Range range(Quantity q, double low, double high) { return Range{q, low, high, "", "", Next::endOption}; }

// Vazquez and Beggs (1980).
constexpr std::array<Range, 3> kOilRanges = {
    {range(Q::separatorTemperature, 76, 150), range(Q::separatorPressure, 30, 535), range(Q::oilGravity, 15.3, 59.5)}};
constexpr Range kLightOilGasGravity = range(Q::gasGravity, .53, 1.259);
constexpr Range kLightOilPressure = range(Q::pressure, 14.7, 6025);
constexpr Range kHeavyOilGasGravity = range(Q::gasGravity, .511, 1.351);
constexpr Range kHeavyOilPressure = range(Q::pressure, 14.7, 4542);
constexpr Range kUndersaturatedGasGravity = range(Q::gasGravity, .511, 1.351);
constexpr Range kUndersaturatedPressure = range(Q::pressure, 111, 9485);
constexpr Range kUndersaturatedViscosityOilGravity = range(Q::oilGravity, 15.3, 59.5);
// Beggs and Robinson (1975).
constexpr Range kDeadOilTemperature = range(Q::temperature, 70, 295);
constexpr Range kDeadOilGravity = range(Q::oilGravity, 16, 58);
constexpr std::array<Range, 2> kLiveOilSeparator = {kOilRanges[0], kOilRanges[1]};
constexpr std::array<Range, 4> kLiveOilRanges = {{range(Q::oilGravity, 16, 58),
                                                  range(Q::solutionGasOilRatio, 20, 2070),
                                                  range(Q::temperature, 70, 295), range(Q::pressure, 14.7, 5675)}};
// Gas: pseudo-criticals, Z, Lee-Gonzalez-Eakin.
constexpr double kLowestGasGravity = 0.56;
constexpr Range kCondensateGasGravity = range(Q::gasGravity, 0.56, 1.3);
constexpr Range kReducedTemperature = range(Q::reducedTemperature, kMinReducedTemperature, kMaxReducedTemperature);
constexpr std::array<Range, 2> kGasViscosityRanges = {
    {range(Q::temperature, 40, 460), range(Q::pressure, 14.6999, 10000)}};
constexpr Range kGasMolecularWeight = range(Q::molecularWeight, 2, 200);
// The first range of `ranges` that `values` (in the same order) misses.
std::optional<Diagnostic> firstMiss(std::span<const Range> ranges, std::span<const float> values) {
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (auto d = checkRange(ranges[i], values[i])) return d;
  }
  return std::nullopt;
}

Diagnostic notComputable(Quantity q, float value) {
  return problemDiagnostic(Problem::notComputable, q, value, "");
}

float rankineOf(float temperatureF) { return static_cast<float>(units::rankine(temperatureF)); }

bool lightOil(const TableFluid& f) { return f.oilGravity > kHeavyOilGravityLimit; }

// The Vazquez-Beggs checks of the bubble point (no pressure) or of the
// gas/oil ratio and Bo at `pressure`.
std::optional<Diagnostic> vazquezBeggsMiss(const TableFluid& f, const float* pressure) {
  const std::array<float, 3> values = {f.separatorTemperature, f.separatorPressure, f.oilGravity};
  if (auto d = firstMiss(kOilRanges, values)) return d;
  if (auto d = checkRange(lightOil(f) ? kLightOilGasGravity : kHeavyOilGasGravity, f.gasGravity)) return d;
  if (pressure) return checkRange(lightOil(f) ? kLightOilPressure : kHeavyOilPressure, *pressure);
  return std::nullopt;
}

float correctedGravity(const TableFluid& f) {
  return separatorCorrectedGravity(f.gasGravity, f.oilGravity, f.separatorTemperature, f.separatorPressure);
}

// Rs at `pressure` after its checks (option 12).
Result<GasOilRatioResult> gasOilRatioAt(const TableFluid& f, float pressure) {
  if (auto d = vazquezBeggsMiss(f, &pressure)) return std::move(*d);
  const float temperatureR = rankineOf(f.temperatureF);
  if (!(temperatureR > 0)) return notComputable(Q::temperature, f.temperatureF);
  const GasOilRatioResult r = vazquezBeggsGasOilRatio(correctedGravity(f), f.oilGravity, pressure, temperatureR);
  if (!r.ok()) return notComputable(Q::solutionGasOilRatio, pressure);
  return r;
}

// The dead-oil viscosity after the checks of option 9; `temperatureChecked`
// for item 1, whose entry checks the temperature too.
Result<float> deadOilAt(const TableFluid& f, bool temperatureChecked) {
  if (temperatureChecked) {
    if (auto d = checkRange(kDeadOilTemperature, f.temperatureF)) return std::move(*d);
  }
  if (auto d = checkRange(kDeadOilGravity, f.oilGravity)) return std::move(*d);
  if (!(f.temperatureF > 0)) return notComputable(Q::temperature, f.temperatureF);
  const DeadOilViscosityResult r = deadOilViscosity(f.oilGravity, f.temperatureF);
  if (!r.ok()) return notComputable(Q::oilViscosity, f.temperatureF);
  return r.viscosity;
}

// Z for the gas at `temperatureR` and `pressure` after zfac's checks.
Result<float> zFactorAt(const GasCriticals& c, float temperatureR, float pressure) {
  if (c.pressure == 0 || c.temperature == 0) {
    return problemDiagnostic(Problem::zeroDivisor, c.pressure == 0 ? Q::criticalPressure : Q::criticalTemperature,
                             0, "");
  }
  const float pr = toSingle(static_cast<double>(pressure) / c.pressure);
  const float tr = toSingle(static_cast<double>(temperatureR) / c.temperature);
  if (auto d = checkRange(kReducedTemperature, tr)) return std::move(*d);
  if (!reducedPressureInRange(pr) || !reducedPressureSolvable(pr)) {
    Diagnostic d;
    d.quantity = Q::reducedPressure;
    d.value = pr;
    d.low = kMinSolvableReducedPressure;
    d.high = kMaxReducedPressure;
    return d;
  }
  const ZSolve z = solveZ(tr, pr);
  if (!z.ok()) return problemDiagnostic(Problem::notConverged, Q::zFactor, pr, "");
  return z.zFactor;
}

}  // namespace

Result<BubblePoint> bubblePointOfRatio(const TableFluid& f, float initialGasOilRatio) {
  if (auto d = vazquezBeggsMiss(f, nullptr)) return std::move(*d);
  if (!(initialGasOilRatio > 0)) {
    Diagnostic d = problemDiagnostic(Problem::outOfRange, Q::initialGasOilRatio, initialGasOilRatio, "");
    d.low = 0;
    d.high = std::numeric_limits<float>::max();
    return d;
  }
  const float temperatureR = rankineOf(f.temperatureF);
  if (!(temperatureR > 0)) return notComputable(Q::temperature, f.temperatureF);
  const float gravity = correctedGravity(f);
  if (!(gravity > 0) || !std::isfinite(gravity)) return notComputable(Q::correctedGasGravity, gravity);
  const BubblePointResult r = vazquezBeggsBubblePoint(initialGasOilRatio, gravity, f.oilGravity, temperatureR);
  if (!r.ok()) return notComputable(Q::bubblePointPressure, initialGasOilRatio);
  return BubblePoint{r.bubblePointPressure, initialGasOilRatio};
}

Result<BubblePoint> bubblePointAtPressure(const TableFluid& f, float bubblePointPressure) {
  const Result<GasOilRatioResult> rs = gasOilRatioAt(f, bubblePointPressure);
  if (!rs) return rs.diagnostic();
  return BubblePoint{bubblePointPressure, rs->solutionGasOilRatio};
}

Result<SaturatedOilFvf> saturatedOilFvfAt(const TableFluid& f, float pressure) {
  const Result<GasOilRatioResult> rs = gasOilRatioAt(f, pressure);
  if (!rs) return rs.diagnostic();
  const SaturatedOilFvfResult bo =
      saturatedOilFvf(rs->solutionGasOilRatio, f.temperatureF, f.oilGravity, correctedGravity(f));
  if (!bo.ok()) return notComputable(Q::oilFvf, pressure);
  return SaturatedOilFvf{rs->solutionGasOilRatio, bo.oilFvf};
}

Result<float> saturatedOilViscosityAt(const TableFluid& f, float pressure) {
  const Result<float> dead = deadOilAt(f, true);
  if (!dead) return dead.diagnostic();
  const Result<GasOilRatioResult> rs = gasOilRatioAt(f, pressure);
  if (!rs) return rs.diagnostic();
  if (auto d = firstMiss(kLiveOilSeparator, std::array<float, 2>{f.separatorTemperature, f.separatorPressure})) {
    return std::move(*d);
  }
  const std::array<float, 4> values = {f.oilGravity, rs->solutionGasOilRatio, f.temperatureF, pressure};
  if (auto d = firstMiss(kLiveOilRanges, values)) return std::move(*d);
  const LiveOilViscosityResult mu = liveOilViscosity(rs->solutionGasOilRatio, *dead);
  if (!mu.ok()) return notComputable(Q::oilViscosity, pressure);
  return mu.viscosity;
}

Result<float> undersaturatedOilFvfAt(const TableFluid& f, const BubblePoint& bubble, float bubblePointOilFvf,
                                     float pressure) {
  if (auto d = checkRange(kUndersaturatedPressure, pressure)) return std::move(*d);
  // co = A / P: A is co at 1 psia.
  const CompressibilityResult a = undersaturatedOilCompressibility(bubble.solutionGasOilRatio, f.temperatureF,
                                                                   correctedGravity(f), f.oilGravity, 1);
  if (!a.ok()) return notComputable(Q::oilCompressibility, pressure);
  const float bo = integratedUndersaturatedOilFvf(bubblePointOilFvf, a.compressibility, bubble.pressure, pressure);
  if (!std::isfinite(bo) || !(bo > 0)) return notComputable(Q::oilFvf, pressure);
  return bo;
}

Result<float> undersaturatedOilViscosityAt(const TableFluid& f, const BubblePoint& bubble, float pressure) {
  const Result<GasOilRatioResult> rs = gasOilRatioAt(f, pressure);
  if (!rs) return rs.diagnostic();
  if (auto d = checkRange(kUndersaturatedViscosityOilGravity, f.oilGravity)) return std::move(*d);
  if (auto d = checkRange(kUndersaturatedGasGravity, f.gasGravity)) return std::move(*d);
  if (auto d = checkRange(kUndersaturatedPressure, pressure)) return std::move(*d);
  const Result<float> dead = deadOilAt(f, false);
  if (!dead) return dead.diagnostic();
  const LiveOilViscosityResult atBubblePoint = liveOilViscosity(bubble.solutionGasOilRatio, *dead);
  if (!atBubblePoint.ok()) return notComputable(Q::oilViscosity, pressure);
  const UndersaturatedViscosityResult mu =
      undersaturatedOilViscosity(atBubblePoint.viscosity, pressure, bubble.pressure);
  if (!mu.ok()) return notComputable(Q::oilViscosity, pressure);
  return mu.viscosity;
}

Result<GasCriticals> gasCriticalsOf(const TableFluid& f) {
  const PseudoCriticalInputs in{f.gasGravity, f.co2Fraction, f.h2sFraction, f.n2Fraction};
  if (f.gasGravity < kLowestGasGravity) {
    if (auto d = checkRange(kCondensateGasGravity, f.gasGravity)) return std::move(*d);
  }
  if (!checkMoleFractions(in).empty()) {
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
  if (!checkHydrocarbonGravity(in).empty()) {
    return problemDiagnostic(Problem::invalid, Q::gasGravity, f.gasGravity,
                             "the gas gravity is too low for its N2, CO2 and H2S");
  }
  if (auto d = checkRange(kCondensateGasGravity, f.gasGravity)) return std::move(*d);
  const PseudoCriticalResult r = pseudoCritical(in, GasCorrelation::condensate);
  if (!checkCorrection(r, in).empty()) return notComputable(Q::pseudoCriticalPressure, f.gasGravity);
  return GasCriticals{r.correctedCriticalPressure, r.correctedCriticalTemperature};
}

Result<float> gasFvfAt(const TableFluid& f, const GasCriticals& c, float pressure) {
  if (pressure == 0) return problemDiagnostic(Problem::zeroDivisor, Q::pressure, 0, "");
  const float temperatureR = rankineOf(f.temperatureF);
  const Result<float> z = zFactorAt(c, temperatureR, pressure);
  if (!z) return z.diagnostic();
  const Computed<float> bg = gasFvf(temperatureR, *z, f.standardPressure, units::kStandardTemperature, pressure);
  if (!bg.ok()) return notComputable(Q::gasFvf, pressure);
  return bg.value;
}

Result<float> gasViscosityAt(const TableFluid& f, const GasCriticals& c, float pressure) {
  // On the correlation's own Rankine offset.
  const std::array<float, 2> values = {f.temperatureF, pressure};
  if (auto d = firstMiss(kGasViscosityRanges, values)) return std::move(*d);
  const float temperatureR = static_cast<float>(units::kViscosityRankineOffset + f.temperatureF);
  const Result<float> z = zFactorAt(c, temperatureR, pressure);
  if (!z) return z.diagnostic();
  const float molecularWeight = toSingle(units::kAirMolecularWeight * f.gasGravity);
  if (auto d = checkRange(kGasMolecularWeight, molecularWeight)) return std::move(*d);
  const GasViscosityResult mu = gasViscosity(molecularWeight, pressure, *z, temperatureR);
  if (!mu.ok()) return notComputable(Q::gasViscosity, pressure);
  return mu.gasViscosity;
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

}  // namespace marola
