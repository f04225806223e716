#pragma once

#include <string>

#include "input/outcome.hpp"
#include "input/session.hpp"

namespace marola {

// Water formation volume factor, bbl/bbl, after Meehan (1980), "A correlation
// for water formation volume factor", Pet. Eng. Int.: a quadratic in
// pressure whose coefficients are quadratics in temperature, for gas-free and
// for gas-saturated water, with the salt correction of Numbere, Brigham and
// Standing (1977). Pressures in psia, temperatures in deg F, salt content in
// weight % NaCl (ppm x 0.0001).

// ---- Pure correlations --------------------------------------------------

enum class WaterKind { gasFree, gasSaturated };

// The ranges of the correlation's data, temperature first: 100 to 250 deg F
// and 1000 to 5000 psia, both ends included. The message of the first that
// fails ("ERROR in Sub 24: T= 90 , not in range 100 to 250"), or an empty
// string when both pass.
std::string waterFvfRangeMessage(float pressure, float temperatureF);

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

// Bw corrected for salt, with D = T - 60 (stored in single precision):
//   Bw,brine = Bw [1 + S (5.1e-08 P + (5.47e-06 - 1.95e-10 P) D
//                         + (-3.23e-08 + 8.5e-13 P) D^2)].
// Fault notComputable when it is not finite in single precision.
Computed<float> brineWaterFvf(float waterFvf, float pressure, float temperatureF, float saltWeightPercent);

// ---- Routines on the session's working variables -------------------------

// Bw of `kind` from pressure and temperatureF into waterFvf, its line, then
// the salt test on saltConcentration (0 <= S < 25 weight %; S is kept in
// saltWeightPercent) and, for salty water, brineWaterFvf and its line. A
// failed salt test prints its message and sets errorFlag 1; Bw stays
// printed. A result that cannot be computed is reported instead of its line.
// The result lines follow showResults.
void waterFvfCore(Session& s, WaterKind kind);

// Main-menu option 16: the sub-menu (gas-free, gas-saturated, back to the
// main menu), the form for pressure, temperature and salt content until the
// temperature and the pressure pass, and the result.
void waterFvfScreen(Session& s);

}  // namespace marola
