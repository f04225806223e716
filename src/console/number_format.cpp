#include "console/number_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace marola {

namespace {

void stripTrailingZeros(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

std::string twoDigitExponent(int e) {
  std::string out = e < 0 ? "-" : "+";
  int magnitude = e < 0 ? -e : e;
  std::string num = std::to_string(magnitude);
  if (num.size() < 2) num.insert(0, 2 - num.size(), '0');
  return out + num;
}

constexpr std::string_view kNotFinite = "****";

// True for a finite value. A value that is not finite is a caller's fault:
// where assertions are on it stops the program here, naming the format.
bool isFiniteOrFault(float value, const char* format) {
  if (std::isfinite(value)) return true;
  if constexpr (kFormatAssertions) {
    std::fprintf(stderr, "marola: %s was given a value that is not finite (%g)\n", format,
                 static_cast<double>(value));
    std::abort();
  }
  return false;
}

}  // namespace

void PictureMask::pictureMaskIsInvalid() { std::abort(); }

std::string PictureMask::text() const {
  std::string out = fields_.signPosition ? "+" : "";
  out.append(static_cast<std::size_t>(fields_.before), '#');
  if (fields_.point) out += "." + std::string(static_cast<std::size_t>(fields_.after), '#');
  if (fields_.exponentForm) out += "^^^^";
  return out;
}

DecimalDigits DecimalDigits::of(float value) {
  DecimalDigits d;
  if (!isFiniteOrFault(value, "the decimal digits")) {
    d.finite = false;
    return d;
  }
  if (value == 0.0f) return d;
  d.negative = value < 0.0f;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  std::string_view text(buf, res.ptr - buf);
  std::size_t epos = text.find('e');
  std::string mantissa;
  for (char c : text.substr(0, epos))
    if (c != '.') mantissa.push_back(c);
  int e = std::atoi(std::string(text.substr(epos + 1)).c_str());
  stripTrailingZeros(mantissa);
  d.digits = mantissa;
  d.exponent = e + 1;
  return d;
}

void DecimalDigits::roundToSignificant(int count) {
  if (count <= 0) {
    digits.clear();
    return;
  }
  if (static_cast<int>(digits.size()) <= count) return;
  bool up = digits[count] >= '5';
  digits.resize(count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i] = '0';
      --i;
    }
    if (i < 0) {
      digits = "1";
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  stripTrailingZeros(digits);
}

void DecimalDigits::roundToFraction(int places) {
  if (digits.empty()) return;
  int keep = exponent + places;
  if (keep > 0) {
    roundToSignificant(keep);
  } else if (keep == 0 && digits[0] >= '5') {
    digits = "1";
    exponent += 1;
  } else {
    digits.clear();
  }
}

std::string formatNumberBare(float value) {
  if (!isFiniteOrFault(value, "the default number format")) return std::string(kNotFinite);
  DecimalDigits d = DecimalDigits::of(value);
  d.roundToSignificant(7);
  if (d.isZero()) return "0";
  std::string out = d.negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  bool fixed = e > 0 ? e <= 17 : (n - e) <= 16;
  if (fixed) {
    if (e <= 0) {
      out += "." + std::string(-e, '0') + d.digits;
    } else if (e >= n) {
      out += d.digits + std::string(e - n, '0');
    } else {
      out += d.digits.substr(0, e) + "." + d.digits.substr(e);
    }
  } else {
    out += d.digits.substr(0, 1);
    if (n > 1) out += "." + d.digits.substr(1);
    out += "E" + twoDigitExponent(e - 1);
  }
  return out;
}

std::string formatNumber(float value) {
  std::string bare = formatNumberBare(value);
  if (bare[0] != '-') bare.insert(0, " ");
  return bare + " ";
}

std::string formatMasked(float value, PictureMask mask) {
  if (!isFiniteOrFault(value, "a picture mask")) return std::string(static_cast<std::size_t>(mask.width()), '*');
  const bool signPosition = mask.signPosition();
  const bool exponentForm = mask.exponentForm();
  const bool hasPoint = mask.hasPoint();
  const int before = mask.before();
  const int after = mask.after();
  const std::string overflow = "%" + formatNumberBare(value);

  DecimalDigits d = DecimalDigits::of(value);
  std::string fraction;
  std::string integer;
  std::string exponentText;

  if (exponentForm) {
    int exponent = 0;
    std::string digits;
    if (!d.isZero()) {
      d.roundToSignificant(before + after);
      exponent = d.exponent - before;
      digits = d.digits;
    }
    digits.resize(before + after, '0');
    integer = digits.substr(0, before);
    fraction = digits.substr(before);
    // A mask with so many positions that the exponent needs three digits
    // would print wider than itself.
    if (exponent < -99 || exponent > 99) return overflow;
    exponentText = "E" + twoDigitExponent(exponent);
  } else {
    d.roundToFraction(after);
    const int e = d.exponent;
    for (int pos = 1; pos <= e; ++pos) {  // digit positions before the point
      integer.push_back(pos <= static_cast<int>(d.digits.size()) ? d.digits[pos - 1] : '0');
    }
    if (d.isZero()) integer.clear();
    if (integer.empty()) integer = "0";
    for (int pos = 1; pos <= after; ++pos) {  // digit positions after the point
      int index = e + pos - 1;
      fraction.push_back(index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0');
    }
  }

  const bool negative = d.negative && !d.isZero();
  std::string sign;
  if (signPosition) {
    sign = negative ? "-" : "+";
  } else if (negative) {
    if (exponentForm) return overflow;  // no room for the sign
    sign = "-";
  }
  int needed = static_cast<int>(integer.size()) + (signPosition ? 0 : static_cast<int>(sign.size()));
  if (needed > before) return overflow;

  std::string out;
  if (signPosition && !exponentForm) {
    out = std::string(before - integer.size(), ' ') + sign + integer;
  } else if (signPosition) {
    out = sign + std::string(before - integer.size(), ' ') + integer;
  } else {
    out = std::string(before - needed, ' ') + sign + integer;
  }
  if (hasPoint) out += "." + fraction;
  out += exponentText;
  return out;
}

namespace {

// The leading number of `text` in the form std::from_chars reads ("-0.5e3"),
// and the count of characters it took; empty when there is no digit.
std::string leadingNumberText(std::string_view text, std::size_t* consumed) {
  std::size_t i = 0;
  std::string normal;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normal.push_back('-');
    ++i;
  }
  int mantissaDigits = 0;
  bool seenPoint = false;
  std::string mantissa;
  while (i < text.size()) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      mantissa.push_back(c);
      ++mantissaDigits;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      mantissa.push_back('.');
    } else {
      break;
    }
    ++i;
  }
  if (mantissaDigits == 0) {
    if (consumed) *consumed = 0;
    return {};
  }
  normal += mantissa;
  if (normal.back() == '.') normal.push_back('0');
  if (normal[0] == '.' || (normal[0] == '-' && normal[1] == '.')) normal.insert(normal[0] == '-' ? 1 : 0, "0");
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      if (text[j] == '-') exponent.push_back('-');
      ++j;
    }
    std::size_t digitsStart = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent.push_back(text[j++]);
    if (j > digitsStart) {
      normal += exponent;
      i = j;
    }
  }
  if (consumed) *consumed = i;
  return normal;
}

}  // namespace

float parseLeadingNumber(std::string_view text, std::size_t* consumed) {
  const std::string normal = leadingNumberText(text, consumed);
  if (normal.empty()) return 0.0f;

  float value = 0.0f;
  auto res = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (res.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
    double wide = std::strtod(normal.c_str(), nullptr);
    const float largest = std::numeric_limits<float>::max();
    if (std::fabs(wide) >= 1.0) {
      value = wide < 0 ? -largest : largest;
    } else {
      value = 0.0f;
    }
  }
  return value == 0.0f ? 0.0f : value;
}

WideNumber parseLeadingNumberWide(std::string_view text, std::size_t* consumed) {
  const std::string normal = leadingNumberText(text, consumed);
  WideNumber wide;
  if (normal.empty()) return wide;
  wide.ec = std::from_chars(normal.data(), normal.data() + normal.size(), wide.value).ec;
  return wide;
}

}  // namespace marola
