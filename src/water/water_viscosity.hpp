#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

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

// ---- Correlations -----------------------------------------------------------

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

// ---- Ranges -----------------------------------------------------------------
// Messages print without a wait: the option's screen asks " Hit Enter to
// proceed." after any result or message.

// The saturation-pressure equation is meant for 32 to 705 deg F, both ends
// included.
inline constexpr std::array<Range, 1> kSaturationPressureRanges = {{
    {Quantity::temperature, 32, 705, "ERROR in prop 18: T=", " not in range 32 to 705 degF.", Next::endOption, ""},
}};
inline constexpr const Range& kSaturationPressureTemperatureRange = kSaturationPressureRanges[0];
inline constexpr RangeTable kSaturationPressureRangeTable{"water saturation pressure", kSaturationPressureRanges};

// The viscosity: the saturation pressure's temperatures first, then 32 to
// 572 deg F, the saturation pressure at the temperature to 11600 psia (the
// low bound here stands for it: the step puts the saturation pressure in its
// place), and 0 to 250000 ppm; every bound included.
inline constexpr std::array<Range, 4> kWaterViscosityRanges = {{
    kSaturationPressureTemperatureRange,
    {Quantity::temperature, 32, 572, " ERROR in prop. 18: T=", "  outside range 32 to 572. ", Next::endOption, ""},
    {Quantity::pressure, 0, 11600, "ERROR: P=", "  not in range Psat to 11600 psia.  Please reenter. ",
     Next::endOption, ""},
    {Quantity::saltConcentration, 0, 250000, "ERROR: ppm NaCl=", "  not between 0 and 250000. ", Next::endOption, ""},
}};
inline constexpr const Range& kWaterViscosityTemperatureRange = kWaterViscosityRanges[1];
inline constexpr const Range& kWaterViscosityPressureRange = kWaterViscosityRanges[2];
inline constexpr const Range& kWaterViscositySaltRange = kWaterViscosityRanges[3];
inline constexpr RangeTable kWaterViscosityRangeTable{"water viscosity", kWaterViscosityRanges};

// The temperature tests: 32 to 705 deg F (the saturation pressure's), and
// 32 to 572 deg F (the viscosity's own, after the first).
std::optional<Diagnostic> checkSaturationPressureTemperature(float temperatureF);
std::optional<Diagnostic> checkWaterViscosityTemperature(float temperatureF);

// ---- The steps --------------------------------------------------------------

// Menu option 18, item 2: the temperature range, kelvin and deg C, then the
// saturation pressure.
struct SaturationPressureInputs {
  float temperature  = 0;  // deg F
};
struct SaturationPressureResult {
  float temperatureK = 0;           // kelvin
  float temperatureC = 0;           // deg C
  float saturationPressure = 0;     // psia
  float saturationPressureKpa = 0;  // kPa
};
Result<SaturationPressureResult> saturationPressureStep(const SaturationPressureInputs& in);

// Menu option 18, item 1: the temperature ranges, the saturation pressure,
// the pressure range, the viscosity of pure water, the salt range and the
// viscosity of brine. Its last two parts follow, for a caller that asks for
// the pressure and the salt content after the temperature tests and keeps
// each part's values as it goes (the option's screen).
struct WaterViscosityInputs {
  float temperature  = 0;       // deg F
  float pressure = 0;           // psia
  float saltConcentration = 0;  // ppm NaCl
};
struct WaterViscosityResult {
  float temperatureK = 0;           // kelvin
  float temperatureC = 0;           // deg C
  float saturationPressure = 0;     // psia
  float saturationPressureKpa = 0;  // kPa
  float pressureBar = 0;            // bar
  float waterViscosity = 0;         // cp
  float saltWeightPercent = 0;      // weight % NaCl
  float brineViscosity = 0;         // cp
};
Result<WaterViscosityResult> waterViscosityStep(const WaterViscosityInputs& in);

// The viscosity of pure water at a temperature already tested: the pressure
// range (the saturation pressure given to 11600 psia), P and Psat in bar
// (/ 14.504), then mu_w.
struct PureWaterViscosityInputs {
  float temperature  = 0;        // deg F
  float pressure = 0;            // psia
  float saturationPressure = 0;  // psia, at `temperature`
};
struct PureWaterViscosityResult {
  float pressureBar = 0;     // bar
  float waterViscosity = 0;  // cp
};
Result<PureWaterViscosityResult> pureWaterViscosityStep(const PureWaterViscosityInputs& in);

// The brine factor on mu_w: the salt range, then mu_b.
struct BrineViscosityInputs {
  float waterViscosity = 0;     // cp
  float temperature  = 0;       // deg F
  float saltConcentration = 0;  // ppm NaCl
};
struct BrineViscosityResult {
  float saltWeightPercent = 0;  // weight % NaCl
  float brineViscosity = 0;     // cp
};
Result<BrineViscosityResult> brineViscosityStep(const BrineViscosityInputs& in);

}  // namespace marola
