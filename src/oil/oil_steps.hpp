#pragma once

#include <tuple>

#include "gas/gas_steps.hpp"
#include "input/step_row.hpp"
#include "oil/bubble_point.hpp"
#include "oil/egbogah_ng.hpp"
#include "oil/glaso.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/oil_viscosity.hpp"
#include "oil/petrosky_farshad.hpp"
#include "oil/range_checks.hpp"
#include "oil/standing.hpp"

namespace marola {

// The rows of the oil layer's steps (see input/step_row.hpp).
namespace oil_rows {

inline constexpr SaturatedOilFvfInputs kSaturatedOilFvfCases[] = {
    {.solutionGasOilRatio = 400, .temperature = 200, .oilGravity = 35, .correctedGasGravity = 0.75f},
};
inline constexpr CompressedOilFvfInputs kCompressedOilFvfCases[] = {
    {.pressure = 3000,
     .bubblePointPressure = 2452,
     .bubblePointOilFvf = 1.3f,
     .initialGasOilRatio = 500,
     .temperature = 200,
     .correctedGasGravity = 0.75f,
     .oilGravity = 35},
};
inline constexpr OilFvfInputs kOilFvfCases[] = {
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .bubblePointPressure = 2452,
     .pressure = 2000,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .initialGasOilRatio = 500},
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .bubblePointPressure = 2452,
     .pressure = 3000,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .initialGasOilRatio = 500},
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .bubblePointPressure = 2500,
     .pressure = 2000,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .initialGasOilRatio = 0},
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .bubblePointPressure = 2000,
     .pressure = 3000,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .initialGasOilRatio = 500},
};
inline constexpr DeadOilViscosityInputs kDeadOilViscosityCases[] = {
    {.oilGravity = 35, .temperature = 200},
    {.oilGravity = 30, .temperature = 150},
};
inline constexpr LiveOilViscosityInputs kLiveOilViscosityCases[] = {
    {.solutionGasOilRatio = 400, .deadOilViscosity = 1.5f},
};
inline constexpr SaturatedOilViscosityInputs kSaturatedOilViscosityCases[] = {
    {.oilGravity = 35,
     .temperature = 200,
     .bubblePointPressure = 2452,
     .gasGravity = 0.75f,
     .pressure = 2000,
     .separatorPressure = 110,
     .separatorTemperature = 90},
    {.oilGravity = 30,
     .temperature = 150,
     .bubblePointPressure = 3000,
     .gasGravity = 0.75f,
     .pressure = 2000,
     .separatorPressure = 110,
     .separatorTemperature = 90},
};
inline constexpr UndersaturatedOilViscosityInputs kUndersaturatedOilViscosityCases[] = {
    {.oilGravity = 35,
     .gasGravity = 0.75f,
     .temperature = 200,
     .pressure = 4000,
     .bubblePointPressure = 2452,
     .initialGasOilRatio = 500},
};
inline constexpr OilViscosityAboveBubblePointInputs kOilViscosityAboveBubblePointCases[] = {
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .pressure = 3000,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .initialGasOilRatio = 500},
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .pressure = 4000,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .initialGasOilRatio = 500},
};
inline constexpr OilRangeInputs kSeparatorCorrectionCases[] = {
    {.separatorTemperature = 90,
     .separatorPressure = 110,
     .oilGravity = 35,
     .gasGravity = 0.75f,
     .pressure = 2000,
     .bubblePointPressure = 2452},
};
inline constexpr BubblePointFormulaInputs kBubblePointFormulaCases[] = {
    {.initialGasOilRatio = 500, .correctedGasGravity = 0.75f, .oilGravity = 35, .temperature = 200},
};
inline constexpr BubblePointInputs kBubblePointCases[] = {
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .initialGasOilRatio = 500},
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .separatorPressure = 100,
     .separatorTemperature = 100,
     .temperature = 200,
     .initialGasOilRatio = 500},
};
inline constexpr GasOilRatioInputs kGasOilRatioCases[] = {
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .pressure = 2000,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200},
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .pressure = 2000,
     .separatorPressure = 100,
     .separatorTemperature = 100,
     .temperature = 200},
};
inline constexpr UndersaturatedCompressibilityInputs kUndersaturatedCompressibilityCases[] = {
    {.initialGasOilRatio = 500, .temperature = 200, .correctedGasGravity = 0.8f, .oilGravity = 35, .pressure = 3000},
};
inline constexpr SaturatedCompressibilityInputs kSaturatedCompressibilityCases[] = {
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .pressure = 2000,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .gasFvf = 0.008f},
};
inline constexpr OilCompressibilityInputs kOilCompressibilityCases[] = {
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .bubblePointPressure = 2452,
     .pressure = 2000,
     .initialGasOilRatio = 500,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .co2Fraction = 0.02f,
     .h2sFraction = 0.01f,
     .n2Fraction = 0.03f},
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .bubblePointPressure = 2452,
     .pressure = 3000,
     .initialGasOilRatio = 500,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .co2Fraction = 0.02f,
     .h2sFraction = 0.01f,
     .n2Fraction = 0.03f},
    {.gasGravity = 0.75f,
     .oilGravity = 35,
     .bubblePointPressure = 3000,
     .pressure = 2000,
     .initialGasOilRatio = 500,
     .separatorPressure = 110,
     .separatorTemperature = 90,
     .temperature = 200,
     .co2Fraction = 0.02f,
     .h2sFraction = 0.01f,
     .n2Fraction = 0.03f},
};

