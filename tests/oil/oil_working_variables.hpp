#pragma once

#include "input/working_variables.hpp"

namespace marola::testing {

// The oil the screen tests type, as the working variables hold it: 35 deg
// API at 2000 psia and 200 deg F, its gas of gravity .75 from a separator at
// 110 psia and 90 deg F. The bubble point and whatever else a core reads are
// the caller's.
inline void setOilAt2000Psia(WorkingVariables& w) {
  w.separatorPressure = 110;
  w.separatorTemperature = 90;
  w.gasGravity = 0.75f;
  w.oilGravity = 35;
  w.pressure = 2000;
  w.temperatureF = 200;
}

}  // namespace marola::testing
