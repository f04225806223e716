#include "oil/saturated_oil.hpp"

#include <limits>
#include <string>
#include <utility>

namespace marola {

double oilSpecificGravity(double oilGravity) { return 141.5 / (131.5 + oilGravity); }

std::optional<Diagnostic> checkSaturatedOilRanges(const SaturatedOilRanges& ranges, float temperature,
                                                  float oilGravity, float gasGravity, SaturatedOilRangeRow row,
                                                  float value) {
  if (auto d = checkRange(rangeRow(ranges, SaturatedOilRangeRow::temperature), temperature)) return d;
  if (auto d = checkRange(rangeRow(ranges, SaturatedOilRangeRow::oilGravity), oilGravity)) return d;
  if (auto d = checkRange(rangeRow(ranges, SaturatedOilRangeRow::gasGravity), gasGravity)) return d;
  return checkRange(rangeRow(ranges, row), value);
}

Diagnostic saturatedOilNotComputable(Quantity quantity, std::string_view routine, std::string_view result) {
  return problemDiagnostic(Problem::notComputable, quantity, std::numeric_limits<float>::quiet_NaN(),
                           notComputableText(routine, result));
}

Computed<float> saturatedOilValue(double value, bool positive) {
  Computed<float> r = singlePrecision(value);
  if (r.ok() && positive && !(r.value > 0)) return withFault(Computed<float>{}, Fault::notComputable);
  return r;
}

Result<SaturatedOilBubblePointResult> saturatedBubblePointStepOf(
    const SaturatedOilRanges& ranges, std::string_view correlation,
    Computed<float> (*formula)(const SaturatedOilBubblePointInputs&), const SaturatedOilBubblePointInputs& in) {
  if (auto d = checkSaturatedOilRanges(ranges, in.temperature, in.oilGravity, in.gasGravity,
                                       SaturatedOilRangeRow::initialGasOilRatio, in.initialGasOilRatio)) {
    return std::move(*d);
  }
  const Computed<float> pb = formula(in);
  if (!pb.ok()) {
    return saturatedOilNotComputable(Quantity::bubblePointPressure, std::string(correlation) + " bubble point",
                                     "Pb");
  }
  return SaturatedOilBubblePointResult{.bubblePointPressure = pb.value};
}

Result<SaturatedOilGasOilRatioResult> saturatedGasOilRatioStepOf(
    const SaturatedOilRanges& ranges, std::string_view correlation,
    Computed<float> (*formula)(const SaturatedOilGasOilRatioInputs&), const SaturatedOilGasOilRatioInputs& in) {
  if (auto d = checkSaturatedOilRanges(ranges, in.temperature, in.oilGravity, in.gasGravity,
                                       SaturatedOilRangeRow::pressure, in.pressure)) {
    return std::move(*d);
  }
  const Computed<float> rs = formula(in);
  if (!rs.ok()) {
    return saturatedOilNotComputable(Quantity::solutionGasOilRatio, std::string(correlation) + " gas/oil ratio",
                                     "Rs");
  }
  return SaturatedOilGasOilRatioResult{.solutionGasOilRatio = rs.value};
}

Result<SaturatedOilFvfOfRsResult> saturatedOilFvfOfRsStepOf(
    const SaturatedOilRanges& ranges, std::string_view correlation,
    Computed<float> (*formula)(const SaturatedOilFvfOfRsInputs&), const SaturatedOilFvfOfRsInputs& in) {
  if (auto d = checkSaturatedOilRanges(ranges, in.temperature, in.oilGravity, in.gasGravity,
                                       SaturatedOilRangeRow::solutionGasOilRatio, in.solutionGasOilRatio)) {
    return std::move(*d);
  }
  const Computed<float> bo = formula(in);
  if (!bo.ok()) {
    return saturatedOilNotComputable(Quantity::oilFvf, std::string(correlation) + " oil formation vol. factor",
                                     "Bo");
  }
  return SaturatedOilFvfOfRsResult{.saturatedOilFvf = bo.value};
}

}  // namespace marola
