/*
 * Turns a screen, or a span of its rows, into strings that a test can compare whole. The text and
 * colour dumps both go by rows and columns counted from 1 and end a row with the same mark, so
 * their rows line up cell by cell.
 */
#include "support/screen_text.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace marola::testing {

std::string screenText(const Screen& screen, int first, int last) {
  std::string out;
  for (int row = first; row <= last; ++row) out += screen.rowText(row) + "|\n";
  return out;
}

std::string screenText(const Screen& screen) { return screenText(screen, 1, Screen::kRows); }

std::string screenTextLike(const Screen& screen, int first, std::string_view expected) {
  // Counts newlines, so a last line of `expected` without one is not fetched: two newlines from
  // row 5 give rows 5 and 6.
  const auto rows = std::count(expected.begin(), expected.end(), '\n');
  return screenText(screen, first, first - 1 + static_cast<int>(rows));
}

std::string screenColours(const Screen& screen, int first, int last) {
  std::map<std::pair<int, int>, char> letters;
  // The map sorts its keys by colour number; this list keeps the order of first appearance for the
  // legend.
  std::vector<std::pair<int, int>> order;
  std::string rows;
  for (int row = first; row <= last; ++row) {
    for (int col = 1; col <= Screen::kColumns; ++col) {
      const Cell& cell = screen.at(row, col);
      std::pair<int, int> key{cell.fg, cell.bg};
      auto it = letters.find(key);
      if (it == letters.end()) {
        it = letters.emplace(key, static_cast<char>('a' + letters.size())).first;
        order.push_back(key);
      }
      rows.push_back(it->second);
    }
    rows += "|\n";
  }
  std::string legend;
  for (const auto& key : order) {
    if (!legend.empty()) legend += ' ';
    legend += std::string(1, letters[key]) + "=" + std::to_string(key.first) + "/" + std::to_string(key.second);
  }
  return legend + "\n" + rows;
}

std::string rowText(const Screen& screen, int row) {
  std::string text = screen.rowText(row);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace marola::testing
