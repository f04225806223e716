#include "tables/table_keywords.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tables/parallel.hpp"

namespace marola {

namespace {

// FIELD's gas volumes at the surface are in thousands of standard cubic
// feet (Mscf).
constexpr double kScfPerMscf = 1000;

struct ColumnUnits {
  Measure measure;      // the program's field unit and the metric one
  double fieldScale;    // program's field unit -> the FIELD table's
  std::string_view fieldUnit;
};

constexpr ColumnUnits columnUnits(TableColumn c) {
  switch (c) {
    case TableColumn::pressure: return {Measure::pressure, 1, "psia"};
    case TableColumn::gasOilRatio: return {Measure::gasOilRatio, 1 / kScfPerMscf, "Mscf/STB"};
    case TableColumn::liquidFvf: return {Measure::liquidFvf, 1, "rb/STB"};
    case TableColumn::gasFvf: return {Measure::gasFvf, kScfPerMscf * si::cubicFoot / si::barrel, "rb/Mscf"};
    case TableColumn::viscosity: return {Measure::viscosity, 1, "cp"};
    case TableColumn::compressibility: return {Measure::compressibility, 1, "1/psi"};
    case TableColumn::density: return {Measure::density, 1, "lb/cu ft"};
  }
  return {Measure::none, 1, ""};
}

// The factor of each column from the program's field units to the file's
// (a product: none of the table's measures has an offset).
struct Scales {
  double of[7];
  explicit Scales(UnitSystem system) {
    for (int c = 0; c < 7; ++c) of[c] = tableValue(static_cast<TableColumn>(c), 1, system);
  }
  double operator()(TableColumn c, double fieldValue) const { return fieldValue * of[static_cast<int>(c)]; }
};

// One line of a table, built in place and appended whole.
class Line {
 public:
  void spaces(std::size_t n) {
    std::memset(text_ + size_, ' ', n);
    size_ += n;
  }
  void append(std::string_view s) {
    std::memcpy(text_ + size_, s.data(), s.size());
    size_ += s.size();
  }
  // `value` right-aligned in `width` characters.
  void number(double value, std::size_t width) {
    char digits[32];
    const std::size_t n = formatTableNumber(digits, value);
    if (n < width) spaces(width - n);
    std::memcpy(text_ + size_, digits, n);
    size_ += n;
  }
  void endInto(std::string& out) {
    text_[size_++] = '\n';
    out.append(text_, size_);
    size_ = 0;
  }

 private:
  char text_[160];
  std::size_t size_ = 0;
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
      texts[p].reserve(kRowsPerThread * 340);
      write(texts[p], p * kRowsPerThread, std::min(count, (p + 1) * kRowsPerThread));
    }
  });
  for (const std::string& text : texts) out += text;
}

// `value` printed right-aligned in `width` characters.
void appendNumber(std::string& out, double value, std::size_t width) {
  char buffer[32];
  const std::size_t n = formatTableNumber(buffer, value);
  if (n < width) out.append(width - n, ' ');
  out.append(buffer, n);
}

void appendColumn(std::string& out, TableColumn column, double fieldValue, UnitSystem system, std::size_t width) {
  appendNumber(out, tableValue(column, fieldValue, system), width);
}

// A number for the words of the header and the messages.
std::string numberText(double value) {
  char buffer[32];
  return std::string(buffer, formatTableNumber(buffer, value));
}

std::string columnText(TableColumn column, double fieldValue, UnitSystem system) {
  return numberText(tableValue(column, fieldValue, system)) + " " + std::string(tableUnit(column, system));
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

}  // namespace

double tableValue(TableColumn column, double fieldValue, UnitSystem system) {
  const ColumnUnits u = columnUnits(column);
  if (system == UnitSystem::field) return fieldValue * u.fieldScale;
  return fromField(u.measure, fieldValue, system);
}

