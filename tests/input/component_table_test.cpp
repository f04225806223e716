/*
 * Checks that the component table numbers its names from 1 to 19, that number 0 stands for no
 * match, and that look-up compares whole names while the non-hydrocarbon test goes by the leading
 * characters. Each test fills its own table or composition, so none depends on another.
 */
#include "input/component_table.hpp"

#include <gtest/gtest.h>

namespace marola {
namespace {

TEST(ComponentTable, BuiltInNamesInTableOrder) {
  ComponentTable table;
  // A padded name placed in slot 4 beforehand shows that loading overwrites what a slot holds: the
  // loop below then expects plain C1 there.
  table[4].name = "C1   ";
  loadBuiltInNames(table);
  const char* names[] = {"N2",  "CO2", "H2S", "C1",  "C2",   "C3", "iC4", "nC4", "iC5", "nC5",
                         "nC6", "nC7", "nC8", "nC9", "nC10", "O2", "H2",  "He",  "H2O"};
  for (int number = 1; number <= 19; ++number) EXPECT_EQ(table[number].name, names[number - 1]);
  EXPECT_EQ(builtInComponentName(0), "");
  EXPECT_EQ(builtInComponentName(20), "");
}

TEST(ComponentTable, LookUpIsExact) {
  ComponentTable table;
  loadBuiltInNames(table);
  EXPECT_EQ(lookUpComponent(table, "C1"), 4);
  EXPECT_EQ(lookUpComponent(table, "nC10"), 15);
  EXPECT_EQ(lookUpComponent(table, "H2O"), 19);
  for (const char* wrong : {"c1", "C1 ", " C1", "NC10", "h2s", "", "C11"}) {
    SCOPED_TRACE(wrong);
    EXPECT_EQ(lookUpComponent(table, wrong), 0);
  }
  // After a read the names are the padded file names: "C1" no longer matches.
  table[4].name = "C1   ";
  EXPECT_EQ(lookUpComponent(table, "C1"), 0);
}

TEST(ComponentTable, NonHydrocarbonsByLeadingCharacters) {
  struct Case {
    const char* name;
    NonHydrocarbon kind;
  };
  const Case cases[] = {
      {"CO2  ", NonHydrocarbon::carbonDioxide}, {"CO2x", NonHydrocarbon::carbonDioxide},
      {"H2S  ", NonHydrocarbon::hydrogenSulphide}, {"N2   ", NonHydrocarbon::nitrogen},
      {"N2O", NonHydrocarbon::nitrogen},         {"H2   ", NonHydrocarbon::none},
      {"CO", NonHydrocarbon::none},              {"co2  ", NonHydrocarbon::none},
      {" N2", NonHydrocarbon::none},             {"", NonHydrocarbon::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nonHydrocarbonOf(c.name), c.kind);
  }
}

TEST(ComponentTable, EntryCountHoldsToTheList) {
  Composition composition;
  // The count is cut to its whole part and held to 0 to 20: 2.5 gives 2 entries, 25 gives 20 and
  // -1 gives 0.
  for (auto [count, entries] : {std::pair{0.0f, 0}, {3.0f, 3}, {2.5f, 2}, {20.0f, 20}, {25.0f, 20}, {-1.0f, 0}}) {
    composition.componentCount = count;
    EXPECT_EQ(entryCount(composition), entries) << count;
  }
}

}  // namespace
}  // namespace marola
