#include "gas/property_file.hpp"

#include <cmath>
#include <fstream>
#include <system_error>
#include <vector>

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

namespace {

// The property file found as findPropertyFile finds it, opened read-only,
// or the message line that says why there is none.
std::optional<std::string> openPropertyFile(const std::filesystem::path& installDirectory, std::ifstream& in,
                                            std::filesystem::path& file) {
  file = findPropertyFile(installDirectory);
  if (file.empty()) {
    std::string message =
        "ERROR: property file " + std::string(kPropertyFileName) + " not found in the current directory";
    if (!installDirectory.empty()) message += " or in " + installDirectory.string();
    return message + ".";
  }
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary | std::ios::in);
  if (!in.is_open()) return "ERROR: cannot read the component property file " + displayName(file) + ".";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> propertyFileFault(const std::filesystem::path& installDirectory) {
  std::ifstream in;
  std::filesystem::path file;
  return openPropertyFile(installDirectory, in, file);
}

std::optional<std::string> readComponentConstants(ComponentTable& table, const Composition& composition,
                                                  const std::filesystem::path& installDirectory) {
  std::ifstream in;
  std::filesystem::path file;
  if (std::optional<std::string> fault = openPropertyFile(installDirectory, in, file)) return fault;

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
  for (const auto& [number, c] : read) static_cast<ComponentConstants&>(table[number]) = c;
  return std::nullopt;
}


}  // namespace marola