inline constexpr SaturatedOilBubblePointInputs kSaturatedOilBubblePointCases[] = {
    {.gasGravity = 0.75f, .oilGravity = 35, .temperature = 200, .initialGasOilRatio = 500},
    {.gasGravity = 0.8f, .oilGravity = 30, .temperature = 150, .initialGasOilRatio = 1000},
};
inline constexpr SaturatedOilGasOilRatioInputs kSaturatedOilGasOilRatioCases[] = {
    {.gasGravity = 0.75f, .oilGravity = 35, .temperature = 200, .pressure = 2000},
    {.gasGravity = 0.8f, .oilGravity = 30, .temperature = 150, .pressure = 4000},
};
inline constexpr SaturatedOilFvfOfRsInputs kSaturatedOilFvfOfRsCases[] = {
    {.gasGravity = 0.75f, .oilGravity = 35, .temperature = 200, .solutionGasOilRatio = 400},
    {.gasGravity = 0.8f, .oilGravity = 30, .temperature = 150, .solutionGasOilRatio = 1000},
};
inline constexpr DeadOilViscosityInputs kEgbogahNgDeadOilViscosityCases[] = {
    {.oilGravity = 35, .temperature = 150},
    {.oilGravity = 20, .temperature = 100},
};
inline constexpr SaturatedViscosityOfDeadOilInputs kSaturatedViscosityOfDeadOilCases[] = {
    {.oilGravity = 35, .temperature = 200, .pressure = 2000, .solutionGasOilRatio = 400, .deadOilViscosity = 1.5f},
};
inline constexpr UndersaturatedViscosityOfDeadOilInputs kUndersaturatedViscosityOfDeadOilCases[] = {
    {.oilGravity = 35,
     .gasGravity = 0.75f,
     .pressure = 4000,
     .bubblePointPressure = 2452,
     .initialGasOilRatio = 500,
     .deadOilViscosity = 1.5f},
};

}  // namespace oil_rows

inline constexpr StepRow<SaturatedOilFvfInputs, SaturatedOilFvfStepResult> kSaturatedOilFvfStepRow{
    .name = "saturatedOilFvfStep",
    .option = 0,
    .step = saturatedOilFvfStep,
    .inputs = {{{Quantity::solutionGasOilRatio, &SaturatedOilFvfInputs::solutionGasOilRatio},
                {Quantity::temperature, &SaturatedOilFvfInputs::temperature},
                {Quantity::oilGravity, &SaturatedOilFvfInputs::oilGravity},
                {Quantity::correctedGasGravity, &SaturatedOilFvfInputs::correctedGasGravity}}},
    .results = {{{Quantity::oilFvf, &SaturatedOilFvfStepResult::saturatedOilFvf}}},
    .formula = "Bo = (dT C2 API / ggs + 1) + Rs (dT C3 API / ggs + C1), dT = T - 60",
    .source = "Vazquez and Beggs (1980)",
    .cases = oil_rows::kSaturatedOilFvfCases,
};

inline constexpr StepRow<CompressedOilFvfInputs, CompressedOilFvfResult> kCompressedOilFvfStepRow{
    .name = "compressedOilFvfStep",
    .option = 0,
    .step = compressedOilFvfStep,
    .inputs = {{{Quantity::pressure, &CompressedOilFvfInputs::pressure},
                {Quantity::bubblePointPressure, &CompressedOilFvfInputs::bubblePointPressure},
                {Quantity::oilFvf, &CompressedOilFvfInputs::bubblePointOilFvf},
                {Quantity::initialGasOilRatio, &CompressedOilFvfInputs::initialGasOilRatio},
                {Quantity::temperature, &CompressedOilFvfInputs::temperature},
                {Quantity::correctedGasGravity, &CompressedOilFvfInputs::correctedGasGravity},
                {Quantity::oilGravity, &CompressedOilFvfInputs::oilGravity}}},
    .results = {{{Quantity::oilFvf, &CompressedOilFvfResult::oilFvf},
                 {Quantity::oilCompressibility, &CompressedOilFvfResult::undersaturatedOilCompressibility}}},
    .ranges = {&kVazquezBeggsRangeTable},
    .formula = "Bo = Bob exp((Pb - P) co)",
    .source = "Vazquez and Beggs (1980)",
    .cases = oil_rows::kCompressedOilFvfCases,
};

inline constexpr StepRow<OilFvfInputs, OilFvfStepResult> kOilFvfStepRow{
    .name = "oilFvfStep",
    .option = 7,
    .step = oilFvfStep,
    .inputs = {{{Quantity::gasGravity, &OilFvfInputs::gasGravity},
                {Quantity::oilGravity, &OilFvfInputs::oilGravity},
                {Quantity::bubblePointPressure, &OilFvfInputs::bubblePointPressure},
                {Quantity::pressure, &OilFvfInputs::pressure},
                {Quantity::separatorPressure, &OilFvfInputs::separatorPressure},
                {Quantity::separatorTemperature, &OilFvfInputs::separatorTemperature},
                {Quantity::temperature, &OilFvfInputs::temperature},
                {Quantity::initialGasOilRatio, &OilFvfInputs::initialGasOilRatio}}},
    .results = {{{Quantity::oilFvf, &OilFvfStepResult::oilFvf},
                 {Quantity::solutionGasOilRatio, &OilFvfStepResult::solutionGasOilRatio},
                 {Quantity::correctedGasGravity, &OilFvfStepResult::correctedGasGravity}}},
    .ranges = {&kVazquezBeggsRangeTable, &kBubblePointFormulaRangeTable},
    .formula = "Bo of saturated oil at the smaller of P and Pb; above Pb, Bob exp((Pb - P) co)",
    .source = "Vazquez and Beggs (1980)",
    .cases = oil_rows::kOilFvfCases,
};

