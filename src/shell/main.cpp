// marola: reservoir fluid and rock properties, one screen at a time.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <span>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/curses_terminal.hpp"
#include "input/session.hpp"
#include "shell/command_line.hpp"
#include "shell/main_menu.hpp"
#include "tables/pvt_tables_command.hpp"

namespace {

std::filesystem::path executableDirectory() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

// The screen's text down to its last non-blank row, for the shell to keep
// once curses has given the terminal back.
void printFinalScreen(const marola::Screen& screen) {
  int last = 0;
  for (int row = 1; row <= marola::Screen::kRows; ++row)
    if (screen.rowText(row).find_first_not_of(' ') != std::string::npos) last = row;
  for (int row = 1; row <= last; ++row) {
    std::string text = screen.rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    std::printf("%s\n", text.c_str());
  }
  std::fflush(stdout);
}

}  // namespace

// The interactive program: title screen, display options, main menu.
static int runInteractive() {
  std::unique_ptr<marola::CursesTerminal> terminal;
  try {
    terminal = std::make_unique<marola::CursesTerminal>();
  } catch (const marola::TerminalUnusable& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }

  marola::Session session(*terminal);
  session.installDirectory = executableDirectory();
  try {
    marola::runMarola(session);
  } catch (const marola::Interrupted& e) {
    terminal->shutdown();
    return 128 + e.signal;
  } catch (const marola::InputClosed&) {
    terminal->shutdown();
    std::fprintf(stderr, "marola: the terminal closed; leaving.\n");
    return 1;
  } catch (const std::exception& e) {
    terminal->shutdown();
    std::fprintf(stderr, "marola: %s\n", e.what());
    return 1;
  }
  terminal->shutdown();
  printFinalScreen(session.console.screen());
  return 0;
}

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const marola::CommandLine command = marola::parseCommandLine(arguments);
  switch (command.action) {
    case marola::CommandLine::Action::interactive:
      return runInteractive();
    case marola::CommandLine::Action::help:
      std::fputs(marola::usageText().c_str(), stdout);
      return 0;
    case marola::CommandLine::Action::version:
      std::fputs(marola::versionText().c_str(), stdout);
      return 0;
    case marola::CommandLine::Action::pvtTables:
      return marola::runPvtTablesCommand(std::span<const std::string_view>(arguments).subspan(1), std::cout,
                                         std::cerr, marola::versionText());
    case marola::CommandLine::Action::usageError:
      break;
  }
  std::fprintf(stderr, "marola: %s\nTry 'marola --help' for more.\n", command.error.c_str());
  return marola::kExitUsage;
}
