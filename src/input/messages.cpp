#include "input/messages.hpp"

#include "console/number_format.hpp"

namespace marola {

void errorLine(Session& s, std::string_view text) {
  s.errorForeground();
  s.console.printLine(text);
  s.standardForeground2();
  s.errorFlag = 1;
}

void waitForEnter(Session& s, std::string_view prompt) { s.console.readLine(prompt); }

void reportError(Session& s, std::string_view text, std::string_view prompt) {
  errorLine(s, text);
  waitForEnter(s, prompt);
}

void reportDiagnostic(Session& s, const Diagnostic& d) {
  errorLine(s, d.screenText);
  if (!d.prompt.empty()) waitForEnter(s, d.prompt);
}

std::string numberText(float value) { return formatNumber(value); }

void reportZeroDivisor(Session& s, std::string_view routine, std::string_view entry) {
  errorLine(s, zeroDivisorText(routine, entry));
}

void reportNotComputable(Session& s, std::string_view routine, std::string_view result) {
  errorLine(s, notComputableText(routine, result));
}

}  // namespace marola
