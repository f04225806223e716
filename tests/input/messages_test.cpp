// The one renderer of diagnostics: each look of the screens drawn from its
// data, in the order the screens have always drawn it.
#include "input/messages.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_text.hpp"

namespace marola {
namespace {

using testing::rowText;
using testing::ScriptedSession;

constexpr Range kTemperature{Quantity::temperature, 70, 295, "  T=", "  Not in range 70 to 295.", Next::endOption, ""};

Diagnostic rangeRefusal() { return *checkRange(kTemperature, 300); }

Diagnostic otherRefusal() {
  return problemDiagnostic(Problem::notComputable, Quantity::oilViscosity, 0, "ERROR: no viscosity", "");
}

TEST(DiagnosticRenderer, EachLookDrawsItsLines) {
  const struct {
    const char* name;
    Diagnostic diagnostic;
    DiagnosticLook look;
    int propertyNumber;
    std::string row1;
    std::string row2;
    int errorFlag;
  } cases[] = {
      {"plain", rangeRefusal(), {}, 0, "  T= 300   Not in range 70 to 295.", "", 1},
      {"blank line before a range's", rangeRefusal(), {.blankLine = true, .blankLineForRangeOnly = true}, 0, "",
       "  T= 300   Not in range 70 to 295.", 1},
      {"no blank line before another", otherRefusal(), {.blankLine = true, .blankLineForRangeOnly = true}, 0,
       "ERROR: no viscosity", "", 1},
      {"property head", rangeRefusal(), {.propertyHead = true, .valueApart = true}, 9,
       "ERROR in Prop.  9 ,   T= 300   Not in range 70 to 295.", "", 1},
      {"a line after, no flag", otherRefusal(), {.setsErrorFlag = false, .thenLine = " Please reenter."}, 0,
       "ERROR: no viscosity", " Please reenter.", 0},
  };
  for (const auto& c : cases) {
    ScriptedSession s;
    s.session.propertyNumber = c.propertyNumber;
    showDiagnostic(s.session, c.diagnostic, c.look);
    EXPECT_EQ(rowText(s.screen(), 1), c.row1) << c.name;
    EXPECT_EQ(rowText(s.screen(), 2), c.row2) << c.name;
    EXPECT_EQ(s.session.errorFlag, c.errorFlag) << c.name;
  }
}

TEST(DiagnosticRenderer, ColoursOfTheMessageAndAfterIt) {
  // An error foreground of its own, apart from standard foreground 2.
  ScriptedSession plain;
  plain.session.scheme.errorForeground = 4;
  showDiagnostic(plain.session, otherRefusal());
  plain.session.console.print("x");
  ScriptedSession red;
  showDiagnostic(red.session, otherRefusal(), {.lightRed = true, .wait = DiagnosticWait::none});
  red.session.console.print("x");
  ScriptedSession kept;
  kept.session.scheme.errorForeground = 4;
  showDiagnostic(kept.session, otherRefusal(), {.keepErrorColour = true});
  kept.session.console.print("x");

  EXPECT_EQ(red.screen().at(1, 1).fg, 12);  // light red
  EXPECT_EQ(red.screen().at(2, 1).fg, 15);  // then bright white
  EXPECT_EQ(plain.screen().at(1, 1).fg, 4);
  EXPECT_NE(plain.screen().at(2, 1).fg, 4);  // standard foreground 2 after it
  EXPECT_EQ(kept.screen().at(2, 1).fg, 4);   // the error foreground stays
}

}  // namespace
}  // namespace marola
