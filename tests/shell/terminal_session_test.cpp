// The built program in a real terminal through a long session over every
// option, checked against the screen model: each time the program waits for
// a key, the terminal shows what the same session shows in memory, every
// character, every colour and the cursor.
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "console/scripted_terminal.hpp"
#include "input/session.hpp"
#include "shell/main_menu.hpp"
#include "support/temp_folder.hpp"
#include "support/tmux_session.hpp"

namespace marola {
namespace {

namespace fs = std::filesystem;
using testing::TmuxSession;

// The session, one reply after another ("|" between them, the keys of a
// reply typed one at a time). Display option 3: colours of one's own,
// blinking and bright ones among them.
constexpr std::string_view kSession =
    // Title, own colours: foregrounds 14, 27 (blinking), 12 and 21
    // (blinking), backgrounds 1, 0, 4 and 6.
    " |3|14\r|27\r|12\r|21\r|1\r|0\r|4\r|6\r|"
    // A reply that is not a number, one typed over with Backspace, and one
    // that selects nothing.
    "abc\r|3<Bs><Bs>0\r| |"
    // 1: a composition, then each of its properties.
    "1\r|n|2\r|C1,85\r|C2,15\r|1|\r|2|\r|4|150\r|\r|5|x\r|"
    // 2: the form filled, a value changed with the arrows.
    "2\r|2000\r|670\r|150\r|380\r|14.7\r|<Up>|<Up>|160\r|<Esc>| |"
    // 3, 4, 5, 6.
    "3\r|<Esc>|\r| |4\r|0.7\r|0.05\r|0.02\r|0.01\r|<Esc>|m| |5\r|20\r|<Esc>|<Esc>| |6\r|<Esc>|\r| |"
    // 7 refused for its separator temperature, then run with another one.
    "7\r|100\r|75\r|35\r|2500\r|<Esc>|<Esc>|\r| |7\r|<Down>|80\r|<Esc>| |"
    // 8; 9 with each of its viscosities (the last refused below the bubble point).
    "8\r|600\r|<Esc>|<Esc>|<Esc>| |9\r|1|<Esc>|<Esc>|\r|2|<Esc>|\r|3|<Esc>|<Esc>|\r|4|"
    // 10, 11, 12; 13 refused for its salt, then corrected.
    "10\r|15\r|<Esc>| |11\r|<Esc>|\r| |12\r|<Esc>| |13\r|100000\r|<Esc>|<Esc>|\r|<Down>|<Down>|20000\r|<Esc>| |"
    // 14, 15, 16, 17, 18.
    "14\r|<Esc>| |15\r|10\r|20\r|70\r|<Esc>|<Esc>|<Esc>| |16\r|1|<Esc>|\r|2|<Esc>|\r|3|"
    "17\r|1|<Esc>|\r|4|<Esc>|x\r|18\r|1|<Esc>|<Esc>|\r|2|<Esc>|\r|3|"
    // 19: saved, a file that is not there, the saved one read.
    "19\r|1|well1\r|19\r|2|nowhere\r|\r|19\r|2|well1\r|"
    // The question after an option that selects nothing, answered.
    "0\r|y|";

// One key, as a script writes it ("5", "\r", "<Up>").
std::vector<std::string> keysOf(std::string_view session) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < session.size(); ++i) {
    if (session[i] == '|') continue;
    if (session[i] == '<') {
      const std::size_t close = session.find('>', i);
      keys.emplace_back(session.substr(i, close - i + 1));
      i = close;
    } else {
      keys.emplace_back(1, session[i]);
    }
  }
  return keys;
}

void send(TmuxSession& tm, const std::string& key) {
  if (key == "\r") tm.press("Enter");
  else if (key == "<Esc>") tm.press("Escape");
  else if (key == "<Up>") tm.press("Up");
  else if (key == "<Down>") tm.press("Down");
  else if (key == "<Bs>") tm.press("BSpace");
  else tm.type(key);
}

// What the screen model shows each time the program waits for a key.
class RecordingTerminal : public ScriptedTerminal {
 public:
  struct Frame {
    Screen screen;
    int row = 1;
    int column = 1;
  };
  void show(const Screen& screen, int row, int column) override { last_ = Frame{screen, row, column}; }
  Key waitKey() override {
    frames.push_back(last_);
    return ScriptedTerminal::waitKey();
  }
  std::vector<Frame> frames;

 private:
  Frame last_;
};

// One cell as the terminal holds it.
struct TerminalCell {
  char ch = ' ';
  int fg = -1;  // -1: the terminal's default
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const TerminalCell&) const = default;
};

