#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// What the black-oil correlations of the saturated line share: Standing
// (1947), Glaso (1980) and Petrosky and Farshad (1993) each give the
// bubble-point pressure of an oil from its solution gas/oil ratio, the ratio
// at a saturation pressure (the same relation read the other way) and the
// saturated Bo. Their steps take the same inputs and give the same results;
// each correlation brings its own formulas and its own range table, laid out
// as SaturatedOilRangeRow says. Pressures in psia, temperatures in deg F,
// gravities in deg API and air = 1 (the separator gas), gas/oil ratios in
// scf/STB.

// The rows of a saturated-oil correlation's range table, in the order its
// steps test them: temperature, oil gravity and gas gravity first, then the
// one input of the step (the bubble-point step's Rsb, the gas/oil-ratio
// step's pressure, the Bo step's Rs).
enum class SaturatedOilRangeRow : std::size_t {
  temperature,
  oilGravity,
  gasGravity,
  initialGasOilRatio,
  pressure,
  solutionGasOilRatio,
  count,
};
using SaturatedOilRanges = std::array<Range, static_cast<std::size_t>(SaturatedOilRangeRow::count)>;

constexpr const Range& rangeRow(const SaturatedOilRanges& ranges, SaturatedOilRangeRow row) {
  return ranges[static_cast<std::size_t>(row)];
}

// The oil's specific gravity (water = 1) from its API gravity:
// 141.5 / (131.5 + API).
double oilSpecificGravity(double oilGravity);

// ---- Steps -----------------------------------------------------------------
// Each checks the temperature, the oil and gas gravities and its own input
// against the correlation's table, then evaluates the formula. A result that
// single precision cannot hold (or a bubble point or Bo that is not
// positive) is refused with
//   "ERROR: in <correlation> <what>, <result> cannot be computed for these inputs".

struct SaturatedOilBubblePointInputs {
  float gasGravity = 0;          // air = 1
  float oilGravity = 0;          // deg API
  float temperature = 0;         // deg F
  float initialGasOilRatio = 0;  // Rsb, scf/STB
};
struct SaturatedOilBubblePointResult {
  float bubblePointPressure = 0;  // psia
};

struct SaturatedOilGasOilRatioInputs {
  float gasGravity = 0;   // air = 1
  float oilGravity = 0;   // deg API
  float temperature = 0;  // deg F
  float pressure = 0;     // psia, at most the bubble point
};
struct SaturatedOilGasOilRatioResult {
  float solutionGasOilRatio = 0;  // scf/STB
};

struct SaturatedOilFvfOfRsInputs {
  float gasGravity = 0;           // air = 1
  float oilGravity = 0;           // deg API
  float temperature = 0;          // deg F
  float solutionGasOilRatio = 0;  // scf/STB
};
struct SaturatedOilFvfOfRsResult {
  float saturatedOilFvf = 0;  // bbl/STB
};

// ---- The parts the steps share ----

// The checks of the temperature, the two gravities and `row` (holding
// `value`) in `ranges`: nothing, or the first that fails.
std::optional<Diagnostic> checkSaturatedOilRanges(const SaturatedOilRanges& ranges, float temperature,
                                                  float oilGravity, float gasGravity, SaturatedOilRangeRow row,
                                                  float value);

// The refusal of a result that cannot be formed ("ERROR: in <routine>,
// <result> cannot be computed for these inputs").
Diagnostic saturatedOilNotComputable(Quantity quantity, std::string_view routine, std::string_view result);

// A correlation's value rounded once to single precision, or notComputable
// when it is not finite (or, with `positive`, not above 0).
Computed<float> saturatedOilValue(double value, bool positive);

// The three steps of a correlation from its ranges, its name (as the
// refusals print it: "Standing") and its formula.
Result<SaturatedOilBubblePointResult> saturatedBubblePointStepOf(
    const SaturatedOilRanges& ranges, std::string_view correlation,
    Computed<float> (*formula)(const SaturatedOilBubblePointInputs&), const SaturatedOilBubblePointInputs& in);
Result<SaturatedOilGasOilRatioResult> saturatedGasOilRatioStepOf(
    const SaturatedOilRanges& ranges, std::string_view correlation,
    Computed<float> (*formula)(const SaturatedOilGasOilRatioInputs&), const SaturatedOilGasOilRatioInputs& in);
Result<SaturatedOilFvfOfRsResult> saturatedOilFvfOfRsStepOf(
    const SaturatedOilRanges& ranges, std::string_view correlation,
    Computed<float> (*formula)(const SaturatedOilFvfOfRsInputs&), const SaturatedOilFvfOfRsInputs& in);

}  // namespace marola
