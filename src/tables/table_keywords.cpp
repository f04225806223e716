#include "tables/table_keywords.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "input/parallel.hpp"
#include "input/units.hpp"

namespace marola {

namespace {

// FIELD's gas volumes at the surface are in thousands of standard cubic
// feet (Mscf).
constexpr double kScfPerMscf = 1000;

struct ColumnUnits {
  Measure measure;      // the program's field unit and the metric one
  double fieldScale;    // program's field unit -> the FIELD table's
  std::string_view fieldUnit;  // empty: the catalogue's field unit
};

constexpr ColumnUnits columnUnits(TableColumn c) {
  switch (c) {
    case TableColumn::pressure: return {Measure::pressure, 1, {}};
    case TableColumn::gasOilRatio: return {Measure::gasOilRatio, 1 / kScfPerMscf, "Mscf/STB"};
    case TableColumn::liquidFvf: return {Measure::liquidFvf, 1, "rb/STB"};
    case TableColumn::gasFvf: return {Measure::gasFvf, kScfPerMscf * si::cubicFoot / si::barrel, "rb/Mscf"};
    case TableColumn::viscosity: return {Measure::viscosity, 1, {}};
    case TableColumn::compressibility: return {Measure::compressibility, 1, {}};
    case TableColumn::density: return {Measure::density, 1, {}};
  }
  return {Measure::none, 1, ""};
}

// One line of a table after another, written straight into the spare room
// of the file's text: `most` characters a line at most, numbers right-aligned
// in their columns.
class Lines {
 public:
  Lines(std::string& out, std::size_t lines, std::size_t most) : out_(out), start_(out.size()) {
    out.resize(start_ + lines * most + kTableNumberRoom);
    at_ = out.data() + start_;
  }
  Lines(const Lines&) = delete;
  Lines& operator=(const Lines&) = delete;
  ~Lines() { out_.resize(static_cast<std::size_t>(at_ - out_.data())); }

  void spaces(std::size_t n) {
    std::memset(at_, ' ', n);
    at_ += n;
  }
  void append(std::string_view s) {
    std::memcpy(at_, s.data(), s.size());
    at_ += s.size();
  }
  void end() { *at_++ = '\n'; }
  // `lead` spaces, then the numbers one space apart, each right-aligned in
  // its width (at most 16 characters).
  template <std::size_t N>
  void row(std::size_t lead, const std::pair<double, std::size_t> (&numbers)[N]);

 private:
  std::string& out_;
  std::size_t start_;
  char* at_ = nullptr;
};

// write(text, begin, end) for the rows [0, count), appended to `out` in
// order; large tables in chunks on several threads.
template <typename Write>
void inChunks(std::string& out, std::size_t count, const Write& write) {
  constexpr std::size_t kRowsPerThread = 2000;
  if (count < 2 * kRowsPerThread) {
    write(out, 0, count);
    return;
  }
  const std::size_t parts = (count + kRowsPerThread - 1) / kRowsPerThread;
  std::vector<std::string> texts(parts);
  forChunks(parts, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t p = begin; p < end; ++p) {
      write(texts[p], p * kRowsPerThread, std::min(count, (p + 1) * kRowsPerThread));
    }
  });
  for (const std::string& text : texts) out += text;
}

// The most characters of one line of PVTO or PVDG, its newline included:
// a number (13 characters at most) may be one wider than its column, so
// 2 + 14 + 1 + 13 + 1 + 13 + 1 + 13 + " /" and the newline, 61. A record of
// PVTW, ROCK or DENSITY takes 100 at most.
constexpr std::size_t kMostPerLine = 64;
constexpr std::size_t kMostPerRecord = 100;

std::string columnText(TableColumn column, double fieldValue, UnitSystem system) {
  return tableNumberText(tableValue(column, fieldValue, system)) + " " + std::string(tableUnit(column, system));
}

std::string_view systemName(UnitSystem system) { return system == UnitSystem::field ? "FIELD" : "METRIC"; }

