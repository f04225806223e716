#include "input/data_entry_form.hpp"

#include <string_view>
#include <vector>

namespace marola {

namespace {

constexpr int kMaxFields = 15;
constexpr int kHelpRow = 20;
constexpr int kMessageRow = 22;
constexpr int kFirstMarkerColumn = 39;
constexpr int kSecondMarkerColumn = 29;
constexpr int kWipeWidth = 15;
// The wiped field is 15 columns, the first of them blank.
constexpr std::size_t kMaxTyped = kWipeWidth - 1;

bool isNumberCharacter(const Key& key) {
  if (key.extended) return false;
  unsigned char c = key.code;
  return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 'D' || c == 'E' || c == 'd' ||
         c == 'e';
}

// The marker over one section of the form.
class SectionEditor {
 public:
  SectionEditor(Session& s, const std::vector<int>& fields, int firstRow, int markerColumn, bool startAtLast)
      : s_(s),
        fields_(fields),
        firstRow_(firstRow),
        lastRow_(firstRow + static_cast<int>(fields.size()) - 1),
        markerColumn_(markerColumn),
        row_(startAtLast ? lastRow_ : firstRow) {}

  // Waits for the first command; Up or Down starts the marker, Esc ends the
  // section, H and P are reported, any other key is ignored.
  void keyWait() {
    Console& c = s_.console;
    for (;;) {
      Key key = c.waitKey();
      if (key.isUp() || key.isDown()) {
        edit(key);
        return;
      }
      if (key.isOrdinary(Key::kEscape)) return;
      if (key.isOrdinary('H') || key.isOrdinary('P')) {
        c.print("Unrecognizable character in sub 6800. ");
        // The messages fill rows 22 to 25; once at the bottom they overwrite
        // the last row, so that the form above never scrolls out of place.
        if (c.row() < Screen::kRows) {
          c.endLine();
        } else {
          c.locate(Screen::kRows, 1);
        }
      }
    }
  }

 private:
  void edit(Key first) {
    move(first);
    Console& c = s_.console;
    for (;;) {
      c.locate(row_, markerColumn_);
      c.print("_");
      Key key = c.waitKey();
      if (key.isUp() || key.isDown()) {
        move(key);
      } else if (key.isOrdinary(Key::kEscape)) {
        return;
      } else if (isNumberCharacter(key)) {
        typeValue(key);
      }
    }
  }

  void move(const Key& key) {
    int target = row_ + (key.isUp() ? -1 : 1);
    if (target < firstRow_ || target > lastRow_) return;
    s_.console.locate(row_, markerColumn_);
    s_.console.print(std::string(1, '\0'));
    row_ = target;
  }

  // A value typed over the old one, read as the first section's lines are:
  // Backspace takes back the last character, a reply that is not a number is
  // named on the message row and typed again, and the entry keeps its old
  // value until a number is taken.
  void typeValue(const Key& first) {
    Console& c = s_.console;
    c.locate(row_, markerColumn_ + 1);
    c.spaces(kWipeWidth);
    c.locate(row_, markerColumn_ + 2);
    const char typed = static_cast<char>(first.code);
    const float value = c.readNumberOver(std::string_view(&typed, 1), kMaxTyped, kMessageRow);
    s_.inputs.setValue(fields_[static_cast<std::size_t>(row_ - firstRow_)], value);
    move(Key::down());
  }

  Session& s_;
  const std::vector<int>& fields_;
  int firstRow_;
  int lastRow_;
  int markerColumn_;
  int row_;
};

void reportCountMismatch(Session& s) {
  s.errorForeground();
  s.console.printLine(" in sub 6300, no. Manditory + Modify vars <> nv.");
  s.standardForeground2();
  s.console.readLine("hit ENTER to continue.");
}

void nameAndUnit(Session& s, int row, int index) {
  Console& c = s.console;
  c.locate(row, 5);
  c.printLine(s.inputs.name(index));
  c.locate(row, 20);
  c.print(s.inputs.unit(index));
}

}  // namespace

void dataEntryForm(Session& s) {
  Console& c = s.console;

  // Sort the request: entries still 0 are asked for, the others offered.
  std::vector<int> mandatoryFields;
  std::vector<int> modifyFields;
  int sorted = 0;
  for (int i = 1; i <= kMaxFields && static_cast<float>(i) <= s.fieldCount; ++i) {
    int index = s.requestedFields[static_cast<std::size_t>(i)];
    if (!InputTable::validIndex(index)) continue;
    (s.inputs.value(index) == 0 ? mandatoryFields : modifyFields).push_back(index);
    ++sorted;
  }
  if (!(static_cast<float>(sorted) == s.fieldCount)) reportCountMismatch(s);

  const int m = static_cast<int>(mandatoryFields.size());
  if (s.fieldCount != 0) {
    c.clear();
    if (m > 0) {
      s.standardColours2();
      c.locate(1, 5);
      c.printLine("Input the following data:");
      c.printLine("______________________");
      for (int k = 1; k <= m; ++k) {
        nameAndUnit(s, 2 + k, mandatoryFields[k - 1]);
        c.endLine();
      }
      for (int k = 1; k <= m; ++k) {
        c.locate(2 + k, kFirstMarkerColumn);
        // The typed value stays on its row (40 characters from column 41); a
        // reply that is not a number is named on the message row.
        s.inputs.setValue(mandatoryFields[k - 1], c.readNumber({}, kMessageRow));
      }
      c.locate(kHelpRow, 5);
      c.printLine(" If all values are as desired, hit ESC ");
      c.printLine(" Otherwise, use Up or Down Arrow to locate, then Enter.");
      SectionEditor(s, mandatoryFields, 3, kFirstMarkerColumn, true).keyWait();
    }
  }

  if (!modifyFields.empty()) {
    c.locate(m + 4, 5);
    c.printLine("Change any of these or <ESC> to calculate.");
    for (int k = 1; k <= static_cast<int>(modifyFields.size()); ++k) {
      int index = modifyFields[k - 1];
      nameAndUnit(s, m + 4 + k, index);
      c.tab(30);
      c.printMasked(s.inputs.value(index), "#.#####^^^^");
      c.endLine();
    }
    c.locate(kHelpRow, 5);
    c.printLine(" If all values are as desired, hit ESC");
    c.printLine(" Otherwise, use Up or Down Arrows to locate, then Enter.");
    SectionEditor(s, modifyFields, m + 5, kSecondMarkerColumn, false).keyWait();
  }

  c.clear();
}

void dataEntryForm(Session& s, std::initializer_list<int> indices) {
  s.requestFields(indices);
  dataEntryForm(s);
}

}  // namespace marola
