#pragma once

#include <array>
#include <initializer_list>

#include "input/input_table.hpp"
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

inline constexpr std::array<FieldBinding, 21> kFieldBindings = {{
    {field::co2, &WorkingVariables::co2Fraction},
    {field::gasGravity, &WorkingVariables::gasGravity},
    {field::h2s, &WorkingVariables::h2sFraction},
    {field::molecularWeight, &WorkingVariables::molecularWeight},
    {field::n2, &WorkingVariables::n2Fraction},
    {field::oilGravity, &WorkingVariables::oilGravity},
    {field::bubblePointPressure, &WorkingVariables::bubblePointPressure},
    {field::pressure, &WorkingVariables::pressure},
    {field::criticalPressure, &WorkingVariables::criticalPressure},
    {field::initialGasOilRatio, &WorkingVariables::initialGasOilRatio},
    {field::separatorPressure, &WorkingVariables::separatorPressure},
    {field::separatorTemperature, &WorkingVariables::separatorTemperature},
    {field::gasSaturation, &WorkingVariables::gasSaturation},
    {field::oilSaturation, &WorkingVariables::oilSaturation},
    {field::standardPressure, &WorkingVariables::standardPressure},
    {field::waterSaturation, &WorkingVariables::waterSaturation},
    {field::temperature, &WorkingVariables::temperatureF},
    {field::criticalTemperature, &WorkingVariables::criticalTemperature},
    {field::porosity, &WorkingVariables::porosity},
    {field::saltConcentration, &WorkingVariables::saltConcentration},
    {field::reducedDensity, &WorkingVariables::reducedDensity},
}};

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