// Column heads: "--", then each name ending just before the column `end`
// (counted from the line's first character), one space at least between.
void appendHeads(std::string& out, std::initializer_list<std::pair<std::string, std::size_t>> heads) {
  std::string line = "--";
  for (const auto& [name, end] : heads) {
    const std::size_t start = end > name.size() ? end - name.size() : 0;
    line.append(start > line.size() ? start - line.size() : 1, ' ');
    line += name;
  }
  out += line;
  out += '\n';
}

std::string head(std::string_view name, TableColumn column, UnitSystem system) {
  return std::string(name) + " " + std::string(tableUnit(column, system));
}

// A keyword of one record: its name, the column heads, the values one space
// apart after two, then `tail`.
struct Cell {
  TableColumn column;
  double fieldValue;
  std::size_t width;
};
void appendRecord(std::string& out, std::string_view keyword,
                  std::initializer_list<std::pair<std::string, std::size_t>> heads, std::initializer_list<Cell> cells,
                  UnitSystem system, std::string_view tail) {
  out += keyword;
  out += '\n';
  appendHeads(out, heads);
  Lines line(out, 1, kMostPerRecord);
  line.spaces(1);
  for (const Cell& c : cells) line.row(1, {{tableValue(c.column, c.fieldValue, system), c.width}});
  line.append(tail);
  line.end();
}

}  // namespace

double tableValue(TableColumn column, double fieldValue, UnitSystem system) {
  const ColumnUnits u = columnUnits(column);
  if (system == UnitSystem::field) return fieldValue * u.fieldScale;
  return fromField(u.measure, fieldValue, system);
}

ColumnScales::ColumnScales(UnitSystem system) : system_(system) {
  for (std::size_t c = 0; c < of_.size(); ++c) of_[c] = tableValue(static_cast<TableColumn>(c), 1, system);
}

std::string_view tableUnit(TableColumn column, UnitSystem system) {
  const ColumnUnits u = columnUnits(column);
  return system == UnitSystem::field && !u.fieldUnit.empty() ? u.fieldUnit : unitName(u.measure, system);
}

