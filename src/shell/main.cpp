// marola: reservoir fluid and rock properties, one screen at a time.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <streambuf>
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

// An output stream buffer over a C stream. The pvt-tables command writes
// through std::ostream; built on stdout and stderr only when that command
// runs, its streams spare every other start the standard streams' set-up
// (std::cout and the rest, with their locale), which <iostream> would run
// before main.
class StdioBuffer : public std::streambuf {
 public:
  explicit StdioBuffer(std::FILE* file) : file_(file) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    return std::fputc(traits_type::to_char_type(c), file_) == EOF ? traits_type::eof() : c;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<std::size_t>(count), file_));
  }
  int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

 private:
  std::FILE* file_;
};

int runPvtTables(std::span<const std::string_view> arguments) {
  StdioBuffer outBuffer(stdout);
  StdioBuffer errBuffer(stderr);
  std::ostream out(&outBuffer);
  std::ostream err(&errBuffer);
  const int status = marola::runPvtTablesCommand(arguments, out, err, marola::versionText());
  out.flush();
  err.flush();
  return status;
}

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
      return runPvtTables(std::span<const std::string_view>(arguments).subspan(1));
    case marola::CommandLine::Action::usageError:
      break;
  }
  std::fprintf(stderr, "marola: %s\nTry 'marola --help' for more.\n", command.error.c_str());
  return marola::kExitUsage;
}
