#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "tables/table_builder.hpp"

namespace marola {

// `marola pvt-tables [options]`: black-oil tables for a reservoir simulator
// deck, an include file (pvt_tables.hpp, table_keywords.hpp). Its options
// are the catalogue's names of the quantities (input/quantities.hpp).

// Exit statuses of the command: 0 written, 1 a calculation or range refused
// (nothing written), 2 a command line that cannot be used.
inline constexpr int kPvtExitRefused = 1;
inline constexpr int kPvtExitUsage = 2;

// The most table pressures a table may have, and the most before the
// command warns of the simulator's memory.
inline constexpr int kMaxTableRows = 10000;
inline constexpr int kRowsWithoutWarning = 1000;
// METRIC's standard conditions, barsa and deg C: those of a METRIC file
// when none are given.
inline constexpr double kMetricStandardPressure = 1.01325;
inline constexpr double kMetricStandardTemperature = 15.56;

// The picture of --plot: Rs, Bo and the oil viscosity along the saturated
// records, Bg and the gas viscosity along PVDG, against pressure, the bubble
// point marked, in the units of the file; drawn by gnuplot into `file`
// (whole or not at all). The fault in words when it cannot be.
std::optional<std::string> drawTables(const PvtTables& tables, UnitSystem system, const std::string& file);

// What the options ask for, or the usage error.
struct PvtTablesCommand {
  bool help = false;
  bool verbose = false;  // the matching's factors on standard error
  PvtTableInputs inputs;
  std::string output;  // empty: standard output
  std::string plot;    // not empty: the picture to draw
  std::string error;   // not empty: a usage error, in words
};
PvtTablesCommand parsePvtTablesArguments(std::span<const std::string_view> arguments);

// The text of --help.
std::string pvtTablesUsageText();

// The command with the arguments after its name: the tables to `out` or to
// the --output file (written whole or not at all), messages to `err`
// prefixed "marola pvt-tables: "; `version` is the program's version line,
// for the file's header. With --plot the picture is drawn first (by
// gnuplot); when it cannot be, nothing is written. Returns the exit status.
int runPvtTablesCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                        std::string_view version);

}  // namespace marola
