#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "input/diagnostic.hpp"
#include "input/outcome.hpp"

namespace marola {

// Viscosity of crude oil, cp. Dead and live oil at or below the bubble point:
// Beggs and Robinson (1975). Above the bubble point: Vazquez and Beggs
// (1980). Temperatures in deg F, gravities in deg API, gas/oil ratios in
// scf/STB, pressures in psia.

// ---- Correlations ----------------------------------------------------------

// Dead (gas-free) oil:
//   z = 3.0324 - 0.02023 API,  y = 10^z,  x = y T^-1.163,  mu = 10^x - 1,
// z, y and x each stored in single precision. Fault notComputable (and the
// numbers 0) when T is not above 0 or a value overflows single precision.
struct DeadOilViscosityResult : Outcome {
  float z = 0;
  float y = 0;
  float x = 0;
  float viscosity = 0;
};
DeadOilViscosityResult deadOilViscosity(float oilGravity, float temperatureF);

// Live oil at or below the bubble point:
//   B = 5.44 (Rs + 150)^-0.338,  A = 10.715 (Rs + 100)^-0.515,
//   mu = A mu_od^B,
// B and A each stored in single precision. Fault notComputable when Rs + 100
// is not positive, mu_od is negative, or a value is not a finite single.
struct LiveOilViscosityResult : Outcome {
  float a = 0;
  float b = 0;
  float viscosity = 0;
};
LiveOilViscosityResult liveOilViscosity(float solutionGasOilRatio, float deadOilViscosity);

// Above the bubble point:
//   m = 2.6 P^1.187 exp(-8.98e-05 P - 11.513),  mu = mu_ob (P / Pb)^m,
// m stored in single precision. Fault notComputable when P or Pb is not
// positive or a value is not a finite single.
struct UndersaturatedViscosityResult : Outcome {
  float m = 0;
  float viscosity = 0;
};
UndersaturatedViscosityResult undersaturatedOilViscosity(float bubblePointViscosity, float pressure,
                                                         float bubblePointPressure);
// The same in two parts, for oils of many bubble points at one pressure: m
// at `pressure` (fault when P is not positive or m not a finite single),
// then mu from it, with the same results.
struct UndersaturatedViscosityExponent : Outcome {
  float m = 0;
};
UndersaturatedViscosityExponent undersaturatedViscosityExponent(float pressure);
UndersaturatedViscosityResult undersaturatedOilViscosity(float bubblePointViscosity, float pressure,
                                                         float bubblePointPressure,
                                                         const UndersaturatedViscosityExponent& exponent);

// ---- Steps -----------------------------------------------------------------
// The refusals of the dead-oil and live-oil steps are followed on the screen
// by the retry wait ("hit ENTER to try again. ", Next::retry); a result that
// single precision cannot hold is refused with
//   "ERROR: in prop. 9, <dead oil viscosity|live oil viscosity|oil viscosity>
//    cannot be computed for these inputs".

// Which checks the dead-oil step makes first.
enum class DeadOilChecks : std::uint8_t {
  temperatureAndGravity,  // T 70 to 295 deg F ("ERROR in prop. 9: T="), then API 16 to 58
  gravityOnly,            // API 16 to 58, then T above 0 deg F ("  must be above 0 degF. ")
};

// Option 9 item 2: dead oil.
struct DeadOilViscosityInputs {
  float oilGravity = 0;   // deg API
  float temperature = 0;  // deg F
};
struct DeadOilViscosityStepResult {
  float deadOilViscosity = 0;  // cp
};
Result<DeadOilViscosityStepResult> deadOilViscosityStep(
    const DeadOilViscosityInputs& in, DeadOilChecks checks = DeadOilChecks::temperatureAndGravity);

// The dead-oil step of another correlation (Glaso, Egbogah and Ng): each of
// `ranges` (a temperature or an oil gravity) in order, then `formula`; a
// viscosity that cannot be formed is refused with
//   "ERROR: in <routine>, dead oil viscosity cannot be computed for these inputs"
// (the wait " hit ENTER to continue.", the option ends).
Result<DeadOilViscosityStepResult> deadOilViscosityStepOf(std::span<const Range> ranges, std::string_view routine,
                                                          Computed<float> (*formula)(const DeadOilViscosityInputs&),
                                                          const DeadOilViscosityInputs& in);

// The live-oil viscosity from a dead-oil viscosity and a gas/oil ratio.
struct LiveOilViscosityInputs {
  float solutionGasOilRatio = 0;  // scf/STB
  float deadOilViscosity = 0;     // cp
};
struct LiveOilViscosityStepResult {
  float liveOilViscosity = 0;  // cp
};
Result<LiveOilViscosityStepResult> liveOilViscosityStep(const LiveOilViscosityInputs& in);

// Option 9 item 1: live oil at or below the bubble point. The dead-oil step
// (both checks), Rs and dRs/dP at `pressure` (the gas/oil-ratio step), the
// Beggs-Robinson ranges (the pressure at most the bubble point, see
// saturatedViscosityRangeCheck), then the live-oil viscosity.
struct SaturatedOilViscosityInputs {
  float oilGravity = 0;            // deg API
  float temperature = 0;           // deg F
  float bubblePointPressure = 0;   // psia
  float gasGravity = 0;            // air = 1
  float pressure = 0;              // psia
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
};
struct SaturatedOilViscosityResult {
  float deadOilViscosity = 0;     // cp
  float temperatureR = 0;         // deg R
  float correctedGasGravity = 0;
  float solutionGasOilRatio = 0;  // scf/STB
  float gasOilRatioSlope = 0;     // scf/STB per psi
  float liveOilViscosity = 0;     // cp
};
Result<SaturatedOilViscosityResult> saturatedOilViscosityStep(const SaturatedOilViscosityInputs& in);

// Live oil at or below the bubble point from a dead-oil viscosity of any
// correlation: the Beggs-Robinson ranges in their table's order (oil
// gravity 16 to 58, Rs 20 to 2070, T 70 to 295, P 14.7 to 5675), then the
// live-oil viscosity.
struct SaturatedViscosityOfDeadOilInputs {
  float oilGravity = 0;           // deg API
  float temperature = 0;          // deg F
  float pressure = 0;             // psia
  float solutionGasOilRatio = 0;  // scf/STB
  float deadOilViscosity = 0;     // cp
};
Result<LiveOilViscosityStepResult> saturatedViscosityOfDeadOilStep(const SaturatedViscosityOfDeadOilInputs& in);

// The pressure strictly above the bubble point, or
//   "ERROR in sub17, Bubble Pt. P = " <Pb> ", You entered P= " <P> " below Bub. Pt."
// (then " Please try again." and the final wait " Hit Enter to continue ").
std::optional<Diagnostic> aboveBubblePointCheck(float pressure, float bubblePointPressure);

// The viscosity above a known bubble point: the pressure above it, the
// ranges of undersaturated viscosity (undersaturatedViscosityRangeCheck),
// the dead-oil step (gravity only: the temperature is not range-tested
// here), mu_ob at Rs = Rsb, then Vazquez-Beggs.
struct UndersaturatedOilViscosityInputs {
  float oilGravity = 0;           // deg API
  float gasGravity = 0;           // air = 1
  float temperature = 0;          // deg F
  float pressure = 0;             // psia
  float bubblePointPressure = 0;  // psia
  float initialGasOilRatio = 0;   // Rsb, scf/STB
};
struct UndersaturatedOilViscosityResult {
  float deadOilViscosity = 0;            // cp
  float liveOilViscosity = 0;            // mu_ob, cp
  float undersaturatedOilViscosity = 0;  // cp
};
Result<UndersaturatedOilViscosityResult> undersaturatedOilViscosityStep(const UndersaturatedOilViscosityInputs& in);

// The viscosity above a known bubble point from a dead-oil viscosity of any
// correlation: the checks of undersaturatedOilViscosityStep before its
// dead-oil step, then mu_ob at Rs = Rsb and Vazquez-Beggs, as there.
struct UndersaturatedViscosityOfDeadOilInputs {
  float oilGravity = 0;           // deg API
  float gasGravity = 0;           // air = 1
  float pressure = 0;             // psia
  float bubblePointPressure = 0;  // psia
  float initialGasOilRatio = 0;   // Rsb, scf/STB
  float deadOilViscosity = 0;     // cp
};
struct UndersaturatedViscosityOfDeadOilResult {
  float liveOilViscosity = 0;            // mu_ob, cp
  float undersaturatedOilViscosity = 0;  // cp
};
Result<UndersaturatedViscosityOfDeadOilResult> undersaturatedViscosityOfDeadOilStep(
    const UndersaturatedViscosityOfDeadOilInputs& in);

// Option 9 item 3: live oil above the bubble point. Rs at `pressure` (the
// gas/oil-ratio step, for its ranges), Pb from the initial gas/oil ratio
// (the bubble-point step), then undersaturatedOilViscosityStep.
struct OilViscosityAboveBubblePointInputs {
  float gasGravity = 0;            // air = 1
  float oilGravity = 0;            // deg API
  float pressure = 0;              // psia
  float separatorPressure = 0;     // psia
  float separatorTemperature = 0;  // deg F
  float temperature = 0;           // deg F
  float initialGasOilRatio = 0;    // Rsb, scf/STB
};
struct OilViscosityAboveBubblePointResult {
  float temperatureR = 0;                // deg R
  float correctedGasGravity = 0;
  float solutionGasOilRatio = 0;         // scf/STB, at `pressure`
  float gasOilRatioSlope = 0;            // scf/STB per psi
  float bubblePointPressure = 0;         // psia
  float deadOilViscosity = 0;            // cp
  float liveOilViscosity = 0;            // mu_ob, cp
  float undersaturatedOilViscosity = 0;  // cp
};
Result<OilViscosityAboveBubblePointResult> oilViscosityAboveBubblePointStep(
    const OilViscosityAboveBubblePointInputs& in);

}  // namespace marola
