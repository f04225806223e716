#pragma once

#include <cstdint>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

// Isothermal compressibility of formation water, 1/psi: pure water, water
// saturated with gas, brine, and brine saturated with gas. Pressures in psia,
// temperatures in deg F, salt in weight % NaCl, Rsw in scf/bbl.

// ---- Correlations -----------------------------------------------------------

// Pure water (polynomial fit of the Dodson and Standing, 1944, charts):
//   cw = (A + B T + C T^2) 1e-06
//   A = 3.8546 - 0.000134 P
//   B = -0.01052 + 4.77e-07 P
//   C = 3.9267e-05 - 8.8e-10 P
// A, B and C are each held in single precision on the way.
Computed<float> pureWaterCompressibility(float pressure, float temperatureF);

// Water saturated with gas (Dodson and Standing, 1944):
//   cw,g = (1 + 0.0089 Rsw) cw, Rsw for pure water at the same P and T.
Computed<float> gasSaturatedCompressibility(float waterCompressibility, float gasWaterRatio);

// Brine (Numbere, Brigham and Standing, 1977):
//   cb = base [1 + S^0.7 (-0.052 + 0.00027 T - 1.14e-06 T^2 + 1.121e-09 T^3)]
// with base the pure-water or gas-saturated value and S >= 0 (S = 0 gives a
// factor of 1).
Computed<float> brineCompressibilityOf(float baseCompressibility, float saltWeightPercent, float temperatureF);

// Each of the three has the fault notComputable when its result is not
// finite in single precision; the brine value also for a negative S, which
// has no real S^0.7.

// ---- Ranges -----------------------------------------------------------------

// The correlations' data: 80 to 250 deg F, 1000 to 6000 psia and, for brine,
// 0 to 250000 ppm, all bounds included.
inline constexpr WaterRanges kWaterCompressibilityRanges = {{
    {Quantity::temperature, 80, 250, "ERROR in prop.  17 \n  T=", " not in range  80  to  250 ", Next::showForm,
     kWaterTryAgain},
    {Quantity::pressure, 1000, 6000, "ERROR in prop.  17 \n  P=", " not in range  1000  to  6000 ", Next::showForm,
     kWaterTryAgain},
    {Quantity::saltConcentration, 0, 250000, "ERROR in prop.  17 \nppm NaCl=", " not in range 0 to  250000 ",
     Next::showForm, kWaterTryAgain},
}};
inline constexpr const Range& kWaterCompressibilityTemperatureRange = kWaterCompressibilityRanges[0];
inline constexpr const Range& kWaterCompressibilityPressureRange = kWaterCompressibilityRanges[1];
inline constexpr const Range& kWaterCompressibilitySaltRange = kWaterCompressibilityRanges[2];
inline constexpr RangeTable kWaterCompressibilityRangeTable{"water compressibility", kWaterCompressibilityRanges};

// ---- The step ---------------------------------------------------------------

// The four compressibilities, numbered as menu option 17 lists them.
enum class WaterCompressibilityKind : std::uint8_t {
  water = 1,              // pure water
  gasSaturatedWater = 2,  // water saturated with gas
  brine = 3,              // brine
  gasSaturatedBrine = 4,  // brine saturated with gas
};

// True for the two kinds that use the salt content (and check its range).
constexpr bool usesSalt(WaterCompressibilityKind kind) {
  return kind == WaterCompressibilityKind::brine || kind == WaterCompressibilityKind::gasSaturatedBrine;
}
// True for the two kinds saturated with gas (which form Rsw).
constexpr bool gasSaturated(WaterCompressibilityKind kind) {
  return kind == WaterCompressibilityKind::gasSaturatedWater || kind == WaterCompressibilityKind::gasSaturatedBrine;
}

struct WaterCompressibilityInputs {
  WaterCompressibilityKind kind = WaterCompressibilityKind::water;
  float pressure = 0;           // psia
  float temperature  = 0;       // deg F
  float saltConcentration = 0;  // ppm NaCl
};

// Every value a kind forms; the others stay 0.
struct WaterCompressibilityResult {
  float compressibility = 0;       // 1/psi, the value of the kind asked for
  float saltWeightPercent = 0;     // weight % NaCl, every kind
  float waterCompressibility = 0;  // cw, every kind
  // Gas-saturated kinds: Rsw of pure water, F, F Rsw (with the salt content
  // as given, checked or not) and cw,g.
  float gasWaterRatio = 0;
  float salinityFactor = 0;
  float brineGasWaterRatio = 0;
  float gasSaturatedWaterCompressibility = 0;
  // Brine kinds: the value the salt factor applies to (cw or cw,g) and cb.
  float brineBaseCompressibility = 0;
  float brineCompressibility = 0;
};

// The parts of the step, for callers that take the water inputs on ranges of
// their own (the total compressibility): no range is checked. Refused only
// when single precision cannot hold the result, with the diagnostic
// "ERROR: in water compressibility, cw cannot be computed for these inputs"
// or "ERROR: in brine compressibility, cb cannot be computed for these
// inputs" (then " hit ENTER to continue.").
struct PureWaterCompressibilityInputs {
  float pressure = 0;      // psia
  float temperature  = 0;  // deg F
};
struct PureWaterCompressibilityResult {
  float waterCompressibility = 0;  // cw, 1/psi
};
Result<PureWaterCompressibilityResult> pureWaterCompressibilityStep(const PureWaterCompressibilityInputs& in);

// The salt factor on cw or cw,g.
struct BrineFactorInputs {
  float baseCompressibility = 0;  // cw or cw,g, 1/psi
  float saltConcentration = 0;    // ppm NaCl, as given (named by a refusal)
  float saltWeightPercent = 0;    // weight % NaCl, the factor's S
  float temperature  = 0;         // deg F
};
struct BrineFactorResult {
  float brineCompressibility = 0;  // cb, 1/psi
};
Result<BrineFactorResult> brineFactorStep(const BrineFactorInputs& in);

// Menu option 17: the ranges of kWaterCompressibilityRanges (the salt
// content for the brine kinds only), then cw; for the gas-saturated kinds
// Rsw and cw,g; for the brine kinds the salt factor on cw (brine) or on cw,g
// (gas-saturated brine). A kind other than the four is refused (invalid).
Result<WaterCompressibilityResult> waterCompressibilityStep(const WaterCompressibilityInputs& in);

}  // namespace marola
