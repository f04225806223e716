// The one file of the program that speaks curses.
#include "console/curses_terminal.hpp"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "console/console.hpp"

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

void installSignals() {
  if (signalPipe[0] < 0 && pipe(signalPipe) == 0) {
    for (int fd : signalPipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
}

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

}  // namespace

CursesTerminal::CursesTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw TerminalUnusable("marola runs in an interactive terminal; standard input and output must be one.");
  }
  if (!newterm(nullptr, stdout, stdin)) throw TerminalUnusable("marola cannot start the terminal (is TERM set?).");
  active_ = true;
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
    colour_ = true;
    sixteen_ = COLORS >= 16 && COLOR_PAIRS >= 16 * 8 + 1;
    int foregrounds = sixteen_ ? 16 : 8;
    for (int fg = 0; fg < foregrounds; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        int pair = 1 + fg * 8 + bg;
        if (pair >= COLOR_PAIRS) continue;
        short curses = kPcToCurses[fg & 7];
        if (fg >= 8) curses = static_cast<short>(curses + 8);
        init_pair(static_cast<short>(pair), curses, kPcToCurses[bg]);
      }
    }
  }
  installSignals();
}

CursesTerminal::~CursesTerminal() { shutdown(); }

void CursesTerminal::shutdown() {
  if (!active_) return;
  active_ = false;
  endwin();
}

int CursesTerminal::attributeFor(const Cell& cell) {
  int attr = 0;
  int fg = cell.fg & 15;
  int bg = cell.bg & 7;
  if (cell.fg >= 16) attr |= A_BLINK;
  if (!colour_) return attr | ((bg != 0) ? A_REVERSE : 0);
  int shown = sixteen_ ? fg : (fg & 7);
  if (!sixteen_ && fg >= 8) attr |= A_BOLD;
  int pair = 1 + shown * 8 + bg;
  if (pair < COLOR_PAIRS) attr |= COLOR_PAIR(pair);
  return attr;
}

void CursesTerminal::draw() {
  if (!active_) return;
  erase();
  if (tooSmall()) {
    // Whole at any width: broken at blanks into lines of the terminal's width.
    int row = 0;
    for (const std::string& line : wrapWords(sizeMessage(), COLS)) {
      if (row >= LINES) break;
      mvaddnstr(row++, 0, line.c_str(), std::max(COLS, 1));
    }
    refresh();
    return;
  }
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kColumns; ++col) {
      const Cell& cell = last_.at(row, col);
      unsigned char ch = static_cast<unsigned char>(cell.ch);
      if (ch < 32 || ch > 126) ch = ' ';
      mvaddch(row - 1, col - 1, static_cast<chtype>(ch) | static_cast<chtype>(attributeFor(cell)));
    }
  }
  move(cursorRow_ - 1, std::min(cursorColumn_, Screen::kColumns) - 1);
  refresh();
}

void CursesTerminal::show(const Screen& screen, int cursorRow, int cursorColumn) {
  last_ = screen;
  cursorRow_ = cursorRow;
  cursorColumn_ = cursorColumn;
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
      draw();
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
      if (read(signalPipe[0], &sig, 1) == 1) throw Interrupted(sig);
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
  while (getch() != ERR) {
  }
}

}  // namespace marola
