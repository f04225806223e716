#include "multiphase/two_phase_fvf.hpp"

#include <cmath>

#include "gas/gas_fvf_screen.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "oil/bubble_point_screen.hpp"
#include "oil/oil_compressibility_screen.hpp"
#include "oil/oil_fvf_screen.hpp"
#include "oil/range_checks_screen.hpp"

namespace marola {

namespace {

constexpr const char* kRoutine = "two phase formation vol. factor";
constexpr std::string_view kHitEnter = " hit ENTER to continue";

// The end of a saturated step that failed: the step has shown its message.
bool saturatedStepFailed(Session& s) {
  waitForEnter(s, kHitEnter);
  s.errorFlag = 1;
  return false;
}

void printBelowBubblePoint(Session& s) {
  Console& c = s.console;
  c.endLine();
  c.print("Two Phase Formation Vol. Factor (below bub. pt)=");
  c.printMasked(s.work.twoPhaseFvf, "#.#####^^^^");
  c.print(" (bbl/STB)");
  c.endLine();
}

void printAboveBubblePoint(Session& s) {
  Console& c = s.console;
  s.standardColours1();
  c.endLine();
  c.print(" Two Phase Formation Vol. Factor (above bub. pt)=");
  c.printMasked(s.work.twoPhaseFvfAbove, "#.#####^^^^");
  c.print(" (bbl/STB)");
  c.endLine();
  s.standardColours2();
}

}  // namespace

Computed<float> twoPhaseFvfAtOrBelowBubblePoint(float gasFvfBbl, float initialGasOilRatio,
                                                float solutionGasOilRatio, float saturatedOilFvf) {
  return singlePrecision(gasFvfBbl * (static_cast<double>(initialGasOilRatio) - solutionGasOilRatio) +
                         saturatedOilFvf);
}

Computed<float> twoPhaseFvfAboveBubblePoint(float twoPhaseFvfAtBubblePoint, float undersaturatedCompressibility,
                                            float bubblePointPressure, float pressure) {
  // The same compression from the bubble-point volume as the oil's Bo.
  const UndersaturatedOilFvfResult compressed =
      undersaturatedOilFvf(twoPhaseFvfAtBubblePoint, undersaturatedCompressibility, bubblePointPressure, pressure);
  Computed<float> bt;
  bt.fault = compressed.fault;
  bt.value = compressed.oilFvf;
  return bt;
}

bool twoPhaseFvfSaturatedStep(Session& s, int printFlag) {
  WorkingVariables& w = s.work;
  SilentResults silent(s);

  if (!oilFvfCore(s)) return saturatedStepFailed(s);
  // Bg at the pressure entered, whatever `pressure` holds now.
  gasFvfFromTable(s);
  if (s.errorFlag != 0) return saturatedStepFailed(s);
  w.gasFvfBbl = gasFvfInBarrels(w.gasFvf);

  const Computed<float> bt =
      twoPhaseFvfAtOrBelowBubblePoint(w.gasFvfBbl, w.initialGasOilRatio, w.solutionGasOilRatio, w.saturatedOilFvf);
  if (!bt.ok()) {
    reportNotComputable(s, kRoutine, "Bt");
    return saturatedStepFailed(s);
  }
  w.twoPhaseFvf = bt.value;
  if (printFlag != 0) printBelowBubblePoint(s);
  return true;
}

void twoPhaseFvfScreen(Session& s) {
  WorkingVariables& w = s.work;
  s.errorFlag = 0;
  s.showTitle(" T w o   P h a s e   F o r m a t i o n   V o l.   F a c t o r");
  formInto(s, {field::gasGravity, field::oilGravity, field::pressure, field::criticalPressure,
               field::initialGasOilRatio, field::separatorPressure, field::separatorTemperature,
               field::standardPressure, field::temperature, field::criticalTemperature});
  const float pressureEntered = w.pressure;
  // Every step runs silently; showResults is back as it came on every path.
  SilentResults silent(s);

  // Pb from the initial gas/oil ratio (property 11, which the pressure
  // checks below show too).
  if (!bubblePointCore(s)) return;
  if (!checkTwoPhasePressure(s)) return;

  if (!(w.bubblePointPressure < w.pressure)) {
    twoPhaseFvfSaturatedStep(s, silent.saved());
    return;
  }

  // Above the bubble point: Bt at Pb, compressed to the pressure entered.
  if (!checkUndersaturatedRanges(s)) return;
  w.pressure = w.bubblePointPressure;
  const bool atBubblePoint = twoPhaseFvfSaturatedStep(s, 0);
  w.pressure = pressureEntered;
  if (!atBubblePoint) return;
  if (!undersaturatedCompressibilityCore(s)) return;

  const Computed<float> bt = twoPhaseFvfAboveBubblePoint(w.twoPhaseFvf, w.undersaturatedOilCompressibility,
                                                         w.bubblePointPressure, w.pressure);
  if (!bt.ok()) {
    reportNotComputable(s, kRoutine, "Bt");
    waitForEnter(s, kHitEnter);
    return;
  }
  w.twoPhaseFvfAbove = bt.value;
  if (silent.saved() != 0) printAboveBubblePoint(s);
}

}  // namespace marola
