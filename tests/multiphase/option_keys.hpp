#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace marola::testing {

// The keys that pick main-menu option `option` on a fresh table, type each
// entry of its form line by line (an empty one leaves its field at 0) and
// press Esc to calculate.
inline std::string optionKeys(int option, std::initializer_list<std::string_view> entries) {
  std::string keys = std::to_string(option) + "\r";
  for (std::string_view entry : entries) keys += std::string(entry) + "\r";
  return keys + "<Esc>";
}

// The same with every entry a number typed in full.
inline std::string optionKeys(int option, std::initializer_list<float> entries) {
  std::string keys = std::to_string(option) + "\r";
  for (float entry : entries) {
    char typed[32];
    std::snprintf(typed, sizeof typed, "%.9g", static_cast<double>(entry));
    keys += std::string(typed) + "\r";
  }
  return keys + "<Esc>";
}

}  // namespace marola::testing
