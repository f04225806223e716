#include "gas/property_file.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "console/number_format.hpp"
#include "gas/mbf.hpp"

namespace marola {

namespace {

constexpr std::uint8_t kSpace = ' ';

float valueAt(const PropertyRecord& bytes, RecordField field) {
  mbf::Bytes value{bytes[field.offset], bytes[field.offset + 1], bytes[field.offset + 2], bytes[field.offset + 3]};
  return mbf::decode(value);
}

bool putValue(PropertyRecord& bytes, RecordField field, float value) {
  std::optional<mbf::Bytes> encoded = mbf::encode(value);
  if (!encoded) return false;
  for (std::size_t i = 0; i < encoded->size(); ++i) bytes[field.offset + i] = (*encoded)[i];
  return true;
}

std::string displayName(const std::filesystem::path& file) { return file.string(); }

// ---- csv ----

// The fields of one csv line; a field in double quotes may hold commas, and
// "" inside it stands for one quote.
std::vector<std::string> splitCsvLine(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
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
  if (ec != std::errc() || end != field.data() + field.size() || field.empty() || !std::isfinite(value))
    csvFault(lineNumber, std::string("column ") + column + " is not a number: \"" + field + "\"");
  return value;
}

// The record number field is 16 bits wide.
constexpr float kLargestRecordNumber = 65535;

}  // namespace

std::optional<std::string> constantsFault(const ComponentConstants& c) {
  const struct {
    const char* field;
    float value;
    bool zeroAllowed;
    bool anySign;
  } fields[] = {
      {"S.G.", c.specificGravity, false, false},    {"Tc", c.criticalTemperature, false, false},
      {"Pc", c.criticalPressure, false, false},     {"NHV", c.netHeatingValue, true, false},
      {"GHVD", c.grossHeatingValueDry, true, false}, {"A", c.cpA, true, true},
      {"B", c.cpB, true, true},
  };
  for (const auto& f : fields) {
    if (!std::isfinite(f.value)) return std::string(f.field) + " is not a finite number";
    if (f.anySign) continue;
    if (f.zeroAllowed ? !(f.value >= 0) : !(f.value > 0))
      return std::string(f.field) + " = " + formatNumberBare(f.value) +
             (f.zeroAllowed ? ", must not be below 0" : ", must be above 0");
  }
  return std::nullopt;
}

ComponentConstants decodeRecord(const PropertyRecord& bytes) {
  ComponentConstants c;
  c.name.assign(reinterpret_cast<const char*>(bytes.data()) + record::name.offset, record::name.width);
  c.specificGravity = valueAt(bytes, record::specificGravity);
  c.criticalTemperature = valueAt(bytes, record::criticalTemperature);
  c.criticalPressure = valueAt(bytes, record::criticalPressure);
  c.netHeatingValue = valueAt(bytes, record::netHeatingValue);
  c.grossHeatingValueDry = valueAt(bytes, record::grossHeatingValueDry);
  c.cpA = valueAt(bytes, record::cpA);
  c.cpB = valueAt(bytes, record::cpB);
  return c;
}

std::optional<PropertyRecord> encodeRecord(int number, const ComponentConstants& constants) {
  if (constants.name.size() > record::name.width || number < 0 || number > 0xFFFF) return std::nullopt;
  PropertyRecord bytes;
  bytes.fill(kSpace);
  bytes[record::number.offset] = static_cast<std::uint8_t>(number & 0xFF);
  bytes[record::number.offset + 1] = static_cast<std::uint8_t>((number >> 8) & 0xFF);
  for (std::size_t i = 0; i < constants.name.size(); ++i)
    bytes[record::name.offset + i] = static_cast<std::uint8_t>(constants.name[i]);
  bool ok = putValue(bytes, record::specificGravity, constants.specificGravity) &&
            putValue(bytes, record::criticalTemperature, constants.criticalTemperature) &&
            putValue(bytes, record::criticalPressure, constants.criticalPressure) &&
            putValue(bytes, record::netHeatingValue, constants.netHeatingValue) &&
            putValue(bytes, record::grossHeatingValueDry, constants.grossHeatingValueDry) &&
            putValue(bytes, record::cpA, constants.cpA) && putValue(bytes, record::cpB, constants.cpB);
  if (!ok) return std::nullopt;
  return bytes;
}

std::filesystem::path findPropertyFile(const std::filesystem::path& installDirectory) {
  std::error_code ec;
  std::filesystem::path here(kPropertyFileName);
  if (std::filesystem::exists(here, ec)) return here;
  if (installDirectory.empty()) return {};
  std::filesystem::path beside = installDirectory / kPropertyFileName;
  if (std::filesystem::exists(beside, ec)) return beside;
  // An installed program: the data directory of its prefix.
  std::filesystem::path installed = installDirectory / MAROLA_DATA_FROM_BIN / kPropertyFileName;
  if (std::filesystem::exists(installed, ec)) return installed;
  return {};
}

std::optional<std::string> readComponentConstants(ComponentTable& table, const Composition& composition,
                                                  const std::filesystem::path& installDirectory) {
  std::filesystem::path file = findPropertyFile(installDirectory);
  if (file.empty()) {
    std::string message =
        "ERROR: property file " + std::string(kPropertyFileName) + " not found in the current directory";
    if (!installDirectory.empty()) message += " or in " + installDirectory.string();
    return message + ".";
  }
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary | std::ios::in);
  if (!in.is_open()) return "ERROR: cannot read the component property file " + displayName(file) + ".";

  const int count = entryCount(composition);
  std::vector<std::pair<int, ComponentConstants>> read;
  for (int k = 1; k <= count; ++k) {
    int number = composition.componentNumber[static_cast<std::size_t>(k)];
    if (number < 1 || number > ComponentTable::kComponents)
      return "ERROR: entry #" + std::to_string(k) + " names no component.";
    PropertyRecord bytes{};
    in.clear();
    in.seekg(static_cast<std::streamoff>(number - 1) * static_cast<std::streamoff>(kRecordLength));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
      return "ERROR: no record for component #" + std::to_string(number) + " (" +
             std::string(builtInComponentName(number)) + ") in " + displayName(file) + ".";
    ComponentConstants constants = decodeRecord(bytes);
    if (std::optional<std::string> fault = constantsFault(constants))
      return "ERROR: component #" + std::to_string(number) + " (" + std::string(builtInComponentName(number)) +
             ") in " + displayName(file) + ": " + *fault + ".";
    read.emplace_back(number, std::move(constants));
  }
  for (const auto& [number, c] : read) {
    Component& component = table[number];
    component.name = c.name;
    component.specificGravity = c.specificGravity;
    component.criticalTemperature = c.criticalTemperature;
    component.criticalPressure = c.criticalPressure;
    component.netHeatingValue = c.netHeatingValue;
    component.grossHeatingValueDry = c.grossHeatingValueDry;
    component.cpA = c.cpA;
    component.cpB = c.cpB;
  }
  return std::nullopt;
}

std::vector<ComponentRow> parseComponentTable(std::string_view csvText) {
  std::vector<ComponentRow> rows;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos < csvText.size()) {
    std::size_t end = csvText.find('\n', pos);
    if (end == std::string_view::npos) end = csvText.size();
    std::string_view line = csvText.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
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
