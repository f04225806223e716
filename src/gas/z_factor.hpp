#pragma once

#include <string>
#include <string_view>

#include "input/messages.hpp"
#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Dranchuk-Purvis-Robinson fit of the Standing-Katz chart, solved for the
// pseudo-reduced density by Newton's method:
//   f(x) = A5A6 x^6 + (A4 Tr + A5) x^3 + (A1 Tr + A2 + A3/Tr^2) x^2 + Tr x
//          + A7/Tr^2 x^3 (1 + A8 x^2) exp(-A8 x^2) - 0.27 Pr = 0,
//   Z = 0.27 Pr / (Tr x).
// Every stored value is single precision, as in the working variables.

// fault notConverged when the iteration limit was reached (or the density
// it ended on gives no Z); the other members are set whatever the fault.
struct ZSolve : Outcome {
  float zFactor = 0;         // only meaningful when ok()
  float reducedDensity = 0;  // the final iterate
  int iterationCount = 0;
  ZCoefficients coefficients;
  ZEvaluation last;  // at the iterate before the final update
};

constexpr double kMinReducedTemperature = 1.05;
constexpr double kMaxReducedTemperature = 3;
constexpr double kMaxReducedPressure = 30;
// Below this reduced pressure the solve's absolute tolerance on the residual
// (which scales with 0.27 Pr) accepts densities whose Z is wrong in the
// fifth decimal, and from about 1e-8 on, wrong outright; such a pressure is
// reported instead of solved (the gas is ideal there anyway).
constexpr double kMinSolvableReducedPressure = 1e-5;
constexpr int kZIterationLimit = 60;
constexpr double kZTolerance = 0.00001;

// 1.05 <= Tr <= 3, compared at double precision (a Tr that reads 1.05 only
// after rounding to single precision is below the bound).
inline bool reducedTemperatureInRange(float tr) { return kMinReducedTemperature <= tr && tr <= kMaxReducedTemperature; }
// 0 < Pr < 30.
inline bool reducedPressureInRange(float pr) { return 0 < pr && pr < kMaxReducedPressure; }
// Pr at or above kMinSolvableReducedPressure.
inline bool reducedPressureSolvable(float pr) { return kMinSolvableReducedPressure <= pr; }

ZCoefficients zCoefficients(float tr, float pr);
// Clamped to 0.1 .. 2.0.
float zInitialDensity(const ZCoefficients& k, float tr);
ZEvaluation zEvaluate(const ZCoefficients& k, float x);
// The Newton solve for Tr and Pr inside the valid range.
ZSolve solveZ(float tr, float pr);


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

// Main-menu option 6: Z factor.
void zFactorScreen(Session& s);

// Option 6's input step: the form for "Pressure ", "Crit. P ", "T    " and
// "Crit. T ", the copy into the working variables, Tr and Pr. Returns false,
// with errorFlag set and a message printed, when a critical value is 0.
bool zFactorInputStep(Session& s);

}  // namespace marola