inline constexpr StepRow<DeadOilViscosityInputs, DeadOilViscosityStepResult> kDeadOilViscosityStepRow{
    .name = "deadOilViscosityStep",
    .option = 9,
    .step = [](const DeadOilViscosityInputs& in) { return deadOilViscosityStep(in); },
    .inputs = {{{Quantity::oilGravity, &DeadOilViscosityInputs::oilGravity},
                {Quantity::temperature, &DeadOilViscosityInputs::temperature}}},
    .results = {{{Quantity::oilViscosity, &DeadOilViscosityStepResult::deadOilViscosity}}},
    .ranges = {&kDeadOilRangeTable},
    .formula = "mu = 10^x - 1, x = 10^(3.0324 - 0.02023 API) T^-1.163",
    .source = "Beggs and Robinson (1975)",
    .cases = oil_rows::kDeadOilViscosityCases,
};

inline constexpr StepRow<LiveOilViscosityInputs, LiveOilViscosityStepResult> kLiveOilViscosityStepRow{
    .name = "liveOilViscosityStep",
    .option = 0,
    .step = liveOilViscosityStep,
    .inputs = {{{Quantity::solutionGasOilRatio, &LiveOilViscosityInputs::solutionGasOilRatio},
                {Quantity::oilViscosity, &LiveOilViscosityInputs::deadOilViscosity}}},
    .results = {{{Quantity::oilViscosity, &LiveOilViscosityStepResult::liveOilViscosity}}},
    .formula = "mu = A mu_od^B, A = 10.715 (Rs + 100)^-0.515, B = 5.44 (Rs + 150)^-0.338",
    .source = "Beggs and Robinson (1975)",
    .cases = oil_rows::kLiveOilViscosityCases,
};

inline constexpr StepRow<SaturatedOilViscosityInputs, SaturatedOilViscosityResult> kSaturatedOilViscosityStepRow{
    .name = "saturatedOilViscosityStep",
    .option = 9,
    .step = saturatedOilViscosityStep,
    .inputs = {{{Quantity::oilGravity, &SaturatedOilViscosityInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilViscosityInputs::temperature},
                {Quantity::bubblePointPressure, &SaturatedOilViscosityInputs::bubblePointPressure},
                {Quantity::gasGravity, &SaturatedOilViscosityInputs::gasGravity},
                {Quantity::pressure, &SaturatedOilViscosityInputs::pressure},
                {Quantity::separatorPressure, &SaturatedOilViscosityInputs::separatorPressure},
                {Quantity::separatorTemperature, &SaturatedOilViscosityInputs::separatorTemperature}}},
    .results = {{{Quantity::oilViscosity, &SaturatedOilViscosityResult::liveOilViscosity},
                 {Quantity::solutionGasOilRatio, &SaturatedOilViscosityResult::solutionGasOilRatio}}},
    .ranges = {&kDeadOilRangeTable, &kVazquezBeggsRangeTable, &kBubblePointFormulaRangeTable,
               &kBeggsRobinsonRangeTable},
    .formula = "mu = A mu_od^B at the Vazquez-Beggs Rs",
    .source = "Beggs and Robinson (1975)",
    .cases = oil_rows::kSaturatedOilViscosityCases,
};

inline constexpr StepRow<UndersaturatedOilViscosityInputs, UndersaturatedOilViscosityResult>
    kUndersaturatedOilViscosityStepRow{
    .name = "undersaturatedOilViscosityStep",
    .option = 0,
    .step = undersaturatedOilViscosityStep,
    .inputs = {{{Quantity::oilGravity, &UndersaturatedOilViscosityInputs::oilGravity},
                {Quantity::gasGravity, &UndersaturatedOilViscosityInputs::gasGravity},
                {Quantity::temperature, &UndersaturatedOilViscosityInputs::temperature},
                {Quantity::pressure, &UndersaturatedOilViscosityInputs::pressure},
                {Quantity::bubblePointPressure, &UndersaturatedOilViscosityInputs::bubblePointPressure},
                {Quantity::initialGasOilRatio, &UndersaturatedOilViscosityInputs::initialGasOilRatio}}},
    .results = {{{Quantity::oilViscosity, &UndersaturatedOilViscosityResult::undersaturatedOilViscosity}}},
    .ranges = {&kVazquezBeggsRangeTable, &kDeadOilRangeTable},
    .formula = "mu = mu_ob (P / Pb)^m, m = 2.6 P^1.187 exp(-8.98e-05 P - 11.513)",
    .source = "Vazquez and Beggs (1980)",
    .cases = oil_rows::kUndersaturatedOilViscosityCases,
};

