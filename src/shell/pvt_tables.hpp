#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marola {

// Black-oil tables for a reservoir simulator: an include file in FIELD units
// (PVTO, PVDG, PVTW, ROCK, DENSITY) built from the program's own oil, gas,
// water and rock cores, run silently with their range checks, for
// `marola pvt-tables [options]`.
//
// Units of the include file: pressures psia, Rs Mscf/STB, Bo rb/STB, Bg
// rb/Mscf, Bw rb/STB, viscosities cp, compressibilities 1/psi, densities
// lb/cu ft.

// ---- Inputs -----------------------------------------------------------------

struct PvtTableInputs {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float temperatureF = 0;          // reservoir, deg F
  // Exactly one of the two is given (the other stays empty).
  std::optional<float> initialGasOilRatio;   // scf/STB
  std::optional<float> bubblePointPressure;  // psia
  float co2Fraction = 0;  // mole fractions
  float h2sFraction = 0;
  float n2Fraction = 0;
  float saltConcentration = 0;  // ppm NaCl
  float porosity = 0;           // percent
  float pressureMin = 0;        // psia, first table pressure
  float pressureMax = 0;        // psia, last table pressure
  int rows = 0;                 // table pressures, both ends included
  float standardPressure = 14.65f;  // psia
};

// ---- Pure part ----------------------------------------------------------------

// One saturated PVTO row (also the bubble-point row, the last one).
struct SaturatedOilRow {
  float solutionGasOilRatio = 0;  // scf/STB
  float pressure = 0;             // psia
  float oilFvf = 0;               // bbl/STB
  float viscosity = 0;            // cp
};

// One row of the undersaturated branch of the bubble-point row.
struct UndersaturatedOilRow {
  float pressure = 0;   // psia, above the bubble point
  float oilFvf = 0;     // bbl/STB
  float viscosity = 0;  // cp
};

struct DryGasRow {
  float pressure = 0;   // psia
  float gasFvf = 0;     // cu ft/scf
  float viscosity = 0;  // cp
};

struct PvtTables {
  float bubblePointPressure = 0;  // psia
  std::vector<SaturatedOilRow> saturated;        // rising pressure, Pb last
  std::vector<UndersaturatedOilRow> undersaturated;  // rising pressure, above Pb
  std::vector<DryGasRow> gas;                    // rising pressure
  float referencePressure = 0;      // psia, of PVTW and ROCK
  float waterFvf = 0;               // bbl/STB, gas-saturated brine
  float waterCompressibility = 0;   // 1/psi, brine
  float waterViscosity = 0;         // cp, brine
  float rockCompressibility = 0;    // 1/psi
  double oilDensity = 0;            // lb/cu ft at stock-tank conditions
  double waterDensity = 0;
  double gasDensity = 0;
};

// `rows` pressures from `low` to `high`, evenly spaced, both ends included:
// p_i = low + i (high - low) / (rows - 1), each rounded to single precision.
std::vector<float> tablePressures(float low, float high, int rows);

// scf/STB to Mscf/STB: / 1000.
double toMscfPerStb(float scfPerStb);
// cu ft/scf to rb/Mscf: x 1000 / 5.614583 (cu ft in a barrel).
double toRbPerMscf(float cubicFeetPerScf);

// Stock-tank oil: 62.366 x 141.5 / (131.5 + API), lb/cu ft (water at 60 deg F
// times the specific gravity of the oil).
double stockTankOilDensity(float oilGravity);
// Gas at standard conditions: 0.0764 x gas gravity, lb/cu ft (air at 60 deg
// F and 14.696 psia).
double surfaceGasDensity(float gasGravity);
// Brine at standard conditions, McCain (1990, The Properties of Petroleum
// Fluids, eq. 7.2): 62.368 + 0.438603 S + 1.60074e-3 S^2 lb/cu ft, S the
// dissolved solids in weight % (ppm / 10000).
double surfaceBrineDensity(float saltWeightPercent);

// What a simulator requires of the tables: pressures rising in every table,
// Rs and Bo rising along the saturated rows, Bo falling and the viscosity
// rising along the undersaturated branch (from the bubble-point row on), Bg
// falling with pressure. The first row that breaks it, in words naming the
// table and the row, or nothing.
std::optional<std::string> tableOrderFault(const PvtTables& tables);

// The include file: a comment header naming every input, the program's
// `version` line and the reference pressure, then PVTO, PVDG, PVTW, ROCK and
// DENSITY.
std::string includeText(const PvtTables& tables, const PvtTableInputs& inputs, std::string_view version);

// ---- The core: the program's own cores, run silently ---------------------------

// The tables, or the refusal: each line of it one message (the cores' own
// range messages, with the table row's pressure and the calculation that
// refused it), for standard error.
struct PvtTablesOutcome {
  std::optional<PvtTables> tables;
  std::vector<std::string> refusal;
};
PvtTablesOutcome computePvtTables(const PvtTableInputs& inputs);

// ---- The command --------------------------------------------------------------

// Exit statuses of the command: 0 written, 1 a calculation or range refused
// (nothing written), 2 a command line that cannot be used.
inline constexpr int kPvtExitRefused = 1;
inline constexpr int kPvtExitUsage = 2;

// What the options ask for, or the usage error.
struct PvtTablesCommand {
  bool help = false;
  PvtTableInputs inputs;
  std::string output;  // empty: standard output
  std::string error;   // not empty: a usage error, in words
};
PvtTablesCommand parsePvtTablesArguments(std::span<const std::string_view> arguments);

// The text of --help.
std::string pvtTablesUsageText();

// `marola pvt-tables` with the arguments after its name: the tables to `out`
// or to the --output file (written whole or not at all), messages to `err`
// prefixed "marola pvt-tables: ". Returns the exit status.
int runPvtTablesCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace marola
