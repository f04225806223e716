#include "gas/gas_compressibility.hpp"

#include <cmath>

#include "gas/result_lines.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/units.hpp"

namespace marola {

namespace {

constexpr const char* kRoutine = "gas compressibility";

void confirmation(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.endLine();
  c.print(" You entered P=");
  c.printNumber(w.pressure);
  c.print(" Pc=");
  c.printNumber(w.criticalPressure);
  c.endLine();
  c.tab(14);
  c.print("T=");
  c.printNumber(w.temperatureF);
  c.print(" Tc=");
  c.printNumber(w.criticalTemperature);
  c.endLine();
  c.endLine();
  c.printLine("if ok, hit return to proceed");
}

// The message for a fault of the compressibility arithmetic.
std::string compressibilityFaultText(const GasCompressibilityResult& r, const WorkingVariables& w) {
  if (r.fault == Fault::notComputable) return "ERROR: in gas compressibility, cg cannot be computed for these inputs";
  if (w.reducedDensity == 0 || w.zFactor == 0) return "ERROR: in gas compressibility, reduced density or Z is 0";
  return "ERROR: in gas compressibility, Pr (1 + dZ/dr r/Z) is 0";
}

}  // namespace

GasCompressibilityResult gasCompressibility(const ZCoefficients& k, const ZEvaluation& last, float reducedDensity,
                                            float reducedTemperature, float reducedPressure, float zFactor,
                                            float criticalPressure) {
  GasCompressibilityResult r;
  if (reducedDensity == 0 || zFactor == 0) {
    return withFault(r, Fault::zeroDivisor);
  }
  const double rho = reducedDensity;
  const double x2 = last.densitySquared;
  const double x3 = last.densityCubed;
  const double ea = last.expArgument;
  double n = 5 * static_cast<double>(k.sixthPowerCoef) * x2 * x3;
  n += 2 * static_cast<double>(k.cubeCoef) * x2;
  n += rho * k.squareCoef;
  n += 2 * static_cast<double>(k.expCoef) * x2 * ((1 - ea) * ea + 1) * last.expValue;
  r.densityDerivative = static_cast<float>(n / (static_cast<double>(reducedTemperature) * rho));
  const double divisor = reducedPressure * (1 + r.densityDerivative * rho / zFactor);
  if (divisor == 0 || criticalPressure == 0) {
    return withFault(r, Fault::zeroDivisor);
  }
  r.reducedCompressibility = static_cast<float>(1 / divisor);
  r.gasCompressibility = static_cast<float>(static_cast<double>(r.reducedCompressibility) / criticalPressure);
  if (!std::isfinite(r.reducedCompressibility) || !std::isfinite(r.gasCompressibility)) {
    r.fault = Fault::notComputable;
  }
  return r;
}

void gasCompressibilityScreen(Session& s) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  s.showTitle("  I s o t h e r m a l   G a s   C o m p r e s s i b i l i t y");
  for (;;) {
    formInto(s, {field::pressure, field::criticalPressure, field::temperature, field::criticalTemperature});
    w.pseudoCritical.pseudoCriticalTemperature = w.criticalTemperature;
    confirmation(s);
    if (c.readLine(" otherwise, enter r for retry ").first() != 'r') break;
  }
  gasCompressibilityCore(s);
}

void gasCompressibilityCore(Session& s) {
  WorkingVariables& w = s.work;
  Console& c = s.console;

  // Tr and Pr divide by these.
  const char* zeroEntry = w.criticalPressure == 0 ? "Crit. P" : w.pseudoCritical.pseudoCriticalTemperature == 0 ? "Crit. T" : nullptr;
  if (zeroEntry) {
    reportZeroDivisor(s, kRoutine, zeroEntry);
    waitForEnter(s);
    return;
  }

  w.reducedTemperature = toSingle(units::rankine(w.temperatureF) / w.pseudoCritical.pseudoCriticalTemperature);
  w.reducedPressure = toSingle(static_cast<double>(w.pressure) / w.criticalPressure);
  {
    SilentResults silent(s);
    zfac(s);
  }
  if (s.errorFlag != 0) {
    waitForEnter(s);
    return;
  }

  GasCompressibilityResult r =
      gasCompressibility(w.zCoefficients, w.zLastEvaluation, w.reducedDensity, w.reducedTemperature,
                         w.reducedPressure, w.zFactor, w.criticalPressure);
  if (!r.ok()) {
    reportError(s, compressibilityFaultText(r, w));
    return;
  }
  w.densityDerivative = r.densityDerivative;
  w.reducedCompressibility = r.reducedCompressibility;
  w.gasCompressibility = r.gasCompressibility;
  if (s.showResults == 0) return;

  s.standardForeground1();
  c.endLine();
  c.print(" gas compressibility=");
  c.printMasked(w.gasCompressibility, "#.#####^^^^");
  c.printLine(" (1/psi)");
  printPressureAndTemperature(s);
  s.standardForeground2();
  c.endLine();
  c.printLine("Normal exit from gas compressibility");
}

}  // namespace marola
