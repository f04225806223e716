/*
 * Turns csv text into component rows, stopping at the first fault with an exception, so a caller
 * gets the whole table or nothing. The text is cut into lines before quotes are looked at, so a
 * quoted field cannot run over a line end. Each line is then split into fields, and the numeric
 * ones pass through one strict conversion that names line and column on failure.
 */
#include "component_csv.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace marola {

namespace {

// ---- csv ----

// The fields of one csv line; a field in double quotes may hold commas, and
// "" inside it stands for one quote.
std::vector<std::string> splitCsvLine(std::string_view line) {
  // Starts with one empty field, so back() is valid and "a," gives two fields, the second empty.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      // Tested before the closing quote: "a""b" in quotes must give a"b, and the extra ++i skips
      // the pair's second quote.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

[[noreturn]] void csvFault(int lineNumber, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

float csvNumber(const std::string& field, int lineNumber, const char* column) {
  float value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" is caught only by the end
  // check; "nan" and "inf" do parse, hence isfinite.
  if (ec != std::errc() || end != field.data() + field.size() || field.empty() || !std::isfinite(value))
    csvFault(lineNumber, std::string("column ") + column + " is not a number: \"" + field + "\"");
  return value;
}

// The record number field is 16 bits wide.
constexpr float kLargestRecordNumber = 65535;

}  // namespace

std::vector<ComponentRow> parseComponentTable(std::string_view csvText) {
  std::vector<ComponentRow> rows;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos < csvText.size()) {
    std::size_t end = csvText.find('\n', pos);
    if (end == std::string_view::npos) end = csvText.size();
    std::string_view line = csvText.substr(pos, end - pos);
    pos = end + 1;
    // Counted before any skip, so faults name the line as an editor shows it.
    ++lineNumber;
    // With CRLF endings a blank line would otherwise hold "\r" and fail the column count.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1 || line.empty()) continue;  // header, blank lines
    std::vector<std::string> f = splitCsvLine(line);
    if (f.size() < 10) csvFault(lineNumber, "fewer than 10 columns");
    ComponentRow row;
    // Checked before the conversion: a float beyond int's range (or one that
    // is not a number) has no int value.
    float number = csvNumber(f[0], lineNumber, "number");
    if (!(0 <= number && number <= kLargestRecordNumber) || std::floor(number) != number)
      csvFault(lineNumber, "number is not a whole number from 0 to 65535: \"" + f[0] + "\"");
    row.number = static_cast<int>(number);
    row.constants.name = f[1];
    row.constants.specificGravity = csvNumber(f[2], lineNumber, "sg");
    row.constants.criticalTemperature = csvNumber(f[3], lineNumber, "tc_R");
    row.constants.criticalPressure = csvNumber(f[4], lineNumber, "pc_psia");
    row.constants.netHeatingValue = csvNumber(f[5], lineNumber, "nhv_btu_scf");
    row.constants.grossHeatingValueDry = csvNumber(f[6], lineNumber, "ghv_btu_scf");
    row.constants.cpA = csvNumber(f[7], lineNumber, "cp_A");
    row.constants.cpB = csvNumber(f[8], lineNumber, "cp_B");
    row.cpForm = f[9];
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace marola
