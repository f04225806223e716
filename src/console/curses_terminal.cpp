// The one file of the program that speaks curses.
#include "console/curses_terminal.hpp"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.hpp"

// Last: it defines many short macros (lines, columns, tab, ...).
#include <term.h>

namespace marola {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void onSignal(int sig) {
  int saved = errno;
  unsigned char byte = static_cast<unsigned char>(sig);
  if (signalPipe[1] >= 0) {
    ssize_t ignored = write(signalPipe[1], &byte, 1);
    (void)ignored;
  }
  errno = saved;
}

// Curses's own SIGWINCH handler, which marks the resize that its next read
// reports as KEY_RESIZE.
struct sigaction cursesResize {};

// A resize also wakes the wait for a key, even when it comes just before the
// wait begins (an interrupted wait alone would miss that one).
extern "C" void onResize(int sig, siginfo_t* info, void* context) {
  onSignal(sig);
  if (cursesResize.sa_flags & SA_SIGINFO) {
    if (cursesResize.sa_sigaction != nullptr) cursesResize.sa_sigaction(sig, info, context);
  } else if (cursesResize.sa_handler != SIG_DFL && cursesResize.sa_handler != SIG_IGN &&
             cursesResize.sa_handler != nullptr) {
    cursesResize.sa_handler(sig);
  }
}

// Once curses has started: its SIGWINCH handler called from one that wakes
// the wait.
void chainResizeSignal() {
  struct sigaction current {};
  if (sigaction(SIGWINCH, nullptr, &current) != 0) return;
  if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL) return;  // curses installed none
  if ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == onResize) return;  // chained already
  cursesResize = current;
  struct sigaction action {};
  action.sa_sigaction = onResize;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | (current.sa_flags & SA_RESTART);
  sigaction(SIGWINCH, &action, nullptr);
}

void installSignals() {
  if (signalPipe[0] < 0) (void)pipe2(signalPipe, O_NONBLOCK | O_CLOEXEC);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGTSTP}) sigaction(sig, &action, nullptr);
}

// Where the control strings are being appended (curses hands them out one
// character at a time).
std::string* outputTarget = nullptr;

int appendOutput(int c) {
  outputTarget->push_back(static_cast<char>(c));
  return c;
}

// A rendition is a cell's curses attributes (colour pair, blink, bold,
// reverse) without the character's byte below them: they fit in 16 bits.
Rendition renditionOf(attr_t attributes) { return static_cast<Rendition>(attributes >> NCURSES_ATTR_SHIFT); }
chtype attributesOf(Rendition rendition) { return static_cast<chtype>(rendition) << NCURSES_ATTR_SHIFT; }

// Appends a terminfo string, padding included.
void put(std::string& out, const char* text) {
  if (text == nullptr) return;
  if (std::strchr(text, '$') == nullptr) {
    out += text;
    return;
  }
  outputTarget = &out;
  tputs(text, 1, appendOutput);
}

// A string capability of the terminal in use, or nullptr when it has none.
const char* capability(const char* text) {
  return (text == nullptr || text == reinterpret_cast<const char*>(-1)) ? nullptr : text;
}

// A string capability with parameters. The ANSI forms that nearly every
// terminal's description uses are formatted here; any other goes through
// tiparm, which parses the string on every call.
class Parameterised {
 public:
  explicit Parameterised(const char* text) : text_(capability(text)) {
    if (text_ == nullptr) return;
    const std::string_view t(text_);
    if (t == "\x1b[%i%p1%d;%p2%dH") {
      form_ = Form::rowAndColumn;
    } else if (t == "%p1%c\x1b[%p2%{1}%-%db") {
      form_ = Form::repeat;
    } else if (t.size() == 10 && t.substr(0, 9) == "\x1b[%i%p1%d") {
      form_ = Form::oneFromOne;
      final_ = t[9];
    } else if (t.size() == 8 && t.substr(0, 7) == "\x1b[%p1%d") {
      form_ = Form::one;
      final_ = t[7];
    }
  }

  bool present() const { return text_ != nullptr; }

