#include "multiphase/total_compressibility.hpp"

#include <limits>
#include <string>

#include "console/number_format.hpp"
#include "multiphase/rock_compressibility.hpp"
#include "oil/range_checks.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

constexpr double kSaturationTotal = 100;  // percent
constexpr std::string_view kOptionHead = "ERROR in Prop.  15 , ";

Diagnostic saturationsNotNormalized(Problem problem, float saturationSum) {
  std::string text;
  text.reserve(kOptionHead.size() + 64);
  text += kOptionHead;
  text += "  Sw + So + Sg=";
  text += formatNumber(saturationSum);
  text += "  cannot be normalized.";
  return problemDiagnostic(problem, Quantity::saturationSum, saturationSum, std::move(text));
}

// cw of pure water at P and T, then the brine factor: the brine
// compressibility without the water ranges.
struct Brine {
  float saltWeightPercent = 0;
  float waterCompressibility = 0;
  float brineCompressibility = 0;
};
Result<Brine> brineWithoutRanges(float pressure, float temperatureF, float saltConcentration) {
  Brine b;
  const auto salt = brineSaltStep({.saltConcentration = saltConcentration});
  if (!salt) return salt.diagnostic();
  b.saltWeightPercent = salt->saltWeightPercent;
  const auto cw = pureWaterCompressibilityStep({.pressure = pressure, .temperature = temperatureF});
  if (!cw) return cw.diagnostic();
  b.waterCompressibility = cw->waterCompressibility;
  const auto cb = brineFactorStep({.baseCompressibility = b.waterCompressibility,
                                   .saltConcentration = saltConcentration,
                                   .saltWeightPercent = b.saltWeightPercent,
                                   .temperature = temperatureF});
  if (!cb) return cb.diagnostic();
  b.brineCompressibility = cb->brineCompressibility;
  return b;
}

}  // namespace

SaturationFractions normalizedSaturations(float gasSaturation, float oilSaturation, float waterSaturation) {
  SaturationFractions r;
  const Computed<float> sum = singlePrecision(static_cast<double>(waterSaturation) + oilSaturation + gasSaturation);
  if (!sum.ok()) return withFault(r, sum.fault);
  r.saturationSum = sum.value;
  if (r.saturationSum == 0) return withFault(r, Fault::zeroDivisor);
  const Computed<float> oil = singlePrecision(static_cast<double>(oilSaturation) / r.saturationSum);
  const Computed<float> water = singlePrecision(static_cast<double>(waterSaturation) / r.saturationSum);
  const Computed<float> gas = singlePrecision(static_cast<double>(gasSaturation) / r.saturationSum);
  if (!oil.ok() || !water.ok() || !gas.ok()) return withFault(r, Fault::notComputable);
  r.oilFraction = oil.value;
  r.waterFraction = water.value;
  r.gasFraction = gas.value;
  return r;
}

Computed<float> totalCompressibilityWithoutFreeGas(float oilCompressibility, float oilFraction,
                                                   float waterCompressibility, float waterFraction,
                                                   float rockCompressibility) {
  return singlePrecision(static_cast<double>(oilCompressibility) * oilFraction +
                         static_cast<double>(waterCompressibility) * waterFraction + rockCompressibility);
}

Computed<float> totalCompressibilityWithFreeGas(float gasCompressibility, float gasFraction,
                                                float oilCompressibility, float oilFraction,
                                                float waterCompressibility, float waterFraction,
                                                float rockCompressibility) {
  return singlePrecision(static_cast<double>(gasCompressibility) * gasFraction +
                         static_cast<double>(oilCompressibility) * oilFraction +
                         static_cast<double>(waterCompressibility) * waterFraction + rockCompressibility);
}

Result<SaturationResult> normalizedSaturationsStep(const SaturationInputs& in) {
  const SaturationFractions f = normalizedSaturations(in.gasSaturation, in.oilSaturation, in.waterSaturation);
  if (!f.ok()) {
    const Problem problem = f.fault == Fault::zeroDivisor ? Problem::zeroDivisor : Problem::notComputable;
    SaturationResult stored;
    stored.saturationSum = f.saturationSum;
    return {saturationsNotNormalized(problem, f.saturationSum), stored};
  }
  return SaturationResult{f.saturationSum, f.oilFraction, f.waterFraction, f.gasFraction,
                          f.saturationSum != kSaturationTotal};
}

Result<BrineSaltResult> brineSaltStep(const BrineSaltInputs& in) {
  if (auto d = checkRange(kTotalCompressibilitySaltRange, in.saltConcentration)) return std::move(*d);
  return BrineSaltResult{saltWeightPercentFromPpm(in.saltConcentration)};
}

Result<TotalCompressibilityTermsResult> totalCompressibilityOfTermsStep(const TotalCompressibilityTerms& in) {
  const Computed<float> ct =
      in.freeGas ? totalCompressibilityWithFreeGas(in.gasCompressibility, in.gasFraction, in.oilCompressibility,
                                                   in.oilFraction, in.waterCompressibility, in.waterFraction,
                                                   in.rockCompressibility)
                 : totalCompressibilityWithoutFreeGas(in.oilCompressibility, in.oilFraction, in.waterCompressibility,
                                                      in.waterFraction, in.rockCompressibility);
  if (!ct.ok()) {
    std::string text(kOptionHead);
    text += "\n  Total compressibility cannot be computed for these inputs.";
    return problemDiagnostic(Problem::notComputable, Quantity::totalCompressibility,
                             std::numeric_limits<float>::quiet_NaN(), std::move(text));
  }
  return TotalCompressibilityTermsResult{ct.value};
}

