// The component property file reader on arbitrary bytes, written as the
// gasprop of a scratch folder. Either the file is refused with a message, or
// every constant read is one the mixing rules can use; then option 1 runs
// over the accepted file with a fixed script (a sweet gas, a sour gas and a gas of all
// nineteen components, every property), with the screen checked and the
// number formats' own check that they never receive a value that is not
// finite.
#include <cmath>
#include <fstream>
#include <string>

#include "fuzz_support.hpp"
#include "gas/gas_composition_screen.hpp"
#include "gas/property_file.hpp"

using marola::fuzz::fault;

namespace {

// Every property of option 1, then back to the menu.
const std::string kEveryProperty = "1\r2\r3\r4100\r\r5\rx\r";

const std::string kScripts[] = {
    "n2\rC1,60\rC2,40\r" + kEveryProperty,
    "n3\rC1,70\rCO2,20\rH2S,10\r" + kEveryProperty,
    "n19\rN2,1\rCO2,1\rH2S,1\rC1,50\rC2,5\rC3,5\riC4,5\rnC4,5\riC5,5\rnC5,5\rnC6,2\rnC7,2\rnC8,2\rnC9,2\r"
    "nC10,2\rO2,1\rH2,1\rHe,1\rH2O,4\r" +
        kEveryProperty,
};

// True when the file was read whole.
bool readDirectly() {
  marola::ComponentTable table;
  marola::loadBuiltInNames(table);
  marola::Composition all;
  all.componentCount = marola::ComponentTable::kComponents;
  for (int k = 1; k <= marola::ComponentTable::kComponents; ++k) all.componentNumber[static_cast<std::size_t>(k)] = k;
  if (marola::readComponentConstants(table, all, {})) return false;  // refused, with its message
  for (int number = 1; number <= marola::ComponentTable::kComponents; ++number) {
    const marola::Component& c = table[number];
    marola::ComponentConstants read{c.name, c.specificGravity, c.criticalTemperature, c.criticalPressure,
                                    c.netHeatingValue, c.grossHeatingValueDry, c.cpA, c.cpB};
    if (marola::constantsFault(read)) fault("the reader accepted constants that cannot serve the mixing rules");
    if (c.name.size() != 5) fault("a name that is not the five-character field");
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  marola::fuzz::enterScratchFolder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(std::string(marola::kPropertyFileName), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // A refused file only shows its message; the screens run over files the
  // reader accepts.
  if (!readDirectly()) return 0;
  for (const std::string& script : kScripts) {
    marola::fuzz::WatchedTerminal terminal(reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
    marola::Session s(terminal);
    s.showResults = 1;
    try {
      marola::gasFromCompositionScreen(s);
    } catch (const marola::ScriptExhausted&) {
    }
    marola::fuzz::showFinalScreen(s.console.screen());
  }
  return 0;
}
