#pragma once

#include <cmath>
#include <limits>

namespace marola {

// How a pure calculation ended. Every pure function that can fail returns
// its values together with one of these; the core that called it turns a
// fault into its own message text, so the arithmetic never prints.
enum class Fault {
  none,
  zeroDivisor,    // a quantity the formula divides by is 0
  notComputable,  // no finite single-precision result (overflow, a
                  // non-positive base under a fractional power, ...)
  notConverged,   // an iteration ended without meeting its tolerance
};

// The fault part of a result; result structs derive from it.
struct Outcome {
  Fault fault = Fault::none;
  bool ok() const { return fault == Fault::none; }
};

// `result` with `fault` set, for an early return.
template <typename Result>
Result withFault(Result result, Fault fault) {
  result.fault = fault;
  return result;
}

// One single-precision value with its fault.
template <typename T>
struct Computed : Outcome {
  T value{};
};

// A double result rounded once to single precision, or notComputable (value
// 0) when it is not finite or beyond the range of a float.
inline Computed<float> singlePrecision(double value) {
  Computed<float> r;
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    r.fault = Fault::notComputable;
    return r;
  }
  r.value = static_cast<float>(value);
  return r;
}

}  // namespace marola
