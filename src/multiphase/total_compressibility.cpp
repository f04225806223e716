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
  const auto salt = brineSaltStep({saltConcentration});
  if (!salt) return salt.diagnostic();
  b.saltWeightPercent = salt->saltWeightPercent;
  const auto cw = pureWaterCompressibilityStep({pressure, temperatureF});
  if (!cw) return cw.diagnostic();
  b.waterCompressibility = cw->waterCompressibility;
  const auto cb = brineFactorStep({b.waterCompressibility, saltConcentration, b.saltWeightPercent, temperatureF});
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
  if (auto d = checkRange(kTotalCompressibilityRanges[0], in.saltConcentration)) return std::move(*d);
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

  const auto saturations = normalizedSaturationsStep({in.gasSaturation, in.oilSaturation, in.waterSaturation});
  if (!saturations) return saturations.diagnostic();
  r.saturations = *saturations;

  const auto rock = rockCompressibilityStep({in.porosity});
  if (!rock) return rock.diagnostic();
  r.rockCompressibility = rock->rockCompressibility;

  const auto corrected = separatorCorrectionStep({in.separatorTemperature, in.separatorPressure, in.oilGravity,
                                                  in.gasGravity, in.pressure, in.heldBubblePointPressure},
                                                 OilRangeMode::plain);
  if (!corrected) return corrected.diagnostic();
  r.correctedGasGravity = corrected->correctedGasGravity;

  const auto brine = brineWithoutRanges(in.pressure, in.temperature, in.saltConcentration);
  if (!brine) return brine.diagnostic();
  r.saltWeightPercent = brine->saltWeightPercent;
  r.waterCompressibility = brine->waterCompressibility;
  r.brineCompressibility = brine->brineCompressibility;

  const auto pb = bubblePointFormulaStep({in.initialGasOilRatio, r.correctedGasGravity, in.oilGravity, in.temperature});
  if (!pb) return pb.diagnostic();
  r.bubblePoint = *pb;
  r.freeGas = r.bubblePoint.bubblePointPressure > in.pressure;

  if (!r.freeGas) {
    const auto co = undersaturatedCompressibilityStep(
        {in.initialGasOilRatio, in.temperature, r.correctedGasGravity, in.oilGravity, in.pressure});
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

    const auto bg = gasFvfStep({in.pressure, in.temperature, criticalPressure, criticalTemperature, 0});
    if (!bg) return bg.diagnostic();
    r.gasFvf = *bg;

    const auto co = saturatedCompressibilityStep({in.gasGravity, in.oilGravity, in.pressure, in.separatorPressure,
                                                  in.separatorTemperature, in.temperature, r.gasFvf.gasFvf});
    if (!co) return co.diagnostic();
    r.oil = *co;
    r.oilCompressibility = r.oil.saturatedOilCompressibility;

    const auto cg = gasCompressibilityStep({in.pressure, in.temperature, criticalPressure, criticalTemperature});
    if (!cg) return cg.diagnostic();
    r.gas = *cg;
  }

  const auto ct = totalCompressibilityOfTermsStep({r.freeGas, r.gas.gasCompressibility, r.saturations.gasFraction,
                                                   r.oilCompressibility, r.saturations.oilFraction,
                                                   r.brineCompressibility, r.saturations.waterFraction,
                                                   r.rockCompressibility});
  if (!ct) return ct.diagnostic();
  r.totalCompressibility = ct->totalCompressibility;
  return r;
}

}  // namespace marola
