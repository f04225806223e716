#include "input/messages.hpp"

#include "console/number_format.hpp"

namespace marola {

namespace {

// The colours of a light-red message, whatever the colour scheme.
constexpr int kLightRed = 12;
constexpr int kBrightWhite = 15;

}  // namespace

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

void beginRangeMessage(Session& s) {
  s.errorForeground();
  s.console.print("ERROR in Prop. ");
  s.console.printNumber(static_cast<float>(s.propertyNumber));
  s.console.print(", ");
}

void printDiagnosticText(Session& s, const Diagnostic& d) {
  const std::string value = formatNumber(d.value);
  const std::size_t at = d.screenText.find(value);
  if (at == std::string::npos) {
    s.console.print(d.screenText);
    return;
  }
  s.console.print(std::string_view(d.screenText).substr(0, at));
  s.console.print(value);
  s.console.print(std::string_view(d.screenText).substr(at + value.size()));
}

void showDiagnostic(Session& s, const Diagnostic& d, const DiagnosticLook& look) {
  Console& c = s.console;
  if (look.blankLine && (!look.blankLineForRangeOnly || d.problem == Problem::outOfRange)) c.endLine();
  if (look.propertyHead) {
    beginRangeMessage(s);
  } else if (look.lightRed) {
    c.setForeground(kLightRed);
  } else {
    s.errorForeground();
  }
  if (look.valueApart) {
    printDiagnosticText(s, d);
    c.endLine();
  } else if (look.lineByLine) {
    std::string_view text = d.screenText;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
      c.printLine(text.substr(0, end));
      text.remove_prefix(end + 1);
    }
    c.printLine(text);
  } else {
    c.printLine(d.screenText);
  }
  if (!look.keepErrorColour) {
    if (look.lightRed) {
      c.setForeground(kBrightWhite);
    } else {
      s.standardForeground2();
    }
  }
  if (look.setsErrorFlag) s.errorFlag = 1;
  if (!look.thenLine.empty()) c.printLine(look.thenLine);
  if (look.blankLineAfter) c.endLine();
  if (look.wait == DiagnosticWait::always || (look.wait == DiagnosticWait::ifPrompt && !d.prompt.empty())) {
    waitForEnter(s, d.prompt);
  }
}

void reportDiagnostic(Session& s, const Diagnostic& d) { showDiagnostic(s, d); }

std::string numberText(float value) { return formatNumber(value); }

void reportZeroDivisor(Session& s, std::string_view routine, std::string_view entry) {
  errorLine(s, zeroDivisorText(routine, entry));
}

void reportNotComputable(Session& s, std::string_view routine, std::string_view result) {
  errorLine(s, notComputableText(routine, result));
}

}  // namespace marola
