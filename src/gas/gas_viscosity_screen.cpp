#include "gas/gas_viscosity_screen.hpp"

#include "gas/z_factor_screen.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

// The entries of option 5, in form order.
void readInputs(Session& s) {
  formInto(s, {field::molecularWeight, field::pressure, field::criticalPressure, field::temperature,
               field::criticalTemperature});
}

void printViscosity(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.endLine();
  s.standardForeground1();
  c.print(" gas viscosity =");
  c.printMasked(w.gasViscosity, "#.#####^^^^");
  c.printLine(" cp");
  c.tab(12);
  c.print("at P=");
  c.printMasked(w.pressure, "####.##");
  c.printLine(" psia");
  c.tab(15);
  c.print("T=");
  c.printMasked(w.temperatureF, "####.##");
  c.printLine(" degF");
  s.standardForeground2();
}

// A range refusal, as each range prints it, then its wait.
void reportRange(Session& s, const Diagnostic& d) {
  // The temperature's prompt stays in the error foreground.
  showDiagnostic(s, d,
                 {.keepErrorColour = d.quantity == Quantity::temperature,
                  .setsErrorFlag = false,
                  .thenLine = d.quantity == Quantity::molecularWeight ? " Please reenter." : "",
                  .wait = DiagnosticWait::always});
}

}  // namespace

GasViscosityStep gasViscosityCore(Session& s) {
  WorkingVariables& w = s.work;
  const Result<GasViscosityOutputs> r = gasViscosityStep({.pressure = w.pressure,
                                                          .temperature = w.temperatureF,
                                                          .criticalPressure = w.criticalPressure,
                                                          .criticalTemperature = w.criticalTemperature,
                                                          .molecularWeight = w.molecularWeight});
  const GasViscosityOutputs& v = r.value();
  w.temperatureR = v.temperatureR;
  if (!v.reduced) {
    const Diagnostic& d = r.diagnostic();
    if (d.next == Next::showForm) {
      reportRange(s, d);  // T or P
      return GasViscosityStep::retry;
    }
    reportDiagnostic(s, d);  // a zero divisor
    return GasViscosityStep::failed;
  }
  w.reducedPressure = v.reducedPressure;
  w.reducedTemperature = v.reducedTemperature;
  {
    SilentResults silent(s);
    zfacSilentOutcome(s, v.solved ? &v.z : nullptr, r.ok() ? nullptr : &r.diagnostic());
  }
  if (s.errorFlag != 0) return GasViscosityStep::failed;
  if (!r) {
    const Diagnostic& d = r.diagnostic();
    if (d.next == Next::showForm) {
      reportRange(s, d);  // M
      return GasViscosityStep::retry;
    }
    reportDiagnostic(s, d);  // no viscosity for these inputs
    return GasViscosityStep::failed;
  }
  w.gasDensity = v.gasDensity;
  w.viscosityX = v.viscosityX;
  w.viscosityY = v.viscosityY;
  w.gasViscosity = v.gasViscosity;
  if (s.showResults != 0) printViscosity(s);
  return GasViscosityStep::done;
}

void gasViscosityScreen(Session& s) {
  s.showTitle("  G a s   V i s c o s i t y");
  do {
    readInputs(s);
  } while (gasViscosityCore(s) == GasViscosityStep::retry);
}

}  // namespace marola