inline constexpr StepRow<OilViscosityAboveBubblePointInputs, OilViscosityAboveBubblePointResult>
    kOilViscosityAboveBubblePointStepRow{
    .name = "oilViscosityAboveBubblePointStep",
    .option = 9,
    .step = oilViscosityAboveBubblePointStep,
    .inputs = {{{Quantity::gasGravity, &OilViscosityAboveBubblePointInputs::gasGravity},
                {Quantity::oilGravity, &OilViscosityAboveBubblePointInputs::oilGravity},
                {Quantity::pressure, &OilViscosityAboveBubblePointInputs::pressure},
                {Quantity::separatorPressure, &OilViscosityAboveBubblePointInputs::separatorPressure},
                {Quantity::separatorTemperature, &OilViscosityAboveBubblePointInputs::separatorTemperature},
                {Quantity::temperature, &OilViscosityAboveBubblePointInputs::temperature},
                {Quantity::initialGasOilRatio, &OilViscosityAboveBubblePointInputs::initialGasOilRatio}}},
    .results = {{{Quantity::oilViscosity, &OilViscosityAboveBubblePointResult::undersaturatedOilViscosity},
                 {Quantity::bubblePointPressure, &OilViscosityAboveBubblePointResult::bubblePointPressure}}},
    .ranges = {&kVazquezBeggsRangeTable, &kBubblePointFormulaRangeTable, &kDeadOilRangeTable},
    .formula = "mu = mu_ob (P / Pb)^m, Pb from Rsb",
    .source = "Vazquez and Beggs (1980); Beggs and Robinson (1975)",
    .cases = oil_rows::kOilViscosityAboveBubblePointCases,
};

inline constexpr StepRow<OilRangeInputs, SeparatorCorrectionResult> kSeparatorCorrectionStepRow{
    .name = "separatorCorrectionStep",
    .option = 0,
    .step = [](const OilRangeInputs& in) { return separatorCorrectionStep(in, OilRangeMode::plain); },
    .inputs = {{{Quantity::separatorTemperature, &OilRangeInputs::separatorTemperature},
                {Quantity::separatorPressure, &OilRangeInputs::separatorPressure},
                {Quantity::oilGravity, &OilRangeInputs::oilGravity},
                {Quantity::gasGravity, &OilRangeInputs::gasGravity},
                {Quantity::pressure, &OilRangeInputs::pressure},
                {Quantity::bubblePointPressure, &OilRangeInputs::bubblePointPressure}}},
    .results = {{{Quantity::correctedGasGravity, &SeparatorCorrectionResult::correctedGasGravity}}},
    .ranges = {&kVazquezBeggsRangeTable},
    .formula = "ggs = gg (1 + 5.912e-05 API Tsep log10(Psep / 114.7))",
    .source = "Vazquez and Beggs (1980)",
    .cases = oil_rows::kSeparatorCorrectionCases,
};

inline constexpr StepRow<BubblePointFormulaInputs, BubblePointFormulaResult> kBubblePointFormulaStepRow{
    .name = "bubblePointFormulaStep",
    .option = 0,
    .step = bubblePointFormulaStep,
    .inputs = {{{Quantity::initialGasOilRatio, &BubblePointFormulaInputs::initialGasOilRatio},
                {Quantity::correctedGasGravity, &BubblePointFormulaInputs::correctedGasGravity},
                {Quantity::oilGravity, &BubblePointFormulaInputs::oilGravity},
                {Quantity::temperature, &BubblePointFormulaInputs::temperature}}},
    .results = {{{Quantity::bubblePointPressure, &BubblePointFormulaResult::bubblePointPressure}}},
    .ranges = {&kBubblePointFormulaRangeTable},
    .formula = "Pb = (Rsb / (C1 ggs exp(C3 API / T))) ^ (1 / C2), T in deg R",
    .source = "Vazquez and Beggs (1980)",
    .cases = oil_rows::kBubblePointFormulaCases,
};

inline constexpr StepRow<BubblePointInputs, BubblePointStepResult> kBubblePointStepRow{
    .name = "bubblePointStep",
    .option = 11,
    .step = bubblePointStep,
    .inputs = {{{Quantity::gasGravity, &BubblePointInputs::gasGravity},
                {Quantity::oilGravity, &BubblePointInputs::oilGravity},
                {Quantity::separatorPressure, &BubblePointInputs::separatorPressure},
                {Quantity::separatorTemperature, &BubblePointInputs::separatorTemperature},
                {Quantity::temperature, &BubblePointInputs::temperature},
                {Quantity::initialGasOilRatio, &BubblePointInputs::initialGasOilRatio}}},
    .results = {{{Quantity::bubblePointPressure, &BubblePointStepResult::bubblePointPressure},
                 {Quantity::correctedGasGravity, &BubblePointStepResult::correctedGasGravity}}},
    .ranges = {&kVazquezBeggsRangeTable, &kBubblePointFormulaRangeTable},
    .formula = "Pb = (Rsb / (C1 ggs exp(C3 API / T))) ^ (1 / C2), T in deg R",
    .source = "Vazquez and Beggs (1980)",
    .cases = oil_rows::kBubblePointCases,
};

inline constexpr StepRow<GasOilRatioInputs, GasOilRatioStepResult> kGasOilRatioStepRow{
    .name = "gasOilRatioStep",
    .option = 12,
    .step = gasOilRatioStep,
    .inputs = {{{Quantity::gasGravity, &GasOilRatioInputs::gasGravity},
                {Quantity::oilGravity, &GasOilRatioInputs::oilGravity},
                {Quantity::pressure, &GasOilRatioInputs::pressure},
                {Quantity::separatorPressure, &GasOilRatioInputs::separatorPressure},
                {Quantity::separatorTemperature, &GasOilRatioInputs::separatorTemperature},
                {Quantity::temperature, &GasOilRatioInputs::temperature}}},
    .results = {{{Quantity::solutionGasOilRatio, &GasOilRatioStepResult::solutionGasOilRatio},
                 {Quantity::correctedGasGravity, &GasOilRatioStepResult::correctedGasGravity}}},
    .ranges = {&kVazquezBeggsRangeTable, &kBubblePointFormulaRangeTable},
    .formula = "Rs = C1 ggs P^C2 exp(C3 API / T), T in deg R",
    .source = "Vazquez and Beggs (1980)",
    .cases = oil_rows::kGasOilRatioCases,
};

