#include "multiphase/two_phase_fvf_screen.hpp"

#include "gas/gas_fvf_screen.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "oil/bubble_point_screen.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/oil_compressibility_screen.hpp"
#include "oil/oil_fvf_screen.hpp"
#include "oil/range_checks_screen.hpp"

namespace marola {

namespace {

// The end of a saturated part that failed: its message has been shown.
bool saturatedPartFailed(Session& s) {
  waitForEnter(s, kTwoPhaseFvfPrompt);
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

// Bt at `pressure`, at or below bubblePointPressure: Bo and Rs there
// (oilFvfCore), Bg from the table's entries, then the step. Every part runs
// silently; prints the "(below bub. pt)" line when printFlag is not 0.
bool saturatedPart(Session& s, int printFlag) {
  WorkingVariables& w = s.work;
  SilentResults silent(s);

  if (!oilFvfCore(s)) return saturatedPartFailed(s);
  // Bg at the pressure entered, whatever `pressure` holds now.
  gasFvfFromTable(s);
  if (s.errorFlag != 0) return saturatedPartFailed(s);
  w.gasFvfBbl = gasFvfInBarrels(w.gasFvf);

  const auto bt =
      saturatedTwoPhaseFvfStep({.gasFvfBbl = w.gasFvfBbl,
                                .initialGasOilRatio = w.initialGasOilRatio,
                                .solutionGasOilRatio = w.solutionGasOilRatio,
                                .saturatedOilFvf = w.saturatedOilFvf});
  if (!bt) {
    reportDiagnostic(s, bt.diagnostic());  // the message, then the part's wait
    return false;
  }
  w.twoPhaseFvf = bt->twoPhaseFvf;
  if (printFlag != 0) printBelowBubblePoint(s);
  return true;
}

}  // namespace

void twoPhaseFvfScreen(Session& s) {
  WorkingVariables& w = s.work;
  s.errorFlag = 0;
  s.showTitle(" T w o   P h a s e   F o r m a t i o n   V o l.   F a c t o r");
  formInto(s, {field::gasGravity, field::oilGravity, field::pressure, field::criticalPressure,
               field::initialGasOilRatio, field::separatorPressure, field::separatorTemperature,
               field::standardPressure, field::temperature, field::criticalTemperature});
  const float pressureEntered = w.pressure;
  // Every part runs silently; showResults is back as it came on every path.
  SilentResults silent(s);

  if (!bubblePointCore(s)) return;
  if (!checkTwoPhasePressure(s)) return;

  if (!(w.bubblePointPressure < w.pressure)) {
    saturatedPart(s, silent.saved());
    return;
  }

  // Above the bubble point: Bt at Pb, compressed to the pressure entered.
  if (!checkUndersaturatedRanges(s)) return;
  w.pressure = w.bubblePointPressure;
  const bool atBubblePoint = saturatedPart(s, 0);
  w.pressure = pressureEntered;
  if (!atBubblePoint) return;
  if (!undersaturatedCompressibilityCore(s)) return;

  const auto bt = compressedTwoPhaseFvfStep(
      {.bubblePointTwoPhaseFvf = w.twoPhaseFvf,
       .undersaturatedOilCompressibility = w.undersaturatedOilCompressibility,
       .bubblePointPressure = w.bubblePointPressure,
       .pressure = w.pressure});
  if (!bt) {
    reportDiagnostic(s, bt.diagnostic());
    return;
  }
  w.twoPhaseFvfAbove = bt->twoPhaseFvfAbove;
  if (silent.saved() != 0) printAboveBubblePoint(s);
}

}  // namespace marola
