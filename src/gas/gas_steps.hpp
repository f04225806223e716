#pragma once

#include <tuple>

#include "gas/gas_composition.hpp"
#include "gas/gas_compressibility.hpp"
#include "gas/gas_fvf.hpp"
#include "gas/gas_viscosity.hpp"
#include "gas/pseudo_critical.hpp"
#include "gas/sutton.hpp"
#include "gas/z_factor.hpp"
#include "gas/z_factor_dak.hpp"
#include "gas/z_factor_hall_yarborough.hpp"
#include "input/step_row.hpp"

namespace marola {

// The rows of the gas layer's steps (see input/step_row.hpp).
namespace gas_rows {

inline constexpr ZFactorInputs kZFactorCases[] = {{.reducedTemperature = 1.5f, .reducedPressure = 2.0f}};
inline constexpr ZFactorConditionsInputs kZFactorConditionsCases[] = {
    {.pressure = 3000, .temperature = 200, .criticalPressure = 670, .criticalTemperature = 400},
    {.pressure = 1400, .temperature = 140.3f, .criticalPressure = 700, .criticalTemperature = 400},
};
inline constexpr GasFvfInputs kGasFvfCases[] = {
    {.pressure = 3000, .temperature = 200, .criticalPressure = 670, .criticalTemperature = 400, .standardPressure = 0},
    {.pressure = 2000, .temperature = 150, .criticalPressure = 700, .criticalTemperature = 400, .standardPressure = 0},
};
inline constexpr GasCompressibilityInputs kGasCompressibilityCases[] = {
    {.pressure = 3000, .temperature = 200, .criticalPressure = 670, .criticalTemperature = 400},
    {.pressure = 2000, .temperature = 150, .criticalPressure = 700, .criticalTemperature = 400},
};
inline constexpr GasViscosityInputs kGasViscosityCases[] = {
    {.pressure = 3000, .temperature = 200, .criticalPressure = 670, .criticalTemperature = 400, .molecularWeight = 20},
    {.pressure = 2000, .temperature = 200, .criticalPressure = 670, .criticalTemperature = 380, .molecularWeight = 20},
};
inline constexpr PseudoCriticalStepInputs kPseudoCriticalCases[] = {
    {.gasGravity = 0.75f,
     .co2Fraction = 0.02f,
     .h2sFraction = 0.01f,
     .n2Fraction = 0.01f,
     .correlation = GasCorrelation::miscellaneous,
     .checkLowerGravity = true},
    {.gasGravity = 0.75f,
     .co2Fraction = 0.02f,
     .h2sFraction = 0.01f,
     .n2Fraction = 0.01f,
     .correlation = GasCorrelation::condensate,
     .checkLowerGravity = true},
    {.gasGravity = 0.8f,
     .co2Fraction = 0.1f,
     .h2sFraction = 0.05f,
     .n2Fraction = 0.02f,
     .correlation = GasCorrelation::miscellaneous,
     .checkLowerGravity = true},
};
inline constexpr PseudoCriticalInputs kSuttonPseudoCriticalCases[] = {
    {.gasGravity = 0.75f, .co2Fraction = 0.02f, .h2sFraction = 0.01f, .n2Fraction = 0.01f},
    {.gasGravity = 1.5f, .co2Fraction = 0.1f, .h2sFraction = 0.05f, .n2Fraction = 0.02f},
};

}  // namespace gas_rows

inline constexpr StepRow<ZFactorInputs, ZSolve> kZFactorStepRow{
    .name = "zFactorStep",
    .option = 0,
    .step = zFactorStep,
    .inputs = {{{Quantity::reducedTemperature, &ZFactorInputs::reducedTemperature},
                {Quantity::reducedPressure, &ZFactorInputs::reducedPressure}}},
    .results = {{{Quantity::zFactor, &ZSolve::zFactor}, {Quantity::reducedDensity, &ZSolve::reducedDensity}}},
    .ranges = {&kZFactorRangeTable},
    .formula = "Z = 0.27 Pr / (Tr x), x the root of the Dranchuk-Purvis-Robinson equation by Newton's method",
    .source = "Dranchuk, Purvis and Robinson (1974) fit of the Standing-Katz chart",
    .cases = gas_rows::kZFactorCases,
};

inline constexpr StepRow<ZFactorConditionsInputs, ZFactorConditionsOutputs> kZFactorConditionsStepRow{
    .name = "zFactorConditionsStep",
    .option = 6,
    .step = zFactorConditionsStep,
    .inputs = {{{Quantity::pressure, &ZFactorConditionsInputs::pressure},
                {Quantity::temperature, &ZFactorConditionsInputs::temperature},
                {Quantity::criticalPressure, &ZFactorConditionsInputs::criticalPressure},
                {Quantity::criticalTemperature, &ZFactorConditionsInputs::criticalTemperature}}},
    .results = {{{.quantity = Quantity::zFactor,
                  .read = [](const ZFactorConditionsOutputs& o) { return o.solve.zFactor; }},
                 {Quantity::reducedTemperature, &ZFactorConditionsOutputs::reducedTemperature},
                 {Quantity::reducedPressure, &ZFactorConditionsOutputs::reducedPressure}}},
    .ranges = {&kZFactorRangeTable},
    .formula = "Tr = (T + 459.7) / Tc, Pr = P / Pc, then Z at Tr and Pr",
    .source = "Dranchuk, Purvis and Robinson (1974)",
    .cases = gas_rows::kZFactorConditionsCases,
};

inline constexpr StepRow<GasFvfInputs, GasFvfOutputs> kGasFvfStepRow{
    .name = "gasFvfStep",
    .option = 2,
    .step = gasFvfStep,
    .inputs = {{{Quantity::pressure, &GasFvfInputs::pressure},
                {Quantity::temperature, &GasFvfInputs::temperature},
                {Quantity::criticalPressure, &GasFvfInputs::criticalPressure},
                {Quantity::criticalTemperature, &GasFvfInputs::criticalTemperature},
                {Quantity::standardPressure, &GasFvfInputs::standardPressure}}},
    .results = {{{Quantity::gasFvf, &GasFvfOutputs::gasFvf},
                 {.quantity = Quantity::zFactor, .read = [](const GasFvfOutputs& o) { return o.z.zFactor; }}}},
    .ranges = {&kGasFvfRangeTable, &kZFactorRangeTable},
    .formula = "Bg = Psc Z T / (Tsc P), T and Tsc in deg R",
    .source = "the real-gas law",
    .cases = gas_rows::kGasFvfCases,
};

inline constexpr StepRow<GasCompressibilityInputs, GasCompressibilityOutputs> kGasCompressibilityStepRow{
    .name = "gasCompressibilityStep",
    .option = 3,
    .step = gasCompressibilityStep,
    .inputs = {{{Quantity::pressure, &GasCompressibilityInputs::pressure},
                {Quantity::temperature, &GasCompressibilityInputs::temperature},
                {Quantity::criticalPressure, &GasCompressibilityInputs::criticalPressure},
                {Quantity::criticalTemperature, &GasCompressibilityInputs::criticalTemperature}}},
    .results = {{{Quantity::gasCompressibility, &GasCompressibilityOutputs::gasCompressibility},
                 {.quantity = Quantity::zFactor,
                  .read = [](const GasCompressibilityOutputs& o) { return o.z.zFactor; }}}},
    .ranges = {&kZFactorRangeTable},
    .formula = "cg = cpr / Pc, cpr = 1 / (Pr (1 + rho/Z dZ/drho))",
    .source = "the derivative of the Dranchuk-Purvis-Robinson Z",
    .cases = gas_rows::kGasCompressibilityCases,
};

inline constexpr StepRow<GasViscosityInputs, GasViscosityOutputs> kGasViscosityStepRow{
    .name = "gasViscosityStep",
    .option = 5,
    .step = gasViscosityStep,
    .inputs = {{{Quantity::pressure, &GasViscosityInputs::pressure},
                {Quantity::temperature, &GasViscosityInputs::temperature},
                {Quantity::criticalPressure, &GasViscosityInputs::criticalPressure},
                {Quantity::criticalTemperature, &GasViscosityInputs::criticalTemperature},
                {Quantity::molecularWeight, &GasViscosityInputs::molecularWeight}}},
    .results = {{{Quantity::gasViscosity, &GasViscosityOutputs::gasViscosity},
                 {Quantity::gasDensity, &GasViscosityOutputs::gasDensity},
                 {.quantity = Quantity::zFactor, .read = [](const GasViscosityOutputs& o) { return o.z.zFactor; }}}},
    .ranges = {&kGasViscosityRangeTable, &kZFactorRangeTable},
    .formula = "mu = 1e-4 T^1.5 (9.4 + 0.02 M) / (209 + 19 M + T) exp(X rho^Y)",
    .source = "Lee, Gonzalez and Eakin (1966)",
    .cases = gas_rows::kGasViscosityCases,
};

inline constexpr StepRow<PseudoCriticalStepInputs, PseudoCriticalResult> kPseudoCriticalStepRow{
    .name = "pseudoCriticalStep",
    .option = 4,
    .step = pseudoCriticalStep,
    .inputs = {{{Quantity::gasGravity, &PseudoCriticalStepInputs::gasGravity},
                {Quantity::co2Fraction, &PseudoCriticalStepInputs::co2Fraction},
                {Quantity::h2sFraction, &PseudoCriticalStepInputs::h2sFraction},
                {Quantity::n2Fraction, &PseudoCriticalStepInputs::n2Fraction}}},
    .settings = 2,  // the correlation, the lower gravity check
    .results = {{{Quantity::pseudoCriticalTemperature, &PseudoCriticalResult::pseudoCriticalTemperature},
                 {Quantity::pseudoCriticalPressure, &PseudoCriticalResult::pseudoCriticalPressure},
                 {Quantity::correctedCriticalTemperature, &PseudoCriticalResult::correctedCriticalTemperature},
                 {Quantity::correctedCriticalPressure, &PseudoCriticalResult::correctedCriticalPressure}}},
    .ranges = {&kPseudoCriticalRangeTable},
    .formula = "Tpc and Ppc of the hydrocarbon gas, mixed with N2, CO2 and H2S, corrected by Wichert and Aziz",
    .source = "Standing (1977) or the gas-condensate correlation; Wichert and Aziz (1972)",
    .cases = gas_rows::kPseudoCriticalCases,
};

inline constexpr StepRow<CompositionInputs, CompositionGravityOutputs> kCompositionGravityStepRow{
    .name = "compositionGravityStep",
    .option = 1,
    .step = compositionGravityStep,
    .settings = 2,  // the component table, the composition
    .results = {{{Quantity::gasGravity, &CompositionGravityOutputs::gasGravity}}},
    .formula = "gravity = sum y S.G.",
    .source = "the mole-fraction average of the components' gravities",
};

inline constexpr StepRow<CompositionInputs, NetHeatingValueOutputs> kNetHeatingValueStepRow{
    .name = "netHeatingValueStep",
    .option = 1,
    .step = netHeatingValueStep,
    .settings = 2,
    .results = {{{Quantity::netHeatingValue, &NetHeatingValueOutputs::netHeatingValue}}},
    .formula = "NHV = sum y NHV",
    .source = "the mole-fraction average of the components' net heating values",
};

inline constexpr StepRow<CompositionInputs, GrossHeatingValues> kGrossHeatingValueStepRow{
    .name = "grossHeatingValueStep",
    .option = 1,
    .step = grossHeatingValueStep,
    .settings = 2,
    .results = {{{Quantity::grossHeatingValue, &GrossHeatingValues::dry},
                 {Quantity::wetGrossHeatingValue, &GrossHeatingValues::wet}}},
    .formula = "GHV = sum y GHVD, wet = 0.9826 GHV",
    .source = "the mole-fraction average of the components' gross heating values",
};

inline constexpr StepRow<SpecificHeatsInputs, SpecificHeatsOutputs> kSpecificHeatsStepRow{
    .name = "specificHeatsStep",
    .option = 1,
    .step = specificHeatsStep,
    .inputs = {{{Quantity::temperature, &SpecificHeatsInputs::temperature}}},
    .settings = 2,
    .results = {{{Quantity::heatCapacity, &SpecificHeatsOutputs::cp},
                 {Quantity::heatCapacityAtConstantVolume, &SpecificHeatsOutputs::cv},
                 {Quantity::heatCapacityRatio, &SpecificHeatsOutputs::ratio}}},
    .ranges = {&kSpecificHeatRangeTable},
    .formula = "cp = sum y (A + B tau) / M, cv = cp - 1.987 / M, M = 28.964 gravity",
    .source = "the mole-fraction average of the components' ideal-gas heat capacities",
};

inline constexpr StepRow<CompositionInputs, CompositionCriticalsOutputs> kCompositionCriticalsStepRow{
    .name = "compositionCriticalsStep",
    .option = 1,
    .step = compositionCriticalsStep,
    .settings = 2,
    .results = {{{.quantity = Quantity::pseudoCriticalTemperature,
                  .read =
                      [](const CompositionCriticalsOutputs& o) {
                        return o.pseudoCritical.pseudoCriticalTemperature;
                      }},
                 {.quantity = Quantity::pseudoCriticalPressure,
                  .read = [](const CompositionCriticalsOutputs& o) { return o.pseudoCritical.pseudoCriticalPressure; }},
                 {.quantity = Quantity::correctedCriticalTemperature,
                  .read =
                      [](const CompositionCriticalsOutputs& o) {
                        return o.pseudoCritical.correctedCriticalTemperature;
                      }},
                 {.quantity = Quantity::correctedCriticalPressure,
                  .read = [](const CompositionCriticalsOutputs& o) {
                    return o.pseudoCritical.correctedCriticalPressure;
                  }}}},
    .ranges = {&kPseudoCriticalRangeTable},
    .formula = "Tpc = sum y Tc, Ppc = sum y Pc; a sour gas by its gravity, corrected by Wichert and Aziz",
    .source = "Kay's mixing rule; Wichert and Aziz (1972)",
};

inline constexpr StepRow<ZFactorInputs, ZMethodSolve> kZFactorDranchukAbouKassemStepRow{
    .name = "zFactorDranchukAbouKassemStep",
    .option = 0,
    .step = zFactorDranchukAbouKassemStep,
    .inputs = {{{Quantity::reducedTemperature, &ZFactorInputs::reducedTemperature},
                {Quantity::reducedPressure, &ZFactorInputs::reducedPressure}}},
    .results = {{{Quantity::zFactor, &ZMethodSolve::zFactor},
                 {Quantity::reducedDensity, &ZMethodSolve::reducedDensity}}},
    .ranges = {&kDranchukAbouKassemRangeTable},
    .formula = "Z = 0.27 Pr / (r Tr), r the root of the eleven-constant equation of state by Newton's method",
    .source = "Dranchuk and Abou-Kassem (1975) fit of the Standing-Katz chart",
    .cases = gas_rows::kZFactorCases,
};

inline constexpr StepRow<ZFactorInputs, ZMethodSolve> kZFactorHallYarboroughStepRow{
    .name = "zFactorHallYarboroughStep",
    .option = 0,
    .step = zFactorHallYarboroughStep,
    .inputs = {{{Quantity::reducedTemperature, &ZFactorInputs::reducedTemperature},
                {Quantity::reducedPressure, &ZFactorInputs::reducedPressure}}},
    .results = {{{Quantity::zFactor, &ZMethodSolve::zFactor},
                 {Quantity::reducedDensity, &ZMethodSolve::reducedDensity}}},
    .ranges = {&kHallYarboroughRangeTable},
    .formula = "Z = a Pr / y, y the root of the Starling-Carnahan equation by Newton's method",
    .source = "Hall and Yarborough (1973) fit of the Standing-Katz chart",
    .cases = gas_rows::kZFactorCases,
};

inline constexpr StepRow<PseudoCriticalInputs, PseudoCriticalResult> kSuttonPseudoCriticalStepRow{
    .name = "suttonPseudoCriticalStep",
    .option = 0,
    .step = suttonPseudoCriticalStep,
    .inputs = {{{Quantity::gasGravity, &PseudoCriticalInputs::gasGravity},
                {Quantity::co2Fraction, &PseudoCriticalInputs::co2Fraction},
                {Quantity::h2sFraction, &PseudoCriticalInputs::h2sFraction},
                {Quantity::n2Fraction, &PseudoCriticalInputs::n2Fraction}}},
    .results = {{{Quantity::pseudoCriticalTemperature, &PseudoCriticalResult::pseudoCriticalTemperature},
                 {Quantity::pseudoCriticalPressure, &PseudoCriticalResult::pseudoCriticalPressure},
                 {Quantity::correctedCriticalTemperature, &PseudoCriticalResult::correctedCriticalTemperature},
                 {Quantity::correctedCriticalPressure, &PseudoCriticalResult::correctedCriticalPressure}}},
    .ranges = {&kPseudoCriticalRangeTable, &kSuttonRangeTable},
    .formula = "Tpc = 169.2 + 349.5 gh - 74.0 gh^2, Ppc = 756.8 - 131.0 gh - 3.6 gh^2, mixed and corrected as Standing's",
    .source = "Sutton (1985); Wichert and Aziz (1972)",
    .cases = gas_rows::kSuttonPseudoCriticalCases,
};

static_assert(rowIsWhole(kZFactorStepRow));
static_assert(rowIsWhole(kZFactorDranchukAbouKassemStepRow));
static_assert(rowIsWhole(kZFactorHallYarboroughStepRow));
static_assert(rowIsWhole(kSuttonPseudoCriticalStepRow));
static_assert(rowIsWhole(kZFactorConditionsStepRow));
static_assert(rowIsWhole(kGasFvfStepRow));
static_assert(rowIsWhole(kGasCompressibilityStepRow));
static_assert(rowIsWhole(kGasViscosityStepRow));
static_assert(rowIsWhole(kPseudoCriticalStepRow));
static_assert(rowIsWhole(kCompositionGravityStepRow));
static_assert(rowIsWhole(kNetHeatingValueStepRow));
static_assert(rowIsWhole(kGrossHeatingValueStepRow));
static_assert(rowIsWhole(kSpecificHeatsStepRow));
static_assert(rowIsWhole(kCompositionCriticalsStepRow));

// The gas layer's rows, in the order of the menu's options.
inline constexpr auto kGasStepRows = std::tuple{
    &kCompositionGravityStepRow,
    &kNetHeatingValueStepRow,
    &kGrossHeatingValueStepRow,
    &kSpecificHeatsStepRow,
    &kCompositionCriticalsStepRow,
    &kGasFvfStepRow,
    &kGasCompressibilityStepRow,
    &kPseudoCriticalStepRow,
    &kSuttonPseudoCriticalStepRow,
    &kGasViscosityStepRow,
    &kZFactorConditionsStepRow,
    &kZFactorStepRow,
    &kZFactorDranchukAbouKassemStepRow,
    &kZFactorHallYarboroughStepRow,
};

}  // namespace marola