inline constexpr StepRow<UndersaturatedCompressibilityInputs, UndersaturatedCompressibilityResult>
    kUndersaturatedCompressibilityStepRow{
    .name = "undersaturatedCompressibilityStep",
    .option = 0,
    .step = undersaturatedCompressibilityStep,
    .inputs = {{{Quantity::initialGasOilRatio, &UndersaturatedCompressibilityInputs::initialGasOilRatio},
                {Quantity::temperature, &UndersaturatedCompressibilityInputs::temperature},
                {Quantity::correctedGasGravity, &UndersaturatedCompressibilityInputs::correctedGasGravity},
                {Quantity::oilGravity, &UndersaturatedCompressibilityInputs::oilGravity},
                {Quantity::pressure, &UndersaturatedCompressibilityInputs::pressure}}},
    .results = {{{Quantity::oilCompressibility,
                  &UndersaturatedCompressibilityResult::undersaturatedOilCompressibility}}},
    .formula = "co = (-1433 + 5 Rsb + 17.2 T - 1180 ggs + 12.61 API) / (P 1e5)",
    .source = "Vazquez and Beggs (1980)",
    .cases = oil_rows::kUndersaturatedCompressibilityCases,
};

inline constexpr StepRow<SaturatedCompressibilityInputs, SaturatedCompressibilityResult>
    kSaturatedCompressibilityStepRow{
    .name = "saturatedCompressibilityStep",
    .option = 0,
    .step = saturatedCompressibilityStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedCompressibilityInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedCompressibilityInputs::oilGravity},
                {Quantity::pressure, &SaturatedCompressibilityInputs::pressure},
                {Quantity::separatorPressure, &SaturatedCompressibilityInputs::separatorPressure},
                {Quantity::separatorTemperature, &SaturatedCompressibilityInputs::separatorTemperature},
                {Quantity::temperature, &SaturatedCompressibilityInputs::temperature},
                {Quantity::gasFvf, &SaturatedCompressibilityInputs::gasFvf}}},
    .results = {{{Quantity::oilCompressibility, &SaturatedCompressibilityResult::saturatedOilCompressibility},
                 {Quantity::oilFvf, &SaturatedCompressibilityResult::saturatedOilFvf},
                 {Quantity::solutionGasOilRatio, &SaturatedCompressibilityResult::solutionGasOilRatio}}},
    .ranges = {&kVazquezBeggsRangeTable, &kBubblePointFormulaRangeTable},
    .formula = "co = (Bg - dBo/dRs) dRs/dP / Bo, Bg in bbl/scf",
    .source = "Martin (1959) with the Vazquez-Beggs Rs and Bo",
    .cases = oil_rows::kSaturatedCompressibilityCases,
};

inline constexpr StepRow<OilCompressibilityInputs, OilCompressibilityStepResult> kOilCompressibilityStepRow{
    .name = "oilCompressibilityStep",
    .option = 8,
    .step = oilCompressibilityStep,
    .inputs = {{{Quantity::gasGravity, &OilCompressibilityInputs::gasGravity},
                {Quantity::oilGravity, &OilCompressibilityInputs::oilGravity},
                {Quantity::bubblePointPressure, &OilCompressibilityInputs::bubblePointPressure},
                {Quantity::pressure, &OilCompressibilityInputs::pressure},
                {Quantity::initialGasOilRatio, &OilCompressibilityInputs::initialGasOilRatio},
                {Quantity::separatorPressure, &OilCompressibilityInputs::separatorPressure},
                {Quantity::separatorTemperature, &OilCompressibilityInputs::separatorTemperature},
                {Quantity::temperature, &OilCompressibilityInputs::temperature},
                {Quantity::co2Fraction, &OilCompressibilityInputs::co2Fraction},
                {Quantity::h2sFraction, &OilCompressibilityInputs::h2sFraction},
                {Quantity::n2Fraction, &OilCompressibilityInputs::n2Fraction}}},
    .results = {{{Quantity::oilCompressibility, &OilCompressibilityStepResult::oilCompressibility},
                 {Quantity::correctedGasGravity, &OilCompressibilityStepResult::correctedGasGravity}}},
    .ranges = {&kVazquezBeggsRangeTable, &kBubblePointFormulaRangeTable, &kPseudoCriticalRangeTable,
               &kGasFvfRangeTable, &kZFactorRangeTable},
    .formula = "co of undersaturated oil at or above Pb; below it (Bg - dBo/dRs) dRs/dP / Bo",
    .source = "Vazquez and Beggs (1980); Martin (1959)",
    .cases = oil_rows::kOilCompressibilityCases,
};

inline constexpr StepRow<SaturatedOilBubblePointInputs, SaturatedOilBubblePointResult> kStandingBubblePointStepRow{
    .name = "standingBubblePointStep",
    .option = 0,
    .step = standingBubblePointStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedOilBubblePointInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedOilBubblePointInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilBubblePointInputs::temperature},
                {Quantity::initialGasOilRatio, &SaturatedOilBubblePointInputs::initialGasOilRatio}}},
    .results = {{{Quantity::bubblePointPressure, &SaturatedOilBubblePointResult::bubblePointPressure}}},
    .ranges = {&kStandingRangeTable},
    .formula = "Pb = 18.2 ((Rsb / gg)^0.83 10^a - 1.4), a = 0.00091 T - 0.0125 API",
    .source = "Standing (1947)",
    .cases = oil_rows::kSaturatedOilBubblePointCases,
};

