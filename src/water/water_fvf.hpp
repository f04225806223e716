#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// Water formation volume factor, bbl/bbl, after Meehan (1980), "A correlation
// for water formation volume factor", Pet. Eng. Int.: a quadratic in
// pressure whose coefficients are quadratics in temperature, for gas-free and
// for gas-saturated water, with the salt correction of Numbere, Brigham and
// Standing (1977). Pressures in psia, temperatures in deg F, salt content in
// ppm NaCl (weight % = ppm x 0.0001).

// ---- Correlations -----------------------------------------------------------

enum class WaterKind { gasFree, gasSaturated };

// A, B and C of Bw = A + B P + C P^2 at T, each stored in single precision:
//   gas-free:      A = 0.9947 + 5.8e-06 T + 1.02e-06 T^2
//                  B = -4.228e-06 + 1.8376e-08 T - 6.77e-11 T^2
//                  C = 1.3e-10 - 1.3855e-12 T + 4.285e-15 T^2
//   gas-saturated: A = 0.9911 + 6.350001e-05 T + 8.5e-07 T^2
//                  B = -1.093e-06 - 3.497e-09 T + 4.57e-12 T^2
//                  C = -5e-11 + 6.429e-13 T - 1.43e-15 T^2
// Fault notComputable when one is beyond single precision (far outside the
// correlation's 100 to 250 deg F).
struct WaterFvfCoefficients : Outcome {
  float a = 0;
  float b = 0;
  float c = 0;
};
WaterFvfCoefficients waterFvfCoefficients(WaterKind kind, float temperatureF);

// Bw = (C P + B) P + A, bbl/bbl. Fault notComputable when it is not finite
// in single precision.
Computed<float> waterFvf(WaterKind kind, float pressure, float temperatureF);

// Bw corrected for salt, with D = T - 60 (stored in single precision) and S
// in weight % NaCl:
//   Bw,brine = Bw [1 + S (5.1e-08 P + (5.47e-06 - 1.95e-10 P) D
//                         + (-3.23e-08 + 8.5e-13 P) D^2)].
// Fault notComputable when it is not finite in single precision.
Computed<float> brineWaterFvf(float waterFvf, float pressure, float temperatureF, float saltWeightPercent);

// ---- Ranges -----------------------------------------------------------------

// The wait after a temperature or pressure message; the form comes back.
inline constexpr std::string_view kWaterFvfTryAgain = "Hit Enter to continue.";

// The correlation's data: 100 to 250 deg F and 1000 to 5000 psia, both ends
// included; the salt correction holds below 25 weight % NaCl (250000 ppm
// fails). The salt message ends the calculation, after Bw.
inline constexpr std::array<Range, 3> kWaterFvfRanges = {{
    {Quantity::temperature, 100, 250, "ERROR in Sub 24: T=", ", not in range 100 to 250", Next::showForm,
     kWaterFvfTryAgain},
    {Quantity::pressure, 1000, 5000, "ERROR in Sub 24: P=", ", not in range 1000 to 5000", Next::showForm,
     kWaterFvfTryAgain},
    {Quantity::saltConcentration, 0, 250000, "ERROR in Sub 24: ppm NaCl =", ", out of range 0 to 250000",
     Next::endOption, "", false},
}};
inline constexpr const Range& kWaterFvfTemperatureRange = kWaterFvfRanges[0];
inline constexpr const Range& kWaterFvfPressureRange = kWaterFvfRanges[1];
inline constexpr const Range& kWaterFvfSaltRange = kWaterFvfRanges[2];
inline constexpr RangeTable kWaterFvfRangeTable{"water formation volume factor", kWaterFvfRanges};

// The temperature, then the pressure: the diagnostic of the first that
// fails ("ERROR in Sub 24: T= 90 , not in range 100 to 250").
std::optional<Diagnostic> checkWaterFvfConditions(float pressure, float temperatureF);

// ---- The step ---------------------------------------------------------------

struct WaterFvfInputs {
  WaterKind kind = WaterKind::gasFree;
  float pressure = 0;           // psia
  float temperature  = 0;       // deg F
  float saltConcentration = 0;  // ppm NaCl
};
struct WaterFvfResult {
  float waterFvf = 0;           // bbl/bbl, without salt
  float saltWeightPercent = 0;  // weight % NaCl
  float brineWaterFvf = 0;      // bbl/bbl, corrected for salt; Bw itself without salt
};

// Menu option 16, either kind: the temperature and pressure ranges, Bw, the
// salt range and the brine-corrected Bw. Its two halves follow, for a caller
// that shows Bw before the salt content is tested (the option's screen).
Result<WaterFvfResult> waterFvfStep(const WaterFvfInputs& in);

// Bw of water without salt: the temperature and pressure ranges, then Bw.
struct FreshWaterFvfInputs {
  WaterKind kind = WaterKind::gasFree;
  float pressure = 0;      // psia
  float temperature  = 0;  // deg F
};
struct FreshWaterFvfResult {
  float waterFvf = 0;  // bbl/bbl
};
Result<FreshWaterFvfResult> freshWaterFvfStep(const FreshWaterFvfInputs& in);

// The salt correction of a Bw formed at the same pressure and temperature:
// the salt range, then the corrected Bw (Bw itself when the salt content is
// 0 in weight %, which the screen neither stores nor prints). A refusal
// carries the weight %, which the screen keeps either way.
struct BrineWaterFvfInputs {
  float waterFvf = 0;           // bbl/bbl
  float pressure = 0;           // psia
  float temperature  = 0;       // deg F
  float saltConcentration = 0;  // ppm NaCl
};
struct BrineWaterFvfResult {
  float saltWeightPercent = 0;  // weight % NaCl
  float brineWaterFvf = 0;      // bbl/bbl
  bool saltCorrected = false;   // false: no salt, brineWaterFvf is Bw itself
};
Result<BrineWaterFvfResult> brineWaterFvfStep(const BrineWaterFvfInputs& in);

}  // namespace marola
