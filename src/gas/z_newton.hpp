#pragma once

#include <cmath>
#include <limits>
#include <string_view>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// The bounded Newton solve that the Z methods beside Dranchuk, Purvis and
// Robinson share (Dranchuk and Abou-Kassem, Hall and Yarborough): each
// gives its residual and slope in a reduced density, evaluated in double
// precision at the iterate as stored (single precision). A Newton step that
// would leave the density's interval (low, high) goes half way to the bound
// it would cross instead. The solve has converged when a step moves the
// iterate by at most kZMethodRelativeStep of itself; it gives up after
// kZMethodIterationLimit steps, or when the slope is 0 or a value is not
// finite.

inline constexpr int kZMethodIterationLimit = 60;
inline constexpr double kZMethodRelativeStep = 1e-6;

// fault notConverged when the solve gave up; the other members are set
// whatever the fault (zFactor only when ok()).
struct ZMethodSolve : Outcome {
  float zFactor = 0;
  float reducedDensity = 0;  // the final iterate
  int iterationCount = 0;
  float residual = 0;        // at the iterate before the final step
};

struct ZResidual {
  double value = 0;
  double slope = 0;
};

// The density at which `evaluate(x)` (a ZResidual) is 0, from `start`, kept
// inside (low, high); zFactor is left to the caller.
template <typename Evaluate>
ZMethodSolve solveReducedDensity(float start, double low, double high, Evaluate evaluate) {
  ZMethodSolve s;
  float x = start;
  bool converged = false;
  while (s.iterationCount < kZMethodIterationLimit) {
    const ZResidual e = evaluate(static_cast<double>(x));
    s.residual = static_cast<float>(e.value);
    if (!std::isfinite(e.value) || !std::isfinite(e.slope) || e.slope == 0) break;
    double next = static_cast<double>(x) - e.value / e.slope;
    if (!(next > low)) next = (static_cast<double>(x) + low) / 2;
    if (!(next < high)) next = (static_cast<double>(x) + high) / 2;
    const float stored = static_cast<float>(next);
    ++s.iterationCount;
    const double step = std::fabs(static_cast<double>(stored) - x);
    x = stored;
    if (step <= kZMethodRelativeStep * std::fabs(static_cast<double>(x))) {
      converged = true;
      break;
    }
  }
  s.reducedDensity = x;
  if (!converged || !(low < x && x < high) || !std::isfinite(x)) s.fault = Fault::notConverged;
  return s;
}

// The refusal of a solve that gave up:
//   "ERROR: in <method> Z, not converged in 60 iterations".
Diagnostic zMethodNotConverged(std::string_view method, float reducedPressure);

// The refusal of a Z that single precision cannot hold:
//   "ERROR: in <method> Z, Z cannot be computed for these inputs".
Diagnostic zMethodNotComputable(std::string_view method);

}  // namespace marola
