#include "input/data_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "console/number_format.hpp"
#include "input/form_bindings.hpp"
#include "input/messages.hpp"
#include "input/ranges.hpp"

namespace marola {

// ---- The layout ------------------------------------------------------------

namespace {

constexpr bool sameVariable(const WorkSlot& a, const WorkSlot& b) {
  if (a.place != b.place) return false;
  switch (a.place) {
    case WorkSlot::Place::variable: return a.variable == b.variable;
    case WorkSlot::Place::zCoefficient: return a.zCoefficient == b.zCoefficient;
    case WorkSlot::Place::pseudoCritical: return a.pseudoCritical == b.pseudoCritical;
    case WorkSlot::Place::spare: return a.spare == b.spare;
  }
  return false;
}

constexpr bool layoutIsWhole() {
  int total = 0;
  for (int length : kWorkLineLengths) total += length;
  if (total != static_cast<int>(kWorkItems)) return false;
  // Every item names one place; none is named twice; spare values 0 to 12.
  int spares = 0;
  for (std::size_t i = 0; i < kWorkItems; ++i) {
    const WorkSlot& a = kWorkSlots[i];
    switch (a.place) {
      case WorkSlot::Place::variable: if (!a.variable) return false; break;
      case WorkSlot::Place::zCoefficient: if (!a.zCoefficient) return false; break;
      case WorkSlot::Place::pseudoCritical: if (!a.pseudoCritical) return false; break;
      case WorkSlot::Place::spare:
        if (a.spare < 0 || a.spare >= 13) return false;
        ++spares;
        break;
    }
    for (std::size_t j = i + 1; j < kWorkItems; ++j)
      if (sameVariable(a, kWorkSlots[j])) return false;
  }
  return spares == 13;
}
static_assert(layoutIsWhole(), "lines A to K name each variable once and each spare value once");
static_assert(std::tuple_size_v<decltype(WorkingVariables::spare)> == 13);

}  // namespace

namespace {

// The float a slot names, in a mutable or a const set of working variables.
template <typename Work>
auto& placeOf(Work& work, const WorkSlot& slot) {
  switch (slot.place) {
    case WorkSlot::Place::variable: return work.*slot.variable;
    case WorkSlot::Place::zCoefficient: return work.zCoefficients.*slot.zCoefficient;
    case WorkSlot::Place::pseudoCritical: return work.pseudoCritical.*slot.pseudoCritical;
    case WorkSlot::Place::spare: break;
  }
  return work.spare.at(static_cast<std::size_t>(slot.spare));
}

}  // namespace

float& slotValue(WorkingVariables& work, const WorkSlot& slot) { return placeOf(work, slot); }
float slotValue(const WorkingVariables& work, const WorkSlot& slot) { return placeOf(work, slot); }

// ---- Writing ---------------------------------------------------------------

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kEndOfFileMark = '\x1a';

// A name as a text item. The format has no escapes: a double quote or a line
// end inside a name could not be read back, so they are left out.
std::string quotedName(std::string_view name) {
  std::string out = "\"";
  for (char c : name)
    if (c != '"' && c != '\r' && c != '\n') out += c;
  return out + "\"";
}

}  // namespace

std::string serialiseDataFile(const Composition& composition, const ComponentTable& components,
                              const WorkingVariables& work) {
  std::string out = formatNumberBare(composition.componentCount);
  out += kLineEnd;
  if (composition.componentCount != 0) {
    out += formatNumberBare(composition.totalMolPercent);
    out += kLineEnd;
    const int count = entryCount(composition);
    for (int i = 1; i <= count; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      // The composition may hold 20 entries, the component table 19.
      out += quotedName(i <= ComponentTable::kComponents ? std::string_view(components[i].name) : "");
      out += ',';
      out += formatNumberBare(composition.molPercent[k]);
      out += ',';
      out += formatNumberBare(static_cast<float>(composition.componentNumber[k]));
      out += kLineEnd;
    }
  }
  std::size_t item = 0;
  for (int length : kWorkLineLengths) {
    for (int j = 0; j < length; ++j, ++item) {
      if (j) out += ',';
      out += formatNumberBare(slotValue(work, kWorkSlots[item]));
    }
    out += kLineEnd;
  }
  return out;
}