  // Appends the string with its parameters (one, or two).
  void append(std::string& out, int first, int second = 0) const {
    switch (form_) {
      case Form::rowAndColumn:
        out += "\x1b[";
        number(out, first + 1);
        out += ';';
        number(out, second + 1);
        out += 'H';
        return;
      case Form::repeat:
        out += static_cast<char>(first);
        out += "\x1b[";
        number(out, second - 1);
        out += 'b';
        return;
      case Form::oneFromOne:
        out += "\x1b[";
        number(out, first + 1);
        out += final_;
        return;
      case Form::one:
        out += "\x1b[";
        number(out, first);
        out += final_;
        return;
      case Form::other:
        put(out, tiparm(text_, first, second));
        return;
    }
  }

 private:
  enum class Form { other, rowAndColumn, repeat, oneFromOne, one };
  static void number(std::string& out, int n) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
  }
  const char* text_;
  Form form_ = Form::other;
  char final_ = 0;
};

// The control strings from the terminal's description.
class CursesControls final : public TerminalControls {
 public:
  CursesControls()
      : address_(cursor_address),
        home_(capability(cursor_home)),
        column_(column_address),
        clear_(capability(clear_screen)),
        left1_(capability(cursor_left)),
        right1_(capability(cursor_right)),
        up1_(capability(cursor_up)),
        // A newline moves down only while curses has the terminal's own
        // newline handling switched off: not a move to rely on.
        down1_(oneStepDown()),
        left_(parm_left_cursor),
        right_(parm_right_cursor),
        up_(parm_up_cursor),
        down_(parm_down_cursor),
        repeat_(repeat_char),
        autoMargins_(auto_right_margin),
        lastCellScrolls_(auto_right_margin && !eat_newline_glitch) {}

  void moveTo(std::string& out, int row, int column) const override {
    if (address_.present()) {
      address_.append(out, row, column);
      return;
    }
    put(out, home_);
    down(out, row);
    right(out, column);
  }
  bool toColumn(std::string& out, int column) const override {
    if (!column_.present()) return false;
    column_.append(out, column);
    return true;
  }
  bool repeat(std::string& out, char glyph, int count) const override {
    if (!repeat_.present()) return false;
    repeat_.append(out, static_cast<unsigned char>(glyph), count);
    return true;
  }
  bool left(std::string& out, int n) const override { return step(out, left1_, left_, n); }
  bool right(std::string& out, int n) const override { return step(out, right1_, right_, n); }
  bool up(std::string& out, int n) const override { return step(out, up1_, up_, n); }
  bool down(std::string& out, int n) const override { return step(out, down1_, down_, n); }

  void setRendition(std::string& out, Rendition rendition) const override {
    // Through curses, which keeps the rendition it has set and changes only
    // what differs (the one it restores when it ends).
    outputTarget = &out;
    vidputs(attributesOf(rendition), appendOutput);
  }

  void clearScreen(std::string& out) const override {
    setRendition(out, kDefaultRendition);
    if (clear_ != nullptr) {
      put(out, clear_);
      return;
    }
    // The whole terminal, all but a bottom right cell that scrolls.
    for (int row = 0; row < rows_; ++row) {
      moveTo(out, row, 0);
      const int blanks = row + 1 < rows_ || !lastCellScrolls_ ? columns_ : columns_ - 1;
      out.append(static_cast<std::size_t>(blanks), ' ');
    }
    moveTo(out, 0, 0);
  }

  // The frame's last column is the terminal's only in a terminal of the
  // frame's width, its bottom right cell the terminal's only in one of its
  // size.
  bool wrapsAtTheLastColumn() const override { return autoMargins_ && columns_ == Screen::kColumns; }
  bool bottomRightWritable() const override {
    return !(lastCellScrolls_ && rows_ == Screen::kRows && columns_ == Screen::kColumns);
  }
  bool widerThanTheFrame() const override { return columns_ > Screen::kColumns; }

  // The terminal's size, from 80 by 25 up (the frame's).
  void fitTo(int rowCount, int columnCount) {
    rows_ = rowCount;
    columns_ = columnCount;
  }

 private:
  static const char* oneStepDown() {
    const char* down = capability(cursor_down);
    return (down != nullptr && std::strchr(down, '\n') == nullptr) ? down : nullptr;
  }