using TerminalRows = std::vector<std::vector<TerminalCell>>;

// capture-pane -e output to cells: the colour escapes set what follows.
TerminalRows parseCapture(const std::string& text) {
  TerminalRows rows(1);
  TerminalCell pen;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      rows.emplace_back();
      continue;
    }
    if (c != '\x1b') {
      TerminalCell cell = pen;
      cell.ch = c;
      rows.back().push_back(cell);
      continue;
    }
    // ESC [ parameters m
    std::size_t end = text.find('m', i);
    std::vector<int> params;
    std::stringstream list(text.substr(i + 2, end - i - 2));
    for (std::string item; std::getline(list, item, ';');) params.push_back(item.empty() ? 0 : std::stoi(item));
    if (params.empty()) params.push_back(0);
    for (std::size_t k = 0; k < params.size(); ++k) {
      const int p = params[k];
      if (p == 0) pen = TerminalCell{};
      else if (p == 1) pen.bold = true;
      else if (p == 22) pen.bold = false;
      else if (p == 5) pen.blink = true;
      else if (p == 25) pen.blink = false;
      else if (p == 7) pen.reverse = true;
      else if (p == 27) pen.reverse = false;
      else if (30 <= p && p <= 37) pen.fg = p - 30;
      else if (90 <= p && p <= 97) pen.fg = p - 90 + 8;
      else if (p == 39) pen.fg = -1;
      else if (40 <= p && p <= 47) pen.bg = p - 40;
      else if (100 <= p && p <= 107) pen.bg = p - 100 + 8;
      else if (p == 49) pen.bg = -1;
      else if ((p == 38 || p == 48) && k + 2 < params.size() && params[k + 1] == 5) {
        (p == 38 ? pen.fg : pen.bg) = params[k + 2];
        k += 2;
      }
    }
    i = end;
  }
  return rows;
}

// A model cell as a terminal of 256 colours shows it: PC colours 0-7 are
// black, blue, green, cyan, red, magenta, brown and grey, 8-15 their bright
// versions; a foreground from 16 on blinks; backgrounds are 0-7. A terminal
// of 8 colours shows a bright foreground as its colour in bold.
TerminalCell expectedCell(const Cell& cell, bool sixteenColours) {
  constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  TerminalCell shown;
  shown.ch = (cell.ch >= ' ' && cell.ch <= '~') ? cell.ch : ' ';
  shown.fg = kPcToAnsi[cell.fg & 7] + (sixteenColours ? (cell.fg & 8) : 0);
  shown.bold = !sixteenColours && (cell.fg & 8) != 0;
  shown.bg = kPcToAnsi[cell.bg & 7];
  shown.blink = cell.fg >= 16;
  return shown;
}

// The terminal the program runs in: its TERM and size.
struct TerminalKind {
  std::string term;
  int columns = Screen::kColumns;
  int rows = Screen::kRows;
  bool sixteenColours = true;  // TERM names a terminal of 16 colours or more
};

std::string describe(const TerminalKind& kind) {
  return "TERM=" + kind.term + " " + std::to_string(kind.columns) + "x" + std::to_string(kind.rows);
}

void PrintTo(const TerminalKind& kind, std::ostream* out) { *out << describe(kind); }

std::string describe(const TerminalCell& c) {
  std::ostringstream out;
  out << "'" << c.ch << "' fg " << c.fg << " bg " << c.bg << (c.bold ? " bold" : "") << (c.blink ? " blink" : "")
      << (c.reverse ? " reverse" : "");
  return out.str();
}

