#include "input/atomic_file.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace marola {

namespace {

std::string systemFault(int error) { return std::strerror(error); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false (errno set) when the close reports a failed write.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Permissions for a new file: read and write for all, less the umask.
mode_t newFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The file a name stands for: the name itself, or for a symbolic link the
// file it leads to. A link that leads nowhere is a fault.
struct Destination {
  std::filesystem::path file;
  bool throughLink = false;
  std::optional<std::string> fault;
};

Destination destinationOf(const std::filesystem::path& name) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) {
    // No such name yet: a new file (its folder is checked when the
    // temporary file is made there).
    if (errno == ENOENT) return Destination{name, false, std::nullopt};
    return Destination{name, false, systemFault(errno)};
  }
  if (!S_ISLNK(info.st_mode)) return Destination{name, false, std::nullopt};
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(name, ec);
  if (!ec) return Destination{real, true, std::nullopt};
  const int error = ec.value();
  if (error == ELOOP) return Destination{name, true, std::string("it is a symbolic link that leads round in a loop")};
  if (error == ENOENT || error == ENOTDIR)
    return Destination{name, true, std::string("it is a symbolic link that leads to no file")};
  return Destination{name, true, "it is a symbolic link that cannot be followed (" + systemFault(error) + ")"};
}

// The temporary file a signal removes: its name, prepared before the
// handlers are set, and whether it is there.
constexpr std::array<int, 3> kRemovingSignals = {SIGTERM, SIGINT, SIGHUP};
char gTemporary[4096];
volatile sig_atomic_t gTemporaryThere = 0;
std::array<struct sigaction, kRemovingSignals.size()> gBefore{};
std::array<bool, kRemovingSignals.size()> gCaught{};

// Async-signal-safe: unlink, sigaction and raise only. The signal stays
// blocked while the handler runs, so the one raised again is delivered,
// with the action there was before, as the handler returns.
extern "C" void removeTemporaryOnSignal(int signal) {
  if (gTemporaryThere) {
    ::unlink(gTemporary);
    gTemporaryThere = 0;
  }
  for (std::size_t i = 0; i < kRemovingSignals.size(); ++i) {
    if (kRemovingSignals[i] == signal && gCaught[i]) {
      ::sigaction(signal, &gBefore[i], nullptr);
      gCaught[i] = false;
    }
  }
  ::raise(signal);
}

// While it lives, the signals remove the temporary file (once `arm` has
// named it); the signals are held back while the handlers change.
class RemovalOnSignal {
 public:
  explicit RemovalOnSignal(bool active) : active_(active) {
    if (active_) block();
  }
  ~RemovalOnSignal() { disarm(); }
  RemovalOnSignal(const RemovalOnSignal&) = delete;
  RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;

  // Called with the signals held back (from construction on), with the
  // temporary file made: the handlers are set and the signals let through.
  void arm(const std::string& temporary) {
    if (!active_) return;
    if (temporary.size() < sizeof gTemporary) {
      std::memcpy(gTemporary, temporary.c_str(), temporary.size() + 1);
      gTemporaryThere = 1;
      for (std::size_t i = 0; i < kRemovingSignals.size(); ++i) {
        struct sigaction before {};
        if (::sigaction(kRemovingSignals[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction removing {};
        removing.sa_handler = removeTemporaryOnSignal;
        sigemptyset(&removing.sa_mask);
        gBefore[i] = before;
        gCaught[i] = ::sigaction(kRemovingSignals[i], &removing, nullptr) == 0;
      }
    }
    unblock();
  }
  // The temporary file is gone (renamed or removed): the actions as they
  // were. The signals are held back while they change.
  void disarm() {
    if (!active_) return;
    if (!blocked_) block();
    gTemporaryThere = 0;
    for (std::size_t i = 0; i < kRemovingSignals.size(); ++i) {
      if (gCaught[i]) ::sigaction(kRemovingSignals[i], &gBefore[i], nullptr);
      gCaught[i] = false;
    }
    unblock();
    active_ = false;
  }
  // Held back around a step the handler must not interrupt half-way.
  void block() {
    if (!active_ || blocked_) return;
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kRemovingSignals) sigaddset(&set, s);
    blocked_ = ::pthread_sigmask(SIG_BLOCK, &set, &mask_) == 0;
  }

 private:
  void unblock() {
    if (blocked_) ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    blocked_ = false;
  }
  bool active_;
  bool blocked_ = false;
  sigset_t mask_{};
};

}  // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& name, std::string_view bytes) {
  return writeFileAtomically(name, bytes, OnSignal::leaveTemporary);
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& name, std::string_view bytes,
                                               OnSignal onSignal) {
  if (name.empty()) return std::string("no file name");
  const Destination destination = destinationOf(name);
  if (destination.fault) return destination.fault;
  const std::filesystem::path& target = destination.file;
  mode_t mode = newFileMode();
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return systemFault(EISDIR);
    if (!S_ISREG(info.st_mode)) return std::string("not a regular file");
    mode = static_cast<mode_t>(info.st_mode & 07777);
  }
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string temporary = (folder / ".marola-XXXXXX").string();

  // The signals are held back from before the temporary file is made
  // until the handlers that remove it are set.
  RemovalOnSignal removal(onSignal == OnSignal::removeTemporary);
  Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() >= 0) removal.arm(temporary);
  if (fd.get() < 0) {
    const int error = errno;
    if (destination.throughLink && (error == EACCES || error == EPERM || error == EROFS))
      return std::string("it is a symbolic link into a folder that cannot be written");
    return systemFault(error);
  }
  auto failed = [&temporary, &removal](int error) {
    removal.block();
    ::unlink(temporary.c_str());
    removal.disarm();
    return std::optional<std::string>(systemFault(error));
  };
  if (::fchmod(fd.get(), mode) != 0) return failed(errno);
  if (!writeAll(fd.get(), bytes)) return failed(errno);
  if (::fsync(fd.get()) != 0) return failed(errno);
  if (!fd.close()) return failed(errno);
  removal.block();
  if (::rename(temporary.c_str(), target.c_str()) != 0) return failed(errno);
  removal.disarm();
  // The rename itself on disk.
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

}  // namespace marola
