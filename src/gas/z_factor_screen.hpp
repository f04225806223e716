#pragma once

#include "gas/z_factor.hpp"
#include "input/session.hpp"

namespace marola {

// `zfac`: the Z factor for s.work.reducedTemperature and reducedPressure.
// Checks the ranges, confirms Tr and Pr with the user when showResults is
// not 0, solves, and leaves zFactor, reducedDensity, the coefficient set,
// the last evaluation and errorFlag in the session. Error messages and the
// non-convergence block print whatever showResults says. When the user
// answers "n" to the confirmation, option 6's form is shown again and the
// routine starts over with the new values.
void zfac(Session& s);

// One pass of zfac. Returns false when the user asked with "n" to enter the
// values again; the caller then shows option 6's form and runs it anew.
bool zfacPass(Session& s);

// The end of zfac after a solve: stores the solve in the working variables
// (Z only when it converged), puts savedShowResults back, and prints Z
// when it is not 0, or the non-convergence block (errorFlag 1) followed by
// the results display whatever it is.
void zfacStore(Session& s, const ZSolve& z, int savedShowResults);

// What zfac run silently leaves for a calling calculation whose step solved
// Z (or was refused on the way): errorFlag 0, then either the message line
// of a range refusal (`solve` null; errorFlag 1, nothing stored, no wait)
// or zfacStore of the solve with showResults 0 (the non-convergence block
// and errorFlag 1 for one that did not converge).
void zfacSilentOutcome(Session& s, const ZSolve* solve, const Diagnostic* refusal);

// Main-menu option 6: Z factor.
void zFactorScreen(Session& s);

// Option 6's input step: the form for "Pressure ", "Crit. P ", "T    " and
// "Crit. T ", the copy into the working variables, Tr and Pr. Returns false,
// with errorFlag set and a message printed, when a critical value is 0.
bool zFactorInputStep(Session& s);

}  // namespace marola