Result<TotalCompressibilityResult> totalCompressibilityStep(const TotalCompressibilityInputs& in) {
  TotalCompressibilityResult r;

  const auto saturations = normalizedSaturationsStep({.gasSaturation = in.gasSaturation,
                                                      .oilSaturation = in.oilSaturation,
                                                      .waterSaturation = in.waterSaturation});
  if (!saturations) return saturations.diagnostic();
  r.saturations = *saturations;

  const auto rock = rockCompressibilityStep({.porosity = in.porosity});
  if (!rock) return rock.diagnostic();
  r.rockCompressibility = rock->rockCompressibility;

  const auto corrected = separatorCorrectionStep({.separatorTemperature = in.separatorTemperature,
                                                  .separatorPressure = in.separatorPressure,
                                                  .oilGravity = in.oilGravity,
                                                  .gasGravity = in.gasGravity,
                                                  .pressure = in.pressure,
                                                  .bubblePointPressure = in.heldBubblePointPressure},
                                                 OilRangeMode::plain);
  if (!corrected) return corrected.diagnostic();
  r.correctedGasGravity = corrected->correctedGasGravity;

  const auto brine = brineWithoutRanges(in.pressure, in.temperature, in.saltConcentration);
  if (!brine) return brine.diagnostic();
  r.saltWeightPercent = brine->saltWeightPercent;
  r.waterCompressibility = brine->waterCompressibility;
  r.brineCompressibility = brine->brineCompressibility;

  const auto pb = bubblePointFormulaStep({.initialGasOilRatio = in.initialGasOilRatio,
                                          .correctedGasGravity = r.correctedGasGravity,
                                          .oilGravity = in.oilGravity,
                                          .temperature = in.temperature});
  if (!pb) return pb.diagnostic();
  r.bubblePoint = *pb;
  r.freeGas = r.bubblePoint.bubblePointPressure > in.pressure;

  if (!r.freeGas) {
    const auto co = undersaturatedCompressibilityStep(
        {.initialGasOilRatio = in.initialGasOilRatio,
         .temperature = in.temperature,
         .correctedGasGravity = r.correctedGasGravity,
         .oilGravity = in.oilGravity,
         .pressure = in.pressure});
    if (!co) return co.diagnostic();
    r.undersaturatedOilCompressibility = co->undersaturatedOilCompressibility;
    r.oilCompressibility = r.undersaturatedOilCompressibility;
  } else {
    PseudoCriticalStepInputs gasInputs;
    gasInputs.gasGravity = in.gasGravity;
    gasInputs.co2Fraction = in.co2Fraction;
    gasInputs.h2sFraction = in.h2sFraction;
    gasInputs.n2Fraction = in.n2Fraction;
    gasInputs.correlation = GasCorrelation::condensate;
    gasInputs.checkLowerGravity = true;
    const auto critical = pseudoCriticalStep(gasInputs);
    if (!critical) return critical.diagnostic();
    r.pseudoCritical = *critical;
    const float criticalPressure = r.pseudoCritical.correctedCriticalPressure;
    const float criticalTemperature = r.pseudoCritical.correctedCriticalTemperature;

    const auto bg = gasFvfStep({.pressure = in.pressure,
                                .temperature = in.temperature,
                                .criticalPressure = criticalPressure,
                                .criticalTemperature = criticalTemperature,
                                .standardPressure = 0});
    if (!bg) return bg.diagnostic();
    r.gasFvf = *bg;

    const auto co = saturatedCompressibilityStep({.gasGravity = in.gasGravity,
                                                  .oilGravity = in.oilGravity,
                                                  .pressure = in.pressure,
                                                  .separatorPressure = in.separatorPressure,
                                                  .separatorTemperature = in.separatorTemperature,
                                                  .temperature = in.temperature,
                                                  .gasFvf = r.gasFvf.gasFvf});
    if (!co) return co.diagnostic();
    r.oil = *co;
    r.oilCompressibility = r.oil.saturatedOilCompressibility;

    const auto cg = gasCompressibilityStep({.pressure = in.pressure,
                                            .temperature = in.temperature,
                                            .criticalPressure = criticalPressure,
                                            .criticalTemperature = criticalTemperature});
    if (!cg) return cg.diagnostic();
    r.gas = *cg;
  }

  const auto ct = totalCompressibilityOfTermsStep({.freeGas = r.freeGas,
                                                   .gasCompressibility = r.gas.gasCompressibility,
                                                   .gasFraction = r.saturations.gasFraction,
                                                   .oilCompressibility = r.oilCompressibility,
                                                   .oilFraction = r.saturations.oilFraction,
                                                   .waterCompressibility = r.brineCompressibility,
                                                   .waterFraction = r.saturations.waterFraction,
                                                   .rockCompressibility = r.rockCompressibility});
  if (!ct) return ct.diagnostic();
  r.totalCompressibility = ct->totalCompressibility;
  return r;
}

}  // namespace marola
