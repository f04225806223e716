// The steps' results are allocation-free: the table command and the Python
// module call them in tight loops, so a step's success path makes no
// allocation. The steps with constant cases are counted from the registry
// (multiphase/step_registry_test); here, those that read a component table.
#include <gtest/gtest.h>

#include <string>

#include "gas/gas_composition.hpp"
#include "support/allocation_count.hpp"

namespace marola {
namespace {

// The allocations `run` makes.
template <typename Run>
std::size_t allocationsOf(Run run) {
  // Counting covers the lifetime of this object, so it must be created before `run` is called and
  // read before it goes out of scope.
  const testing::AllocationCount count;
  run();
  return count.count();
}

TEST(StepAllocations, NoneOnTheSuccessPath) {
  // The counter sees what it should.
  EXPECT_GT(allocationsOf([] { std::string text(100, 'x'); }), 0u);

  ComponentTable table;
  table[4].name = "C1   ";
  table[4].specificGravity = 0.6f;
  table[4].criticalTemperature = 343;
  table[4].criticalPressure = 667;
  table[4].cpA = 5.3f;
  table[4].cpB = 0.006f;
  table[4].moleFraction = 0.9f;
  table[2].name = "CO2  ";
  table[2].specificGravity = 1.5195f;
  table[2].criticalTemperature = 547.6f;
  table[2].criticalPressure = 1071;
  table[2].moleFraction = 0.1f;
  Composition sour;
  sour.componentCount = 2;
  sour.totalMolPercent = 100;
  sour.componentNumber[1] = 2;
  sour.molPercent[1] = 10;
  sour.componentNumber[2] = 4;
  sour.molPercent[2] = 90;

  const struct {
    const char* step;
    bool (*run)(const ComponentTable&, const Composition&);
  } steps[] = {
      {"gravity",
       [](const ComponentTable& t, const Composition& c) { return compositionGravityStep({t, c}).ok(); }},
      {"net heating value",
       [](const ComponentTable& t, const Composition& c) { return netHeatingValueStep({t, c}).ok(); }},
      {"gross heating value",
       [](const ComponentTable& t, const Composition& c) { return grossHeatingValueStep({t, c}).ok(); }},
      {"specific heats",
       [](const ComponentTable& t, const Composition& c) { return specificHeatsStep({t, c, 100}).ok(); }},
      {"criticals from composition",
       [](const ComponentTable& t, const Composition& c) { return compositionCriticalsStep({t, c}).ok(); }},
  };
  for (const auto& s : steps) {
    bool ok = false;
    EXPECT_EQ(allocationsOf([&] { ok = s.run(table, sour); }), 0u) << s.step;
    EXPECT_TRUE(ok) << s.step;
  }
}

}  // namespace
}  // namespace marola
