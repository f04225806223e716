#include "gas/gas_fvf.hpp"

#include <cmath>

#include "input/units.hpp"

namespace marola {

namespace {

Diagnostic zeroEntry(Quantity quantity, const char* entry) {
  return problemDiagnostic(Problem::zeroDivisor, quantity, 0, zeroDivisorText("gas formation vol. factor", entry), "",
                           Next::endOption);
}

}  // namespace

Computed<float> gasFvf(float temperatureR, float zFactor, float standardPressure, float standardTemperature,
                       float pressure) {
  return singlePrecision((static_cast<double>(temperatureR) * zFactor * standardPressure) /
                         (static_cast<double>(standardTemperature) * pressure));
}

Result<GasFvfOutputs> gasFvfStep(const GasFvfInputs& in) {
  GasFvfOutputs out;
  out.temperatureR = static_cast<float>(units::rankine(in.temperature));
  out.standardTemperature = units::kStandardTemperature;
  out.standardPressure =
      in.standardPressure == 0 ? static_cast<float>(units::kDefaultStandardPressure) : in.standardPressure;

  // Pr, Tr and Bg divide by these.
  if (in.pressure == 0) return {zeroEntry(Quantity::pressure, "Pressure"), out};
  if (in.criticalPressure == 0) return {zeroEntry(Quantity::criticalPressure, "Crit. P"), out};
  if (in.criticalTemperature == 0) return {zeroEntry(Quantity::criticalTemperature, "Crit. T"), out};
  if (!inRange(kStandardPressureRange, out.standardPressure)) return {*checkRange(kStandardPressureRange, out.standardPressure), out};

  if (auto d = solveZInto(out, in.pressure, out.temperatureR, in.criticalPressure, in.criticalTemperature)) {
    return {std::move(*d), out};
  }

  const Computed<float> bg =
      gasFvf(out.temperatureR, out.z.zFactor, out.standardPressure, out.standardTemperature, in.pressure);
  if (!bg.ok()) {
    return {problemDiagnostic(Problem::notComputable, Quantity::pressure, in.pressure,
                              notComputableText("gas formation vol. factor", "Bg"), "", Next::endOption),
            out};
  }
  out.gasFvf = bg.value;
  return out;
}

}  // namespace marola
