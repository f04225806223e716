#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace marola {

// The default number format: a space (or "-"), at most seven significant
// digits, no zero before the point of a value below one, fixed notation while
// it needs at most 17 places before and 16 after the point, otherwise
// d.ddddddE+dd; then one trailing space. 0.05 -> " .05 ", -2 -> "-2 ".
std::string formatNumber(float value);

// The same digits without the leading space and the trailing space:
// 150 -> "150", 0.85 -> ".85", -3 -> "-3".
std::string formatNumberBare(float value);

// A picture mask, parsed once: an optional leading "+" (a sign position),
// one or more "#" digit positions, optionally one "." followed by "#"
// positions, optionally "^^^^" at the end (exponent form). Written as a
// literal, a mask is checked while the program compiles, so a call such as
// formatMasked(x, "abc") does not build. A mask known only while the program
// runs goes through parse(), which refuses what the literal form would not
// build.
class PictureMask {
 public:
  consteval PictureMask(const char* text) : fields_(scan(text)) {
    if (!fields_.valid) pictureMaskIsInvalid();
  }

  static constexpr std::optional<PictureMask> parse(std::string_view text) {
    const Fields fields = scan(text);
    if (!fields.valid) return std::nullopt;
    return PictureMask(fields);
  }

  bool signPosition() const { return fields_.signPosition; }
  int before() const { return fields_.before; }  // "#" before the point
  int after() const { return fields_.after; }    // "#" after the point
  bool hasPoint() const { return fields_.point; }
  bool exponentForm() const { return fields_.exponentForm; }
  // Characters in the printed field: as many as the mask has.
  int width() const {
    return (fields_.signPosition ? 1 : 0) + fields_.before + (fields_.point ? 1 + fields_.after : 0) +
           (fields_.exponentForm ? 4 : 0);
  }
  // The mask as written.
  std::string text() const;

  constexpr bool operator==(const PictureMask&) const = default;

 private:
  // All the fields in one member: clang 14 builds a consteval constructor
  // that sets several members separately with the members out of place.
  struct Fields {
    bool valid = false;
    bool signPosition = false;
    int before = 0;
    int after = 0;
    bool point = false;
    bool exponentForm = false;
    constexpr bool operator==(const Fields&) const = default;
  };

  constexpr explicit PictureMask(Fields fields) : fields_(fields) {}

  static constexpr Fields scan(std::string_view text) {
    Fields f;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '+') {
      f.signPosition = true;
      ++i;
    }
    while (i < text.size() && text[i] == '#') {
      ++f.before;
      ++i;
    }
    if (f.before == 0) return f;
    if (i < text.size() && text[i] == '.') {
      f.point = true;
      ++i;
      while (i < text.size() && text[i] == '#') {
        ++f.after;
        ++i;
      }
    }
    if (text.substr(i) == "^^^^") {
      f.exponentForm = true;
      i += 4;
    }
    f.valid = i == text.size();
    return f;
  }

  // Not constexpr: reached while compiling, it stops the build at the mask.
  static void pictureMaskIsInvalid();

  Fields fields_;
};

// The masks the screens print through.
inline constexpr PictureMask kScreenMasks[] = {"####.##",     "###.###",    "##.####",
                                               "#.#####",     "#.#####^^^^", "+#.#######^^^^"};

// A value through a picture mask such as "####.##" or "+#.#######^^^^".
// The field is exactly as wide as the mask, or, when the digits do not fit,
// "%" followed by the bare default format (no trailing space).
std::string formatMasked(float value, PictureMask mask);

// The formats are given finite values only: a value that is not finite is the
// fault of the calculation that produced it. Where kFormatAssertions is true
// (debug and sanitizer builds) such a value stops the program with a message;
// otherwise it prints as stars, "****" in the default format and the mask's
// width of "*" through a mask, never as a number.
#ifndef MAROLA_ASSERTIONS
#ifdef NDEBUG
#define MAROLA_ASSERTIONS 0
#else
#define MAROLA_ASSERTIONS 1
#endif
#endif
inline constexpr bool kFormatAssertions = MAROLA_ASSERTIONS != 0;

// The leading number of a text: optional sign, digits with at most one
// point, optional exponent (E or D in either case, optional sign, digits).
// Reading stops at the first character that does not fit; no digit gives 0.
// A value beyond single precision saturates at the largest float of its
// sign, never inf; one too small for it gives 0. `consumed` receives the
// number of characters that made up the number.
float parseLeadingNumber(std::string_view text, std::size_t* consumed = nullptr);

// The same number in double precision, to tell a value single precision
// cannot hold from one it holds: `ec` is std::from_chars's
// (result_out_of_range when double precision cannot hold it either). No
// digit gives 0.
struct WideNumber {
  double value = 0;
  std::errc ec{};
};
WideNumber parseLeadingNumberWide(std::string_view text, std::size_t* consumed = nullptr);

// Decimal digits of a float as used by both formats: the shortest decimal
// form that reads back as the same single-precision value, so that values
// print as they were typed. value = 0.d1d2d3... x 10^exponent.
// A value that is not finite gives finite false and no digits; where
// kFormatAssertions is true, of() stops the program instead.
struct DecimalDigits {
  bool finite = true;
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int exponent = 0;

  static DecimalDigits of(float value);
  // Rounding half away from zero on the decimal digits.
  void roundToSignificant(int count);
  void roundToFraction(int places);
  bool isZero() const { return finite && digits.empty(); }
};

}  // namespace marola