namespace {

// 10^k for k from -22 to 22, as doubles (those below 1 rounded: the
// product's error, a few units in the last place, stays far below the
// margin kept around half-way cases).
constexpr std::array<double, 45> kPowersOfTen = [] {
  std::array<double, 45> p{};
  double up = 1;
  for (int k = 0; k <= 22; ++k) {
    p[static_cast<std::size_t>(22 + k)] = up;
    up *= 10;
  }
  for (int k = 1; k <= 22; ++k) {
    double down = 1;
    for (int i = 0; i < k; ++i) down *= 10;
    p[static_cast<std::size_t>(22 - k)] = 1 / down;
  }
  return p;
}();

static_assert(std::endian::native == std::endian::little, "the digits are laid out in words, first character lowest");

void store8(char* at, std::uint64_t word) { std::memcpy(at, &word, 8); }

// The two decimal digits of each number below 100, the first in the lower
// byte.
constexpr std::array<std::uint16_t, 100> kDigitPairs = [] {
  std::array<std::uint16_t, 100> pairs{};
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = static_cast<std::uint16_t>(i / 10 | (i % 10) << 8);
  return pairs;
}();

// The eight decimal digits of n < 10^8, one a byte, the first in the lowest:
// split in halves and quarters, each quarter's two digits from the table.
[[gnu::always_inline]] inline std::uint64_t eightDigits(std::uint32_t n) {
  const std::uint32_t high = n / 10000;
  const std::uint32_t low = n % 10000;
  return std::uint64_t{kDigitPairs[high / 100]} | std::uint64_t{kDigitPairs[high % 100]} << 16 |
         std::uint64_t{kDigitPairs[low / 100]} << 32 | std::uint64_t{kDigitPairs[low % 100]} << 48;
}

// The seven significant digits of a number as printf's %.7g rounds them
// and its decimal exponent, found before any character is placed (so that
// the numbers of a row are worked out side by side). The digits come from
// one multiplication by a power of ten, rounded as printf rounds the exact
// value (half-way to even); the rare value whose product falls outside the
// seven digits' range, and every value that is 0, not finite or beyond
// 10^+-15, is left to the standard library (`own` false).
struct SevenDigits {
  std::uint64_t digits = 0;  // the characters, the first in the lowest byte
  int exponent = 0;
  int last = 0;  // the last digit that is no trailing zero
  bool own = false;
};

[[gnu::always_inline]] inline SevenDigits sevenDigits(double value) {
  SevenDigits d;
  const double magnitude = std::fabs(value);
  // 10^e <= magnitude < 10^(e + 1): e from the binary exponent, less one
  // at most (floor(binary log10(2)) for |binary| < 1000).
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
  int e = (binary * 78913) >> 18;
  if (!(e >= -15 && e <= 15 && magnitude > 0)) return d;
  e += magnitude >= kPowersOfTen[static_cast<std::size_t>(22 + e + 1)];
  const double scaled = magnitude * kPowersOfTen[static_cast<std::size_t>(22 + 6 - e)];
  std::uint32_t n = static_cast<std::uint32_t>(scaled);
  const double fraction = scaled - n;
  if (!(scaled >= 1e6 && scaled < 1e7)) return d;
  if (fraction > 0.5 - 1e-6 && fraction < 0.5 + 1e-6) {
    // Within the product's rounding of half-way (single-precision values
    // often lie on it exactly): the exact value's side of it, from one
    // rounding of the exact difference; on it, to the even digit.
    const double half = n + 0.5;
    const double side = e <= 6 ? std::fma(magnitude, kPowersOfTen[static_cast<std::size_t>(22 + 6 - e)], -half)
                               : std::fma(-half, kPowersOfTen[static_cast<std::size_t>(22 + e - 6)], magnitude);
    n += side > 0 || (side == 0 && (n & 1) != 0);
  } else {
    n += fraction > 0.5;
  }
  if (n == 10000000) {
    n = 1000000;
    ++e;
  }
  // The seven digits' values (the eight's first is 0), then characters.
  const std::uint64_t values = eightDigits(n) >> 8;
  d.digits = values | 0x0030303030303030u;
  d.last = (63 - __builtin_clzll(values)) / 8;  // the first digit is not 0
  d.exponent = e;
  d.own = true;
  return d;
}

// `value` (whose digits `d` are) as printf's %.7g prints it, written at `at`
// right-aligned in `width` characters, in words of eight characters (the
// kTableNumberRoom characters from `at` on may be overwritten); the end of
// the number.
[[gnu::always_inline]] inline char* placeNumber(char* at, const SevenDigits& d, double value, std::size_t width) {
  if (d.own) {
    const int e = d.exponent;
    const int last = d.last;
    const std::uint64_t digits = d.digits;
    const bool negative = value < 0;
    // Fixed for exponents -4 to 6, scientific otherwise, trailing zeros
    // dropped.
    const bool scientific = e < -4 || e >= 7;
    const int size = (scientific ? (last > 0 ? last + 2 : 1) + 4
                      : e >= 0   ? (last > e ? last + 2 : e + 1)
                                 : 2 + (-e - 1) + last + 1) +
                     negative;
    if (static_cast<std::size_t>(size) < width) at += width - static_cast<std::size_t>(size);
    char* const end = at + size;
    if (negative) *at++ = '-';
    if (scientific) {
      store8(at, (digits & 0xFF) | std::uint64_t{'.'} << 8 | (digits >> 8) << 16);
      const std::uint32_t a = static_cast<std::uint32_t>(e < 0 ? -e : e);
      const std::uint32_t exponent =
          'e' | static_cast<std::uint32_t>(e < 0 ? '-' : '+') << 8 | ('0' + a / 10) << 16 | ('0' + a % 10) << 24;
      std::memcpy(at + (last > 0 ? last + 2 : 1), &exponent, 4);
    } else if (e >= 0) {
      // The whole digits, the point after them, the rest.
      const std::uint64_t whole = (std::uint64_t{1} << (8 * (e + 1))) - 1;
      store8(at, (digits & whole) | std::uint64_t{'.'} << (8 * (e + 1)) | (digits & ~whole) << 8);
    } else {
      store8(at, 0x3030303030302E30u);  // "0.000000"
      store8(at + 2 + (-e - 1), digits);
    }
    return end;
  }
  char text[32];
  const std::size_t n = static_cast<std::size_t>(
      std::to_chars(text, text + 16, value, std::chars_format::general, 7).ptr - text);
  if (n < width) at += width - n;
  std::memcpy(at, text, n);
  return at + n;
}

[[gnu::always_inline]] inline char* writeNumber(char* at, double value, std::size_t width) {
  return placeNumber(at, sevenDigits(value), value, width);
}

template <std::size_t N>
[[gnu::always_inline]] inline void Lines::row(std::size_t lead, const std::pair<double, std::size_t> (&numbers)[N]) {
  // The digits of every number first, then the characters.
  std::array<SevenDigits, N> digits;
  for (std::size_t i = 0; i < N; ++i) digits[i] = sevenDigits(numbers[i].first);
  spaces(lead - 1);
  for (std::size_t i = 0; i < N; ++i) {
    spaces(1);
    std::memset(at_, ' ', 16);
    at_ = placeNumber(at_, digits[i], numbers[i].first, numbers[i].second);
  }
}

}  // namespace

