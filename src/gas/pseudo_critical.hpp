#pragma once

#include <string>

#include "input/session.hpp"

namespace marola {

// Main-menu option 4: Pc & Tc from gas gravity.
void pseudoCriticalScreen(Session& s);

// Pseudo-critical temperature and pressure from the gas gravity and the
// mole fractions of N2, CO2 and H2S in s.work, with the Wichert-Aziz
// correction. The full entry begins with the lower gravity check; the inner
// entry skips it. On a range error the routine sends the user to option 4's
// form until the inputs pass, so it returns only with valid results.
void pseudoCriticalFromGravity(Session& s);
void pseudoCriticalFromGravityInner(Session& s);

// ---- the arithmetic, without the screen ----

enum class GasCorrelation { miscellaneous, condensate };

struct PseudoCriticalInputs {
  float gasGravity = 0;   // whole gas, air = 1
  float co2Fraction = 0;  // mole fractions
  float h2sFraction = 0;
  float n2Fraction = 0;
};


// The checks, in the order the routine makes them; each returns the message
// of a failing check, or an empty string.
std::string checkLowerGasGravity(float gasGravity);              // "Sub 9"
std::string checkMoleFractions(const PseudoCriticalInputs& in);  // "Prop. 4"
std::string checkUpperGasGravity(float gasGravity, GasCorrelation correlation);
// After checkMoleFractions: a gas gravity that N2, CO2 and H2S alone already
// reach leaves a hydrocarbon gravity of 0 or below, which no gas has (the
// correlations would give pseudo-critical values for an impossible gas).
std::string checkHydrocarbonGravity(const PseudoCriticalInputs& in);

// N2 + CO2 + H2S, as the routine stores it.
float nonHydrocarbonFraction(const PseudoCriticalInputs& in);
// Gravity of the hydrocarbon part of the gas; for inputs that pass
// checkMoleFractions (some hydrocarbon is left).
float hydrocarbonGravity(const PseudoCriticalInputs& in);

// Standing (miscellaneous gas) or gas-condensate correlation for the
// hydrocarbon part, mixing with N2, CO2 and H2S, then Wichert and Aziz
// (1972). For inputs that pass checkMoleFractions.
PseudoCriticalResult pseudoCritical(const PseudoCriticalInputs& in, GasCorrelation correlation);

// A corrected pressure whose divisor Tpc + B (1 - B) e is 0 cannot be formed;
// returns the message for such a gas, or an empty string.
std::string checkCorrection(const PseudoCriticalResult& r, const PseudoCriticalInputs& in);

}  // namespace marola
