#include "gas/gas_fvf.hpp"

#include <cmath>
#include <string>

#include "gas/z_factor.hpp"
#include "gas/result_lines.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/units.hpp"

namespace marola {

namespace {
constexpr const char* kRoutine = "gas formation vol. factor";
}  // namespace

Computed<float> gasFvf(float temperatureR, float zFactor, float standardPressure, float standardTemperature,
                       float pressure) {
  return singlePrecision((static_cast<double>(temperatureR) * zFactor * standardPressure) /
                         (static_cast<double>(standardTemperature) * pressure));
}

void gasFvfScreen(Session& s) {
  s.showTitle(" G a s   F o r m a t i o n   V o l u m e   F a c t o r");
  formInto(s, {field::pressure, field::criticalPressure, field::temperature, field::criticalTemperature,
                field::standardPressure});
  WorkingVariables& w = s.work;
  w.temperatureR = static_cast<float>(units::rankine(w.temperatureF));
  gasFvfCore(s);
}

void gasFvfCore(Session& s) {
  WorkingVariables& w = s.work;
  Console& c = s.console;
  w.standardTemperature = units::kStandardTemperature;
  if (w.standardPressure == 0) w.standardPressure = static_cast<float>(units::kDefaultStandardPressure);

  // Pr, Tr and Bg divide by these.
  const char* zeroEntry = w.pressure == 0              ? "Pressure"
                          : w.criticalPressure == 0    ? "Crit. P"
                          : w.criticalTemperature == 0 ? "Crit. T"
                                                       : nullptr;
  if (zeroEntry) {
    reportZeroDivisor(s, kRoutine, zeroEntry);
    return;
  }
  // A base pressure below 0 would give a negative Bg.
  if (!(0 <= w.standardPressure)) {
    errorLine(s, std::string("ERROR: in ") + kRoutine + ", Std. P= " + numberText(w.standardPressure) +
                     ", must not be below 0");
    return;
  }

  w.reducedPressure = toSingle(static_cast<double>(w.pressure) / w.criticalPressure);
  w.reducedTemperature = toSingle(static_cast<double>(w.temperatureR) / w.criticalTemperature);

  const int savedShowResults = s.showResults;
  s.showResults = 0;
  zfac(s);
  // On a failure showResults stays 0; every caller restores its own copy.
  if (s.errorFlag != 0) return;

  const Computed<float> bg = gasFvf(w.temperatureR, w.zFactor, w.standardPressure, w.standardTemperature, w.pressure);
  if (!bg.ok()) {
    reportNotComputable(s, kRoutine, "Bg");
    return;
  }
  w.gasFvf = bg.value;

  s.showResults = savedShowResults;
  if (s.showResults == 0) return;

  s.standardForeground1();
  c.endLine();
  c.print("Gas Formation Volume Factor= ");
  c.spaces(2);
  c.printMasked(w.gasFvf, "+#.#######^^^^");
  c.printLine(" cu ft/scf");
  printPressureAndTemperature(s);
  s.standardForeground2();
  c.endLine();
  c.printLine(" Normal exit from gas formation vol. factor ");
}

void gasFvfFromTable(Session& s) {
  copyFromTable(s, {field::pressure, field::criticalPressure, field::temperature, field::criticalTemperature,
                    field::standardPressure});
  s.work.temperatureR = static_cast<float>(units::rankine(s.work.temperatureF));
  gasFvfCore(s);
}

}  // namespace marola
