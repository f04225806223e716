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

std::string InputLine::field() {
  skipBlanks();
  std::size_t end = text_.find(',', pos_);
  if (end == std::string::npos) end = text_.size();
  std::string item = text_.substr(pos_, end - pos_);
  item.erase(item.find_last_not_of(' ') + 1);
  pos_ = end;
  skipSeparator();
  return item;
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

// ---- Numbers read whole ----

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The digits of a reply written with thousands separators ("3,000",
// "-1 250 000.5", "12'500"): the same reply without them, or "" when the
// reply is not digit groups of three after a first group of one to three.
std::string withoutThousandsSeparators(std::string_view reply) {
  std::size_t i = 0;
  std::string out;
  if (i < reply.size() && (reply[i] == '+' || reply[i] == '-')) out.push_back(reply[i++]);
  std::size_t groupStart = i;
  while (i < reply.size() && isDigit(reply[i])) out.push_back(reply[i++]);
  std::size_t lead = i - groupStart;
  if (lead < 1 || lead > 3 || i >= reply.size()) return {};
  const char separator = reply[i];
  if (separator != ',' && separator != ' ' && separator != '\'' && separator != '_') return {};
  int groups = 0;
  while (i < reply.size() && reply[i] == separator) {
    ++i;
    std::size_t start = i;
    while (i < reply.size() && isDigit(reply[i])) out.push_back(reply[i++]);
    if (i - start != 3) return {};
    ++groups;
  }
  if (groups == 0) return {};
  if (i < reply.size() && reply[i] == '.') {
    out.push_back(reply[i++]);
    while (i < reply.size() && isDigit(reply[i])) out.push_back(reply[i++]);
  }
  return i == reply.size() ? out : std::string();
}

}  // namespace

std::optional<float> parseWholeNumber(std::string_view reply) {
  std::string_view text = trimBlanks(reply);
  if (text.empty()) return 0.0f;
  std::size_t consumed = 0;
  float value = parseLeadingNumber(text, &consumed);
  if (consumed != text.size()) return std::nullopt;
  return value;
}

std::string refusedNumberMessage(std::string_view reply) {
  constexpr std::size_t kLongest = 79;
  constexpr std::size_t kShown = 20;
  std::string_view text = trimBlanks(reply);
  std::string shown(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  std::string head = "Not a number: \"" + shown + "\".";
  std::string plain = withoutThousandsSeparators(text);
  if (plain.empty()) return head + " Type digits, e.g. 1500 or 1.5E3.";
  std::string hint = head + " Type it without separators: " + plain;
  return hint.size() <= kLongest ? hint : head + " Type it without separators.";
}

std::vector<std::string> wrapWords(std::string_view text, int width) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(i, end - i);
    i = end;
    if (!line.empty() && line.size() + 1 + word.size() <= w) {
      line += ' ';
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    while (word.size() > w) {
      // A path is cut after a "/", where one fits.
      std::size_t cut = word.substr(0, w).rfind('/');
      cut = (cut == std::string_view::npos || cut == 0) ? w : cut + 1;
      lines.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    line = std::string(word);
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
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
  return editLine({}, stayOnRow, maxLength);
}

InputLine Console::editLine(std::string_view typed, bool stayOnRow, std::size_t maxLength) {
  std::string text;
  struct Place {
    int row, col;
    long scrolls;
  };
  std::vector<Place> places;
  std::size_t pressed = 0;
  bool lost = false;
  for (;;) {
    Key key;
    if (pressed < typed.size()) {
      key = Key::ordinary(static_cast<unsigned char>(typed[pressed++]));
    } else {
      show();
      key = terminal_.waitKey();
    }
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
    if (key.code < 32) continue;  // a control key, not a character
    if (key.code > 126 || text.size() >= std::min(maxLength, kMaxLine)) {
      lost = true;
      continue;
    }
    if (col_ > Screen::kColumns) newLine();
    places.push_back(Place{row_, col_, scrolls_});
    putChar(static_cast<char>(key.code));
    text.push_back(static_cast<char>(key.code));
  }
  if (!stayOnRow) newLine();
  return InputLine(std::move(text), lost);
}

float Console::readNumber(std::string_view prompt, int messageRow) {
  return readNumberAt(prompt, true, {}, kMaxLine, messageRow);
}

float Console::readNumberOver(std::string_view typed, std::size_t maxLength, int messageRow) {
  return readNumberAt({}, false, typed, maxLength, std::max(messageRow, 1));
}

float Console::readNumberAt(std::string_view prompt, bool questionMark, std::string_view typed,
                            std::size_t maxLength, int messageRow) {
  float value = 0;
  readInPlace(prompt, questionMark, typed, maxLength, messageRow, [&value](const InputLine& reply) {
    const std::optional<float> number = parseWholeNumber(reply.raw());
    if (!number) return std::optional<std::string>(refusedNumberMessage(reply.raw()));
    value = *number;
    return std::optional<std::string>();
  });
  return value;
}

InputLine Console::readCheckedLine(const Refusal& refusal) { return readInPlace({}, true, {}, kMaxLine, 0, refusal); }

InputLine Console::readInPlace(std::string_view prompt, bool questionMark, std::string_view typed,
                               std::size_t maxLength, int messageRow, const Refusal& refusal) {
  // Row 0: the message goes on the row below the prompt's.
  const bool below = messageRow == 0;
  messageRow = std::clamp(messageRow, 1, Screen::kRows);
  Screen before = screen_;
  int row = row_;
  const int col = col_;
  const int fg = fg_;
  const int bg = bg_;
  bool refused = false;
  for (;;) {
    print(prompt);
    if (questionMark) print("? ");
    const int promptRow = row_;
    // The reply stays on the prompt's row.
    std::size_t room = std::min(static_cast<std::size_t>(std::max(Screen::kColumns - col_ + 1, 1)), maxLength);
    InputLine reply = editLine(refused ? std::string_view() : typed, true, room);
    std::optional<std::string> message = refusal(reply);
    if (!message) {
      if (refused) {
        for (int column = 1; column <= Screen::kColumns; ++column)
          screen_.at(messageRow, column) = before.at(messageRow, column);
      }
      endLine();
      return reply;
    }
    screen_ = before;
    fg_ = fg;
    bg_ = bg;
    if (below && !refused) {
      // A prompt on the last row makes room below it as printing does: the
      // screen scrolls up a row, as it would after the reply anyway.
      int shift = 0;
      if (promptRow == Screen::kRows) {
        screen_.scrollUp(Cell{' ', static_cast<unsigned char>(fg), static_cast<unsigned char>(bg)});
        ++scrolls_;
        shift = 1;
        before = screen_;
      }
      row = std::max(row - shift, 1);
      messageRow = promptRow - shift + 1;
    }
    refused = true;
    locate(messageRow, 1);
    spaces(Screen::kColumns);
    locate(messageRow, 1);
    print(*message);
    locate(row, col);
  }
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