std::string_view tableUnit(TableColumn column, UnitSystem system) {
  const ColumnUnits u = columnUnits(column);
  return system == UnitSystem::field ? u.fieldUnit : unitName(u.measure, system);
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

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The seven digits of `value` > 0 and its decimal exponent, when one
// multiplication by a power of ten finds them beyond doubt: no half-way case
// within the rounding of the product (printf rounds the exact value; such
// rare values go to the standard library).
bool sevenDigits(double value, std::uint32_t& digits, int& exponent) {
  // 10^e <= value < 10^(e + 2) from the binary exponent (value is finite and
  // above 0); the product tells which.
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7FF) - 1023;
  int e = (binary * 78913) >> 18;  // floor(binary log10(2)) for |binary| < 1000
  if (e < -15 || e > 15) return false;
  double scaled = value * kPowersOfTen[static_cast<std::size_t>(22 + 6 - e)];
  if (scaled >= 1e7) {
    ++e;
    scaled = value * kPowersOfTen[static_cast<std::size_t>(22 + 6 - e)];
  }
  if (!(scaled >= 1e6 && scaled < 1e7)) return false;
  std::uint32_t n = static_cast<std::uint32_t>(scaled);
  const double fraction = scaled - n;
  if (fraction > 0.5 - 1e-6 && fraction < 0.5 + 1e-6) return false;
  if (fraction > 0.5 && ++n == 10000000) {
    n = 1000000;
    ++e;
  }
  digits = n;
  exponent = e;
  return true;
}

}  // namespace

