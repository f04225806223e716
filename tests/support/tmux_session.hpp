#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace marola::testing {

// The built marola running in a real terminal: a private tmux server with
// one window, of 80x25 unless told. Keys go in with send-keys; the screen comes back from
// capture-pane. When marola ends, the pane keeps what it printed and a line
// "[marola exited N]".
class TmuxSession {
 public:
  // Starts the built marola, or a shell `command`, in `directory` (a fresh
  // temporary folder by default), in a window of `columns` by `rows`.
  explicit TmuxSession(const std::string& directory = {}, const std::string& command = MAROLA_EXE, int columns = 80,
                       int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Whether tmux is installed. When it is not and the environment variable
  // CI is set (to anything but "" or "false"), the running test is also
  // marked failed: in CI the real-terminal tests must run, never skip.
  // Use as: if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  static bool available();

  // Types text literally.
  void type(const std::string& text);
  // Presses named keys, tmux style: "Enter", "Escape", "Up", "Down", "BSpace".
  void press(const std::string& keys);

  // Types a line and presses Enter.
  void enter(const std::string& line);
  // From the start: past the title with a key, display option
  // `displayOption`, up to the main menu's prompt. False if a screen did not
  // come.
  bool reachMainMenu(const std::string& displayOption = "1");

  std::string capture();              // the screen as plain text
  std::string captureWithEscapes();   // with colour escape sequences
  // Every cell of every row, trailing blanks included, with colour escape
  // sequences, and where the cursor is (column and row, from 0), taken at
  // once.
  struct Cells {
    std::string rows;
    int cursorColumn = -1;
    int cursorRow = -1;
  };
  Cells captureAllCells();
  // Waits until the screen shows `text`; false after the timeout.
  bool waitFor(const std::string& text, int timeoutMs = 5000);

  // Resizes the window, as a user dragging the terminal's corner does.
  void resize(int columns, int rows);

  // Closes the terminal: the tmux server and its window go away.
  void close();

  const std::string& directory() const { return directory_; }

 private:
  std::string tmux(const std::string& args);
  std::string socket_;
  std::string directory_;
  std::unique_ptr<TempFolder> ownDirectory_;  // when no directory was given
};

// A first-section line of the data-entry form with its prompt, as a real
// terminal shows it: name at column 5, unit at column 20, "?" at column 39.
std::string formPrompt(const std::string& name, const std::string& unit);

// An entry of the form's first section: its name and unit as formPrompt
// takes them, and what is typed (nothing: Enter alone leaves it at 0).
struct FormEntry {
  std::string name;
  std::string unit;
  std::string value;
};

// Waits for the entry's prompt, types its value, waits to see it typed (a
// value) and presses Enter.
::testing::AssertionResult typeFormEntry(TmuxSession& tm, const FormEntry& entry);

// Answers the form's line-by-line questions and leaves the section with Esc;
// then, with `setEntriesToo` (the request also holds entries already set),
// leaves their section with Esc too.
::testing::AssertionResult fillForm(TmuxSession& tm, const std::vector<FormEntry>& entries,
                                    bool setEntriesToo = false);

// For an option that ends without the menu's question: the main menu comes
// at once, with no "Back in Main Menu" on the screen, and its option 20
// ends marola.
::testing::AssertionResult menuAtOnceThenExit(TmuxSession& tm);

}  // namespace marola::testing
