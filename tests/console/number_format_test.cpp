/*
 * Pins how float values turn into screen text and how typed text turns back into a value. Tables
 * of cases compare whole strings, blanks included, so one digit or one space out of place fails a
 * row. Picture masks are tested twice: by the fields that parse reads from their text, and by what
 * formatMasked prints through them. The tests for values that are not finite depend on
 * kFormatAssertions, because such a value either ends the process or prints as stars.
 */
#include "console/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace marola {
namespace {

struct FormatCase {
  float value;
  const char* expected;
};

// The first character is the sign's place, a blank or a minus, and one blank follows the digits:
// 150 gives " 150 " and -2 gives "-2 ". Negative zero prints as plain zero.
TEST(DefaultFormat, Cases) {
  const FormatCase cases[] = {
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {0.05f, " .05 "},
      {-0.5f, "-.5 "},
      {-2.0f, "-2 "},
      {150.0f, " 150 "},
      {0.85f, " .85 "},
      {1.005f, " 1.005 "},
      {123.456f, " 123.456 "},
      {-1234.5f, "-1234.5 "},
      {1234567.0f, " 1234567 "},
      {1234567.5f, " 1234568 "},      // seven digits, half away from zero
      {1.0000005f, " 1.000001 "},
      {0.12345675f, " .1234568 "},
      {-123456.75f, "-123456.8 "},
      {12345678.0f, " 12345680 "},
      {1e16f, " 10000000000000000 "},  // 17 places before the point
      {1e17f, " 1E+17 "},
      {1e-5f, " .00001 "},
      {1e-16f, " .0000000000000001 "},  // 16 places after the point
      {1.5e-16f, " 1.5E-16 "},
      {-2.5e-20f, "-2.5E-20 "},
      {1e-45f, " 1E-45 "},
      {std::numeric_limits<float>::max(), " 3.402824E+38 "},
  };
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.expected) << c.value;
}

TEST(DefaultFormat, BareDropsBothSpaces) {
  EXPECT_EQ(formatNumberBare(150.0f), "150");
  EXPECT_EQ(formatNumberBare(0.85f), ".85");
  EXPECT_EQ(formatNumberBare(-3.0f), "-3");
  EXPECT_EQ(formatNumberBare(0.0f), "0");
}

struct MaskCase {
  float value;
  PictureMask mask;
  const char* expected;
};

