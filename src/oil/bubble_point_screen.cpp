#include "oil/bubble_point_screen.hpp"

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "oil/range_checks_screen.hpp"

namespace marola {

namespace {

constexpr int kBubblePointProperty = 11;

void printBubblePoint(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.print(" Bubble Point P = ");
  c.printMasked(s.work.bubblePointPressure, "####.##");
  c.print(" psia");
  c.endLine();
  s.standardForeground1();
  c.tab(12);
  c.print("at T = ");
  c.printNumber(s.work.temperatureF);
  c.print("degF");
  c.endLine();
  s.standardForeground2();
  c.endLine();
  c.readLine("hit ENTER to continue.");
}

void printGasOilRatio(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.print("  Gas/Oil Ratio = ");
  c.printMasked(s.work.solutionGasOilRatio, "#.#####^^^^");
  c.print(" (scf/STB)");
  c.endLine();
  s.standardForeground1();
  c.tab(12);
  c.print("at T = ");
  c.printNumber(s.work.temperatureF);
  c.print(" degF");
  c.endLine();
  c.tab(15);
  c.print("P = ");
  c.printNumber(s.work.pressure);
  c.print(" psia");
  c.endLine();
  s.standardForeground2();
}

}  // namespace

void reportOilRefusal(Session& s, const Diagnostic& d) {
  if (isFormulaRefusal(d)) {
    showDiagnostic(s, d, {.blankLine = true});
  } else if (d.problem == Problem::outOfRange) {
    reportOilRange(s, d);
  } else {
    reportDiagnostic(s, d);
  }
}

void separatorCorrection(Session& s) {
  WorkingVariables& w = s.work;
  w.correctedGasGravity =
      separatorCorrectedGravity(w.gasGravity, w.oilGravity, w.separatorTemperature, w.separatorPressure);
}

bool separatorCorrectionChecked(Session& s) {
  s.errorFlag = 0;
  const auto r = separatorCorrectionStep(oilRangeInputs(s.work), oilRangeMode(s));
  if (!r) {
    reportOilRange(s, r.diagnostic());
    errorLine(s, "Error in sub16: calculation halted.");
    return false;
  }
  s.work.correctedGasGravity = r->correctedGasGravity;
  return true;
}

bool bubblePointCore(Session& s) {
  s.bubblePointShowResults = s.showResults;
  s.showResults = 0;
  s.rangeCheckMode = range_mode::bubblePoint;
  s.propertyNumber = kBubblePointProperty;
  separatorCorrectionChecked(s);
  s.rangeCheckMode = range_mode::plain;
  if (s.errorFlag != 0) {
    s.showResults = s.bubblePointShowResults;
    return false;
  }
  return bubblePointFormula(s);
}

bool bubblePointFormula(Session& s) {
  WorkingVariables& w = s.work;
  const auto r = bubblePointFormulaStep({.initialGasOilRatio = w.initialGasOilRatio,
                                         .correctedGasGravity = w.correctedGasGravity,
                                         .oilGravity = w.oilGravity,
                                         .temperature = w.temperatureF});
  s.showResults = s.bubblePointShowResults;
  if (!r) {
    reportOilRefusal(s, r.diagnostic());
    return false;
  }
  w.temperatureR = r->temperatureR;
  w.bubblePointPressure = r->bubblePointPressure;
  if (s.showResults != 0) printBubblePoint(s);
  return true;
}

bool gasOilRatioCore(Session& s) {
  WorkingVariables& w = s.work;
  // Held before the checks, whatever they find.
  w.temperatureR = rankineTemperature(w.temperatureF);
  s.propertyNumber = kGasOilRatioProperty;
  s.errorFlag = 0;
  s.rangeCheckMode = range_mode::plain;
  const auto r =
      gasOilRatioStep({.gasGravity = w.gasGravity,
                       .oilGravity = w.oilGravity,
                       .pressure = w.pressure,
                       .separatorPressure = w.separatorPressure,
                       .separatorTemperature = w.separatorTemperature,
                       .temperature = w.temperatureF});
  if (!r) {
    reportOilRefusal(s, r.diagnostic());
    return false;
  }
  w.correctedGasGravity = r->correctedGasGravity;
  w.solutionGasOilRatio = r->solutionGasOilRatio;
  w.gasOilRatioSlope = r->gasOilRatioSlope;
  if (s.showResults != 0) printGasOilRatio(s);
  return true;
}

void bubblePointScreen(Session& s) {
  s.showTitle(" B U B B L E   P O I N T   P R E S S U R E");

  formInto(s, {field::gasGravity, field::separatorPressure, field::separatorTemperature, field::oilGravity,
               field::temperature, field::initialGasOilRatio});

  bubblePointCore(s);
}

bool gasOilRatioFromForm(Session& s) {
  formInto(s, {field::gasGravity, field::oilGravity, field::pressure, field::separatorPressure,
               field::separatorTemperature, field::temperature});
  return gasOilRatioCore(s);
}

void gasOilRatioScreen(Session& s) {
  Console& c = s.console;
  c.clear();
  c.endLine();
  c.printLine(" G a s   O i l   R a t i o");
  s.titlePause();
  gasOilRatioFromForm(s);
}

}  // namespace marola