char* writeTableNumber(char* at, double value, std::size_t width) { return writeNumber(at, value, width); }

std::size_t formatTableNumber(char* buffer, double value) {
  return static_cast<std::size_t>(writeNumber(buffer, value, 0) - buffer);
}

std::string tableNumberText(double value) {
  char buffer[32];
  return std::string(buffer, formatTableNumber(buffer, value));
}

double printedValue(double value) {
  char buffer[32];
  const std::size_t n = formatTableNumber(buffer, value);
  double back = 0;
  std::from_chars(buffer, buffer + n, back);
  return back;
}

bool risesAsPrintedClosely(double a, double b) { return printedValue(a) < printedValue(b); }

void writePvto(std::string& out, const PvtTables& t, UnitSystem system) {
  out += "PVTO\n";
  appendHeads(out, {{head("Rs", TableColumn::gasOilRatio, system), 16},
                    {head("P", TableColumn::pressure, system), 28},
                    {head("Bo", TableColumn::liquidFvf, system), 42},
                    {head("mu_o", TableColumn::viscosity, system), 56}});
  const ColumnScales scale(system);
  // The records from `begin` to `end`, with their branches.
  auto records = [&](std::string& text, std::size_t begin, std::size_t end) {
    std::uint32_t branch = begin == 0 ? 0 : t.branchEnd[begin - 1];
    const std::uint32_t lastBranch = end == 0 ? 0 : end <= t.branchEnd.size() ? t.branchEnd[end - 1] : branch;
    Lines line(text, end - begin + (lastBranch - branch), kMostPerLine);
    for (std::size_t i = begin; i < end; ++i) {
      const SaturatedOilRow& r = t.saturated[i];
      const std::uint32_t last = i < t.branchEnd.size() ? t.branchEnd[i] : branch;
      line.row(2, {{scale(TableColumn::gasOilRatio, r.solutionGasOilRatio), 14},
                   {scale(TableColumn::pressure, r.pressure), 12},
                   {scale(TableColumn::liquidFvf, r.oilFvf), 13},
                   {scale(TableColumn::viscosity, r.viscosity), 13}});
      for (; branch < last; ++branch) {
        const UndersaturatedOilRow& u = t.undersaturated[branch];
        line.end();
        line.row(17, {{scale(TableColumn::pressure, u.pressure), 12},
                      {scale(TableColumn::liquidFvf, u.oilFvf), 13},
                      {scale(TableColumn::viscosity, u.viscosity), 13}});
      }
      line.append(" /");
      line.end();
    }
  };
  inChunks(out, t.saturated.size(), records);
  out += "/\n";
}

void writePvdg(std::string& out, const PvtTables& t, UnitSystem system) {
  out += "PVDG\n";
  appendHeads(out, {{head("P", TableColumn::pressure, system), 14},
                    {head("Bg", TableColumn::gasFvf, system), 27},
                    {head("mu_g", TableColumn::viscosity, system), 41}});
  const ColumnScales scale(system);
  auto rows = [&](std::string& text, std::size_t begin, std::size_t end) {
    Lines line(text, end - begin, kMostPerLine);
    for (std::size_t i = begin; i < end; ++i) {
      const DryGasRow& r = t.gas[i];
      line.row(2, {{scale(TableColumn::pressure, r.pressure), 12},
                   {scale(TableColumn::gasFvf, r.gasFvf), 12},
                   {scale(TableColumn::viscosity, r.viscosity), 13}});
      if (i + 1 == t.gas.size()) line.append(" /");
      line.end();
    }
  };
  inChunks(out, t.gas.size(), rows);
}

