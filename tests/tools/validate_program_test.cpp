// The program's Z as the validation measures it.

#include <gtest/gtest.h>

#include "validate_program.hpp"

namespace marola::validation {
namespace {

TEST(ProgramZ, SolvesInsideTheOptionsRangeAndNothingOutside) {
  // Tr 1.5, Pr 2 gives Z 0.82066 as option 6 prints it.
  const auto z = programZ(1.5, 2.0);
  ASSERT_TRUE(z.has_value());
  EXPECT_NEAR(*z, 0.82066, 0.000005);
  // The chart's lowest Tr: 1.05 rounds below the bound in single precision,
  // and is measured at the nearest Tr the option accepts.
  const auto atBound = programZ(1.05, 1.0);
  ASSERT_TRUE(atBound.has_value());
  EXPECT_GT(*atBound, 0.5);
  EXPECT_LT(*atBound, 0.7);
  EXPECT_TRUE(programZ(3.0, 1.0).has_value());
  EXPECT_FALSE(programZ(1.04, 1.0).has_value());
  EXPECT_FALSE(programZ(3.01, 1.0).has_value());
  EXPECT_FALSE(programZ(1.5, 30.0).has_value());
  EXPECT_FALSE(programZ(1.5, 0.0).has_value());
}

}  // namespace
}  // namespace marola::validation
