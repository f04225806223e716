#include "oil/range_checks_screen.hpp"

#include <string>

#include "console/number_format.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {

// A refusal's report, true when there was none.
bool passed(Session& s, const std::optional<Diagnostic>& refusal) {
  if (!refusal) return true;
  reportOilRange(s, *refusal);
  return false;
}

}  // namespace

OilRangeMode oilRangeMode(const Session& s) {
  if (s.rangeCheckMode == range_mode::bubblePoint) return OilRangeMode::bubblePoint;
  if (s.rangeCheckMode == range_mode::gasOilRatio) return OilRangeMode::gasOilRatio;
  return OilRangeMode::plain;
}

OilRangeInputs oilRangeInputs(const WorkingVariables& w) {
  return {w.separatorTemperature, w.separatorPressure, w.oilGravity, w.gasGravity, w.pressure, w.bubblePointPressure};
}

void endRangeMessage(Session& s) {
  s.errorFlag = 1;
  s.standardForeground2();
  s.console.readLine(kHitEnterToContinue);
}

void reportRangeFailure(Session& s, std::string_view label, float value, std::string_view rangeText) {
  beginRangeMessage(s);
  s.console.print(label);
  s.console.printNumber(value);
  s.console.print(rangeText);
  s.console.endLine();
  endRangeMessage(s);
}

void reportOilRange(Session& s, const Diagnostic& d) {
  showDiagnostic(s, d, {.propertyHead = true, .valueApart = true});
}

bool checkOilCorrelationRanges(Session& s) {
  s.errorFlag = 0;
  return passed(s, oilCorrelationRangeCheck(oilRangeInputs(s.work), oilRangeMode(s)));
}

bool checkTwoPhasePressure(Session& s) { return passed(s, twoPhasePressureRangeCheck(s.work.pressure)); }

bool checkUndersaturatedRanges(Session& s) {
  return passed(s, undersaturatedRangeCheck(s.work.gasGravity, s.work.pressure));
}

bool checkUndersaturatedPressure(Session& s) { return passed(s, undersaturatedPressureRangeCheck(s.work.pressure)); }

bool checkSaturatedViscosityRanges(Session& s) {
  const WorkingVariables& w = s.work;
  s.errorFlag = 0;
  s.propertyNumber = kViscosityProperty;
  return passed(s, saturatedViscosityRangeCheck({.separatorTemperature = w.separatorTemperature,
                                                 .separatorPressure = w.separatorPressure,
                                                 .pressure = w.pressure,
                                                 .bubblePointPressure = w.bubblePointPressure,
                                                 .oilGravity = w.oilGravity,
                                                 .solutionGasOilRatio = w.solutionGasOilRatio,
                                                 .temperature = w.temperatureF}));
}

bool checkUndersaturatedViscosityRanges(Session& s) {
  s.propertyNumber = kViscosityProperty;
  return passed(s, undersaturatedViscosityRangeCheck(s.work.oilGravity, s.work.gasGravity, s.work.pressure));
}

}  // namespace marola
