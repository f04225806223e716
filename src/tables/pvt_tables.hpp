#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "input/quantities.hpp"
#include "input/units.hpp"

namespace marola {

// Black-oil tables for a reservoir simulator (PVTO, PVDG, PVTW, ROCK,
// DENSITY), built from the correlations of the options with their range
// checks. Every value is held in the program's field units: pressures psia,
// Rs scf/STB, Bo and Bw bbl/STB, Bg cu ft/scf, viscosities cp,
// compressibilities 1/psi, densities lb/cu ft; the keyword writers
// (table_keywords.hpp) convert them to the unit system of the file.

// ---- Inputs -----------------------------------------------------------------

// The correlations of PVTW: Meehan's Bw with the brine compressibility and
// viscosity of the options where they reach (100 to 250 deg F, 1000 to
// 5000 psia, 30,000 ppm), else Spivey, McCain and North's brine (and Mao and
// Duan's viscosity); or always one of the two.
enum class WaterCorrelation : std::uint8_t { automatic, meehan, spivey };

struct PvtTableInputs {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float temperatureF = 0;          // reservoir, deg F
  // One of the two at least. Both given, they are the laboratory's
  // measured Rsb and Pb, and the correlations are matched to them
  // (fluid_match.hpp).
  std::optional<float> initialGasOilRatio;   // scf/STB
  std::optional<float> bubblePointPressure;  // psia
  // Measured at the bubble point, matched to when given.
  std::optional<float> bubblePointOilFvf;        // Bob, bbl/STB
  std::optional<float> bubblePointOilViscosity;  // mu_ob, cp
  float co2Fraction = 0;  // mole fractions
  float h2sFraction = 0;
  float n2Fraction = 0;
  float saltConcentration = 0;  // ppm NaCl
  float porosity = 0;           // percent
  float pressureMin = 0;        // psia, first table pressure
  float pressureMax = 0;        // psia, last table pressure
  int rows = 0;                 // table pressures, both ends included
  // The standard conditions of Bg and the surface densities: 14.65 psia
  // and 520 deg R when not given (the command gives METRIC's 1.01325 barsa
  // and 15.56 deg C for a METRIC file).
  float standardPressure = 14.65f;  // psia
  std::optional<float> standardTemperature;  // deg F
  // PVTW's and ROCK's pressure, psia; when not given, the highest table
  // pressure, or the nearest pressure the water correlations take.
  std::optional<float> referencePressure;
  // The units of the file (and of the messages about it).
  UnitSystem units = UnitSystem::field;
  WaterCorrelation water = WaterCorrelation::automatic;
};

// The inputs, each a quantity of the catalogue (its name, option and unit),
// in the order of the command's options and of the file's header, with
// where PvtTableInputs holds it: a value always given, one that may be left
// out, or the count of rows.
struct TableInput {
  Quantity quantity = Quantity::none;
  float PvtTableInputs::*value = nullptr;
  std::optional<float> PvtTableInputs::*optional = nullptr;
  int PvtTableInputs::*count = nullptr;
};
inline constexpr TableInput kTableInputs[] = {
    {Quantity::gasGravity, &PvtTableInputs::gasGravity},
    {Quantity::oilGravity, &PvtTableInputs::oilGravity},
    {Quantity::separatorPressure, &PvtTableInputs::separatorPressure},
    {Quantity::separatorTemperature, &PvtTableInputs::separatorTemperature},
    {Quantity::temperature, &PvtTableInputs::temperatureF},
    {Quantity::initialGasOilRatio, nullptr, &PvtTableInputs::initialGasOilRatio},
    {Quantity::bubblePointPressure, nullptr, &PvtTableInputs::bubblePointPressure},
    {Quantity::bubblePointOilFvf, nullptr, &PvtTableInputs::bubblePointOilFvf},
    {Quantity::bubblePointOilViscosity, nullptr, &PvtTableInputs::bubblePointOilViscosity},
    {Quantity::co2Fraction, &PvtTableInputs::co2Fraction},
    {Quantity::h2sFraction, &PvtTableInputs::h2sFraction},
    {Quantity::n2Fraction, &PvtTableInputs::n2Fraction},
    {Quantity::saltConcentration, &PvtTableInputs::saltConcentration},
    {Quantity::porosity, &PvtTableInputs::porosity},
    {Quantity::tablePressureMin, &PvtTableInputs::pressureMin},
    {Quantity::tablePressureMax, &PvtTableInputs::pressureMax},
    {Quantity::tableRows, nullptr, nullptr, &PvtTableInputs::rows},
    {Quantity::standardPressure, &PvtTableInputs::standardPressure},
    {Quantity::standardTemperature, nullptr, &PvtTableInputs::standardTemperature},
    {Quantity::referencePressure, nullptr, &PvtTableInputs::referencePressure},
};
constexpr bool isTableInput(Quantity q) {
  for (const TableInput& t : kTableInputs) {
    if (t.quantity == q) return true;
  }
  return false;
}

// ---- Tables -------------------------------------------------------------------

// One saturated PVTO record: the oil whose bubble point is `pressure`. The
// records lie at the table pressures and at the oil's own bubble point, so
// the saturated line runs from the lowest table pressure to the highest
// (gas that dissolves in the oil moves it along the line); each has an
// undersaturated branch of kBranchRows pressures up to the highest table
// pressure, and at least kShortestBranch of the higher of the two above its
// own.
struct SaturatedOilRow {
  float solutionGasOilRatio = 0;  // scf/STB
  float pressure = 0;             // psia
  float oilFvf = 0;               // bbl/STB
  float viscosity = 0;            // cp
};

// One row of the undersaturated branch of a record.
struct UndersaturatedOilRow {
  float pressure = 0;   // psia, above the record's bubble point
  float oilFvf = 0;     // bbl/STB
  float viscosity = 0;  // cp
};

inline constexpr int kBranchRows = 4;
// The fewest table pressures the tables take (fewer asked for are taken
// as so many): on two to five OPM Flow fails to converge for some fluids
// that run on eight.
inline constexpr int kFewestTableRows = 8;
inline constexpr double kShortestBranch = 0.005;

// The branch pressures of the record at `pressure` in a table that ends at
// `highest`: kBranchRows evenly spaced above it, the last at
// pressure + max(highest - pressure, kShortestBranch max(highest, pressure)).
std::array<float, kBranchRows> branchPressures(float pressure, float highest);

// Above a record's bubble point the oil is compressed with the Vazquez-Beggs
// compressibility co = A / P, integrated: Bo = Bob (Pb / P)^A, so that the
// compressibility a simulator derives from the rows is the correlation's.
// (Option 7 writes Bob exp(co (Pb - P)) with co taken at P.)
float integratedUndersaturatedOilFvf(float bubblePointOilFvf, float exponent, float bubblePointPressure,
                                     float pressure);

struct DryGasRow {
  float pressure = 0;   // psia
  float gasFvf = 0;     // cu ft/scf
  float viscosity = 0;  // cp
};

// Where PVTW's and ROCK's reference pressure comes from.
enum class ReferenceSource : std::uint8_t {
  given,                // --reference-pressure
  highestTablePressure,
  waterLowest,          // the lowest pressure the water correlations take
  waterHighest,         // the highest
};

// What ends the saturated line below the highest table pressure.
enum class SaturatedLineEnd : std::uint8_t {
  liveOilViscosity,  // its Rs or pressure range
  oilData,           // the Vazquez-Beggs Rs and Bo pressure range
};

// The tables' oil matched to measured values at its bubble point: each
// measured value (0 where none was given), the correlations' own value
// there and the factor applied (fluid_match.hpp).
struct TableMatch {
  bool matched = false;
  float measuredGasOilRatio = 0, correlationGasOilRatio = 0;  // scf/STB
  float measuredOilFvf = 0, correlationOilFvf = 0;            // bbl/STB
  float measuredViscosity = 0, correlationViscosity = 0;      // cp
  double gasOilRatioFactor = 1;       // on Rs
  double oilFvfFactor = 1;            // on Bo - 1
  double deadOilViscosityFactor = 1;  // on the dead-oil viscosity
};

struct PvtTables {
  float bubblePointPressure = 0;          // psia
  float bubblePointGasOilRatio = 0;       // scf/STB
  TableMatch match;
  std::vector<SaturatedOilRow> saturated;  // rising pressure
  // The branch of saturated[i] is undersaturated[branchEnd[i - 1],
  // branchEnd[i]) (from 0 for the first record); empty when they are equal.
  std::vector<std::uint32_t> branchEnd;
  std::vector<UndersaturatedOilRow> undersaturated;
  std::vector<DryGasRow> gas;  // rising pressure
  // Table pressures whose records print too close to the bubble point's to
  // be told apart, left out of PVTO (PVDG keeps them).
  std::vector<float> leftOut;
  // Where the saturated line stops below the highest table pressure (the
  // saturated correlations' data end above it), psia; 0 when it runs on.
  float saturatedLineStop = 0;
  SaturatedLineEnd saturatedLineEnd = SaturatedLineEnd::liveOilViscosity;
  float referencePressure = 0;      // psia, of PVTW and ROCK
  ReferenceSource referenceSource = ReferenceSource::highestTablePressure;
  // What wrote PVTW (and the brine's surface density): meehan or spivey.
  WaterCorrelation waterBy = WaterCorrelation::meehan;
  float waterFvf = 0;               // bbl/STB, gas-saturated brine (gas free by spivey)
  float waterCompressibility = 0;   // 1/psi, brine
  float waterViscosity = 0;         // cp, brine
  float rockCompressibility = 0;    // 1/psi
  double oilDensity = 0;            // lb/cu ft at stock-tank conditions
  double waterDensity = 0;
  double gasDensity = 0;
};

// ---- The parts ------------------------------------------------------------------

// `rows` pressures from `low` to `high`, evenly spaced, both ends included:
// p_i = low + i (high - low) / (rows - 1), each rounded to single precision.
std::vector<float> tablePressures(float low, float high, int rows);

// Stock-tank oil: the density of water at 60 deg F times the specific
// gravity of the oil, 141.5 / (131.5 + API), lb/cu ft.
double stockTankOilDensity(float oilGravity);
// The standard temperature of the inputs, deg R: the one given (on the
// correlations' Rankine offset), or 520 deg R.
float standardTemperatureR(const PvtTableInputs& in);

// Gas at standard conditions (`standardPressure` psia and
// `standardTemperature` deg R, the conditions of Bg): the ideal gas of
// molecular weight 28.964 x gas gravity, p M / (R T), lb/cu ft.
double surfaceGasDensity(float gasGravity, float standardPressure,
                         float standardTemperature = units::kStandardTemperature);
// Brine at standard conditions, McCain (1990, The Properties of Petroleum
// Fluids, eq. 7.2): 62.368 + 0.438603 S + 1.60074e-3 S^2 lb/cu ft, S the
// dissolved solids in weight % (ppm / 10000).
double surfaceBrineDensity(float saltWeightPercent);

}  // namespace marola
