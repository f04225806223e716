#include "oil/oil_compressibility.hpp"

#include <limits>

#include "input/working_variables.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_fvf.hpp"

namespace marola {

namespace {

constexpr double kBarrelsPerCubicFoot = 0.178;
constexpr const char* kRoutine = "oil compressibility";
constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

Diagnostic coNotComputable() {
  return problemDiagnostic(Problem::notComputable, Quantity::oilCompressibility, kNoValue,
                           notComputableText(kRoutine, "co"));
}

}  // namespace

CompressibilityResult undersaturatedOilCompressibility(float initialGasOilRatio, float temperatureF,
                                                       float correctedGasGravity, float oilGravity, float pressure) {
  CompressibilityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (pressure == 0) return r;
  // Every product in double: an integer coefficient times a float would be
  // rounded to single precision before it joins a sum that can nearly cancel.
  const double numerator = -1433.0 + 5.0 * initialGasOilRatio + 17.2 * temperatureF -
                           1180.0 * correctedGasGravity + 12.61 * oilGravity;
  if (storeSingle(numerator / (pressure * 100000.0), r.compressibility)) r.fault = Fault::none;
  return r;
}

float gasFvfInBarrels(float gasFvf) { return toSingle(kBarrelsPerCubicFoot * gasFvf); }

CompressibilityResult saturatedOilCompressibility(float gasFvfBbl, float oilFvfRsSlope, float gasOilRatioSlope,
                                                  float saturatedOilFvf) {
  CompressibilityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (saturatedOilFvf == 0) return r;
  const double co = (static_cast<double>(gasFvfBbl) - oilFvfRsSlope) * gasOilRatioSlope / saturatedOilFvf;
  if (storeSingle(co, r.compressibility)) r.fault = Fault::none;
  return r;
}

Result<UndersaturatedCompressibilityResult> undersaturatedCompressibilityStep(
    const UndersaturatedCompressibilityInputs& in) {
  const CompressibilityResult co = undersaturatedOilCompressibility(in.initialGasOilRatio, in.temperature,
                                                                    in.correctedGasGravity, in.oilGravity,
                                                                    in.pressure);
  if (co.ok()) return UndersaturatedCompressibilityResult{co.compressibility};
  if (in.pressure == 0) {
    return problemDiagnostic(Problem::zeroDivisor, Quantity::pressure, in.pressure,
                             zeroDivisorText(kRoutine, "Pressure"));
  }
  return coNotComputable();
}

Result<SaturatedCompressibilityResult> saturatedCompressibilityStep(const SaturatedCompressibilityInputs& in) {
  SaturatedCompressibilityResult r;
  r.gasFvfBbl = gasFvfInBarrels(in.gasFvf);

  const auto rs = gasOilRatioStep(
      {in.gasGravity, in.oilGravity, in.pressure, in.separatorPressure, in.separatorTemperature, in.temperature});
  if (!rs) return rs.diagnostic();
  r.temperatureR = rs->temperatureR;
  r.correctedGasGravity = rs->correctedGasGravity;
  r.solutionGasOilRatio = rs->solutionGasOilRatio;
  r.gasOilRatioSlope = rs->gasOilRatioSlope;

  const OilFvfRsSlopeResult slope = saturatedOilFvfRsSlope(in.temperature, in.oilGravity, r.correctedGasGravity);
  if (!slope.ok()) return coNotComputable();
  r.oilFvfRsSlope = slope.slope;

  // Bo at this pressure (below the bubble point) from the same Rs.
  const auto bo = saturatedOilFvfStep({r.solutionGasOilRatio, in.temperature, in.oilGravity, r.correctedGasGravity});
  if (!bo) return bo.diagnostic();
  r.saturatedOilFvf = bo->saturatedOilFvf;

  const CompressibilityResult co =
      saturatedOilCompressibility(r.gasFvfBbl, r.oilFvfRsSlope, r.gasOilRatioSlope, r.saturatedOilFvf);
  if (!co.ok()) {
    // Bo = 0 is the divisor left open by the correlation.
    if (r.saturatedOilFvf == 0) {
      return problemDiagnostic(Problem::zeroDivisor, Quantity::oilFvf, 0, zeroDivisorText(kRoutine, "Bo"));
    }
    return coNotComputable();
  }
  r.saturatedOilCompressibility = co.compressibility;
  return r;
}

}  // namespace marola
