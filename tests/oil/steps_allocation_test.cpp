#include <gtest/gtest.h>

#include <cstddef>

#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/oil_viscosity.hpp"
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
TEST(OilSteps, ResultsAllocateNothing) {
  const struct {
    const char* name;
    bool (*step)();
  } steps[] = {
      {"ranges", [] { return !oilCorrelationRangeCheck({100, 100, 35, 0.75f, 2000, 3000}, OilRangeMode::plain); }},
      {"bubble point", [] { return bubblePointStep({0.75f, 35, 100, 100, 200, 500}).ok(); }},
      {"gas/oil ratio", [] { return gasOilRatioStep({0.75f, 35, 2000, 100, 100, 200}).ok(); }},
      {"Bo below", [] { return oilFvfStep({0.75f, 35, 2500, 2000, 110, 90, 200, 0}).ok(); }},
      {"Bo above", [] { return oilFvfStep({0.75f, 35, 2000, 3000, 110, 90, 200, 500}).ok(); }},
      {"co above", [] { return undersaturatedCompressibilityStep({500, 200, 0.8f, 35, 3000}).ok(); }},
      {"co below", [] { return saturatedCompressibilityStep({0.75f, 35, 2000, 110, 90, 200, 0.008f}).ok(); }},
      {"option 8 below",
       [] { return oilCompressibilityStep({0.75f, 35, 3000, 2000, 500, 110, 90, 200, 0.02f, 0.01f, 0.03f}).ok(); }},
      {"dead oil", [] { return deadOilViscosityStep({30, 150}).ok(); }},
      {"item 1", [] { return saturatedOilViscosityStep({30, 150, 3000, 0.75f, 2000, 110, 90}).ok(); }},
      {"above Pb", [] { return undersaturatedOilViscosityStep({35, 0.75f, 200, 4000, 2452, 500}).ok(); }},
      {"item 3", [] { return oilViscosityAboveBubblePointStep({0.75f, 35, 4000, 110, 90, 200, 500}).ok(); }},
  };
  for (const auto& s : steps) {
    bool ok = false;
    EXPECT_EQ(allocationsOf([&] { ok = s.step(); }), 0u) << s.name;
    EXPECT_TRUE(ok) << s.name;
  }
  // The count sees a refusal's text.
  EXPECT_GT(allocationsOf([] { (void)bubblePointStep({0.75f, 35, 100, 200, 200, 500}); }), 0u);
}

}  // namespace
}  // namespace marola