inline constexpr StepRow<SaturatedOilGasOilRatioInputs, SaturatedOilGasOilRatioResult> kStandingGasOilRatioStepRow{
    .name = "standingGasOilRatioStep",
    .option = 0,
    .step = standingGasOilRatioStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedOilGasOilRatioInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedOilGasOilRatioInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilGasOilRatioInputs::temperature},
                {Quantity::pressure, &SaturatedOilGasOilRatioInputs::pressure}}},
    .results = {{{Quantity::solutionGasOilRatio, &SaturatedOilGasOilRatioResult::solutionGasOilRatio}}},
    .ranges = {&kStandingRangeTable},
    .formula = "Rs = gg ((P / 18.2 + 1.4) 10^x)^1.2048, x = 0.0125 API - 0.00091 T",
    .source = "Standing (1947)",
    .cases = oil_rows::kSaturatedOilGasOilRatioCases,
};

inline constexpr StepRow<SaturatedOilFvfOfRsInputs, SaturatedOilFvfOfRsResult> kStandingOilFvfStepRow{
    .name = "standingOilFvfStep",
    .option = 0,
    .step = standingOilFvfStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedOilFvfOfRsInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedOilFvfOfRsInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilFvfOfRsInputs::temperature},
                {Quantity::solutionGasOilRatio, &SaturatedOilFvfOfRsInputs::solutionGasOilRatio}}},
    .results = {{{Quantity::oilFvf, &SaturatedOilFvfOfRsResult::saturatedOilFvf}}},
    .ranges = {&kStandingRangeTable},
    .formula = "Bo = 0.9759 + 0.00012 (Rs (gg / go)^0.5 + 1.25 T)^1.2",
    .source = "Standing (1947)",
    .cases = oil_rows::kSaturatedOilFvfOfRsCases,
};

inline constexpr StepRow<SaturatedOilBubblePointInputs, SaturatedOilBubblePointResult> kGlasoBubblePointStepRow{
    .name = "glasoBubblePointStep",
    .option = 0,
    .step = glasoBubblePointStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedOilBubblePointInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedOilBubblePointInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilBubblePointInputs::temperature},
                {Quantity::initialGasOilRatio, &SaturatedOilBubblePointInputs::initialGasOilRatio}}},
    .results = {{{Quantity::bubblePointPressure, &SaturatedOilBubblePointResult::bubblePointPressure}}},
    .ranges = {&kGlasoRangeTable},
    .formula = "log Pb = 1.7669 + 1.7447 log F - 0.30218 (log F)^2, F = (Rsb / gg)^0.816 T^0.172 / API^0.989",
    .source = "Glaso (1980)",
    .cases = oil_rows::kSaturatedOilBubblePointCases,
};

inline constexpr StepRow<SaturatedOilGasOilRatioInputs, SaturatedOilGasOilRatioResult> kGlasoGasOilRatioStepRow{
    .name = "glasoGasOilRatioStep",
    .option = 0,
    .step = glasoGasOilRatioStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedOilGasOilRatioInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedOilGasOilRatioInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilGasOilRatioInputs::temperature},
                {Quantity::pressure, &SaturatedOilGasOilRatioInputs::pressure}}},
    .results = {{{Quantity::solutionGasOilRatio, &SaturatedOilGasOilRatioResult::solutionGasOilRatio}}},
    .ranges = {&kGlasoRangeTable},
    .formula = "Rs = gg (API^0.989 / T^0.172 10^x)^1.2255, x = 2.8869 - (14.1811 - 3.3093 log P)^0.5",
    .source = "Glaso (1980)",
    .cases = oil_rows::kSaturatedOilGasOilRatioCases,
};

inline constexpr StepRow<SaturatedOilFvfOfRsInputs, SaturatedOilFvfOfRsResult> kGlasoOilFvfStepRow{
    .name = "glasoOilFvfStep",
    .option = 0,
    .step = glasoOilFvfStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedOilFvfOfRsInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedOilFvfOfRsInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilFvfOfRsInputs::temperature},
                {Quantity::solutionGasOilRatio, &SaturatedOilFvfOfRsInputs::solutionGasOilRatio}}},
    .results = {{{Quantity::oilFvf, &SaturatedOilFvfOfRsResult::saturatedOilFvf}}},
    .ranges = {&kGlasoRangeTable},
    .formula = "Bo = 1 + 10^A, A = -6.58511 + 2.91329 log B - 0.27683 (log B)^2, B = Rs (gg / go)^0.526 + 0.968 T",
    .source = "Glaso (1980)",
    .cases = oil_rows::kSaturatedOilFvfOfRsCases,
};

inline constexpr StepRow<SaturatedOilBubblePointInputs, SaturatedOilBubblePointResult> kPetroskyFarshadBubblePointStepRow{
    .name = "petroskyFarshadBubblePointStep",
    .option = 0,
    .step = petroskyFarshadBubblePointStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedOilBubblePointInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedOilBubblePointInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilBubblePointInputs::temperature},
                {Quantity::initialGasOilRatio, &SaturatedOilBubblePointInputs::initialGasOilRatio}}},
    .results = {{{Quantity::bubblePointPressure, &SaturatedOilBubblePointResult::bubblePointPressure}}},
    .ranges = {&kPetroskyFarshadRangeTable},
    .formula = "Pb = 112.727 (Rsb^0.5774 / gg^0.8439 10^X - 12.340), X = 4.561e-05 T^1.3911 - 7.916e-04 API^1.5410",
    .source = "Petrosky and Farshad (1993)",
    .cases = oil_rows::kSaturatedOilBubblePointCases,
};

