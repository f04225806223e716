#pragma once

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Viscosity of crude oil, cp. Dead and live oil at or below the bubble point:
// Beggs and Robinson (1975). Above the bubble point: Vazquez and Beggs
// (1980). Temperatures in deg F, gravities in deg API, gas/oil ratios in
// scf/STB, pressures in psia.

// ---- Pure correlations --------------------------------------------------

// Dead (gas-free) oil:
//   z = 3.0324 - 0.02023 API,  y = 10^z,  x = y T^-1.163,  mu = 10^x - 1,
// z, y and x each stored in single precision. Fault notComputable (and the
// numbers 0) when T is not above 0 or a value overflows single precision.
struct DeadOilViscosityResult : Outcome {
  float z = 0;
  float y = 0;
  float x = 0;
  float viscosity = 0;
};
DeadOilViscosityResult deadOilViscosity(float oilGravity, float temperatureF);

// Live oil at or below the bubble point:
//   B = 5.44 (Rs + 150)^-0.338,  A = 10.715 (Rs + 100)^-0.515,
//   mu = A mu_od^B,
// B and A each stored in single precision. Fault notComputable when Rs + 100
// is not positive, mu_od is negative, or a value is not a finite single.
struct LiveOilViscosityResult : Outcome {
  float a = 0;
  float b = 0;
  float viscosity = 0;
};
LiveOilViscosityResult liveOilViscosity(float solutionGasOilRatio, float deadOilViscosity);

// Above the bubble point:
//   m = 2.6 P^1.187 exp(-8.98e-05 P - 11.513),  mu = mu_ob (P / Pb)^m,
// m stored in single precision. Fault notComputable when P or Pb is not
// positive or a value is not a finite single.
struct UndersaturatedViscosityResult : Outcome {
  float m = 0;
  float viscosity = 0;
};
UndersaturatedViscosityResult undersaturatedOilViscosity(float bubblePointViscosity, float pressure,
                                                         float bubblePointPressure);

// ---- Routines on the session's working variables -------------------------

// Where an item of the viscosity sub-menu goes on after a step.
enum class ViscosityNext {
  carryOn,   // the step computed silently; the item goes on
  subMenu,   // back to the sub-menu
  mainMenu,  // leave option 9
};

// deadOilViscosity from temperatureF and oilGravity. The full entry checks
// the temperature (70 to 295 deg F) and then the oil gravity (16 to 58 deg
// API); the inner entry checks only the oil gravity, and refuses a
// temperature that leaves no real result. A failed check prints its message
// and the retry wait (subMenu). When showResults is not 0 the result is
// printed and the final wait decides; otherwise carryOn. errorFlag is not
// changed by the checks.
ViscosityNext deadOilViscosityCore(Session& s);
ViscosityNext deadOilViscosityCoreInner(Session& s);

// liveOilViscosity from solutionGasOilRatio and deadOilViscosity. Sets
// showResults to `printFlag`; when that is not 0, prints the live-oil block
// and the final wait decides; otherwise carryOn.
ViscosityNext liveOilViscosityCore(Session& s, int printFlag);

// The viscosity of item 3 after its checks: the dead-oil viscosity (inner
// entry), the live-oil viscosity at Rs = initialGasOilRatio as mu_ob, then
// mu at `pressure` above bubblePointPressure into
// undersaturatedOilViscosity. Prints nothing but its messages (showResults
// is the caller's); carryOn when the value is set, otherwise where the item
// goes after the message.
ViscosityNext undersaturatedOilViscosityCore(Session& s);

// Main-menu option 9: the oil viscosity sub-menu, until the user leaves it.
void oilViscosityScreen(Session& s);

}  // namespace marola
