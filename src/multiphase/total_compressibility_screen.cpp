#include "multiphase/total_compressibility_screen.hpp"

#include <string_view>

#include "gas/gas_compressibility_screen.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "multiphase/rock_compressibility_screen.hpp"
#include "oil/bubble_point_screen.hpp"
#include "oil/oil_compressibility_screen.hpp"
#include "water/gas_water_ratio_screen.hpp"

namespace marola {

namespace {

constexpr int kTotalCompressibilityProperty = 15;
constexpr double kBrineOption = 3;  // waterOption of the brine compressibility

// The warning for saturations that do not add up to 100, and its wait.
void warnNotNormalized(Session& s) {
  s.warningForeground();
  s.console.printLine("Warning! saturations not equal 100. Being normalized.");
  s.console.readLine("hit ENTER to continue.");
  s.standardForeground2();
}

// A refusal of this option's own steps: its lines in the error foreground,
// errorFlag 1, standard foreground 2, then its wait.
void reportRefusal(Session& s, const Diagnostic& d) {
  s.propertyNumber = kTotalCompressibilityProperty;
  showDiagnostic(s, d, {.lineByLine = true});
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

// The compressibilities after the saturations, and ct. False after a
// failure that has been reported.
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

  // Brine: the salt content on this option's range, then cw and the brine
  // factor without the water ranges.
  s.waterOption = kBrineOption;
  const auto salt = brineSaltStep({.saltConcentration = w.saltConcentration});
  if (!salt) {
    showWaterRangeMessage(s, salt.diagnostic());
    return false;
  }
  w.saltWeightPercent = salt->saltWeightPercent;
  s.showResults = 0;
  const auto cw = pureWaterCompressibilityStep({.pressure = w.pressure, .temperature = w.temperatureF});
  if (!cw) {
    reportDiagnostic(s, cw.diagnostic());
    return false;
  }
  w.waterCompressibility = cw->waterCompressibility;
  w.brineBaseCompressibility = w.waterCompressibility;
  const auto cb =
      brineFactorStep({.baseCompressibility = w.brineBaseCompressibility,
                       .saltConcentration = w.saltConcentration,
                       .saltWeightPercent = w.saltWeightPercent,
                       .temperature = w.temperatureF});
  if (!cb) {
    reportDiagnostic(s, cb.diagnostic());
    return false;
  }
  w.brineCompressibility = cb->brineCompressibility;

  // Pb from the corrected gravity just formed.
  s.bubblePointShowResults = 0;
  if (!bubblePointFormula(s)) return false;

  TotalCompressibilityTerms terms{};
  terms.freeGas = w.bubblePointPressure > w.pressure;
  if (!terms.freeGas) {
    s.showResults = 0;
    if (!undersaturatedCompressibilityCore(s)) return false;
    terms.oilCompressibility = w.undersaturatedOilCompressibility;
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
    terms.gasCompressibility = w.gasCompressibility;
    terms.oilCompressibility = w.saturatedOilCompressibility();
  }
  terms.gasFraction = w.gasFraction;
  terms.oilFraction = w.oilFraction;
  terms.waterCompressibility = w.brineCompressibility;
  terms.waterFraction = w.waterFraction;
  terms.rockCompressibility = w.rockCompressibility;
  const auto ct = totalCompressibilityOfTermsStep(terms);
  if (!ct) {
    reportRefusal(s, ct.diagnostic());
    return false;
  }
  w.totalCompressibility = ct->totalCompressibility;
  return true;
}

}  // namespace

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

  const auto saturations = normalizedSaturationsStep({.gasSaturation = w.gasSaturation,
                                                      .oilSaturation = w.oilSaturation,
                                                      .waterSaturation = w.waterSaturation});
  w.saturationSum = saturations.value().saturationSum;  // also after a refusal
  if (!saturations) {
    reportRefusal(s, saturations.diagnostic());
    return;
  }
  if (saturations->renormalized) warnNotNormalized(s);
  w.oilFraction = saturations->oilFraction;
  w.waterFraction = saturations->waterFraction;
  w.gasFraction = saturations->gasFraction;

  if (!computeTotalCompressibility(s)) return;
  printTotalCompressibility(s);
}

}  // namespace marola
