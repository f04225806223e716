/*
 * Checks the conversion between float and the four-byte MBF form in both directions. decode turns
 * any four bytes into a value, while encode gives no bytes for a value that decode could not
 * return. The known bytes fix the layout, and the component table then shows that real constants
 * survive the round trip.
 */
#include "gas/mbf.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "gas/property_file.hpp"
#include "component_csv.hpp"

namespace marola {
namespace {

struct DecodeCase {
  mbf::Bytes bytes;
  float value;
};

TEST(Mbf, DecodesKnownBytes) {
  const DecodeCase cases[] = {
      {{0x00, 0x00, 0x00, 0x80}, 0.5f},
      {{0x00, 0x00, 0x00, 0x81}, 1.0f},
      {{0x00, 0x00, 0x80, 0x81}, -1.0f},
      {{0x00, 0x00, 0x20, 0x84}, 10.0f},
      {{0x00, 0x00, 0x00, 0x00}, 0.0f},
      {{0xFF, 0xFF, 0xFF, 0x00}, 0.0f},  // exponent 0 is zero whatever the fraction
      {{0x12, 0x34, 0x56, 0x01}, 0.0f},  // exponents below 3 read as zero
      {{0x12, 0x34, 0xD6, 0x02}, 0.0f},
      {{0x00, 0x00, 0x00, 0x03}, std::numeric_limits<float>::min()},  // 2^-126
      {{0xFF, 0xFF, 0x7F, 0xFF}, std::numeric_limits<float>::max() / 2},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.bytes[0]) << ' ' << int(c.bytes[1]) << ' ' << int(c.bytes[2]) << ' '
                                      << int(c.bytes[3]));
    // The last byte is the exponent, with 0x81 for 1 up to 2. So 10 = 1.25 x 2^3 has 0x81 + 3 =
    // 0x84.
    EXPECT_EQ(mbf::decode(c.bytes), c.value);
  }
}

TEST(Mbf, EncodesZeroSignAndExponent) {
  EXPECT_EQ(mbf::encode(0.5f), (mbf::Bytes{0x00, 0x00, 0x00, 0x80}));
  EXPECT_EQ(mbf::encode(0.0f), (mbf::Bytes{0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(mbf::encode(-0.0f), (mbf::Bytes{0x00, 0x00, 0x00, 0x00}));
  // 10 is 00 00 20 84; the minus sign sets the top bit of the third byte, turning 0x20 into 0xA0.
  EXPECT_EQ(mbf::encode(-10.0f), (mbf::Bytes{0x00, 0x00, 0xA0, 0x84}));
  EXPECT_EQ(mbf::encode(std::numeric_limits<float>::min()), (mbf::Bytes{0x00, 0x00, 0x00, 0x03}));
}

TEST(Mbf, RefusesWhatItCannotGiveBack) {
  EXPECT_FALSE(mbf::encode(std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(mbf::encode(std::numeric_limits<float>::quiet_NaN()));
  // Finite as a float, but the largest exponent byte, 0xFF, ends just below 2^127.
  EXPECT_FALSE(mbf::encode(std::ldexp(1.0f, 127)));
  EXPECT_FALSE(mbf::encode(std::numeric_limits<float>::denorm_min()));
  EXPECT_TRUE(mbf::encode(std::nextafter(std::ldexp(1.0f, 127), 0.0f)));
}

TEST(Mbf, RoundTripsEveryValueOfTheComponentTable) {
  std::ifstream in(std::string(MAROLA_SOURCE_DIR) + "/data/components.csv", std::ios::binary);
  ASSERT_TRUE(in);
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<ComponentRow> rows = parseComponentTable(text.str());
  ASSERT_EQ(rows.size(), 19u);
  for (const ComponentRow& row : rows) {
    const ComponentConstants& c = row.constants;
    // The negated values put the sign bit through the same trip.
    for (float value : {c.specificGravity, c.criticalTemperature, c.criticalPressure, c.netHeatingValue,
                        c.grossHeatingValueDry, c.cpA, c.cpB, -c.cpB, -c.criticalTemperature}) {
      SCOPED_TRACE(::testing::Message() << c.name << ' ' << value);
      std::optional<mbf::Bytes> bytes = mbf::encode(value);
      ASSERT_TRUE(bytes);
      // Exact, because both forms carry 24 significant bits.
      EXPECT_EQ(mbf::decode(*bytes), value);
    }
  }
}

}  // namespace
}  // namespace marola
