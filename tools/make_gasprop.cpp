// make_gasprop: writes the component property file gasprop from the
// project's component table (data/components.csv).
//
//   make_gasprop <components.csv> <gasprop>
//
// One 55-byte record per component, numbered 1 to 19 in table order; the
// values in Microsoft Binary Format single precision. The file is written
// as the program writes its own files (writeFileAtomically), so a failed run
// leaves the older file as it was and no partial file behind.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "input/atomic_file.hpp"
#include "input/component_table.hpp"
#include "component_csv.hpp"
#include "gas/property_file.hpp"

namespace {

std::string readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string padded(std::string name) {
  name.resize(marola::record::name.width, ' ');
  return name;
}

std::string propertyFileBytes(const std::vector<marola::ComponentRow>& rows) {
  using marola::ComponentTable;
  if (rows.size() != static_cast<std::size_t>(ComponentTable::kComponents))
    throw std::runtime_error("the table holds " + std::to_string(rows.size()) + " components, not " +
                             std::to_string(ComponentTable::kComponents));
  std::string bytes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const marola::ComponentRow& row = rows[i];
    const int expected = static_cast<int>(i) + 1;
    const std::string where = "component " + std::to_string(expected) + ": ";
    if (row.number != expected) throw std::runtime_error(where + "numbered " + std::to_string(row.number));
    if (row.constants.name != marola::builtInComponentName(expected))
      throw std::runtime_error(where + "named \"" + row.constants.name + "\", expected \"" +
                               std::string(marola::builtInComponentName(expected)) + "\"");
    const char* form = expected == marola::kNitrogen ? "log" : "linear";
    if (row.cpForm != form) throw std::runtime_error(where + "heat-capacity form must be " + form);

    // The program refuses a file whose constants cannot serve the mixing
    // rules: write none.
    if (std::optional<std::string> fault = marola::constantsFault(row.constants))
      throw std::runtime_error(where + *fault);
    std::optional<marola::PropertyRecord> record = marola::encodeRecord(expected, row.constants);
    if (!record) throw std::runtime_error(where + "a value has no exact MBF single-precision form");
    marola::ComponentConstants expectedBack = row.constants;
    expectedBack.name = padded(expectedBack.name);
    if (marola::decodeRecord(*record) != expectedBack)
      throw std::runtime_error(where + "the record does not read back as written");
    bytes.append(reinterpret_cast<const char*>(record->data()), record->size());
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_gasprop <components.csv> <gasprop>\n");
    return 2;
  }
  const std::filesystem::path table = argv[1];
  const std::filesystem::path output = argv[2];
  try {
    const std::string bytes = propertyFileBytes(marola::parseComponentTable(readWhole(table)));
    if (const std::optional<std::string> fault = marola::writeFileAtomically(output, bytes))
      throw std::runtime_error("cannot write " + output.string() + ": " + *fault);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_gasprop: %s: %s\n", table.string().c_str(), e.what());
    return 1;
  }
  return 0;
}