// The differences between the terminal and a frame of the model, which it
// shows at its top left, every other cell blank; empty when there are none.
std::string differences(TmuxSession& tm, const RecordingTerminal::Frame& frame, const TerminalKind& kind) {
  const TmuxSession::Cells capture = tm.captureAllCells();
  const TerminalRows rows = parseCapture(capture.rows);
  std::ostringstream out;
  int shown = 0;
  for (int row = 1; row <= kind.rows; ++row) {
    for (int col = 1; col <= kind.columns; ++col) {
      const bool inFrame = row <= Screen::kRows && col <= Screen::kColumns;
      const TerminalCell wanted = inFrame ? expectedCell(frame.screen.at(row, col), kind.sixteenColours) : TerminalCell{};
      const std::size_t r = static_cast<std::size_t>(row - 1);
      const std::size_t c = static_cast<std::size_t>(col - 1);
      // tmux gives no cell never written since a clear: one blank.
      const TerminalCell missing = inFrame ? TerminalCell{'?'} : TerminalCell{};
      const TerminalCell got = r < rows.size() && c < rows[r].size() ? rows[r][c] : missing;
      if (got == wanted) continue;
      if (++shown <= 8) out << "row " << row << " col " << col << ": " << (inFrame ? "model " : "outside the frame, ")
                            << describe(wanted) << ", terminal " << describe(got) << "\n";
    }
  }
  if (shown > 8) out << "... " << shown << " cells differ\n";
  // Nothing past the terminal's last column or row.
  if (rows.size() > static_cast<std::size_t>(kind.rows) + 1 ||
      (rows.size() == static_cast<std::size_t>(kind.rows) + 1 && !rows.back().empty())) {
    out << rows.size() << " rows captured\n";
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].size() > static_cast<std::size_t>(kind.columns)) out << "row " << r + 1 << " of " << rows[r].size() << " cells\n";
  }
  const int wantedColumn = std::min(frame.column, Screen::kColumns);
  if (capture.cursorColumn + 1 != wantedColumn || capture.cursorRow + 1 != frame.row) {
    out << "cursor at column " << capture.cursorColumn + 1 << " row " << capture.cursorRow + 1 << ", model column "
        << wantedColumn << " row " << frame.row << "\n";
  }
  return out.str();
}

std::string screenRows(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::kRows; ++row) text += screen.rowText(row) + "|\n";
  return text;
}

// The current directory, a folder of the test's own while this lives.
class WorkingFolder {
 public:
  WorkingFolder() : previous_(fs::current_path()) { fs::current_path(folder_.path()); }
  ~WorkingFolder() {
    std::error_code ec;
    fs::current_path(previous_, ec);
  }

 private:
  fs::path previous_;
  testing::TempFolder folder_{"marola-model"};
};

// "<R120x25>" in a session: the terminal dragged to 120 columns by 25 rows,
// no key for the program.
bool isResize(const std::string& key) { return key.rfind("<R", 0) == 0; }

// The session in memory, each key typed once the screen before it is up:
// the frame the program waits on before each key, and after the last.
std::vector<RecordingTerminal::Frame> modelFrames(const std::vector<std::string>& keys) {
  RecordingTerminal model;
  std::size_t typed = 0;
  for (const std::string& key : keys) {
    if (isResize(key)) continue;
    model.type(key).later();
    ++typed;
  }
  {
    WorkingFolder folder;
    Session session(model);
    session.installDirectory = fs::path(MAROLA_EXE).parent_path();
    EXPECT_THROW(runMarola(session), ScriptExhausted);
  }
  EXPECT_EQ(model.frames.size(), typed + 1);
  return model.frames;
}

bool anyFrameShows(const std::vector<RecordingTerminal::Frame>& frames, const std::string& text) {
  for (const RecordingTerminal::Frame& frame : frames) {
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (frame.screen.rowText(row).find(text) != std::string::npos) return true;
    }
  }
  return false;
}

// The same keys to the program in a terminal of `kind`: each time it waits
// for a key, and after each resize, the terminal shows the model's frame.
void playInTerminal(const std::vector<std::string>& keys, const std::vector<RecordingTerminal::Frame>& frames,
                    TerminalKind kind) {
  TmuxSession tm({}, "TERM=" + kind.term + " " + MAROLA_EXE, kind.columns, kind.rows);
  std::size_t shown = 0;  // the frame the terminal must show
  for (std::size_t i = 0; i <= keys.size(); ++i) {
    ASSERT_LT(shown, frames.size());
    const RecordingTerminal::Frame& frame = frames[shown];
    std::string diff = differences(tm, frame, kind);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!diff.empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      diff = differences(tm, frame, kind);
    }
    ASSERT_EQ(diff, "") << describe(kind) << ", before key " << i << " of " << keys.size() << " (after \""
                        << (i ? keys[i - 1] : "") << "\"); the model shows\n"
                        << screenRows(frame.screen) << "the terminal shows\n"
                        << tm.capture();
    if (i == keys.size()) break;
    if (isResize(keys[i])) {
      ASSERT_EQ(std::sscanf(keys[i].c_str(), "<R%dx%d>", &kind.columns, &kind.rows), 2) << keys[i];
      tm.resize(kind.columns, kind.rows);
    } else {
      send(tm, keys[i]);
      ++shown;
    }
  }
}

