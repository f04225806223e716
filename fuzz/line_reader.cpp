// The line reader on arbitrary bytes, two ways:
//  - the items of a line (as a typed line or a line of a data file gives
//    them) from any text: numbers finite, and the items run out;
//  - a typed line from arbitrary keys, from any place on the screen: at most
//    as many characters as asked for, printable ones only, the screen
//    checked each time it is shown.
#include <cmath>
#include <string>

#include "console/console.hpp"
#include "fuzz_support.hpp"

using marola::fuzz::fault;

namespace {

void readItems(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::uint8_t pattern = data[0];
  marola::InputLine line(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  // Every item consumes at least one character or finds the line used up:
  // after as many items as the line has characters (and one more) nothing
  // is left.
  const std::size_t items = line.raw().size() + 2;
  for (std::size_t k = 0; k < items; ++k) {
    const bool numeric = (pattern >> (k % 8)) & 1;
    if (numeric) {
      const float value = line.number();
      if (!std::isfinite(value)) fault("an item read as a value that is not finite");
      if (k + 1 == items && value != 0) fault("a number after the end of the line");
    } else {
      const std::string text = line.text();
      if (text.size() > line.raw().size()) fault("an item longer than its line");
      if (k + 1 == items && !text.empty()) fault("a text after the end of the line");
    }
  }
}

void typeLines(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return;
  const bool questionMark = data[0] & 1;
  const bool stayOnRow = data[0] & 2;
  const std::size_t maxLength = data[1];
  const int row = 1 + data[2] % marola::Screen::kRows;
  const int column = 1 + (data[2] / marola::Screen::kRows) % marola::Screen::kColumns;
  marola::fuzz::WatchedTerminal terminal(data + 3, size - 3);
  marola::Console console(terminal);
  console.locate(row, column);
  try {
    for (;;) {
      marola::InputLine line = console.readLine("Prompt ", questionMark, stayOnRow, maxLength);
      if (line.raw().size() > std::min<std::size_t>(maxLength, marola::Console::kMaxLine))
        fault("a typed line longer than asked for");
      for (char c : line.raw())
        if (c < 32 || c > 126) fault("a typed line holds a character that cannot be typed");
      marola::fuzz::checkScreen(console.screen());
    }
  } catch (const marola::ScriptExhausted&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readItems(data, size);
  typeLines(data, size);
  return 0;
}
