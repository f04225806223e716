/*
 * The baseline of the start and key benchmarks: a minimal curses program,
 * C only (no C++ runtime), with ncurses' own screen update.
 *
 * It shows a title ("Hit any key to continue") and then echoes keys the
 * way a form does: a digit is added at the cursor, Backspace takes the last
 * one back, Up and Down move a marker "_" to the row above or below and put
 * the cursor after it. Esc ends it.
 */
#include <curses.h>

enum { kMarkerColumn = 38, kFirstRow = 2, kLastRow = 5 };

int main(void) {
  int row = kLastRow;
  int typed = 0;
  initscr();
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  mvaddstr(0, 15, "  M a r o l a");
  mvaddstr(2, 0, "Hit any key to continue ");
  refresh();
  getch();
  erase();
  mvaddch(row, kMarkerColumn, '_');
  refresh();
  for (;;) {
    int ch = getch();
    if (ch == 27 || ch == ERR) break;
    if (ch >= '0' && ch <= '9') {
      if (typed < 30) {
        mvaddch(row, kMarkerColumn + 2 + typed, (chtype)ch);
        ++typed;
      }
    } else if (ch == KEY_BACKSPACE || ch == 127 || ch == 8) {
      if (typed > 0) {
        --typed;
        mvaddch(row, kMarkerColumn + 2 + typed, ' ');
        move(row, kMarkerColumn + 2 + typed);
      }
    } else if (ch == KEY_UP || ch == KEY_DOWN) {
      int target = row + (ch == KEY_UP ? -1 : 1);
      if (target >= kFirstRow && target <= kLastRow) {
        mvaddch(row, kMarkerColumn, ' ');
        row = target;
        typed = 0;
        mvaddch(row, kMarkerColumn, '_');
      }
    }
    refresh();
  }
  endwin();
  return 0;
}
