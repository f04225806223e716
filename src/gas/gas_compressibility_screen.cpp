#include "gas/gas_compressibility_screen.hpp"

#include "gas/result_lines.hpp"
#include "gas/z_factor_screen.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

void confirmation(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.endLine();
  c.print(" You entered P=");
  c.printNumber(w.pressure);
  c.print(" Pc=");
  c.printNumber(w.criticalPressure);
  c.endLine();
  c.tab(14);
  c.print("T=");
  c.printNumber(w.temperatureF);
  c.print(" Tc=");
  c.printNumber(w.criticalTemperature);
  c.endLine();
  c.endLine();
  c.printLine("if ok, hit return to proceed");
}

void printCompressibility(Session& s) {
  Console& c = s.console;
  s.standardForeground1();
  c.endLine();
  c.print(" gas compressibility=");
  c.printMasked(s.work.gasCompressibility, "#.#####^^^^");
  c.printLine(" (1/psi)");
  printPressureAndTemperature(s);
  s.standardForeground2();
  c.endLine();
  c.printLine("Normal exit from gas compressibility");
}

}  // namespace

void gasCompressibilityScreen(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  s.showTitle("  I s o t h e r m a l   G a s   C o m p r e s s i b i l i t y");
  for (;;) {
    formInto(s, {field::pressure, field::criticalPressure, field::temperature, field::criticalTemperature});
    w.pseudoCritical.pseudoCriticalTemperature = w.criticalTemperature;
    confirmation(s);
    if (c.readLine(" otherwise, enter r for retry ").first() != 'r') break;
  }
  gasCompressibilityCore(s);
}

void gasCompressibilityCore(Session& s) {
  WorkingVariables& w = s.work;
  const Result<GasCompressibilityOutputs> r =
      gasCompressibilityStep({.pressure = w.pressure,
                              .temperature = w.temperatureF,
                              .criticalPressure = w.criticalPressure,
                              .criticalTemperature = w.pseudoCritical.pseudoCriticalTemperature});
  const GasCompressibilityOutputs& v = r.value();
  if (!v.reduced) {
    reportDiagnostic(s, r.diagnostic());  // a zero divisor, then the wait
    return;
  }
  w.reducedTemperature = v.reducedTemperature;
  w.reducedPressure = v.reducedPressure;
  {
    SilentResults silent(s);
    zfacSilentOutcome(s, v.solved ? &v.z : nullptr, r.ok() ? nullptr : &r.diagnostic());
  }
  if (s.errorFlag != 0) {
    waitForEnter(s, r.diagnostic().prompt);
    return;
  }
  if (!r) {
    reportDiagnostic(s, r.diagnostic());  // cg has no result
    return;
  }
  w.densityDerivative = v.densityDerivative;
  w.reducedCompressibility = v.reducedCompressibility;
  w.gasCompressibility = v.gasCompressibility;
  if (s.showResults != 0) printCompressibility(s);
}

}  // namespace marola
