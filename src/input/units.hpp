#pragma once

// Oilfield units and the conversions between them, each derived once.
// Constants that single precision cannot hold exactly are double; a result
// is rounded to single precision only where it is stored.

namespace marola::units {

// deg R = deg F + 459.7 (the correlations' Rankine offset).
inline constexpr double kRankineOffset = 459.7;
// The gas viscosity correlation's own offset: deg R = deg F + 460.
inline constexpr double kViscosityRankineOffset = 460;

// Base (standard) conditions: 14.65 psia when none is given, 520 deg R.
inline constexpr double kDefaultStandardPressure = 14.65;  // psia
inline constexpr float kStandardTemperature = 520;          // deg R

// Atmospheric pressure as the correlations' ranges give it.
inline constexpr double kAtmosphericPressure = 14.7;  // psia

// Molecular weight of air, lb/lb-mol: a gas of gravity g weighs 28.964 g.
inline constexpr double kAirMolecularWeight = 28.964;

// deg F to deg R.
constexpr double rankine(double temperatureF) { return temperatureF + kRankineOffset; }

// deg F to kelvin through the correlations' Rankine offset:
// K = (F + 459.7) / 1.8 (so 89.3 deg F is 305 K); deg C = K - 273.15.
// Divided, as written: a product with 1 / 1.8 can round to the next float
// (53.42 deg F gives 285.06668 K for 285.06665 K).
inline constexpr double kKelvinAtZeroCelsius = 273.15;
inline constexpr double kRankinePerKelvin = 1.8;
constexpr double kelvin(double temperatureF) { return rankine(temperatureF) / kRankinePerKelvin; }

}  // namespace marola::units
