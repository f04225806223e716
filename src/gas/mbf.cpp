#include "gas/mbf.hpp"

#include <bit>

namespace marola::mbf {

namespace {

// IEEE single: sign bit 31, biased exponent e in bits 23-30 with
// value = (1 + f / 2^23) * 2^(e - 127). MBF's E is e + 2.
constexpr std::uint32_t kFractionMask = 0x007FFFFFu;
constexpr int kExponentShift = 23;
constexpr int kExponentOffset = 2;
constexpr std::uint8_t kSmallestReadExponent = 3;

}  // namespace

float decode(const Bytes& bytes) {
  if (bytes[3] < kSmallestReadExponent) return 0.0f;
  std::uint32_t fraction = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                           (static_cast<std::uint32_t>(bytes[2] & 0x7F) << 16);
  std::uint32_t sign = (bytes[2] & 0x80) ? 0x80000000u : 0u;
  std::uint32_t exponent = static_cast<std::uint32_t>(bytes[3] - kExponentOffset);
  return std::bit_cast<float>(sign | (exponent << kExponentShift) | fraction);
}

std::optional<Bytes> encode(float value) {
  std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  std::uint32_t fraction = bits & kFractionMask;
  std::uint32_t exponent = (bits >> kExponentShift) & 0xFF;
  bool negative = (bits & 0x80000000u) != 0;
  if (exponent == 0) {
    if (fraction == 0) return Bytes{0, 0, 0, 0};
    return std::nullopt;  // subnormal
  }
  if (exponent + kExponentOffset > 0xFF) return std::nullopt;  // >= 2^127, inf, NaN
  return Bytes{static_cast<std::uint8_t>(fraction & 0xFF), static_cast<std::uint8_t>((fraction >> 8) & 0xFF),
               static_cast<std::uint8_t>(((fraction >> 16) & 0x7F) | (negative ? 0x80 : 0)),
               static_cast<std::uint8_t>(exponent + kExponentOffset)};
}

}  // namespace marola::mbf
