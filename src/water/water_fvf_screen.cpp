#include "water/water_fvf_screen.hpp"

#include <string>

#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

namespace {

// A diagnostic of this option: a range message after an empty line, any
// other as it stands; then its wait, if it has one.
void showWaterFvfDiagnostic(Session& s, const Diagnostic& d) {
  showDiagnostic(s, d, {.blankLine = true, .blankLineForRangeOnly = true});
}

// The form until the temperature, then the pressure, pass; one message at a
// time, each waiting for Enter.
void readCheckedInputs(Session& s) {
  const WorkingVariables& w = s.work;
  for (;;) {
    formInto(s, {field::pressure, field::temperature, field::saltConcentration});
    const std::optional<Diagnostic> d = checkWaterFvfConditions(w.pressure, w.temperatureF);
    if (!d) {
      s.errorFlag = 0;
      return;
    }
    showWaterFvfDiagnostic(s, *d);
  }
}

void drawSubMenu(Session& s) {
  Console& c = s.console;
  c.clear();
  c.printLine("  W a t e r   F o r m a t i o n   V o l u m e   F a c t o r");
  c.endLine();
  c.endLine();
  c.printLine(" 1  Gas-free Water Formation Volume Factor");
  c.printLine(" 2  Gas-saturated Water Formation Vol. Factor");
  c.printLine(" 3  Return to Main Menu.");
  c.endLine();
  c.printLine(" Hit option number ");
}

}  // namespace

void waterFvfCore(Session& s, WaterKind kind) {
  Console& c = s.console;
  WorkingVariables& w = s.work;
  s.errorFlag = 0;

  const Result<FreshWaterFvfResult> bw = freshWaterFvfStep({.kind = kind,
                                                            .pressure = w.pressure,
                                                            .temperature = w.temperatureF});
  if (!bw) {
    showWaterFvfDiagnostic(s, bw.diagnostic());
    return;
  }
  w.waterFvf = bw->waterFvf;
  if (s.showResults != 0) {
    if (kind == WaterKind::gasFree) {
      c.tab(10);
      c.print("Gas-free Water Formation Vol. Factor=");
    } else {
      c.tab(6);
      c.print(" Gas-saturated Water Formation Vol Factor=");
    }
    c.printMasked(w.waterFvf, "#.#####^^^^");
    c.endLine();
  }

  const Result<BrineWaterFvfResult> brine =
      brineWaterFvfStep({.waterFvf = w.waterFvf,
                         .pressure = w.pressure,
                         .temperature = w.temperatureF,
                         .saltConcentration = w.saltConcentration});
  // The weight % is kept whether or not the salt content passes.
  w.saltWeightPercent = brine.value().saltWeightPercent;
  if (!brine) {
    showWaterFvfDiagnostic(s, brine.diagnostic());
    return;
  }
  if (!brine->saltCorrected) return;
  w.brineWaterFvf = brine->brineWaterFvf;
  if (s.showResults == 0) return;
  s.standardForeground1();
  c.endLine();
  c.print(" Water Formation Vol. Factor (brine corrected)=");
  c.printMasked(w.brineWaterFvf, "#.#####^^^^");
  c.endLine();
  s.standardForeground2();
}

void waterFvfScreen(Session& s) {
  for (;;) {
    drawSubMenu(s);
    // The key chosen here holds through every re-entry of the inputs.
    const std::string key = s.console.readKey();
    if (key == "3") return;
    readCheckedInputs(s);
    if (key != "1" && key != "2") continue;  // no result: the sub-menu again
    waterFvfCore(s, key == "2" ? WaterKind::gasSaturated : WaterKind::gasFree);
    s.console.endLine();
    waitForEnter(s, " Hit Enter to continue.");
  }
}

}  // namespace marola