void writePvtw(std::string& out, const PvtTables& t, UnitSystem system) {
  appendRecord(out, "PVTW",
               {{head("Pref", TableColumn::pressure, system), 14},
                {head("Bw", TableColumn::liquidFvf, system), 27},
                {head("cw", TableColumn::compressibility, system), 40},
                {head("mu_w", TableColumn::viscosity, system), 52},
                {"viscosibility", 68}},
               {{TableColumn::pressure, t.referencePressure, 12},
                {TableColumn::liquidFvf, t.waterFvf, 12},
                {TableColumn::compressibility, t.waterCompressibility, 12},
                {TableColumn::viscosity, t.waterViscosity, 12}},
               system, "   0 /");
}

void writeRock(std::string& out, const PvtTables& t, UnitSystem system) {
  appendRecord(out, "ROCK",
               {{head("Pref", TableColumn::pressure, system), 14}, {head("cf", TableColumn::compressibility, system), 27}},
               {{TableColumn::pressure, t.referencePressure, 12},
                {TableColumn::compressibility, t.rockCompressibility, 12}},
               system, " /");
}

void writeDensity(std::string& out, const PvtTables& t, UnitSystem system) {
  const std::string unit(tableUnit(TableColumn::density, system));
  appendRecord(out, "DENSITY", {{"oil " + unit, 16}, {"water " + unit, 32}, {"gas " + unit, 46}},
               {{TableColumn::density, t.oilDensity, 12},
                {TableColumn::density, t.waterDensity, 15},
                {TableColumn::density, t.gasDensity, 13}},
               system, " /");
}

TableDimensions tableDimensions(const PvtTables& t) {
  TableDimensions d;
  d.records = t.saturated.size();
  d.pressureRows = t.gas.size();
  std::uint32_t start = 0;
  for (std::size_t i = 0; i < t.saturated.size() && i < t.branchEnd.size(); ++i) {
    d.pressureRows = std::max<std::size_t>(d.pressureRows, 1 + t.branchEnd[i] - start);
    start = t.branchEnd[i];
  }
  return d;
}

