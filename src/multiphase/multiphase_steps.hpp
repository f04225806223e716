#pragma once

#include <tuple>

#include "gas/gas_steps.hpp"
#include "input/step_row.hpp"
#include "multiphase/rock_compressibility.hpp"
#include "multiphase/total_compressibility.hpp"
#include "multiphase/two_phase_fvf.hpp"
#include "oil/oil_steps.hpp"
#include "water/water_steps.hpp"

namespace marola {

// The rows of the multiphase layer's steps (see input/step_row.hpp).
namespace multiphase_rows {

inline constexpr RockCompressibilityInputs kRockCompressibilityCases[] = {
    {.porosity = 20},
};
inline constexpr SaturationInputs kNormalizedSaturationsCases[] = {
    {.gasSaturation = 20, .oilSaturation = 30, .waterSaturation = 50},
};
inline constexpr TotalCompressibilityTerms kTotalCompressibilityOfTermsCases[] = {
    {.freeGas = false,
     .gasCompressibility = 3e-04f,
     .gasFraction = 0.2f,
     .oilCompressibility = 1e-05f,
     .oilFraction = 0.3f,
     .waterCompressibility = 3e-06f,
     .waterFraction = 0.5f,
     .rockCompressibility = 4e-06f},
    {.freeGas = true,
     .gasCompressibility = 3e-04f,
     .gasFraction = 0.2f,
     .oilCompressibility = 1e-05f,
     .oilFraction = 0.3f,
     .waterCompressibility = 3e-06f,
     .waterFraction = 0.5f,
     .rockCompressibility = 4e-06f},
};
inline constexpr BrineSaltInputs kBrineSaltCases[] = {
    {.saltConcentration = 10000},
};
inline constexpr TotalCompressibilityInputs kTotalCompressibilityCases[] = {
    {.co2Fraction = 0,
     .h2sFraction = 0,
     .n2Fraction = 0,
     .gasGravity = 0.75f,
     .oilGravity = 35,
     .pressure = 2000,
     .initialGasOilRatio = 500,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .gasSaturation = 20,
     .oilSaturation = 30,
     .waterSaturation = 40,
     .temperature = 200,
     .porosity = 20,
     .saltConcentration = 10000,
     .heldBubblePointPressure = 0},
    {.co2Fraction = 0,
     .h2sFraction = 0,
     .n2Fraction = 0,
     .gasGravity = 0.75f,
     .oilGravity = 35,
     .pressure = 3000,
     .initialGasOilRatio = 500,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .gasSaturation = 20,
     .oilSaturation = 30,
     .waterSaturation = 40,
     .temperature = 200,
     .porosity = 20,
     .saltConcentration = 10000,
     .heldBubblePointPressure = 0},
};
inline constexpr SaturatedTwoPhaseFvfInputs kSaturatedTwoPhaseFvfCases[] = {
    {.gasFvfBbl = 0.001f, .initialGasOilRatio = 500, .solutionGasOilRatio = 400, .saturatedOilFvf = 1.2f},
};
inline constexpr CompressedTwoPhaseFvfInputs kCompressedTwoPhaseFvfCases[] = {
    {.bubblePointTwoPhaseFvf = 1.3f,
     .undersaturatedOilCompressibility = 1e-05f,
     .bubblePointPressure = 2452,
     .pressure = 3000},
};
inline constexpr TwoPhaseFvfInputs kTwoPhaseFvfCases[] = {
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .pressure = 2000,
     .criticalPressure = 670,
     .initialGasOilRatio = 500,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .standardPressure = 0,
     .temperature = 200,
     .criticalTemperature = 400},
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .pressure = 3000,
     .criticalPressure = 670,
     .initialGasOilRatio = 500,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .standardPressure = 0,
     .temperature = 200,
     .criticalTemperature = 400},
};

}  // namespace multiphase_rows

