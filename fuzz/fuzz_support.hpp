#pragma once

// What the fuzz targets share: arbitrary bytes turned into keys, a terminal
// that checks the screen every time the program shows it, and a scratch
// folder to run in.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/scripted_terminal.hpp"
#include "console/terminal.hpp"

namespace marola::fuzz {

// Bytes as keys, one byte at a time:
//   13 and 10: Enter;  27: Esc;  8 and 127: Backspace;
//   1: Up;  2: Down;  3: Left;  4: Right;  5: F1;
//   6: a type-ahead point (the keys after it come later);
//   other bytes below 32: that control code as an ordinary key;
//   32 to 126: that character, except that "a", "f", "A" and "F" type the
//   next letter, so that typed text can never spell "inf" or "nan";
//   128 to 255: a whole token from a short list (a menu option and Enter, a
//   component name and a comma, a number and Enter, a one-letter reply), so
//   that short inputs reach deep into the screens.
// Seeds can thus be written as plain text with "\r" for Enter.
void typeKeys(ScriptedTerminal& terminal, const std::uint8_t* data, std::size_t size);

// Stops the run with a message (and the screen, when given) on stderr.
[[noreturn]] void fault(std::string_view what, const Screen* screen = nullptr);

// Whether the text holds "inf" or "nan", in any case, as a word of its own
// (not inside a longer word such as "information").
bool holdsNonFiniteText(std::string_view text);

// Checks the screen for "inf" and "nan", looking again only at the rows that
// changed since its last look.
class ScreenWatch {
 public:
  void check(const Screen& screen);

 private:
  bool rowChanged(const Screen& screen, int row);
  std::array<std::array<Cell, Screen::kColumns>, Screen::kRows> rows_{};
  bool checked_ = false;
};

// A scripted terminal that checks, every time the program shows the screen:
// the cursor inside 25 rows of 80 columns (81 after a print that filled a
// row), and no "inf" or "nan" anywhere on the screen.
class WatchedTerminal : public Terminal {
 public:
  WatchedTerminal(const std::uint8_t* data, std::size_t size) { typeKeys(keys_, data, size); }

  void show(const Screen& screen, int cursorRow, int cursorColumn) override;
  Key waitKey() override { return keys_.waitKey(); }
  std::optional<Key> pollKey() override { return keys_.pollKey(); }
  void discardKeys() override { keys_.discardKeys(); }

 private:
  ScriptedTerminal keys_;
  ScreenWatch watch_;
};

// For whoever writes seeds: with MAROLA_FUZZ_SHOW set in the environment,
// prints the screen as the run left it to stderr.
void showFinalScreen(const Screen& screen);

// Checks the whole screen as WatchedTerminal does.
void checkScreen(const Screen& screen);

// Makes a fresh private folder the current directory, for the life of the
// process (removed at exit): whatever a screen writes lands there. Called
// from LLVMFuzzerInitialize with its arguments, which it rewrites so that
// the paths given to libFuzzer still mean what they meant.
void enterScratchFolder(int* argc, char*** argv);
// Empties the scratch folder after a run that left files in it.
void emptyScratchFolder();

}  // namespace marola::fuzz
