#pragma once

// What OPM Flow's tests read: whether a program is on the PATH, the exit
// status of a shell command, and the items and keyword records of a
// formatted ECLIPSE file (convertECL's FSMSPEC, FUNSMRY, ...).

#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace marola::testing {

inline bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The exit status of a shell command.
inline int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The items of a formatted ECLIPSE file: quoted texts and numbers.
inline std::vector<std::string> items(const std::string& text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (text[i] == '\'') {
      const std::size_t end = text.find('\'', i + 1);
      std::string word = text.substr(i + 1, end - i - 1);
      word.erase(word.find_last_not_of(' ') + 1);
      out.push_back(word);
      i = end + 1;
    } else {
      const std::size_t end = text.find_first_of(" \t\r\n", i);
      out.push_back(text.substr(i, end - i));
      i = end == std::string::npos ? text.size() : end;
    }
  }
  return out;
}

// Every record named `keyword` in a formatted file: name, count, type, then
// the count items.
inline std::vector<std::vector<std::string>> records(const std::string& text, const std::string& keyword) {
  const std::vector<std::string> all = items(text);
  std::vector<std::vector<std::string>> found;
  for (std::size_t i = 0; i + 2 < all.size(); ++i) {
    if (all[i] != keyword) continue;
    const std::size_t count = std::stoul(all[i + 1]);
    found.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(i + 3),
                       all.begin() + static_cast<std::ptrdiff_t>(i + 3 + count));
    i += 2 + count;
  }
  return found;
}

}  // namespace marola::testing
