#include "water/gas_water_ratio.hpp"

#include <string_view>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/ranges.hpp"

namespace marola {

namespace {

constexpr double kPpmToWeightPercent = 0.0001;
constexpr int kGasWaterRatioProperty = 13;
constexpr std::string_view kTryAgain = " hit ENTER  to try again.";

// The head of a water range message: an empty line, errorFlag 1, the error
// foreground, "ERROR in prop. " and the property number on a line of its own.
void beginWaterRangeMessage(Session& s) {
  Console& c = s.console;
  c.endLine();
  s.errorFlag = 1;
  s.errorForeground();
  c.print("ERROR in prop. ");
  c.printNumber(static_cast<float>(s.propertyNumber));
  c.endLine();
}

// "  T= 300  not in range  90  to  250 " and the like, then standard
// foreground 2.
void reportWaterRange(Session& s, std::string_view label, float value, float low, float high) {
  Console& c = s.console;
  beginWaterRangeMessage(s);
  c.print(label);
  c.printNumber(value);
  c.print(" not in range ");
  c.printNumber(low);
  c.print(" to ");
  c.printNumber(high);
  c.endLine();
  s.standardForeground2();
}

}  // namespace

float saltWeightPercentFromPpm(float saltConcentration) {
  return toSingle(kPpmToWeightPercent * saltConcentration);
}

Computed<float> pureWaterGasWaterRatio(float pressure, float temperatureF) {
  const double t = temperatureF;
  const double p = pressure;
  const float c = toSingle(-8.75e-07 + (3.9e-09 - 1.02e-11 * t) * t);
  const float b = toSingle((-5.26e-05 + 1.48e-07 * t) * t + 0.0107);
  const float a = toSingle((0.00345 - 3.59e-05 * t) * t + 2.12);
  return singlePrecision((c * p + b) * p + a);
}

Computed<float> gasWaterSalinityFactor(float saltWeightPercent, float temperatureF) {
  return singlePrecision(1 - saltWeightPercent * (0.0753 - 0.000173 * temperatureF));
}

void setWaterRanges(Session& s, const WaterRangeBounds& bounds) {
  s.rangeTemperatureLow = bounds.temperatureLow;
  s.rangeTemperatureHigh = bounds.temperatureHigh;
  s.rangePressureLow = bounds.pressureLow;
  s.rangePressureHigh = bounds.pressureHigh;
  s.rangeSaltHigh = bounds.saltHigh;
}

bool waterRangeCheck(Session& s) {
  const WorkingVariables& w = s.work;
  s.errorFlag = 0;
  if (!inClosedRange(w.temperatureF, s.rangeTemperatureLow, s.rangeTemperatureHigh)) {
    reportWaterRange(s, "  T=", w.temperatureF, s.rangeTemperatureLow, s.rangeTemperatureHigh);
    return false;
  }
  if (!inClosedRange(w.pressure, s.rangePressureLow, s.rangePressureHigh)) {
    reportWaterRange(s, "  P=", w.pressure, s.rangePressureLow, s.rangePressureHigh);
    return false;
  }
  return salinityRangeCheck(s);
}

bool salinityRangeCheck(Session& s) {
  // The pure-water compressibilities do not use the salt content.
  if (s.waterOption == 1 || s.waterOption == 2) return true;
  const float ppm = s.work.saltConcentration;
  if (inClosedRange(ppm, 0, s.rangeSaltHigh)) return true;

  Console& c = s.console;
  beginWaterRangeMessage(s);
  c.print("ppm NaCl=");
  c.printNumber(ppm);
  c.print(" not in range 0 to ");
  c.printNumber(s.rangeSaltHigh);
  c.endLine();
  s.standardForeground2();
  return false;
}

bool gasWaterRatioCore(Session& s) {
  WorkingVariables& w = s.work;
  s.errorFlag = 0;
  const Computed<float> rsw = pureWaterGasWaterRatio(w.pressure, w.temperatureF);
  const Computed<float> f = gasWaterSalinityFactor(w.saltWeightPercent, w.temperatureF);
  const Computed<float> brine = singlePrecision(static_cast<double>(f.value) * rsw.value);
  if (!rsw.ok() || !f.ok() || !brine.ok()) {
    reportNotComputable(s, "gas/water ratio", "Rsw");
    waitForEnter(s);
    return false;
  }
  w.gasWaterRatio = rsw.value;
  w.salinityFactor = f.value;
  w.brineGasWaterRatio = brine.value;
  if (s.showResults == 0) return true;

  Console& c = s.console;
  c.endLine();
  c.print(" Gas/Water Ratio = ");
  c.printMasked(w.gasWaterRatio, "#.#####^^^^");
  c.printLine(" scf/bbl");
  s.standardForeground1();
  c.endLine();
  c.print(" Gas/Water Ratio, (brine corrected)=");
  c.printMasked(w.brineGasWaterRatio, "#.#####^^^^");
  c.endLine();
  s.standardForeground2();
  return true;
}

void gasWaterRatioInput(Session& s) {
  WorkingVariables& w = s.work;
  {
    SilentResults silent(s);
    for (;;) {
      formInto(s, {field::pressure, field::temperature, field::saltConcentration});
      w.saltWeightPercent = saltWeightPercentFromPpm(w.saltConcentration);
      if (waterRangeCheck(s)) break;
      waitForEnter(s, kTryAgain);
    }
  }
  if (s.showResults == 0) return;
  gasWaterRatioCore(s);
}

void gasWaterRatioScreen(Session& s) {
  s.showTitle("G a s/W a t e r   R a t i o   Calculation");
  s.waterOption = 0;
  setWaterRanges(s, kGasWaterRatioBounds);
  s.propertyNumber = kGasWaterRatioProperty;
  gasWaterRatioInput(s);
}

}  // namespace marola
