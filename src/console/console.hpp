#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/number_format.hpp"
#include "console/screen.hpp"
#include "console/terminal.hpp"

namespace marola {

// A typed line, read item by item in order. Before each item blanks are
// skipped; after it, blanks and one comma.
class InputLine {
 public:
  explicit InputLine(std::string text = {}, bool lostCharacters = false)
      : text_(std::move(text)), lostCharacters_(lostCharacters) {}

  // A numeric item: the leading number of the next field (the text up to the
  // next comma), 0 when there is none.
  float number();
  // The next field as typed, blanks around it aside: the text up to the next
  // comma. For an item that must be a number in full (parseWholeNumber).
  std::string field();
  // A text item: the text up to the next comma or the end of the line, or,
  // when it begins with a double quote, up to the next double quote.
  std::string text();

  const std::string& raw() const { return text_; }
  // True once the items read so far have taken the whole line.
  bool atEnd() const { return pos_ >= text_.size(); }
  bool empty() const { return text_.empty(); }
  char first() const { return text_.empty() ? '\0' : text_[0]; }
  // True when characters were typed that the line could not take: a byte
  // outside printable ASCII (an accented letter, for one), or more than the
  // line's length. The line holds the rest without them.
  bool lostCharacters() const { return lostCharacters_; }

 private:
  void skipBlanks();
  void skipSeparator();
  std::string text_;
  std::size_t pos_ = 0;
  bool lostCharacters_ = false;
};

// A reply that must be one number: the number when the reply is a number in
// full (optional sign, digits with at most one point, optional exponent E or
// D in either case with optional sign and digits), blanks around it aside;
// 0 for an empty or all-blank reply; nothing for anything else ("3,000",
// "3 000", "3000xyz", "abc", "-", "1e"). A value beyond single precision
// saturates as parseLeadingNumber does.
std::optional<float> parseWholeNumber(std::string_view reply);

// The message that refuses such a reply, at most 79 characters:
//   Not a number: "abc". Type digits, e.g. 1500 or 1.5E3.
//   Not a number: "3,000". Type it without separators: 3000
std::string refusedNumberMessage(std::string_view reply);

// A text broken at blanks into lines of at most `width` characters; a word
// longer than a line is cut after the last "/" that fits the line (a path
// between its folders), or else at the line's end. Width 0 or less counts
// as 1.
std::vector<std::string> wrapWords(std::string_view text, int width);

// The console: the screen model with its cursor, colours and print rules,
// and the keyboard, through a Terminal backend.
class Console {
 public:
  static constexpr std::size_t kMaxLine = 255;

  explicit Console(Terminal& terminal);

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  int row() const { return row_; }
  int column() const { return col_; }
  int foreground() const { return fg_; }
  int background() const { return bg_; }

  // Blanks the screen in the current background; cursor to row 1, column 1.
  void clear();
  void setColours(int foreground, int background);
  void setForeground(int foreground);
  void setBackground(int background);
  void locate(int row, int column);

  // Prints at the cursor. A text that does not fit in the rest of the row
  // starts at column 1 of the next row; the character 0 leaves an empty cell.
  void print(std::string_view text);
  void printLine(std::string_view text = {}) {
    print(text);
    endLine();
  }
  void endLine();
  // Spaces up to column n; at column n nothing; right of it, a new line first.
  void tab(int column);
  void spaces(int count);
  void printNumber(float value);
  void printMasked(float value, PictureMask mask);

  // Prints the prompt and "? " (unless questionMark is false), reads a line
  // of at most maxLength (255) characters with echo and Backspace, and ends
  // the line after Enter unless stayOnRow. Characters it cannot take are
  // left out, and the line says so (InputLine::lostCharacters).
  InputLine readLine(std::string_view prompt = {}, bool questionMark = true, bool stayOnRow = false,
                     std::size_t maxLength = kMaxLine);
  // The reader of every prompt that asks for one number:
  //
  //   w.temperatureF = c.readNumber(" Enter temperature,degF ");
  //   float option = c.readNumber({}, 18);   // a prompt at a fixed place
  //
  // Prints the prompt and "? ", reads a line, and returns the number typed
  // (parseWholeNumber): an empty or all-blank reply gives 0, "not given".
  // Any other reply that is not a number in full is refused: the message of
  // refusedNumberMessage, in the colours in force, and the same question
  // again, until a reply is accepted. The line is ended after it.
  //
  // The reply is kept to the rest of the prompt's row; a refused reply is
  // wiped, the message is shown on the message row and the prompt again
  // where it first stood; once a reply is accepted, the message row gets
  // back what it held before, and the screen shows what it would had the
  // reply been typed at once.
  //
  // messageRow 0, for prompts printed one below the other: the message row
  // is the one below the prompt's (a prompt on the last row first moves up
  // a row, as the screen scrolls after it anyway).
  //
  // messageRow n, for a prompt at a fixed place (the form, the menu): row n.
  // Keep the prompt above it.
  //
  // A line that carries several items ("C1,85") is read with readLine; its
  // numeric item goes through InputLine::field and parseWholeNumber, and is
  // refused with refusedNumberMessage as a reply here is.
  float readNumber(std::string_view prompt = {}, int messageRow = 0);
  // A number typed over a value shown on a fixed row (the form's marker):
  // read as readNumber reads one at a fixed place, without a prompt, the
  // reply kept to `maxLength` characters from the cursor. `typed` is the
  // reply's start, already pressed (it is printed, and Backspace takes it
  // back like any character); after a refusal the reply starts afresh.
  float readNumberOver(std::string_view typed, std::size_t maxLength, int messageRow);
  // What refuses a reply: nullopt to take it, or the message that refuses it.
  using Refusal = std::function<std::optional<std::string>(const InputLine&)>;
  // A line after "? " that `refusal` may refuse, read as readNumber reads a
  // number one below the other: a refused line is wiped, its message shown
  // on the row below and the line asked for again in its place; the line
  // taken leaves no message. The line is ended after it.
  InputLine readCheckedLine(const Refusal& refusal);
  // One key without echo; an extended key gives "\0".
  std::string readKey();
  // "" when no key waits, one character for an ordinary key, "\0" and the
  // scan code for an extended one.
  std::string pollKey();
  // Blocking wait for the next key, extended keys whole.
  Key waitKey();
  void discardKeys();

  // An empty counting loop; the program's pauses.
  static void pause(double count);

 private:
  void putChar(char c);
  // The line reader after its prompt: `typed` counts as keys already pressed.
  InputLine editLine(std::string_view typed, bool stayOnRow, std::size_t maxLength);
  float readNumberAt(std::string_view prompt, bool questionMark, std::string_view typed, std::size_t maxLength,
                     int messageRow);
  InputLine readInPlace(std::string_view prompt, bool questionMark, std::string_view typed, std::size_t maxLength,
                        int messageRow, const Refusal& refusal);
  void newLine();
  void show();

  Terminal& terminal_;
  Screen screen_;
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  long scrolls_ = 0;
};

}  // namespace marola