inline constexpr StepRow<RockCompressibilityInputs, RockCompressibilityResult> kRockCompressibilityStepRow{
    .name = "rockCompressibilityStep",
    .option = 10,
    .step = rockCompressibilityStep,
    .inputs = {{{Quantity::porosity, &RockCompressibilityInputs::porosity}}},
    .results = {{{Quantity::rockCompressibility, &RockCompressibilityResult::rockCompressibility}}},
    .ranges = {&kRockCompressibilityRangeTable},
    .formula = "cf = 1.87e-06 phi^-0.415, phi a fraction",
    .source = "a power-law fit to rock data of 2 to 26 % porosity",
    .cases = multiphase_rows::kRockCompressibilityCases,
};

inline constexpr StepRow<SaturationInputs, SaturationResult> kNormalizedSaturationsStepRow{
    .name = "normalizedSaturationsStep",
    .option = 0,
    .step = normalizedSaturationsStep,
    .inputs = {{{Quantity::gasSaturation, &SaturationInputs::gasSaturation},
                {Quantity::oilSaturation, &SaturationInputs::oilSaturation},
                {Quantity::waterSaturation, &SaturationInputs::waterSaturation}}},
    .results = {{{Quantity::saturationSum, &SaturationResult::saturationSum},
                 {Quantity::gasSaturation, &SaturationResult::gasFraction},
                 {Quantity::oilSaturation, &SaturationResult::oilFraction},
                 {Quantity::waterSaturation, &SaturationResult::waterFraction}}},
    .ranges = {&kTotalCompressibilityRangeTable},
    .formula = "each saturation over Sg + So + Sw",
    .source = "the saturations' definition",
    .cases = multiphase_rows::kNormalizedSaturationsCases,
};

inline constexpr StepRow<TotalCompressibilityTerms, TotalCompressibilityTermsResult>
    kTotalCompressibilityOfTermsStepRow{
    .name = "totalCompressibilityOfTermsStep",
    .option = 0,
    .step = totalCompressibilityOfTermsStep,
    .inputs = {{{Quantity::gasCompressibility, &TotalCompressibilityTerms::gasCompressibility},
                {Quantity::gasSaturation, &TotalCompressibilityTerms::gasFraction},
                {Quantity::oilCompressibility, &TotalCompressibilityTerms::oilCompressibility},
                {Quantity::oilSaturation, &TotalCompressibilityTerms::oilFraction},
                {Quantity::waterCompressibility, &TotalCompressibilityTerms::waterCompressibility},
                {Quantity::waterSaturation, &TotalCompressibilityTerms::waterFraction},
                {Quantity::rockCompressibility, &TotalCompressibilityTerms::rockCompressibility}}},
    .settings = 1,
    .results = {{{Quantity::totalCompressibility, &TotalCompressibilityTermsResult::totalCompressibility}}},
    .formula = "ct = co So + cw Sw + cf, plus cg Sg below the bubble point",
    .source = "Martin (1959)",
    .cases = multiphase_rows::kTotalCompressibilityOfTermsCases,
};

inline constexpr StepRow<BrineSaltInputs, BrineSaltResult> kBrineSaltStepRow{
    .name = "brineSaltStep",
    .option = 0,
    .step = brineSaltStep,
    .inputs = {{{Quantity::saltConcentration, &BrineSaltInputs::saltConcentration}}},
    .results = {{{Quantity::saltConcentration, &BrineSaltResult::saltWeightPercent}}},
    .ranges = {&kWaterCompressibilityRangeTable},
    .formula = "S = 0.0001 ppm",
    .source = "the definition of weight % NaCl",
    .cases = multiphase_rows::kBrineSaltCases,
};

