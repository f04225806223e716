#pragma once

#include <array>
#include <string>
#include <string_view>

namespace marola {

// The constants of one pure component, as one record of the component
// property file holds them.
struct ComponentConstants {
  std::string name;                // the full Cname field as read, padding included
  float specificGravity = 0;       // S.G., air = 1
  float criticalTemperature = 0;   // Tc, deg R
  float criticalPressure = 0;      // Pc, psia
  float netHeatingValue = 0;       // NHV, BTU/scf
  float grossHeatingValueDry = 0;  // GHVD, BTU/scf
  float cpA = 0;                   // A, BTU/(lb-mol deg F)
  float cpB = 0;                   // B, per deg R (nitrogen: per ln deg R)

  bool operator==(const ComponentConstants&) const = default;
};

// One pure component of the gas-composition calculation: its constants, read
// from the property file, and its share of the gas in use.
struct Component : ComponentConstants {
  float moleFraction = 0;  // normalised, for the gas in use
};

// Components 1 to 19, addressed by component number (slot 0 unused).
struct ComponentTable {
  static constexpr int kComponents = 19;
  std::array<Component, kComponents + 1> entries;

  Component& operator[](int number) { return entries.at(static_cast<std::size_t>(number)); }
  const Component& operator[](int number) const { return entries.at(static_cast<std::size_t>(number)); }
};

// The gas composition typed for option 1: up to 20 entries, 1-based.
struct Composition {
  static constexpr int kMaxEntries = 20;
  float componentCount = 0;
  float totalMolPercent = 0;
  std::array<float, kMaxEntries + 1> molPercent{};
  std::array<int, kMaxEntries + 1> componentNumber{};
};

// Component 1 is nitrogen: its record holds the logarithmic heat-capacity
// form Cp = A + B ln(T).
inline constexpr int kNitrogen = 1;

// The built-in name of component 1..19 ("N2" .. "H2O"); "" for any other.
std::string_view builtInComponentName(int number);

// Sets the names of components 1 to 19 to the built-in names.
void loadBuiltInNames(ComponentTable& table);

// The number of the component whose current name equals `name` exactly
// (same characters, same case, no trimming), or 0 when there is none.
int lookUpComponent(const ComponentTable& table, std::string_view name);

// The non-hydrocarbons that the pseudo-critical correction tells apart, by
// the leading characters of a name read from the property file.
enum class NonHydrocarbon { none, carbonDioxide, hydrogenSulphide, nitrogen };
NonHydrocarbon nonHydrocarbonOf(std::string_view name);

// The number of entries of a composition as a loop bound: componentCount
// truncated and held to 0..kMaxEntries.
int entryCount(const Composition& composition);

// A component count that a composition can hold: a whole number 1 to 20.
bool isWholeComponentCount(float count);

}  // namespace marola
