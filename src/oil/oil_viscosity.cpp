#include "oil/oil_viscosity.hpp"

#include <cmath>
#include <string>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/ranges.hpp"
#include "oil/bubble_point.hpp"
#include "oil/range_checks.hpp"

namespace marola {

namespace {

constexpr int kViscosityProperty = 9;
constexpr double kMinTemperature = 70;   // deg F, Beggs-Robinson data
constexpr double kMaxTemperature = 295;  // deg F
constexpr double kMinOilGravity = 16;    // deg API
constexpr double kMaxOilGravity = 58;    // deg API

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

// After a failed dead-oil check: whatever is typed, back to the sub-menu.
ViscosityNext retryWait(Session& s) {
  s.console.readLine("hit ENTER to try again. ");
  return ViscosityNext::subMenu;
}

// A temperature message of the dead-oil step: "ERROR in prop. 9: T=" <T>
// <text>, then the retry wait.
ViscosityNext temperatureError(Session& s, const char* text) {
  Console& c = s.console;
  c.endLine();
  s.errorForeground();
  c.print("ERROR in prop. 9: T=");
  c.printNumber(s.work.temperatureF);
  c.printLine(text);
  s.standardForeground2();
  return retryWait(s);
}

// Inputs that pass the checks yet give no finite viscosity.
ViscosityNext notComputable(Session& s, const char* result) {
  s.console.endLine();
  reportNotComputable(s, "prop. 9", result);
  return retryWait(s);
}

}  // namespace

DeadOilViscosityResult deadOilViscosity(float oilGravity, float temperatureF) {
  DeadOilViscosityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (!(temperatureF > 0)) return r;
  float z = 0;
  float y = 0;
  float x = 0;
  float mu = 0;
  if (!storeSingle(3.0324 - 0.02023 * oilGravity, z)) return r;
  if (!storeSingle(std::pow(10.0, static_cast<double>(z)), y)) return r;
  if (!storeSingle(y * std::pow(static_cast<double>(temperatureF), -1.163), x)) return r;
  if (!storeSingle(std::pow(10.0, static_cast<double>(x)) - 1, mu)) return r;
  r.fault = Fault::none;
  r.z = z;
  r.y = y;
  r.x = x;
  r.viscosity = mu;
  return r;
}

LiveOilViscosityResult liveOilViscosity(float solutionGasOilRatio, float deadOilViscosity) {
  LiveOilViscosityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  const double rs = solutionGasOilRatio;
  if (!(rs + 100 > 0) || !(deadOilViscosity >= 0)) return r;
  // B and A are stored values, single precision like every other.
  float b = 0;
  float a = 0;
  if (!storeSingle(5.44 * std::pow(rs + 150, -0.338), b)) return r;
  if (!storeSingle(10.715 * std::pow(rs + 100, -0.515), a)) return r;
  float mu = 0;
  if (!storeSingle(a * std::pow(static_cast<double>(deadOilViscosity), static_cast<double>(b)), mu)) return r;
  r.fault = Fault::none;
  r.a = a;
  r.b = b;
  r.viscosity = mu;
  return r;
}

UndersaturatedViscosityResult undersaturatedOilViscosity(float bubblePointViscosity, float pressure,
                                                         float bubblePointPressure) {
  UndersaturatedViscosityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (!(pressure > 0) || !(bubblePointPressure > 0)) return r;
  const double p = pressure;
  float m = 0;
  float mu = 0;
  if (!storeSingle(2.6 * std::pow(p, 1.187) * std::exp(-8.98e-05 * p - 11.513), m)) return r;
  if (!storeSingle(bubblePointViscosity * std::pow(p / bubblePointPressure, static_cast<double>(m)), mu)) return r;
  r.fault = Fault::none;
  r.m = m;
  r.viscosity = mu;
  return r;
}

namespace {

// The dead-oil correlation after its checks.
ViscosityNext deadOilFromGravity(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  if (!inClosedRange(w.oilGravity, kMinOilGravity, kMaxOilGravity)) {
    s.propertyNumber = kViscosityProperty;
    beginRangeMessage(s);
    c.print(" Oil grav.=");
    c.printNumber(w.oilGravity);
    c.printLine("  Not in range 16 to 58.");
    // The retry prompt stays in the error foreground.
    return retryWait(s);
  }
  // T^-1.163 has no real value at or below 0 deg F (only the inner entry
  // gets here without the temperature check).
  if (!(w.temperatureF > 0)) return temperatureError(s, "  must be above 0 degF. ");

  const DeadOilViscosityResult r = deadOilViscosity(w.oilGravity, w.temperatureF);
  if (!r.ok()) return notComputable(s, "dead oil viscosity");
  w.deadOilViscosity = r.viscosity;
  if (s.showResults == 0) return ViscosityNext::carryOn;

  s.standardForeground2();
  c.endLine();
  c.print(" Dead Oil Viscosity=");
  c.printMasked(w.deadOilViscosity, "#.#####^^^^");
  c.printLine(" cp");
  return finalWait(s);
}

}  // namespace

ViscosityNext deadOilViscosityCore(Session& s) {
  if (!inClosedRange(s.work.temperatureF, kMinTemperature, kMaxTemperature)) {
    return temperatureError(s, "  Not in range 70 to 295 degF. ");
  }
  return deadOilFromGravity(s);
}

ViscosityNext deadOilViscosityCoreInner(Session& s) { return deadOilFromGravity(s); }

ViscosityNext liveOilViscosityCore(Session& s, int printFlag) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  const LiveOilViscosityResult r = liveOilViscosity(w.solutionGasOilRatio, w.deadOilViscosity);
  if (!r.ok()) return notComputable(s, "live oil viscosity");
  w.liveOilViscosity = r.viscosity;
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
  ViscosityNext next = deadOilViscosityCoreInner(s);
  if (next != ViscosityNext::carryOn) return next;

  // mu_ob: the live-oil viscosity with the gas/oil ratio at the bubble point.
  const float rs = w.solutionGasOilRatio;
  w.solutionGasOilRatio = w.initialGasOilRatio;
  next = liveOilViscosityCore(s, 0);
  w.solutionGasOilRatio = rs;
  if (next != ViscosityNext::carryOn) return next;

  const UndersaturatedViscosityResult r =
      undersaturatedOilViscosity(w.liveOilViscosity, w.pressure, w.bubblePointPressure);
  if (!r.ok()) return notComputable(s, "oil viscosity");
  w.undersaturatedOilViscosity = r.viscosity;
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

  if (!(w.bubblePointPressure < w.pressure)) {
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
