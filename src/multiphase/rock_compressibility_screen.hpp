#pragma once

#include "input/session.hpp"
#include "multiphase/rock_compressibility.hpp"

namespace marola {

// cf from porosity into rockCompressibility; prints the result when
// showResults is not 0. A porosity outside 2 to 26 % is reported
// ("ERROR in Sub 23"), and the form asks for "Porosity " alone until the
// value passes, also when called silently: the core returns only with a
// result.
void rockCompressibilityCore(Session& s);

// Main-menu option 10: rock compressibility.
void rockCompressibilityScreen(Session& s);

}  // namespace marola