  // n one-column (or one-row) steps, or the move with a count, whichever is
  // shorter.
  static bool step(std::string& out, const char* one, const Parameterised& counted, int n) {
    const std::size_t start = out.size();
    if (counted.present()) {
      counted.append(out, n);
      if (one == nullptr || out.size() - start <= std::strlen(one) * static_cast<std::size_t>(n)) return true;
      out.resize(start);
    }
    if (one == nullptr) return false;
    for (int i = 0; i < n; ++i) put(out, one);
    return true;
  }

  Parameterised address_;
  const char* home_;
  Parameterised column_;
  const char* clear_;
  const char* left1_;
  const char* right1_;
  const char* up1_;
  const char* down1_;
  Parameterised left_;
  Parameterised right_;
  Parameterised up_;
  Parameterised down_;
  Parameterised repeat_;
  bool autoMargins_;
  bool lastCellScrolls_;
  int rows_ = Screen::kRows;
  int columns_ = Screen::kColumns;
};

// PC colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown,
// grey) to curses colours.
constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// How long the rest of an escape sequence may take to arrive.
constexpr int kEscapeDelayMs = 25;

constexpr int kNeededRows = Screen::kRows;
constexpr int kNeededColumns = Screen::kColumns;

std::string sizeMessage() {
  return "marola needs a terminal of at least 80 columns by 25 rows; this one is " + std::to_string(COLS) +
         " by " + std::to_string(LINES) + ".";
}

bool tooSmall() { return LINES < kNeededRows || COLS < kNeededColumns; }

// Every screen is drawn by placing the cursor; a terminal without the
// capability (TERM=dumb) would run them together on one line.
bool canPlaceCursor() {
  const char* cup = tigetstr("cup");
  return cup != nullptr && cup != reinterpret_cast<char*>(-1);
}

std::string cursorMessage() {
  const char* term = std::getenv("TERM");
  const std::string named = term ? "TERM=" + std::string(term) : std::string("a terminal without TERM");
  return "marola needs a terminal that can place the cursor; " + named +
         " cannot. Set TERM to the terminal in use, e.g. TERM=xterm-256color.";
}

// Curses finds no description of the terminal type TERM names (or TERM
// names none).
std::string unknownTerminalMessage() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    return "marola cannot start the terminal: TERM is not set. Set it to the terminal in use, e.g. "
           "TERM=xterm-256color.";
  }
  // Named as given, within reason: printable characters, not too many.
  constexpr std::size_t kLongestShown = 40;
  std::string named;
  for (const char* c = term; *c != '\0' && named.size() < kLongestShown; ++c) {
    named += (*c >= ' ' && *c <= '~') ? *c : '?';
  }
  if (std::strlen(term) > kLongestShown) named += "...";
  return "marola cannot start the terminal: the terminal type TERM=" + named +
         " is unknown here. Set TERM to the terminal in use, e.g. TERM=xterm-256color.";
}

}  // namespace

CursesTerminal::CursesTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw TerminalUnusable("marola runs in an interactive terminal; standard input and output must be one.");
  }
  // Before curses starts, so that it leaves SIGTSTP to this terminal.
  installSignals();
  // The terminal type first on its own: curses, failing in newterm, would
  // keep what it had set up.
  int known = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &known) != OK) throw TerminalUnusable(unknownTerminalMessage());
  del_curterm(cur_term);
  if (!newterm(nullptr, stdout, stdin)) throw TerminalUnusable(unknownTerminalMessage());
  active_ = true;
  chainResizeSignal();
  if (!canPlaceCursor()) {
    std::string message = cursorMessage();
    shutdown();
    throw TerminalUnusable(message);
  }
  if (tooSmall()) {
    std::string message = sizeMessage();
    shutdown();
    throw TerminalUnusable(message);
  }
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  if (has_colors()) {
    start_color();
    // Pair 0, the blank of a cleared screen, in the terminal's own colours:
    // a terminal that erases in the colours in force (screen, tmux) then
    // blanks what lies outside the screen as every other terminal does.
    (void)use_default_colors();
    colour_ = true;
    colourPairs_ = COLOR_PAIRS;
    sixteen_ = COLORS >= 16 && colourPairs_ >= 16 * 8 + 1;
    int foregrounds = sixteen_ ? 16 : 8;
    for (int fg = 0; fg < foregrounds; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        int pair = 1 + fg * 8 + bg;
        if (pair >= colourPairs_) continue;
        short curses = kPcToCurses[fg & 7];
        if (fg >= 8) curses = static_cast<short>(curses + 8);
        init_pair(static_cast<short>(pair), curses, kPcToCurses[bg]);
      }
    }
  }
  controls_ = std::make_unique<CursesControls>();
  painter_ = std::make_unique<TerminalPainter>(*controls_);
  // Curses writes what it has to set up and clears the screen; from here on
  // it only reads keys, and the painter draws.
  clearedByCurses();
}

