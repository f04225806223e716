#include "oil/bubble_point.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "oil/range_checks.hpp"
#include "input/messages.hpp"
#include "input/units.hpp"

namespace marola {

namespace {

constexpr double kReferenceSeparatorPressure = 114.7;  // psia (100 psig)
constexpr double kLog10OfE = 0.43429448;               // ln -> log10
constexpr double kSeparatorCoefficient = 5.912e-05;

constexpr int kBubblePointProperty = 11;
constexpr int kGasOilRatioProperty = 12;

// An error line of the bubble-point and gas/oil-ratio routines, then the
// wait; printed whatever showResults says.
//   <head><value in the default format><tail>
void reportCalculationError(Session& s, std::string_view head, const float* value, std::string_view tail) {
  std::string text(head);
  if (value) text += numberText(*value);
  text += tail;
  s.console.endLine();
  reportError(s, text, "hit ENTER to continue.");
}

// temperatureR must be above absolute zero before it divides an exponent.
bool absoluteTemperatureUsable(Session& s, std::string_view routine) {
  if (s.work.temperatureR > 0) return true;
  std::string head = "ERROR in ";
  head += routine;
  head += ": Temperature =";
  reportCalculationError(s, head, &s.work.temperatureF, ", must be > -459.7 deg F.");
  return false;
}

float rankine(float temperatureF) { return static_cast<float>(units::rankine(temperatureF)); }

void printBubblePoint(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.print(" Bubble Point P = ");
  c.printMasked(s.work.bubblePointPressure, "####.##");
  c.print(" psia");
  c.endLine();
  s.standardForeground1();
  c.tab(12);
  c.print("at T = ");
  c.printNumber(s.work.temperatureF);
  c.print("degF");
  c.endLine();
  s.standardForeground2();
  c.endLine();
  c.readLine("hit ENTER to continue.");
}

void printGasOilRatio(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.print("  Gas/Oil Ratio = ");
  c.printMasked(s.work.solutionGasOilRatio, "#.#####^^^^");
  c.print(" (scf/STB)");
  c.endLine();
  s.standardForeground1();
  c.tab(12);
  c.print("at T = ");
  c.printNumber(s.work.temperatureF);
  c.print(" degF");
  c.endLine();
  c.tab(15);
  c.print("P = ");
  c.printNumber(s.work.pressure);
  c.print(" psia");
  c.endLine();
  s.standardForeground2();
}

}  // namespace

VazquezBeggsCoefficients vazquezBeggsCoefficients(float oilGravity) {
  if (oilGravity > kHeavyOilGravityLimit) return {0.0178, 1.187, 23.931};
  return {0.0362, 1.0937, 25.724};
}

float separatorCorrectedGravity(float gasGravity, float oilGravity, float separatorTemperature,
                                float separatorPressure) {
  double term = oilGravity * kSeparatorCoefficient;
  term *= separatorTemperature;
  term *= kLog10OfE;
  term *= std::log(separatorPressure / kReferenceSeparatorPressure);
  return static_cast<float>((1.0 + term) * gasGravity);
}

BubblePointResult vazquezBeggsBubblePoint(float initialGasOilRatio, float correctedGasGravity, float oilGravity,
                                          float temperatureR) {
  BubblePointResult r;
  if (!(temperatureR > 0) || !(correctedGasGravity > 0)) return withFault(r, Fault::notComputable);
  const VazquezBeggsCoefficients k = vazquezBeggsCoefficients(oilGravity);
  // 1/C2 is a stored value: single precision, like every working variable.
  const float inverseC2 = static_cast<float>(1.0 / k.c2);
  const double denominator = (correctedGasGravity * k.c1) * std::exp((oilGravity * k.c3) / temperatureR);
  if (!(denominator > 0) || !std::isfinite(denominator)) return withFault(r, Fault::notComputable);
  float x = 0;
  float pb = 0;
  if (!storeSingle(initialGasOilRatio / denominator, x)) return withFault(r, Fault::notComputable);
  if (!storeSingle(std::pow(static_cast<double>(x), inverseC2), pb)) return withFault(r, Fault::notComputable);
  r.x = x;
  r.bubblePointPressure = pb;
  return r;
}

GasOilRatioResult vazquezBeggsGasOilRatio(float correctedGasGravity, float oilGravity, float pressure,
                                          float temperatureR) {
  GasOilRatioResult r;
  if (!(temperatureR > 0) || !(pressure > 0)) return withFault(r, Fault::notComputable);
  const VazquezBeggsCoefficients k = vazquezBeggsCoefficients(oilGravity);
  const double rs = (correctedGasGravity * k.c1) * std::pow(static_cast<double>(pressure), k.c2) *
                    std::exp((oilGravity * k.c3) / temperatureR);
  float storedRs = 0;
  float slope = 0;
  if (!storeSingle(rs, storedRs)) return withFault(r, Fault::notComputable);
  if (!storeSingle(storedRs * k.c2 / pressure, slope)) return withFault(r, Fault::notComputable);
  r.solutionGasOilRatio = storedRs;
  r.gasOilRatioSlope = slope;
  return r;
}

void separatorCorrection(Session& s) {
  WorkingVariables& w = s.work;
  w.correctedGasGravity =
      separatorCorrectedGravity(w.gasGravity, w.oilGravity, w.separatorTemperature, w.separatorPressure);
}

bool separatorCorrectionChecked(Session& s) {
  checkOilCorrelationRanges(s);
  if (s.errorFlag != 0) {
    errorLine(s, "Error in sub16: calculation halted.");
    return false;
  }
  separatorCorrection(s);
  return true;
}

bool bubblePointCore(Session& s) {
  s.bubblePointShowResults = s.showResults;
  s.showResults = 0;
  s.rangeCheckMode = range_mode::bubblePoint;
  s.propertyNumber = kBubblePointProperty;
  separatorCorrectionChecked(s);
  s.rangeCheckMode = range_mode::plain;
  if (s.errorFlag != 0) {
    s.showResults = s.bubblePointShowResults;
    return false;
  }
  return bubblePointFormula(s);
}

bool bubblePointFormula(Session& s) {
  WorkingVariables& w = s.work;
  auto finish = [&s](bool ok) {
    s.showResults = s.bubblePointShowResults;
    return ok;
  };

  if (!(w.initialGasOilRatio > 0)) {
    reportCalculationError(s, "ERROR in sub18: Initial gas/oil ratio =", &w.initialGasOilRatio, ", must be > 0.");
    return finish(false);
  }
  w.temperatureR = rankine(w.temperatureF);
  if (!absoluteTemperatureUsable(s, "sub18")) return finish(false);
  // Only a caller that skipped the correction can leave no usable gravity.
  if (!(w.correctedGasGravity > 0) || !std::isfinite(w.correctedGasGravity)) {
    reportCalculationError(s, "ERROR in sub18: Corrected gas grav. =", &w.correctedGasGravity, ", must be > 0.");
    return finish(false);
  }
  const BubblePointResult r =
      vazquezBeggsBubblePoint(w.initialGasOilRatio, w.correctedGasGravity, w.oilGravity, w.temperatureR);
  if (!r.ok()) {
    reportCalculationError(s, "ERROR in sub18: Bubble point P cannot be computed,", nullptr,
                           " calculation halted.");
    return finish(false);
  }
  w.bubblePointPressure = r.bubblePointPressure;

  s.showResults = s.bubblePointShowResults;
  if (s.showResults != 0) printBubblePoint(s);
  return finish(true);
}

bool gasOilRatioCore(Session& s) {
  WorkingVariables& w = s.work;
  w.temperatureR = rankine(w.temperatureF);
  s.rangeCheckMode = range_mode::gasOilRatio;
  s.propertyNumber = kGasOilRatioProperty;
  s.errorFlag = 0;
  checkOilCorrelationRanges(s);
  s.rangeCheckMode = range_mode::plain;
  if (s.errorFlag != 0) return false;
  if (!absoluteTemperatureUsable(s, "sub19")) return false;

  separatorCorrection(s);
  const GasOilRatioResult r = vazquezBeggsGasOilRatio(w.correctedGasGravity, w.oilGravity, w.pressure, w.temperatureR);
  if (!r.ok()) {
    reportCalculationError(s, "ERROR in sub19: Gas/oil ratio cannot be computed,", nullptr,
                           " calculation halted.");
    return false;
  }
  w.solutionGasOilRatio = r.solutionGasOilRatio;
  w.gasOilRatioSlope = r.gasOilRatioSlope;
  if (s.showResults != 0) printGasOilRatio(s);
  return true;
}

}  // namespace marola
