#pragma once

// Oilfield units and the conversions between them, each derived once.
// Constants that single precision cannot hold exactly are double; a result
// is rounded to single precision only where it is stored.

namespace marola {

// SI base values of the units the program uses. Oilfield units come from
// their definitions (the pound, the foot, the gallon), so 5.614583 cu ft per
// barrel and 14.5038 psi per bar are derived, never typed.
namespace si {
inline constexpr double meter = 1;
inline constexpr double kilogram = 1;
inline constexpr double pascal = 1;
inline constexpr double inch = 0.0254 * meter;
inline constexpr double foot = 12 * inch;
inline constexpr double cubicFoot = foot * foot * foot;
inline constexpr double gallon = 231 * inch * inch * inch;
inline constexpr double barrel = 42 * gallon;  // the stock-tank barrel
inline constexpr double pound = 0.45359237 * kilogram;
inline constexpr double gravity = 9.80665;      // m/s2, standard
inline constexpr double poundForce = pound * gravity;
inline constexpr double psi = poundForce / (inch * inch);
inline constexpr double bar = 100000 * pascal;
inline constexpr double atmosphere = 101325 * pascal;
inline constexpr double megapascal = 1e6 * pascal;
inline constexpr double cubicCentimetre = 1e-6 * meter * meter * meter;
inline constexpr double rankinePerKelvin = 1.8;
inline constexpr double kelvinAtZeroCelsius = 273.15;
inline constexpr double rankineAtZeroFahrenheit = 459.67;
// Density of fresh water at 60 deg F, lb/cu ft (the API gravity's reference).
inline constexpr double waterDensityAtStandard = 62.366;
// The ideal gas: the molar gas constant, 8.314462618 J/(mol K), and the
// pound-mole, so R = 10.7316 psia cu ft/(lb-mol deg R) is derived too.
inline constexpr double kelvin = 1;
inline constexpr double rankine = kelvin / rankinePerKelvin;
inline constexpr double mole = 1;
inline constexpr double gram = 0.001 * kilogram;
inline constexpr double poundMole = pound / gram * mole;
inline constexpr double molarGasConstant = 8.314462618 * pascal * meter * meter * meter / (mole * kelvin);
}  // namespace si

namespace units {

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
// K = (F + 459.7) / 1.8 (so 89.3 deg F is 305 K); deg C = K - 273.15
// (si::kelvinAtZeroCelsius). Divided, as written: a product with 1 / 1.8 can
// round to the next float (53.42 deg F gives 285.06668 K for 285.06665 K).
constexpr double kelvin(double temperatureF) { return rankine(temperatureF) / si::rankinePerKelvin; }

// deg F to deg C by the definition of the scales, for correlations made in
// deg C: C = (F - 32) / 1.8, and back.
constexpr double celsiusFromFahrenheit(double temperatureF) { return (temperatureF - 32) / si::rankinePerKelvin; }
constexpr double fahrenheitFromCelsius(double celsius) { return celsius * si::rankinePerKelvin + 32; }

// psia to MPa and back, from the pound-force and the inch.
constexpr double megapascalsFromPsi(double psi) { return psi * si::psi / si::megapascal; }
constexpr double psiFromMegapascals(double mpa) { return mpa * si::megapascal / si::psi; }

// g/cm3 to lb/cu ft (62.428 lb/cu ft per g/cm3).
constexpr double poundsPerCubicFootFromGramsPerCc(double density) {
  return density * (si::gram / si::cubicCentimetre) / (si::pound / si::cubicFoot);
}

}  // namespace units
}  // namespace marola
