#include "input/component_table.hpp"

#include <cmath>

namespace marola {

namespace {

constexpr std::array<std::string_view, ComponentTable::kComponents + 1> kBuiltInNames = {
    "",    "N2",  "CO2", "H2S", "C1",  "C2",  "C3",   "iC4", "nC4", "iC5",
    "nC5", "nC6", "nC7", "nC8", "nC9", "nC10", "O2",  "H2",  "He",  "H2O"};

}  // namespace

std::string_view builtInComponentName(int number) {
  if (number < 1 || number > ComponentTable::kComponents) return {};
  return kBuiltInNames[static_cast<std::size_t>(number)];
}

void loadBuiltInNames(ComponentTable& table) {
  for (int number = 1; number <= ComponentTable::kComponents; ++number)
    table[number].name = std::string(builtInComponentName(number));
}

int lookUpComponent(const ComponentTable& table, std::string_view name) {
  for (int number = 1; number <= ComponentTable::kComponents; ++number)
    if (table[number].name == name) return number;
  return 0;
}

NonHydrocarbon nonHydrocarbonOf(std::string_view name) {
  if (name.substr(0, 3) == "CO2") return NonHydrocarbon::carbonDioxide;
  if (name.substr(0, 3) == "H2S") return NonHydrocarbon::hydrogenSulphide;
  if (name.substr(0, 2) == "N2") return NonHydrocarbon::nitrogen;
  return NonHydrocarbon::none;
}

int entryCount(const Composition& composition) {
  float count = composition.componentCount;
  if (!(count >= 1)) return 0;
  if (count >= static_cast<float>(Composition::kMaxEntries)) return Composition::kMaxEntries;
  return static_cast<int>(count);
}

bool isWholeComponentCount(float count) {
  return 1 <= count && count <= static_cast<float>(Composition::kMaxEntries) && count == std::floor(count);
}

}  // namespace marola
