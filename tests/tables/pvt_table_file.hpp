#pragma once

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace marola::testing {

// An include file read back by keyword: each keyword's rows of numbers, in
// order, comments and slashes dropped. A PVTO row of four numbers opens a
// saturated record; a row of three continues its undersaturated branch.
struct TableFile {
  std::map<std::string, std::vector<std::vector<double>>> rows;

  explicit TableFile(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::string keyword;
    while (std::getline(in, line)) {
      if (line.rfind("--", 0) == 0) continue;
      std::istringstream words(line);
      std::string word;
      std::vector<double> numbers;
      bool name = false;
      while (words >> word) {
        if (word == "/") continue;
        if (std::isalpha(static_cast<unsigned char>(word[0]))) {
          keyword = word;
          name = true;
          break;
        }
        numbers.push_back(std::stod(word));
      }
      if (!name && !numbers.empty()) rows[keyword].push_back(numbers);
    }
  }

  const std::vector<std::vector<double>>& of(const std::string& keyword) const { return rows.at(keyword); }

  // The PVTO row at `pressure` (saturated or on the branch), as
  // {Rs (saturated rows only, else -1), P, Bo, mu}.
  std::vector<double> oilRowAt(double pressure) const {
    for (const std::vector<double>& r : of("PVTO")) {
      if (r.size() == 4 && r[1] == pressure) return r;
      if (r.size() == 3 && r[0] == pressure) return {-1, r[0], r[1], r[2]};
    }
    return {};
  }
  std::vector<double> gasRowAt(double pressure) const {
    for (const std::vector<double>& r : of("PVDG"))
      if (r[0] == pressure) return r;
    return {};
  }
};

}  // namespace marola::testing
