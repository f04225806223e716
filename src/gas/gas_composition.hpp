#pragma once

#include <array>

#include "gas/mixing_rules.hpp"
#include "gas/pseudo_critical.hpp"
#include "input/diagnostic.hpp"

namespace marola {

// Option 1's properties of a gas given by its composition: each step reads
// the entries of `composition` and, for each entry's component, its
// constants and its mole fraction in `components` (set by
// normaliseComposition). A composition that isUsableComposition refuses is
// refused. The menu's property numbers are in the names' comments.
struct CompositionInputs {
  const ComponentTable& components;
  const Composition& composition;
};

// 1: the gravity, sum y S.G.
struct CompositionGravityOutputs {
  float gasGravity = 0;  // air = 1
};
Result<CompositionGravityOutputs> compositionGravityStep(const CompositionInputs& in);

// 2: the net heating value, sum y NHV.
struct NetHeatingValueOutputs {
  float netHeatingValue = 0;  // BTU/scf
};
Result<NetHeatingValueOutputs> netHeatingValueStep(const CompositionInputs& in);

// 3: the gross heating values, dry (sum y GHVD) and wet (0.9826 x dry).
Result<GrossHeatingValues> grossHeatingValueStep(const CompositionInputs& in);

// 4: Cp, Cv and Cp/Cv at a temperature of 0 to 300 deg F (the screen asks
// for the temperature again after the range message). T + 459.7 and the
// gravity are formed before the check and carried by a refusal.
inline constexpr std::array<Range, 1> kSpecificHeatRanges = {{
    {Quantity::temperature, 0, 300, "ERROR in sub1: T=", ", outside range 0 to 300.  Please reenter.", Next::retry,
     ""},
}};
inline constexpr const Range& kSpecificHeatTemperatureRange = kSpecificHeatRanges[0];
inline constexpr RangeTable kSpecificHeatRangeTable{"specific heats of a gas from its composition",
                                                    kSpecificHeatRanges};
struct SpecificHeatsInputs {
  const ComponentTable& components;
  const Composition& composition;
  float temperature  = 0;  // deg F
};
struct SpecificHeatsOutputs {
  float temperatureR = 0;     // deg R
  float gasGravity = 0;       // air = 1
  float molecularWeight = 0;  // 28.964 x gravity
  float cp = 0;               // BTU/lb deg F
  float cv = 0;
  float ratio = 0;  // Cp/Cv
};
// Refusals besides the range: a gravity of 0 ("ERROR in sub1: gas gravity=
// 0 , specific heats cannot be computed.") and a Cv of 0 or a Cp/Cv beyond
// single precision ("ERROR in sub1: Cv= 0 , Cp/Cv cannot be computed."),
// printed with no wait.
Result<SpecificHeatsOutputs> specificHeatsStep(const SpecificHeatsInputs& in);

// 5: the pseudo-critical constants. By the mixing rule (sum y Tc, sum y Pc)
// for a gas without CO2 and H2S (the corrected values are the same) and for
// pure CO2 or H2S (no correction applies); for any other sour gas the
// gravity route's whole-gas values (the condensate correlation at the
// mixture's gravity, from the inner entry) with the Wichert-Aziz correction.
enum class CompositionCriticalsRoute {
  sweet,          // no CO2, no H2S: mixing rule, corrected = uncorrected
  pureAcidGas,    // CO2 or H2S alone: mixing rule, no correction shown
  gravityRoute,   // sour: pseudoCriticalStep
};
struct CompositionCriticalsOutputs {
  CompositionCriticalsRoute route = CompositionCriticalsRoute::sweet;
  float gasGravity = 0;
  float co2Fraction = 0;
  float h2sFraction = 0;
  float n2Fraction = 0;
  // By the mixing rule: only pseudoCriticalTemperature, pseudoCriticalPressure
  // and the corrected pair are set (the rest is left as it was where it is
  // stored); by the gravity route, every member.
  PseudoCriticalResult pseudoCritical;
};
// A refusal of the gravity route (next showForm: option 4's form) carries
// the mixing-rule values and the gas's gravity and fractions.
Result<CompositionCriticalsOutputs> compositionCriticalsStep(const CompositionInputs& in);

}  // namespace marola
