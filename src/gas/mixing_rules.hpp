#pragma once

#include "input/component_table.hpp"
#include "input/outcome.hpp"

namespace marola {

// Properties of a gas mixture from its composition: Kay's mixing rules
// (each a mole-fraction-weighted sum over the entries), the heating values
// and specific heats of the ideal-gas mixture. Pure functions: no screen.

// ---- the mixing rules, each a mole-fraction-weighted sum over the entries
// of the composition (y = moleFraction of the entry's component) ----

float mixtureGravity(const ComponentTable& table, const Composition& composition);
float mixtureNetHeatingValue(const ComponentTable& table, const Composition& composition);

struct GrossHeatingValues {
  float dry = 0;  // BTU/scf
  float wet = 0;  // water saturated, 0.9826 x dry
};
GrossHeatingValues mixtureGrossHeatingValues(const ComponentTable& table, const Composition& composition);

// Specific heats of the mixture at temperatureR (deg R) for a mixture of
// gravity gasGravity: Cp = sum y (A + B tau), tau = T, or ln T for nitrogen;
// M = 28.964 gravity; cp = Cp / M, cv = cp - 1.987 / M, ratio = cp / cv.
// Fault zeroDivisor, and no division made, when the gravity is 0 (M = 0) or
// cv is 0; notComputable when cp / cv is beyond single precision.
struct SpecificHeats : Outcome {
  float molecularWeight = 0;
  float cp = 0;
  float cv = 0;
  float ratio = 0;
};
SpecificHeats mixtureSpecificHeats(const ComponentTable& table, const Composition& composition, float gasGravity,
                                   float temperatureR);

struct PseudoCriticalSums {
  float temperatureR = 0;  // deg R
  float pressure = 0;      // psia
};
PseudoCriticalSums mixturePseudoCritical(const ComponentTable& table, const Composition& composition);

// The mole fractions of CO2, H2S and N2, found by the names read from the
// property file; an entry of another component counts for none.
struct NonHydrocarbonFractions {
  float co2 = 0;
  float h2s = 0;
  float n2 = 0;
};
NonHydrocarbonFractions mixtureNonHydrocarbons(const ComponentTable& table, const Composition& composition);

// Whether a composition held in memory can be used again: a whole count of
// 1 to 20 entries, each a component 1 to 19 with a percentage of at least 0
// and at most the total, and a total above 0.
bool isUsableComposition(const Composition& composition);

// Whether mol percentages that add up to `totalMolPercent` are normalised
// with a warning: their sum is 0.00001 or more away from 100.
bool normalisationChangesComposition(float totalMolPercent);

// Sets the moleFraction of each entry's component to molPercent / total.
// The total must not be 0.
void normaliseComposition(ComponentTable& table, const Composition& composition);

}  // namespace marola
