#include "gas/pseudo_critical.hpp"

#include <cmath>

#include "console/number_format.hpp"
#include "input/form_bindings.hpp"

namespace marola {

namespace {

// Non-hydrocarbon components: specific gravity, Tc (deg R), Pc (psia).
constexpr double kN2Gravity = 0.9672;
constexpr double kCo2Gravity = 1.5195;
constexpr double kH2sGravity = 1.1765;
constexpr double kN2Tc = 227.3;
constexpr double kCo2Tc = 547.6;
constexpr double kH2sTc = 672.4;
constexpr double kN2Pc = 493;
constexpr double kCo2Pc = 1071;
constexpr double kH2sPc = 1306;

constexpr double kMinGravity = 0.56;
constexpr double kMaxMiscellaneousGravity = 1.71;
constexpr double kMaxCondensateGravity = 1.3;
constexpr double kMaxAcidGas = 0.8;

PseudoCriticalInputs inputsOf(const WorkingVariables& w) {
  return PseudoCriticalInputs{w.gasGravity, w.co2Fraction, w.h2sFraction, w.n2Fraction};
}

// Tpc + B (1 - B) e, the divisor of the corrected pressure.
double correctionDivisor(const PseudoCriticalResult& r, const PseudoCriticalInputs& in) {
  const double b = in.h2sFraction;
  return r.pseudoCriticalTemperature + b * (1 - b) * r.wichertAzizCorrection;
}

// Option 4's input step: the four entries on the form, copied into the
// working variables.
void inputStep(Session& s) {
  formInto(s, {field::gasGravity, field::co2, field::h2s, field::n2});
}

// Reports a failed check; the user then goes through option 4's form.
void reportAndReenter(Session& s, const std::string& message) {
  Console& c = s.console;
  s.errorForeground();
  c.printLine(message);
  s.standardForeground2();
  c.endLine();
  c.readLine(" hit ENTER to try again. ");
  inputStep(s);
}

GasCorrelation askCorrelation(Session& s) {
  Console& c = s.console;
  c.printLine(" Do you want condensate or miscellaneous gas?");
  c.printLine(" Enter c or m ");
  std::string key = c.readKey();
  return (key == "C" || key == "c") ? GasCorrelation::condensate : GasCorrelation::miscellaneous;
}

void resultsScreen(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  c.clear();
  c.endLine();
  s.standardForeground2();
  c.tab(21);
  c.print("Tc=");
  c.printMasked(w.pseudoCritical.pseudoCriticalTemperature, "####.##");
  c.printLine(" degR");
  c.tab(21);
  c.print("Pc=");
  c.printMasked(w.pseudoCritical.pseudoCriticalPressure, "####.##");
  c.printLine(" psia");
  s.standardForeground1();
  c.tab(2);
  c.print("Tc with Wichert-Aziz =");
  c.printMasked(w.pseudoCritical.correctedCriticalTemperature, "####.##");
  c.print("  W-A corr.=");
  c.printMasked(w.pseudoCritical.wichertAzizCorrection, "#.#####^^^^");
  c.endLine();
  c.tab(2);
  c.print("Pc with Wichert-Aziz =");
  c.printMasked(w.pseudoCritical.correctedCriticalPressure, "####.##");
  c.endLine();
  s.standardForeground2();
}

// One run of the routine on the working variables; false after a failed
// check has been reported and the form has been shown again.
bool attempt(Session& s, bool fullEntry) {
  WorkingVariables& w = s.work;
  const PseudoCriticalInputs in = inputsOf(w);
  std::string message;
  if (fullEntry) message = checkLowerGasGravity(in.gasGravity);
  if (message.empty()) {
    w.pseudoCritical.nonHydrocarbonFraction = nonHydrocarbonFraction(in);
    message = checkMoleFractions(in);
    if (message.empty()) message = checkHydrocarbonGravity(in);
  }
  if (!message.empty()) {
    reportAndReenter(s, message);
    return false;
  }
  // The hydrocarbon gravity is stored before the correlation is chosen.
  w.pseudoCritical.hydrocarbonGravity = hydrocarbonGravity(in);
  w.pseudoCritical.hydrocarbonGravitySquared = static_cast<float>(static_cast<double>(w.pseudoCritical.hydrocarbonGravity) * w.pseudoCritical.hydrocarbonGravity);

  const GasCorrelation correlation = s.showResults != 0 ? askCorrelation(s) : GasCorrelation::condensate;
  message = checkUpperGasGravity(in.gasGravity, correlation);
  PseudoCriticalResult r;
  if (message.empty()) {
    r = pseudoCritical(in, correlation);
    message = checkCorrection(r, in);
  }
  if (!message.empty()) {
    reportAndReenter(s, message);
    return false;
  }
  w.pseudoCritical = r;
  if (s.showResults != 0) resultsScreen(s);
  return true;
}

void run(Session& s, bool fullEntry) {
  while (!attempt(s, fullEntry)) fullEntry = true;
}

}  // namespace

std::string checkLowerGasGravity(float gasGravity) {
  if (gasGravity < kMinGravity) return "ERROR: in Sub 9, gas gravity must be > 0.56, = " + formatNumber(gasGravity);
  return {};
}

float nonHydrocarbonFraction(const PseudoCriticalInputs& in) {
  return static_cast<float>(static_cast<double>(in.co2Fraction) + in.n2Fraction + in.h2sFraction);
}

float hydrocarbonGravity(const PseudoCriticalInputs& in) {
  const double hydrocarbonPart = 1 - static_cast<double>(nonHydrocarbonFraction(in));
  if (!(hydrocarbonPart > 0)) return 0;  // rejected by checkMoleFractions
  return static_cast<float>(
      (in.gasGravity - kN2Gravity * in.n2Fraction - kCo2Gravity * in.co2Fraction - kH2sGravity * in.h2sFraction) /
      hydrocarbonPart);
}

std::string checkMoleFractions(const PseudoCriticalInputs& in) {
  const float total = nonHydrocarbonFraction(in);
  if (!(in.n2Fraction < 1 && in.co2Fraction < 1 && in.h2sFraction < 1 && total <= 1)) {
    return " ERROR: in Prop. 4, mol fraction greater than 1, please reenter. ";
  }
  if (!(in.n2Fraction >= 0 && in.co2Fraction >= 0 && in.h2sFraction >= 0)) {
    return " ERROR: in Prop. 4, mol fraction less than 0, please reenter. ";
  }
  if (total == 1) return " ERROR: in Prop. 4, N2 + CO2 + H2S = 1 leaves no hydrocarbon, please reenter. ";
  if (static_cast<double>(in.h2sFraction) + in.co2Fraction > kMaxAcidGas) {
    return "ERROR in prop. 4; CO2 + H2S outside range 0 to 0.8.  Please reenter. ";
  }
  return {};
}

std::string checkHydrocarbonGravity(const PseudoCriticalInputs& in) {
  if (!(hydrocarbonGravity(in) > 0)) {
    return "ERROR in prop. 4; gas grav. =" + formatNumber(in.gasGravity) +
           " too low for its N2, CO2, H2S; reenter.";
  }
  return {};
}

std::string checkUpperGasGravity(float gasGravity, GasCorrelation correlation) {
  if (correlation == GasCorrelation::miscellaneous) {
    if (gasGravity > kMaxMiscellaneousGravity) {
      return "ERROR: in Prop. 4, gas gravity =" + formatNumber(gasGravity) + " not in range 0.56 to 1.71";
    }
  } else if (gasGravity > kMaxCondensateGravity) {
    return "ERROR in Prop. 4; gas grav. =" + formatNumber(gasGravity) + "  not in range 0.56 to 1.3";
  }
  return {};
}

PseudoCriticalResult pseudoCritical(const PseudoCriticalInputs& in, GasCorrelation correlation) {
  PseudoCriticalResult r;
  const double n2 = in.n2Fraction;
  const double co2 = in.co2Fraction;
  const double h2s = in.h2sFraction;
  r.nonHydrocarbonFraction = nonHydrocarbonFraction(in);
  const double hydrocarbonPart = 1 - static_cast<double>(r.nonHydrocarbonFraction);
  if (!(hydrocarbonPart > 0)) return r;  // rejected by checkMoleFractions

  r.hydrocarbonGravity = hydrocarbonGravity(in);
  const double gh = r.hydrocarbonGravity;
  r.hydrocarbonGravitySquared = static_cast<float>(gh * gh);
  const double gh2 = r.hydrocarbonGravitySquared;

  if (correlation == GasCorrelation::miscellaneous) {
    // Standing (1977), natural gases.
    r.hcPseudoCriticalTemperature = static_cast<float>(168 + 325 * gh - 12.5 * gh2);
    r.hcPseudoCriticalPressure = static_cast<float>(677 + 15 * gh - 37.5 * gh2);
  } else {
    // Gas-condensate systems.
    r.hcPseudoCriticalTemperature = static_cast<float>(187 + 330 * gh - 71.5 * gh2);
    r.hcPseudoCriticalPressure = static_cast<float>(706 - 57.7 * gh - 11.1 * gh2);
  }

  // Kay's mixing rule with the non-hydrocarbons.
  r.pseudoCriticalTemperature =
      static_cast<float>(r.hcPseudoCriticalTemperature * hydrocarbonPart + kN2Tc * n2 + kCo2Tc * co2 + kH2sTc * h2s);
  r.pseudoCriticalPressure =
      static_cast<float>(r.hcPseudoCriticalPressure * hydrocarbonPart + kN2Pc * n2 + kCo2Pc * co2 + kH2sPc * h2s);

  // Wichert and Aziz (1972): A = yH2S + yCO2, B = yH2S, e in deg R.
  const double a = h2s + co2;
  const double b = h2s;
  const double h2sTerm = b != 0 ? std::sqrt(b) - std::pow(b, 4) : 0;
  const double acidTerm = a != 0 ? std::pow(a, 0.9) - std::pow(a, 1.6) : 0;
  r.wichertAzizCorrection = static_cast<float>(120 * acidTerm + 15 * h2sTerm);
  r.correctedCriticalTemperature = static_cast<float>(r.pseudoCriticalTemperature - r.wichertAzizCorrection);
  const double divisor = correctionDivisor(r, in);
  if (divisor != 0) {
    r.correctedCriticalPressure =
        static_cast<float>(r.pseudoCriticalPressure * static_cast<double>(r.correctedCriticalTemperature) / divisor);
  }
  return r;
}

std::string checkCorrection(const PseudoCriticalResult& r, const PseudoCriticalInputs& in) {
  if (correctionDivisor(r, in) == 0) {
    return "ERROR in prop. 4; Tc + H2S(1 - H2S) x W-A corr. = 0.  Please reenter. ";
  }
  return {};
}

void pseudoCriticalFromGravity(Session& s) { run(s, true); }

void pseudoCriticalFromGravityInner(Session& s) { run(s, false); }

void pseudoCriticalScreen(Session& s) {
  s.showTitle(" C r i t i c a l    T & P   from Gas Gravity");
  inputStep(s);
  pseudoCriticalFromGravity(s);
}

}  // namespace marola
