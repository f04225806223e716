#include "oil/oil_fvf.hpp"

#include <cmath>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/range_checks.hpp"

namespace marola {

namespace {

constexpr double kBaseTemperature = 60;  // deg F, stock-tank conditions
constexpr int kOilFvfProperty = 7;
constexpr const char* kRoutine = "oil formation vol. factor";

// A result that single precision cannot hold: the message, then the wait.
void reportBoNotComputable(Session& s) {
  reportNotComputable(s, kRoutine, "Bo");
  waitForEnter(s);
}

// Above the bubble point only: Bob with the conditions it holds at.
void printBubblePointBlock(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  s.standardForeground1();
  c.print("  Oil Formation Vol. Factor  =");
  c.printMasked(w.bubblePointOilFvf, "#.#####^^^^");
  c.printLine(",(bbl/STB)");
  c.tab(25);
  c.print("at T =");
  c.printMasked(w.temperatureF, "####.##");
  c.printLine(" degF");
  c.tab(7);
  c.print("at bubble pt. pressure =");
  c.printMasked(w.bubblePointPressure, "####.##");
  c.printLine(" psia");
}

// Bo at the pressure asked for.
void printFinalBlock(Session& s) {
  Console& c = s.console;
  const WorkingVariables& w = s.work;
  s.standardForeground2();
  c.endLine();
  c.print("  Oil Formation Volume Factor=");
  c.printMasked(w.oilFvf, "#.#####^^^^");
  c.printLine("(bbl/STB)");
  s.standardForeground1();
  c.tab(26);
  c.print("at P=");
  c.printMasked(w.pressure, "####.##");
  c.printLine("(psia)");
}

}  // namespace

OilFvfCoefficients oilFvfCoefficients(float oilGravity) {
  if (oilGravity > kHeavyOilGravityLimit) return {0.000467, 1.1e-05, 1.337e-09};
  return {0.0004677, 1.751e-05, -1.811e-08};
}

SaturatedOilFvfResult saturatedOilFvf(float solutionGasOilRatio, float temperatureF, float oilGravity,
                                      float correctedGasGravity) {
  SaturatedOilFvfResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (correctedGasGravity == 0) return r;
  const OilFvfCoefficients k = oilFvfCoefficients(oilGravity);
  float dT = 0;
  float ratio = 0;
  if (!storeSingle(temperatureF - kBaseTemperature, dT)) return r;
  if (!storeSingle(static_cast<double>(oilGravity) / correctedGasGravity, ratio)) return r;
  const double bo = (dT * k.c2 * ratio + 1) + solutionGasOilRatio * (dT * k.c3 * ratio + k.c1);
  if (storeSingle(bo, r.oilFvf)) r.fault = Fault::none;
  return r;
}

OilFvfRsSlopeResult saturatedOilFvfRsSlope(float temperatureF, float oilGravity, float correctedGasGravity) {
  OilFvfRsSlopeResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (correctedGasGravity == 0) return r;
  const OilFvfCoefficients k = oilFvfCoefficients(oilGravity);
  const double slope =
      (temperatureF - kBaseTemperature) * k.c3 * (static_cast<double>(oilGravity) / correctedGasGravity) + k.c1;
  if (storeSingle(slope, r.slope)) r.fault = Fault::none;
  return r;
}

UndersaturatedOilFvfResult undersaturatedOilFvf(float bubblePointOilFvf, float compressibility,
                                                float bubblePointPressure, float pressure) {
  UndersaturatedOilFvfResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  const double exponent = (static_cast<double>(bubblePointPressure) - pressure) * compressibility;
  if (storeSingle(bubblePointOilFvf * std::exp(exponent), r.oilFvf)) r.fault = Fault::none;
  return r;
}

bool compressedOilFvfCore(Session& s) {
  WorkingVariables& w = s.work;
  s.propertyNumber = kOilFvfProperty;
  if (!checkUndersaturatedPressure(s)) return false;
  if (!undersaturatedCompressibilityCore(s)) return false;
  const UndersaturatedOilFvfResult above = undersaturatedOilFvf(
      w.bubblePointOilFvf, w.undersaturatedOilCompressibility, w.bubblePointPressure, w.pressure);
  if (!above.ok()) {
    reportBoNotComputable(s);
    return false;
  }
  w.oilFvf = above.oilFvf;
  return true;
}

bool oilFvfCore(Session& s) {
  WorkingVariables& w = s.work;
  // Every way out puts showResults back as it came in.
  SilentResults quiet(s);
  const float askedPressure = w.pressure;

  // The saturated correlation is evaluated at most at the bubble point.
  const bool aboveBubblePoint = w.bubblePointPressure < askedPressure;
  if (aboveBubblePoint) w.pressure = w.bubblePointPressure;

  s.propertyNumber = kOilFvfProperty;
  if (!separatorCorrectionChecked(s)) return false;
  if (!gasOilRatioCore(s)) return false;

  const SaturatedOilFvfResult bo =
      saturatedOilFvf(w.solutionGasOilRatio, w.temperatureF, w.oilGravity, w.correctedGasGravity);
  if (!bo.ok()) {
    reportBoNotComputable(s);
    return false;
  }
  w.saturatedOilFvf = bo.oilFvf;

  if (!aboveBubblePoint) {
    w.oilFvf = w.saturatedOilFvf;
    if (quiet.saved() != 0) printFinalBlock(s);
    return true;
  }

  // Above the bubble point: compress the oil from its bubble-point volume.
  formInto(s, {field::initialGasOilRatio});
  w.pressure = askedPressure;
  w.bubblePointOilFvf = w.saturatedOilFvf;
  if (!compressedOilFvfCore(s)) return false;
  if (quiet.saved() != 0) {
    printBubblePointBlock(s);
    printFinalBlock(s);
  }
  return true;
}

void oilFvfScreen(Session& s) {
  Console& c = s.console;
  c.clear();
  c.endLine();
  c.printLine("    O I L   F O R M A T I O N   V O L U M E   F A C T O R");
  s.titlePause();
  formInto(s, {field::separatorPressure, field::separatorTemperature, field::gasGravity, field::oilGravity,
               field::pressure, field::temperature, field::bubblePointPressure});
  oilFvfCore(s);
}

}  // namespace marola
