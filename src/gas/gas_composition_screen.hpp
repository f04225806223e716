#pragma once

#include "gas/gas_composition.hpp"
#include "input/session.hpp"

namespace marola {

// Main-menu option 1: gas properties from composition.
void gasFromCompositionScreen(Session& s);

// Property 1 on the gas in use: s.work.gasGravity from the mole fractions
// and the specific gravities in s.components; prints "Gas Gravity=" unless
// showResults is 0.
void compositionGravityCore(Session& s);

}  // namespace marola
