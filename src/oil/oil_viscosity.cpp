#include "oil/oil_viscosity.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "input/stored_values.hpp"
#include "oil/bubble_point.hpp"
#include "oil/range_checks.hpp"

namespace marola {

namespace {

constexpr const char* kRoutine = "prop. 9";

Diagnostic notComputable(Quantity quantity, std::string_view result) {
  return problemDiagnostic(Problem::notComputable, quantity, std::numeric_limits<float>::quiet_NaN(),
                           notComputableText(kRoutine, result), kTryAgain, Next::retry);
}

// mu_ob at Rs = Rsb from the dead-oil viscosity, then the viscosity at
// `pressure` above the bubble point; the pressure and the ranges checked.
Result<UndersaturatedViscosityOfDeadOilResult> aboveBubblePointFromDeadOil(float pressure, float bubblePointPressure,
                                                                           float initialGasOilRatio,
                                                                           float deadOilViscosity) {
  const auto live =
      liveOilViscosityStep({.solutionGasOilRatio = initialGasOilRatio, .deadOilViscosity = deadOilViscosity});
  if (!live) return live.diagnostic();
  const UndersaturatedViscosityResult mu =
      undersaturatedOilViscosity(live->liveOilViscosity, pressure, bubblePointPressure);
  if (!mu.ok()) return notComputable(Quantity::oilViscosity, "oil viscosity");
  return UndersaturatedViscosityOfDeadOilResult{.liveOilViscosity = live->liveOilViscosity,
                                                .undersaturatedOilViscosity = mu.viscosity};
}

}  // namespace

DeadOilViscosityResult deadOilViscosity(float oilGravity, float temperatureF) {
  DeadOilViscosityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (!(temperatureF > 0)) return r;
  float z = 0;
  float y = 0;
  float x = 0;
  float mu = 0;
  if (!storeSingle(3.0324 - 0.02023 * oilGravity, z)) return r;
  if (!storeSingle(std::pow(10.0, static_cast<double>(z)), y)) return r;
  if (!storeSingle(y * std::pow(static_cast<double>(temperatureF), -1.163), x)) return r;
  if (!storeSingle(std::pow(10.0, static_cast<double>(x)) - 1, mu)) return r;
  r.fault = Fault::none;
  r.z = z;
  r.y = y;
  r.x = x;
  r.viscosity = mu;
  return r;
}

LiveOilViscosityResult liveOilViscosity(float solutionGasOilRatio, float deadOilViscosity) {
  LiveOilViscosityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  const double rs = solutionGasOilRatio;
  if (!(rs + 100 > 0) || !(deadOilViscosity >= 0)) return r;
  // B and A are stored values, single precision like every other.
  float b = 0;
  float a = 0;
  if (!storeSingle(5.44 * std::pow(rs + 150, -0.338), b)) return r;
  if (!storeSingle(10.715 * std::pow(rs + 100, -0.515), a)) return r;
  float mu = 0;
  if (!storeSingle(a * std::pow(static_cast<double>(deadOilViscosity), static_cast<double>(b)), mu)) return r;
  r.fault = Fault::none;
  r.a = a;
  r.b = b;
  r.viscosity = mu;
  return r;
}

UndersaturatedViscosityExponent undersaturatedViscosityExponent(float pressure) {
  UndersaturatedViscosityExponent r;
  r.fault = Fault::notComputable;  // until m is a finite single
  if (!(pressure > 0)) return r;
  const double p = pressure;
  float m = 0;
  if (!storeSingle(2.6 * std::pow(p, 1.187) * std::exp(-8.98e-05 * p - 11.513), m)) return r;
  r.fault = Fault::none;
  r.m = m;
  return r;
}

UndersaturatedViscosityResult undersaturatedOilViscosity(float bubblePointViscosity, float pressure,
                                                         float bubblePointPressure,
                                                         const UndersaturatedViscosityExponent& exponent) {
  UndersaturatedViscosityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (!(pressure > 0) || !(bubblePointPressure > 0) || !exponent.ok()) return r;
  const double p = pressure;
  const float m = exponent.m;
  float mu = 0;
  if (!storeSingle(bubblePointViscosity * std::pow(p / bubblePointPressure, static_cast<double>(m)), mu)) return r;
  r.fault = Fault::none;
  r.m = m;
  r.viscosity = mu;
  return r;
}

UndersaturatedViscosityResult undersaturatedOilViscosity(float bubblePointViscosity, float pressure,
                                                         float bubblePointPressure) {
  return undersaturatedOilViscosity(bubblePointViscosity, pressure, bubblePointPressure,
                                    undersaturatedViscosityExponent(pressure));
}

Result<DeadOilViscosityStepResult> deadOilViscosityStep(const DeadOilViscosityInputs& in, DeadOilChecks checks) {
  if (checks == DeadOilChecks::temperatureAndGravity) {
    if (auto d = checkRange(kDeadOilTemperatureRange, in.temperature)) return std::move(*d);
  }
  if (auto d = checkRange(kDeadOilGravityRange, in.oilGravity)) return std::move(*d);
  // T^-1.163 has no real value at or below 0 deg F (only the gravity-only
  // checks let such a temperature through).
  if (auto d = checkRange(kDeadOilPositiveTemperatureRange, in.temperature)) return std::move(*d);
  const DeadOilViscosityResult r = deadOilViscosity(in.oilGravity, in.temperature);
  if (!r.ok()) return notComputable(Quantity::oilViscosity, "dead oil viscosity");
  return DeadOilViscosityStepResult{r.viscosity};
}

Result<LiveOilViscosityStepResult> liveOilViscosityStep(const LiveOilViscosityInputs& in) {
  const LiveOilViscosityResult r = liveOilViscosity(in.solutionGasOilRatio, in.deadOilViscosity);
  if (!r.ok()) return notComputable(Quantity::oilViscosity, "live oil viscosity");
  return LiveOilViscosityStepResult{r.viscosity};
}

Result<SaturatedOilViscosityResult> saturatedOilViscosityStep(const SaturatedOilViscosityInputs& in) {
  SaturatedOilViscosityResult r;
  const auto dead = deadOilViscosityStep({.oilGravity = in.oilGravity, .temperature = in.temperature});
  if (!dead) return dead.diagnostic();
  r.deadOilViscosity = dead->deadOilViscosity;

  if (auto d = gasOilRatioInto(r, gasOilRatioInputsOf(in, in.pressure))) {
    return std::move(*d);
  }

  if (auto d = saturatedViscosityRangeCheck({.separatorTemperature = in.separatorTemperature,
                                             .separatorPressure = in.separatorPressure,
                                             .pressure = in.pressure,
                                             .bubblePointPressure = in.bubblePointPressure,
                                             .oilGravity = in.oilGravity,
                                             .solutionGasOilRatio = r.solutionGasOilRatio,
                                             .temperature = in.temperature})) {
    return std::move(*d);
  }
  const auto live = liveOilViscosityStep({.solutionGasOilRatio = r.solutionGasOilRatio,
                                          .deadOilViscosity = r.deadOilViscosity});
  if (!live) return live.diagnostic();
  r.liveOilViscosity = live->liveOilViscosity;
  return r;
}

std::optional<Diagnostic> aboveBubblePointCheck(float pressure, float bubblePointPressure) {
  if (bubblePointPressure < pressure) return std::nullopt;
  Diagnostic d;
  d.problem = Problem::outOfRange;
  d.quantity = Quantity::pressure;
  d.value = pressure;
  d.low = bubblePointPressure;
  d.high = kNoBound;
  d.screenText = "ERROR in sub17, Bubble Pt. P = " + messageNumber(bubblePointPressure) + ", You entered P= " +
                 messageNumber(pressure) + " below Bub. Pt.";
  d.prompt = " Hit Enter to continue ";
  d.next = Next::retry;
  return d;
}

Result<UndersaturatedOilViscosityResult> undersaturatedOilViscosityStep(const UndersaturatedOilViscosityInputs& in) {
  if (auto d = aboveBubblePointCheck(in.pressure, in.bubblePointPressure)) return std::move(*d);
  if (auto d = undersaturatedViscosityRangeCheck(in.oilGravity, in.gasGravity, in.pressure)) return std::move(*d);
  UndersaturatedOilViscosityResult r;
  const auto dead = deadOilViscosityStep({.oilGravity = in.oilGravity,
                                          .temperature = in.temperature}, DeadOilChecks::gravityOnly);
  if (!dead) return dead.diagnostic();
  r.deadOilViscosity = dead->deadOilViscosity;
  const auto mu =
      aboveBubblePointFromDeadOil(in.pressure, in.bubblePointPressure, in.initialGasOilRatio, r.deadOilViscosity);
  if (!mu) return mu.diagnostic();
  r.liveOilViscosity = mu->liveOilViscosity;
  r.undersaturatedOilViscosity = mu->undersaturatedOilViscosity;
  return r;
}

Result<UndersaturatedViscosityOfDeadOilResult> undersaturatedViscosityOfDeadOilStep(
    const UndersaturatedViscosityOfDeadOilInputs& in) {
  if (auto d = aboveBubblePointCheck(in.pressure, in.bubblePointPressure)) return std::move(*d);
  if (auto d = undersaturatedViscosityRangeCheck(in.oilGravity, in.gasGravity, in.pressure)) return std::move(*d);
  return aboveBubblePointFromDeadOil(in.pressure, in.bubblePointPressure, in.initialGasOilRatio,
                                     in.deadOilViscosity);
}

Result<DeadOilViscosityStepResult> deadOilViscosityStepOf(std::span<const Range> ranges, std::string_view routine,
                                                          Computed<float> (*formula)(const DeadOilViscosityInputs&),
                                                          const DeadOilViscosityInputs& in) {
  for (const Range& range : ranges) {
    const float value = range.quantity == Quantity::temperature ? in.temperature : in.oilGravity;
    if (auto d = checkRange(range, value)) return std::move(*d);
  }
  const Computed<float> mu = formula(in);
  if (!mu.ok()) {
    return problemDiagnostic(Problem::notComputable, Quantity::oilViscosity, std::numeric_limits<float>::quiet_NaN(),
                             notComputableText(routine, "dead oil viscosity"));
  }
  return DeadOilViscosityStepResult{.deadOilViscosity = mu.value};
}

Result<LiveOilViscosityStepResult> saturatedViscosityOfDeadOilStep(const SaturatedViscosityOfDeadOilInputs& in) {
  if (auto d = checkRange(kBeggsRobinsonOilGravityRange, in.oilGravity)) return std::move(*d);
  if (auto d = checkRange(kBeggsRobinsonGasOilRatioRange, in.solutionGasOilRatio)) return std::move(*d);
  if (auto d = checkRange(kBeggsRobinsonTemperatureRange, in.temperature)) return std::move(*d);
  if (auto d = checkRange(kBeggsRobinsonPressureRange, in.pressure)) return std::move(*d);
  return liveOilViscosityStep({.solutionGasOilRatio = in.solutionGasOilRatio, .deadOilViscosity = in.deadOilViscosity});
}

Result<OilViscosityAboveBubblePointResult> oilViscosityAboveBubblePointStep(
    const OilViscosityAboveBubblePointInputs& in) {
  OilViscosityAboveBubblePointResult r;
  if (auto d = gasOilRatioInto(r, gasOilRatioInputsOf(in, in.pressure))) {
    return std::move(*d);
  }

  const auto pb = bubblePointStep(bubblePointInputsOf(in));
  if (!pb) return pb.diagnostic();
  r.bubblePointPressure = pb->bubblePointPressure;

  const auto mu = undersaturatedOilViscosityStep(
      {.oilGravity = in.oilGravity,
       .gasGravity = in.gasGravity,
       .temperature = in.temperature,
       .pressure = in.pressure,
       .bubblePointPressure = r.bubblePointPressure,
       .initialGasOilRatio = in.initialGasOilRatio});
  if (!mu) return mu.diagnostic();
  r.deadOilViscosity = mu->deadOilViscosity;
  r.liveOilViscosity = mu->liveOilViscosity;
  r.undersaturatedOilViscosity = mu->undersaturatedOilViscosity;
  return r;
}

}  // namespace marola
