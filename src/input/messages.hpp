#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "input/diagnostic.hpp"
#include "input/session.hpp"

namespace marola {

// The one way a calculation reports a failure on the screen:
//   error foreground, the message line, standard foreground 2, errorFlag 1,
// and, where the routine waits, the prompt read as a line ("? " after it).
// Messages print whatever showResults says.

// Error foreground, `text` and a line end, standard foreground 2, errorFlag 1.
void errorLine(Session& s, std::string_view text);

// Waits for a line after `prompt` (Enter alone is enough).
void waitForEnter(Session& s, std::string_view prompt = kHitEnterToContinue);

// errorLine, then the wait.
void reportError(Session& s, std::string_view text, std::string_view prompt = kHitEnterToContinue);

// How a screen shows a diagnostic. Each way the screens have is one value
// of DiagnosticLook, and showDiagnostic alone draws them, in this order: the
// empty line before, the colour, the property head, the text, the colour
// after, errorFlag, the line after, the empty line after, the wait.
enum class DiagnosticWait : std::uint8_t {
  none,      // the message alone
  ifPrompt,  // a line read after the diagnostic's prompt, when it has one
  always,    // a line read after its prompt, even an empty one
};
struct DiagnosticLook {
  bool blankLine = false;              // an empty line before the message
  bool blankLineForRangeOnly = false;  // with blankLine: only before a range's refusal
  bool propertyHead = false;           // "ERROR in Prop. <propertyNumber>, " before the text
  bool valueApart = false;             // the text in its pieces (printDiagnosticText), not line by line
  bool lineByLine = false;             // each line of a text of several printed as a line of its own
  bool lightRed = false;               // light red, then bright white, for the error and standard foregrounds
  bool keepErrorColour = false;        // the error foreground left on after the message
  bool setsErrorFlag = true;           // errorFlag 1
  std::string_view thenLine = {};      // a line after the message, when not empty
  bool blankLineAfter = false;         // an empty line after the message
  DiagnosticWait wait = DiagnosticWait::ifPrompt;
};

void showDiagnostic(Session& s, const Diagnostic& d, const DiagnosticLook& look = {});

// A diagnostic as most screens show it: errorLine with its text, then the
// wait with its prompt (none when the prompt is empty).
void reportDiagnostic(Session& s, const Diagnostic& d);

// The head of a range message: error foreground, "ERROR in Prop. ",
// propertyNumber in the default format, ", ", the line left open.
void beginRangeMessage(Session& s);

// A diagnostic's text printed in the pieces it is made of (the words before
// its value, the value in the default format, the words after), so that a
// long line breaks where it always has; the line is left open.
void printDiagnosticText(Session& s, const Diagnostic& d);

// A value in the default number format, for building a message text:
// " 150 ", "-3 ", " .05 ".
std::string numberText(float value);

// A zero entry that a calculation would divide by: prints
// "ERROR: in <routine>, <entry> must not be 0" as errorLine does.
void reportZeroDivisor(Session& s, std::string_view routine, std::string_view entry);

// A result that single precision cannot hold (inputs that pass every check
// yet overflow the correlation): prints "ERROR: in <routine>, <result>
// cannot be computed for these inputs" as errorLine does.
void reportNotComputable(Session& s, std::string_view routine, std::string_view result);

}  // namespace marola
