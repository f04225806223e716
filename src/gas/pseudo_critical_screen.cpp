#include "gas/pseudo_critical_screen.hpp"

#include "input/form_bindings.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

// Option 4's input step: the four entries on the form, copied into the
// working variables.
void inputStep(Session& s) {
  formInto(s, {field::gasGravity, field::co2, field::h2s, field::n2});
}

// Reports a refusal; the user then goes through option 4's form.
void reportAndReenter(Session& s, const Diagnostic& d) {
  showDiagnostic(s, d, {.setsErrorFlag = false, .blankLineAfter = true, .wait = DiagnosticWait::always});
  inputStep(s);
}

GasCorrelation askCorrelation(Session& s) {
  Console& c = s.console;
  c.printLine(" Do you want condensate or miscellaneous gas?");
  c.printLine(" Enter c or m ");
  std::string key = c.readKey();
  return (key == "C" || key == "c") ? GasCorrelation::condensate : GasCorrelation::miscellaneous;
}

void resultsScreen(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.clear();
  c.endLine();
  s.standardForeground2();
  c.tab(21);
  c.print("Tc=");
  c.printMasked(w.pseudoCritical.pseudoCriticalTemperature, "####.##");
  c.printLine(" degR");
  c.tab(21);
  c.print("Pc=");
  c.printMasked(w.pseudoCritical.pseudoCriticalPressure, "####.##");
  c.printLine(" psia");
  s.standardForeground1();
  c.tab(2);
  c.print("Tc with Wichert-Aziz =");
  c.printMasked(w.pseudoCritical.correctedCriticalTemperature, "####.##");
  c.print("  W-A corr.=");
  c.printMasked(w.pseudoCritical.wichertAzizCorrection, "#.#####^^^^");
  c.endLine();
  c.tab(2);
  c.print("Pc with Wichert-Aziz =");
  c.printMasked(w.pseudoCritical.correctedCriticalPressure, "####.##");
  c.endLine();
  s.standardForeground2();
}

// One run of the routine on the working variables; false after a refusal
// has been reported and the form has been shown again.
bool attempt(Session& s, bool fullEntry) {
  WorkingVariables& w = s.work;
  PseudoCriticalStepInputs in{.gasGravity = w.gasGravity,
                              .co2Fraction = w.co2Fraction,
                              .h2sFraction = w.h2sFraction,
                              .n2Fraction = w.n2Fraction,
                              .correlation = GasCorrelation::condensate,
                              .checkLowerGravity = fullEntry};
  // The correlation is asked for only once the gas passes the checks that
  // come before it.
  if (const std::optional<Diagnostic> refused = checkPseudoCriticalGas(in)) {
    reportAndReenter(s, *refused);
    return false;
  }
  if (s.showResults != 0) in.correlation = askCorrelation(s);
  const Result<PseudoCriticalResult> r = pseudoCriticalStep(in);
  if (!r) {
    reportAndReenter(s, r.diagnostic());
    return false;
  }
  w.pseudoCritical = *r;
  if (s.showResults != 0) resultsScreen(s);
  return true;
}

void run(Session& s, bool fullEntry) {
  while (!attempt(s, fullEntry)) fullEntry = true;
}

}  // namespace

void pseudoCriticalFromGravity(Session& s) { run(s, true); }

void pseudoCriticalFromGravityInner(Session& s) { run(s, false); }

void pseudoCriticalAfterRefusal(Session& s, const Diagnostic& refusal) {
  reportAndReenter(s, refusal);
  run(s, true);
}

void pseudoCriticalScreen(Session& s) {
  s.showTitle(" C r i t i c a l    T & P   from Gas Gravity");
  inputStep(s);
  pseudoCriticalFromGravity(s);
}

}  // namespace marola
