#include "multiphase/rock_compressibility_screen.hpp"

#include "input/form_bindings.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

void printRockCompressibility(Session& s) {
  Console& c = s.console;
  s.standardForeground2();
  c.endLine();
  c.print("Rock Compressibility=");
  c.printMasked(s.work.rockCompressibility, "#.#####^^^^");
  c.print(", 1/psi");
  c.endLine();
}

}  // namespace

void rockCompressibilityCore(Session& s) {
  WorkingVariables& w = s.work;
  for (;;) {
    const auto r = rockCompressibilityStep({.porosity = w.porosity});
    if (r) {
      w.rockCompressibility = r->rockCompressibility;
      break;
    }
    // The porosity alone is asked again until it passes (errorFlag is left
    // as it was: the core ends only with a result).
    showDiagnostic(s, r.diagnostic(),
                   {.blankLine = true, .setsErrorFlag = false, .wait = DiagnosticWait::always});
    formInto(s, {field::porosity});
  }
  if (s.showResults != 0) printRockCompressibility(s);
}

void rockCompressibilityScreen(Session& s) {
  Console& c = s.console;
  c.clear();
  s.standardColours1();
  c.endLine();
  c.tab(7);
  c.printLine(" R O C K   C O M P R E S S I B I L I T Y");
  s.titlePause();
  formInto(s, {field::porosity});
  rockCompressibilityCore(s);
}

}  // namespace marola
