#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace marola {

// The default number format: a space (or "-"), at most seven significant
// digits, no zero before the point of a value below one, fixed notation while
// it needs at most 17 places before and 16 after the point, otherwise
// d.ddddddE+dd; then one trailing space. 0.05 -> " .05 ", -2 -> "-2 ".
std::string formatNumber(float value);

// The same digits without the leading space and the trailing space:
// 150 -> "150", 0.85 -> ".85", -3 -> "-3".
std::string formatNumberBare(float value);

// A value through a picture mask such as "####.##" or "+#.#######^^^^".
// The field is exactly as wide as the mask, or, when the digits do not fit,
// "%" followed by the bare default format (no trailing space).
std::string formatMasked(float value, std::string_view mask);

// The leading number of a text: optional sign, digits with at most one
// point, optional exponent (E or D in either case, optional sign, digits).
// Reading stops at the first character that does not fit; no digit gives 0.
// A value beyond single precision saturates at the largest float of its
// sign, never inf; one too small for it gives 0. `consumed` receives the
// number of characters that made up the number.
float parseLeadingNumber(std::string_view text, std::size_t* consumed = nullptr);

// Decimal digits of a float as used by both formats: the shortest decimal
// form that reads back as the same single-precision value, so that values
// print as they were typed. value = 0.d1d2d3... x 10^exponent.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int exponent = 0;

  static DecimalDigits of(float value);
  // Rounding half away from zero on the decimal digits.
  void roundToSignificant(int count);
  void roundToFraction(int places);
  bool isZero() const { return digits.empty(); }
};

}  // namespace marola
