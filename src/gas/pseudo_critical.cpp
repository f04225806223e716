#include "gas/pseudo_critical.hpp"

#include <cmath>
#include <utility>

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

PseudoCriticalInputs gasOf(const PseudoCriticalStepInputs& in) {
  return {in.gasGravity, in.co2Fraction, in.h2sFraction, in.n2Fraction};
}

// Tpc + B (1 - B) e, the divisor of the corrected pressure.
double correctionDivisor(const PseudoCriticalResult& r, const PseudoCriticalInputs& in) {
  const double b = in.h2sFraction;
  return r.pseudoCriticalTemperature + b * (1 - b) * r.wichertAzizCorrection;
}

Diagnostic refusal(Problem problem, Quantity quantity, float value, std::string text, std::string_view reason) {
  Diagnostic d = problemDiagnostic(problem, quantity, value, std::move(text), kPseudoCriticalPrompt, Next::showForm);
  d.reason = reason;
  return d;
}

// The first fraction of N2, CO2 and H2S that fails `passes`, with its
// quantity; none when all pass.
template <typename Test>
std::optional<std::pair<Quantity, float>> firstFailing(const PseudoCriticalInputs& in, Test passes) {
  if (!passes(in.n2Fraction)) return std::pair{Quantity::n2Fraction, in.n2Fraction};
  if (!passes(in.co2Fraction)) return std::pair{Quantity::co2Fraction, in.co2Fraction};
  if (!passes(in.h2sFraction)) return std::pair{Quantity::h2sFraction, in.h2sFraction};
  return std::nullopt;
}

const Range& upperGravityRange(GasCorrelation correlation) {
  return kPseudoCriticalRanges[correlation == GasCorrelation::miscellaneous ? 1 : 2];
}

}  // namespace

std::optional<Diagnostic> moleFractionRefusal(const PseudoCriticalInputs& in) {
  const float total = nonHydrocarbonFraction(in);
  const auto belowOne = [](float y) { return y < 1; };
  if (!(in.n2Fraction < 1 && in.co2Fraction < 1 && in.h2sFraction < 1 && total <= 1)) {
    const char* text = " ERROR: in Prop. 4, mol fraction greater than 1, please reenter. ";
    if (const auto failing = firstFailing(in, belowOne)) {
      return refusal(Problem::invalid, failing->first, failing->second, text, "must be below 1");
    }
    return refusal(Problem::invalid, Quantity::nonHydrocarbonFraction, total, text, "must not be above 1");
  }
  if (const auto failing = firstFailing(in, [](float y) { return y >= 0; })) {
    return refusal(Problem::invalid, failing->first, failing->second,
                   " ERROR: in Prop. 4, mol fraction less than 0, please reenter. ", "must not be below 0");
  }
  if (total == 1) {
    return refusal(Problem::invalid, Quantity::nonHydrocarbonFraction, total,
                   " ERROR: in Prop. 4, N2 + CO2 + H2S = 1 leaves no hydrocarbon, please reenter. ",
                   "must be below 1: it leaves no hydrocarbon");
  }
  // Each fraction is at least 0 here, so the sum is too.
  return checkRange(kAcidGasFractionRange, static_cast<double>(in.h2sFraction) + in.co2Fraction);
}

std::optional<Diagnostic> hydrocarbonGravityRefusal(const PseudoCriticalInputs& in) {
  if (hydrocarbonGravity(in) > 0) return std::nullopt;
  return refusal(Problem::invalid, Quantity::gasGravity, in.gasGravity,
                 "ERROR in prop. 4; gas grav. =" + messageNumber(in.gasGravity) +
                     " too low for its N2, CO2, H2S; reenter.",
                 "is too low for its N2, CO2 and H2S: no hydrocarbon gravity above 0 is left");
}

