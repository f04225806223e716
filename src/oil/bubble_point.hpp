#pragma once

#include <array>
#include <string_view>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"
#include "input/units.hpp"
#include "oil/range_checks.hpp"

namespace marola {

// Vazquez and Beggs (1980): bubble-point pressure, solution gas/oil ratio and
// the correction of the gas gravity to a 100 psig (114.7 psia) separator.
// Pressures in psia, temperatures in deg F (deg R where named), gravities
// in deg API and air = 1, gas/oil ratios in scf/STB.

// ---- Correlations ----------------------------------------------------------

// Coefficients of both correlations: the first set for an oil of 30 deg API
// or less, the second above 30.
struct VazquezBeggsCoefficients {
  double c1;
  double c2;
  double c3;
};
VazquezBeggsCoefficients vazquezBeggsCoefficients(float oilGravity);

// Gas gravity corrected to the 114.7 psia separator:
// gg * (1 + 5.912e-05 * API * Tsep * log10(Psep / 114.7)).
float separatorCorrectedGravity(float gasGravity, float oilGravity, float separatorTemperature,
                                float separatorPressure);

// The absolute temperature the oil correlations divide by, deg R:
// T + 459.7, stored in single precision.
float rankineTemperature(float temperatureF);

// Pb = (Rsb / (C1 * ggs * exp(C3 * API / T_R))) ^ (1 / C2). Fault
// notComputable (and the numbers 0) when the arguments leave no finite Pb:
// a temperature or corrected gravity that is not positive, or an overflow.
struct BubblePointResult : Outcome {
  float x = 0;  // Pb ^ C2, stored on the way
  float bubblePointPressure = 0;
};
BubblePointResult vazquezBeggsBubblePoint(float initialGasOilRatio, float correctedGasGravity, float oilGravity,
                                          float temperatureR);

// Rs = C1 * ggs * P ^ C2 * exp(C3 * API / T_R) and dRs/dP = Rs * C2 / P.
// Fault notComputable when the arguments leave no finite Rs and slope.
struct GasOilRatioResult : Outcome {
  float solutionGasOilRatio = 0;
  float gasOilRatioSlope = 0;  // scf/STB per psi
};
GasOilRatioResult vazquezBeggsGasOilRatio(float correctedGasGravity, float oilGravity, float pressure,
                                          float temperatureR);
// The same in two parts for many pressures of one oil: what depends on the
// oil alone (C1 * ggs, C2 and the exponential), prepared once, then Rs at
// each pressure from it, with the same results.
struct GasOilRatioOfOil {
  double gravityTerm = 0;      // C1 * ggs
  double c2 = 0;
  double temperatureTerm = 0;  // exp(C3 * API / T_R)
  bool temperatureValid = false;
};
GasOilRatioOfOil gasOilRatioOfOil(float correctedGasGravity, float oilGravity, float temperatureR);
GasOilRatioResult vazquezBeggsGasOilRatio(const GasOilRatioOfOil& oil, float pressure);

// ---- Ranges ----------------------------------------------------------------

// The wait after a refusal of a formula (bubble point, gas/oil ratio).
inline constexpr std::string_view kCalculationPrompt = "hit ENTER to continue.";

// The formulas' own bounds: Rsb above 0, the temperature above absolute zero
// (-459.7 deg F, the correlations' Rankine offset; sub18 is the bubble
// point's, sub19 the gas/oil ratio's), and a corrected gravity above 0 and
// finite (only a caller that skipped the correction can miss it). Each
// refusal waits at kCalculationPrompt and ends the option.
inline constexpr std::array<Range, 4> kBubblePointFormulaRanges = {{
    {Quantity::initialGasOilRatio, 0, kNoBound, "ERROR in sub18: Initial gas/oil ratio =", ", must be > 0.",
     Next::endOption, kCalculationPrompt, true, false},
    {Quantity::temperature, -units::kRankineOffset, kNoBound, "ERROR in sub18: Temperature =",
     ", must be > -459.7 deg F.", Next::endOption, kCalculationPrompt, true, false},
    {Quantity::correctedGasGravity, 0, kNoBound, "ERROR in sub18: Corrected gas grav. =", ", must be > 0.",
     Next::endOption, kCalculationPrompt, false, false},
    {Quantity::temperature, -units::kRankineOffset, kNoBound, "ERROR in sub19: Temperature =",
     ", must be > -459.7 deg F.", Next::endOption, kCalculationPrompt, true, false},
}};
inline constexpr const Range& kBubblePointGasOilRatioRange = kBubblePointFormulaRanges[0];
inline constexpr const Range& kBubblePointTemperatureRange = kBubblePointFormulaRanges[1];
inline constexpr const Range& kBubblePointGasGravityRange = kBubblePointFormulaRanges[2];
inline constexpr const Range& kGasOilRatioTemperatureRange = kBubblePointFormulaRanges[3];
inline constexpr RangeTable kBubblePointFormulaRangeTable{"Vazquez-Beggs bubble point and gas/oil ratio formulas",
                                                          kBubblePointFormulaRanges};

// ---- Steps -----------------------------------------------------------------
// Each returns its values or the refusal of its first failing check. The
// range refusals carry the text after the "ERROR in Prop. N, " head (see
// range_checks.hpp); the other refusals carry their whole line, which the
// screens print after an empty line and follow with the wait
// kCalculationPrompt.

// True for a refusal of a formula (one that waits with kCalculationPrompt),
// false for a range refusal.
constexpr bool isFormulaRefusal(const Diagnostic& d) { return d.prompt == kCalculationPrompt; }

// The checked gas-gravity correction that the oil options share: the full
// range check in `mode`, then the corrected gravity.
struct SeparatorCorrectionResult {
  float correctedGasGravity = 0;
};
Result<SeparatorCorrectionResult> separatorCorrectionStep(const OilRangeInputs& in, OilRangeMode mode);

// Pb from a corrected gravity already formed. Refusals, in this order:
//   Rsb not above 0: "ERROR in sub18: Initial gas/oil ratio =" <Rsb> ", must be > 0."
//   T at or below -459.7 deg F: "ERROR in sub18: Temperature =" <T> ", must be > -459.7 deg F."
//   ggs not above 0 or not finite: "ERROR in sub18: Corrected gas grav. =" <ggs> ", must be > 0."
//   no finite Pb: "ERROR in sub18: Bubble point P cannot be computed, calculation halted."
struct BubblePointFormulaInputs {
  float initialGasOilRatio = 0;   // Rsb, scf/STB
  float correctedGasGravity = 0;  // air = 1
  float oilGravity = 0;           // deg API
  float temperature = 0;          // deg F
};
struct BubblePointFormulaResult {
  float temperatureR = 0;          // deg R
  float bubblePointPressure = 0;   // psia
};
Result<BubblePointFormulaResult> bubblePointFormulaStep(const BubblePointFormulaInputs& in);

// Option 11: the ranges in bubble-point mode (no pressure), the corrected
// gravity, then Pb.
struct BubblePointInputs {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float temperature = 0;           // deg F
  float initialGasOilRatio = 0;    // Rsb, scf/STB
};
struct BubblePointStepResult {
  float correctedGasGravity = 0;
  float temperatureR = 0;         // deg R
  float bubblePointPressure = 0;  // psia
};
Result<BubblePointStepResult> bubblePointStep(const BubblePointInputs& in);

// Option 12: Rs and dRs/dP at `pressure` (above the bubble point too: the
// correlation's Rs goes on rising). The ranges in gas/oil-ratio mode, then:
//   T at or below -459.7 deg F: "ERROR in sub19: Temperature =" <T> ", must be > -459.7 deg F."
//   no finite Rs: "ERROR in sub19: Gas/oil ratio cannot be computed, calculation halted."
struct GasOilRatioInputs {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float pressure = 0;              // psia
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float temperature = 0;           // deg F
};
struct GasOilRatioStepResult {
  float temperatureR = 0;         // deg R
  float correctedGasGravity = 0;
  float solutionGasOilRatio = 0;  // scf/STB
  float gasOilRatioSlope = 0;     // scf/STB per psi
};
Result<GasOilRatioStepResult> gasOilRatioStep(const GasOilRatioInputs& in);

// The gas/oil-ratio step's inputs at `pressure`, and the bubble-point
// step's, by name from the inputs of a step that holds the oil's gravities,
// separator, temperature (and initial gas/oil ratio).
template <typename In>
constexpr GasOilRatioInputs gasOilRatioInputsOf(const In& in, float pressure) {
  return {.gasGravity = in.gasGravity,
          .oilGravity = in.oilGravity,
          .pressure = pressure,
          .separatorPressure = in.separatorPressure,
          .separatorTemperature = in.separatorTemperature,
          .temperature = in.temperature};
}
template <typename In>
constexpr BubblePointInputs bubblePointInputsOf(const In& in) {
  return {.gasGravity = in.gasGravity,
          .oilGravity = in.oilGravity,
          .separatorPressure = in.separatorPressure,
          .separatorTemperature = in.separatorTemperature,
          .temperature = in.temperature,
          .initialGasOilRatio = in.initialGasOilRatio};
}

// gasOilRatioStep for a step that goes on from Rs (the oil compressibility
// and viscosities below the bubble point): its values into the members
// temperatureR, correctedGasGravity, solutionGasOilRatio and
// gasOilRatioSlope of that step's result. Its refusal, or nothing.
template <typename StepResult>
std::optional<Diagnostic> gasOilRatioInto(StepResult& r, const GasOilRatioInputs& in) {
  const Result<GasOilRatioStepResult> rs = gasOilRatioStep(in);
  if (!rs) return rs.diagnostic();
  r.temperatureR = rs->temperatureR;
  r.correctedGasGravity = rs->correctedGasGravity;
  r.solutionGasOilRatio = rs->solutionGasOilRatio;
  r.gasOilRatioSlope = rs->gasOilRatioSlope;
  return std::nullopt;
}

}  // namespace marola
