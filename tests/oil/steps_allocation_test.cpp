#include <gtest/gtest.h>

#include <cstddef>

#include "oil/bubble_point.hpp"
#include "oil/range_checks.hpp"
#include "support/allocation_count.hpp"

namespace marola {
namespace {

// Allocations made by `f`.
template <typename F>
std::size_t allocationsOf(F f) {
  const testing::AllocationCount count;
  f();
  return count.count();
}

// A caller in a tight loop (the Python module, the table command) pays no
// allocation for a result: diagnostics build their text only on refusal.
// The steps' own cases are the registry's (multiphase/step_registry_test);
// here, the range check the oil steps share.
TEST(OilSteps, TheSharedRangeCheckAllocatesNothing) {
  const OilRangeInputs in{.separatorTemperature = 100,
                          .separatorPressure = 100,
                          .oilGravity = 35,
                          .gasGravity = 0.75f,
                          .pressure = 2000,
                          .bubblePointPressure = 3000};
  bool passes = false;
  EXPECT_EQ(allocationsOf([&] { passes = !oilCorrelationRangeCheck(in, OilRangeMode::plain); }), 0u);
  EXPECT_TRUE(passes);
  // The count sees a refusal's text.
  EXPECT_GT(allocationsOf([] {
              (void)bubblePointStep({.gasGravity = 0.75f,
                                     .oilGravity = 35,
                                     .separatorPressure = 100,
                                     .separatorTemperature = 200,
                                     .temperature = 200,
                                     .initialGasOilRatio = 500});
            }),
            0u);
}

}  // namespace
}  // namespace marola
