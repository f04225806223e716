#pragma once

#include <array>
#include <optional>
#include <string>

#include "input/diagnostic.hpp"
#include "input/stored_values.hpp"

namespace marola {

// Pseudo-critical temperature and pressure from the gas gravity and the
// mole fractions of N2, CO2 and H2S, with the Wichert-Aziz correction. The
// routine's messages call it "Prop. 4" and its full entry (with the lower
// gravity check) "Sub 9".

enum class GasCorrelation { miscellaneous, condensate };

struct PseudoCriticalInputs {
  float gasGravity = 0;   // whole gas, air = 1
  float co2Fraction = 0;  // mole fractions
  float h2sFraction = 0;
  float n2Fraction = 0;
};

// Every refusal sends the user to option 4's form (gas gravity and the
// three fractions) after " hit ENTER to try again. ".
inline constexpr std::string_view kPseudoCriticalPrompt = " hit ENTER to try again. ";

// The gravity ranges: the lower bound of the full entry, then the upper
// bound of the chosen correlation (Standing's for miscellaneous gases to
// 1.71, the gas-condensate one to 1.3). Both test the gravity of the whole
// gas. Then CO2 + H2S, 0 to 0.8 (summed in double precision; the message
// prints no value), the Wichert-Aziz correction's data.
inline constexpr double kMinGasGravity = 0.56;
inline constexpr std::array<Range, 4> kPseudoCriticalRanges = {{
    {Quantity::gasGravity, kMinGasGravity, kNoBound, "ERROR: in Sub 9, gas gravity must be > 0.56, = ", "",
     Next::showForm, kPseudoCriticalPrompt},
    {Quantity::gasGravity, kMinGasGravity, 1.71, "ERROR: in Prop. 4, gas gravity =", " not in range 0.56 to 1.71",
     Next::showForm, kPseudoCriticalPrompt},
    {Quantity::gasGravity, kMinGasGravity, 1.3, "ERROR in Prop. 4; gas grav. =", "  not in range 0.56 to 1.3",
     Next::showForm, kPseudoCriticalPrompt},
    {Quantity::acidGasFraction, 0, 0.8, "ERROR in prop. 4; CO2 + H2S outside range 0 to 0.8.  Please reenter. ", "",
     Next::showForm, kPseudoCriticalPrompt, true, true, false},
}};
inline constexpr const Range& kLowerGasGravityRange = kPseudoCriticalRanges[0];
inline constexpr const Range& kMiscellaneousGasGravityRange = kPseudoCriticalRanges[1];
inline constexpr const Range& kCondensateGasGravityRange = kPseudoCriticalRanges[2];
inline constexpr const Range& kAcidGasFractionRange = kPseudoCriticalRanges[3];
inline constexpr RangeTable kPseudoCriticalRangeTable{"pseudo-critical constants from gas gravity",
                                                      kPseudoCriticalRanges};

// ---- The step ---------------------------------------------------------------

struct PseudoCriticalStepInputs {
  float gasGravity = 0;   // whole gas, air = 1
  float co2Fraction = 0;  // mole fractions
  float h2sFraction = 0;
  float n2Fraction = 0;
  GasCorrelation correlation = GasCorrelation::condensate;
  // The inner entry (a gas from its composition) skips the lower gravity
  // bound, at the start and in the correlation's range.
  bool checkLowerGravity = true;
};

// The checks made before the correlation is chosen, in order: the lower
// gravity (when asked), the mole fractions (each below 1 and their sum at
// most 1, none below 0, the sum not exactly 1, CO2 + H2S at most 0.8), and a
// hydrocarbon gravity above 0. Nothing when they pass.
std::optional<Diagnostic> checkPseudoCriticalGas(const PseudoCriticalStepInputs& in);

// Those checks, the correlation's gravity range, the correlation and the
// correction (refused when its divisor Tpc + B (1 - B) e is 0).
Result<PseudoCriticalResult> pseudoCriticalStep(const PseudoCriticalStepInputs& in);

// ---- The parts of the step ----

// The checks, in the order the routine makes them; each returns the
// diagnostic of a failing check, or nothing.
std::optional<Diagnostic> lowerGasGravityRefusal(float gasGravity);            // "Sub 9"
std::optional<Diagnostic> moleFractionRefusal(const PseudoCriticalInputs& in);  // "Prop. 4"
// The correlation's upper bound alone (the lower one is
// lowerGasGravityRefusal's).
std::optional<Diagnostic> upperGasGravityRefusal(float gasGravity, GasCorrelation correlation);
// After moleFractionRefusal: a gas gravity that N2, CO2 and H2S alone
// already reach leaves a hydrocarbon gravity of 0 or below, which no gas has
// (the correlations would give pseudo-critical values for an impossible
// gas).
std::optional<Diagnostic> hydrocarbonGravityRefusal(const PseudoCriticalInputs& in);

// N2 + CO2 + H2S, as the routine stores it.
float nonHydrocarbonFraction(const PseudoCriticalInputs& in);
// Gravity of the hydrocarbon part of the gas; for inputs that pass
// moleFractionRefusal (some hydrocarbon is left).
float hydrocarbonGravity(const PseudoCriticalInputs& in);

// Standing (miscellaneous gas) or gas-condensate correlation for the
// hydrocarbon part, mixing with N2, CO2 and H2S, then Wichert and Aziz
// (1972). For inputs that pass moleFractionRefusal.
PseudoCriticalResult pseudoCritical(const PseudoCriticalInputs& in, GasCorrelation correlation);

// What every gravity correlation shares. The hydrocarbon part: N2 + CO2 +
// H2S, the hydrocarbon gravity and its square, each stored (the rest 0; all
// but the first 0 too when no hydrocarbon is left). Then, once a
// correlation has set the hydrocarbon part's Tpc and Ppc: Kay's mixing with
// N2, CO2 and H2S and the Wichert-Aziz correction (the corrected pressure
// left 0 when its divisor is 0).
PseudoCriticalResult hydrocarbonPart(const PseudoCriticalInputs& in);
void mixAndCorrect(PseudoCriticalResult& r, const PseudoCriticalInputs& in);

// A corrected pressure whose divisor Tpc + B (1 - B) e is 0 cannot be formed;
// returns the diagnostic for such a gas, or nothing.
std::optional<Diagnostic> correctionRefusal(const PseudoCriticalResult& r, const PseudoCriticalInputs& in);

}  // namespace marola