std::optional<Diagnostic> correctionRefusal(const PseudoCriticalResult& r, const PseudoCriticalInputs& in) {
  if (correctionDivisor(r, in) != 0) return std::nullopt;
  return refusal(Problem::invalid, Quantity::h2sFraction, in.h2sFraction,
                 "ERROR in prop. 4; Tc + H2S(1 - H2S) x W-A corr. = 0.  Please reenter. ",
                 "gives a Wichert-Aziz divisor Tpc + yH2S (1 - yH2S) e of 0: no corrected pressure");
}

std::optional<Diagnostic> checkPseudoCriticalGas(const PseudoCriticalStepInputs& in) {
  if (in.checkLowerGravity) {
    if (auto d = checkRange(kLowerGasGravityRange, in.gasGravity)) return d;
  }
  const PseudoCriticalInputs gas = gasOf(in);
  if (auto d = moleFractionRefusal(gas)) return d;
  return hydrocarbonGravityRefusal(gas);
}

Result<PseudoCriticalResult> pseudoCriticalStep(const PseudoCriticalStepInputs& in) {
  if (auto d = checkPseudoCriticalGas(in)) return std::move(*d);
  Range upper = upperGravityRange(in.correlation);
  if (!in.checkLowerGravity) upper.low = -kNoBound;
  if (auto d = checkRange(upper, in.gasGravity)) return std::move(*d);
  const PseudoCriticalInputs gas = gasOf(in);
  PseudoCriticalResult r = pseudoCritical(gas, in.correlation);
  if (auto d = correctionRefusal(r, gas)) return std::move(*d);
  return r;
}

std::optional<Diagnostic> lowerGasGravityRefusal(float gasGravity) { return checkRange(kLowerGasGravityRange, gasGravity); }

float nonHydrocarbonFraction(const PseudoCriticalInputs& in) {
  return static_cast<float>(static_cast<double>(in.co2Fraction) + in.n2Fraction + in.h2sFraction);
}

float hydrocarbonGravity(const PseudoCriticalInputs& in) {
  const double hydrocarbonPart = 1 - static_cast<double>(nonHydrocarbonFraction(in));
  if (!(hydrocarbonPart > 0)) return 0;  // rejected by moleFractionRefusal
  return static_cast<float>(
      (in.gasGravity - kN2Gravity * in.n2Fraction - kCo2Gravity * in.co2Fraction - kH2sGravity * in.h2sFraction) /
      hydrocarbonPart);
}

std::optional<Diagnostic> upperGasGravityRefusal(float gasGravity, GasCorrelation correlation) {
  Range upper = upperGravityRange(correlation);
  upper.low = -kNoBound;  // the lower bound is lowerGasGravityRefusal's
  return checkRange(upper, gasGravity);
}

PseudoCriticalResult hydrocarbonPart(const PseudoCriticalInputs& in) {
  PseudoCriticalResult r;
  r.nonHydrocarbonFraction = nonHydrocarbonFraction(in);
  const double hydrocarbonPart = 1 - static_cast<double>(r.nonHydrocarbonFraction);
  if (!(hydrocarbonPart > 0)) return r;  // rejected by moleFractionRefusal

  r.hydrocarbonGravity = hydrocarbonGravity(in);
  const double gh = r.hydrocarbonGravity;
  r.hydrocarbonGravitySquared = static_cast<float>(gh * gh);
  return r;
}

void mixAndCorrect(PseudoCriticalResult& r, const PseudoCriticalInputs& in) {
  const double n2 = in.n2Fraction;
  const double co2 = in.co2Fraction;
  const double h2s = in.h2sFraction;
  const double hydrocarbonPart = 1 - static_cast<double>(r.nonHydrocarbonFraction);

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
}

PseudoCriticalResult pseudoCritical(const PseudoCriticalInputs& in, GasCorrelation correlation) {
  PseudoCriticalResult r = hydrocarbonPart(in);
  if (!(1 - static_cast<double>(r.nonHydrocarbonFraction) > 0)) return r;  // rejected by moleFractionRefusal
  const double gh = r.hydrocarbonGravity;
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
  mixAndCorrect(r, in);
  return r;
}

}  // namespace marola