void writeHeader(std::string& out, const PvtTables& t, const PvtTableInputs& in, std::string_view version) {
  const UnitSystem system = in.units;
  std::string v(version);
  while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
  auto line = [&out](const std::string& s) {
    out += s;
    out += '\n';
  };
  // "--   <name, padded> <value> <unit>", name and unit from the catalogue.
  auto input = [&](Quantity q, double fieldValue) {
    const QuantityInfo& info = quantityInfo(q);
    std::string text = "--   " + std::string(info.name);
    text.append(text.size() < 34 ? 34 - text.size() : 1, ' ');
    text += tableNumberText(fromField(info.measure, fieldValue, system));
    const std::string_view unit = unitName(info.measure, system);
    if (!unit.empty()) text += " " + std::string(unit);
    line(text);
  };
  const std::string pressureUnit(unitName(Measure::pressure, system));

  line("-- Black-oil PVT tables, " + std::string(systemName(system)) + " units, written by " + v + ".");
  line("-- Inputs:");
  for (const TableInput& entry : kTableInputs) {
    if (entry.quantity == Quantity::tablePressureMin) {
      // The lowest and highest table pressures and the rows on one line.
      std::string text = "--   " + std::string(quantityInfo(Quantity::tableRows).name);
      text.append(34 - text.size(), ' ');
      text += tableNumberText(fromField(Measure::pressure, in.pressureMin, system)) + " to " +
              tableNumberText(fromField(Measure::pressure, in.pressureMax, system)) + " " + pressureUnit + ", " +
              std::to_string(in.rows) + " rows";
      line(text);
    } else if (entry.value && entry.quantity != Quantity::tablePressureMax) {
      input(entry.quantity, in.*entry.value);
    } else if (entry.optional && in.*entry.optional) {
      input(entry.quantity, *(in.*entry.optional));
    }
  }
  line("-- Bubble point: " + columnText(TableColumn::pressure, t.bubblePointPressure, system) + ", Rs " +
       columnText(TableColumn::gasOilRatio, t.bubblePointGasOilRatio, system) + ".");
  for (const std::string& m : matchLines(t, system)) line("-- " + m);
  line("-- PVTO: a record at each table pressure and at the bubble point, the oil saturated");
  line("-- there, each with an undersaturated branch of " + std::to_string(kBranchRows) +
       " pressures up to the highest table");
  line("-- pressure (and at least " + tableNumberText(kShortestBranch * 100) + " % above its own). Above a record's bubble point");
  line("-- Bo = Bob (Pb/P)^A, the integral of the Vazquez-Beggs compressibility co = A/P");
  line("-- (the interactive option 7 gives Bob exp(co (Pb - P)) with co at P instead).");
  if (t.saturatedLineStop > 0 && !t.saturated.empty()) {
    const SaturatedOilRow& end = t.saturated.back();
    const float highest = t.gas.empty() ? end.pressure : t.gas.back().pressure;
    line("-- The saturated line stops at " + columnText(TableColumn::pressure, end.pressure, system) + " (Rs " +
         columnText(TableColumn::gasOilRatio, end.solutionGasOilRatio, system) + "): above it the");
    line(std::string(t.saturatedLineEnd == SaturatedLineEnd::oilData ? "-- Vazquez-Beggs Rs and Bo data end"
                                                                     : "-- live-oil viscosity's data end") +
         ". Every record's branch still runs up to " + columnText(TableColumn::pressure, highest, system) + ".");
  }
  if (in.rows < kFewestTableRows) {
    line("-- The tables take " + std::to_string(kFewestTableRows) + " table pressures, more than the " +
         std::to_string(in.rows) + " asked for: OPM Flow");
    line("-- fails to converge on coarser tables for some fluids.");
  }
  for (float p : t.leftOut) {
    char exact[32];
    std::snprintf(exact, sizeof exact, "%.9g", tableValue(TableColumn::pressure, t.bubblePointPressure, system));
    line("-- The table pressure " + columnText(TableColumn::pressure, p, system) + " prints too close to the bubble");
    line("-- point (" + std::string(exact) + " " + std::string(tableUnit(TableColumn::pressure, system)) +
         ") to be told apart: its PVTO record is left out, PVDG keeps it.");
  }
  const std::string reference = columnText(TableColumn::pressure, t.referencePressure, system);
  const char* where = "";
  switch (t.referenceSource) {
    case ReferenceSource::given: break;
    case ReferenceSource::highestTablePressure: where = ", the highest table pressure"; break;
    case ReferenceSource::waterLowest: where = ", the lowest pressure the water correlations take"; break;
    case ReferenceSource::waterHighest: where = ", the highest pressure the water correlations take"; break;
  }
  line("-- PVTW and ROCK hold at the reference pressure " + reference + where + ".");
  if (t.referenceSource != ReferenceSource::given) {
    line("-- (--reference-pressure sets it: the deck's initial pressure, as a rule.)");
  }
  const TableDimensions dims = tableDimensions(t);
  line("-- A deck needs TABDIMS NPPVT " + std::to_string(dims.pressureRows) + " and NRPVT " +
       std::to_string(dims.records) + " at least: TABDIMS 1* 1* 1* " + std::to_string(dims.pressureRows) + " 1* " +
       std::to_string(dims.records) + " /");
  line("-- (OPM Flow 2022.10 loads the tables in the same memory whatever TABDIMS says.)");
  line("-- Standard conditions for Bg and every surface density: " +
       columnText(TableColumn::pressure, in.standardPressure, system) + " and " +
       tableNumberText(fromField(Measure::temperature,
                                 in.standardTemperature ? *in.standardTemperature
                                                        : units::kStandardTemperature - units::kRankineOffset,
                                 system)) +
       " " + std::string(unitName(Measure::temperature, system)) + " (" +
       tableNumberText(standardTemperatureR(in)) + " deg R).");
  line("-- Oil: Vazquez-Beggs Pb, Rs, Bo and undersaturated co and viscosity; Beggs-Robinson");
  line("-- dead and live oil viscosity. Gas: gas-condensate pseudo-criticals with Wichert-Aziz,");
  if (t.waterBy == WaterCorrelation::spivey) {
    line("-- Dranchuk-Purvis-Robinson Z, Lee-Gonzalez-Eakin viscosity. Water: Spivey-McCain-North");
    line("-- Bw and compressibility (gas-free brine), Mao-Duan viscosity. Rock: cf from porosity.");
    line("-- Surface densities: oil from its gravity, gas as the ideal gas of its gravity, brine");
    line("-- after Spivey-McCain-North.");
    if (in.water == WaterCorrelation::automatic) {
      line("-- PVTW is Spivey-McCain-North's: Meehan's Bw (100 to 250 deg F, 1000 to 5000 psia)");
      line("-- or the brine compressibility or viscosity do not reach this reservoir.");
    }
  } else {
    line("-- Dranchuk-Purvis-Robinson Z, Lee-Gonzalez-Eakin viscosity. Water: Meehan Bw (gas");
    line("-- saturated, salt corrected), brine compressibility and viscosity. Rock: cf from porosity.");
    line("-- Surface densities: oil from its gravity, gas as the ideal gas of its gravity, brine");
    line("-- after McCain.");
  }
  line("");
}

