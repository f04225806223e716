#pragma once

#include <span>
#include <string>
#include <string_view>

namespace marola {

// What the command line asks for. The first argument decides, in
// parseCommandLine alone: no argument runs the interactive program; an
// option (--help, --version) or a subcommand name ("marola pvt-tables
// [options]", whose own parser reads the arguments after its name) selects
// the rest; anything else is a usage error.
struct CommandLine {
  enum class Action { interactive, help, version, pvtTables, usageError };
  Action action = Action::interactive;
  std::string error;  // usageError: what was wrong, for standard error
};

// `arguments` are the command-line arguments after the program name.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// "marola 0.3.0" and a line end.
std::string versionText();
// The usage, options and keys, for --help.
std::string usageText();

// Exit statuses: 0 done, 2 a command line that cannot be used.
inline constexpr int kExitUsage = 2;

}  // namespace marola
