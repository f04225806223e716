#pragma once

#include <array>
#include <string>

namespace marola {

// Indices of the input variable table, 1 to 24.
namespace field {
constexpr int co2 = 1;
constexpr int gasGravity = 2;
constexpr int h2s = 3;
constexpr int molecularWeight = 4;
constexpr int n2 = 5;
constexpr int componentCount = 6;
constexpr int oilGravity = 7;
constexpr int option8 = 8;
constexpr int option9 = 9;
constexpr int bubblePointPressure = 10;
constexpr int pressure = 11;
constexpr int criticalPressure = 12;
constexpr int initialGasOilRatio = 13;
constexpr int separatorPressure = 14;
constexpr int separatorTemperature = 15;
constexpr int gasSaturation = 16;
constexpr int oilSaturation = 17;
constexpr int standardPressure = 18;
constexpr int waterSaturation = 19;
constexpr int temperature = 20;
constexpr int criticalTemperature = 21;
constexpr int porosity = 22;
constexpr int saltConcentration = 23;
constexpr int reducedDensity = 24;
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
