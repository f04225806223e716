#pragma once

#include <array>
#include <string>

namespace marola {

// The text screen: 25 rows by 80 columns, counted from 1. Each cell holds a
// character and its colours: foreground 0-31 (16-31 blink) and background
// 0-15 (8-15 show as 0-7).
struct Cell {
  char ch = ' ';
  unsigned char fg = 7;
  unsigned char bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  Screen();

  Cell& at(int row, int col) { return cells_[(row - 1) * kColumns + (col - 1)]; }
  const Cell& at(int row, int col) const { return cells_[(row - 1) * kColumns + (col - 1)]; }

  void fill(const Cell& blank);
  // Moves rows 2-25 up one and blanks row 25 with the given cell.
  void scrollUp(const Cell& blank);

  // The characters of one row, all 80 of them.
  std::string rowText(int row) const;

 private:
  std::array<Cell, kRows * kColumns> cells_;
};

}  // namespace marola
