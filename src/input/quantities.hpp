#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "input/units.hpp"

namespace marola {

// The catalogue of quantities: every input and result of the correlations,
// declared once with its measure, its units and the names each front end
// uses for it (the form's label, the command line's option, the library's
// keyword). The form bindings, the data file, the table command and the
// library read this table; no front end declares a quantity of its own.

// ---- Units ----------------------------------------------------------------
// The SI base values of the units (si::) are in input/units.hpp.

// What a quantity measures; each measure converts between the unit systems
// in one way.
enum class Measure : std::uint8_t {
  none,                  // a number without unit (gravities, fractions, Z)
  pressure,              // psia | barsa
  temperature,           // deg F | deg C
  absoluteTemperature,   // deg R | K
  gasOilRatio,           // scf/STB | sm3/sm3
  gasFvf,                // cu ft/scf | rm3/sm3
  liquidFvf,             // bbl/STB | rm3/sm3
  compressibility,       // 1/psi | 1/bar
  viscosity,             // cp | cP
  density,               // lb/cu ft | kg/m3
  percent,               // % | %
  concentration,         // ppm | ppm
  heatingValue,          // BTU/scf | BTU/scf (kept in its own units)
  specificHeat,          // BTU/lb deg F | BTU/lb deg F (kept)
};

enum class UnitSystem : std::uint8_t { field, metric };

// The unit of a measure in a unit system, as the program prints it.
std::string_view unitName(Measure measure, UnitSystem system);

// A value of `measure` from field units into `system`, and back. Field to
// field (and every measure without a metric unit of its own) is the value
// itself.
double fromField(Measure measure, double value, UnitSystem system);
double toField(Measure measure, double value, UnitSystem system);

// ---- The quantities --------------------------------------------------------
enum class Quantity : std::uint8_t {
  none,
  // Inputs of the form (and the data file, the command line, the library).
  co2Fraction,
  gasGravity,
  h2sFraction,
  molecularWeight,
  n2Fraction,
  componentCount,
  oilGravity,
  bubblePointPressure,
  pressure,
  criticalPressure,
  initialGasOilRatio,
  separatorPressure,
  separatorTemperature,
  gasSaturation,
  oilSaturation,
  standardPressure,
  waterSaturation,
  temperature,
  criticalTemperature,
  porosity,
  saltConcentration,
  reducedDensity,
  // Inputs that no form entry holds.
  reducedTemperature,
  reducedPressure,
  molPercent,
  nonHydrocarbonFraction,
  acidGasFraction,
  saturationSum,
  // Inputs of the table command alone.
  tablePressureMin,
  tablePressureMax,
  tableRows,
  referencePressure,
  standardTemperature,
  // Measured at the bubble point (a laboratory report), for matching.
  bubblePointOilFvf,
  bubblePointOilViscosity,
  // Results.
  zFactor,
  gasFvf,
  gasCompressibility,
  gasViscosity,
  gasDensity,
  pseudoCriticalTemperature,
  pseudoCriticalPressure,
  correctedCriticalTemperature,
  correctedCriticalPressure,
  netHeatingValue,
  grossHeatingValue,
  wetGrossHeatingValue,
  heatCapacity,
  heatCapacityAtConstantVolume,
  heatCapacityRatio,
  correctedGasGravity,
  solutionGasOilRatio,
  oilFvf,
  oilCompressibility,
  oilViscosity,
  waterFvf,
  waterCompressibility,
  waterViscosity,
  saturationPressure,
  gasWaterRatio,
  twoPhaseFvf,
  totalCompressibility,
  rockCompressibility,
};

struct QuantityInfo {
  Quantity id;
  std::string_view name;     // plain words, for messages: "separator temperature"
  std::string_view keyword;  // the library's argument: "separator_temperature"
  std::string_view option;   // the command line's option, without "--"; empty for none
  Measure measure;
  int formField;             // entry of the input table, 1 to 24; 0 for none
  std::string_view formLabel;  // the form's name of the entry, as printed
  std::string_view formUnit;   // the form's unit of the entry, as printed
};

inline constexpr std::size_t kQuantityCount = static_cast<std::size_t>(Quantity::rockCompressibility) + 1;

using M = Measure;
using Q = Quantity;
// The catalogue, indexed by Quantity (checked below). Form labels and units
// are exact, trailing spaces included: the form prints them as they stand.
inline constexpr std::array<QuantityInfo, kQuantityCount> kQuantities = {{
    {Q::none, "", "", "", M::none, 0, "", ""},
    {Q::co2Fraction, "CO2 mole fraction", "co2", "co2", M::none, 1, "CO2 ", "Mol frac"},
    {Q::gasGravity, "gas gravity", "gas_gravity", "gas-gravity", M::none, 2, "Gas grav. ", "sp. gr."},
    {Q::h2sFraction, "H2S mole fraction", "h2s", "h2s", M::none, 3, "H2S ", "Mol frac"},
    {Q::molecularWeight, "molecular weight", "molecular_weight", "molecular-weight", M::none, 4, "Mol. Wt.", "        "},
    {Q::n2Fraction, "N2 mole fraction", "n2", "n2", M::none, 5, "N2  ", "Mol frac"},
    {Q::componentCount, "number of components", "component_count", "", M::none, 6, "Tot. # comps.", "        "},
    {Q::oilGravity, "oil gravity", "oil_gravity", "oil-gravity", M::none, 7, "Oil grav. ", "API deg"},
    {Q::bubblePointPressure, "bubble-point pressure", "bubble_point_pressure", "bubble-point-pressure", M::pressure, 10,
     "Bub. Pt. P", "psia    "},
    {Q::pressure, "pressure", "pressure", "pressure", M::pressure, 11, "Pressure ", "psia    "},
    {Q::criticalPressure, "critical pressure", "critical_pressure", "critical-pressure", M::pressure, 12, "Crit. P ",
     "psia    "},
    {Q::initialGasOilRatio, "initial gas/oil ratio", "initial_gas_oil_ratio", "initial-gas-oil-ratio", M::gasOilRatio,
     13, "Init. Gas/Oil ", "scf/bbl "},
    {Q::separatorPressure, "separator pressure", "separator_pressure", "separator-pressure", M::pressure, 14, "Sep. P ",
     "psia    "},
    {Q::separatorTemperature, "separator temperature", "separator_temperature", "separator-temperature",
     M::temperature, 15, "Sep. T ", "deg F "},
    {Q::gasSaturation, "gas saturation", "gas_saturation", "gas-saturation", M::percent, 16, "Gas Sat. ", "%       "},
    {Q::oilSaturation, "oil saturation", "oil_saturation", "oil-saturation", M::percent, 17, "Oil Sat. ", "%       "},
    {Q::standardPressure, "standard pressure", "standard_pressure", "standard-pressure", M::pressure, 18, "Std. P ",
     "psia    "},
    {Q::waterSaturation, "water saturation", "water_saturation", "water-saturation", M::percent, 19, "Water Sat. ",
     "%       "},
    {Q::temperature, "temperature", "temperature", "temperature", M::temperature, 20, "T    ", "deg F "},
    {Q::criticalTemperature, "critical temperature", "critical_temperature", "critical-temperature",
     M::absoluteTemperature, 21, "Crit. T ", "deg R "},
    {Q::porosity, "porosity", "porosity", "porosity", M::percent, 22, "Porosity ", "%       "},
    {Q::saltConcentration, "salt concentration", "salt", "salt", M::concentration, 23, "Salt concen. ", "ppm     "},
    {Q::reducedDensity, "reduced density", "reduced_density", "", M::none, 24, "Red. density ", "       "},
    {Q::reducedTemperature, "reduced temperature", "tr", "", M::none, 0, "", ""},
    {Q::reducedPressure, "reduced pressure", "pr", "", M::none, 0, "", ""},
    {Q::molPercent, "mol %", "mol_percent", "", M::percent, 0, "", ""},
    {Q::nonHydrocarbonFraction, "N2 + CO2 + H2S mole fraction", "non_hydrocarbon_fraction", "", M::none, 0, "", ""},
    {Q::acidGasFraction, "CO2 + H2S mole fraction", "acid_gas_fraction", "", M::none, 0, "", ""},
    {Q::saturationSum, "sum of the saturations", "saturation_sum", "", M::percent, 0, "", ""},
    {Q::tablePressureMin, "lowest table pressure", "pressure_min", "pressure-min", M::pressure, 0, "", ""},
    {Q::tablePressureMax, "highest table pressure", "pressure_max", "pressure-max", M::pressure, 0, "", ""},
    {Q::tableRows, "table pressures", "rows", "rows", M::none, 0, "", ""},
    {Q::referencePressure, "reference pressure", "reference_pressure", "reference-pressure", M::pressure, 0, "",
     ""},
    {Q::standardTemperature, "standard temperature", "standard_temperature", "standard-temperature", M::temperature,
     0, "", ""},
    {Q::bubblePointOilFvf, "bubble-point oil FVF", "bubble_point_oil_fvf",
     "bubble-point-oil-fvf", M::liquidFvf, 0, "", ""},
    {Q::bubblePointOilViscosity, "bubble-point oil viscosity", "bubble_point_oil_viscosity",
     "bubble-point-oil-viscosity", M::viscosity, 0, "", ""},
    {Q::zFactor, "Z factor", "z_factor", "", M::none, 0, "", ""},
    {Q::gasFvf, "gas formation volume factor", "gas_fvf", "", M::gasFvf, 0, "", ""},
    {Q::gasCompressibility, "gas compressibility", "gas_compressibility", "", M::compressibility, 0, "", ""},
    {Q::gasViscosity, "gas viscosity", "gas_viscosity", "", M::viscosity, 0, "", ""},
    {Q::gasDensity, "gas density", "gas_density", "", M::density, 0, "", ""},
    {Q::pseudoCriticalTemperature, "pseudo-critical temperature", "pseudo_critical_temperature", "",
     M::absoluteTemperature, 0, "", ""},
    {Q::pseudoCriticalPressure, "pseudo-critical pressure", "pseudo_critical_pressure", "", M::pressure, 0, "", ""},
    {Q::correctedCriticalTemperature, "pseudo-critical temperature corrected for CO2 and H2S",
     "corrected_critical_temperature", "", M::absoluteTemperature, 0, "", ""},
    {Q::correctedCriticalPressure, "pseudo-critical pressure corrected for CO2 and H2S", "corrected_critical_pressure",
     "", M::pressure, 0, "", ""},
    {Q::netHeatingValue, "net heating value", "net_heating_value", "", M::heatingValue, 0, "", ""},
    {Q::grossHeatingValue, "gross heating value", "gross_heating_value", "", M::heatingValue, 0, "", ""},
    {Q::wetGrossHeatingValue, "gross heating value of water-saturated gas", "wet_gross_heating_value", "",
     M::heatingValue, 0, "", ""},
    {Q::heatCapacity, "heat capacity at constant pressure", "heat_capacity_cp", "", M::specificHeat, 0, "", ""},
    {Q::heatCapacityAtConstantVolume, "heat capacity at constant volume", "heat_capacity_cv", "", M::specificHeat, 0,
     "", ""},
    {Q::heatCapacityRatio, "heat capacity ratio Cp/Cv", "heat_capacity_ratio", "", M::none, 0, "", ""},
    {Q::correctedGasGravity, "corrected gas gravity", "corrected_gas_gravity", "", M::none, 0, "", ""},
    {Q::solutionGasOilRatio, "solution gas/oil ratio", "solution_gas_oil_ratio", "", M::gasOilRatio, 0, "", ""},
    {Q::oilFvf, "oil formation volume factor", "oil_fvf", "", M::liquidFvf, 0, "", ""},
    {Q::oilCompressibility, "oil compressibility", "oil_compressibility", "", M::compressibility, 0, "", ""},
    {Q::oilViscosity, "oil viscosity", "oil_viscosity", "", M::viscosity, 0, "", ""},
    {Q::waterFvf, "water formation volume factor", "water_fvf", "", M::liquidFvf, 0, "", ""},
    {Q::waterCompressibility, "water compressibility", "water_compressibility", "", M::compressibility, 0, "", ""},
    {Q::waterViscosity, "water viscosity", "water_viscosity", "", M::viscosity, 0, "", ""},
    {Q::saturationPressure, "saturation pressure", "saturation_pressure", "", M::pressure, 0, "", ""},
    {Q::gasWaterRatio, "gas/water ratio", "gas_water_ratio", "", M::gasOilRatio, 0, "", ""},
    {Q::twoPhaseFvf, "two-phase formation volume factor", "two_phase_fvf", "", M::liquidFvf, 0, "", ""},
    {Q::totalCompressibility, "total compressibility", "total_compressibility", "", M::compressibility, 0, "", ""},
    {Q::rockCompressibility, "rock compressibility", "rock_compressibility", "", M::compressibility, 0, "", ""},
}};

// Every entry stands at its own index, and every form entry 1 to 24 that
// holds a quantity is named once.
constexpr bool catalogueInOrder() {
  for (std::size_t i = 0; i < kQuantities.size(); ++i) {
    if (static_cast<std::size_t>(kQuantities[i].id) != i) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kQuantities[i].formField != 0 && kQuantities[i].formField == kQuantities[j].formField) return false;
    }
  }
  return true;
}
static_assert(catalogueInOrder(), "the quantity catalogue must follow the order of Quantity");

constexpr const QuantityInfo& quantityInfo(Quantity q) { return kQuantities[static_cast<std::size_t>(q)]; }

// The quantity a form entry holds (1 to 24), or none.
Quantity quantityOfField(int formField);
// The quantity of a command-line option (without "--") or a library keyword.
std::optional<Quantity> quantityOfOption(std::string_view option);
std::optional<Quantity> quantityOfKeyword(std::string_view keyword);

}  // namespace marola