CursesTerminal::~CursesTerminal() { shutdown(); }

void CursesTerminal::shutdown() {
  if (!active_) return;
  active_ = false;
  endwin();
}

Rendition CursesTerminal::renditionFor(const Cell& cell) const {
  attr_t attr = A_NORMAL;
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 7;
  if (cell.fg >= 16) attr |= A_BLINK;
  if (!colour_) {
    if (bg != 0) attr |= A_REVERSE;
  } else {
    const int shown = sixteen_ ? fg : (fg & 7);
    if (!sixteen_ && fg >= 8) attr |= A_BOLD;
    const int pair = 1 + shown * 8 + bg;
    if (pair < colourPairs_) attr |= static_cast<attr_t>(COLOR_PAIR(pair));
  }
  return renditionOf(attr);
}

void CursesTerminal::cursorBackToCurses() {
  // Curses still thinks the cursor is where its own last refresh left it,
  // the cursor of its window, and moves from there when it draws again.
  if (!paintedSinceCurses_) return;
  paintedSinceCurses_ = false;
  int row = 0;
  int column = 0;
  getyx(stdscr, row, column);
  output_.clear();
  controls_->moveTo(output_, row, column);
  writeOutput();
}

void CursesTerminal::writeOutput() {
  std::size_t written = 0;
  while (written < output_.size()) {
    ssize_t n = write(STDOUT_FILENO, output_.data() + written, output_.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The terminal takes no more: what it shows is no longer known.
      painter_->invalidate();
      return;
    }
    written += static_cast<std::size_t>(n);
  }
}

void CursesTerminal::clearedByCurses() {
  cursorBackToCurses();
  clearok(curscr, TRUE);
  erase();
  refresh();
  // At the size curses has just taken (the program's start, a resize, a
  // return from Ctrl-Z).
  static_cast<CursesControls&>(*controls_).fitTo(LINES, COLS);
  painter_->assumeCleared();
}

void CursesTerminal::showSizeMessage() {
  // Through curses, over whatever the painter had drawn.
  cursorBackToCurses();
  clearok(curscr, TRUE);
  erase();
  // Whole at any width: broken at blanks into lines of the terminal's width.
  int row = 0;
  for (const std::string& line : wrapWords(sizeMessage(), COLS)) {
    if (row >= LINES) break;
    mvaddnstr(row++, 0, line.c_str(), std::max(COLS, 1));
  }
  refresh();
  painter_->invalidate();
}

void CursesTerminal::draw() {
  if (!active_) return;
  if (tooSmall()) {
    showSizeMessage();
    return;
  }
  output_.clear();
  painter_->paint(frame_, cursorRow_, cursorColumn_, output_);
  if (!output_.empty()) paintedSinceCurses_ = true;
  writeOutput();
}

void CursesTerminal::resized() {
  // Curses has taken the new size; at a size that fits, it clears the
  // screen for the painter to draw anew.
  if (!tooSmall()) clearedByCurses();
  draw();
}

void CursesTerminal::show(const Screen& screen, int cursorRow, int cursorColumn) {
  // The frame is kept: a resize or a return from Ctrl-Z paints it again.
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kColumns; ++col) {
      const Cell& cell = screen.at(row, col);
      char ch = cell.ch;
      if (ch < 32 || ch > 126) ch = ' ';
      frame_[static_cast<std::size_t>((row - 1) * Screen::kColumns + (col - 1))] = PaintedCell{ch, renditionFor(cell)};
    }
  }
  cursorRow_ = std::clamp(cursorRow, 1, Screen::kRows) - 1;
  cursorColumn_ = std::clamp(cursorColumn, 1, Screen::kColumns) - 1;
  draw();
}

