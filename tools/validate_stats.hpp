#pragma once

// Error statistics of a correlation against reference values: the mean and
// the largest absolute relative error, |computed - reference| / |reference|,
// and the point where the largest occurs. Pure; no dependence on the
// program's layers.

#include <cmath>
#include <cstdio>
#include <string>

namespace marola::validation {

// |computed - reference| / |reference|. The reference is never 0 (the
// readers refuse a reference value that is not a positive number).
inline double absRelativeError(double computed, double reference) {
  return std::fabs(computed - reference) / std::fabs(reference);
}

struct ErrorStats {
  int count = 0;
  double sum = 0;      // of the absolute relative errors
  double largest = 0;  // the largest absolute relative error
  int largestAt = -1;  // the index given with it (the first on a tie), -1 when empty

  void add(double error, int index) {
    if (count == 0 || error > largest) {
      largest = error;
      largestAt = index;
    }
    ++count;
    sum += error;
  }
  double mean() const { return count == 0 ? 0 : sum / count; }
};

// x rounded up (away from zero) at its `digits`-th significant digit:
// 0.01231 -> 0.0124, 0.0123 -> 0.0123, 0.99951 -> 1.00. A stated figure is
// then a bound the true figure never exceeds. The ratio is trimmed by one
// part in 1e9 before the ceiling so that a value that is already a whole
// number of units (0.0123 as a double is a hair above it) stays as it is.
inline double roundUpSignificant(double x, int digits = 3) {
  if (x == 0 || !std::isfinite(x)) return x;
  const double magnitude = std::fabs(x);
  const double unit = std::pow(10.0, std::floor(std::log10(magnitude)) - (digits - 1));
  const double units = std::ceil(magnitude / unit * (1 - 1e-9));
  return std::copysign(units * unit, x);
}

// The text of roundUpSignificant(x, digits) with exactly `digits`
// significant digits and no exponent: "0.0124", "1.00", "124000".
inline std::string significantText(double x, int digits = 3) {
  const double r = roundUpSignificant(x, digits);
  if (r == 0) return "0";
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(r) * (1 + 1e-12))));
  const int decimals = exponent >= digits - 1 ? 0 : digits - 1 - exponent;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, r);
  return text;
}

}  // namespace marola::validation
