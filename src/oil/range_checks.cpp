#include "oil/range_checks.hpp"

#include <string>


namespace marola {

RangeSelection oilCorrelationRanges(const OilRangeInputs& in, OilRangeMode mode) {
  RangeSelection s;
  auto add = [&s](const Range& r) { s.ranges[s.count++] = &r; };
  add(kSeparatorTemperatureRange);
  add(kSeparatorPressureRange);
  add(kOilGravityRange);
  if (mode == OilRangeMode::plain && in.bubblePointPressure < in.pressure) {
    add(kUndersaturatedGasGravityRange);
    add(kUndersaturatedPressureRange);
    return s;
  }
  const bool lightOil = in.oilGravity > kHeavyOilGravityLimit;
  add(lightOil ? kLightOilGasGravityRange : kHeavyOilGasGravityRange);
  // The bubble-point correlation has no pressure input.
  if (mode != OilRangeMode::bubblePoint) add(lightOil ? kLightOilPressureRange : kHeavyOilPressureRange);
  return s;
}

namespace {

float valueOf(const OilRangeInputs& in, Quantity q) {
  switch (q) {
    case Quantity::separatorTemperature: return in.separatorTemperature;
    case Quantity::separatorPressure: return in.separatorPressure;
    case Quantity::oilGravity: return in.oilGravity;
    case Quantity::gasGravity: return in.gasGravity;
    default: return in.pressure;
  }
}

}  // namespace

std::optional<Diagnostic> oilCorrelationRangeCheck(const OilRangeInputs& in, OilRangeMode mode) {
  for (const Range* r : oilCorrelationRanges(in, mode)) {
    if (auto d = checkRange(*r, valueOf(in, r->quantity))) return d;
  }
  return std::nullopt;
}

std::optional<Diagnostic> twoPhasePressureRangeCheck(float pressure) {
  return checkRange(kTwoPhasePressureRange, pressure);
}

std::optional<Diagnostic> undersaturatedRangeCheck(float gasGravity, float pressure) {
  if (auto d = checkRange(kUndersaturatedGasGravityRange, gasGravity)) return d;
  return undersaturatedPressureRangeCheck(pressure);
}

std::optional<Diagnostic> undersaturatedPressureRangeCheck(float pressure) {
  return checkRange(kUndersaturatedPressureRange, pressure);
}

std::optional<Diagnostic> saturatedViscosityRangeCheck(const SaturatedViscosityRangeInputs& in) {
  if (auto d = checkRange(kSeparatorTemperatureRange, in.separatorTemperature)) return d;
  if (auto d = checkRange(kSeparatorPressureRange, in.separatorPressure)) return d;
  // Live oil at or below its bubble point only; a NaN pressure is refused too.
  if (!(in.pressure <= in.bubblePointPressure)) {
    Diagnostic d;
    d.problem = Problem::outOfRange;
    d.quantity = Quantity::pressure;
    d.value = in.pressure;
    d.low = -kNoBound;
    d.high = in.bubblePointPressure;
    d.screenText = " P=" + messageNumber(in.pressure) + "  greater than bubble point P.";
    return d;
  }
  if (auto d = checkRange(kBeggsRobinsonOilGravityRange, in.oilGravity)) return d;
  if (auto d = checkRange(kBeggsRobinsonGasOilRatioRange, in.solutionGasOilRatio)) return d;
  if (auto d = checkRange(kBeggsRobinsonTemperatureRange, in.temperature)) return d;
  return checkRange(kBeggsRobinsonPressureRange, in.pressure);
}

std::optional<Diagnostic> undersaturatedViscosityRangeCheck(float oilGravity, float gasGravity, float pressure) {
  if (auto d = checkRange(kUndersaturatedViscosityOilGravityRange, oilGravity)) return d;
  return undersaturatedRangeCheck(gasGravity, pressure);
}

}  // namespace marola
