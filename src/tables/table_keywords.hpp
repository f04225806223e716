#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "input/quantities.hpp"
#include "tables/pvt_tables.hpp"

namespace marola {

// The include file of a set of tables: a comment header and one writer per
// keyword (PVTO, PVDG, PVTW, ROCK, DENSITY), each in the units of the file.
// FIELD: pressures psia, Rs Mscf/STB, Bo and Bw rb/STB, Bg rb/Mscf,
// viscosities cp, compressibilities 1/psi, densities lb/cu ft. METRIC:
// barsa, sm3/sm3, rm3/sm3, cP, 1/bar, kg/m3.

// What a column of the tables holds.
enum class TableColumn : std::uint8_t {
  pressure,
  gasOilRatio,  // Rs
  liquidFvf,    // Bo, Bw
  gasFvf,       // Bg
  viscosity,
  compressibility,
  density,
};

// A value held in the program's field units (table_fluid.hpp) in the
// column's unit of `system`, and that unit's name.
double tableValue(TableColumn column, double fieldValue, UnitSystem system);
std::string_view tableUnit(TableColumn column, UnitSystem system);

// The factor of each column from the program's field units to those of
// `system` (none of the table's measures has an offset), found once.
class ColumnScales {
 public:
  explicit ColumnScales(UnitSystem system);
  double operator()(TableColumn column, double fieldValue) const {
    return fieldValue * of_[static_cast<std::size_t>(column)];
  }
  UnitSystem system() const { return system_; }

 private:
  std::array<double, 7> of_{};
  UnitSystem system_;
};

// A number as the file prints it: 7 significant digits, as printf's "%.7g"
// (single precision holds no more). `buffer` holds 32 characters at least;
// returns how many make the number.
std::size_t formatTableNumber(char* buffer, double value);
std::string tableNumberText(double value);
// The shortest text that reads back as the same number (float or double),
// for inputs as typed and bounds as they stand.
template <typename T>
std::string shortestText(T value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}
// The number right-aligned in `width` characters from `at` (spaces before
// it left as they are); the kTableNumberRoom characters from `at` on may
// be overwritten. Returns the end of the number.
inline constexpr std::size_t kTableNumberRoom = 32;
char* writeTableNumber(char* at, double value, std::size_t width);
// The value that formatTableNumber's text reads back as.
double printedValue(double value);
// True when `b` prints as a larger number than `a`.
bool risesAsPrintedClosely(double a, double b);
inline bool risesAsPrinted(double a, double b) {
  // Seven digits round by at most half a millionth of the value: a rise
  // larger than a millionth of the larger one shows in print.
  if (b - a > 1e-6 * std::max(std::fabs(a), std::fabs(b))) return true;
  return risesAsPrintedClosely(a, b);
}

// The keywords, each appended to `out` with its column heads.
void writePvto(std::string& out, const PvtTables& tables, UnitSystem system);
void writePvdg(std::string& out, const PvtTables& tables, UnitSystem system);
void writePvtw(std::string& out, const PvtTables& tables, UnitSystem system);
void writeRock(std::string& out, const PvtTables& tables, UnitSystem system);
void writeDensity(std::string& out, const PvtTables& tables, UnitSystem system);

// The comment header: every input, the program's `version` line, the bubble
// point, the reference pressure, the TABDIMS a deck needs and the
// correlations.
void writeHeader(std::string& out, const PvtTables& tables, const PvtTableInputs& inputs, std::string_view version);

// The whole include file in the units of `inputs`: the header, then PVTO,
// PVDG, PVTW, ROCK and DENSITY.
std::string includeText(const PvtTables& tables, const PvtTableInputs& inputs, std::string_view version);

// TABDIMS items a deck needs for these tables: NPPVT, the most pressure
// rows of one table (PVDG, or a PVTO record with its branch), and NRPVT,
// the PVTO records.
struct TableDimensions {
  std::size_t pressureRows = 0;
  std::size_t records = 0;
};
TableDimensions tableDimensions(const PvtTables& tables);

// What a simulator requires of the tables as the file prints them in
// `system`: pressures rising in every table, Rs and Bo rising from record to
// record, along each branch (from its record on) Bo falling and the oil
// viscosity rising, Bg falling with pressure. The first row that breaks it,
// in words naming the table and the rows, or nothing.
// `alreadyChecked`: each branch was checked on its own (branchOrderFault).
enum class BranchOrder : std::uint8_t { check, alreadyChecked };
std::optional<std::string> tableOrderFault(const PvtTables& tables, UnitSystem system,
                                           BranchOrder branches = BranchOrder::check);
// The same for one record's branch.
std::optional<std::string> branchOrderFault(const SaturatedOilRow& record, std::span<const UndersaturatedOilRow> branch,
                                            const ColumnScales& scales);

// What the header says of the oil's match to its measured bubble point, a
// line each, in the units of `system` (none when nothing was matched):
// "Matched to the measured bubble point: Pb 4014.7 psia, Rsb 1270 scf/STB",
// then each measured value with the correlation's own there and the factor.
std::vector<std::string> matchLines(const PvtTables& tables, UnitSystem system);

}  // namespace marola
