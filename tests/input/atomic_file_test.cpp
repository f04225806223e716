#include "input/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace marola {
namespace {

using marola::testing::readBytes;
using marola::testing::writeBytes;

namespace fs = std::filesystem;
using testing::TempFolder;

// Every entry under `folder`, as relative paths, with where each link leads.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string line = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) line += " -> " + fs::read_symlink(entry.path()).string();
    out.push_back(line);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A symbolic link that leads to no file, round in a loop, or to what is not
// a regular file is refused as such and left as it was: never replaced by a
// file of its own.
TEST(AtomicWrite, ALinkThatLeadsToNoFileIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // name, where it leads
    const char* message;
  };
  const std::vector<Case> cases = {
      {"to a missing file", {{"link.dat", "missing.dat"}}, "it is a symbolic link that leads to no file"},
      {"to a missing file in a read-only folder", {{"link.dat", "ro/missing.dat"}},
       "it is a symbolic link that leads to no file"},
      {"through a missing folder", {{"link.dat", "nowhere/x.dat"}}, "it is a symbolic link that leads to no file"},
      {"to a link to a missing file", {{"link.dat", "next.dat"}, {"next.dat", "/nonexistent/x.dat"}},
       "it is a symbolic link that leads to no file"},
      {"in a loop of two", {{"link.dat", "other.dat"}, {"other.dat", "link.dat"}},
       "it is a symbolic link that leads round in a loop"},
      {"to itself", {{"link.dat", "link.dat"}}, "it is a symbolic link that leads round in a loop"},
      {"to a folder", {{"link.dat", "ro"}}, "Is a directory"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    fs::create_directory(folder / "ro");
    for (auto [name, target] : c.links) fs::create_symlink(target, folder / name);
    fs::permissions(folder / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    const std::vector<std::string> before = entries(folder.path());

    EXPECT_EQ(writeFileAtomically(folder / "link.dat", "new\r\n"), c.message) << c.what;
    EXPECT_EQ(entries(folder.path()), before) << c.what;
  }
}

// A link to a regular file is written through: the file it leads to is
// replaced with its permissions, and the links stay as they were.
TEST(AtomicWrite, ALinkToAFileWritesThatFileAndStays) {
  TempFolder folder;
  fs::create_directory(folder / "sub");
  writeBytes(folder / "sub/real.dat", "older\r\n");
  fs::permissions(folder / "sub/real.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("sub/real.dat", folder / "next.dat");
  fs::create_symlink(folder / "next.dat", folder / "link.dat");

  EXPECT_EQ(writeFileAtomically(folder / "link.dat", "new\r\n"), std::nullopt);
  EXPECT_EQ(readBytes(folder / "sub/real.dat"), "new\r\n");
  EXPECT_EQ(fs::status(folder / "sub/real.dat").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"link.dat -> " + (folder / "next.dat").string(),
                                                              "next.dat -> sub/real.dat", "sub", "sub/real.dat"}));
}

// What `write` returns, run as a user without the powers of root (whose
// writes no folder permission stops); nullopt when no such user can be had.
std::optional<std::string> asOrdinaryUser(const std::function<std::string()>& write) {
  if (geteuid() != 0) return write();
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(channel[0]);
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(77);
    const std::string answer = write();
    const ssize_t written = ::write(channel[1], answer.data(), answer.size());
    _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

// A link to a file in a folder that cannot be written: the new file cannot
// be put in its place, and the fault says that the name is a link.
TEST(AtomicWrite, ALinkIntoAReadOnlyFolderIsRefusedAsALink) {
  TempFolder folder;
  fs::create_directory(folder / "ro");
  writeBytes(folder / "ro/real.dat", "older\r\n");
  writeBytes(folder / "ro/plain.dat", "older\r\n");
  fs::create_symlink("ro/real.dat", folder / "link.dat");
  fs::permissions(folder / "ro/real.dat", fs::perms::all);
  fs::permissions(folder / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
  fs::permissions(folder.path(), fs::perms::all);  // for the ordinary user
  const std::vector<std::string> before = entries(folder.path());

  const std::optional<std::string> throughLink = asOrdinaryUser([&folder] {
    return writeFileAtomically(folder / "link.dat", "new\r\n").value_or("written");
  });
  if (!throughLink) GTEST_SKIP() << "no user without the powers of root to run as";
  EXPECT_EQ(*throughLink, "it is a symbolic link into a folder that cannot be written");
  // The same folder named directly: the system's own words.
  EXPECT_EQ(asOrdinaryUser([&folder] {
              return writeFileAtomically(folder / "ro/plain.dat", "new\r\n").value_or("written");
            }),
            "Permission denied");
  EXPECT_EQ(entries(folder.path()), before);
  EXPECT_EQ(readBytes(folder / "ro/real.dat"), "older\r\n");
}

}  // namespace
}  // namespace marola