inline constexpr StepRow<SaturatedOilGasOilRatioInputs, SaturatedOilGasOilRatioResult> kPetroskyFarshadGasOilRatioStepRow{
    .name = "petroskyFarshadGasOilRatioStep",
    .option = 0,
    .step = petroskyFarshadGasOilRatioStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedOilGasOilRatioInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedOilGasOilRatioInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilGasOilRatioInputs::temperature},
                {Quantity::pressure, &SaturatedOilGasOilRatioInputs::pressure}}},
    .results = {{{Quantity::solutionGasOilRatio, &SaturatedOilGasOilRatioResult::solutionGasOilRatio}}},
    .ranges = {&kPetroskyFarshadRangeTable},
    .formula = "Rs = ((P / 112.727 + 12.340) gg^0.8439 10^X)^1.73184, X = 7.916e-04 API^1.5410 - 4.561e-05 T^1.3911",
    .source = "Petrosky and Farshad (1993)",
    .cases = oil_rows::kSaturatedOilGasOilRatioCases,
};

inline constexpr StepRow<SaturatedOilFvfOfRsInputs, SaturatedOilFvfOfRsResult> kPetroskyFarshadOilFvfStepRow{
    .name = "petroskyFarshadOilFvfStep",
    .option = 0,
    .step = petroskyFarshadOilFvfStep,
    .inputs = {{{Quantity::gasGravity, &SaturatedOilFvfOfRsInputs::gasGravity},
                {Quantity::oilGravity, &SaturatedOilFvfOfRsInputs::oilGravity},
                {Quantity::temperature, &SaturatedOilFvfOfRsInputs::temperature},
                {Quantity::solutionGasOilRatio, &SaturatedOilFvfOfRsInputs::solutionGasOilRatio}}},
    .results = {{{Quantity::oilFvf, &SaturatedOilFvfOfRsResult::saturatedOilFvf}}},
    .ranges = {&kPetroskyFarshadRangeTable},
    .formula = "Bo = 1.0113 + 7.2046e-05 (Rs^0.3738 gg^0.2914 / go^0.6265 + 0.24626 T^0.5371)^3.0936",
    .source = "Petrosky and Farshad (1993)",
    .cases = oil_rows::kSaturatedOilFvfOfRsCases,
};

inline constexpr StepRow<DeadOilViscosityInputs, DeadOilViscosityStepResult> kGlasoDeadOilViscosityStepRow{
    .name = "glasoDeadOilViscosityStep",
    .option = 0,
    .step = glasoDeadOilViscosityStep,
    .inputs = {{{Quantity::oilGravity, &DeadOilViscosityInputs::oilGravity},
                {Quantity::temperature, &DeadOilViscosityInputs::temperature}}},
    .results = {{{Quantity::oilViscosity, &DeadOilViscosityStepResult::deadOilViscosity}}},
    .ranges = {&kGlasoDeadOilRangeTable},
    .formula = "mu = 3.141e10 T^-3.444 (log API)^a, a = 10.313 log T - 36.447",
    .source = "Glaso (1980)",
    .cases = oil_rows::kDeadOilViscosityCases,
};

inline constexpr StepRow<DeadOilViscosityInputs, DeadOilViscosityStepResult> kEgbogahNgDeadOilViscosityStepRow{
    .name = "egbogahNgDeadOilViscosityStep",
    .option = 0,
    .step = egbogahNgDeadOilViscosityStep,
    .inputs = {{{Quantity::oilGravity, &DeadOilViscosityInputs::oilGravity},
                {Quantity::temperature, &DeadOilViscosityInputs::temperature}}},
    .results = {{{Quantity::oilViscosity, &DeadOilViscosityStepResult::deadOilViscosity}}},
    .ranges = {&kEgbogahNgRangeTable},
    .formula = "log log (mu + 1) = 1.8653 - 0.025086 API - 0.5644 log T",
    .source = "Egbogah and Ng (1990)",
    .cases = oil_rows::kEgbogahNgDeadOilViscosityCases,
};

inline constexpr StepRow<SaturatedViscosityOfDeadOilInputs, LiveOilViscosityStepResult>
    kSaturatedViscosityOfDeadOilStepRow{
    .name = "saturatedViscosityOfDeadOilStep",
    .option = 0,
    .step = saturatedViscosityOfDeadOilStep,
    .inputs = {{{Quantity::oilGravity, &SaturatedViscosityOfDeadOilInputs::oilGravity},
                {Quantity::temperature, &SaturatedViscosityOfDeadOilInputs::temperature},
                {Quantity::pressure, &SaturatedViscosityOfDeadOilInputs::pressure},
                {Quantity::solutionGasOilRatio, &SaturatedViscosityOfDeadOilInputs::solutionGasOilRatio},
                {Quantity::oilViscosity, &SaturatedViscosityOfDeadOilInputs::deadOilViscosity}}},
    .results = {{{Quantity::oilViscosity, &LiveOilViscosityStepResult::liveOilViscosity}}},
    .ranges = {&kBeggsRobinsonRangeTable},
    .formula = "mu = A mu_od^B of any dead-oil viscosity, A = 10.715 (Rs + 100)^-0.515, B = 5.44 (Rs + 150)^-0.338",
    .source = "Beggs and Robinson (1975)",
    .cases = oil_rows::kSaturatedViscosityOfDeadOilCases,
};

