#include "water/water_fvf.hpp"

#include <utility>

#include "input/stored_values.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

constexpr double kBrineReferenceTemperature = 60;  // deg F
constexpr std::string_view kRoutine = "Sub 24";

// c0 + c1 x + c2 x^2 into `stored`; false when beyond single precision.
bool quadratic(double c0, double c1, double c2, double x, float& stored) {
  return storeSingle(c0 + c1 * x + c2 * x * x, stored);
}

Diagnostic notComputable(Quantity quantity, float value, std::string_view result) {
  return problemDiagnostic(Problem::notComputable, quantity, value, notComputableText(kRoutine, result), "");
}

}  // namespace

WaterFvfCoefficients waterFvfCoefficients(WaterKind kind, float temperatureF) {
  const double t = temperatureF;
  WaterFvfCoefficients k;
  const bool stored = kind == WaterKind::gasFree
                          ? quadratic(0.9947, 5.8e-06, 1.02e-06, t, k.a) &&
                                quadratic(-4.228e-06, 1.8376e-08, -6.77e-11, t, k.b) &&
                                quadratic(1.3e-10, -1.3855e-12, 4.285e-15, t, k.c)
                          : quadratic(0.9911, 6.350001e-05, 8.5e-07, t, k.a) &&
                                quadratic(-1.093e-06, -3.497e-09, 4.57e-12, t, k.b) &&
                                quadratic(-5e-11, 6.429e-13, -1.43e-15, t, k.c);
  return stored ? k : withFault(WaterFvfCoefficients{}, Fault::notComputable);
}

Computed<float> waterFvf(WaterKind kind, float pressure, float temperatureF) {
  const WaterFvfCoefficients k = waterFvfCoefficients(kind, temperatureF);
  if (!k.ok()) return withFault(Computed<float>{}, k.fault);
  const double p = pressure;
  return singlePrecision((static_cast<double>(k.c) * p + k.b) * p + k.a);
}

Computed<float> brineWaterFvf(float waterFvf, float pressure, float temperatureF, float saltWeightPercent) {
  const double p = pressure;
  float d = 0;
  if (!storeSingle(static_cast<double>(temperatureF) - kBrineReferenceTemperature, d)) {
    return withFault(Computed<float>{}, Fault::notComputable);
  }
  const double correction =
      5.1e-08 * p + d * ((5.47e-06 - 1.95e-10 * p) + d * (-3.23e-08 + 8.5e-13 * p));
  return singlePrecision(static_cast<double>(waterFvf) * (1 + saltWeightPercent * correction));
}

std::optional<Diagnostic> checkWaterFvfConditions(float pressure, float temperatureF) {
  if (auto d = checkRange(kWaterFvfTemperatureRange, temperatureF)) return d;
  return checkRange(kWaterFvfPressureRange, pressure);
}

Result<FreshWaterFvfResult> freshWaterFvfStep(const FreshWaterFvfInputs& in) {
  if (auto d = checkWaterFvfConditions(in.pressure, in.temperature)) return std::move(*d);
  const Computed<float> bw = waterFvf(in.kind, in.pressure, in.temperature);
  if (!bw.ok()) {
    const bool byTemperature = !waterFvfCoefficients(in.kind, in.temperature).ok();
    return notComputable(byTemperature ? Quantity::temperature : Quantity::pressure,
                         byTemperature ? in.temperature : in.pressure, "Bw");
  }
  return FreshWaterFvfResult{bw.value};
}

Result<BrineWaterFvfResult> brineWaterFvfStep(const BrineWaterFvfInputs& in) {
  BrineWaterFvfResult weight;
  weight.saltWeightPercent = saltWeightPercentFromPpm(in.saltConcentration);
  if (auto d = checkRange(kWaterFvfSaltRange, in.saltConcentration)) return {std::move(*d), weight};
  BrineWaterFvfResult r{weight.saltWeightPercent, in.waterFvf, false};
  if (r.saltWeightPercent == 0) return r;
  const Computed<float> brine = brineWaterFvf(in.waterFvf, in.pressure, in.temperature, r.saltWeightPercent);
  if (!brine.ok()) {
    return {notComputable(Quantity::saltConcentration, in.saltConcentration, "the brine Bw"), weight};
  }
  r.brineWaterFvf = brine.value;
  r.saltCorrected = true;
  return r;
}

Result<WaterFvfResult> waterFvfStep(const WaterFvfInputs& in) {
  const Result<FreshWaterFvfResult> fresh = freshWaterFvfStep({.kind = in.kind,
                                                               .pressure = in.pressure,
                                                               .temperature = in.temperature});
  if (!fresh) return fresh.diagnostic();
  const Result<BrineWaterFvfResult> brine =
      brineWaterFvfStep({.waterFvf = fresh->waterFvf,
                         .pressure = in.pressure,
                         .temperature = in.temperature,
                         .saltConcentration = in.saltConcentration});
  if (!brine) return brine.diagnostic();
  return WaterFvfResult{fresh->waterFvf, brine->saltWeightPercent, brine->brineWaterFvf};
}

}  // namespace marola
