#pragma once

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

// A diagnostic as the screens show it: errorLine with its text, then the
// wait with its prompt (none when the prompt is empty).
void reportDiagnostic(Session& s, const Diagnostic& d);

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
