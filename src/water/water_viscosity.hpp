#pragma once

#include <array>

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Saturation (vapour) pressure of water and the viscosity of water and brine.
// The saturation pressure is the saturation-pressure equation of the
// Keenan-Keyes steam tables (Keenan, Keyes, Hill and Moore, 1969), worked in
// SI units. The viscosity of pure water is the Vogel-type fit
// mu = 0.02414 cp x 10^(247.8 K / (T - 140 K)) with a linear correction for
// pressure above the saturation pressure; the brine factor is a fit in the
// salt content and temperature (Numbere, Brigham and Standing, 1977).
// Temperatures in kelvin and deg C where named, else deg F; pressures in
// psia unless named otherwise.

// ---- Pure correlations --------------------------------------------------

// F1 to F8 of the saturation-pressure sum, single precision.
inline constexpr std::array<float, 8> kSaturationCoefficients = {
    -741.9242f, -29.721f, -11.55286f, -0.8685635f, 0.1094098f, 0.439993f, 0.2520658f, 0.05218684f};

// Critical temperature (deg C) and pressure (bar) of water.
inline constexpr float kWaterCriticalTemperatureC = 374.136f;
inline constexpr float kWaterCriticalPressureBar = 220.88f;

// K = (T + 459.7) / 1.8 and C = K - 273.15, each stored in single precision.
struct WaterTemperatures {
  float kelvin = 0;
  float celsius = 0;
};
WaterTemperatures waterTemperatures(float temperatureF);

// Keenan-Keyes, with tau = 1000 / K and x = 0.65 - 0.01 C:
//   Psat (MPa) = exp(1e-05 tau (374.136 - C) sum(F_i x^(i-1), i = 1..8))
//                x 220.88 / 10,
// the sum stored in single precision after each term; then
// psia = 145.03894 MPa and kPa = 6.8947 psia. Meant for 32 to 705 deg F;
// fault notComputable when a step is not finite in single precision.
struct SaturationPressure : Outcome {
  float mpa = 0;
  float psia = 0;
  float kpa = 0;
};
SaturationPressure keenanKeyesSaturationPressure(float temperatureK, float temperatureC);

// Saturation pressure in psia at a temperature in deg F: the two steps above.
Computed<float> waterSaturationPressure(float temperatureF);

// Viscosity of pure water, cp, at T in kelvin, pressures in bar:
//   mu = 0.02414 x 10^(247.8 / (T - 140)) x (1 + 1.0467e-06 (P - Psat) (T - 305)).
// Meant for 32 to 572 deg F and Psat to 11600 psia; fault notComputable when
// mu is not finite in single precision (T at 140 K, for one).
Computed<float> waterViscosity(float temperatureK, float pressureBar, float saturationPressureBar);

// The same from T in deg F and P in psia, through the steps the option uses:
// kelvin and Psat as above, P / 14.504 and Psat / 14.504 in bar.
Computed<float> waterViscosityAt(float temperatureF, float pressure);

// Viscosity of brine, cp, with S in weight % NaCl and T in deg F:
//   mu_b = mu_w [(1 - 0.00187 S^0.5 + 0.000218 S^2.5)
//                + (T^0.5 - 0.0135 T) (0.00276 S - 0.000344 S^1.5)],
// S^0.5, S^1.5 and S^2.5 each stored in single precision. Meant for 0 to 25 %;
// fault notComputable for a negative S or T under the roots, or a result
// that is not finite in single precision.
Computed<float> brineViscosity(float waterViscosity, float saltWeightPercent, float temperatureF);

// ---- Routines on the session's working variables -------------------------

// Saturation pressure from temperatureK and temperatureC. Sets
// criticalTemperature = 374.136 (deg C) and criticalPressure = 220.88 (bar),
// saturationPressure (psia) and saturationPressureKpa; prints
// " Saturation P =" and the value when waterOption is 2.
void waterSaturationPressure(Session& s);

// The temperature tests of option 18 on temperatureF, each printing its
// message as errorLine does (errorFlag 1) and returning false when it fails:
// 32 to 705 deg F for either sub-option (the saturation pressure's range),
// then 32 to 572 deg F for the viscosity. Both ends pass.
bool checkWaterTemperature(Session& s);
bool checkViscosityTemperature(Session& s);

// Viscosity of water and brine from temperatureF, temperatureK, pressure and
// saltConcentration (temperature already checked): the saturation pressure,
// the pressure test (Psat to 11600 psia), pressureBar and waterViscosity,
// saltWeightPercent and the salt test (0 to 25 %), brineViscosity and the
// two result lines (by showResults). A failed test, or a result that cannot
// be computed, prints its message and sets errorFlag 1; nothing more is
// printed or stored.
void waterViscosityCore(Session& s);

// Main-menu option 18: the sub-menu (viscosity, saturation pressure, back to
// the main menu), the temperature from the form and its test, then the
// chosen calculation, each ending at the "proceed" prompt.
void waterViscosityScreen(Session& s);

}  // namespace marola
