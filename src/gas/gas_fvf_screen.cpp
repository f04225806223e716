#include "gas/gas_fvf_screen.hpp"

#include "gas/result_lines.hpp"
#include "gas/z_factor_screen.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

void printGasFvf(Session& s) {
  Console& c = s.console;
  s.standardForeground1();
  c.endLine();
  c.print("Gas Formation Volume Factor= ");
  c.spaces(2);
  c.printMasked(s.work.gasFvf, "+#.#######^^^^");
  c.printLine(" cu ft/scf");
  printPressureAndTemperature(s);
  s.standardForeground2();
  c.endLine();
  c.printLine(" Normal exit from gas formation vol. factor ");
}

}  // namespace

void gasFvfScreen(Session& s) {
  s.showTitle(" G a s   F o r m a t i o n   V o l u m e   F a c t o r");
  formInto(s, {field::pressure, field::criticalPressure, field::temperature, field::criticalTemperature,
                field::standardPressure});
  gasFvfCore(s);
}

void gasFvfCore(Session& s) {
  WorkingVariables& w = s.work;
  const Result<GasFvfOutputs> r = gasFvfStep({.pressure = w.pressure,
                                              .temperature = w.temperatureF,
                                              .criticalPressure = w.criticalPressure,
                                              .criticalTemperature = w.criticalTemperature,
                                              .standardPressure = w.standardPressure});
  const GasFvfOutputs& v = r.value();
  w.temperatureR = v.temperatureR;
  w.standardTemperature = v.standardTemperature;
  w.standardPressure = v.standardPressure;
  if (!v.reduced) {
    reportDiagnostic(s, r.diagnostic());  // a zero divisor or a base pressure below 0
    return;
  }
  w.reducedPressure = v.reducedPressure;
  w.reducedTemperature = v.reducedTemperature;

  const int savedShowResults = s.showResults;
  s.showResults = 0;
  zfacSilentOutcome(s, v.solved ? &v.z : nullptr, r.ok() ? nullptr : &r.diagnostic());
  // On a failure showResults stays 0; every caller restores its own copy.
  if (s.errorFlag != 0) return;
  if (!r) {
    reportDiagnostic(s, r.diagnostic());  // Bg beyond single precision
    return;
  }
  w.gasFvf = v.gasFvf;

  s.showResults = savedShowResults;
  if (s.showResults != 0) printGasFvf(s);
}

void gasFvfFromTable(Session& s) {
  copyFromTable(s, {field::pressure, field::criticalPressure, field::temperature, field::criticalTemperature,
                    field::standardPressure});
  gasFvfCore(s);
}

}  // namespace marola
