#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace marola::testing {

// A folder of the test's own, made under the system's temporary folder with
// a name no other test or test run shares, and removed with all it holds
// when the object goes (folders a test made read-only included). Tests
// never write fixed names in the shared temporary folder: two suites run
// at once would trip over each other.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "marola-test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  std::string string() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// The bytes of a file as they stand (empty when it cannot be read), and a
// file written with exactly `bytes`.
std::string readBytes(const std::filesystem::path& name);
void writeBytes(const std::filesystem::path& name, std::string_view bytes);

}  // namespace marola::testing
