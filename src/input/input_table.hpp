#pragma once

#include <array>
#include <string>

#include "input/quantities.hpp"

namespace marola {

// Indices of the input variable table, 1 to 24.
namespace field {
// Each entry that holds a quantity takes its index from the catalogue.
constexpr int co2 = quantityInfo(Quantity::co2Fraction).formField;
constexpr int gasGravity = quantityInfo(Quantity::gasGravity).formField;
constexpr int h2s = quantityInfo(Quantity::h2sFraction).formField;
constexpr int molecularWeight = quantityInfo(Quantity::molecularWeight).formField;
constexpr int n2 = quantityInfo(Quantity::n2Fraction).formField;
constexpr int componentCount = quantityInfo(Quantity::componentCount).formField;
constexpr int oilGravity = quantityInfo(Quantity::oilGravity).formField;
constexpr int option8 = 8;  // an option's own choice, no quantity
constexpr int option9 = 9;  // an option's own choice, no quantity
constexpr int bubblePointPressure = quantityInfo(Quantity::bubblePointPressure).formField;
constexpr int pressure = quantityInfo(Quantity::pressure).formField;
constexpr int criticalPressure = quantityInfo(Quantity::criticalPressure).formField;
constexpr int initialGasOilRatio = quantityInfo(Quantity::initialGasOilRatio).formField;
constexpr int separatorPressure = quantityInfo(Quantity::separatorPressure).formField;
constexpr int separatorTemperature = quantityInfo(Quantity::separatorTemperature).formField;
constexpr int gasSaturation = quantityInfo(Quantity::gasSaturation).formField;
constexpr int oilSaturation = quantityInfo(Quantity::oilSaturation).formField;
constexpr int standardPressure = quantityInfo(Quantity::standardPressure).formField;
constexpr int waterSaturation = quantityInfo(Quantity::waterSaturation).formField;
constexpr int temperature = quantityInfo(Quantity::temperature).formField;
constexpr int criticalTemperature = quantityInfo(Quantity::criticalTemperature).formField;
constexpr int porosity = quantityInfo(Quantity::porosity).formField;
constexpr int saltConcentration = quantityInfo(Quantity::saltConcentration).formField;
constexpr int reducedDensity = quantityInfo(Quantity::reducedDensity).formField;
}  // namespace field

// The table of twenty-four named input values that every calculation shares.
// A value of exactly 0 means the entry has not been given.
class InputTable {
 public:
  static constexpr int kEntries = 24;

  // Builds the table: the fixed names and units, every value 0.
  InputTable();

  float value(int index) const { return entries_.at(slot(index)).value; }
  void setValue(int index, float value) { entries_.at(slot(index)).value = value; }
  const std::string& name(int index) const { return entries_.at(slot(index)).name; }
  const std::string& unit(int index) const { return entries_.at(slot(index)).unit; }

  static bool validIndex(int index) { return 1 <= index && index <= kEntries; }

 private:
  struct Entry {
    std::string name;
    std::string unit;
    float value = 0;
  };
  static std::size_t slot(int index) { return static_cast<std::size_t>(index - 1); }
  std::array<Entry, kEntries> entries_;
};

}  // namespace marola
