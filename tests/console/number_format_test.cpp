#include <gtest/gtest.h>
#include "console/number_format.hpp"
TEST(Placeholder, Builds) { EXPECT_EQ(marola::formatNumber(0.05f), " .05 "); }
