/*
 * Greets the user and settles the colour scheme kept in the session before control returns to the
 * caller. A title waits for one key, then a menu repeats until 1, 2 or 3 is pressed. Both steps
 * read and write through the session's console, and the choice is left in the session's scheme.
 */
#include "shell/title_screen.hpp"

namespace marola {

namespace {

void titleScreen(Session& s) {
  Console& c = s.console;
  c.clear();
  c.setColours(15, 0);
  c.spaces(15);
  c.printLine("  M a r o l a");
  c.endLine();
  c.printLine("Hit any key to continue ");
  c.readKey();
}

void typeOwnColours(Session& s) {
  Console& c = s.console;
  ColourScheme& scheme = s.scheme;
  c.endLine();
  c.printLine(" you can enter 4 foregrounds: 2 std, 1 error, 1 warning");
  c.printLine(" and you can enter 4 backgrounds: 2 std, 1 error, 1 warning");
  c.endLine();
  scheme.standardForeground1 = c.readNumber("Enter std. foreground 1 ");
  scheme.standardForeground2 = c.readNumber("      std. foreground 2 ");
  scheme.errorForeground = c.readNumber("Enter error   foreground ");
  scheme.warningForeground = c.readNumber("Enter warning foreground ");
  scheme.standardBackground1 = c.readNumber("Enter std. backround 1 ");
  scheme.standardBackground2 = c.readNumber("Enter std. backround 2 ");
  scheme.errorBackground = c.readNumber("Enter error  background ");
  scheme.warningBackground = c.readNumber("Enter warning background ");
}

void displayOptions(Session& s) {
  Console& c = s.console;
  c.clear();
  c.endLine();
  c.endLine();
  c.endLine();
  // Option 1 returns without touching the scheme again, so monochrome means these four values,
  // with the scheme's other fields as they were on entry.
  s.scheme.standardForeground1 = 14;
  s.scheme.standardForeground2 = 15;
  s.scheme.errorForeground = 15;
  s.scheme.standardBackground1 = 0;
  s.standardColours1();
  c.printLine("  Display Options");
  c.endLine();
  c.printLine("     1  Monochrome (default)");
  c.endLine();
  c.printLine("     2  Color (preset)");
  c.endLine();
  c.printLine("     3  Color (set your own)");
  c.endLine();
  c.endLine();
  c.endLine();
  for (;;) {
    c.printLine(" Select option ");
    std::string key = c.readKey();
    if (key == "1") {
      c.clear();
      return;
    }
    if (key == "2") {
      // The preset replaces the whole scheme, including the four values set above the menu.
      s.scheme = ColourScheme::preset();
      s.standardColours1();
      c.clear();
      return;
    }
    if (key == "3") {
      typeOwnColours(s);
      c.clear();
      return;
    }
    // A key other than 1, 2 or 3 gets the message and another turn of the loop, with no limit on
    // tries.
    s.errorForeground();
    c.endLine();
    c.printLine("PLEASE HIT 1, 2, OR 3 ");
  }
}

}  // namespace

void titleAndDisplayOptions(Session& s) {
  titleScreen(s);
  displayOptions(s);
}

}  // namespace marola
