#include "water/water_viscosity.hpp"

#include <cmath>
#include <utility>

#include "input/stored_values.hpp"
#include "input/units.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

constexpr double kPsiPerMpa = 145.03894;
constexpr double kKpaPerPsi = 6.8947;
constexpr double kPsiPerBar = 14.504;

// The name the messages give this calculation.
constexpr std::string_view kRoutine = "prop 18";

Diagnostic notComputable(Quantity quantity, float value, std::string_view result) {
  return problemDiagnostic(Problem::notComputable, quantity, value, notComputableText(kRoutine, result), "");
}

}  // namespace

WaterTemperatures waterTemperatures(float temperatureF) {
  WaterTemperatures t;
  // Divided by 1.8 as the formula is written (see units::kelvin).
  t.kelvin = toSingle(units::kelvin(temperatureF));
  t.celsius = toSingle(static_cast<double>(t.kelvin) - si::kelvinAtZeroCelsius);
  return t;
}

SaturationPressure keenanKeyesSaturationPressure(float temperatureK, float temperatureC) {
  SaturationPressure p;
  const Computed<float> tau = singlePrecision(1000.0 / temperatureK);
  if (!tau.ok()) return withFault(p, tau.fault);
  const double x = 0.65 - 0.01 * temperatureC;
  float sum = 0;
  double power = 1;  // x^(i-1) by repeated multiplication: signed for x < 0
  for (float coefficient : kSaturationCoefficients) {
    if (!storeSingle(sum + coefficient * power, sum)) return withFault(p, Fault::notComputable);
    power *= x;
  }
  const double exponent =
      1e-05 * static_cast<double>(tau.value) * (static_cast<double>(kWaterCriticalTemperatureC) - temperatureC) * sum;
  if (!storeSingle(std::exp(exponent) * kWaterCriticalPressureBar / 10, p.mpa) ||
      !storeSingle(kPsiPerMpa * p.mpa, p.psia) || !storeSingle(kKpaPerPsi * p.psia, p.kpa)) {
    return withFault(SaturationPressure{}, Fault::notComputable);
  }
  return p;
}

Computed<float> waterSaturationPressure(float temperatureF) {
  const WaterTemperatures t = waterTemperatures(temperatureF);
  const SaturationPressure p = keenanKeyesSaturationPressure(t.kelvin, t.celsius);
  Computed<float> r;
  if (!p.ok()) return withFault(r, p.fault);
  r.value = p.psia;
  return r;
}

Computed<float> waterViscosity(float temperatureK, float pressureBar, float saturationPressureBar) {
  const double t = temperatureK;
  const double atSaturation = std::pow(10.0, 247.8 / (t - 140)) * 0.02414;
  const double pressureFactor =
      1 + 1.0467e-06 * (static_cast<double>(pressureBar) - saturationPressureBar) * (t - 305);
  return singlePrecision(atSaturation * pressureFactor);
}

Computed<float> waterViscosityAt(float temperatureF, float pressure) {
  const WaterTemperatures t = waterTemperatures(temperatureF);
  const SaturationPressure saturation = keenanKeyesSaturationPressure(t.kelvin, t.celsius);
  if (!saturation.ok()) return withFault(Computed<float>{}, saturation.fault);
  return waterViscosity(t.kelvin, toSingle(pressure / kPsiPerBar), toSingle(saturation.psia / kPsiPerBar));
}

Computed<float> brineViscosity(float waterViscosity, float saltWeightPercent, float temperatureF) {
  if (!(saltWeightPercent >= 0) || !(temperatureF >= 0)) return withFault(Computed<float>{}, Fault::notComputable);
  const double salt = saltWeightPercent;
  const float root = toSingle(std::sqrt(salt));
  const float power15 = toSingle(static_cast<double>(root) * salt);
  const float power25 = toSingle(static_cast<double>(power15) * salt);
  const double t = temperatureF;
  const double factor = (1 - 0.00187 * root + 0.000218 * power25) +
                        (std::sqrt(t) - 0.0135 * t) * (0.00276 * salt - 0.000344 * power15);
  return singlePrecision(static_cast<double>(waterViscosity) * factor);
}

std::optional<Diagnostic> checkSaturationPressureTemperature(float temperatureF) {
  return checkRange(kSaturationPressureTemperatureRange, temperatureF);
}

std::optional<Diagnostic> checkWaterViscosityTemperature(float temperatureF) {
  return checkRange(kWaterViscosityTemperatureRange, temperatureF);
}

Result<SaturationPressureResult> saturationPressureStep(const SaturationPressureInputs& in) {
  if (auto d = checkSaturationPressureTemperature(in.temperature)) return std::move(*d);
  const WaterTemperatures t = waterTemperatures(in.temperature);
  const SaturationPressure p = keenanKeyesSaturationPressure(t.kelvin, t.celsius);
  if (!p.ok()) return notComputable(Quantity::temperature, in.temperature, "the saturation pressure");
  return SaturationPressureResult{t.kelvin, t.celsius, p.psia, p.kpa};
}

Result<PureWaterViscosityResult> pureWaterViscosityStep(const PureWaterViscosityInputs& in) {
  Range pressureRange = kWaterViscosityPressureRange;
  pressureRange.low = in.saturationPressure;
  if (auto d = checkRange(pressureRange, in.pressure)) return std::move(*d);
  const float pressureBar = toSingle(in.pressure / kPsiPerBar);
  const float saturationBar = toSingle(in.saturationPressure / kPsiPerBar);
  const Computed<float> water = waterViscosity(waterTemperatures(in.temperature).kelvin, pressureBar, saturationBar);
  if (!water.ok()) return notComputable(Quantity::temperature, in.temperature, "the viscosity");
  return PureWaterViscosityResult{pressureBar, water.value};
}

Result<BrineViscosityResult> brineViscosityStep(const BrineViscosityInputs& in) {
  if (auto d = checkRange(kWaterViscositySaltRange, in.saltConcentration)) return std::move(*d);
  const float salt = saltWeightPercentFromPpm(in.saltConcentration);
  const Computed<float> brine = brineViscosity(in.waterViscosity, salt, in.temperature);
  if (!brine.ok()) return notComputable(Quantity::saltConcentration, in.saltConcentration, "the brine viscosity");
  return BrineViscosityResult{salt, brine.value};
}

Result<WaterViscosityResult> waterViscosityStep(const WaterViscosityInputs& in) {
  if (auto d = checkSaturationPressureTemperature(in.temperature)) return std::move(*d);
  if (auto d = checkWaterViscosityTemperature(in.temperature)) return std::move(*d);
  const Result<SaturationPressureResult> saturation = saturationPressureStep({.temperature = in.temperature});
  if (!saturation) return saturation.diagnostic();
  const Result<PureWaterViscosityResult> water =
      pureWaterViscosityStep({.temperature = in.temperature,
                              .pressure = in.pressure,
                              .saturationPressure = saturation->saturationPressure});
  if (!water) return water.diagnostic();
  const Result<BrineViscosityResult> brine =
      brineViscosityStep({.waterViscosity = water->waterViscosity,
                          .temperature = in.temperature,
                          .saltConcentration = in.saltConcentration});
  if (!brine) return brine.diagnostic();
  return WaterViscosityResult{saturation->temperatureK,  saturation->temperatureC, saturation->saturationPressure,
                              saturation->saturationPressureKpa, water->pressureBar,  water->waterViscosity,
                              brine->saltWeightPercent,          brine->brineViscosity};
}

}  // namespace marola
