#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "multiphase/rock_compressibility.hpp"
#include "oil/range_checks.hpp"
#include "water/gas_water_ratio.hpp"
#include "water/water_compressibility.hpp"
#include "water/water_fvf.hpp"
#include "water/water_viscosity.hpp"

namespace marola {
namespace {

// Every published range table. A correlation's table joins this list when
// it is published.
const RangeTable* const kPublished[] = {
    &kRockCompressibilityRangeTable, &kGasWaterRatioRangeTable,      &kWaterCompressibilityRangeTable,
    &kWaterFvfRangeTable,            &kSaturationPressureRangeTable, &kWaterViscosityRangeTable,
    &kVazquezBeggsRangeTable,        &kBeggsRobinsonRangeTable,      &kDeadOilRangeTable,
};

// The numbers a message text prints ("2 to 26", ".53 to 1.259", "111. to
// 9485."), in order.
std::vector<double> numbersIn(const std::string& text) {
  std::vector<double> found;
  for (std::size_t i = 0; i < text.size();) {
    const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) ||
                        (text[i] == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])));
    if (!starts) {
      ++i;
      continue;
    }
    char* end = nullptr;
    found.push_back(std::strtod(text.c_str() + i, &end));
    i = static_cast<std::size_t>(end - text.c_str());
  }
  return found;
}

TEST(RangeMessages, EveryNumberAMessagePrintsIsItsBound) {
  for (const RangeTable* table : kPublished) {
    for (const Range& r : table->ranges) {
      SCOPED_TRACE(std::string(table->correlation) + ": " + std::string(r.head) + std::string(r.tail));
      EXPECT_LE(r.low, r.high);
      std::vector<double> printed = numbersIn(std::string(r.tail));
      // A label may carry a digit of its own (CO2, N2); only the words
      // after the value state the range.
      ASSERT_FALSE(printed.empty());
      for (double n : printed) EXPECT_TRUE(n == r.low || n == r.high) << n;
      EXPECT_NE(r.quantity, Quantity::none);
    }
  }
}

TEST(RangeMessages, RockCompressibilityStepRefusesWithTheScreenText) {
  const auto ok = rockCompressibilityStep({20});
  ASSERT_TRUE(ok.ok());
  EXPECT_NEAR(ok->rockCompressibility, 3.64682e-06, 1e-11);
  const auto refused = rockCompressibilityStep({30});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.diagnostic().screenText, "ERROR in Sub 23: % Porosity= 30 , not in range 2 to 26");
  EXPECT_EQ(refused.diagnostic().next, Next::showForm);
  EXPECT_EQ(refused.diagnostic().plain(), "porosity 30 % is outside 2 to 26 %");
}

}  // namespace
}  // namespace marola
