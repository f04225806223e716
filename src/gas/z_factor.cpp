#include "gas/z_factor.hpp"

#include <cmath>

#include "input/form_bindings.hpp"
#include "input/units.hpp"

namespace marola {

namespace {

// Dranchuk-Purvis-Robinson coefficients as the program holds them.
constexpr double kA1 = 0.3151;
constexpr double kA2 = -1.0467;
constexpr double kA3 = -0.5783;
constexpr double kA4 = 0.5353;
constexpr double kA5 = -0.6123;
constexpr double kA5A6 = 0.06423;
constexpr double kA7 = 0.6816;
constexpr double kA8 = 0.6845;
constexpr double kPressureFactor = 0.27;

constexpr double kMinInitialDensity = 0.1;
constexpr double kMaxInitialDensity = 2.0;

void storeSolve(WorkingVariables& w, const ZSolve& z) {
  w.zCoefficients = z.coefficients;
  w.zLastEvaluation = z.last;
  w.reducedDensity = z.reducedDensity;
  w.iterationCount = static_cast<float>(z.iterationCount);
  w.iterationLimit = static_cast<float>(kZIterationLimit);
  if (z.ok()) w.zFactor = z.zFactor;
}

void rangeError(Session& s, std::string_view label, float value, std::string_view tail) {
  std::string text(label);
  text += numberText(value);
  text += tail;
  errorLine(s, text);
}

// Asks the user to confirm Tr and Pr; false when the answer begins with "n".
bool confirmed(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.tab(5);
  c.print("You entered Tr=");
  c.printMasked(w.reducedTemperature, "#.#####");
  c.endLine();
  c.tab(17);
  c.print("Pr=");
  c.printMasked(w.reducedPressure, "#.#####");
  c.endLine();
  c.endLine();
  c.printLine("If ok, hit Enter to proceed.");
  c.printLine("Otherwise hit n");
  return c.readLine().first() != 'n';
}

void resultsDisplay(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.printMasked(w.zFactor, "#.#####");
  c.endLine();
  s.standardForeground2();
  c.tab(6);
  c.print("at Tr= ");
  c.printMasked(w.reducedTemperature, "#.#####");
  c.endLine();
  c.tab(9);
  c.print("Pr =");
  c.printMasked(w.reducedPressure, "#.#####");
  c.endLine();
  c.endLine();
  c.print("(pseudoreduced Density =");
  c.printNumber(w.reducedDensity);
  c.printLine(")");
  s.standardForeground2();
  c.endLine();
  c.printLine(" Exiting Zfac");
  s.titlePause();
}

}  // namespace

ZCoefficients zCoefficients(float tr, float pr) {
  ZCoefficients k;
  k.sixthPowerCoef = static_cast<float>(kA5A6);
  k.cubeCoef = static_cast<float>(kA4 * tr + kA5);
  k.trSquared = static_cast<float>(static_cast<double>(tr) * tr);
  k.squareCoef = static_cast<float>(kA1 * tr + kA2 + kA3 / k.trSquared);
  k.linearCoef = tr;
  k.expCoef = static_cast<float>(kA7 / k.trSquared);
  k.expDecay = static_cast<float>(kA8);
  k.pressureTerm = static_cast<float>(kPressureFactor * pr);
  return k;
}

float zInitialDensity(const ZCoefficients& k, float tr) {
  double x0 = static_cast<double>(k.pressureTerm) / tr + 0.24 - 0.087 * tr;
  if (x0 < kMinInitialDensity) x0 = kMinInitialDensity;
  if (x0 > kMaxInitialDensity) x0 = kMaxInitialDensity;
  return static_cast<float>(x0);
}

namespace {

// The evaluation itself, inlined into the solve's loop (a call there would
// return the six values through memory on every step).
[[gnu::always_inline]] inline ZEvaluation evaluateAt(const ZCoefficients& k, float x) {
  ZEvaluation e;
  const double xd = x;
  e.densitySquared = static_cast<float>(xd * x);
  e.densityCubed = static_cast<float>(xd * e.densitySquared);
  e.expArgument = static_cast<float>(static_cast<double>(e.densitySquared) * k.expDecay);
  e.expValue = static_cast<float>(std::exp(-static_cast<double>(e.expArgument)));
  const double x2 = e.densitySquared;
  const double x3 = e.densityCubed;
  const double ea = e.expArgument;
  const double ev = e.expValue;
  e.residual =
      static_cast<float>(((((k.sixthPowerCoef * x3 + k.cubeCoef) * xd + k.squareCoef) * xd + k.linearCoef) * xd) +
                         x3 * k.expCoef * (ea + 1) * ev - k.pressureTerm);
  e.residualSlope = static_cast<float>(
      6 * static_cast<double>(k.sixthPowerCoef) * x2 * x3 + 3 * static_cast<double>(k.cubeCoef) * x2 +
      2 * static_cast<double>(k.squareCoef) * xd + k.linearCoef + x2 * k.expCoef * ((3 - 2 * ea) * ea + 3) * ev);
  return e;
}

}  // namespace

ZEvaluation zEvaluate(const ZCoefficients& k, float x) { return evaluateAt(k, x); }

ZSolve solveZ(float tr, float pr) {
  // The loop works on locals only, so that the iterate and its evaluation
  // stay in registers from one Newton step to the next; the result is
  // written once, after it.
  const ZCoefficients k = zCoefficients(tr, pr);
  float x = zInitialDensity(k, tr);
  ZEvaluation last;
  int steps = 0;
  bool converged = false;
  for (;;) {
    last = evaluateAt(k, x);
    if (std::fabs(last.residualSlope) < kZTolerance) {
      converged = true;
      break;
    }
    x = static_cast<float>(static_cast<double>(x) - static_cast<double>(last.residual) / last.residualSlope);
    ++steps;
    if (std::fabs(last.residual) < kZTolerance) {
      converged = true;
      break;
    }
    if (steps >= kZIterationLimit) break;
  }
  ZSolve z;
  z.coefficients = k;
  z.last = last;
  z.iterationCount = steps;
  z.reducedDensity = x;
  // Z is formed only from a positive, finite density; anything else is no
  // solution (it cannot happen inside the valid range).
  if (converged && !(x > 0 && std::isfinite(x))) converged = false;
  if (!converged) z.fault = Fault::notConverged;
  if (z.ok()) z.zFactor = static_cast<float>(static_cast<double>(k.pressureTerm) / (static_cast<double>(tr) * x));
  return z;
}

bool zfacPass(Session& s) {
  const WorkingVariables& w = s.work;
  const int savedShowResults = s.showResults;
  s.errorFlag = 0;

  const float tr = w.reducedTemperature;
  const float pr = w.reducedPressure;
  if (!reducedTemperatureInRange(tr)) {
    rangeError(s, "ERROR: in zfac, tr= ", tr, ", not between 1.05 & 3");
    return true;
  }
  if (!reducedPressureInRange(pr)) {
    rangeError(s, " Pr= ", pr, ", not bewteen 0 & 30 ");
    return true;
  }
  if (!reducedPressureSolvable(pr)) {
    rangeError(s, "ERROR: in zfac, Pr= ", pr, ", too small for the solve (below .00001)");
    return true;
  }
  if (s.showResults != 0 && !confirmed(s)) return false;

  const ZSolve z = solveZ(tr, pr);
  zfacStore(s, z, savedShowResults);
  return true;
}

void zfacStore(Session& s, const ZSolve& z, int savedShowResults) {
  Console& c = s.console;
  storeSolve(s.work, z);
  if (z.ok()) {
    s.showResults = savedShowResults;
    if (s.showResults == 0) return;
    s.standardForeground1();
    c.endLine();
    c.tab(10);
    c.print("Z =");
  } else {
    s.errorForeground();
    s.errorFlag = 1;
    c.print("Zfac not converged in ");
    c.printNumber(static_cast<float>(kZIterationLimit));
    c.printLine(" iterations");
    c.tab(14);
    c.print("f<x>=");
    c.printNumber(z.last.residual);
    c.endLine();
    s.standardForeground2();
    c.tab(14);
    c.print("at x=");
    c.printNumber(z.reducedDensity);
    c.endLine();
    s.showResults = savedShowResults;
  }
  resultsDisplay(s);
}

void zfac(Session& s) {
  while (!zfacPass(s)) {
    if (!zFactorInputStep(s)) return;
  }
}

bool zFactorInputStep(Session& s) {
  formInto(s, {field::pressure, field::criticalPressure, field::temperature, field::criticalTemperature});
  WorkingVariables& w = s.work;
  if (w.criticalPressure == 0) {
    reportZeroDivisor(s, "zfac", "Crit. P");
    return false;
  }
  if (w.criticalTemperature == 0) {
    reportZeroDivisor(s, "zfac", "Crit. T");
    return false;
  }
  w.reducedTemperature = toSingle(units::rankine(w.temperatureF) / w.criticalTemperature);
  w.reducedPressure = toSingle(static_cast<double>(w.pressure) / w.criticalPressure);
  return true;
}

void zFactorScreen(Session& s) {
  s.showTitle(" z Factor (Gas Deviation Factor)");
  do {
    if (!zFactorInputStep(s)) return;
  } while (!zfacPass(s));
}

}  // namespace marola
