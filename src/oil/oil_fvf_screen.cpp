#include "oil/oil_fvf_screen.hpp"

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "oil/bubble_point_screen.hpp"
#include "oil/oil_compressibility_screen.hpp"
#include "oil/range_checks_screen.hpp"

namespace marola {

namespace {

constexpr int kOilFvfProperty = 7;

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

bool compressedOilFvfCore(Session& s) {
  WorkingVariables& w = s.work;
  s.propertyNumber = kOilFvfProperty;
  const auto r = compressedOilFvfStep({.pressure = w.pressure,
                                       .bubblePointPressure = w.bubblePointPressure,
                                       .bubblePointOilFvf = w.bubblePointOilFvf,
                                       .initialGasOilRatio = w.initialGasOilRatio,
                                       .temperature = w.temperatureF,
                                       .correctedGasGravity = w.correctedGasGravity,
                                       .oilGravity = w.oilGravity});
  if (!r) {
    reportOilRefusal(s, r.diagnostic());
    return false;
  }
  w.undersaturatedOilCompressibility = r->undersaturatedOilCompressibility;
  w.oilFvf = r->oilFvf;
  return true;
}

bool oilFvfCore(Session& s) {
  WorkingVariables& w = s.work;
  // Every way out puts showResults back as it came in.
  SilentResults quiet(s);
  const float askedPressure = w.pressure;

  // The saturated correlation is evaluated at most at the bubble point.
  const OilFvfBranch branch = oilFvfBranch(askedPressure, w.bubblePointPressure);
  const bool aboveBubblePoint = branch.aboveBubblePoint;
  w.pressure = branch.saturatedPressure;

  s.propertyNumber = kOilFvfProperty;
  if (!separatorCorrectionChecked(s)) return false;
  if (!gasOilRatioCore(s)) return false;

  const auto bo = saturatedOilFvfStep({.solutionGasOilRatio = w.solutionGasOilRatio,
                                       .temperature = w.temperatureF,
                                       .oilGravity = w.oilGravity,
                                       .correctedGasGravity = w.correctedGasGravity});
  if (!bo) {
    reportDiagnostic(s, bo.diagnostic());
    return false;
  }
  w.saturatedOilFvf = bo->saturatedOilFvf;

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