TEST(RealTerminalSession, EveryOptionShowsTheScreenModelCellForCell) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  const std::vector<std::string> keys = keysOf(kSession);
  const std::vector<RecordingTerminal::Frame> frames = modelFrames(keys);
  ASSERT_EQ(frames.size(), keys.size() + 1);
  // The session reaches every option's result (or its refusal).
  for (const char* result :
       {"Gas Gravity=", "Cp/Cv=", "Gas Formation Volume Factor=", "gas compressibility=", "Pc with Wichert-Aziz",
        "gas viscosity =", "Z =", "Not in range 76 to 150", "Oil Formation Volume Factor=", "Oil Compressibility=",
        "Live Oil Viscosity=", "below Bub. Pt.", "Rock Compressibility=", "Bubble Point P =", "Gas/Oil Ratio =",
        "not in range 0 to  30000", "Gas/Water Ratio =", "Two Phase Formation Vol. Factor",
        "Total Isotherm. Compressibility=", "Gas-free Water Formation Vol. Factor=",
        "Gas-saturated Water Formation Vol Factor=", "Isothermal Compressibility of water=",
        "Isothermal Compressibility of Brine=", "Viscosity (water) =", "Saturation P =", "Data to Disk Handler",
        "not read:", "Not a number: \"abc\"", "Back in Main Menu."}) {
    EXPECT_TRUE(anyFrameShows(frames, result)) << result;
  }

  // The same keys to the program in a terminal of 256 colours that can
  // repeat a character (the other real-terminal tests run in one that
  // cannot).
  playInTerminal(keys, frames, TerminalKind{.term = "xterm-256color"});
}

// In a terminal larger than the screen, of any kind, the whole session shows
// at its top left, cell for cell as at 80x25, and every other cell stays
// blank.
class RealTerminalLarger : public ::testing::TestWithParam<TerminalKind> {};

TEST_P(RealTerminalLarger, EveryOptionShowsTheScreenModelAtTheTopLeft) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  const std::vector<std::string> keys = keysOf(kSession);
  playInTerminal(keys, modelFrames(keys), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RealTerminalLarger,
    ::testing::Values(TerminalKind{.term = "xterm-256color", .columns = 81, .rows = 25},
                      TerminalKind{.term = "screen-256color", .columns = 81, .rows = 25},
                      TerminalKind{.term = "xterm", .columns = 81, .rows = 25, .sixteenColours = false},
                      TerminalKind{.term = "xterm-256color", .columns = 80, .rows = 26},
                      TerminalKind{.term = "xterm-256color", .columns = 100, .rows = 30},
                      TerminalKind{.term = "screen-256color", .columns = 100, .rows = 30},
                      TerminalKind{.term = "xterm-256color", .columns = 132, .rows = 43},
                      TerminalKind{.term = "xterm", .columns = 132, .rows = 43, .sixteenColours = false},
                      TerminalKind{.term = "screen", .columns = 132, .rows = 43, .sixteenColours = false}),
    [](const ::testing::TestParamInfo<TerminalKind>& kind) {
      std::string name = kind.param.term + "_" + std::to_string(kind.param.columns) + "x" + std::to_string(kind.param.rows);
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

// Dragging the terminal wider and back in the middle of a form, a value half
// typed: after each resize the form shows whole, exactly as before it, and
// the value goes on from what was typed.
TEST(RealTerminalSession, AResizeInTheMiddleOfAFormRedrawsItWholeAndKeepsWhatWasTyped) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  constexpr std::string_view kResized =
      // Title, preset colours; option 2's form, two values typed, the third
      // half typed when the terminal widens and narrows again.
      " |2|2\r|2000\r|670\r|1|5|<R120x25>|<R80x25>|0\r|"
      // Wider again for the next value; back while the marker moves.
      "<R120x25>|380\r|14.7\r|<Up>|<R80x25>|<Up>|160\r|"
      // Wider just before the form ends (the question after the result
      // drops the keys typed ahead, not the resize); taller and wider over
      // that question, then back.
      "<R120x25>|<Esc>|<R120x40>|<R80x25>| |";
  const std::vector<std::string> keys = keysOf(kResized);
  const std::vector<RecordingTerminal::Frame> frames = modelFrames(keys);
  // The half-typed value ends as 150, and the form's result comes.
  ASSERT_TRUE(anyFrameShows(frames, testing::formPrompt("T", "deg F") + " 150"));
  ASSERT_TRUE(anyFrameShows(frames, "Gas Formation Volume Factor="));
  for (const char* term : {"xterm-256color", "screen-256color"}) {
    playInTerminal(keys, frames, TerminalKind{.term = term});
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace marola
