#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/number_format.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"

namespace marola {

// A typed line, read item by item in order. Before each item blanks are
// skipped; after it, blanks and one comma.
class InputLine {
 public:
  explicit InputLine(std::string text = {}) : text_(std::move(text)) {}

  // A numeric item: the leading number of the next field (the text up to the
  // next comma), 0 when there is none.
  float number();
  // A text item: the text up to the next comma or the end of the line, or,
  // when it begins with a double quote, up to the next double quote.
  std::string text();

  const std::string& raw() const { return text_; }
  bool empty() const { return text_.empty(); }
  char first() const { return text_.empty() ? '\0' : text_[0]; }

 private:
  void skipBlanks();
  void skipSeparator();
  std::string text_;
  std::size_t pos_ = 0;
};

// The console: the screen model with its cursor, colours and print rules,
// and the keyboard, through a Terminal backend.
class Console {
 public:
  static constexpr std::size_t kMaxLine = 255;

  explicit Console(Terminal& terminal);

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  int row() const { return row_; }
  int column() const { return col_; }
  int foreground() const { return fg_; }
  int background() const { return bg_; }

  // Blanks the screen in the current background; cursor to row 1, column 1.
  void clear();
  void setColours(int foreground, int background);
  void setForeground(int foreground);
  void setBackground(int background);
  void locate(int row, int column);

  // Prints at the cursor. A text that does not fit in the rest of the row
  // starts at column 1 of the next row; the character 0 leaves an empty cell.
  void print(std::string_view text);
  void printLine(std::string_view text = {}) {
    print(text);
    endLine();
  }
  void endLine();
  // Spaces up to column n; at column n nothing; right of it, a new line first.
  void tab(int column);
  void spaces(int count);
  void printNumber(float value);
  void printMasked(float value, PictureMask mask);

  // Prints the prompt and "? " (unless questionMark is false), reads a line
  // of at most maxLength (255) characters with echo and Backspace, and ends
  // the line after Enter unless stayOnRow.
  InputLine readLine(std::string_view prompt = {}, bool questionMark = true, bool stayOnRow = false,
                     std::size_t maxLength = kMaxLine);
  // One key without echo; an extended key gives "\0".
  std::string readKey();
  // "" when no key waits, one character for an ordinary key, "\0" and the
  // scan code for an extended one.
  std::string pollKey();
  // Blocking wait for the next key, extended keys whole.
  Key waitKey();
  void discardKeys();

  // An empty counting loop; the program's pauses.
  static void pause(double count);

 private:
  void putChar(char c);
  void newLine();
  void show();

  Terminal& terminal_;
  Screen screen_;
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  long scrolls_ = 0;
};

}  // namespace marola
