#include <gtest/gtest.h>

#include "multiphase/total_compressibility.hpp"
#include "multiphase/two_phase_fvf.hpp"
#include "support/allocation_count.hpp"

namespace marola {
namespace {

// The allocations made by `f`, and whether it returned true.
template <typename F>
std::pair<std::size_t, bool> allocationsOf(F f) {
  const testing::AllocationCount count;
  const bool ok = f();
  return {count.count(), ok};
}

// A caller in a tight loop (the Python module, the table command) pays no
// allocation for a result: a diagnostic builds its text only on refusal.
TEST(MultiphaseSteps, ResultsAllocateNothing) {
  const TwoPhaseFvfInputs below{0.75f, 35, 2000, 670, 500, 110, 90, 0, 200, 400};
  TwoPhaseFvfInputs above = below;
  above.pressure = 3000;
  const TotalCompressibilityInputs undersaturated{0, 0, 0, 0.75f, 35, 3000, 500, 110, 90,
                                                  20, 30, 40, 200, 20, 10000, 0};
  TotalCompressibilityInputs saturated = undersaturated;
  saturated.pressure = 2000;

  for (const TwoPhaseFvfInputs& in : {below, above}) {
    EXPECT_EQ(allocationsOf([&] { return twoPhaseFvfStep(in).ok(); }), std::pair(std::size_t{0}, true))
        << in.pressure;
  }
  for (const TotalCompressibilityInputs& in : {undersaturated, saturated}) {
    EXPECT_EQ(allocationsOf([&] { return totalCompressibilityStep(in).ok(); }), std::pair(std::size_t{0}, true))
        << in.pressure;
  }
  // The count sees a refusal's text.
  TotalCompressibilityInputs refused = undersaturated;
  refused.gasSaturation = refused.oilSaturation = refused.waterSaturation = 0;
  EXPECT_GT(allocationsOf([&] { return totalCompressibilityStep(refused).ok(); }).first, 0u);
}

}  // namespace
}  // namespace marola
