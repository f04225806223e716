#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <initializer_list>

#include "input/input_table.hpp"
#include "input/quantities.hpp"
#include "input/working_variables.hpp"

namespace marola {

struct Session;

// Which working variable each entry of the input table feeds. A screen
// copies the entries it asked the form for into their variables; a data-file
// load sets the entries back from the variables. Entries 6 (the component
// count, held by the composition), 8 and 9 have no working variable here.
struct FieldBinding {
  int field;
  float WorkingVariables::*variable;
};

// The working variable each quantity of the form feeds (and a data-file
// load sets it back from), in the order of the catalogue. The catalogue
// itself knows nothing of the working variables: they are this program's,
// not the library's.
struct FormVariable {
  Quantity quantity;
  float WorkingVariables::*variable;
};
inline constexpr FormVariable kFormVariables[] = {
    {Quantity::co2Fraction, &WorkingVariables::co2Fraction},
    {Quantity::gasGravity, &WorkingVariables::gasGravity},
    {Quantity::h2sFraction, &WorkingVariables::h2sFraction},
    {Quantity::molecularWeight, &WorkingVariables::molecularWeight},
    {Quantity::n2Fraction, &WorkingVariables::n2Fraction},
    {Quantity::oilGravity, &WorkingVariables::oilGravity},
    {Quantity::bubblePointPressure, &WorkingVariables::bubblePointPressure},
    {Quantity::pressure, &WorkingVariables::pressure},
    {Quantity::criticalPressure, &WorkingVariables::criticalPressure},
    {Quantity::initialGasOilRatio, &WorkingVariables::initialGasOilRatio},
    {Quantity::separatorPressure, &WorkingVariables::separatorPressure},
    {Quantity::separatorTemperature, &WorkingVariables::separatorTemperature},
    {Quantity::gasSaturation, &WorkingVariables::gasSaturation},
    {Quantity::oilSaturation, &WorkingVariables::oilSaturation},
    {Quantity::standardPressure, &WorkingVariables::standardPressure},
    {Quantity::waterSaturation, &WorkingVariables::waterSaturation},
    {Quantity::temperature, &WorkingVariables::temperatureF},
    {Quantity::criticalTemperature, &WorkingVariables::criticalTemperature},
    {Quantity::porosity, &WorkingVariables::porosity},
    {Quantity::saltConcentration, &WorkingVariables::saltConcentration},
    {Quantity::reducedDensity, &WorkingVariables::reducedDensity},
};

// Each names a quantity with a form entry, once.
constexpr bool formVariablesAreWhole() {
  for (std::size_t i = 0; i < std::size(kFormVariables); ++i) {
    if (quantityInfo(kFormVariables[i].quantity).formField == 0 || kFormVariables[i].variable == nullptr) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kFormVariables[j].quantity == kFormVariables[i].quantity) return false;
      if (kFormVariables[j].variable == kFormVariables[i].variable) return false;
    }
  }
  return true;
}
static_assert(formVariablesAreWhole(), "each form variable names a form entry's quantity once");

// The working variable of a quantity, or nullptr for one without.
constexpr float WorkingVariables::*formVariable(Quantity q) {
  for (const FormVariable& v : kFormVariables) {
    if (v.quantity == q) return v.variable;
  }
  return nullptr;
}

inline constexpr std::size_t kFieldBindingCount = std::size(kFormVariables);

inline constexpr std::array<FieldBinding, kFieldBindingCount> kFieldBindings = [] {
  std::array<FieldBinding, kFieldBindingCount> bindings{};
  std::size_t n = 0;
  for (const FormVariable& v : kFormVariables) {
    bindings[n++] = FieldBinding{.field = quantityInfo(v.quantity).formField, .variable = v.variable};
  }
  return bindings;
}();

// The working variable of an entry, or nullptr for one without.
float WorkingVariables::*boundVariable(int index);

// Copies the value of each of these entries into its working variable.
void copyFromTable(Session& s, std::initializer_list<int> indices);

// Runs the data-entry form for these entries, then copies them.
void formInto(Session& s, std::initializer_list<int> indices);

// Sets every bound entry of the table from its working variable, and entry 6
// from the composition's component count (after a data-file load).
void refreshTableFromWork(Session& s);

}  // namespace marola
