#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/oil_viscosity.hpp"
#include "oil/range_checks.hpp"

// The oil tests count the allocations made while a test asks them to.
namespace {
thread_local bool counting = false;
thread_local int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace marola {
namespace {

// Allocations made by `f`.
template <typename F>
int allocationsOf(F f) {
  allocations = 0;
  counting = true;
  f();
  counting = false;
  return allocations;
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
      {"dead oil", [] { return deadOilViscosityStep({30, 150}).ok(); }},
      {"item 1", [] { return saturatedOilViscosityStep({30, 150, 3000, 0.75f, 2000, 110, 90}).ok(); }},
      {"above Pb", [] { return undersaturatedOilViscosityStep({35, 0.75f, 200, 4000, 2452, 500}).ok(); }},
      {"item 3", [] { return oilViscosityAboveBubblePointStep({0.75f, 35, 4000, 110, 90, 200, 500}).ok(); }},
  };
  for (const auto& s : steps) {
    bool ok = false;
    EXPECT_EQ(allocationsOf([&] { ok = s.step(); }), 0) << s.name;
    EXPECT_TRUE(ok) << s.name;
  }
  // The count sees a refusal's text.
  EXPECT_GT(allocationsOf([] { (void)bubblePointStep({0.75f, 35, 100, 200, 200, 500}); }), 0);
}

}  // namespace
}  // namespace marola