// ---- Reading ---------------------------------------------------------------

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Items in order from the bytes of a file; nullopt once the bytes run out.
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<float> number() {
    if (!skipToItem()) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isBlank(bytes_[pos_]) && !isLineEnd(bytes_[pos_])) ++pos_;
    const float value = parseLeadingNumber(bytes_.substr(start, pos_ - start));
    skipSeparator();
    ++read_;
    return value;
  }

  std::optional<std::string> text() {
    if (!skipToItem()) return std::nullopt;
    std::string item;
    if (bytes_[pos_] == '"') {
      std::size_t close = bytes_.find('"', pos_ + 1);
      if (close == std::string_view::npos) close = bytes_.size();
      item = std::string(bytes_.substr(pos_ + 1, close - pos_ - 1));
      pos_ = std::min(close + 1, bytes_.size());
    } else {
      const std::size_t start = pos_;
      while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
      item = std::string(bytes_.substr(start, pos_ - start));
    }
    skipSeparator();
    ++read_;
    return item;
  }

  int itemsRead() const { return read_; }

 private:
  // Blanks and line ends before an item; false at the end of the bytes.
  bool skipToItem() {
    while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) ++pos_;
    return pos_ < bytes_.size();
  }
  void skipSeparator() {
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == ',') ++pos_;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  int read_ = 0;
};

DataFileParse fault(std::string text) { return DataFileParse{std::nullopt, std::move(text)}; }

DataFileParse endsEarly(const ItemReader& reader, int expected) {
  if (reader.itemsRead() == 0) return fault("the file is empty");
  return fault("the file ends after " + std::to_string(reader.itemsRead()) + " of its " + std::to_string(expected) +
               " items");
}

}  // namespace

DataFileParse parseDataFile(std::string_view bytes) {
  if (std::size_t mark = bytes.find(kEndOfFileMark); mark != std::string_view::npos) bytes = bytes.substr(0, mark);
  ItemReader reader(bytes);
  DataFileContents contents;
  int expected = 1 + static_cast<int>(kWorkItems);

  std::optional<float> count = reader.number();
  if (!count) return endsEarly(reader, expected);
  if (!inClosedRange(*count, 0, Composition::kMaxEntries))
    return fault("component count " + formatNumberBare(*count) + " is outside 0 to 20");
  // A count is whole: one that is not (19.999998) would be saved as another
  // (20) over fewer entries, a file that would not read back.
  // (Its shortest exact form, as the seven digits of the default format
  // would show the 20 it is not.)
  if (std::trunc(*count) != *count) {
    char shortest[32];
    const auto end = std::to_chars(shortest, shortest + sizeof shortest, *count).ptr;
    return fault("component count " + std::string(shortest, end) + " is not a whole number");
  }
  contents.componentCount = *count;

  if (*count != 0) {
    Composition bound;
    bound.componentCount = *count;
    const int entries = entryCount(bound);
    expected += 1 + 3 * entries;
    std::optional<float> total = reader.number();
    if (!total) return endsEarly(reader, expected);
    contents.totalMolPercent = *total;
    for (int i = 1; i <= entries; ++i) {
      std::optional<std::string> name = reader.text();
      if (!name) return endsEarly(reader, expected);
      std::optional<float> percent = reader.number();
      if (!percent) return endsEarly(reader, expected);
      std::optional<float> number = reader.number();
      if (!number) return endsEarly(reader, expected);
      if (!inClosedRange(*number, 1, ComponentTable::kComponents) || std::trunc(*number) != *number)
        return fault("component number " + formatNumberBare(*number) + " of entry " + std::to_string(i) +
                     " is not one of 1 to 19");
      contents.names.push_back(std::move(*name));
      contents.molPercent.push_back(*percent);
      contents.componentNumber.push_back(static_cast<int>(*number));
    }
  }

  for (float& value : contents.work) {
    std::optional<float> item = reader.number();
    if (!item) return endsEarly(reader, expected);
    value = *item;
  }
  return DataFileParse{std::move(contents), {}};
}

void applyDataFile(Session& s, const DataFileContents& contents) {
  Composition& comp = s.composition;
  comp.componentCount = contents.componentCount;
  if (contents.componentCount != 0) {
    comp.totalMolPercent = contents.totalMolPercent;
    for (std::size_t k = 0; k < contents.names.size(); ++k) {
      const int i = static_cast<int>(k) + 1;
      if (i <= ComponentTable::kComponents) s.components[i].name = contents.names[k];
      comp.molPercent[k + 1] = contents.molPercent[k];
      comp.componentNumber[k + 1] = contents.componentNumber[k];
    }
  }
  for (std::size_t item = 0; item < kWorkItems; ++item) slotValue(s.work, kWorkSlots[item]) = contents.work[item];
  refreshTableFromWork(s);
}

// ---- Files -------------------------------------------------------------------

namespace {

std::string systemFault() { return std::strerror(errno); }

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

// The file a name stands for: a symbolic link is followed, so that saving
// over it replaces the file it points to and keeps the link.
std::filesystem::path realTarget(const std::filesystem::path& name) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(name, ec);
  return ec ? name : real;
}