void CursesTerminal::suspend() {
  endwin();
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, nullptr);
  raise(SIGTSTP);  // stopped here until continued
  installSignals();
  // Curses takes the terminal back (modes, alternate screen) and clears it.
  clearedByCurses();
  draw();
}

namespace {

// The next input code that has arrived or arrives within the escape delay,
// or -1.
int nextCodeAtOnce() {
  timeout(kEscapeDelayMs);
  int ch = getch();
  nodelay(stdscr, TRUE);
  return ch == ERR ? -1 : ch;
}

}  // namespace

std::optional<Key> CursesTerminal::readDecoded() {
  for (;;) {
    int ch = getch();
    if (ch == ERR) return std::nullopt;
    if (ch == KEY_RESIZE) {
      resized();
      continue;
    }
    // The screen is hidden behind the size message: what is typed now is
    // not meant for it.
    if (tooSmall()) {
      ++dropped_;
      continue;
    }
    switch (ch) {
      case KEY_UP:
        return Key::up();
      case KEY_DOWN:
        return Key::down();
      case KEY_LEFT:
        return Key::left();
      case KEY_RIGHT:
        return Key::right();
      case KEY_HOME:
        return Key::home();
      case KEY_END:
        return Key::end();
      case KEY_PPAGE:
        return Key::ext(Key::kPageUpScan);
      case KEY_NPAGE:
        return Key::ext(Key::kPageDownScan);
      case KEY_IC:
        return Key::ext(Key::kInsertScan);
      case KEY_DC:
      case KEY_BACKSPACE:
      case Key::kDelete:
        return Key::backspace();
      case KEY_ENTER:
      case '\n':
        return Key::enter();
      case Key::kEscape: {
        // An escape sequence curses did not decode is dropped whole.
        AfterEscape after = readAfterEscape(nextCodeAtOnce);
        if (after.pending >= 0) ungetch(after.pending);
        if (after.sequence) continue;
        return Key::escape();
      }
      default:
        break;
    }
    if (ch >= KEY_F(1) && ch <= KEY_F(10)) return Key::function(ch - KEY_F(1) + 1);
    if (ch >= 0 && ch <= 255) return Key::ordinary(static_cast<unsigned char>(ch));
    return Key::ext(Key::kUnknownScan);
  }
}

Key CursesTerminal::waitKey() {
  int failedReads = 0;
  for (;;) {
    if (std::optional<Key> key = readDecoded()) return *key;
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
    int ready = poll(fds, 2, -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw InputClosed();
    }
    if (fds[1].revents & POLLIN) {
      unsigned char sig = 0;
      if (read(signalPipe[0], &sig, 1) == 1) {
        if (sig == SIGWINCH) continue;  // curses reports it as KEY_RESIZE
        if (sig != SIGTSTP) throw Interrupted(sig);
        suspend();
        continue;
      }
    }
    if (fds[0].revents & (POLLERR | POLLNVAL)) throw InputClosed();
    if (fds[0].revents & POLLIN) {
      const long droppedBefore = dropped_;
      if (std::optional<Key> key = readDecoded()) return *key;
      // Readable, yet no key: end of input, or a hung-up terminal (keys
      // dropped while the terminal is too small are neither).
      if (dropped_ != droppedBefore && !(fds[0].revents & POLLHUP)) continue;
      if (++failedReads >= 3 || (fds[0].revents & POLLHUP)) throw InputClosed();
    } else if (fds[0].revents & POLLHUP) {
      throw InputClosed();
    }
  }
}

std::optional<Key> CursesTerminal::pollKey() { return readDecoded(); }

void CursesTerminal::discardKeys() {
  flushinp();
  // Keys go; a resize among them does not: curses has cleared the screen
  // for it, and the painter draws it whole again.
  for (int ch = getch(); ch != ERR; ch = getch()) {
    if (ch == KEY_RESIZE) resized();
  }
}

}  // namespace marola
