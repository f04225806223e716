// The data-entry form over arbitrary requests, driven by arbitrary keys:
// no crash, no hang, the cursor never outside 25 rows of 80 columns, nothing
// that is not finite on the screen or in the table.
//
// Bytes: the request count (one byte: 0 to 15 as it stands, others become a
// count the form must refuse or a fractional one), fifteen requested indices
// (one byte each: 1 to 24 mostly, some outside the table), one byte of
// entries already given (the mandatory and the modify sections), then keys.
#include <cmath>
#include <cstring>

#include "fuzz_support.hpp"
#include "input/data_entry_form.hpp"

using marola::fuzz::fault;

namespace {

constexpr std::size_t kHeader = 1 + 15 + 3;

float requestCount(std::uint8_t b) {
  if (b <= 15) return b;
  if (b < 200) return static_cast<float>(b % 16);
  if (b < 220) return static_cast<float>(b - 200) + 0.5f;  // not a whole count
  if (b < 240) return static_cast<float>(b);              // beyond the form
  return -static_cast<float>(b - 239);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeader) return 0;
  marola::fuzz::WatchedTerminal terminal(data + kHeader, size - kHeader);
  marola::Session s(terminal);
  s.showResults = 1;
  s.fieldCount = requestCount(data[0]);
  for (std::size_t k = 1; k <= 15; ++k) {
    const std::uint8_t b = data[k];
    s.requestedFields[k] = static_cast<std::int16_t>(b < 240 ? 1 + b % marola::InputTable::kEntries : b - 250);
  }
  // Entries already given go to the modify section, with a value that puts
  // the mask to work.
  std::uint32_t given;
  std::memcpy(&given, data + 16, 3);
  given &= 0xFFFFFF;
  const float values[] = {1, -2.5f, 1e30f, 3.4e38f, 1e-30f, 0.7f, 14.7f, 2000};
  for (int index = 1; index <= marola::InputTable::kEntries; ++index)
    if ((given >> (index - 1)) & 1) s.inputs.setValue(index, values[index % 8]);

  try {
    marola::dataEntryForm(s);
  } catch (const marola::ScriptExhausted&) {
  }
  for (int index = 1; index <= marola::InputTable::kEntries; ++index)
    if (!std::isfinite(s.inputs.value(index))) fault("the form stored a value that is not finite");
  return 0;
}
