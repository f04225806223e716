#include "oil/oil_compressibility_screen.hpp"

#include "gas/gas_fvf_screen.hpp"
#include "gas/pseudo_critical_screen.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "oil/bubble_point_screen.hpp"

namespace marola {

namespace {

constexpr int kOilCompressibilityProperty = 8;

void printUndersaturated(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.endLine();
  c.print(" Isothermal Compressibility of Oil = ");
  c.printMasked(w.undersaturatedOilCompressibility, "#.#####^^^^");
  c.printLine(" (1/psi)");
  s.standardForeground1();
  c.tab(31);
  c.print("at T = ");
  c.printMasked(w.temperatureF, "####.##");
  c.printLine(" degF");
  c.tab(34);
  c.print("P = ");
  c.printNumber(w.pressure);
  c.printLine("(psia)");
  s.standardForeground2();
}

void printSaturated(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  c.endLine();
  c.print(" Oil Compressibility= ");
  c.printMasked(w.saturatedOilCompressibility(), "#.#####^^^^");
  c.printLine(" (1/psi)");
  s.standardForeground1();
  c.tab(17);
  c.print("at T=");
  c.printMasked(w.temperatureF, "####.##");
  c.endLine();
  c.tab(20);
  c.print("P=");
  c.printMasked(w.pressure, "####.##");
  c.printLine(" (psia)");
  c.tab(9);
  c.print("Bubble Pt. P=");
  c.printNumber(w.bubblePointPressure);
  c.endLine();
}

// The steps of the saturated path up to co; false after a failure that has
// been reported.
bool saturatedSteps(Session& s) {
  WorkingVariables& w = s.work;

  // Pseudo-criticals of the gas from its gravity (condensate correlation
  // when silent); returns only with values that passed its checks.
  s.showResults = 0;
  pseudoCriticalFromGravity(s);
  w.criticalPressure = w.pseudoCritical.correctedCriticalPressure;
  w.criticalTemperature = w.pseudoCritical.correctedCriticalTemperature;

  // Bg at the 14.65 psia base pressure.
  s.showResults = 0;
  w.standardPressure = 0;
  w.temperatureR = rankineTemperature(w.temperatureF);
  gasFvfCore(s);
  if (s.errorFlag != 0) return false;
  // Held with Bg, whatever the oil's step then says.
  w.gasFvfBbl = gasFvfInBarrels(w.gasFvf);

  // The oil's part; its range check is the gas/oil ratio's.
  s.propertyNumber = kGasOilRatioProperty;
  const auto r = saturatedCompressibilityStep({.gasGravity = w.gasGravity,
                                               .oilGravity = w.oilGravity,
                                               .pressure = w.pressure,
                                               .separatorPressure = w.separatorPressure,
                                               .separatorTemperature = w.separatorTemperature,
                                               .temperature = w.temperatureF,
                                               .gasFvf = w.gasFvf});
  if (!r) {
    reportOilRefusal(s, r.diagnostic());
    return false;
  }
  w.correctedGasGravity = r->correctedGasGravity;
  w.solutionGasOilRatio = r->solutionGasOilRatio;
  w.gasOilRatioSlope = r->gasOilRatioSlope;
  w.oilFvfRsSlope = r->oilFvfRsSlope;
  w.saturatedOilFvf = r->saturatedOilFvf;
  w.oilFvf = r->saturatedOilFvf;
  w.saturatedOilCompressibility() = r->saturatedOilCompressibility;
  return true;
}

}  // namespace

bool undersaturatedCompressibilityCore(Session& s) {
  WorkingVariables& w = s.work;
  const auto r = undersaturatedCompressibilityStep(
      {.initialGasOilRatio = w.initialGasOilRatio,
       .temperature = w.temperatureF,
       .correctedGasGravity = w.correctedGasGravity,
       .oilGravity = w.oilGravity,
       .pressure = w.pressure});
  if (!r) {
    reportDiagnostic(s, r.diagnostic());
    return false;
  }
  w.undersaturatedOilCompressibility = r->undersaturatedOilCompressibility;
  if (s.showResults != 0) printUndersaturated(s);
  return true;
}

bool saturatedCompressibilityCore(Session& s) {
  const bool ok = saturatedSteps(s);
  s.showResults = s.oilCompSavedShowResults;
  if (ok && s.showResults != 0) printSaturated(s);
  return ok;
}

void oilCompressibilityScreen(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  c.clear();
  c.printLine("  Oil Isothermal Compressibility");
  s.titlePause();
  formInto(s, {field::gasGravity, field::separatorPressure, field::separatorTemperature, field::oilGravity,
               field::temperature, field::pressure, field::initialGasOilRatio, field::bubblePointPressure});

  s.errorFlag = 0;
  s.propertyNumber = kOilCompressibilityProperty;
  if (!separatorCorrectionChecked(s)) return;

  // At the bubble point the oil is still undersaturated.
  if (!(w.bubblePointPressure > w.pressure)) {
    undersaturatedCompressibilityCore(s);
    return;
  }
  s.oilCompSavedShowResults = s.showResults;
  formInto(s, {field::co2, field::h2s, field::n2});
  saturatedCompressibilityCore(s);
}

}  // namespace marola
