/*
 * Turns the argument list into a single action, with an error text when the arguments cannot be
 * used, and supplies the version and help texts. It neither prints nor exits: main acts on the
 * returned action and writes the strings out.
 */
#include "shell/command_line.hpp"

#include "shell/version.hpp"

namespace marola {

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine command;
  // No arguments leaves the default action, interactive.
  if (arguments.empty()) return command;
  const std::string_view first = arguments.front();
  if (first == "-h" || first == "--help") {
    command.action = CommandLine::Action::help;
  } else if (first == "-V" || first == "--version") {
    command.action = CommandLine::Action::version;
  } else if (first == "pvt-tables") {
    // This branch has to return before the count test below, which would reject the subcommand's
    // own options.
    command.action = CommandLine::Action::pvtTables;
    return command;  // the subcommand reads the rest
  } else {
    command.action = CommandLine::Action::usageError;
    // "-x" gives "unknown option '-x'" and "foo" gives "unknown argument 'foo'"; an empty argument
    // takes the second form.
    command.error = (first.starts_with('-') ? "unknown option '" : "unknown argument '") + std::string(first) + "'";
    return command;
  }
  // Only help and version get this far, and both must stand alone: "--help --version" replaces the
  // action with a usage error that names "--version".
  if (arguments.size() > 1) {
    command.action = CommandLine::Action::usageError;
    command.error = "unexpected argument '" + std::string(arguments[1]) + "' after " + std::string(first);
  }
  return command;
}

// The line end is part of the text, as main writes it with fputs, which adds none.
std::string versionText() { return std::string("marola ") + MAROLA_VERSION + "\n"; }

std::string usageText() {
  // The adjacent literals join into one string, so each line needs its own \n. An option added to
  // parseCommandLine has to be listed here by hand.
  return "Usage: marola [--help | --version]\n"
         "       marola pvt-tables [options]\n"
         "\n"
         "An interactive calculator of reservoir fluid and rock properties: gas,\n"
         "oil, water and rock correlations in oilfield units, one screen at a time,\n"
         "in a terminal of at least 80 columns by 25 rows. Started without\n"
         "arguments it shows its title screen and main menu.\n"
         "\n"
         "Options:\n"
         "  -h, --help      print this help and exit\n"
         "  -V, --version   print the version and exit\n"
         "\n"
         "Commands:\n"
         "  pvt-tables      write black-oil tables for a reservoir simulator deck\n"
         "                  (see 'marola pvt-tables --help')\n"
         "\n"
         "Keys: type a number and Enter at a prompt; in the data-entry form Up and\n"
         "Down move the marker, Enter takes a retyped value, Esc calculates.\n"
         "Ctrl-C ends the program at once.\n"
         "\n"
         "Files: gasprop (component properties, read from the current directory or\n"
         "from where marola is installed) and data files, saved and loaded in the\n"
         "current directory under names you type.\n"
         "\n"
         "See marola(1) for more.\n";
}

}  // namespace marola