std::size_t formatTableNumber(char* buffer, double value) {
  std::uint32_t digits = 0;
  int e = 0;
  const bool negative = value < 0;
  if (!std::isfinite(value) || value == 0 || !sevenDigits(negative ? -value : value, digits, e)) {
    const std::to_chars_result r = std::to_chars(buffer, buffer + 16, value, std::chars_format::general, 7);
    return static_cast<std::size_t>(r.ptr - buffer);
  }
  // printf's %.7g from the seven digits: fixed for exponents -4 to 6,
  // scientific otherwise, trailing zeros dropped.
  // Digits copied eight at a time, the length counted apart.
  char d[16] = {};
  const std::uint32_t rest = digits % 1000000;
  d[0] = static_cast<char>('0' + digits / 1000000);
  std::memcpy(d + 1, kDigitPairs + 2 * (rest / 10000), 2);
  std::memcpy(d + 3, kDigitPairs + 2 * (rest / 100 % 100), 2);
  std::memcpy(d + 5, kDigitPairs + 2 * (rest % 100), 2);
  int last = 6;
  while (last > 0 && d[last] == '0') --last;
  char* out = buffer;
  if (negative) *out++ = '-';
  if (e < -4 || e >= 7) {
    *out++ = d[0];
    if (last > 0) {
      *out++ = '.';
      std::memcpy(out, d + 1, 8);
      out += last;
    }
    *out++ = 'e';
    *out++ = e < 0 ? '-' : '+';
    const int a = e < 0 ? -e : e;
    *out++ = static_cast<char>('0' + a / 10);
    *out++ = static_cast<char>('0' + a % 10);
  } else if (e >= 0) {
    std::memcpy(out, d, 8);
    out += e + 1;
    if (last > e) {
      *out++ = '.';
      std::memcpy(out, d + e + 1, 8);
      out += last - e;
    }
  } else {
    *out++ = '0';
    *out++ = '.';
    std::memcpy(out, "0000", 4);
    out += -e - 1;
    std::memcpy(out, d, 8);
    out += last + 1;
  }
  return static_cast<std::size_t>(out - buffer);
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
  const Scales scale(system);
  // The records from `begin` to `end`, with their branches.
  auto records = [&](std::string& text, std::size_t begin, std::size_t end) {
    Line line;
    std::uint32_t branch = begin == 0 ? 0 : t.branchEnd[begin - 1];
    for (std::size_t i = begin; i < end; ++i) {
      const SaturatedOilRow& r = t.saturated[i];
      const std::uint32_t last = i < t.branchEnd.size() ? t.branchEnd[i] : branch;
      line.spaces(2);
      line.number(scale(TableColumn::gasOilRatio, r.solutionGasOilRatio), 14);
      line.spaces(1);
      line.number(scale(TableColumn::pressure, r.pressure), 12);
      line.spaces(1);
      line.number(scale(TableColumn::liquidFvf, r.oilFvf), 13);
      line.spaces(1);
      line.number(scale(TableColumn::viscosity, r.viscosity), 13);
      for (; branch < last; ++branch) {
        const UndersaturatedOilRow& u = t.undersaturated[branch];
        line.endInto(text);
        line.spaces(17);
        line.number(scale(TableColumn::pressure, u.pressure), 12);
        line.spaces(1);
        line.number(scale(TableColumn::liquidFvf, u.oilFvf), 13);
        line.spaces(1);
        line.number(scale(TableColumn::viscosity, u.viscosity), 13);
      }
      line.append(" /");
      line.endInto(text);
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
  const Scales scale(system);
  auto rows = [&](std::string& text, std::size_t begin, std::size_t end) {
    Line line;
    for (std::size_t i = begin; i < end; ++i) {
      const DryGasRow& r = t.gas[i];
      line.spaces(2);
      line.number(scale(TableColumn::pressure, r.pressure), 12);
      line.spaces(1);
      line.number(scale(TableColumn::gasFvf, r.gasFvf), 12);
      line.spaces(1);
      line.number(scale(TableColumn::viscosity, r.viscosity), 13);
      if (i + 1 == t.gas.size()) line.append(" /");
      line.endInto(text);
    }
  };
  inChunks(out, t.gas.size(), rows);
}

void writePvtw(std::string& out, const PvtTables& t, UnitSystem system) {
  out += "PVTW\n";
  appendHeads(out, {{head("Pref", TableColumn::pressure, system), 14},
                    {head("Bw", TableColumn::liquidFvf, system), 27},
                    {head("cw", TableColumn::compressibility, system), 40},
                    {head("mu_w", TableColumn::viscosity, system), 52},
                    {"viscosibility", 68}});
  out += "  ";
  appendColumn(out, TableColumn::pressure, t.referencePressure, system, 12);
  out += ' ';
  appendColumn(out, TableColumn::liquidFvf, t.waterFvf, system, 12);
  out += ' ';
  appendColumn(out, TableColumn::compressibility, t.waterCompressibility, system, 12);
  out += ' ';
  appendColumn(out, TableColumn::viscosity, t.waterViscosity, system, 12);
  out += "   0 /\n";
}

void writeRock(std::string& out, const PvtTables& t, UnitSystem system) {
  out += "ROCK\n";
  appendHeads(out, {{head("Pref", TableColumn::pressure, system), 14},
                    {head("cf", TableColumn::compressibility, system), 27}});
  out += "  ";
  appendColumn(out, TableColumn::pressure, t.referencePressure, system, 12);
  out += ' ';
  appendColumn(out, TableColumn::compressibility, t.rockCompressibility, system, 12);
  out += " /\n";
}

void writeDensity(std::string& out, const PvtTables& t, UnitSystem system) {
  out += "DENSITY\n";
  const std::string unit(tableUnit(TableColumn::density, system));
  appendHeads(out, {{"oil " + unit, 16}, {"water " + unit, 32}, {"gas " + unit, 46}});
  out += "  ";
  appendColumn(out, TableColumn::density, t.oilDensity, system, 12);
  out += ' ';
  appendColumn(out, TableColumn::density, t.waterDensity, system, 15);
  out += ' ';
  appendColumn(out, TableColumn::density, t.gasDensity, system, 13);
  out += " /\n";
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
    text += numberText(fromField(info.measure, fieldValue, system));
    const std::string_view unit = unitName(info.measure, system);
    if (!unit.empty()) text += " " + std::string(unit);
    line(text);
  };
  const std::string pressureUnit(unitName(Measure::pressure, system));

  line("-- Black-oil PVT tables, " + std::string(systemName(system)) + " units, written by " + v + ".");
  line("-- Inputs:");
  input(Quantity::gasGravity, in.gasGravity);
  input(Quantity::oilGravity, in.oilGravity);
  input(Quantity::separatorPressure, in.separatorPressure);
  input(Quantity::separatorTemperature, in.separatorTemperature);
  input(Quantity::temperature, in.temperatureF);
  if (in.initialGasOilRatio) input(Quantity::initialGasOilRatio, *in.initialGasOilRatio);
  if (in.bubblePointPressure) input(Quantity::bubblePointPressure, *in.bubblePointPressure);
  input(Quantity::co2Fraction, in.co2Fraction);
  input(Quantity::h2sFraction, in.h2sFraction);
  input(Quantity::n2Fraction, in.n2Fraction);
  input(Quantity::saltConcentration, in.saltConcentration);
  input(Quantity::porosity, in.porosity);
  {
    std::string text = "--   table pressures";
    text.append(34 - text.size(), ' ');
    text += numberText(fromField(Measure::pressure, in.pressureMin, system)) + " to " +
            numberText(fromField(Measure::pressure, in.pressureMax, system)) + " " + pressureUnit + ", " +
            std::to_string(in.rows) + " rows";
    line(text);
  }
  input(Quantity::standardPressure, in.standardPressure);
  if (in.referencePressure) input(Quantity::referencePressure, *in.referencePressure);
  line("-- Bubble point: " + columnText(TableColumn::pressure, t.bubblePointPressure, system) + ", Rs " +
       columnText(TableColumn::gasOilRatio, t.bubblePointGasOilRatio, system) + ".");
  line("-- PVTO: a record at each table pressure and at the bubble point, the oil saturated");
  line("-- there, each with an undersaturated branch of " + std::to_string(kBranchRows) +
       " pressures up to the highest table");
  line("-- pressure (and at least " + numberText(kShortestBranch * 100) + " % above its own). Above a record's bubble point");
  line("-- Bo = Bob (Pb/P)^A, the integral of the Vazquez-Beggs compressibility co = A/P");
  line("-- (the interactive option 7 gives Bob exp(co (Pb - P)) with co at P instead).");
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
  line("-- Standard conditions for Bg and every surface density: " +
       columnText(TableColumn::pressure, in.standardPressure, system) + " and " +
       numberText(fromField(Measure::temperature, 60, system)) + " " +
       std::string(unitName(Measure::temperature, system)) + ".");
  line("-- Oil: Vazquez-Beggs Pb, Rs, Bo and undersaturated co and viscosity; Beggs-Robinson");
  line("-- dead and live oil viscosity. Gas: gas-condensate pseudo-criticals with Wichert-Aziz,");
  line("-- Dranchuk-Purvis-Robinson Z, Lee-Gonzalez-Eakin viscosity. Water: Meehan Bw (gas");
  line("-- saturated, salt corrected), brine compressibility and viscosity. Rock: cf from porosity.");
  line("-- Surface densities: oil from its gravity, gas as the ideal gas of its gravity, brine");
  line("-- after McCain.");
  line("");
}

std::string includeText(const PvtTables& t, const PvtTableInputs& in, std::string_view version) {
  std::string out;
  out.reserve(2048 + 64 * (t.saturated.size() + t.undersaturated.size() + t.gas.size()));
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
                                            UnitSystem system) {
  using C = TableColumn;
  const Scales scale(system);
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

std::optional<std::string> tableOrderFault(const PvtTables& t, UnitSystem system) {
  using C = TableColumn;
  const Scales scale(system);
  auto text = [system](C column, double v) { return columnText(column, v, system); };
  auto rises = [&scale](C column, double a, double b) { return risesAsPrinted(scale(column, a), scale(column, b)); };
  // The words are made only for the fault.
  auto between = [&](const char* head, float a, float b) {
    return std::string(head) + text(C::pressure, a) + " to " + (head[0] == 'f' ? "the one at " : "") +
           text(C::pressure, b);
  };
  auto values = [&](C column, double a, double b) { return " (" + text(column, a) + " to " + text(column, b) + ")"; };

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
    if (std::optional<std::string> fault = branchOrderFault(b, branch, system)) return fault;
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
