/*
 * Holds the session's form request, title screen and colour changes. Colours are read from the
 * scheme at each call, so a changed scheme shows only after the next call.
 */
#include "input/session.hpp"

namespace marola {

namespace {
// Supplies the monochrome colour of the same role as the last argument of each applyColour call.
const ColourScheme kMonochrome = ColourScheme::monochrome();
constexpr int kForegroundLimit = 31;
constexpr int kBackgroundLimit = 15;
}  // namespace

void Session::requestFields(std::initializer_list<int> indices) {
  fieldCount = static_cast<float>(indices.size());
  // Clears what an earlier, longer request left in the higher slots.
  requestedFields.fill(0);
  // Slots count from 1: a request for 11 and 20 sets fieldCount to 2, fills slots 1 and 2, and
  // leaves slot 0 at 0.
  std::size_t k = 1;
  for (int index : indices) requestedFields.at(k++) = static_cast<std::int16_t>(index);
}

void Session::showTitle(std::string_view title) {
  console.clear();
  console.printLine(title);
  console.endLine();
  // Comes last so that the title is already printed when the pause starts.
  titlePause();
}

void Session::standardColours1() {
  standardForeground1();
  console.setBackground(applyColour(scheme.standardBackground1, kBackgroundLimit, static_cast<int>(kMonochrome.standardBackground1)));
}

void Session::standardColours2() {
  standardForeground2();
  console.setBackground(applyColour(scheme.standardBackground2, kBackgroundLimit, static_cast<int>(kMonochrome.standardBackground2)));
}

void Session::standardForeground1() {
  console.setForeground(applyColour(scheme.standardForeground1, kForegroundLimit, static_cast<int>(kMonochrome.standardForeground1)));
}

void Session::standardForeground2() {
  console.setForeground(applyColour(scheme.standardForeground2, kForegroundLimit, static_cast<int>(kMonochrome.standardForeground2)));
}

void Session::errorForeground() {
  console.setForeground(applyColour(scheme.errorForeground, kForegroundLimit, static_cast<int>(kMonochrome.errorForeground)));
}

void Session::warningForeground() {
  console.setForeground(applyColour(scheme.warningForeground, kForegroundLimit, static_cast<int>(kMonochrome.warningForeground)));
}

}  // namespace marola
