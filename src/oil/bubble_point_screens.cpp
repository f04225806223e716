/*
 * Runs the interactive side of the bubble-point and gas/oil-ratio options: each shows a title,
 * fills the working variables from a form and hands over to its core for calculation and output.
 * The screens ignore the core's boolean result.
 */
#include "input/form_bindings.hpp"
#include "oil/bubble_point.hpp"

namespace marola {

void bubblePointScreen(Session& s) {
  s.showTitle(" B U B B L E   P O I N T   P R E S S U R E");

  formInto(s, {field::gasGravity, field::separatorPressure, field::separatorTemperature, field::oilGravity,
                    field::temperature, field::initialGasOilRatio});

  bubblePointCore(s);
}

bool gasOilRatioFromForm(Session& s) {
  formInto(s, {field::gasGravity, field::oilGravity, field::pressure, field::separatorPressure,
                    field::separatorTemperature, field::temperature});
  return gasOilRatioCore(s);
}

void gasOilRatioScreen(Session& s) {
  Console& c = s.console;
  c.clear();
  c.endLine();
  c.printLine(" G a s   O i l   R a t i o");
  s.titlePause();
  gasOilRatioFromForm(s);
}

}  // namespace marola
