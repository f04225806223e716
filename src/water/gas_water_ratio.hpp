#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// Solubility of natural gas in formation water, the gas/water ratio Rsw in
// scf/bbl, pure and corrected for salt, and the ranges of the water inputs
// that the gas/water ratio and the water compressibility share. Pressures in
// psia, temperatures in deg F, salt as ppm NaCl or weight %.

// ---- Correlations -----------------------------------------------------------

// Weight % NaCl from ppm: S = 0.0001 * ppm.
float saltWeightPercentFromPpm(float saltConcentration);

// Rsw for pure water, scf/bbl (polynomial fit of the Dodson and Standing,
// 1944, solubility charts):
//   Rsw = A + B P + C P^2
//   A = 2.12 + 0.00345 T - 3.59e-05 T^2
//   B = 0.0107 - 5.26e-05 T + 1.48e-07 T^2
//   C = -8.75e-07 + 3.9e-09 T - 1.02e-11 T^2
// A, B and C are each held in single precision on the way. Fault
// notComputable when Rsw is not finite in single precision.
Computed<float> pureWaterGasWaterRatio(float pressure, float temperatureF);

// Salinity correction of Rsw: F = 1 - S (0.0753 - 0.000173 T), S in
// weight % NaCl; Rsw(brine) = F Rsw. Fault notComputable when F is not
// finite in single precision.
Computed<float> gasWaterSalinityFactor(float saltWeightPercent, float temperatureF);

// ---- Ranges of the water inputs ---------------------------------------------

// The wait after a water range message; the form is shown again after it.
inline constexpr std::string_view kWaterTryAgain = " hit ENTER  to try again.";

// A table of the water inputs' ranges, always in this order: temperature
// (deg F), pressure (psia), salt content (ppm NaCl). Each message names the
// menu option on a line of its own ("ERROR in prop.  13 ", then
// "  T= 300  not in range  90  to  250 ").
using WaterRanges = std::array<Range, 3>;

// The gas/water ratio correlation's data: 90 to 250 deg F, 500 to 5000 psia,
// 0 to 30000 ppm, all bounds included.
inline constexpr WaterRanges kGasWaterRatioRanges = {{
    {Quantity::temperature, 90, 250, "ERROR in prop.  13 \n  T=", " not in range  90  to  250 ", Next::showForm,
     kWaterTryAgain},
    {Quantity::pressure, 500, 5000, "ERROR in prop.  13 \n  P=", " not in range  500  to  5000 ", Next::showForm,
     kWaterTryAgain},
    {Quantity::saltConcentration, 0, 30000, "ERROR in prop.  13 \nppm NaCl=", " not in range 0 to  30000 ",
     Next::showForm, kWaterTryAgain},
}};
inline constexpr RangeTable kGasWaterRatioRangeTable{"gas/water ratio", kGasWaterRatioRanges};

// The first range of `ranges` that the inputs miss: the temperature, then
// the pressure, then (when withSalt) the salt content in ppm.
std::optional<Diagnostic> checkWaterRanges(const WaterRanges& ranges, float pressure, float temperatureF,
                                           float saltConcentration, bool withSalt = true);

// ---- The step ---------------------------------------------------------------

struct GasWaterRatioInputs {
  float pressure = 0;           // psia
  float temperature  = 0;       // deg F
  float saltConcentration = 0;  // ppm NaCl
};
struct GasWaterRatioResult {
  float saltWeightPercent = 0;   // weight % NaCl
  float gasWaterRatio = 0;       // scf/bbl, pure water
  float salinityFactor = 0;      // F
  float brineGasWaterRatio = 0;  // scf/bbl, F Rsw
};

// Rsw, F and F Rsw from a salt content already in weight %, without range
// checks (the compressibility of gas-saturated water uses them too). When one
// of them is beyond single precision: the diagnostic "ERROR: in gas/water
// ratio, Rsw cannot be computed for these inputs" (then " hit ENTER to
// continue.").
Result<GasWaterRatioResult> gasWaterRatiosOf(float pressure, float temperatureF, float saltWeightPercent);

// Menu option 13: the ranges of kGasWaterRatioRanges, then Rsw, F and F Rsw.
Result<GasWaterRatioResult> gasWaterRatioStep(const GasWaterRatioInputs& in);

}  // namespace marola
