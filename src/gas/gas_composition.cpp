#include "gas/gas_composition.hpp"

#include "input/units.hpp"

namespace marola {

namespace {

// Nothing when the composition can be used.
std::optional<Diagnostic> compositionRefusal(const Composition& composition) {
  if (isUsableComposition(composition)) return std::nullopt;
  Diagnostic d = problemDiagnostic(Problem::invalid, Quantity::componentCount, composition.componentCount,
                                   "ERROR: no gas composition in memory.  Please enter one.");
  d.reason =
      "cannot be used: a composition is 1 to 20 entries of known components whose mol % add up to more than 0";
  return d;
}

Diagnostic specificHeatsRefusal(Problem problem, Quantity quantity, float value, const char* text,
                                std::string_view reason) {
  Diagnostic d = problemDiagnostic(problem, quantity, value, text, "", Next::endOption);
  d.reason = reason;
  return d;
}

}  // namespace

Result<CompositionGravityOutputs> compositionGravityStep(const CompositionInputs& in) {
  if (auto d = compositionRefusal(in.composition)) return std::move(*d);
  return CompositionGravityOutputs{mixtureGravity(in.components, in.composition)};
}

Result<NetHeatingValueOutputs> netHeatingValueStep(const CompositionInputs& in) {
  if (auto d = compositionRefusal(in.composition)) return std::move(*d);
  return NetHeatingValueOutputs{mixtureNetHeatingValue(in.components, in.composition)};
}

Result<GrossHeatingValues> grossHeatingValueStep(const CompositionInputs& in) {
  if (auto d = compositionRefusal(in.composition)) return std::move(*d);
  return mixtureGrossHeatingValues(in.components, in.composition);
}

Result<SpecificHeatsOutputs> specificHeatsStep(const SpecificHeatsInputs& in) {
  if (auto d = compositionRefusal(in.composition)) return std::move(*d);
  SpecificHeatsOutputs out;
  out.temperatureR = toSingle(units::rankine(in.temperature));
  out.gasGravity = mixtureGravity(in.components, in.composition);
  if (!inRange(kSpecificHeatTemperatureRange, in.temperature)) {
    return {*checkRange(kSpecificHeatTemperatureRange, in.temperature), out};
  }
  const SpecificHeats heats = mixtureSpecificHeats(in.components, in.composition, out.gasGravity, out.temperatureR);
  if (!heats.ok()) {
    if (heats.molecularWeight == 0) {
      return {specificHeatsRefusal(Problem::zeroDivisor, Quantity::gasGravity, out.gasGravity,
                                   "ERROR in sub1: gas gravity= 0 , specific heats cannot be computed.", {}),
              out};
    }
    return {specificHeatsRefusal(Problem::notComputable, Quantity::temperature, in.temperature,
                                 "ERROR in sub1: Cv= 0 , Cp/Cv cannot be computed.",
                                 "gives a Cv of 0 for this gas: Cp/Cv cannot be computed"),
            out};
  }
  out.molecularWeight = heats.molecularWeight;
  out.cp = heats.cp;
  out.cv = heats.cv;
  out.ratio = heats.ratio;
  return out;
}

Result<CompositionCriticalsOutputs> compositionCriticalsStep(const CompositionInputs& in) {
  if (auto d = compositionRefusal(in.composition)) return std::move(*d);
  CompositionCriticalsOutputs out;
  const PseudoCriticalSums sums = mixturePseudoCritical(in.components, in.composition);
  out.pseudoCritical.pseudoCriticalTemperature = sums.temperatureR;
  out.pseudoCritical.pseudoCriticalPressure = sums.pressure;
  out.pseudoCritical.correctedCriticalTemperature = sums.temperatureR;
  out.pseudoCritical.correctedCriticalPressure = sums.pressure;
  out.gasGravity = mixtureGravity(in.components, in.composition);
  const NonHydrocarbonFractions f = mixtureNonHydrocarbons(in.components, in.composition);
  out.co2Fraction = f.co2;
  out.h2sFraction = f.h2s;
  out.n2Fraction = f.n2;
  if (f.co2 == 0 && f.h2s == 0) {
    out.route = CompositionCriticalsRoute::sweet;
    return out;
  }
  if (f.co2 == 1 || f.h2s == 1) {
    out.route = CompositionCriticalsRoute::pureAcidGas;
    return out;
  }
  out.route = CompositionCriticalsRoute::gravityRoute;
  const Result<PseudoCriticalResult> r = pseudoCriticalStep({.gasGravity = out.gasGravity,
                                                             .co2Fraction = f.co2,
                                                             .h2sFraction = f.h2s,
                                                             .n2Fraction = f.n2,
                                                             .correlation = GasCorrelation::condensate,
                                                             .checkLowerGravity = false});
  if (!r) return {r.diagnostic(), out};
  out.pseudoCritical = *r;
  return out;
}

}  // namespace marola
