#include "input/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& name, std::string_view bytes) {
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

  Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) {
    const int error = errno;
    if (destination.throughLink && (error == EACCES || error == EPERM || error == EROFS))
      return std::string("it is a symbolic link into a folder that cannot be written");
    return systemFault(error);
  }
  auto failed = [&temporary](int error) {
    ::unlink(temporary.c_str());
    return std::optional<std::string>(systemFault(error));
  };
  if (::fchmod(fd.get(), mode) != 0) return failed(errno);
  if (!writeAll(fd.get(), bytes)) return failed(errno);
  if (::fsync(fd.get()) != 0) return failed(errno);
  if (!fd.close()) return failed(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return failed(errno);
  // The rename itself on disk.
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

}  // namespace marola
