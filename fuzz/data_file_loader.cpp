// The data-file reader on arbitrary bytes. It either refuses the bytes with
// a fault in words or gives contents that hold together: a count of 0 to
// 20, one name, percentage and component 1 to 19 for each entry, every
// number finite. Accepted contents then go into a fresh session (every table
// entry finite afterwards), are saved again and must read back: the same
// entries and names (less the characters a name cannot keep in the file),
// the same numbers to the seven digits the file holds.
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "fuzz_support.hpp"
#include "input/data_file.hpp"
#include "input/session.hpp"

using marola::fuzz::fault;

namespace {

// Within what seven significant digits keep of a float (see the default
// format's check in number_formats.cpp).
bool sameToSevenDigits(float a, float b) {
  const double size = std::fabs(static_cast<double>(a));
  const double ulp = static_cast<double>(std::nextafter(std::fabs(a), FLT_MAX)) - size;
  return std::fabs(static_cast<double>(b) - a) <= 5.0001e-7 * size + ulp || (size < FLT_MIN && std::fabs(b) < FLT_MIN);
}

std::string keptName(std::string_view name) {
  std::string out;
  for (char c : name)
    if (c != '"' && c != '\r' && c != '\n') out += c;
  return out;
}

void checkContents(const marola::DataFileContents& c) {
  if (!(0 <= c.componentCount && c.componentCount <= 20)) fault("a component count outside 0 to 20");
  const std::size_t entries = c.names.size();
  if (c.molPercent.size() != entries || c.componentNumber.size() != entries) fault("entries of unequal length");
  if (c.componentCount == 0 && entries != 0) fault("entries without a component count");
  for (std::size_t k = 0; k < entries; ++k) {
    if (!std::isfinite(c.molPercent[k])) fault("a mol % that is not finite");
    if (!(1 <= c.componentNumber[k] && c.componentNumber[k] <= 19)) fault("a component number outside 1 to 19");
  }
  if (!std::isfinite(c.totalMolPercent)) fault("a total that is not finite");
  for (float v : c.work)
    if (!std::isfinite(v)) fault("a working variable that is not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const marola::DataFileParse first = marola::parseDataFile(bytes);
  if (first.contents.has_value() == !first.fault.empty()) fault("not exactly one of contents and fault");
  if (!first.contents) return 0;
  const marola::DataFileContents& c = *first.contents;
  checkContents(c);

  marola::ScriptedTerminal terminal;
  marola::Session s(terminal);
  marola::applyDataFile(s, c);
  for (int index = 1; index <= marola::InputTable::kEntries; ++index)
    if (!std::isfinite(s.inputs.value(index))) fault("a table entry that is not finite after loading");

  const std::string saved = marola::serialiseDataFile(s.composition, s.components, s.work);
  const marola::DataFileParse again = marola::parseDataFile(saved);
  if (!again.contents) fault("a saved file does not read back: " + again.fault);
  const marola::DataFileContents& d = *again.contents;
  if (!sameToSevenDigits(c.componentCount, d.componentCount) || d.names.size() != c.names.size())
    fault("the saved file has other entries");
  if (c.componentCount != 0 && !sameToSevenDigits(c.totalMolPercent, d.totalMolPercent))
    fault("the saved file has another total");
  for (std::size_t k = 0; k < c.names.size(); ++k) {
    if (d.componentNumber[k] != c.componentNumber[k] || !sameToSevenDigits(c.molPercent[k], d.molPercent[k]))
      fault("entry " + std::to_string(k + 1) + " of the saved file differs");
    if (k < 19 && d.names[k] != keptName(c.names[k])) fault("the name of entry " + std::to_string(k + 1) + " differs");
  }
  for (std::size_t item = 0; item < c.work.size(); ++item)
    if (!sameToSevenDigits(c.work[item], d.work[item]))
      fault("working variable " + std::to_string(item + 1) + " of the saved file differs");
  return 0;
}
