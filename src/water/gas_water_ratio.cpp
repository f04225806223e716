#include "water/gas_water_ratio.hpp"

#include "input/stored_values.hpp"

namespace marola {

namespace {

constexpr double kPpmToWeightPercent = 0.0001;

}  // namespace

float saltWeightPercentFromPpm(float saltConcentration) {
  return toSingle(kPpmToWeightPercent * saltConcentration);
}

Computed<float> pureWaterGasWaterRatio(float pressure, float temperatureF) {
  const double t = temperatureF;
  const double p = pressure;
  const float c = toSingle(-8.75e-07 + (3.9e-09 - 1.02e-11 * t) * t);
  const float b = toSingle((-5.26e-05 + 1.48e-07 * t) * t + 0.0107);
  const float a = toSingle((0.00345 - 3.59e-05 * t) * t + 2.12);
  return singlePrecision((c * p + b) * p + a);
}

Computed<float> gasWaterSalinityFactor(float saltWeightPercent, float temperatureF) {
  return singlePrecision(1 - saltWeightPercent * (0.0753 - 0.000173 * temperatureF));
}

std::optional<Diagnostic> checkWaterRanges(const WaterRanges& ranges, float pressure, float temperatureF,
                                           float saltConcentration, bool withSalt) {
  if (auto d = checkRange(ranges[0], temperatureF)) return d;
  if (auto d = checkRange(ranges[1], pressure)) return d;
  if (withSalt) return checkRange(ranges[2], saltConcentration);
  return std::nullopt;
}

Result<GasWaterRatioResult> gasWaterRatiosOf(float pressure, float temperatureF, float saltWeightPercent) {
  const Computed<float> rsw = pureWaterGasWaterRatio(pressure, temperatureF);
  const Computed<float> f = gasWaterSalinityFactor(saltWeightPercent, temperatureF);
  const Computed<float> brine = singlePrecision(static_cast<double>(f.value) * rsw.value);
  if (!rsw.ok() || !f.ok() || !brine.ok()) {
    // The ratio grows with P^2; the factor alone fails only for a salt
    // content far beyond any brine.
    const bool byPressure = !rsw.ok() || f.ok();
    return problemDiagnostic(Problem::notComputable, byPressure ? Quantity::pressure : Quantity::temperature,
                             byPressure ? pressure : temperatureF, notComputableText("gas/water ratio", "Rsw"));
  }
  return GasWaterRatioResult{saltWeightPercent, rsw.value, f.value, brine.value};
}

Result<GasWaterRatioResult> gasWaterRatioStep(const GasWaterRatioInputs& in) {
  if (auto d = checkWaterRanges(kGasWaterRatioRanges, in.pressure, in.temperature, in.saltConcentration)) {
    return std::move(*d);
  }
  return gasWaterRatiosOf(in.pressure, in.temperature, saltWeightPercentFromPpm(in.saltConcentration));
}

}  // namespace marola
