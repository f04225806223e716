// The pvt-tables subcommand of the program: the command line hands it the
// arguments after its name, and the built program keeps its streams apart.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_line.hpp"
#include "support/temp_folder.hpp"

namespace marola {
namespace {

using marola::testing::readBytes;

// The status stays -1 when the program could not be started or did not end by exiting, so a crash
// cannot pass for one of the expected statuses.
struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

// A full set of inputs that the program accepts. Option and value are separate items which the
// test joins with single spaces, and it later searches that text for "--porosity 20", so a changed
// porosity here must be changed there too.
std::vector<std::string> lightArguments() {
  return {"--gas-gravity", "0.75", "--oil-gravity", "35", "--separator-pressure", "100",
          "--separator-temperature", "80", "--temperature", "180", "--initial-gas-oil-ratio", "500",
          "--co2", "0.01", "--h2s", "0.005", "--n2", "0.005", "--salt", "30000", "--porosity", "20",
          "--pressure-min", "500", "--pressure-max", "4000", "--rows", "15"};
}

TEST(PvtTablesArguments, TheCommandLineHandsTheRestToTheSubcommand) {
  const std::vector<std::string_view> arguments = {"pvt-tables", "--rows", "3"};
  const CommandLine command = parseCommandLine(arguments);
  EXPECT_EQ(command.action, CommandLine::Action::pvtTables);
  EXPECT_EQ(command.error, "");
}

// The built program: the subcommand's statuses, the tables on standard
// output and the messages on standard error only.
TEST(PvtTablesProgram, StatusesAndStreams) {
  const testing::TempFolder folder("marola-pvt");
  const std::string errFile = (folder / "stderr.txt").string();
  // A pipe from popen carries one stream, so standard error goes to a file to be checked apart
  // from standard output. Input from /dev/null keeps the program from waiting for a keyboard.
  auto program = [&errFile](const std::string& arguments) {
    CommandRun run;
    FILE* pipe = popen((std::string(MAROLA_EXE) + " pvt-tables " + arguments + " </dev/null 2>" + errFile).c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    // pclose waits for the end of the run, so the error file is complete before it is read. Its
    // result is a wait status, not the exit code, hence the macros.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readBytes(errFile);
    std::remove(errFile.c_str());
    return run;
  };
  std::string light;
  for (const std::string& a : lightArguments()) light += a + " ";

  const CommandRun written = program(light);
  EXPECT_EQ(written.status, 0);
  // rfind with position 0 matches at the very start or not at all. The last character of
  // versionText() is cut so that the full stop follows the version directly.
  EXPECT_EQ(written.out.rfind("-- Black-oil PVT tables, FIELD units, written by " +
                                  versionText().substr(0, versionText().size() - 1) + ".\n",
                              0),
            0u)
      << written.out;
  EXPECT_EQ(written.err, "");

  EXPECT_EQ(program(light + "--porosity=40").status, 2);  // given twice
  // The replace changes light itself: the 13 characters of "--porosity 20" give way to 40, which
  // the rock compressibility refuses. A refused value ends with 1, a wrong command line with 2.
  const CommandRun range = program(light.replace(light.find("--porosity 20"), 13, "--porosity 40"));
  EXPECT_EQ(range.status, 1);
  EXPECT_EQ(range.out, "");
  EXPECT_EQ(range.err,
            "marola pvt-tables: rock compressibility: --porosity 40 % is outside 2 to 26 %\n"
            "marola pvt-tables: no tables written.\n");

  const CommandRun usage = program("");
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_NE(usage.err.find("Try 'marola pvt-tables --help' for more."), std::string::npos) << usage.err;
}

}  // namespace
}  // namespace marola
