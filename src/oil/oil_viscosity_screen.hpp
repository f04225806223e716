#pragma once

#include "input/session.hpp"
#include "oil/oil_viscosity.hpp"

namespace marola {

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
// entry), the live-oil viscosity at Rs = initialGasOilRatio as mu_ob
// (into liveOilViscosity), then mu at `pressure` above bubblePointPressure
// into undersaturatedOilViscosity. Prints nothing but its messages
// (showResults is the caller's); carryOn when the value is set, otherwise
// where the item goes after the message.
ViscosityNext undersaturatedOilViscosityCore(Session& s);

// Main-menu option 9: the oil viscosity sub-menu, until the user leaves it.
void oilViscosityScreen(Session& s);

}  // namespace marola
