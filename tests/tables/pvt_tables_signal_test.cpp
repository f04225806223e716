// A signal that stops the table command while it writes its file: the
// temporary file beside the output goes with it, the old file stays whole,
// and the program ends as the signal says.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

extern char** environ;

namespace marola {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// The light oil with the most rows the command takes: some 3 MB to write
// and flush to disk.
std::vector<std::string> largeTableArguments(const std::string& output) {
  return {MAROLA_EXE, "pvt-tables", "--gas-gravity", "0.75", "--oil-gravity", "35", "--separator-pressure", "100",
          "--separator-temperature", "80", "--temperature", "180", "--initial-gas-oil-ratio", "500", "--co2", "0.01",
          "--h2s", "0.005", "--n2", "0.005", "--salt", "30000", "--porosity", "20", "--pressure-min", "500",
          "--pressure-max", "4000", "--rows", "10000", "--output", output};
}

// Runs the command writing into `folder`; as soon as a temporary file
// appears there, sends `signal`. The wait status, or -1.
int runAndSignalDuringTheWrite(const std::filesystem::path& folder, const std::filesystem::path& output, int signal,
                               bool& sent) {
  sent = false;
  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch < 0) return -1;
  if (::inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0) {
    ::close(watch);
    return -1;
  }
  std::vector<std::string> arguments = largeTableArguments(output.string());
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The three signals at their default actions and let through, whatever
  // the test runner set.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&defaults, s);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, MAROLA_EXE, &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    ::close(watch);
    return -1;
  }
  alignas(inotify_event) std::array<char, 4096> buffer{};
  for (int polls = 0; polls < 600 && !sent; ++polls) {
    pollfd p{watch, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) {
      int status = 0;
      if (::waitpid(child, &status, WNOHANG) == child) {
        ::close(watch);
        return status;  // ended before it made the file
      }
      continue;
    }
    const ssize_t n = ::read(watch, buffer.data(), buffer.size());
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      if (event->len > 0 && std::string(event->name).rfind(".marola-", 0) == 0 && !sent) {
        ::kill(child, signal);
        sent = true;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  ::close(watch);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return status;
}

TEST(PvtTablesSignals, ASignalDuringTheWriteRemovesTheTemporaryFileAndKeepsTheOldFile) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    int caught = 0;
    // The signal may come too late, after the file is in place (then the
    // new tables are there whole); it is sent again to a new run.
    for (int attempt = 0; attempt < 20 && caught == 0; ++attempt) {
      const TempFolder temp("marola-signal");
      const std::filesystem::path output = temp / "pvt.inc";
      writeBytes(output, "kept\n");
      bool sent = false;
      const int status = runAndSignalDuringTheWrite(temp.path(), output, signal, sent);
      ASSERT_NE(status, -1) << "the command could not be run and watched";
      ASSERT_TRUE(sent) << "no temporary file was seen";
      const auto entries = std::distance(std::filesystem::directory_iterator(temp.path()), {});
      if (WIFEXITED(status)) {
        // Written whole before the signal came.
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(readBytes(output).rfind("-- Black-oil PVT tables", 0), 0u);
        EXPECT_EQ(entries, 1);
        continue;
      }
      ++caught;
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), signal) << "ended by its default action";
      EXPECT_EQ(readBytes(output), "kept\n") << "the old file stays whole";
      EXPECT_EQ(entries, 1) << "the temporary file is removed, signal " << signal;
    }
    EXPECT_EQ(caught, 1) << "signal " << signal << " never came during the write";
  }
}

}  // namespace
}  // namespace marola
