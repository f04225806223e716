#pragma once

#include "input/session.hpp"
#include "multiphase/two_phase_fvf.hpp"

namespace marola {

// Main-menu option 14: two-phase formation volume factor. The bubble point
// (property 11, whose number the pressure checks show too), then Rs and Bo
// at the smaller of P and Pb (oilFvfCore), Bg from the table's entries (so
// always at the pressure entered), Bt there and, above the bubble point, co
// and Bt compressed to the pressure entered. Every step runs silently; the
// result line prints when showResults is not 0, and showResults is back as
// it came on every path. A failure of the saturated part ends with the wait
// " hit ENTER to continue" and errorFlag 1.
void twoPhaseFvfScreen(Session& s);

}  // namespace marola