inline constexpr StepRow<TotalCompressibilityInputs, TotalCompressibilityResult> kTotalCompressibilityStepRow{
    .name = "totalCompressibilityStep",
    .option = 15,
    .step = totalCompressibilityStep,
    .inputs = {{{Quantity::co2Fraction, &TotalCompressibilityInputs::co2Fraction},
                {Quantity::h2sFraction, &TotalCompressibilityInputs::h2sFraction},
                {Quantity::n2Fraction, &TotalCompressibilityInputs::n2Fraction},
                {Quantity::gasGravity, &TotalCompressibilityInputs::gasGravity},
                {Quantity::oilGravity, &TotalCompressibilityInputs::oilGravity},
                {Quantity::pressure, &TotalCompressibilityInputs::pressure},
                {Quantity::initialGasOilRatio, &TotalCompressibilityInputs::initialGasOilRatio},
                {Quantity::separatorPressure, &TotalCompressibilityInputs::separatorPressure},
                {Quantity::separatorTemperature, &TotalCompressibilityInputs::separatorTemperature},
                {Quantity::gasSaturation, &TotalCompressibilityInputs::gasSaturation},
                {Quantity::oilSaturation, &TotalCompressibilityInputs::oilSaturation},
                {Quantity::waterSaturation, &TotalCompressibilityInputs::waterSaturation},
                {Quantity::temperature, &TotalCompressibilityInputs::temperature},
                {Quantity::porosity, &TotalCompressibilityInputs::porosity},
                {Quantity::saltConcentration, &TotalCompressibilityInputs::saltConcentration},
                {Quantity::bubblePointPressure, &TotalCompressibilityInputs::heldBubblePointPressure}}},
    .results = {{{Quantity::totalCompressibility, &TotalCompressibilityResult::totalCompressibility},
                 {Quantity::oilCompressibility, &TotalCompressibilityResult::oilCompressibility},
                 {Quantity::rockCompressibility, &TotalCompressibilityResult::rockCompressibility},
                 {Quantity::waterCompressibility, &TotalCompressibilityResult::brineCompressibility}}},
    .ranges = {&kRockCompressibilityRangeTable, &kTotalCompressibilityRangeTable, &kWaterCompressibilityRangeTable,
               &kVazquezBeggsRangeTable, &kBubblePointFormulaRangeTable, &kPseudoCriticalRangeTable,
               &kGasFvfRangeTable, &kZFactorRangeTable},
    .formula = "ct = co So + cw Sw + cf, plus cg Sg below the bubble point",
    .source = "Martin (1959)",
    .cases = multiphase_rows::kTotalCompressibilityCases,
};

inline constexpr StepRow<SaturatedTwoPhaseFvfInputs, SaturatedTwoPhaseFvfResult> kSaturatedTwoPhaseFvfStepRow{
    .name = "saturatedTwoPhaseFvfStep",
    .option = 0,
    .step = saturatedTwoPhaseFvfStep,
    .inputs = {{{Quantity::gasFvf, &SaturatedTwoPhaseFvfInputs::gasFvfBbl},
                {Quantity::initialGasOilRatio, &SaturatedTwoPhaseFvfInputs::initialGasOilRatio},
                {Quantity::solutionGasOilRatio, &SaturatedTwoPhaseFvfInputs::solutionGasOilRatio},
                {Quantity::oilFvf, &SaturatedTwoPhaseFvfInputs::saturatedOilFvf}}},
    .results = {{{Quantity::twoPhaseFvf, &SaturatedTwoPhaseFvfResult::twoPhaseFvf}}},
    .formula = "Bt = Bo + Bg (Rsb - Rs), Bg in bbl/scf",
    .source = "the material balance of the oil and its gas",
    .cases = multiphase_rows::kSaturatedTwoPhaseFvfCases,
};

