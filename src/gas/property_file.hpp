#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "input/component_table.hpp"

namespace marola {

// The component property file: fixed-length records of 55 bytes, no header;
// record n (from 1) holds component n and begins at byte (n - 1) * 55.
inline constexpr std::string_view kPropertyFileName = "gasprop";
inline constexpr std::size_t kRecordLength = 55;
using PropertyRecord = std::array<std::uint8_t, kRecordLength>;

// Where each field lies in a record. A value field holds a four-byte MBF
// single in its first four bytes; a writer fills the rest with spaces.
struct RecordField {
  std::size_t offset;
  std::size_t width;
};
namespace record {
inline constexpr RecordField number{0, 2};  // 16-bit little-endian, not read
inline constexpr RecordField name{2, 5};    // Cname, ASCII, space-padded
inline constexpr RecordField specificGravity{7, 6};
inline constexpr RecordField criticalTemperature{13, 7};
inline constexpr RecordField criticalPressure{20, 5};
inline constexpr RecordField netHeatingValue{25, 6};
inline constexpr RecordField grossHeatingValueDry{31, 6};
inline constexpr RecordField cpA{37, 5};
inline constexpr RecordField cpB{42, 10};
inline constexpr RecordField reserved{52, 3};  // not read
}  // namespace record


ComponentConstants decodeRecord(const PropertyRecord& bytes);

// Whether the constants can serve the mixing rules: every value finite;
// S.G., Tc and Pc above 0; NHV and GHVD not below 0 (0 for a gas that does
// not burn); A and B of any sign. nullopt when they can, otherwise the fault,
// naming the field as the property file does: "Pc = -1, must be above 0",
// "Tc is not a finite number".
std::optional<std::string> constantsFault(const ComponentConstants& constants);

// The record of component `number`: the number, the name padded with spaces
// to five characters, each value in MBF followed by spaces, spaces in the
// reserved bytes. nullopt when the name is longer than five characters or a
// value has no exact MBF form.
std::optional<PropertyRecord> encodeRecord(int number, const ComponentConstants& constants);

// The property file the program reads: "gasprop" in the current directory
// when there is one, otherwise the one in installDirectory (the folder of
// the executable, when that is not empty), otherwise the one in the data
// directory of an installed program (<prefix>/share/marola beside
// <prefix>/bin). An empty path when neither exists.
std::filesystem::path findPropertyFile(const std::filesystem::path& installDirectory);

// Whether the property file found as above can be read: nullopt when it
// can, otherwise the message line readComponentConstants gives for it (no
// file, a file that cannot be read). Its records are not looked at.
std::optional<std::string> propertyFileFault(const std::filesystem::path& installDirectory);

// Reads, from the property file found as above, the records of the
// components of entries 1..entryCount(composition), in order, and sets their
// names and constants in the table. The file is opened read-only and never
// created. On any fault (no file, a file that cannot be read, a record beyond
// its end, a record whose constants constantsFault refuses) the table is
// left as it was and the result is the message line that says so, naming the
// component and the field; nullopt on success.
std::optional<std::string> readComponentConstants(ComponentTable& table, const Composition& composition,
                                                  const std::filesystem::path& installDirectory);


}  // namespace marola