std::vector<std::string> matchLines(const PvtTables& t, UnitSystem system) {
  std::vector<std::string> lines;
  const TableMatch& m = t.match;
  if (!m.matched) return lines;
  const auto factor = [](double f) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", f);
    return std::string(text);
  };
  lines.push_back("Matched to the measured bubble point (Pb " +
                  columnText(TableColumn::pressure, t.bubblePointPressure, system) + "): each correlation");
  lines.push_back("scaled by one factor through the measured value (El-Banbi et al. 2018, ch. 7):");
  if (m.measuredGasOilRatio > 0) {
    lines.push_back("  Rsb " + columnText(TableColumn::gasOilRatio, m.measuredGasOilRatio, system) + " measured, " +
                    columnText(TableColumn::gasOilRatio, m.correlationGasOilRatio, system) +
                    " by the correlation:");
    lines.push_back("    Rs times " + factor(m.gasOilRatioFactor));
  }
  if (m.measuredOilFvf > 0) {
    lines.push_back("  Bob " + columnText(TableColumn::liquidFvf, m.measuredOilFvf, system) + " measured, " +
                    columnText(TableColumn::liquidFvf, m.correlationOilFvf, system) + " by the correlation:");
    lines.push_back("    Bo - 1 times " + factor(m.oilFvfFactor));
  }
  if (m.measuredViscosity > 0) {
    lines.push_back("  oil viscosity at Pb " + columnText(TableColumn::viscosity, m.measuredViscosity, system) +
                    " measured, " + columnText(TableColumn::viscosity, m.correlationViscosity, system) +
                    " by the correlation:");
    lines.push_back("    the dead-oil viscosity times " + factor(m.deadOilViscosityFactor));
  }
  return lines;
}

std::string includeText(const PvtTables& t, const PvtTableInputs& in, std::string_view version) {
  std::string out;
  // Room for the lines as their writers reserve it, so that the text is
  // never moved.
  out.reserve(4096 + kMostPerLine * (t.saturated.size() + t.undersaturated.size() + t.gas.size()) +
              3 * kMostPerRecord + 8 * kTableNumberRoom);
  writeHeader(out, t, in, version);
  writePvto(out, t, in.units);
  out += '\n';
  writePvdg(out, t, in.units);
  out += '\n';
  writePvtw(out, t, in.units);
  out += '\n';
  writeRock(out, t, in.units);
  out += '\n';
  writeDensity(out, t, in.units);
  return out;
}

