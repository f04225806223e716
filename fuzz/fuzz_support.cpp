/*
 * Turns fuzz bytes into key presses, ends the run on a broken rule and keeps the files a run
 * writes in a temporary folder. typeKeys fills the scripted terminal before the program starts.
 * Each time the program then shows its screen, WatchedTerminal::show checks the cursor and hands
 * the screen to its ScreenWatch, which scans changed rows through holdsNonFiniteText and reports
 * through fault. The scratch folder's path is process-wide state: enterScratchFolder must set it
 * before emptyScratchFolder has anything to clear.
 */
#include "fuzz_support.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace marola::fuzz {

namespace {

// Whole tokens for the bytes 128 to 255; "\r" is Enter.
constexpr std::string_view kTokens[] = {
    // main-menu options
    "1\r", "2\r", "3\r", "4\r", "5\r", "6\r", "7\r", "8\r", "9\r", "10\r", "11\r", "12\r", "13\r", "14\r", "15\r",
    "16\r", "17\r", "18\r", "19\r", "20\r",
    // component names, each ready for its mol %
    "N2,", "CO2,", "H2S,", "C1,", "C2,", "C3,", "iC4,", "nC4,", "iC5,", "nC5,", "nC6,", "nC7,", "nC8,", "nC9,",
    "nC10,", "O2,", "H2,", "He,", "H2O,",
    // numbers a screen might ask for
    "0\r", ".5\r", ".7\r", "1\r", "14.7\r", "35\r", "50\r", "100\r", "150\r", "200\r", "500\r", "1000\r", "2000\r",
    "5000\r", "-5\r", "1e30\r", "1e-30\r", "3.4e38\r", "99999\r",
    // replies
    "x", "y", "n", "Y", "N", "X", "\r",
};

// The path is empty until enterScratchFolder sets it, and removeScratchFolder then has nothing to
// delete.
std::filesystem::path& scratchFolder() {
  static std::filesystem::path folder;
  return folder;
}

void removeScratchFolder() {
  std::error_code ec;
  if (!scratchFolder().empty()) std::filesystem::remove_all(scratchFolder(), ec);
}

// Plain range tests do not depend on the locale and accept negative char values, which
// std::isalpha does not.
bool isLetter(char c) { return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z'); }
char lowerCase(char c) { return 'A' <= c && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void typeKeys(ScriptedTerminal& terminal, const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    switch (b) {
      case 13:
      case 10: terminal.press(Key::enter()); continue;
      case 27: terminal.press(Key::escape()); continue;
      case 8:
      case 127: terminal.press(Key::backspace()); continue;
      case 1: terminal.press(Key::up()); continue;
      case 2: terminal.press(Key::down()); continue;
      case 3: terminal.press(Key::ext(75)); continue;
      case 4: terminal.press(Key::ext(77)); continue;
      case 5: terminal.press(Key::ext(59)); continue;
      case 6: terminal.later(); continue;
      default: break;
    }
    if (b < 128) {
      unsigned char c = b;
      // Typed "inf" becomes "ing" and "nan" becomes "nbn", so such a word on the screen cannot be
      // an echo of these bytes.
      if (c == 'a' || c == 'f' || c == 'A' || c == 'F') ++c;
      terminal.press(Key::ordinary(c));
      continue;
    }
    // The list has 65 tokens and wraps: byte 148 gives index 20, "N2,", while 128 and 193 both
    // give "1" and Enter.
    for (char c : kTokens[(b - 128) % std::size(kTokens)])
      terminal.press(c == '\r' ? Key::enter() : Key::ordinary(static_cast<unsigned char>(c)));
  }
}

void fault(std::string_view what, const Screen* screen) {
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  if (screen) {
    for (int row = 1; row <= Screen::kRows; ++row) std::fprintf(stderr, "%s|\n", screen->rowText(row).c_str());
  }
  // The abort signal is what makes libFuzzer report the input as a crash.
  std::abort();
}

bool holdsNonFiniteText(std::string_view text) {
  auto wordAt = [&](std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
      if (lowerCase(text[at + k]) != word[k]) return false;
    return true;
  };
  for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
    const char c = lowerCase(text[at]);
    if (c != 'i' && c != 'n') continue;
    if (at > 0 && isLetter(text[at - 1])) continue;  // inside a longer word
    std::size_t end = 0;
    // The longer word is tried first: matched as "inf", "infinity" would have a letter after it
    // and be passed over.
    if (wordAt(at, "infinity")) {
      end = at + 8;
    } else if (wordAt(at, "inf") || wordAt(at, "nan")) {
      end = at + 3;
    } else {
      continue;
    }
    // Only a letter continues a word, so "-inf" and "nan0" count, but "information" does not.
    if (end >= text.size() || !isLetter(text[end])) return true;
  }
  return false;
}

bool ScreenWatch::rowChanged(const Screen& screen, int row) {
  // A row's cells lie side by side: compare them whole with the copy.
  const Cell* cells = &screen.at(row, 1);
  std::array<Cell, Screen::kColumns>& seen = rows_[static_cast<std::size_t>(row - 1)];
  // Until the first check has finished, each row counts as changed, whatever the zeroed copy
  // holds.
  if (checked_ && std::memcmp(seen.data(), cells, sizeof seen) == 0) return false;
  std::memcpy(seen.data(), cells, sizeof seen);
  return true;
}

void ScreenWatch::check(const Screen& screen) {
  // Only the rows that changed since the last look.
  for (int r = 1; r <= Screen::kRows; ++r) {
    if (!rowChanged(screen, r)) continue;
    char text[Screen::kColumns];
    // rowChanged has just copied this row, so the copy holds what the screen shows.
    for (std::size_t k = 0; k < sizeof text; ++k) text[k] = rows_[static_cast<std::size_t>(r - 1)][k].ch;
    if (holdsNonFiniteText(std::string_view(text, sizeof text)))
      fault("row " + std::to_string(r) + " shows a value that is not finite", &screen);
  }
  // Set after the loop, so that the first look covers all rows.
  checked_ = true;
}

void showFinalScreen(const Screen& screen) {
  static const bool show = std::getenv("MAROLA_FUZZ_SHOW") != nullptr;
  if (!show) return;
  for (int row = 1; row <= Screen::kRows; ++row) std::fprintf(stderr, "%s|\n", screen.rowText(row).c_str());
}

// A new ScreenWatch has no earlier look, so no row is skipped.
void checkScreen(const Screen& screen) { ScreenWatch().check(screen); }

void WatchedTerminal::show(const Screen& screen, int cursorRow, int cursorColumn) {
  if (!(1 <= cursorRow && cursorRow <= Screen::kRows && 1 <= cursorColumn && cursorColumn <= Screen::kColumns + 1))
    fault("cursor outside the screen at row " + std::to_string(cursorRow) + ", column " + std::to_string(cursorColumn),
          &screen);
  watch_.check(screen);
}

void enterScratchFolder(int* argc, char*** argv) {
  // libFuzzer reads its arguments after this: paths in them (corpus folders,
  // inputs, the artifact prefix) are made absolute first, and crash reports
  // go to the folder the run started in unless told otherwise.
  const std::filesystem::path start = std::filesystem::current_path();
  // Static, because argv points into these strings after the function returns.
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  bool artifactPrefix = false;
  for (int k = 0; k < *argc; ++k) {
    std::string arg = (*argv)[k];
    // Argument 0, the program's name, stays as given. With a start folder of /w, "corpus" becomes
    // "/w/corpus"; an absolute path keeps its root.
    if (k > 0 && !arg.empty() && arg[0] != '-') {
      arg = (start / arg).lexically_normal().string();
    } else {
      for (std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-merge_control_file=",
                                    "-features_dir=", "-stop_file="}) {
        // Empty and absolute values are left alone; "-dict=a.dict" started in /w becomes
        // "-dict=/w/a.dict".
        if (arg.rfind(flag, 0) != 0 || arg.size() == flag.size() || arg[flag.size()] == '/') continue;
        arg = std::string(flag) + (start / arg.substr(flag.size())).string();
      }
      artifactPrefix |= arg.rfind("-artifact_prefix=", 0) == 0;
    }
    args.push_back(arg);
  }
  // libFuzzer puts the prefix directly before the file name, so the closing slash is needed to
  // name a folder.
  if (!artifactPrefix) args.push_back("-artifact_prefix=" + start.string() + "/");
  // Pointers are taken only once the list is complete, since a growing vector moves its strings.
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();

  std::string pattern = (std::filesystem::temp_directory_path() / "marola-fuzz-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in pattern, which is then the real path.
  if (!mkdtemp(pattern.data())) fault("cannot make a scratch folder");
  scratchFolder() = pattern;
  std::filesystem::current_path(scratchFolder());
  // Registered after the path's static object was built, so the handler runs before that object is
  // destroyed.
  std::atexit(removeScratchFolder);
}

void emptyScratchFolder() {
  std::error_code ec;
  // On an error is_empty gives false and the iterator below starts at its end, so nothing is
  // removed.
  if (std::filesystem::is_empty(scratchFolder(), ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(scratchFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace marola::fuzz
