#include "oil/bubble_point.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "input/stored_values.hpp"
#include "input/units.hpp"

namespace marola {

namespace {

constexpr double kReferenceSeparatorPressure = 114.7;  // psia (100 psig)
constexpr double kLog10OfE = 0.43429448;               // ln -> log10
constexpr double kSeparatorCoefficient = 5.912e-05;
constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

Diagnostic notComputable(Quantity result, std::string text) {
  return problemDiagnostic(Problem::notComputable, result, kNoValue, std::move(text), kCalculationPrompt);
}

}  // namespace

VazquezBeggsCoefficients vazquezBeggsCoefficients(float oilGravity) {
  if (oilGravity > kHeavyOilGravityLimit) return {0.0178, 1.187, 23.931};
  return {0.0362, 1.0937, 25.724};
}

float separatorCorrectedGravity(float gasGravity, float oilGravity, float separatorTemperature,
                                float separatorPressure) {
  double term = oilGravity * kSeparatorCoefficient;
  term *= separatorTemperature;
  term *= kLog10OfE;
  term *= std::log(separatorPressure / kReferenceSeparatorPressure);
  return static_cast<float>((1.0 + term) * gasGravity);
}

float rankineTemperature(float temperatureF) { return static_cast<float>(units::rankine(temperatureF)); }

BubblePointResult vazquezBeggsBubblePoint(float initialGasOilRatio, float correctedGasGravity, float oilGravity,
                                          float temperatureR) {
  BubblePointResult r;
  if (!(temperatureR > 0) || !(correctedGasGravity > 0)) return withFault(r, Fault::notComputable);
  const VazquezBeggsCoefficients k = vazquezBeggsCoefficients(oilGravity);
  // 1/C2 is a stored value: single precision, like every working variable.
  const float inverseC2 = static_cast<float>(1.0 / k.c2);
  const double denominator = (correctedGasGravity * k.c1) * std::exp((oilGravity * k.c3) / temperatureR);
  if (!(denominator > 0) || !std::isfinite(denominator)) return withFault(r, Fault::notComputable);
  float x = 0;
  float pb = 0;
  if (!storeSingle(initialGasOilRatio / denominator, x)) return withFault(r, Fault::notComputable);
  if (!storeSingle(std::pow(static_cast<double>(x), inverseC2), pb)) return withFault(r, Fault::notComputable);
  r.x = x;
  r.bubblePointPressure = pb;
  return r;
}

GasOilRatioOfOil gasOilRatioOfOil(float correctedGasGravity, float oilGravity, float temperatureR) {
  GasOilRatioOfOil oil;
  oil.temperatureValid = temperatureR > 0;
  if (!oil.temperatureValid) return oil;
  const VazquezBeggsCoefficients k = vazquezBeggsCoefficients(oilGravity);
  oil.gravityTerm = correctedGasGravity * k.c1;
  oil.c2 = k.c2;
  oil.temperatureTerm = std::exp((oilGravity * k.c3) / temperatureR);
  return oil;
}

GasOilRatioResult vazquezBeggsGasOilRatio(const GasOilRatioOfOil& oil, float pressure) {
  GasOilRatioResult r;
  if (!oil.temperatureValid || !(pressure > 0)) return withFault(r, Fault::notComputable);
  const double rs = oil.gravityTerm * std::pow(static_cast<double>(pressure), oil.c2) * oil.temperatureTerm;
  float storedRs = 0;
  float slope = 0;
  if (!storeSingle(rs, storedRs)) return withFault(r, Fault::notComputable);
  if (!storeSingle(storedRs * oil.c2 / pressure, slope)) return withFault(r, Fault::notComputable);
  r.solutionGasOilRatio = storedRs;
  r.gasOilRatioSlope = slope;
  return r;
}

GasOilRatioResult vazquezBeggsGasOilRatio(float correctedGasGravity, float oilGravity, float pressure,
                                          float temperatureR) {
  return vazquezBeggsGasOilRatio(gasOilRatioOfOil(correctedGasGravity, oilGravity, temperatureR), pressure);
}

Result<SeparatorCorrectionResult> separatorCorrectionStep(const OilRangeInputs& in, OilRangeMode mode) {
  if (auto d = oilCorrelationRangeCheck(in, mode)) return std::move(*d);
  return SeparatorCorrectionResult{
      separatorCorrectedGravity(in.gasGravity, in.oilGravity, in.separatorTemperature, in.separatorPressure)};
}

Result<BubblePointFormulaResult> bubblePointFormulaStep(const BubblePointFormulaInputs& in) {
  if (auto d = checkRange(kBubblePointGasOilRatioRange, in.initialGasOilRatio)) return std::move(*d);
  // Above absolute zero: T + 459.7 > 0, so T_R is too.
  if (auto d = checkRange(kBubblePointTemperatureRange, in.temperature)) return std::move(*d);
  const float temperatureR = rankineTemperature(in.temperature);
  if (auto d = checkRange(kBubblePointGasGravityRange, in.correctedGasGravity)) return std::move(*d);
  const BubblePointResult r =
      vazquezBeggsBubblePoint(in.initialGasOilRatio, in.correctedGasGravity, in.oilGravity, temperatureR);
  if (!r.ok()) {
    return notComputable(Quantity::bubblePointPressure,
                         "ERROR in sub18: Bubble point P cannot be computed, calculation halted.");
  }
  return BubblePointFormulaResult{temperatureR, r.bubblePointPressure};
}

Result<BubblePointStepResult> bubblePointStep(const BubblePointInputs& in) {
  // The bubble-point ranges test no pressure.
  const OilRangeInputs ranges{.separatorTemperature = in.separatorTemperature,
                              .separatorPressure = in.separatorPressure,
                              .oilGravity = in.oilGravity,
                              .gasGravity = in.gasGravity,
                              .pressure = 0,
                              .bubblePointPressure = 0};
  const auto corrected = separatorCorrectionStep(ranges, OilRangeMode::bubblePoint);
  if (!corrected) return corrected.diagnostic();
  const auto pb = bubblePointFormulaStep(
      {.initialGasOilRatio = in.initialGasOilRatio,
       .correctedGasGravity = corrected->correctedGasGravity,
       .oilGravity = in.oilGravity,
       .temperature = in.temperature});
  if (!pb) return pb.diagnostic();
  return BubblePointStepResult{corrected->correctedGasGravity, pb->temperatureR, pb->bubblePointPressure};
}

Result<GasOilRatioStepResult> gasOilRatioStep(const GasOilRatioInputs& in) {
  const float temperatureR = rankineTemperature(in.temperature);
  // The bubble point plays no part in this mode.
  const OilRangeInputs ranges{.separatorTemperature = in.separatorTemperature,
                              .separatorPressure = in.separatorPressure,
                              .oilGravity = in.oilGravity,
                              .gasGravity = in.gasGravity,
                              .pressure = in.pressure,
                              .bubblePointPressure = 0};
  if (auto d = oilCorrelationRangeCheck(ranges, OilRangeMode::gasOilRatio)) return std::move(*d);
  if (auto d = checkRange(kGasOilRatioTemperatureRange, in.temperature)) return std::move(*d);
  const float corrected =
      separatorCorrectedGravity(in.gasGravity, in.oilGravity, in.separatorTemperature, in.separatorPressure);
  const GasOilRatioResult r = vazquezBeggsGasOilRatio(corrected, in.oilGravity, in.pressure, temperatureR);
  if (!r.ok()) {
    return notComputable(Quantity::solutionGasOilRatio,
                         "ERROR in sub19: Gas/oil ratio cannot be computed, calculation halted.");
  }
  return GasOilRatioStepResult{temperatureR, corrected, r.solutionGasOilRatio, r.gasOilRatioSlope};
}

}  // namespace marola