// Permissions for a new file: read and write for all, less the umask.
mode_t newFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::optional<std::string> readDataFileBytes(const std::filesystem::path& name, std::string& bytes) {
  // Not blocking: a named pipe must not hang the program.
  Descriptor fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return systemFault();
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return systemFault();
  if (S_ISDIR(info.st_mode)) return std::string(std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) return std::string("not a regular file");
  if (static_cast<unsigned long long>(info.st_size) > kMaxDataFileBytes)
    return std::string("the file is too large for a data file");
  std::string out;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return systemFault();
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    if (out.size() > kMaxDataFileBytes) return std::string("the file is too large for a data file");
  }
  bytes = std::move(out);
  return std::nullopt;
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& name, std::string_view bytes) {
  if (name.empty()) return std::string("no file name");
  const std::filesystem::path target = realTarget(name);
  mode_t mode = newFileMode();
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return std::string(std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode)) return std::string("not a regular file");
    mode = static_cast<mode_t>(info.st_mode & 07777);
  }
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string temporary = (folder / ".marola-XXXXXX").string();

  Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) return systemFault();
  auto failed = [&temporary](int error) {
    ::unlink(temporary.c_str());
    return std::optional<std::string>(std::strerror(error));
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

std::optional<std::string> saveDataFileNamed(const Session& s, const std::filesystem::path& name) {
  return writeFileAtomically(name, serialiseDataFile(s.composition, s.components, s.work));
}

std::optional<std::string> loadDataFileNamed(Session& s, const std::filesystem::path& name) {
  std::string bytes;
  if (std::optional<std::string> fault = readDataFileBytes(name, bytes)) return fault;
  DataFileParse parsed = parseDataFile(bytes);
  if (!parsed.contents) return parsed.fault;
  applyDataFile(s, *parsed.contents);
  return std::nullopt;
}

// ---- Screens -------------------------------------------------------------------

namespace {

// The file name as typed: the text item of the line, without trailing blanks.
// A comma ends an unquoted item; a line that holds more than the one item
// (my,run.dat) is refused rather than saved or read as a shorter name.
struct TypedFileName {
  std::string name;
  std::string typed;  // the whole line, when more than the name was typed
};

TypedFileName readFileName(Session& s) {
  InputLine line = s.console.readLine();
  TypedFileName result;
  result.name = line.text();
  while (!result.name.empty() && isBlank(result.name.back())) result.name.pop_back();
  std::string_view raw = line.raw();
  while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
  if (!line.atEnd() || (!raw.empty() && raw.back() == ',')) result.typed = line.raw();
  return result;
}

// A failed file operation: the lines in the error foreground, then the wait
// for Enter. errorFlag is left 1.
void reportFileFault(Session& s, std::initializer_list<std::string_view> lines) {
  s.console.endLine();
  for (std::string_view line : lines) errorLine(s, line);
  waitForEnter(s);
}

// True (after the message) when the line held more than one file name.
bool refuseCommaName(Session& s, const TypedFileName& typed, std::string_view nothingDone) {
  if (typed.typed.empty()) return false;
  reportFileFault(s, {"ERROR: \"" + typed.typed + "\" is not one file name: a comma ends it.",
                      " Type the name without the comma, or between double quotes.", nothingDone});
  return true;
}

}  // namespace

void saveDataFile(Session& s) {
  Console& c = s.console;
  c.clear();
  c.printLine(" Data to Disk Handler");
  c.endLine();
  c.printLine(" Enter file name where data are to be saved. ");
  const TypedFileName typed = readFileName(s);
  if (refuseCommaName(s, typed, " Nothing has been saved.")) return;
  const std::string& name = typed.name;
  if (name.empty()) {
    reportFileFault(s, {"ERROR: no file name given; nothing has been saved."});
    return;
  }
  if (std::optional<std::string> fault = saveDataFileNamed(s, name)) {
    reportFileFault(s, {"ERROR: data file \"" + name + "\" not saved:", " " + *fault + ".",
                        " A file already under that name is unchanged."});
  }
}

void loadDataFile(Session& s) {
  Console& c = s.console;
  c.clear();
  c.printLine(" Disk input Data Handler");
  c.endLine();
  c.printLine(" Enter file name where data are saved. ");
  const TypedFileName typed = readFileName(s);
  if (refuseCommaName(s, typed, " Nothing has been changed.")) return;
  const std::string& name = typed.name;
  if (name.empty()) {
    reportFileFault(s, {"ERROR: no file name given; nothing has been read."});
    return;
  }
  if (std::optional<std::string> fault = loadDataFileNamed(s, name)) {
    reportFileFault(s, {"ERROR: data file \"" + name + "\" not read:", " " + *fault + ".",
                        " Nothing has been changed."});
  }
}

void dataFileMenu(Session& s) {
  Console& c = s.console;
  c.clear();
  c.endLine();
  c.printLine("1   Save current data to disk");
  c.endLine();
  c.printLine("2   Read a file from disk");
  c.endLine();
  c.printLine("3   Return to Main Menu");
  c.endLine();
  c.printLine("   Select an option.");
  const std::string key = c.readKey();
  if (key == "1") saveDataFile(s);
  else if (key == "2") loadDataFile(s);
}

}  // namespace marola
