#pragma once

#include "tables/pvt_tables.hpp"

namespace marola::testing {

// The light oil of the golden file, the benchmarks and the simulator runs:
// its gas/oil ratio given, a little CO2, H2S and N2, salty water; table
// pressures 500 to 4000 psia.
inline PvtTableInputs lightOilInputs(int rows) {
  PvtTableInputs in;
  in.gasGravity = 0.75f;
  in.oilGravity = 35;
  in.separatorPressure = 100;
  in.separatorTemperature = 80;
  in.temperatureF = 180;
  in.initialGasOilRatio = 500;
  in.co2Fraction = 0.01f;
  in.h2sFraction = 0.005f;
  in.n2Fraction = 0.005f;
  in.saltConcentration = 30000;
  in.porosity = 20;
  in.pressureMin = 500;
  in.pressureMax = 4000;
  in.rows = rows;
  return in;
}

}  // namespace marola::testing
