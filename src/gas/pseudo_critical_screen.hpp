#pragma once

#include "gas/pseudo_critical.hpp"
#include "input/session.hpp"

namespace marola {

// Main-menu option 4: Pc & Tc from gas gravity.
void pseudoCriticalScreen(Session& s);

// Pseudo-critical temperature and pressure from the gas gravity and the
// mole fractions of N2, CO2 and H2S in s.work, with the Wichert-Aziz
// correction (the condensate correlation when showResults is 0, otherwise
// the one the user chooses). The full entry begins with the lower gravity
// check; the inner entry skips it. On a refusal the routine sends the user
// to option 4's form until the inputs pass, so it returns only with valid
// results.
void pseudoCriticalFromGravity(Session& s);
void pseudoCriticalFromGravityInner(Session& s);

// After a refusal of the pseudo-critical step made elsewhere (a gas from its
// composition): the message, option 4's form, and the full entry until the
// inputs pass.
void pseudoCriticalAfterRefusal(Session& s, const Diagnostic& refusal);

}  // namespace marola
