#pragma once

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace marola::testing {

// An include file read back by keyword: each keyword's rows of numbers, in
// order, comments and slashes dropped; PVTO also as records. A PVTO row of
// four numbers opens a record; a row of three continues its undersaturated
// branch; a slash ends the record.
struct TableFile {
  struct Record {
    std::vector<double> saturated;              // Rs, P, Bo, mu
    std::vector<std::vector<double>> branch;    // P, Bo, mu
  };
  std::map<std::string, std::vector<std::vector<double>>> rows;
  std::vector<Record> records;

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
      if (name || numbers.empty()) continue;
      rows[keyword].push_back(numbers);
      if (keyword != "PVTO") continue;
      if (numbers.size() == 4) {
        records.push_back({numbers, {}});
      } else if (!records.empty()) {
        records.back().branch.push_back(numbers);
      }
    }
  }

  const std::vector<std::vector<double>>& of(const std::string& keyword) const { return rows.at(keyword); }

  // The record whose bubble point prints as `pressure` does (7 digits), or
  // nullptr.
  const Record* recordAt(double pressure) const {
    for (const Record& r : records)
      if (std::fabs(r.saturated[1] - pressure) <= 5e-7 * pressure) return &r;
    return nullptr;
  }
  std::vector<double> gasRowAt(double pressure) const {
    for (const std::vector<double>& r : of("PVDG"))
      if (r[0] == pressure) return r;
    return {};
  }
};

}  // namespace marola::testing
