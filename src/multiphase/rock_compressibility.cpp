#include "multiphase/rock_compressibility.hpp"

#include <cmath>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/ranges.hpp"

namespace marola {

namespace {

constexpr double kHallCoefficient = 1.87e-06;  // 1/psi
constexpr double kHallExponent = 0.415;

void reportPorosityOutOfRange(Session& s) {
  Console& c = s.console;
  c.endLine();
  s.errorForeground();
  c.print("ERROR in Sub 23: % Porosity=");
  c.printNumber(s.work.porosity);
  c.print(", not in range 2 to 26");
  c.endLine();
  s.standardForeground2();
  waitForEnter(s, " hit ENTER to try again.");
}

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

bool porosityInRange(float porosityPercent) {
  return inClosedRange(porosityPercent, kLowestPorosity, kHighestPorosity);
}

float rockCompressibility(float porosityPercent) {
  return toSingle(kHallCoefficient / std::pow(porosityPercent / 100.0, kHallExponent));
}

void rockCompressibilityCore(Session& s) {
  WorkingVariables& w = s.work;
  while (!porosityInRange(w.porosity)) {
    reportPorosityOutOfRange(s);
    formInto(s, {field::porosity});
  }
  w.rockCompressibility = rockCompressibility(w.porosity);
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
