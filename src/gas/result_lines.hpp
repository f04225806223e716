#pragma once

#include "input/session.hpp"

namespace marola {

// The conditions under a gas result: "at P=" with the pressure at column 10
// and "T=" with the temperature at column 13, both in the default number
// format, each on its own line.
void printPressureAndTemperature(Session& s);

}  // namespace marola
