#include "gas/z_factor_screen.hpp"

#include "input/form_bindings.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

void storeSolve(WorkingVariables& w, const ZSolve& z) {
  w.zCoefficients = z.coefficients;
  w.zLastEvaluation = z.last;
  w.reducedDensity = z.reducedDensity;
  w.iterationCount = static_cast<float>(z.iterationCount);
  w.iterationLimit = static_cast<float>(kZIterationLimit);
  if (z.ok()) w.zFactor = z.zFactor;
}

// Asks the user to confirm Tr and Pr; false when the answer begins with "n".
bool confirmed(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.tab(5);
  c.print("You entered Tr=");
  c.printMasked(w.reducedTemperature, "#.#####");
  c.endLine();
  c.tab(17);
  c.print("Pr=");
  c.printMasked(w.reducedPressure, "#.#####");
  c.endLine();
  c.endLine();
  c.printLine("If ok, hit Enter to proceed.");
  c.printLine("Otherwise hit n");
  return c.readLine().first() != 'n';
}

void resultsDisplay(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.printMasked(w.zFactor, "#.#####");
  c.endLine();
  s.standardForeground2();
  c.tab(6);
  c.print("at Tr= ");
  c.printMasked(w.reducedTemperature, "#.#####");
  c.endLine();
  c.tab(9);
  c.print("Pr =");
  c.printMasked(w.reducedPressure, "#.#####");
  c.endLine();
  c.endLine();
  c.print("(pseudoreduced Density =");
  c.printNumber(w.reducedDensity);
  c.printLine(")");
  s.standardForeground2();
  c.endLine();
  c.printLine(" Exiting Zfac");
  s.titlePause();
}

}  // namespace

bool zfacPass(Session& s) {
  const WorkingVariables& w = s.work;
  const int savedShowResults = s.showResults;
  s.errorFlag = 0;

  const ZFactorInputs in{.reducedTemperature = w.reducedTemperature, .reducedPressure = w.reducedPressure};
  if (const std::optional<Diagnostic> refused = checkZFactorRanges(in)) {
    reportDiagnostic(s, *refused);
    return true;
  }
  if (s.showResults != 0 && !confirmed(s)) return false;

  const Result<ZSolve> z = zFactorStep(in);
  zfacStore(s, z.value(), savedShowResults);
  return true;
}

void zfacStore(Session& s, const ZSolve& z, int savedShowResults) {
  Console& c = s.console;
  storeSolve(s.work, z);
  if (z.ok()) {
    s.showResults = savedShowResults;
    if (s.showResults == 0) return;
    s.standardForeground1();
    c.endLine();
    c.tab(10);
    c.print("Z =");
  } else {
    s.errorForeground();
    s.errorFlag = 1;
    c.printLine(zNotConvergedDiagnostic(s.work.reducedPressure).screenText);
    c.tab(14);
    c.print("f<x>=");
    c.printNumber(z.last.residual);
    c.endLine();
    s.standardForeground2();
    c.tab(14);
    c.print("at x=");
    c.printNumber(z.reducedDensity);
    c.endLine();
    s.showResults = savedShowResults;
  }
  resultsDisplay(s);
}

void zfacSilentOutcome(Session& s, const ZSolve* solve, const Diagnostic* refusal) {
  s.errorFlag = 0;
  if (solve == nullptr) {
    if (refusal != nullptr) showDiagnostic(s, *refusal, {.wait = DiagnosticWait::none});
    return;
  }
  zfacStore(s, *solve, 0);
}

void zfac(Session& s) {
  while (!zfacPass(s)) {
    if (!zFactorInputStep(s)) return;
  }
}

bool zFactorInputStep(Session& s) {
  formInto(s, {field::pressure, field::criticalPressure, field::temperature, field::criticalTemperature});
  WorkingVariables& w = s.work;
  const Result<ZFactorConditionsOutputs> r =
      zFactorReducedConditions({.pressure = w.pressure,
                                .temperature = w.temperatureF,
                                .criticalPressure = w.criticalPressure,
                                .criticalTemperature = w.criticalTemperature});
  if (!r) {
    reportDiagnostic(s, r.diagnostic());
    return false;
  }
  w.reducedTemperature = r->reducedTemperature;
  w.reducedPressure = r->reducedPressure;
  return true;
}

void zFactorScreen(Session& s) {
  s.showTitle(" z Factor (Gas Deviation Factor)");
  do {
    if (!zFactorInputStep(s)) return;
  } while (!zfacPass(s));
}

}  // namespace marola
