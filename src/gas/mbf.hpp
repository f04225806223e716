#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace marola::mbf {

// Microsoft Binary Format single precision, four bytes:
//   bytes 0, 1 and bits 0-6 of byte 2: the 23 fraction bits, least
//   significant first; bit 7 of byte 2: the sign; byte 3: the exponent E.
//   value = (1 + fraction / 2^23) * 2^(E - 129); E = 0 means zero.
using Bytes = std::array<std::uint8_t, 4>;

// The value of four MBF bytes. An exponent byte below 3 reads as zero (the
// values it would give lie below the smallest normal IEEE single).
float decode(const Bytes& bytes);

// The MBF bytes of a value, exact. Zero (of either sign) gives 00 00 00 00.
// Values that MBF cannot hold so that decode gives them back (infinities,
// NaN, magnitudes of 2^127 and above, subnormals) give nullopt.
std::optional<Bytes> encode(float value);

}  // namespace marola::mbf
