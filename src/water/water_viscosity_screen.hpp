#pragma once

#include "input/session.hpp"
#include "water/water_viscosity.hpp"

namespace marola {

// The saturation pressure and the viscosity of water on the session's
// working variables, and menu option 18.

// Saturation pressure at temperatureF (whose kelvin and deg C the caller has
// stored). Sets criticalTemperature = 374.136 (deg C) and criticalPressure =
// 220.88 (bar), saturationPressure (psia) and saturationPressureKpa; prints
// " Saturation P =" and the value when waterOption is 2.
void waterSaturationPressure(Session& s);

// The temperature tests of option 18 on temperatureF, each printing its
// message as errorLine does (errorFlag 1) and returning false when it fails:
// 32 to 705 deg F for either sub-option (the saturation pressure's range),
// then 32 to 572 deg F for the viscosity. Both ends pass.
bool checkWaterTemperature(Session& s);
bool checkViscosityTemperature(Session& s);

// Viscosity of water and brine from temperatureF, pressure and
// saltConcentration (temperature already checked): the saturation pressure,
// the pressure test (Psat to 11600 psia), pressureBar and waterViscosity,
// saltWeightPercent and the salt test (0 to 250000 ppm), brineViscosity and
// the two result lines (by showResults). A failed test, or a result that
// cannot be computed, prints its message and sets errorFlag 1; nothing more
// is printed or stored.
void waterViscosityCore(Session& s);

// Main-menu option 18: the sub-menu (viscosity, saturation pressure, back to
// the main menu), the temperature from the form and its test, then the
// chosen calculation, each ending at the "proceed" prompt.
void waterViscosityScreen(Session& s);

}  // namespace marola
