#include "multiphase/two_phase_fvf.hpp"

#include <limits>

#include "oil/oil_compressibility.hpp"
#include "oil/range_checks.hpp"

namespace marola {

namespace {

constexpr const char* kRoutine = "two phase formation vol. factor";

Diagnostic btNotComputable() {
  return problemDiagnostic(Problem::notComputable, Quantity::twoPhaseFvf, std::numeric_limits<float>::quiet_NaN(),
                           notComputableText(kRoutine, "Bt"), kTwoPhaseFvfPrompt);
}

}  // namespace

Computed<float> twoPhaseFvfAtOrBelowBubblePoint(float gasFvfBbl, float initialGasOilRatio,
                                                float solutionGasOilRatio, float saturatedOilFvf) {
  return singlePrecision(gasFvfBbl * (static_cast<double>(initialGasOilRatio) - solutionGasOilRatio) +
                         saturatedOilFvf);
}

Computed<float> twoPhaseFvfAboveBubblePoint(float twoPhaseFvfAtBubblePoint, float undersaturatedCompressibility,
                                            float bubblePointPressure, float pressure) {
  // The same compression from the bubble-point volume as the oil's Bo.
  const UndersaturatedOilFvfResult compressed =
      undersaturatedOilFvf(twoPhaseFvfAtBubblePoint, undersaturatedCompressibility, bubblePointPressure, pressure);
  Computed<float> bt;
  bt.fault = compressed.fault;
  bt.value = compressed.oilFvf;
  return bt;
}

Result<SaturatedTwoPhaseFvfResult> saturatedTwoPhaseFvfStep(const SaturatedTwoPhaseFvfInputs& in) {
  const Computed<float> bt = twoPhaseFvfAtOrBelowBubblePoint(in.gasFvfBbl, in.initialGasOilRatio,
                                                             in.solutionGasOilRatio, in.saturatedOilFvf);
  if (!bt.ok()) return btNotComputable();
  return SaturatedTwoPhaseFvfResult{bt.value};
}

Result<CompressedTwoPhaseFvfResult> compressedTwoPhaseFvfStep(const CompressedTwoPhaseFvfInputs& in) {
  const Computed<float> bt = twoPhaseFvfAboveBubblePoint(in.bubblePointTwoPhaseFvf, in.undersaturatedOilCompressibility,
                                                         in.bubblePointPressure, in.pressure);
  if (!bt.ok()) return btNotComputable();
  return CompressedTwoPhaseFvfResult{bt.value};
}

Result<TwoPhaseFvfResult> twoPhaseFvfStep(const TwoPhaseFvfInputs& in) {
  TwoPhaseFvfResult r;

  const auto pb = bubblePointStep(bubblePointInputsOf(in));
  if (!pb) return pb.diagnostic();
  r.bubblePoint = *pb;
  const float bubblePointPressure = r.bubblePoint.bubblePointPressure;

  if (auto d = twoPhasePressureRangeCheck(in.pressure)) return std::move(*d);
  const OilFvfBranch branch = oilFvfBranch(in.pressure, bubblePointPressure);
  r.aboveBubblePoint = branch.aboveBubblePoint;
  if (r.aboveBubblePoint) {
    if (auto d = undersaturatedRangeCheck(in.gasGravity, in.pressure)) return std::move(*d);
  }

  // The saturated part at the smaller of P and Pb; Bg at the pressure asked
  // for on both sides.
  const float saturatedPressure = branch.saturatedPressure;
  const auto oil = oilFvfStep({.gasGravity = in.gasGravity,
                               .oilGravity = in.oilGravity,
                               .bubblePointPressure = bubblePointPressure,
                               .pressure = saturatedPressure,
                               .separatorPressure = in.separatorPressure,
                               .separatorTemperature = in.separatorTemperature,
                               .temperature = in.temperature,
                               .initialGasOilRatio = in.initialGasOilRatio});
  if (!oil) return oil.diagnostic();
  r.oil = *oil;

  const auto gas = gasFvfStep({.pressure = in.pressure,
                               .temperature = in.temperature,
                               .criticalPressure = in.criticalPressure,
                               .criticalTemperature = in.criticalTemperature,
                               .standardPressure = in.standardPressure});
  if (!gas) return gas.diagnostic();
  r.gas = *gas;
  r.gasFvfBbl = gasFvfInBarrels(r.gas.gasFvf);

  const auto bt =
      saturatedTwoPhaseFvfStep({.gasFvfBbl = r.gasFvfBbl,
                                .initialGasOilRatio = in.initialGasOilRatio,
                                .solutionGasOilRatio = r.oil.solutionGasOilRatio,
                                .saturatedOilFvf = r.oil.saturatedOilFvf});
  if (!bt) return bt.diagnostic();
  r.twoPhaseFvf = bt->twoPhaseFvf;
  if (!r.aboveBubblePoint) return r;

  const auto co = undersaturatedCompressibilityStep(
      {.initialGasOilRatio = in.initialGasOilRatio,
       .temperature = in.temperature,
       .correctedGasGravity = r.oil.correctedGasGravity,
       .oilGravity = in.oilGravity,
       .pressure = in.pressure});
  if (!co) return co.diagnostic();
  r.undersaturatedOilCompressibility = co->undersaturatedOilCompressibility;

  const auto above =
      compressedTwoPhaseFvfStep({.bubblePointTwoPhaseFvf = r.twoPhaseFvf,
                                 .undersaturatedOilCompressibility = r.undersaturatedOilCompressibility,
                                 .bubblePointPressure = bubblePointPressure,
                                 .pressure = in.pressure});
  if (!above) return above.diagnostic();
  r.twoPhaseFvfAbove = above->twoPhaseFvfAbove;
  return r;
}

}  // namespace marola