inline constexpr StepRow<UndersaturatedViscosityOfDeadOilInputs, UndersaturatedViscosityOfDeadOilResult>
    kUndersaturatedViscosityOfDeadOilStepRow{
    .name = "undersaturatedViscosityOfDeadOilStep",
    .option = 0,
    .step = undersaturatedViscosityOfDeadOilStep,
    .inputs = {{{Quantity::oilGravity, &UndersaturatedViscosityOfDeadOilInputs::oilGravity},
                {Quantity::gasGravity, &UndersaturatedViscosityOfDeadOilInputs::gasGravity},
                {Quantity::pressure, &UndersaturatedViscosityOfDeadOilInputs::pressure},
                {Quantity::bubblePointPressure, &UndersaturatedViscosityOfDeadOilInputs::bubblePointPressure},
                {Quantity::initialGasOilRatio, &UndersaturatedViscosityOfDeadOilInputs::initialGasOilRatio},
                {Quantity::oilViscosity, &UndersaturatedViscosityOfDeadOilInputs::deadOilViscosity}}},
    .results = {{{Quantity::oilViscosity, &UndersaturatedViscosityOfDeadOilResult::undersaturatedOilViscosity}}},
    .ranges = {&kVazquezBeggsRangeTable},
    .formula = "mu = mu_ob (P / Pb)^m of any dead-oil viscosity, mu_ob at Rs = Rsb",
    .source = "Vazquez and Beggs (1980); Beggs and Robinson (1975)",
    .cases = oil_rows::kUndersaturatedViscosityOfDeadOilCases,
};

static_assert(rowIsWhole(kSaturatedOilFvfStepRow));
static_assert(rowIsWhole(kCompressedOilFvfStepRow));
static_assert(rowIsWhole(kOilFvfStepRow));
static_assert(rowIsWhole(kDeadOilViscosityStepRow));
static_assert(rowIsWhole(kLiveOilViscosityStepRow));
static_assert(rowIsWhole(kSaturatedOilViscosityStepRow));
static_assert(rowIsWhole(kUndersaturatedOilViscosityStepRow));
static_assert(rowIsWhole(kOilViscosityAboveBubblePointStepRow));
static_assert(rowIsWhole(kSeparatorCorrectionStepRow));
static_assert(rowIsWhole(kBubblePointFormulaStepRow));
static_assert(rowIsWhole(kBubblePointStepRow));
static_assert(rowIsWhole(kGasOilRatioStepRow));
static_assert(rowIsWhole(kUndersaturatedCompressibilityStepRow));
static_assert(rowIsWhole(kSaturatedCompressibilityStepRow));
static_assert(rowIsWhole(kOilCompressibilityStepRow));
static_assert(rowIsWhole(kStandingBubblePointStepRow));
static_assert(rowIsWhole(kStandingGasOilRatioStepRow));
static_assert(rowIsWhole(kStandingOilFvfStepRow));
static_assert(rowIsWhole(kGlasoBubblePointStepRow));
static_assert(rowIsWhole(kGlasoGasOilRatioStepRow));
static_assert(rowIsWhole(kGlasoOilFvfStepRow));
static_assert(rowIsWhole(kPetroskyFarshadBubblePointStepRow));
static_assert(rowIsWhole(kPetroskyFarshadGasOilRatioStepRow));
static_assert(rowIsWhole(kPetroskyFarshadOilFvfStepRow));
static_assert(rowIsWhole(kGlasoDeadOilViscosityStepRow));
static_assert(rowIsWhole(kEgbogahNgDeadOilViscosityStepRow));
static_assert(rowIsWhole(kSaturatedViscosityOfDeadOilStepRow));
static_assert(rowIsWhole(kUndersaturatedViscosityOfDeadOilStepRow));

// The oil layer's rows, in the order of the menu's options.
inline constexpr auto kOilStepRows = std::tuple{
    &kOilFvfStepRow,
    &kSaturatedOilFvfStepRow,
    &kCompressedOilFvfStepRow,
    &kOilCompressibilityStepRow,
    &kUndersaturatedCompressibilityStepRow,
    &kSaturatedCompressibilityStepRow,
    &kDeadOilViscosityStepRow,
    &kSaturatedOilViscosityStepRow,
    &kOilViscosityAboveBubblePointStepRow,
    &kLiveOilViscosityStepRow,
    &kUndersaturatedOilViscosityStepRow,
    &kBubblePointStepRow,
    &kBubblePointFormulaStepRow,
    &kSeparatorCorrectionStepRow,
    &kGasOilRatioStepRow,
    &kStandingBubblePointStepRow,
    &kStandingGasOilRatioStepRow,
    &kStandingOilFvfStepRow,
    &kGlasoBubblePointStepRow,
    &kGlasoGasOilRatioStepRow,
    &kGlasoOilFvfStepRow,
    &kPetroskyFarshadBubblePointStepRow,
    &kPetroskyFarshadGasOilRatioStepRow,
    &kPetroskyFarshadOilFvfStepRow,
    &kGlasoDeadOilViscosityStepRow,
    &kEgbogahNgDeadOilViscosityStepRow,
    &kSaturatedViscosityOfDeadOilStepRow,
    &kUndersaturatedViscosityOfDeadOilStepRow,
};

}  // namespace marola