inline constexpr StepRow<CompressedTwoPhaseFvfInputs, CompressedTwoPhaseFvfResult> kCompressedTwoPhaseFvfStepRow{
    .name = "compressedTwoPhaseFvfStep",
    .option = 0,
    .step = compressedTwoPhaseFvfStep,
    .inputs = {{{Quantity::twoPhaseFvf, &CompressedTwoPhaseFvfInputs::bubblePointTwoPhaseFvf},
                {Quantity::oilCompressibility, &CompressedTwoPhaseFvfInputs::undersaturatedOilCompressibility},
                {Quantity::bubblePointPressure, &CompressedTwoPhaseFvfInputs::bubblePointPressure},
                {Quantity::pressure, &CompressedTwoPhaseFvfInputs::pressure}}},
    .results = {{{Quantity::twoPhaseFvf, &CompressedTwoPhaseFvfResult::twoPhaseFvfAbove}}},
    .formula = "Bt = Btb exp((Pb - P) co)",
    .source = "Vazquez and Beggs (1980) co",
    .cases = multiphase_rows::kCompressedTwoPhaseFvfCases,
};

inline constexpr StepRow<TwoPhaseFvfInputs, TwoPhaseFvfResult> kTwoPhaseFvfStepRow{
    .name = "twoPhaseFvfStep",
    .option = 14,
    .step = twoPhaseFvfStep,
    .inputs = {{{Quantity::gasGravity, &TwoPhaseFvfInputs::gasGravity},
                {Quantity::oilGravity, &TwoPhaseFvfInputs::oilGravity},
                {Quantity::pressure, &TwoPhaseFvfInputs::pressure},
                {Quantity::criticalPressure, &TwoPhaseFvfInputs::criticalPressure},
                {Quantity::initialGasOilRatio, &TwoPhaseFvfInputs::initialGasOilRatio},
                {Quantity::separatorPressure, &TwoPhaseFvfInputs::separatorPressure},
                {Quantity::separatorTemperature, &TwoPhaseFvfInputs::separatorTemperature},
                {Quantity::standardPressure, &TwoPhaseFvfInputs::standardPressure},
                {Quantity::temperature, &TwoPhaseFvfInputs::temperature},
                {Quantity::criticalTemperature, &TwoPhaseFvfInputs::criticalTemperature}}},
    .results = {{{.quantity = Quantity::twoPhaseFvf,
                  .read = [](const TwoPhaseFvfResult& o) { return o.twoPhaseFvfAtPressure(); }},
                 {.quantity = Quantity::bubblePointPressure,
                  .read = [](const TwoPhaseFvfResult& o) { return o.bubblePoint.bubblePointPressure; }}}},
    .ranges = {&kVazquezBeggsRangeTable, &kBubblePointFormulaRangeTable, &kGasFvfRangeTable, &kZFactorRangeTable},
    .formula = "Bt = Bo + Bg (Rsb - Rs) at or below Pb; above it Btb exp((Pb - P) co)",
    .source = "Vazquez and Beggs (1980) Bo, Rs and co; the real-gas Bg",
    .cases = multiphase_rows::kTwoPhaseFvfCases,
};

static_assert(rowIsWhole(kRockCompressibilityStepRow));
static_assert(rowIsWhole(kNormalizedSaturationsStepRow));
static_assert(rowIsWhole(kTotalCompressibilityOfTermsStepRow));
static_assert(rowIsWhole(kBrineSaltStepRow));
static_assert(rowIsWhole(kTotalCompressibilityStepRow));
static_assert(rowIsWhole(kSaturatedTwoPhaseFvfStepRow));
static_assert(rowIsWhole(kCompressedTwoPhaseFvfStepRow));
static_assert(rowIsWhole(kTwoPhaseFvfStepRow));

// The multiphase layer's rows, in the order of the menu's options.
inline constexpr auto kMultiphaseStepRows = std::tuple{
    &kRockCompressibilityStepRow,
    &kTwoPhaseFvfStepRow,
    &kSaturatedTwoPhaseFvfStepRow,
    &kCompressedTwoPhaseFvfStepRow,
    &kTotalCompressibilityStepRow,
    &kNormalizedSaturationsStepRow,
    &kTotalCompressibilityOfTermsStepRow,
    &kBrineSaltStepRow,
};

}  // namespace marola
