#pragma once

#include <span>

#include "gas/gas_viscosity.hpp"
#include "gas/z_factor_batch.hpp"
#include "input/diagnostic.hpp"
#include "input/units.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_viscosity.hpp"
#include "water/spivey_brine.hpp"

namespace marola {

// The fluid of a set of black-oil tables and its properties at one pressure,
// each from the correlations of the options with their range checks: a
// value or the diagnostic of the first check that refused it. Field units:
// pressures psia, temperatures deg F, gas/oil ratios scf/STB, Bo and Bw
// bbl/STB, Bg cu ft/scf, viscosities cp, compressibilities 1/psi.

struct TableFluid {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float temperatureF = 0;          // reservoir, deg F
  float co2Fraction = 0;           // mole fractions in the gas
  float h2sFraction = 0;
  float n2Fraction = 0;
  float saltConcentration = 0;  // ppm NaCl
  float porosity = 0;           // %
  float standardPressure = 0;   // psia
  float standardTemperature = units::kStandardTemperature;  // deg R
};

// The oil at its bubble point: the pressure and the gas/oil ratio there.
struct BubblePoint {
  float pressure = 0;
  float solutionGasOilRatio = 0;
};

// From the gas/oil ratio (option 11), or from the pressure (option 12's
// Rs at it).
Result<BubblePoint> bubblePointOfRatio(const TableFluid& fluid, float initialGasOilRatio);
Result<BubblePoint> bubblePointAtPressure(const TableFluid& fluid, float bubblePointPressure);

// What the oil correlations take of the fluid alone, checked and computed
// once: the gas gravity corrected to the 114.7 psia separator, the
// temperature in deg R, and the dead-oil viscosity (option 9, item 2; its
// temperature and oil gravity ranges); the part of Rs that depends on the
// oil alone.
struct OilOfFluid {
  float correctedGasGravity = 0;
  float temperatureR = 0;
  float deadOilViscosity = 0;  // cp
  GasOilRatioOfOil gasOilRatio;
};
Result<OilOfFluid> oilOfFluid(const TableFluid& fluid);

// Oil saturated at `pressure` (its bubble point there): Rs (option 12) and
// Bo (option 7); the live-oil viscosity at that Rs (option 9, item 1).
struct SaturatedOilFvf {
  float solutionGasOilRatio = 0;
  float oilFvf = 0;
};
Result<SaturatedOilFvf> saturatedOilFvfAt(const TableFluid& fluid, const OilOfFluid& oil, float pressure);
Result<float> saturatedOilViscosityAt(const OilOfFluid& oil, float pressure, float solutionGasOilRatio);

// The oil of bubble point `bubble` compressed to `pressure` above it: the
// exponent A of its compressibility co = A / P (option 7's Vazquez-Beggs
// co at 1 psia); Bo from its Bo at the bubble point in the integrated form
// (pvt_tables.hpp) after option 7's pressure range; the viscosity from its
// viscosity at the bubble point (option 9, item 3, in its own pressure
// range, 111 to 9485 psia, without the gas/oil ratio's that option 9 adds).
Result<float> compressibilityExponent(const TableFluid& fluid, const OilOfFluid& oil, const BubblePoint& bubble);
Result<float> undersaturatedOilFvfAt(const BubblePoint& bubble, float bubblePointOilFvf, float exponent,
                                     float pressure);
Result<float> undersaturatedOilViscosityAt(const TableFluid& fluid, const BubblePoint& bubble,
                                           float bubblePointViscosity, float pressure);
// The same with the viscosity's exponent m at `pressure` found before
// (undersaturatedViscosityExponent), for many records at one pressure.
Result<float> undersaturatedOilViscosityAt(const TableFluid& fluid, const BubblePoint& bubble,
                                           float bubblePointViscosity, float pressure,
                                           const UndersaturatedViscosityExponent& exponent);

// Pseudo-critical pressure and temperature of the gas from its gravity (the
// gas-condensate correlation) with the Wichert-Aziz correction (option 4).
struct GasCriticals {
  float pressure = 0;     // psia
  float temperature = 0;  // deg R
};
Result<GasCriticals> gasCriticalsOf(const TableFluid& fluid);

// The Z solves of Bg and of the gas viscosity at every one of `pressures`,
// solved together (zFactorBatch): into zForFvf and zForViscosity, as many.
void gasZFactors(const TableFluid& fluid, const GasCriticals& criticals, std::span<const float> pressures,
                 std::span<ZBatchResult> zForFvf, std::span<ZBatchResult> zForViscosity);

// Bg (option 2) and the gas viscosity (option 5) at `pressure`; given the
// Z solve of gasZFactors at that pressure, they take its Z (the same).
Result<float> gasFvfAt(const TableFluid& fluid, const GasCriticals& criticals, float pressure,
                       const ZBatchResult* solved = nullptr);
Result<float> gasViscosityAt(const TableFluid& fluid, const GasCriticals& criticals, float pressure);
// The same with the part of the viscosity that depends on the gas alone
// found once (gasViscosityOfFluid).
GasViscosityOfGas gasViscosityOfFluid(const TableFluid& fluid);
Result<float> gasViscosityAt(const TableFluid& fluid, const GasCriticals& criticals, const GasViscosityOfGas& gas,
                             float pressure, const ZBatchResult* solved = nullptr);

// Gas-saturated brine at `pressure`: Bw (option 16, salt corrected), the
// brine compressibility (option 17, item 3) and viscosity (option 18).
Result<float> brineFvfAt(const TableFluid& fluid, float pressure);
Result<float> brineCompressibilityAt(const TableFluid& fluid, float pressure);
Result<float> brineViscosityAt(const TableFluid& fluid, float pressure);
// Gas-free brine at `pressure` after Spivey, McCain and North (Bw, cw, the
// density at standard conditions) and Mao and Duan (viscosity), with their
// ranges (32 to 527 deg F, the saturation pressure to 29007.5 psia, 0 to
// 259619 ppm).
Result<SpiveyBrineResult> spiveyBrineAt(const TableFluid& fluid, float pressure);

}  // namespace marola
