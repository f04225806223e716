#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "input/diagnostic.hpp"

namespace marola {

// Validity ranges of the oil correlations, as data, and the checks that pick
// and test them. Ranges are closed; the single-precision value is compared
// with the double-precision bound as it stands, so a typed 14.7 (held as
// 14.6999998) is below the bound 14.7, and NaN is outside every range.
//
// The screens print a failed range of these tables as
//   "ERROR in Prop. " <option number> ", " <label> <value> <range text>
// and one correlation serves several options (the Vazquez-Beggs ranges
// options 7, 8, 11, 12, 14 and 15), so the option number is the screen's:
// a refusal's screenText is the message after that head (label, value in
// the default format, range text), and the screens print the head in front
// of it (reportOilRange). The dead-oil temperature message is the one range
// message of its own form ("ERROR in prop. 9: T=..."), whole in its head.

// Oils of this gravity (deg API) or less take the heavy-oil ranges and the
// heavy-oil Vazquez-Beggs coefficients.
inline constexpr double kHeavyOilGravityLimit = 30;

// The oils that the light-oil and heavy-oil ranges hold for.
inline constexpr std::string_view kLightOil = "oil above 30 API";
inline constexpr std::string_view kHeavyOil = "oil of 30 API or less";

// Ranges of the data behind the Vazquez-Beggs correlations (1980).
inline constexpr std::array<Range, 10> kVazquezBeggsRanges = {{
    {Quantity::separatorTemperature, 76, 150, "  Sep T=", "  Not in range 76 to 150."},
    {Quantity::separatorPressure, 30, 535, "  Sep P=", "  Not in range 30 to 535."},
    {Quantity::oilGravity, 15.3, 59.5, "  Oil grav. =", "  Not in range 15.3 to 59.5"},
    {.quantity = Quantity::gasGravity, .low = .53, .high = 1.259, .head = "  Gas grav. =",
     .tail = "  Not in range .53 to 1.259", .condition = kLightOil},
    {.quantity = Quantity::pressure, .low = 14.7, .high = 6025, .head = "  P=", .tail = "  Not in range 14.7 to 6025.",
     .condition = kLightOil},
    {.quantity = Quantity::gasGravity, .low = .511, .high = 1.351, .head = "  Gas grav. =",
     .tail = "  Not in range .511 to 1.351", .condition = kHeavyOil},
    {.quantity = Quantity::pressure, .low = 14.7, .high = 4542, .head = "  P=", .tail = "  Not in range 14.7 to 4542.",
     .condition = kHeavyOil},
    {Quantity::gasGravity, .511, 1.351, " Gas grav. =", "  Not in range .511 to 1.351"},
    {Quantity::pressure, 111, 9485, "  P=", "  not in range 111. to 9485."},
    {Quantity::oilGravity, 15.3, 59.5, "Oil grav.=", "  Not in range 15.3 to 59.5"},
}};
inline constexpr const Range& kSeparatorTemperatureRange = kVazquezBeggsRanges[0];
inline constexpr const Range& kSeparatorPressureRange = kVazquezBeggsRanges[1];
inline constexpr const Range& kOilGravityRange = kVazquezBeggsRanges[2];
inline constexpr const Range& kLightOilGasGravityRange = kVazquezBeggsRanges[3];
inline constexpr const Range& kLightOilPressureRange = kVazquezBeggsRanges[4];
inline constexpr const Range& kHeavyOilGasGravityRange = kVazquezBeggsRanges[5];
inline constexpr const Range& kHeavyOilPressureRange = kVazquezBeggsRanges[6];
inline constexpr const Range& kUndersaturatedGasGravityRange = kVazquezBeggsRanges[7];
inline constexpr const Range& kUndersaturatedPressureRange = kVazquezBeggsRanges[8];
inline constexpr const Range& kUndersaturatedViscosityOilGravityRange = kVazquezBeggsRanges[9];
// The two-phase factor's pressure: the light-oil range whatever the oil.
inline constexpr Range kTwoPhasePressureRange = [] {
  Range r = kLightOilPressureRange;
  r.condition = {};
  return r;
}();
inline constexpr RangeTable kVazquezBeggsRangeTable{"Vazquez-Beggs oil correlations", kVazquezBeggsRanges};

// Beggs and Robinson (1975) live-oil viscosity data.
inline constexpr std::array<Range, 4> kBeggsRobinsonRanges = {{
    {Quantity::oilGravity, 16, 58, " Oil grav =", "  Not in range 16 to 58."},
    {Quantity::solutionGasOilRatio, 20, 2070, " Oil/gas ratio =", "  Not in range 20 to 2070."},
    {Quantity::temperature, 70, 295, " T=", "  Not in range 70 to 295."},
    {Quantity::pressure, 14.7, 5675, " P=", "  Not in range 14.7 to 5675."},
}};
inline constexpr const Range& kBeggsRobinsonOilGravityRange = kBeggsRobinsonRanges[0];
inline constexpr const Range& kBeggsRobinsonGasOilRatioRange = kBeggsRobinsonRanges[1];
inline constexpr const Range& kBeggsRobinsonTemperatureRange = kBeggsRobinsonRanges[2];
inline constexpr const Range& kBeggsRobinsonPressureRange = kBeggsRobinsonRanges[3];
inline constexpr RangeTable kBeggsRobinsonRangeTable{"Beggs-Robinson live oil viscosity", kBeggsRobinsonRanges};

// The dead-oil viscosity's own checks: after either message the viscosity
// sub-menu waits for a retry and comes back.
// The third is the correlation's own bound, T^-1.163 having no real value at
// or below 0 deg F (only the gravity-only checks let such a temperature
// reach it).
inline constexpr std::string_view kTryAgain = "hit ENTER to try again. ";
inline constexpr std::string_view kDeadOilTemperatureHead = "ERROR in prop. 9: T=";
inline constexpr std::array<Range, 3> kDeadOilRanges = {{
    {Quantity::temperature, 70, 295, kDeadOilTemperatureHead, "  Not in range 70 to 295 degF. ", Next::retry,
     kTryAgain},
    {Quantity::oilGravity, 16, 58, " Oil grav.=", "  Not in range 16 to 58.", Next::retry, kTryAgain},
    {Quantity::temperature, 0, kNoBound, kDeadOilTemperatureHead, "  must be above 0 degF. ", Next::retry, kTryAgain,
     true, false},
}};
inline constexpr const Range& kDeadOilTemperatureRange = kDeadOilRanges[0];
inline constexpr const Range& kDeadOilGravityRange = kDeadOilRanges[1];
inline constexpr const Range& kDeadOilPositiveTemperatureRange = kDeadOilRanges[2];
inline constexpr RangeTable kDeadOilRangeTable{"Beggs-Robinson dead oil viscosity", kDeadOilRanges};

// Which correlation asks for the full Vazquez-Beggs check.
enum class OilRangeMode : std::uint8_t {
  plain,        // Bo, co and the multiphase properties
  bubblePoint,  // no pressure test, never the undersaturated ranges
  gasOilRatio,  // never the undersaturated ranges
};

// The values the full check reads (field units).
struct OilRangeInputs {
  float separatorTemperature = 0;  // deg F
  float separatorPressure = 0;     // psia
  float oilGravity = 0;            // deg API
  float gasGravity = 0;            // air = 1
  float pressure = 0;              // psia
  float bubblePointPressure = 0;   // psia, as held
};

// The ranges of the full check for these inputs, in the order they are
// tested: separator temperature, separator pressure, oil gravity; then in
// plain mode above the bubble point (Pb < P) the undersaturated gas gravity
// and pressure; otherwise the gas gravity and pressure of a light (above 30
// deg API) or heavy oil, without the pressure in bubble-point mode.
struct RangeSelection {
  std::array<const Range*, 5> ranges{};
  std::size_t count = 0;
  const Range* const* begin() const { return ranges.data(); }
  const Range* const* end() const { return ranges.data() + count; }
};
RangeSelection oilCorrelationRanges(const OilRangeInputs& in, OilRangeMode mode);

// The full check: nothing, or the first selected range that fails.
std::optional<Diagnostic> oilCorrelationRangeCheck(const OilRangeInputs& in, OilRangeMode mode);

// Pressure 14.7 to 6025 only (the two-phase factor).
std::optional<Diagnostic> twoPhasePressureRangeCheck(float pressure);

// Gas gravity .511 to 1.351, then pressure 111 to 9485 (undersaturated oil).
std::optional<Diagnostic> undersaturatedRangeCheck(float gasGravity, float pressure);

// Pressure 111 to 9485 only.
std::optional<Diagnostic> undersaturatedPressureRangeCheck(float pressure);

// Live oil at or below the bubble point (Beggs-Robinson viscosity):
// separator temperature and pressure, then the pressure at most the bubble
// point (" P=" <P> "  greater than bubble point P."; NaN fails), then oil
// gravity 16 to 58, Rs 20 to 2070, T 70 to 295, P 14.7 to 5675.
struct SaturatedViscosityRangeInputs {
  float separatorTemperature = 0;  // deg F
  float separatorPressure = 0;     // psia
  float pressure = 0;              // psia
  float bubblePointPressure = 0;   // psia
  float oilGravity = 0;            // deg API
  float solutionGasOilRatio = 0;   // scf/STB
  float temperature = 0;           // deg F
};
std::optional<Diagnostic> saturatedViscosityRangeCheck(const SaturatedViscosityRangeInputs& in);

// Live oil above the bubble point: oil gravity 15.3 to 59.5 ("Oil grav.="),
// then the undersaturated ranges.
std::optional<Diagnostic> undersaturatedViscosityRangeCheck(float oilGravity, float gasGravity, float pressure);

}  // namespace marola
