#include "support/tmux_session.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace marola::testing {

namespace {

std::string quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

std::string run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run: " + command);
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) output.append(buf.data(), n);
  pclose(pipe);
  return output;
}

}  // namespace

bool TmuxSession::available() {
  if (std::system("command -v tmux >/dev/null 2>&1") == 0) return true;
  const char* ci = std::getenv("CI");
  if (ci && *ci && std::string_view(ci) != "false") {
    ADD_FAILURE() << "tmux is not installed, and CI is set: the real-terminal tests must run here";
  }
  return false;
}

TmuxSession::TmuxSession(const std::string& directory, const std::string& command, int columns, int rows) {
  static int counter = 0;
  socket_ = "marola-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  if (directory.empty()) {
    ownDirectory_ = std::make_unique<TempFolder>("marola-tmux");
    directory_ = ownDirectory_->string();
  } else {
    directory_ = directory;
  }
  // The shell survives a Ctrl-C meant for marola, to report how it ended.
  std::string program = command == MAROLA_EXE ? quote(command) : command;
  std::string script = "trap : INT; cd " + quote(directory_) + " && " + program +
                       "; echo \"[marola exited $?]\"; sleep 600";
  tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " -s main " +
       quote("sh -c " + quote(script)));
  // The first screen is drawn once the program waits for its first key.
}

void TmuxSession::close() { tmux("kill-server"); }

void TmuxSession::resize(int columns, int rows) {
  tmux("resize-window -t main -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

TmuxSession::~TmuxSession() {
  close();
}

std::string TmuxSession::tmux(const std::string& args) {
  return run("tmux -L " + socket_ + " -f /dev/null " + args + " 2>/dev/null");
}

void TmuxSession::type(const std::string& text) { tmux("send-keys -t main -l " + quote(text)); }

void TmuxSession::press(const std::string& keys) { tmux("send-keys -t main " + keys); }

void TmuxSession::enter(const std::string& line) {
  type(line);
  press("Enter");
}

bool TmuxSession::reachMainMenu(const std::string& displayOption) {
  if (!waitFor("Hit any key to continue")) return false;
  type(" ");
  if (!waitFor(" Select option")) return false;
  type(displayOption);
  return waitFor("select option & hit enter         ?");
}

std::string TmuxSession::capture() { return tmux("capture-pane -p -t main"); }

std::string TmuxSession::captureWithEscapes() { return tmux("capture-pane -p -e -t main"); }

TmuxSession::Cells TmuxSession::captureAllCells() {
  // One tmux call: the cursor on the first line, then the rows.
  const std::string out = tmux("display-message -p -t main '#{cursor_x} #{cursor_y}' \\; capture-pane -p -e -N -t main");
  Cells cells;
  const std::size_t firstLine = out.find('\n');
  if (firstLine == std::string::npos ||
      std::sscanf(out.substr(0, firstLine).c_str(), "%d %d", &cells.cursorColumn, &cells.cursorRow) != 2) {
    return Cells{out};
  }
  cells.rows = out.substr(firstLine + 1);
  return cells;
}

bool TmuxSession::waitFor(const std::string& text, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (capture().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string formPrompt(const std::string& name, const std::string& unit) {
  std::string row = "    " + name;
  row.resize(19, ' ');
  row += unit;
  row.resize(38, ' ');
  return row + "?";
}

::testing::AssertionResult typeFormEntry(TmuxSession& tm, const FormEntry& entry) {
  const std::string prompt = formPrompt(entry.name, entry.unit);
  if (!tm.waitFor(prompt)) return ::testing::AssertionFailure() << entry.name << "\n" << tm.capture();
  tm.type(entry.value);
  if (!entry.value.empty() && !tm.waitFor(prompt + " " + entry.value)) {
    return ::testing::AssertionFailure() << tm.capture();
  }
  tm.press("Enter");
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult fillForm(TmuxSession& tm, const std::vector<FormEntry>& entries, bool setEntriesToo) {
  if (!tm.waitFor("Input the following data:")) return ::testing::AssertionFailure() << "no form\n" << tm.capture();
  for (const FormEntry& entry : entries) {
    if (::testing::AssertionResult typed = typeFormEntry(tm, entry); !typed) return typed;
  }
  if (!tm.waitFor(" If all values are as desired, hit ESC")) return ::testing::AssertionFailure() << tm.capture();
  tm.press("Escape");
  if (setEntriesToo) {
    if (!tm.waitFor("Change any of these or <ESC> to calculate.")) {
      return ::testing::AssertionFailure() << tm.capture();
    }
    tm.press("Escape");
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult menuAtOnceThenExit(TmuxSession& tm) {
  if (!tm.waitFor("select option & hit enter         ?")) return ::testing::AssertionFailure() << tm.capture();
  if (tm.capture().find("Back in Main Menu") != std::string::npos) {
    return ::testing::AssertionFailure() << "the menu's question came\n" << tm.capture();
  }
  tm.enter("20");
  if (!tm.waitFor("[marola exited 0]")) return ::testing::AssertionFailure() << tm.capture();
  return ::testing::AssertionSuccess();
}

}  // namespace marola::testing
