#include "water/water_compressibility.hpp"

#include <cmath>
#include <string>

#include "input/stored_values.hpp"

namespace marola {

namespace {

constexpr WaterCompressibilityKind kFirstKind = WaterCompressibilityKind::water;
constexpr WaterCompressibilityKind kLastKind = WaterCompressibilityKind::gasSaturatedBrine;

Diagnostic notComputable(Quantity quantity, float value, std::string_view routine, std::string_view result) {
  return problemDiagnostic(Problem::notComputable, quantity, value, notComputableText(routine, result));
}

}  // namespace

Computed<float> pureWaterCompressibility(float pressure, float temperatureF) {
  const double p = pressure;
  const double t = temperatureF;
  const float a = toSingle(3.8546 - 0.000134 * p);
  const float b = toSingle(-0.01052 + 4.77e-07 * p);
  const float c = toSingle(3.9267e-05 - 8.8e-10 * p);
  return singlePrecision(1e-06 * ((c * t + b) * t + a));
}

Computed<float> gasSaturatedCompressibility(float waterCompressibility, float gasWaterRatio) {
  return singlePrecision((0.0089 * gasWaterRatio + 1) * waterCompressibility);
}

Computed<float> brineCompressibilityOf(float baseCompressibility, float saltWeightPercent, float temperatureF) {
  if (!(saltWeightPercent >= 0)) return withFault(Computed<float>{}, Fault::notComputable);
  const double t = temperatureF;
  const double factor = 1 + std::pow(static_cast<double>(saltWeightPercent), 0.7) *
                                (-0.052 + (0.00027 + (-1.14e-06 + 1.121e-09 * t) * t) * t);
  return singlePrecision(factor * baseCompressibility);
}

Result<PureWaterCompressibilityResult> pureWaterCompressibilityStep(const PureWaterCompressibilityInputs& in) {
  const Computed<float> cw = pureWaterCompressibility(in.pressure, in.temperature);
  if (!cw.ok()) return notComputable(Quantity::temperature, in.temperature, "water compressibility", "cw");
  return PureWaterCompressibilityResult{cw.value};
}

Result<BrineFactorResult> brineFactorStep(const BrineFactorInputs& in) {
  const Computed<float> cb = brineCompressibilityOf(in.baseCompressibility, in.saltWeightPercent, in.temperature);
  if (!cb.ok()) return notComputable(Quantity::saltConcentration, in.saltConcentration, "brine compressibility", "cb");
  return BrineFactorResult{cb.value};
}

Result<WaterCompressibilityResult> waterCompressibilityStep(const WaterCompressibilityInputs& in) {
  const auto kind = static_cast<std::uint8_t>(in.kind);
  if (kind < static_cast<std::uint8_t>(kFirstKind) || kind > static_cast<std::uint8_t>(kLastKind)) {
    // The screen never asks for such a kind (its menu refuses the key), so
    // the text is for library callers.
    return problemDiagnostic(Problem::invalid, Quantity::none, kind,
                             "no water compressibility of kind " + std::to_string(kind) +
                                 " (1 water, 2 gas-saturated water, 3 brine, 4 gas-saturated brine)",
                             "");
  }
  if (auto d = checkWaterRanges(kWaterCompressibilityRanges, in.pressure, in.temperature, in.saltConcentration,
                                usesSalt(in.kind))) {
    return std::move(*d);
  }

  WaterCompressibilityResult r;
  r.saltWeightPercent = saltWeightPercentFromPpm(in.saltConcentration);
  const auto cw = pureWaterCompressibilityStep({.pressure = in.pressure, .temperature = in.temperature});
  if (!cw) return cw.diagnostic();
  r.waterCompressibility = cw->waterCompressibility;
  r.compressibility = r.waterCompressibility;

  if (gasSaturated(in.kind)) {
    const Result<GasWaterRatioResult> ratios = gasWaterRatiosOf(in.pressure, in.temperature, r.saltWeightPercent);
    if (!ratios) return ratios.diagnostic();
    r.gasWaterRatio = ratios->gasWaterRatio;
    r.salinityFactor = ratios->salinityFactor;
    r.brineGasWaterRatio = ratios->brineGasWaterRatio;
    const Computed<float> cwg = gasSaturatedCompressibility(r.waterCompressibility, r.gasWaterRatio);
    if (!cwg.ok()) return notComputable(Quantity::pressure, in.pressure, "water compressibility", "cw,g");
    r.gasSaturatedWaterCompressibility = cwg.value;
    r.compressibility = cwg.value;
  }

  if (usesSalt(in.kind)) {
    r.brineBaseCompressibility = gasSaturated(in.kind) ? r.gasSaturatedWaterCompressibility : r.waterCompressibility;
    const auto cb =
        brineFactorStep({.baseCompressibility = r.brineBaseCompressibility,
                         .saltConcentration = in.saltConcentration,
                         .saltWeightPercent = r.saltWeightPercent,
                         .temperature = in.temperature});
    if (!cb) return cb.diagnostic();
    r.brineCompressibility = cb->brineCompressibility;
    r.compressibility = r.brineCompressibility;
  }
  return r;
}

}  // namespace marola
