// The tools write their files as the program writes its own: whole under a
// name of their own choosing in the folder, then renamed into place, so a
// failed run leaves the older files as they were and no file of the user's
// is taken for a temporary one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace {

using marola::testing::readBytes;
using marola::testing::writeBytes;

namespace fs = std::filesystem;
using marola::testing::TempFolder;

const fs::path kRoot = MAROLA_SOURCE_DIR;

std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The exit status of a command run by bash, its output to `log`; with
// `fileBlocks` > 0, files it writes may not grow past that many kilobytes
// (the write fails as on a full disk).
int run(const std::string& command, const fs::path& log, int fileBlocks = 0) {
  std::string script = command + " >'" + log.string() + "' 2>&1";
  if (fileBlocks > 0) script = "trap '' XFSZ; ulimit -f " + std::to_string(fileBlocks) + "; " + script;
  const int status = std::system(("bash -c \"" + script + "\"").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ToolFiles, MakeGaspropLeavesAFileNamedLikeATemporaryOneAlone) {
  TempFolder folder("marola-tools");
  writeBytes(folder / "gasprop.tmp", "the user's own\n");
  const std::string command = std::string(MAROLA_MAKE_GASPROP) + " " + (kRoot / "data/components.csv").string() +
                              " " + (folder / "gasprop").string();
  ASSERT_EQ(run(command, folder / "log"), 0) << readBytes(folder / "log");
  EXPECT_EQ(readBytes(folder / "gasprop"), readBytes(fs::path(MAROLA_EXE).parent_path() / "gasprop"));
  EXPECT_EQ(readBytes(folder / "gasprop.tmp"), "the user's own\n");
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"gasprop", "gasprop.tmp", "log"}));

  // A write that fails part-way keeps the older file.
  writeBytes(folder / "gasprop", "older\n");
  EXPECT_EQ(run(command, folder / "log", 1), 1);
  EXPECT_EQ(readBytes(folder / "gasprop"), "older\n");
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"gasprop", "gasprop.tmp", "log"}));
}

TEST(ToolFiles, ValidateReplacesThePageAndTheReadmeWholeOrNotAtAll) {
  TempFolder folder("marola-tools");
  fs::create_directory(folder / "docs");
  const std::vector<std::string> written = {"docs/validation.md", "docs/validation_figures.csv",
                                            "docs/validation_z.dat", "README.md"};
  const std::string readme = "# x\n<!-- validation:begin -->\nold figures\n<!-- validation:end -->\nrest\n";
  for (const std::string& name : written) writeBytes(folder / name, name == "README.md" ? readme : "older\n");
  const std::string command = std::string(MAROLA_VALIDATE) + " " + (kRoot / "data/validation").string() + " " +
                              (folder / "docs").string() + " abc1234 " + (folder / "README.md").string();

  // A run that cannot write its files whole (the page is larger than 1 KB)
  // leaves every one as it was.
  EXPECT_EQ(run(command, folder / "log", 1), 1);
  for (const std::string& name : written)
    EXPECT_EQ(readBytes(folder / name), name == "README.md" ? readme : "older\n") << name;

  // A run that writes them puts new files in place, not the old ones
  // rewritten: a second name for an old file still holds what it held.
  for (const std::string& name : written) fs::create_hard_link(folder / name, folder / (name + ".before"));
  ASSERT_EQ(run(command, folder / "log"), 0) << readBytes(folder / "log");
  for (const std::string& name : written) {
    EXPECT_EQ(readBytes(folder / (name + ".before")), name == "README.md" ? readme : "older\n") << name;
    EXPECT_NE(readBytes(folder / name), readBytes(folder / (name + ".before"))) << name;
  }
  const std::string page = readBytes(folder / "docs/validation.md");
  EXPECT_NE(page.find("commit `abc1234`"), std::string::npos) << page;
  EXPECT_EQ(readBytes(folder / "README.md").rfind("# x\n<!-- validation:begin -->\nMeasured on", 0), 0u);
  EXPECT_EQ(names(folder / "docs"),
            (std::vector<std::string>{"validation.md", "validation.md.before", "validation_figures.csv",
                                      "validation_figures.csv.before", "validation_z.dat", "validation_z.dat.before"}));
}

}  // namespace
