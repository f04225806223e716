#include "input/data_entry_form.hpp"
#include "oil/bubble_point.hpp"

namespace marola {

void bubblePointScreen(Session& s) {
  s.showTitle(" B U B B L E   P O I N T   P R E S S U R E");

  dataEntryForm(s, {field::gasGravity, field::separatorPressure, field::separatorTemperature, field::oilGravity,
                    field::temperature, field::initialGasOilRatio});
  WorkingVariables& w = s.work;
  w.gasGravity = s.inputs.value(field::gasGravity);
  w.oilGravity = s.inputs.value(field::oilGravity);
  w.initialGasOilRatio = s.inputs.value(field::initialGasOilRatio);
  w.separatorPressure = s.inputs.value(field::separatorPressure);
  w.separatorTemperature = s.inputs.value(field::separatorTemperature);
  w.temperatureF = s.inputs.value(field::temperature);

  bubblePointCore(s);
}

bool gasOilRatioFromForm(Session& s) {
  dataEntryForm(s, {field::gasGravity, field::oilGravity, field::pressure, field::separatorPressure,
                    field::separatorTemperature, field::temperature});
  WorkingVariables& w = s.work;
  w.gasGravity = s.inputs.value(field::gasGravity);
  w.oilGravity = s.inputs.value(field::oilGravity);
  w.pressure = s.inputs.value(field::pressure);
  w.separatorPressure = s.inputs.value(field::separatorPressure);
  w.separatorTemperature = s.inputs.value(field::separatorTemperature);
  w.temperatureF = s.inputs.value(field::temperature);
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
