#include "oil/oil_viscosity_screen.hpp"

#include <string>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "oil/bubble_point_screen.hpp"
#include "oil/range_checks_screen.hpp"

namespace marola {

namespace {

// The sub-menu's error line has colours of its own, not the scheme's.
constexpr int kOptionErrorColour = 12;
constexpr int kAfterOptionErrorColour = 15;

// End of an item: Enter alone goes back to the sub-menu, any text leaves
// option 9.
ViscosityNext finalWait(Session& s) {
  s.console.endLine();
  const InputLine reply = s.console.readLine(" Hit Enter to continue ");
  return reply.raw().empty() ? ViscosityNext::subMenu : ViscosityNext::mainMenu;
}

// A refusal of the dead-oil, live-oil or Vazquez-Beggs step, then the retry
// wait: whatever is typed, back to the sub-menu.
ViscosityNext reportViscosityRefusal(Session& s, const Diagnostic& d) {
  Console& c = s.console;
  if (d.problem == Problem::notComputable) {
    showDiagnostic(s, d, {.blankLine = true, .wait = DiagnosticWait::none});
  } else if (d.quantity == Quantity::temperature) {
    showDiagnostic(s, d,
                   {.blankLine = true, .valueApart = true, .setsErrorFlag = false, .wait = DiagnosticWait::none});
  } else if (d.quantity == Quantity::oilGravity) {
    // The range head without its tail: errorFlag stays, and the retry
    // prompt stays in the error foreground.
    s.propertyNumber = kViscosityProperty;
    showDiagnostic(s, d,
                   {.propertyHead = true,
                    .valueApart = true,
                    .keepErrorColour = true,
                    .setsErrorFlag = false,
                    .wait = DiagnosticWait::none});
  } else {
    // No other refusal reaches here after the item's checks.
    reportOilRefusal(s, d);
    return ViscosityNext::mainMenu;
  }
  c.readLine(d.prompt);
  return ViscosityNext::subMenu;
}

// The dead-oil step with `checks`, then the result block when showResults
// is not 0.
ViscosityNext deadOilStep(Session& s, DeadOilChecks checks) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  const auto r = deadOilViscosityStep({.oilGravity = w.oilGravity, .temperature = w.temperatureF}, checks);
  if (!r) return reportViscosityRefusal(s, r.diagnostic());
  w.deadOilViscosity = r->deadOilViscosity;
  if (s.showResults == 0) return ViscosityNext::carryOn;

  s.standardForeground2();
  c.endLine();
  c.print(" Dead Oil Viscosity=");
  c.printMasked(w.deadOilViscosity, "#.#####^^^^");
  c.printLine(" cp");
  return finalWait(s);
}

}  // namespace

ViscosityNext deadOilViscosityCore(Session& s) { return deadOilStep(s, DeadOilChecks::temperatureAndGravity); }

ViscosityNext deadOilViscosityCoreInner(Session& s) { return deadOilStep(s, DeadOilChecks::gravityOnly); }

ViscosityNext liveOilViscosityCore(Session& s, int printFlag) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  const auto r = liveOilViscosityStep({.solutionGasOilRatio = w.solutionGasOilRatio,
                                       .deadOilViscosity = w.deadOilViscosity});
  if (!r) return reportViscosityRefusal(s, r.diagnostic());
  w.liveOilViscosity = r->liveOilViscosity;
  s.showResults = printFlag;
  if (s.showResults == 0) return ViscosityNext::carryOn;

  c.endLine();
  c.print("Live Oil Viscosity= ");
  c.printMasked(w.liveOilViscosity, "#.#####^^^^");
  c.printLine(" cp");
  s.standardForeground1();
  c.tab(15);
  c.print("at T=");
  c.printNumber(w.temperatureF);
  c.printLine(" degF");
  c.tab(18);
  c.print("P=");
  c.printNumber(w.pressure);
  c.printLine(" psia");
  return finalWait(s);
}

ViscosityNext undersaturatedOilViscosityCore(Session& s) {
  WorkingVariables& w = s.work;
  const auto r = undersaturatedOilViscosityStep(
      {.oilGravity = w.oilGravity,
       .gasGravity = w.gasGravity,
       .temperature = w.temperatureF,
       .pressure = w.pressure,
       .bubblePointPressure = w.bubblePointPressure,
       .initialGasOilRatio = w.initialGasOilRatio});
  if (!r) return reportViscosityRefusal(s, r.diagnostic());
  w.deadOilViscosity = r->deadOilViscosity;
  w.liveOilViscosity = r->liveOilViscosity;
  w.undersaturatedOilViscosity = r->undersaturatedOilViscosity;
  return ViscosityNext::carryOn;
}