std::optional<std::string> branchOrderFault(const SaturatedOilRow& record, std::span<const UndersaturatedOilRow> branch,
                                            const ColumnScales& scale) {
  using C = TableColumn;
  const UnitSystem system = scale.system();
  auto rises = [&scale](C column, double a, double b) { return risesAsPrinted(scale(column, a), scale(column, b)); };
  auto text = [system](C column, double v) { return columnText(column, v, system); };
  auto between = [&](float a, float b) {
    return "along the undersaturated branch from " + text(C::pressure, a) + " to " + text(C::pressure, b);
  };
  auto values = [&](C column, double a, double b) { return " (" + text(column, a) + " to " + text(column, b) + ")"; };
  UndersaturatedOilRow before{record.pressure, record.oilFvf, record.viscosity};
  for (const UndersaturatedOilRow& u : branch) {
    if (!rises(C::pressure, before.pressure, u.pressure)) {
      return "PVTO: the pressure does not rise " + between(before.pressure, u.pressure);
    }
    if (!rises(C::liquidFvf, u.oilFvf, before.oilFvf)) {
      return "PVTO: Bo does not fall " + between(before.pressure, u.pressure) +
             values(C::liquidFvf, before.oilFvf, u.oilFvf);
    }
    if (!rises(C::viscosity, before.viscosity, u.viscosity)) {
      return "PVTO: the oil viscosity does not rise " + between(before.pressure, u.pressure) +
             values(C::viscosity, before.viscosity, u.viscosity);
    }
    before = u;
  }
  return std::nullopt;
}

std::optional<std::string> tableOrderFault(const PvtTables& t, UnitSystem system, BranchOrder branches) {
  using C = TableColumn;
  const ColumnScales scale(system);
  auto text = [system](C column, double v) { return columnText(column, v, system); };
  auto rises = [&scale](C column, double a, double b) { return risesAsPrinted(scale(column, a), scale(column, b)); };
  // The words are made only for the fault.
  auto between = [&](const char* head, float a, float b) {
    return std::string(head) + text(C::pressure, a) + " to " + (head[0] == 'f' ? "the one at " : "") +
           text(C::pressure, b);
  };
  auto values = [&](C column, double a, double b) { return " (" + text(column, a) + " to " + text(column, b) + ")"; };

  // The saturated table needs two rows at least.
  if (t.saturated.size() < 2) return std::string("PVTO: fewer than two records");
  std::uint32_t start = 0;
  for (std::size_t i = 0; i < t.saturated.size(); ++i) {
    const SaturatedOilRow& b = t.saturated[i];
    if (i > 0) {
      const SaturatedOilRow& a = t.saturated[i - 1];
      const char* records = "from the record at ";
      if (!rises(C::pressure, a.pressure, b.pressure)) {
        return "PVTO: the pressure does not rise " + between(records, a.pressure, b.pressure);
      }
      if (!rises(C::gasOilRatio, a.solutionGasOilRatio, b.solutionGasOilRatio)) {
        return "PVTO: Rs does not rise " + between(records, a.pressure, b.pressure) +
               values(C::gasOilRatio, a.solutionGasOilRatio, b.solutionGasOilRatio);
      }
      if (!rises(C::liquidFvf, a.oilFvf, b.oilFvf)) {
        return "PVTO: Bo does not rise " + between(records, a.pressure, b.pressure) +
               values(C::liquidFvf, a.oilFvf, b.oilFvf);
      }
    }
    const std::uint32_t end = i < t.branchEnd.size() ? t.branchEnd[i] : start;
    const std::span<const UndersaturatedOilRow> branch(t.undersaturated.data() + start, end - start);
    if (branches == BranchOrder::check) {
      if (std::optional<std::string> fault = branchOrderFault(b, branch, scale)) return fault;
    }
    start = end;
  }
  for (std::size_t i = 1; i < t.gas.size(); ++i) {
    const DryGasRow& a = t.gas[i - 1];
    const DryGasRow& b = t.gas[i];
    const char* rows = "from the row at ";
    if (!rises(C::pressure, a.pressure, b.pressure)) {
      return "PVDG: the pressure does not rise " + between(rows, a.pressure, b.pressure);
    }
    if (!rises(C::gasFvf, b.gasFvf, a.gasFvf)) {
      return "PVDG: Bg does not fall " + between(rows, a.pressure, b.pressure) + values(C::gasFvf, a.gasFvf, b.gasFvf);
    }
  }
  return std::nullopt;
}

}  // namespace marola
