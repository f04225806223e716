#include "oil/oil_compressibility.hpp"

#include "gas/gas_fvf.hpp"
#include "gas/pseudo_critical.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/units.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_fvf.hpp"

namespace marola {

namespace {

constexpr double kBarrelsPerCubicFoot = 0.178;
constexpr int kOilCompressibilityProperty = 8;
constexpr const char* kRoutine = "oil compressibility";

// A result that cannot be formed: the message, then the wait.
void reportCoNotComputable(Session& s) {
  reportNotComputable(s, kRoutine, "co");
  waitForEnter(s);
}

void printUndersaturated(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.endLine();
  c.print(" Isothermal Compressibility of Oil = ");
  c.printMasked(w.undersaturatedOilCompressibility, "#.#####^^^^");
  c.printLine(" (1/psi)");
  s.standardForeground1();
  c.tab(31);
  c.print("at T = ");
  c.printMasked(w.temperatureF, "####.##");
  c.printLine(" degF");
  c.tab(34);
  c.print("P = ");
  c.printNumber(w.pressure);
  c.printLine("(psia)");
  s.standardForeground2();
}

void printSaturated(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  c.endLine();
  c.print(" Oil Compressibility= ");
  c.printMasked(w.saturatedOilCompressibility(), "#.#####^^^^");
  c.printLine(" (1/psi)");
  s.standardForeground1();
  c.tab(17);
  c.print("at T=");
  c.printMasked(w.temperatureF, "####.##");
  c.endLine();
  c.tab(20);
  c.print("P=");
  c.printMasked(w.pressure, "####.##");
  c.printLine(" (psia)");
  c.tab(9);
  c.print("Bubble Pt. P=");
  c.printNumber(w.bubblePointPressure);
  c.endLine();
}

}  // namespace

CompressibilityResult undersaturatedOilCompressibility(float initialGasOilRatio, float temperatureF,
                                                       float correctedGasGravity, float oilGravity, float pressure) {
  CompressibilityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (pressure == 0) return r;
  // Every product in double: an integer coefficient times a float would be
  // rounded to single precision before it joins a sum that can nearly cancel.
  const double numerator = -1433.0 + 5.0 * initialGasOilRatio + 17.2 * temperatureF -
                           1180.0 * correctedGasGravity + 12.61 * oilGravity;
  if (storeSingle(numerator / (pressure * 100000.0), r.compressibility)) r.fault = Fault::none;
  return r;
}

float gasFvfInBarrels(float gasFvf) { return toSingle(kBarrelsPerCubicFoot * gasFvf); }

CompressibilityResult saturatedOilCompressibility(float gasFvfBbl, float oilFvfRsSlope, float gasOilRatioSlope,
                                                  float saturatedOilFvf) {
  CompressibilityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (saturatedOilFvf == 0) return r;
  const double co = (static_cast<double>(gasFvfBbl) - oilFvfRsSlope) * gasOilRatioSlope / saturatedOilFvf;
  if (storeSingle(co, r.compressibility)) r.fault = Fault::none;
  return r;
}

namespace {

// The steps of the saturated path up to co; false after a failure that has
// been reported.
bool saturatedSteps(Session& s) {
  WorkingVariables& w = s.work;

  // Pseudo-criticals of the gas from its gravity (condensate correlation
  // when silent); returns only with values that passed its checks.
  s.showResults = 0;
  pseudoCriticalFromGravity(s);
  w.criticalPressure = w.pseudoCritical.correctedCriticalPressure;
  w.criticalTemperature = w.pseudoCritical.correctedCriticalTemperature;

  // Bg at the 14.65 psia base pressure.
  s.showResults = 0;
  w.standardPressure = 0;
  w.temperatureR = static_cast<float>(units::rankine(w.temperatureF));
  gasFvfCore(s);
  if (s.errorFlag != 0) return false;
  w.gasFvfBbl = gasFvfInBarrels(w.gasFvf);

  s.showResults = 0;
  if (!gasOilRatioCore(s)) return false;

  const OilFvfRsSlopeResult slope = saturatedOilFvfRsSlope(w.temperatureF, w.oilGravity, w.correctedGasGravity);
  if (!slope.ok()) {
    reportCoNotComputable(s);
    return false;
  }
  w.oilFvfRsSlope = slope.slope;

  s.showResults = 0;
  if (!oilFvfCore(s)) return false;

  const CompressibilityResult co =
      saturatedOilCompressibility(w.gasFvfBbl, w.oilFvfRsSlope, w.gasOilRatioSlope, w.saturatedOilFvf);
  if (!co.ok()) {
    // Bo = 0 is the divisor left open by the correlation.
    if (w.saturatedOilFvf == 0) {
      reportZeroDivisor(s, kRoutine, "Bo");
      waitForEnter(s);
    } else {
      reportCoNotComputable(s);
    }
    return false;
  }
  w.saturatedOilCompressibility() = co.compressibility;
  return true;
}

}  // namespace

bool undersaturatedCompressibilityCore(Session& s) {
  WorkingVariables& w = s.work;
  const CompressibilityResult co = undersaturatedOilCompressibility(w.initialGasOilRatio, w.temperatureF,
                                                                    w.correctedGasGravity, w.oilGravity, w.pressure);
  if (!co.ok()) {
    if (w.pressure == 0) {
      reportZeroDivisor(s, kRoutine, "Pressure");
      waitForEnter(s);
    } else {
      reportCoNotComputable(s);
    }
    return false;
  }
  w.undersaturatedOilCompressibility = co.compressibility;
  if (s.showResults != 0) printUndersaturated(s);
  return true;
}

bool saturatedCompressibilityCore(Session& s) {
  const bool ok = saturatedSteps(s);
  s.showResults = s.oilCompSavedShowResults;
  if (ok && s.showResults != 0) printSaturated(s);
  return ok;
}

void oilCompressibilityScreen(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  c.clear();
  c.printLine("  Oil Isothermal Compressibility");
  s.titlePause();
  formInto(s, {field::gasGravity, field::separatorPressure, field::separatorTemperature, field::oilGravity,
               field::temperature, field::pressure, field::initialGasOilRatio, field::bubblePointPressure});

  s.errorFlag = 0;
  s.propertyNumber = kOilCompressibilityProperty;
  if (!separatorCorrectionChecked(s)) return;

  // At the bubble point the oil is still undersaturated.
  if (!(w.bubblePointPressure > w.pressure)) {
    undersaturatedCompressibilityCore(s);
    return;
  }
  s.oilCompSavedShowResults = s.showResults;
  formInto(s, {field::co2, field::h2s, field::n2});
  saturatedCompressibilityCore(s);
}

}  // namespace marola
