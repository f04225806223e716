// The pvt-tables command line on arbitrary bytes: the arguments (split at
// newlines) are parsed, and any that parse are built into tables and
// written as text, in memory. Nothing crashes or hangs; a refusal or a
// usage error is a message; a table written holds no inf or nan. The file
// options (--output, --plot) are parsed but never acted on.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "tables/pvt_tables_command.hpp"
#include "tables/table_keywords.hpp"

using marola::fuzz::fault;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    words.emplace_back(bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const std::vector<std::string_view> arguments(words.begin(), words.end());
  marola::PvtTablesCommand command = marola::parsePvtTablesArguments(arguments);
  if (command.help) {
    if (marola::pvtTablesUsageText().empty()) fault("no help text");
    return 0;
  }
  if (!command.error.empty()) return 0;
  // A short table: the search for working values is what is being tried.
  if (command.inputs.rows > 60) command.inputs.rows = 60;
  const marola::PvtTablesOutcome outcome = marola::buildPvtTables(command.inputs);
  if (!outcome.tables) {
    if (outcome.refusal.empty()) fault("a refusal without a message");
    for (const std::string& line : outcome.refusal) {
      if (line.find("--") == std::string::npos) fault("a refusal that names no option");
    }
    return 0;
  }
  const std::string text = marola::includeText(*outcome.tables, command.inputs, "marola fuzz");
  if (marola::fuzz::holdsNonFiniteText(text)) fault("a table with inf or nan");
  if (marola::tableOrderFault(*outcome.tables, command.inputs.units)) fault("a table out of order as printed");
  return 0;
}
