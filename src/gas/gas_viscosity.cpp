#include "gas/gas_viscosity.hpp"

#include <cmath>

#include "gas/z_factor.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/units.hpp"

namespace marola {

namespace {

constexpr double kMinTemperature = 40;  // deg F
constexpr double kMaxTemperature = 460;
constexpr double kMinPressure = 14.6999;  // psia
constexpr double kMaxPressure = 10000;
constexpr double kMinMolecularWeight = 2;
constexpr double kMaxMolecularWeight = 200;
constexpr const char* kRoutine = "gas viscosity";

// The entries of option 5, in form order.
void readInputs(Session& s) {
  formInto(s, {field::molecularWeight, field::pressure, field::criticalPressure, field::temperature,
               field::criticalTemperature});
}

void printViscosity(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.endLine();
  s.standardForeground1();
  c.print(" gas viscosity =");
  c.printMasked(w.gasViscosity, "#.#####^^^^");
  c.printLine(" cp");
  c.tab(12);
  c.print("at P=");
  c.printMasked(w.pressure, "####.##");
  c.printLine(" psia");
  c.tab(15);
  c.print("T=");
  c.printMasked(w.temperatureF, "####.##");
  c.printLine(" degF");
  s.standardForeground2();
}

}  // namespace

GasViscosityResult gasViscosity(float molecularWeight, float pressure, float zFactor, float temperatureR) {
  GasViscosityResult r;
  const double m = molecularWeight;
  const double t = temperatureR;
  const float gasConstant = 669.8f;  // held in single precision
  r.gasDensity = static_cast<float>((m * pressure) / (static_cast<double>(gasConstant) * zFactor * t));
  r.viscosityX = static_cast<float>(986 / t + 3.5 + 0.01 * m);
  r.viscosityY = static_cast<float>(2.4 - 0.2 * r.viscosityX);
  const float a = static_cast<float>(std::pow(t, 1.5));
  const float d = static_cast<float>((209 + 19 * m + t) * 10000.0);
  const float k = static_cast<float>(a * (0.02 * m + 9.399999) / d);
  r.gasViscosity =
      static_cast<float>(k * std::exp(static_cast<double>(r.viscosityX) *
                                      std::pow(static_cast<double>(r.gasDensity), static_cast<double>(r.viscosityY))));
  if (!std::isfinite(r.gasViscosity) || !std::isfinite(r.gasDensity)) r.fault = Fault::notComputable;
  return r;
}

GasViscosityStep gasViscosityCore(Session& s) {
  WorkingVariables& w = s.work;
  Console& c = s.console;
  w.temperatureR = static_cast<float>(units::kViscosityRankineOffset + w.temperatureF);  // T + 460 here

  bool failed = false;
  if (!(kMinTemperature <= w.temperatureF && w.temperatureF <= kMaxTemperature)) {
    s.errorForeground();
    c.print(" T=");
    c.printNumber(w.temperatureF);
    c.printLine("  Not in range 40 to 460 degF");
    failed = true;
  } else if (!(kMinPressure <= w.pressure && w.pressure <= kMaxPressure)) {
    s.errorForeground();
    c.print(" P=");
    c.printNumber(w.pressure);
    c.printLine("  Not in range 14.7 to 10000 psia");
    s.standardForeground2();
    failed = true;
  }
  if (failed) {
    c.readLine("Hit enter to try again");
    return GasViscosityStep::retry;
  }

  // Pr and Tr divide by these.
  if (w.criticalPressure == 0) {
    reportZeroDivisor(s, kRoutine, "Crit. P");
    return GasViscosityStep::failed;
  }
  if (w.criticalTemperature == 0) {
    reportZeroDivisor(s, kRoutine, "Crit. T");
    return GasViscosityStep::failed;
  }
  w.reducedPressure = toSingle(static_cast<double>(w.pressure) / w.criticalPressure);
  w.reducedTemperature = toSingle(static_cast<double>(w.temperatureR) / w.criticalTemperature);

  {
    SilentResults silent(s);
    zfac(s);
  }
  if (s.errorFlag != 0) return GasViscosityStep::failed;

  // The molecular weight is checked only once Z is known.
  if (!(kMinMolecularWeight <= w.molecularWeight && w.molecularWeight <= kMaxMolecularWeight)) {
    s.errorForeground();
    c.print(" Mol Wt=");
    c.printNumber(w.molecularWeight);
    c.printLine("  out of range 2 to 200");
    s.standardForeground2();
    c.printLine(" Please reenter.");
    c.readLine(" Hit ENTER to continue. ");
    return GasViscosityStep::retry;
  }

  const GasViscosityResult r = gasViscosity(w.molecularWeight, w.pressure, w.zFactor, w.temperatureR);
  if (!r.ok()) {
    reportNotComputable(s, kRoutine, "the viscosity");
    return GasViscosityStep::failed;
  }
  w.gasDensity = r.gasDensity;
  w.viscosityX = r.viscosityX;
  w.viscosityY = r.viscosityY;
  w.gasViscosity = r.gasViscosity;
  if (s.showResults != 0) printViscosity(s);
  return GasViscosityStep::done;
}

void gasViscosityScreen(Session& s) {
  s.showTitle("  G a s   V i s c o s i t y");
  do {
    readInputs(s);
  } while (gasViscosityCore(s) == GasViscosityStep::retry);
}

}  // namespace marola
