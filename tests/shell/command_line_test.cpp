#include "shell/command_line.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace marola {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, TheFirstArgumentDecides) {
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    const char* error;
  };
  const Case cases[] = {
      {{}, Action::interactive, ""},
      {{"--help"}, Action::help, ""},
      {{"-h"}, Action::help, ""},
      {{"--version"}, Action::version, ""},
      {{"-V"}, Action::version, ""},
      {{"--colour"}, Action::usageError, "unknown option '--colour'"},
      {{"-x"}, Action::usageError, "unknown option '-x'"},
      {{"gasprop"}, Action::usageError, "unknown argument 'gasprop'"},
      {{""}, Action::usageError, "unknown argument ''"},
      {{"--help", "now"}, Action::usageError, "unexpected argument 'now' after --help"},
      {{"--version", "-h"}, Action::usageError, "unexpected argument '-h' after --version"},
  };
  for (const Case& c : cases) {
    CommandLine command = parseCommandLine(c.arguments);
    std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments.front());
    EXPECT_EQ(command.action, c.action) << shown;
    EXPECT_EQ(command.error, c.error) << shown;
  }
}

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// The built program with `arguments`, standard input not a terminal.
ProgramRun runProgram(const std::string& arguments) {
  const testing::TempFolder folder("marola-args");
  const std::string errFile = (folder / "stderr.txt").string();
  std::string command = std::string(MAROLA_EXE) + " " + arguments + " </dev/null 2>" + errFile;
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* err = std::fopen(errFile.c_str(), "r")) {
    while ((n = fread(buf.data(), 1, buf.size(), err)) > 0) run.err.append(buf.data(), n);
    std::fclose(err);
  }
  return run;
}

TEST(CommandLine, TheProgramAnswersHelpAndVersionAndRefusesTheRest) {
  ProgramRun version = runProgram("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("marola [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
  EXPECT_EQ(version.err, "");

  ProgramRun help = runProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: marola [--help | --version]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("  -V, --version   print the version and exit\n"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  ProgramRun unknown = runProgram("--bogus");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "marola: unknown option '--bogus'\nTry 'marola --help' for more.\n");

  ProgramRun extra = runProgram("--version extra");
  EXPECT_EQ(extra.status, 2);
  EXPECT_EQ(extra.out, "");

  // Without arguments it wants a terminal, and says so.
  ProgramRun noTerminal = runProgram("");
  EXPECT_EQ(noTerminal.status, 1);
  EXPECT_NE(noTerminal.err.find("interactive terminal"), std::string::npos) << noTerminal.err;
}

}  // namespace
}  // namespace marola
