#include "multiphase/total_compressibility.hpp"

#include "gas/gas_compressibility_screen.hpp"
#include "input/form_bindings.hpp"
#include "oil/bubble_point_screen.hpp"
#include "oil/oil_compressibility_screen.hpp"
#include "oil/range_checks_screen.hpp"
#include "multiphase/rock_compressibility_screen.hpp"
#include "water/gas_water_ratio_screen.hpp"
#include "water/water_compressibility_screen.hpp"

namespace marola {

namespace {

constexpr int kTotalCompressibilityProperty = 15;
constexpr double kBrineOption = 3;  // waterOption of the brine compressibility
constexpr double kSaturationTotal = 100;  // percent

// The warning for saturations that do not add up to 100, and its wait.
void warnNotNormalized(Session& s) {
  s.warningForeground();
  s.console.printLine("Warning! saturations not equal 100. Being normalized.");
  s.console.readLine("hit ENTER to continue.");
  s.standardForeground2();
}

// Saturations whose sum cannot divide: the message of this option, then
// the wait.
void reportSaturationsNotNormalized(Session& s, float saturationSum) {
  s.propertyNumber = kTotalCompressibilityProperty;
  reportRangeFailure(s, "  Sw + So + Sg=", saturationSum, "  cannot be normalized.");
}

void reportTotalNotComputable(Session& s) {
  s.propertyNumber = kTotalCompressibilityProperty;
  beginRangeMessage(s);
  s.console.printLine("  Total compressibility cannot be computed for these inputs.");
  endRangeMessage(s);
}

void printTotalCompressibility(Session& s) {
  Console& c = s.console;
  c.endLine();
  s.standardForeground2();
  c.print("Total Isotherm. Compressibility=");
  c.printMasked(s.work.totalCompressibility, "#.#####^^^^");
  c.print(" (1/psi)");
  c.endLine();
}

// Steps 7 on: the compressibilities and ct. False after a failure that has
// been reported.
bool computeTotalCompressibility(Session& s) {
  WorkingVariables& w = s.work;

  // Rock: an out-of-range porosity is asked again inside the core.
  s.showResults = 0;
  rockCompressibilityCore(s);

  // Oil and gas ranges and the corrected gas gravity. The check sees the
  // bubble point held from before this calculation.
  s.showResults = 0;
  s.errorFlag = 0;
  s.propertyNumber = kTotalCompressibilityProperty;
  if (!separatorCorrectionChecked(s)) return false;

  // Brine.
  s.waterOption = kBrineOption;
  s.rangeSaltHigh = kBrineSaltHigh;
  s.propertyNumber = kTotalCompressibilityProperty;
  if (!salinityRangeCheck(s)) return false;
  w.saltWeightPercent = saltWeightPercentFromPpm(w.saltConcentration);
  s.showWaterLine = 0;
  s.showResults = 0;
  if (!brineCompressibilityCore(s)) return false;

  // Pb from the corrected gravity just formed.
  s.bubblePointShowResults = 0;
  if (!bubblePointFormula(s)) return false;

  Computed<float> ct;
  if (!(w.bubblePointPressure > w.pressure)) {
    // At or above the bubble point: no free gas.
    s.showResults = 0;
    if (!undersaturatedCompressibilityCore(s)) return false;
    ct = totalCompressibilityWithoutFreeGas(w.undersaturatedOilCompressibility, w.oilFraction,
                                            w.brineCompressibility, w.waterFraction, w.rockCompressibility);
  } else {
    // The entries are asked for, but the oil core replaces criticalPressure
    // and criticalTemperature by the pseudo-criticals of the gas gravity.
    formInto(s, {field::criticalPressure, field::criticalTemperature});
    s.oilCompSavedShowResults = 0;
    if (!saturatedCompressibilityCore(s)) return false;
    w.pseudoCritical.pseudoCriticalTemperature = w.criticalTemperature;
    s.showResults = 0;
    gasCompressibilityCore(s);
    if (s.errorFlag != 0) return false;
    ct = totalCompressibilityWithFreeGas(w.gasCompressibility, w.gasFraction, w.saturatedOilCompressibility(),
                                         w.oilFraction, w.brineCompressibility, w.waterFraction,
                                         w.rockCompressibility);
  }
  if (!ct.ok()) {
    reportTotalNotComputable(s);
    return false;
  }
  w.totalCompressibility = ct.value;
  return true;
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

void totalCompressibilityScreen(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  c.clear();
  s.standardColours2();
  c.printLine(" T o t a l   Isothermal Compressibility");
  c.endLine();
  s.titlePause();
  // The result prints whatever showResults says; every core runs silently
  // and showResults is back as it came on every path.
  SilentResults silent(s);

  formInto(s, {field::co2, field::h2s, field::n2, field::gasGravity, field::oilGravity, field::pressure,
               field::initialGasOilRatio, field::separatorPressure, field::separatorTemperature,
               field::gasSaturation, field::oilSaturation, field::waterSaturation, field::temperature,
               field::porosity, field::saltConcentration});
  c.endLine();
  c.printLine("     C o m p u t i n g ... ");

  const SaturationFractions fractions = normalizedSaturations(w.gasSaturation, w.oilSaturation, w.waterSaturation);
  w.saturationSum = fractions.saturationSum;
  if (!fractions.ok()) {
    reportSaturationsNotNormalized(s, w.saturationSum);
    return;
  }
  if (w.saturationSum != kSaturationTotal) warnNotNormalized(s);
  w.oilFraction = fractions.oilFraction;
  w.waterFraction = fractions.waterFraction;
  w.gasFraction = fractions.gasFraction;

  if (!computeTotalCompressibility(s)) return;
  printTotalCompressibility(s);
}

}  // namespace marola
