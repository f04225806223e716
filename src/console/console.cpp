#include "console/console.hpp"

#include <algorithm>
#include <vector>

#include "console/number_format.hpp"

namespace marola {

// ---- InputLine ----

void InputLine::skipBlanks() {
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
}

void InputLine::skipSeparator() {
  skipBlanks();
  if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
}

float InputLine::number() {
  skipBlanks();
  std::size_t end = text_.find(',', pos_);
  if (end == std::string::npos) end = text_.size();
  float value = parseLeadingNumber(std::string_view(text_).substr(pos_, end - pos_));
  pos_ = end;
  skipSeparator();
  return value;
}

std::string InputLine::text() {
  skipBlanks();
  std::string item;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos) close = text_.size();
    item = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = std::min(close + 1, text_.size());
  } else {
    std::size_t end = text_.find(',', pos_);
    if (end == std::string::npos) end = text_.size();
    item = text_.substr(pos_, end - pos_);
    pos_ = end;
  }
  skipSeparator();
  return item;
}

// ---- Console ----

Console::Console(Terminal& terminal) : terminal_(terminal) { clear(); }

void Console::clear() {
  screen_.fill(Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)});
  row_ = 1;
  col_ = 1;
}

void Console::setColours(int foreground, int background) {
  setForeground(foreground);
  setBackground(background);
}

void Console::setForeground(int foreground) { fg_ = std::clamp(foreground, 0, 31); }

void Console::setBackground(int background) { bg_ = std::clamp(background, 0, 15); }

void Console::locate(int row, int column) {
  row_ = std::clamp(row, 1, Screen::kRows);
  col_ = std::clamp(column, 1, Screen::kColumns);
}

void Console::newLine() {
  col_ = 1;
  if (++row_ > Screen::kRows) {
    screen_.scrollUp(Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)});
    row_ = Screen::kRows;
    ++scrolls_;
  }
}

void Console::putChar(char c) {
  if (col_ > Screen::kColumns) newLine();
  Cell& cell = screen_.at(row_, col_);
  cell.ch = c == '\0' ? ' ' : c;
  cell.fg = static_cast<unsigned char>(fg_);
  cell.bg = static_cast<unsigned char>(bg_);
  ++col_;
}

void Console::print(std::string_view text) {
  if (text.empty()) return;
  if (col_ > 1 && col_ + static_cast<int>(text.size()) - 1 > Screen::kColumns) newLine();
  for (char c : text) putChar(c);
}

void Console::endLine() { newLine(); }

void Console::tab(int column) {
  column = std::clamp(column, 1, Screen::kColumns);
  if (col_ > column) {
    newLine();
  }
  while (col_ < column) putChar(' ');
}

void Console::spaces(int count) {
  for (int i = 0; i < count; ++i) putChar(' ');
}

void Console::printNumber(float value) { print(formatNumber(value)); }

void Console::printMasked(float value, PictureMask mask) { print(formatMasked(value, mask)); }

void Console::show() { terminal_.show(screen_, row_, col_); }

InputLine Console::readLine(std::string_view prompt, bool questionMark, bool stayOnRow, std::size_t maxLength) {
  print(prompt);
  if (questionMark) print("? ");
  std::string text;
  struct Place {
    int row, col;
    long scrolls;
  };
  std::vector<Place> places;
  for (;;) {
    show();
    Key key = terminal_.waitKey();
    if (key.extended) continue;
    if (key.code == Key::kEnter) break;
    if (key.code == Key::kBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      Place p = places.back();
      places.pop_back();
      int row = p.row - static_cast<int>(scrolls_ - p.scrolls);
      if (row >= 1) {
        screen_.at(row, p.col) = Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
        row_ = row;
        col_ = p.col;
      }
      continue;
    }
    if (key.code < 32 || key.code > 126 || text.size() >= std::min(maxLength, kMaxLine)) continue;
    if (col_ > Screen::kColumns) newLine();
    places.push_back(Place{row_, col_, scrolls_});
    putChar(static_cast<char>(key.code));
    text.push_back(static_cast<char>(key.code));
  }
  if (!stayOnRow) newLine();
  return InputLine(std::move(text));
}

std::string Console::readKey() {
  Key key = waitKey();
  return std::string(1, key.extended ? '\0' : static_cast<char>(key.code));
}

std::string Console::pollKey() {
  show();
  std::optional<Key> key = terminal_.pollKey();
  if (!key) return {};
  if (key->extended) return std::string{'\0', static_cast<char>(key->code)};
  return std::string(1, static_cast<char>(key->code));
}

Key Console::waitKey() {
  show();
  return terminal_.waitKey();
}

void Console::discardKeys() { terminal_.discardKeys(); }

void Console::pause(double count) {
  volatile double step = 0;
  for (double i = 1; i <= count; i += 1) step = i;
  (void)step;
}

}  // namespace marola
