#include "input/data_file_screen.hpp"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "input/data_file.hpp"
#include "input/messages.hpp"

namespace marola {

namespace {


// The file name as typed: the text item of the line, without trailing blanks.
// A comma ends an unquoted item; a line that holds more than the one item
// (my,run.dat) is refused rather than saved or read as a shorter name.
// A name that lost characters the line cannot take is refused too: an
// accented letter before ".dat" would otherwise leave the hidden file ".dat".
struct TypedFileName {
  std::string name;
  std::string typed;  // the whole line, when more than the name was typed
  bool lost = false;  // characters typed that the line could not take
};

TypedFileName readFileName(Session& s) {
  InputLine line = s.console.readLine();
  TypedFileName result;
  result.name = line.text();
  while (!result.name.empty() && isBlank(result.name.back())) result.name.pop_back();
  std::string_view raw = line.raw();
  while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
  if (!line.atEnd() || (!raw.empty() && raw.back() == ',')) result.typed = line.raw();
  result.lost = line.lostCharacters();
  return result;
}

// A failed file operation: the lines in the error foreground, then the wait
// for Enter. errorFlag is left 1.
void reportFileFault(Session& s, std::initializer_list<std::string_view> lines) {
  s.console.endLine();
  for (std::string_view line : lines) errorLine(s, line);
  waitForEnter(s);
}

// True (after the message) when the line held more than one file name, or
// not all of the name typed.
bool refuseTypedName(Session& s, const TypedFileName& typed, std::string_view nothingDone) {
  if (typed.lost) {
    reportFileFault(s, {"ERROR: the file name lost characters that the line cannot take.",
                        " Type it in plain ASCII (no accented letters), at most 255 characters.", nothingDone});
    return true;
  }
  if (typed.typed.empty()) return false;
  reportFileFault(s, {"ERROR: \"" + typed.typed + "\" is not one file name: a comma ends it.",
                      " Type the name without the comma, or between double quotes.", nothingDone});
  return true;
}

// What the save and the load screens say: the same screen with their own
// words and their own action on the file.
struct FileScreen {
  std::string_view title;
  std::string_view question;
  std::string_view nothingDone;  // after a refused name
  std::string_view noName;       // for an empty name
  std::string_view failed;       // after the quoted name: "\" not saved:"
  std::string_view unchanged;    // the last line of a fault
  std::optional<std::string> (*act)(Session& s, const std::filesystem::path& name);
};

constexpr FileScreen kSaveScreen{
    .title = " Data to Disk Handler",
    .question = " Enter file name where data are to be saved. ",
    .nothingDone = " Nothing has been saved.",
    .noName = "ERROR: no file name given; nothing has been saved.",
    .failed = "\" not saved:",
    .unchanged = " A file already under that name is unchanged.",
    .act = [](Session& s, const std::filesystem::path& name) { return saveDataFileNamed(s, name); },
};

constexpr FileScreen kLoadScreen{
    .title = " Disk input Data Handler",
    .question = " Enter file name where data are saved. ",
    .nothingDone = " Nothing has been changed.",
    .noName = "ERROR: no file name given; nothing has been read.",
    .failed = "\" not read:",
    .unchanged = " Nothing has been changed.",
    .act = loadDataFileNamed,
};

void fileScreen(Session& s, const FileScreen& screen) {
  Console& c = s.console;
  c.clear();
  c.printLine(screen.title);
  c.endLine();
  c.printLine(screen.question);
  const TypedFileName typed = readFileName(s);
  if (refuseTypedName(s, typed, screen.nothingDone)) return;
  const std::string& name = typed.name;
  if (name.empty()) {
    reportFileFault(s, {screen.noName});
    return;
  }
  if (std::optional<std::string> fault = screen.act(s, name)) {
    reportFileFault(s, {"ERROR: data file \"" + name + std::string(screen.failed), " " + *fault + ".", screen.unchanged});
  }
}

}  // namespace

void saveDataFile(Session& s) { fileScreen(s, kSaveScreen); }

void loadDataFile(Session& s) { fileScreen(s, kLoadScreen); }

void dataFileMenu(Session& s) {
  Console& c = s.console;
  c.clear();
  c.endLine();
  c.printLine("1   Save current data to disk");
  c.endLine();
  c.printLine("2   Read a file from disk");
  c.endLine();
  c.printLine("3   Return to Main Menu");
  c.endLine();
  c.printLine("   Select an option.");
  const std::string key = c.readKey();
  if (key == "1") saveDataFile(s);
  else if (key == "2") loadDataFile(s);
}

}  // namespace marola
