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

// Every quantity of the catalogue that a working variable holds (the form's
// entries) has its item in lines A to K, so a load sets back what the form
// showed.
constexpr bool savesEveryCatalogueVariable() {
  for (const FormVariable& v : kFormVariables) {
    bool saved = false;
    for (const WorkSlot& slot : kWorkSlots) {
      saved = saved || (slot.place == WorkSlot::Place::variable && slot.variable == v.variable);
    }
    if (!saved) return false;
  }
  return true;
}
static_assert(savesEveryCatalogueVariable(), "every working variable of the catalogue has its data-file item");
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

bool isBlank(char c) { return c == ' ' || c == '\t'; }

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// What a number item holds: a number single precision can hold, or the
// reason it is not one.
enum class NumberFault { none, notANumber, beyondSingle, belowSingle };

// The largest value the default number format writes: the largest float,
// 3.4028235E+38, rounded up to seven digits. It reads back as that float.
constexpr double kLargestWritten = 3.402824e38;

NumberFault readNumberItem(std::string_view text, float& value) {
  // The whole item must be the number: sign, digits with at most one point,
  // an exponent E or D with its digits.
  std::size_t consumed = 0;
  const float single = parseLeadingNumber(text, &consumed);
  if (text.empty() || consumed != text.size()) return NumberFault::notANumber;
  const WideNumber wide = parseLeadingNumberWide(text);
  if (wide.ec == std::errc::result_out_of_range)
    return single == 0.0f ? NumberFault::belowSingle : NumberFault::beyondSingle;
  if (wide.ec != std::errc()) return NumberFault::notANumber;
  if (!(std::fabs(wide.value) <= kLargestWritten)) return NumberFault::beyondSingle;
  if (wide.value != 0 && single == 0.0f) return NumberFault::belowSingle;
  value = single;
  return NumberFault::none;
}

// An item's text as a fault shows it: at most 16 characters, a byte that
// the screen cannot show as "?".
std::string shownItem(std::string_view text) {
  constexpr std::size_t kShown = 16;
  std::string out;
  for (char c : text.substr(0, kShown)) out += (c >= ' ' && c <= '~') ? c : '?';
  if (text.size() > kShown) out += "...";
  return "\"" + out + "\"";
}

// Items in order from the bytes of a file; nullopt once the bytes run out,
// or, with fault() set, at a number item that holds something else.
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<float> number() {
    if (!skipToItem()) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isBlank(bytes_[pos_]) && !isLineEnd(bytes_[pos_])) ++pos_;
    const std::string_view item = bytes_.substr(start, pos_ - start);
    float value = 0;
    switch (readNumberItem(item, value)) {
      case NumberFault::none: break;
      case NumberFault::notANumber: return refuse(shownItem(item) + " is not a number");
      case NumberFault::beyondSingle: return refuse(shownItem(item) + " is beyond single precision");
      case NumberFault::belowSingle: return refuse(shownItem(item) + " is too close to 0 for single precision");
    }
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
  // Why the last number item was refused; empty when it was not.
  const std::string& fault() const { return fault_; }

 private:
  // Blanks and line ends before an item; false at the end of the bytes.
  // Counts the lines passed and the items of the line the item is on.
  bool skipToItem() {
    while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) ++pos_;
    if (pos_ >= bytes_.size()) return false;
    for (; counted_ < pos_; ++counted_) {
      // CR LF, LF alone and CR alone each end one line.
      const char c = bytes_[counted_];
      if (c == '\n' || (c == '\r' && (counted_ + 1 >= bytes_.size() || bytes_[counted_ + 1] != '\n'))) {
        ++line_;
        itemOfLine_ = 0;
      }
    }
    ++itemOfLine_;
    return true;
  }
  void skipSeparator() {
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == ',') ++pos_;
  }
  std::optional<float> refuse(const std::string& what) {
    fault_ = "line " + std::to_string(line_) + ", item " + std::to_string(itemOfLine_) + ": " + what;
    return std::nullopt;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  int read_ = 0;
  std::size_t counted_ = 0;  // bytes whose line ends are counted
  int line_ = 1;
  int itemOfLine_ = 0;
  std::string fault_;
};

DataFileParse fault(std::string text) { return DataFileParse{std::nullopt, std::move(text)}; }

// The bytes ran out, or a number item held something else.
DataFileParse unreadItem(const ItemReader& reader, int expected) {
  if (!reader.fault().empty()) return fault(reader.fault());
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
  if (!count) return unreadItem(reader, expected);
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
    if (!total) return unreadItem(reader, expected);
    contents.totalMolPercent = *total;
    for (int i = 1; i <= entries; ++i) {
      std::optional<std::string> name = reader.text();
      if (!name) return unreadItem(reader, expected);
      std::optional<float> percent = reader.number();
      if (!percent) return unreadItem(reader, expected);
      std::optional<float> number = reader.number();
      if (!number) return unreadItem(reader, expected);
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
    if (!item) return unreadItem(reader, expected);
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
struct ClosedOnExit {
  int fd;
  ~ClosedOnExit() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> readDataFileBytes(const std::filesystem::path& name, std::string& bytes) {
  // Not blocking: a named pipe must not hang the program.
  const ClosedOnExit fd{::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (fd.fd < 0) return systemFault();
  struct stat info {};
  if (::fstat(fd.fd, &info) != 0) return systemFault();
  if (S_ISDIR(info.st_mode)) return std::string(std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) return std::string("not a regular file");
  if (static_cast<unsigned long long>(info.st_size) > kMaxDataFileBytes)
    return std::string("the file is too large for a data file");
  std::string out;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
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

}  // namespace marola
