#include "water/gas_water_ratio_screen.hpp"

#include <string>
#include <string_view>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

constexpr int kGasWaterRatioProperty = 13;

void storeRatios(WorkingVariables& w, const GasWaterRatioResult& r) {
  w.gasWaterRatio = r.gasWaterRatio;
  w.salinityFactor = r.salinityFactor;
  w.brineGasWaterRatio = r.brineGasWaterRatio;
}

void printRatios(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.endLine();
  c.print(" Gas/Water Ratio = ");
  c.printMasked(w.gasWaterRatio, "#.#####^^^^");
  c.printLine(" scf/bbl");
  s.standardForeground1();
  c.endLine();
  c.print(" Gas/Water Ratio, (brine corrected)=");
  c.printMasked(w.brineGasWaterRatio, "#.#####^^^^");
  c.endLine();
  s.standardForeground2();
}

}  // namespace

void showWaterRangeMessage(Session& s, const Diagnostic& d) {
  showDiagnostic(s, d, {.blankLine = true, .lineByLine = true, .wait = DiagnosticWait::none});
}

void readWaterInputs(Session& s, const std::function<std::optional<Diagnostic>()>& check) {
  WorkingVariables& w = s.work;
  SilentResults silent(s);
  for (;;) {
    formInto(s, {field::pressure, field::temperature, field::saltConcentration});
    w.saltWeightPercent = saltWeightPercentFromPpm(w.saltConcentration);
    s.errorFlag = 0;
    const std::optional<Diagnostic> d = check();
    if (!d) return;
    showWaterRangeMessage(s, *d);
    waitForEnter(s, d->prompt);
  }
}

void gasWaterRatioScreen(Session& s) {
  WorkingVariables& w = s.work;
  s.showTitle("G a s/W a t e r   R a t i o   Calculation");
  s.waterOption = 0;
  s.propertyNumber = kGasWaterRatioProperty;
  readWaterInputs(s, [&w] {
    return checkWaterRanges(kGasWaterRatioRanges, w.pressure, w.temperatureF, w.saltConcentration);
  });
  // Called silently the option only gathers its inputs.
  if (s.showResults == 0) return;

  const Result<GasWaterRatioResult> r = gasWaterRatioStep({.pressure = w.pressure,
                                                           .temperature = w.temperatureF,
                                                           .saltConcentration = w.saltConcentration});
  if (!r) {
    reportDiagnostic(s, r.diagnostic());
    return;
  }
  storeRatios(w, *r);
  printRatios(s);
}

}  // namespace marola
