#include "oil/range_checks.hpp"

namespace marola {

namespace {

// One closed range with the words of its message.
struct Range {
  double low;
  double high;
  const char* label;
  const char* text;
};

// Ranges of the data behind the Vazquez-Beggs correlations (1980).
constexpr Range kSeparatorTemperature{76, 150, "  Sep T=", "  Not in range 76 to 150."};
constexpr Range kSeparatorPressure{30, 535, "  Sep P=", "  Not in range 30 to 535."};
constexpr Range kOilGravity{15.3, 59.5, "  Oil grav. =", "  Not in range 15.3 to 59.5"};
constexpr Range kLightOilGasGravity{.53, 1.259, "  Gas grav. =", "  Not in range .53 to 1.259"};
constexpr Range kLightOilPressure{14.7, 6025, "  P=", "  Not in range 14.7 to 6025."};
constexpr Range kHeavyOilGasGravity{.511, 1.351, "  Gas grav. =", "  Not in range .511 to 1.351"};
constexpr Range kHeavyOilPressure{14.7, 4542, "  P=", "  Not in range 14.7 to 4542."};
constexpr Range kTwoPhasePressure = kLightOilPressure;
constexpr Range kUndersaturatedGasGravity{.511, 1.351, " Gas grav. =", "  Not in range .511 to 1.351"};
constexpr Range kUndersaturatedPressure{111, 9485, "  P=", "  not in range 111. to 9485."};
constexpr Range kUndersaturatedViscosityOilGravity{15.3, 59.5, "Oil grav.=", "  Not in range 15.3 to 59.5"};

// Beggs and Robinson (1975) live-oil viscosity data.
constexpr Range kViscosityOilGravity{16, 58, " Oil grav =", "  Not in range 16 to 58."};
constexpr Range kViscosityGasOilRatio{20, 2070, " Oil/gas ratio =", "  Not in range 20 to 2070."};
constexpr Range kViscosityTemperature{70, 295, " T=", "  Not in range 70 to 295."};
constexpr Range kViscosityPressure{14.7, 5675, " P=", "  Not in range 14.7 to 5675."};

constexpr int kViscosityProperty = 9;

bool check(Session& s, float value, const Range& range) {
  if (!inClosedRange(value, range.low, range.high)) {
    reportRangeFailure(s, range.label, value, range.text);
    return false;
  }
  return true;
}

}  // namespace

void beginRangeMessage(Session& s) {
  s.errorForeground();
  s.console.print("ERROR in Prop. ");
  s.console.printNumber(static_cast<float>(s.propertyNumber));
  s.console.print(", ");
}

void endRangeMessage(Session& s) {
  s.errorFlag = 1;
  s.standardForeground2();
  s.console.readLine(" hit ENTER to continue.");
}

void reportRangeFailure(Session& s, std::string_view label, float value, std::string_view rangeText) {
  beginRangeMessage(s);
  s.console.print(label);
  s.console.printNumber(value);
  s.console.print(rangeText);
  s.console.endLine();
  endRangeMessage(s);
}

bool checkOilCorrelationRanges(Session& s) {
  const WorkingVariables& w = s.work;
  s.errorFlag = 0;
  if (!check(s, w.separatorTemperature, kSeparatorTemperature)) return false;
  if (!check(s, w.separatorPressure, kSeparatorPressure)) return false;
  if (!check(s, w.oilGravity, kOilGravity)) return false;

  const bool plainMode = s.rangeCheckMode != range_mode::bubblePoint && s.rangeCheckMode != range_mode::gasOilRatio;
  if (plainMode && w.bubblePointPressure < w.pressure) return checkUndersaturatedRanges(s);

  const bool lightOil = w.oilGravity > kHeavyOilGravityLimit;
  if (!check(s, w.gasGravity, lightOil ? kLightOilGasGravity : kHeavyOilGasGravity)) return false;
  // The bubble-point correlation has no pressure input.
  if (s.rangeCheckMode == range_mode::bubblePoint) return true;
  return check(s, w.pressure, lightOil ? kLightOilPressure : kHeavyOilPressure);
}

bool checkTwoPhasePressure(Session& s) { return check(s, s.work.pressure, kTwoPhasePressure); }

bool checkUndersaturatedRanges(Session& s) {
  if (!check(s, s.work.gasGravity, kUndersaturatedGasGravity)) return false;
  return checkUndersaturatedPressure(s);
}

bool checkUndersaturatedPressure(Session& s) { return check(s, s.work.pressure, kUndersaturatedPressure); }

bool checkSaturatedViscosityRanges(Session& s) {
  const WorkingVariables& w = s.work;
  s.errorFlag = 0;
  s.propertyNumber = kViscosityProperty;
  if (!check(s, w.separatorTemperature, kSeparatorTemperature)) return false;
  if (!check(s, w.separatorPressure, kSeparatorPressure)) return false;
  // Live oil at or below its bubble point only; a NaN pressure is refused too.
  if (!(w.pressure <= w.bubblePointPressure)) {
    reportRangeFailure(s, " P=", w.pressure, "  greater than bubble point P.");
    return false;
  }
  if (!check(s, w.oilGravity, kViscosityOilGravity)) return false;
  if (!check(s, w.solutionGasOilRatio, kViscosityGasOilRatio)) return false;
  if (!check(s, w.temperatureF, kViscosityTemperature)) return false;
  return check(s, w.pressure, kViscosityPressure);
}

bool checkUndersaturatedViscosityRanges(Session& s) {
  s.propertyNumber = kViscosityProperty;
  if (!check(s, s.work.oilGravity, kUndersaturatedViscosityOilGravity)) return false;
  return checkUndersaturatedRanges(s);
}

}  // namespace marola