namespace {

// Sub-menu item 1: live oil at or below the bubble point.
ViscosityNext liveOilAtOrBelowBubblePoint(Session& s) {
  const int printFlag = s.showResults;
  formInto(s, {field::oilGravity, field::temperature, field::bubblePointPressure});
  s.showResults = 0;
  ViscosityNext next = deadOilViscosityCore(s);
  if (next != ViscosityNext::carryOn) return next;
  // Rs at `pressure`; this form may change the oil gravity and temperature
  // without changing the dead-oil viscosity just computed.
  if (!gasOilRatioFromForm(s)) return ViscosityNext::subMenu;
  if (!checkSaturatedViscosityRanges(s)) return ViscosityNext::mainMenu;
  next = liveOilViscosityCore(s, printFlag);
  return next == ViscosityNext::carryOn ? ViscosityNext::subMenu : next;
}

// Sub-menu item 2: dead oil.
ViscosityNext deadOil(Session& s) {
  formInto(s, {field::oilGravity, field::temperature});
  const ViscosityNext next = deadOilViscosityCore(s);
  return next == ViscosityNext::carryOn ? ViscosityNext::subMenu : next;
}

// Sub-menu item 3: live oil above the bubble point.
ViscosityNext liveOilAboveBubblePoint(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  const int printFlag = s.showResults;
  s.showResults = 0;
  formInto(s, {field::pressure, field::initialGasOilRatio});
  if (!gasOilRatioFromForm(s)) return ViscosityNext::mainMenu;
  if (!bubblePointCore(s)) return ViscosityNext::mainMenu;

  if (aboveBubblePointCheck(w.pressure, w.bubblePointPressure)) {
    // Printed in its pieces from the values, so that the long line breaks
    // where it always has.
    c.endLine();
    s.errorForeground();
    c.print("ERROR in sub17, Bubble Pt. P = ");
    c.printNumber(w.bubblePointPressure);
    c.print(", You entered P= ");
    c.printNumber(w.pressure);
    c.printLine(" below Bub. Pt.");
    c.printLine(" Please try again.");
    s.standardForeground2();
    s.showResults = printFlag;
    return finalWait(s);
  }
  if (!checkUndersaturatedViscosityRanges(s)) return ViscosityNext::mainMenu;

  s.showResults = 0;
  const ViscosityNext next = undersaturatedOilViscosityCore(s);
  if (next != ViscosityNext::carryOn) return next;

  s.showResults = printFlag;
  if (s.showResults == 0) return ViscosityNext::subMenu;
  c.endLine();
  c.print(" Live Oil Viscosity above bubble pt.=");
  c.printMasked(w.undersaturatedOilViscosity, "#.#####^^^^");
  c.printLine(" cp");
  s.standardForeground1();
  c.tab(33);
  c.print("at T=");
  c.printNumber(w.temperatureF);
  c.printLine("degF");
  c.tab(36);
  c.print("P=");
  c.printNumber(w.pressure);
  c.printLine("psia");
  s.standardForeground2();
  return finalWait(s);
}

void drawSubMenu(Session& s) {
  Console& c = s.console;
  c.clear();
  s.standardColours1();
  c.printLine("       O I L   V I S C O S I T Y");
  c.endLine();
  c.printLine("  1  Live Oil at or below Bubble Pt.");
  c.printLine("  2  Dead Oil");
  c.printLine("  3  Live Oil above Bubble Pt.");
  c.printLine("  4  Return to Main Menu");
  c.endLine();
  c.printLine("Hit Option Number ");
}

}  // namespace

void oilViscosityScreen(Session& s) {
  Console& c = s.console;
  const int itemShowResults = s.showResults;
  for (;;) {
    drawSubMenu(s);
    const std::string key = c.readKey();
    if (key == "4") return;
    ViscosityNext next = ViscosityNext::subMenu;
    if (key == "1") {
      next = liveOilAtOrBelowBubblePoint(s);
    } else if (key == "2") {
      next = deadOil(s);
    } else if (key == "3") {
      next = liveOilAboveBubblePoint(s);
    } else {
      c.endLine();
      c.setForeground(kOptionErrorColour);
      c.printLine("ERROR in Option number, please reenter.");
      c.setForeground(kAfterOptionErrorColour);
      continue;
    }
    s.showResults = itemShowResults;
    if (next == ViscosityNext::mainMenu) return;
  }
}

}  // namespace marola
