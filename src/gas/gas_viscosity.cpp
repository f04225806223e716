#include "gas/gas_viscosity.hpp"

#include <cmath>
#include <optional>

#include "input/units.hpp"

namespace marola {

namespace {

Diagnostic zeroEntry(Quantity quantity, const char* entry) {
  return problemDiagnostic(Problem::zeroDivisor, quantity, 0, zeroDivisorText("gas viscosity", entry), "",
                           Next::endOption);
}

}  // namespace

GasViscosityOfGas gasViscosityOfGas(float molecularWeight, float temperatureR) {
  GasViscosityOfGas g;
  const double m = molecularWeight;
  const double t = temperatureR;
  g.molecularWeight = m;
  g.temperatureR = t;
  g.viscosityX = static_cast<float>(986 / t + 3.5 + 0.01 * m);
  g.viscosityY = static_cast<float>(2.4 - 0.2 * g.viscosityX);
  const float a = static_cast<float>(std::pow(t, 1.5));
  const float d = static_cast<float>((209 + 19 * m + t) * 10000.0);
  g.factor = static_cast<float>(a * (0.02 * m + 9.399999) / d);
  return g;
}

GasViscosityResult gasViscosity(const GasViscosityOfGas& gas, float pressure, float zFactor) {
  GasViscosityResult r;
  const double m = gas.molecularWeight;
  const double t = gas.temperatureR;
  const float gasConstant = 669.8f;  // held in single precision
  r.gasDensity = static_cast<float>((m * pressure) / (static_cast<double>(gasConstant) * zFactor * t));
  r.viscosityX = gas.viscosityX;
  r.viscosityY = gas.viscosityY;
  const float k = gas.factor;
  r.gasViscosity =
      static_cast<float>(k * std::exp(static_cast<double>(r.viscosityX) *
                                      std::pow(static_cast<double>(r.gasDensity), static_cast<double>(r.viscosityY))));
  if (!std::isfinite(r.gasViscosity) || !std::isfinite(r.gasDensity)) r.fault = Fault::notComputable;
  return r;
}

GasViscosityResult gasViscosity(float molecularWeight, float pressure, float zFactor, float temperatureR) {
  return gasViscosity(gasViscosityOfGas(molecularWeight, temperatureR), pressure, zFactor);
}

Result<GasViscosityOutputs> gasViscosityStep(const GasViscosityInputs& in) {
  GasViscosityOutputs out;
  out.temperatureR = static_cast<float>(units::kViscosityRankineOffset + in.temperature);  // T + 460 here

  // Each range refusal carries what was set before it.
  const auto refusedBy = [&](const Range& range, float value) -> std::optional<Result<GasViscosityOutputs>> {
    if (inRange(range, value)) return std::nullopt;
    return Result<GasViscosityOutputs>{*checkRange(range, value), out};
  };
  if (auto r = refusedBy(kGasViscosityTemperatureRange, in.temperature)) return std::move(*r);
  if (auto r = refusedBy(kGasViscosityPressureRange, in.pressure)) return std::move(*r);

  // Pr and Tr divide by these.
  if (in.criticalPressure == 0) return {zeroEntry(Quantity::criticalPressure, "Crit. P"), out};
  if (in.criticalTemperature == 0) return {zeroEntry(Quantity::criticalTemperature, "Crit. T"), out};
  if (auto d = solveZInto(out, in.pressure, out.temperatureR, in.criticalPressure, in.criticalTemperature)) {
    return {std::move(*d), out};
  }

  // The molecular weight is checked only once Z is known.
  if (auto r = refusedBy(kGasViscosityMolecularWeightRange, in.molecularWeight)) return std::move(*r);

  const GasViscosityResult r = gasViscosity(in.molecularWeight, in.pressure, out.z.zFactor, out.temperatureR);
  if (!r.ok()) {
    return {problemDiagnostic(Problem::notComputable, Quantity::pressure, in.pressure,
                              "ERROR: in gas viscosity, the viscosity cannot be computed for these inputs", "",
                              Next::endOption),
            out};
  }
  out.gasDensity = r.gasDensity;
  out.viscosityX = r.viscosityX;
  out.viscosityY = r.viscosityY;
  out.gasViscosity = r.gasViscosity;
  return out;
}

}  // namespace marola