// A result that fits has the mask's full width; one that does not gets a % in front of the number
// in default style. Without a leading +, a minus uses up a position before the point, so in
// "####.##" -123.4 fits and -1234.5 does not.
TEST(PictureMask, Cases) {
  const MaskCase cases[] = {
      // fixed masks
      {0.5f, "####.##", "   0.50"},
      {12345.6f, "####.##", "%12345.6"},
      {1234.5f, "####.##", "1234.50"},
      {-123.4f, "####.##", "-123.40"},
      {-1234.5f, "####.##", "%-1234.5"},
      {1.005f, "####.##", "   1.01"},  // the typed digits round, not the binary value
      {2.675f, "####.##", "   2.68"},
      {0.125f, "####.##", "   0.13"},
      {-0.125f, "####.##", "  -0.13"},
      {-0.001f, "####.##", "   0.00"},  // rounds to zero: no sign
      {9999.995f, "####.##", "%9999.995"},  // rounding carries out of the field
      {0.0f, "####.##", "   0.00"},
      {412.69f, "####.##", " 412.69"},
      {99.9995f, "###.###", "100.000"},
      {0.015f, "###.###", "  0.015"},
      {12.34565f, "##.####", "12.3457"},
      {-12.3456f, "##.####", "%-12.3456"},
      {0.0f, "#.#####", "0.00000"},
      {0.5f, "#.#####", "0.50000"},
      {-0.5f, "#.#####", "%-.5"},
      {0.82066f, "#.#####", "0.82066"},
      {12.5f, "#.#####", "%12.5"},
      // exponent masks
      {0.000123456f, "#.#####^^^^", "1.23456E-04"},
      {0.0f, "#.#####^^^^", "0.00000E+00"},
      {1000.0f, "#.#####^^^^", "1.00000E+03"},
      {9.9999995f, "#.#####^^^^", "1.00000E+01"},
      {-1.5f, "#.#####^^^^", "%-1.5"},
      {1e-45f, "#.#####^^^^", "1.00000E-45"},
      {std::numeric_limits<float>::max(), "#.#####^^^^", "3.40282E+38"},
      {2.5000005f, "+#.#######^^^^", "+2.5000005E+00"},
      {-0.00123f, "+#.#######^^^^", "-1.2300000E-03"},
      {0.0f, "+#.#######^^^^", "+0.0000000E+00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatMasked(c.value, c.mask), c.expected) << c.value << " " << c.mask.text();
}

// A literal mask is checked while compiling (a bad one does not build: see
// the PictureMask.BadLiteral tests); a mask read at run time goes through
// parse, which refuses the same texts.
static_assert(!PictureMask::parse("abc"));
// Being inside static_assert, this line also requires parse, the constructor and the comparison to
// stay usable in constant expressions.
static_assert(PictureMask::parse("####.##") == PictureMask("####.##"));

// The width counts the whole mask, sign, point and carets included: "+#.#######^^^^" is 1 + 1 + 1
// + 7 + 4 = 14.
TEST(PictureMask, ParseReadsTheFields) {
  const struct {
    const char* text;
    bool sign;
    int before;
    bool point;
    int after;
    bool exponent;
    int width;
  } cases[] = {
      {"####.##", false, 4, true, 2, false, 7},       {"#.#####^^^^", false, 1, true, 5, true, 11},
      {"+#.#######^^^^", true, 1, true, 7, true, 14}, {"###", false, 3, false, 0, false, 3},
      {"+##.", true, 2, true, 0, false, 4},           {"##^^^^", false, 2, false, 0, true, 6},
  };
  for (const auto& c : cases) {
    std::optional<PictureMask> m = PictureMask::parse(c.text);
    // ASSERT leaves the test here when parse refuses, because the lines below dereference the
    // optional.
    ASSERT_TRUE(m) << c.text;
    EXPECT_EQ(m->signPosition(), c.sign) << c.text;
    EXPECT_EQ(m->before(), c.before) << c.text;
    EXPECT_EQ(m->hasPoint(), c.point) << c.text;
    EXPECT_EQ(m->after(), c.after) << c.text;
    EXPECT_EQ(m->exponentForm(), c.exponent) << c.text;
    EXPECT_EQ(m->width(), c.width) << c.text;
    EXPECT_EQ(m->text(), c.text);
  }
}

// At least one # must stand before the point, the carets must be exactly four and come last, and
// blanks at either end are not trimmed.
TEST(PictureMask, ParseRefusesWhatIsNotAMask) {
  for (const char* text : {"", "abc", "+", ".##", "+.##", "##.#.#", "#,##", " ###", "###.## ", "#.##^^^", "#.##^^^^^",
                           "^^^^", "#^^^^.#", "++#", "#+", "-#.##", "#.#a"})
    EXPECT_FALSE(PictureMask::parse(text)) << '"' << text << '"';
}

TEST(PictureMask, ScreenMasksAreTheSixTheScreensUse) {
  std::vector<std::string> texts;
  // The list is compared in order, so moving a mask within kScreenMasks fails just as adding or
  // dropping one does.
  for (const PictureMask& m : kScreenMasks) texts.push_back(m.text());
  EXPECT_EQ(texts, (std::vector<std::string>{"####.##", "###.###", "##.####", "#.#####", "#.#####^^^^",
                                             "+#.#######^^^^"}));
}

TEST(PictureMask, ExponentBeyondTwoDigitsOverflows) {
  // Sixty positions before the point put 1 at E-59 and 1e-45 at E-104.
  PictureMask wide = *PictureMask::parse(std::string(60, '#') + ".#^^^^");
  EXPECT_EQ(formatMasked(1.0f, wide), "1" + std::string(59, '0') + ".0E-59");
  // An exponent of -104 needs three digits, so the value falls back to % and its default form,
  // 1E-45.
  EXPECT_EQ(formatMasked(1e-45f, wide), "%1E-45");
}

// A value that is not finite is a fault of whatever computed it: it stops a
// checked build at the format, and prints as stars otherwise, never as a
// plausible number such as 0.
TEST(NonFiniteValues, AreNeverPrintedAsNumbers) {
  const float values[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (float v : values) {
    // EXPECT_DEATH runs the call in a child process and matches the message on its error output,
    // so the test itself survives the stop.
    if (kFormatAssertions) {
      EXPECT_DEATH(formatNumber(v), "default number format was given a value that is not finite");
      EXPECT_DEATH(formatMasked(v, "####.##"), "picture mask was given a value that is not finite");
      EXPECT_DEATH(DecimalDigits::of(v), "not finite");
    } else {
      EXPECT_EQ(formatNumber(v), " **** ");
      EXPECT_EQ(formatNumberBare(v), "****");
      // The stars fill the mask's width: 7 here and 14 for the signed exponent mask below.
      EXPECT_EQ(formatMasked(v, "####.##"), "*******");
      EXPECT_EQ(formatMasked(v, "+#.#######^^^^"), "**************");
      DecimalDigits d = DecimalDigits::of(v);
      EXPECT_FALSE(d.finite);
      EXPECT_FALSE(d.isZero());
    }
  }
}

struct ParseCase {
  const char* text;
  float expected;
  std::size_t consumed;
};

// The longest start of the text that reads as a number is taken. An exponent letter, e or d,
// counts only with a digit after it: "2e+" gives 2 and consumes 1 character. Too large a number
// becomes the largest float with its sign, too small a one 0, and both consume the whole text.
TEST(LeadingNumber, Cases) {
  const float largest = std::numeric_limits<float>::max();
  const ParseCase cases[] = {
      {"12abc", 12.0f, 2},  {"", 0.0f, 0},        {"1.5.2", 1.5f, 3},     {"-", 0.0f, 0},
      {"2e2", 200.0f, 3},   {"2D2", 200.0f, 3},   {"2d-1", 0.2f, 4},      {".5", 0.5f, 2},
      {"+3", 3.0f, 2},      {"-.25", -0.25f, 4},  {"2e", 2.0f, 1},        {"2e+", 2.0f, 1},
      {"abc", 0.0f, 0},     {"7.", 7.0f, 2},      {"1e39", largest, 4},   {"-1e39", -largest, 5},
      {"1e400", largest, 5}, {"1e-50", 0.0f, 5},  {"-0", 0.0f, 2},
  };
  for (const auto& c : cases) {
    // No case expects 99, so a call that fails to set the count is noticed.
    std::size_t consumed = 99;
    EXPECT_EQ(parseLeadingNumber(c.text, &consumed), c.expected) << c.text;
    EXPECT_EQ(consumed, c.consumed) << c.text;
  }
  // 0 and -0 compare equal, so the table cannot tell them apart; the sign bit can.
  EXPECT_FALSE(std::signbit(parseLeadingNumber("-0")));
}

}  // namespace
}  // namespace marola
