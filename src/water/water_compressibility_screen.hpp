#pragma once

#include "input/session.hpp"
#include "water/water_compressibility.hpp"

namespace marola {

// Main-menu option 17: the sub-menu of the four compressibilities, a pass
// each, until "5" or a reply other than Enter at the end of a pass.
void waterCompressibilityScreen(Session& s);

}  // namespace marola
