#include "water/water_fvf.hpp"

#include <string>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/ranges.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

// Ranges of the correlation's data (all bounds pass).
constexpr double kMinTemperature = 100;  // deg F
constexpr double kMaxTemperature = 250;
constexpr double kMinPressure = 1000;  // psia
constexpr double kMaxPressure = 5000;
// The salt correction holds below 25 weight % NaCl (250000 ppm, which fails).
constexpr double kMaxSaltWeightPercent = 25;
constexpr double kBrineReferenceTemperature = 60;  // deg F

// c0 + c1 x + c2 x^2 into `stored`; false when beyond single precision.
bool quadratic(double c0, double c1, double c2, double x, float& stored) {
  return storeSingle(c0 + c1 * x + c2 * x * x, stored);
}

constexpr const char* kRoutine = "Sub 24";

// The form until the temperature, then the pressure, pass; one message at a
// time, each waiting for Enter.
void readCheckedInputs(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  for (;;) {
    formInto(s, {field::pressure, field::temperature, field::saltConcentration});
    const std::string message = waterFvfRangeMessage(w.pressure, w.temperatureF);
    if (message.empty()) {
      s.errorFlag = 0;
      return;
    }
    c.endLine();
    reportError(s, message, "Hit Enter to continue.");
  }
}

void drawSubMenu(Session& s) {
  Console& c = s.console;
  c.clear();
  c.printLine("  W a t e r   F o r m a t i o n   V o l u m e   F a c t o r");
  c.endLine();
  c.endLine();
  c.printLine(" 1  Gas-free Water Formation Volume Factor");
  c.printLine(" 2  Gas-saturated Water Formation Vol. Factor");
  c.printLine(" 3  Return to Main Menu.");
  c.endLine();
  c.printLine(" Hit option number ");
}

}  // namespace

std::string waterFvfRangeMessage(float pressure, float temperatureF) {
  if (!inClosedRange(temperatureF, kMinTemperature, kMaxTemperature)) {
    return "ERROR in Sub 24: T=" + numberText(temperatureF) + ", not in range 100 to 250";
  }
  if (!inClosedRange(pressure, kMinPressure, kMaxPressure)) {
    return "ERROR in Sub 24: P=" + numberText(pressure) + ", not in range 1000 to 5000";
  }
  return {};
}

WaterFvfCoefficients waterFvfCoefficients(WaterKind kind, float temperatureF) {
  const double t = temperatureF;
  WaterFvfCoefficients k;
  const bool stored = kind == WaterKind::gasFree
                          ? quadratic(0.9947, 5.8e-06, 1.02e-06, t, k.a) &&
                                quadratic(-4.228e-06, 1.8376e-08, -6.77e-11, t, k.b) &&
                                quadratic(1.3e-10, -1.3855e-12, 4.285e-15, t, k.c)
                          : quadratic(0.9911, 6.350001e-05, 8.5e-07, t, k.a) &&
                                quadratic(-1.093e-06, -3.497e-09, 4.57e-12, t, k.b) &&
                                quadratic(-5e-11, 6.429e-13, -1.43e-15, t, k.c);
  return stored ? k : withFault(WaterFvfCoefficients{}, Fault::notComputable);
}

Computed<float> waterFvf(WaterKind kind, float pressure, float temperatureF) {
  const WaterFvfCoefficients k = waterFvfCoefficients(kind, temperatureF);
  if (!k.ok()) return withFault(Computed<float>{}, k.fault);
  const double p = pressure;
  return singlePrecision((static_cast<double>(k.c) * p + k.b) * p + k.a);
}

Computed<float> brineWaterFvf(float waterFvf, float pressure, float temperatureF, float saltWeightPercent) {
  const double p = pressure;
  float d = 0;
  if (!storeSingle(static_cast<double>(temperatureF) - kBrineReferenceTemperature, d)) {
    return withFault(Computed<float>{}, Fault::notComputable);
  }
  const double correction =
      5.1e-08 * p + d * ((5.47e-06 - 1.95e-10 * p) + d * (-3.23e-08 + 8.5e-13 * p));
  return singlePrecision(static_cast<double>(waterFvf) * (1 + saltWeightPercent * correction));
}

void waterFvfCore(Session& s, WaterKind kind) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  s.errorFlag = 0;

  // Within the checked temperature and pressure every result is finite; the
  // faults are kept for any other caller.
  const Computed<float> bw = waterFvf(kind, w.pressure, w.temperatureF);
  if (!bw.ok()) {
    reportNotComputable(s, kRoutine, "Bw");
    return;
  }
  w.waterFvf = bw.value;
  if (s.showResults != 0) {
    if (kind == WaterKind::gasFree) {
      c.tab(10);
      c.print("Gas-free Water Formation Vol. Factor=");
    } else {
      c.tab(6);
      c.print(" Gas-saturated Water Formation Vol Factor=");
    }
    c.printMasked(w.waterFvf, "#.#####^^^^");
    c.endLine();
  }

  w.saltWeightPercent = saltWeightPercentFromPpm(w.saltConcentration);
  const float salt = w.saltWeightPercent;
  if (!(0 <= salt && salt < kMaxSaltWeightPercent)) {
    c.endLine();
    errorLine(s, "ERROR in Sub 24: ppm NaCl =" + numberText(w.saltConcentration) + ", out of range 0 to 250000");
    return;
  }
  if (salt == 0) return;

  const Computed<float> brine = brineWaterFvf(w.waterFvf, w.pressure, w.temperatureF, salt);
  if (!brine.ok()) {
    reportNotComputable(s, kRoutine, "the brine Bw");
    return;
  }
  w.brineWaterFvf = brine.value;
  if (s.showResults == 0) return;
  s.standardForeground1();
  c.endLine();
  c.print(" Water Formation Vol. Factor (brine corrected)=");
  c.printMasked(w.brineWaterFvf, "#.#####^^^^");
  c.endLine();
  s.standardForeground2();
}

void waterFvfScreen(Session& s) {
  for (;;) {
    drawSubMenu(s);
    // The key chosen here holds through every re-entry of the inputs.
    const std::string key = s.console.readKey();
    if (key == "3") return;
    readCheckedInputs(s);
    if (key != "1" && key != "2") continue;  // no result: the sub-menu again
    waterFvfCore(s, key == "2" ? WaterKind::gasSaturated : WaterKind::gasFree);
    s.console.endLine();
    waitForEnter(s, " Hit Enter to continue.");
  }
}

}  // namespace marola
