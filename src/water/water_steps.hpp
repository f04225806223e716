#pragma once

#include <tuple>

#include "input/step_row.hpp"
#include "water/gas_water_ratio.hpp"
#include "water/spivey_brine.hpp"
#include "water/water_compressibility.hpp"
#include "water/water_fvf.hpp"
#include "water/water_viscosity.hpp"

namespace marola {

// The rows of the water layer's steps (see input/step_row.hpp).
namespace water_rows {

inline constexpr GasWaterRatioInputs kGasWaterRatioCases[] = {
    {.pressure = 2000, .temperature = 200, .saltConcentration = 30000},
};
inline constexpr WaterCompressibilityInputs kWaterCompressibilityCases[] = {
    {.kind = WaterCompressibilityKind::water, .pressure = 2000, .temperature = 200, .saltConcentration = 30000},
    {.kind = WaterCompressibilityKind::gasSaturatedWater,
     .pressure = 2000,
     .temperature = 200,
     .saltConcentration = 30000},
    {.kind = WaterCompressibilityKind::brine, .pressure = 2000, .temperature = 200, .saltConcentration = 30000},
    {.kind = WaterCompressibilityKind::gasSaturatedBrine,
     .pressure = 2000,
     .temperature = 200,
     .saltConcentration = 30000},
};
inline constexpr PureWaterCompressibilityInputs kPureWaterCompressibilityCases[] = {
    {.pressure = 2000, .temperature = 200},
};
inline constexpr BrineFactorInputs kBrineFactorCases[] = {
    {.baseCompressibility = 3e-06f, .saltConcentration = 30000, .saltWeightPercent = 3, .temperature = 200},
};
inline constexpr WaterFvfInputs kWaterFvfCases[] = {
    {.kind = WaterKind::gasFree, .pressure = 3000, .temperature = 200, .saltConcentration = 30000},
    {.kind = WaterKind::gasSaturated, .pressure = 3000, .temperature = 200, .saltConcentration = 30000},
};
inline constexpr FreshWaterFvfInputs kFreshWaterFvfCases[] = {
    {.kind = WaterKind::gasFree, .pressure = 3000, .temperature = 200},
    {.kind = WaterKind::gasSaturated, .pressure = 3000, .temperature = 200},
};
inline constexpr BrineWaterFvfInputs kBrineWaterFvfCases[] = {
    {.waterFvf = 1.03f, .pressure = 3000, .temperature = 200, .saltConcentration = 30000},
};
inline constexpr SaturationPressureInputs kSaturationPressureCases[] = {
    {.temperature = 200},
};
inline constexpr WaterViscosityInputs kWaterViscosityCases[] = {
    {.temperature = 200, .pressure = 3000, .saltConcentration = 30000},
};
inline constexpr PureWaterViscosityInputs kPureWaterViscosityCases[] = {
    {.temperature = 200, .pressure = 3000, .saturationPressure = 11.5f},
};
inline constexpr BrineViscosityInputs kBrineViscosityCases[] = {
    {.waterViscosity = 0.3f, .temperature = 200, .saltConcentration = 30000},
};
inline constexpr SpiveyBrineInputs kSpiveyBrineCases[] = {
    {.temperature = 200, .pressure = 3000, .saltConcentration = 30000},
    {.temperature = 350, .pressure = 10000, .saltConcentration = 0},
};

}  // namespace water_rows

inline constexpr StepRow<GasWaterRatioInputs, GasWaterRatioResult> kGasWaterRatioStepRow{
    .name = "gasWaterRatioStep",
    .option = 13,
    .step = gasWaterRatioStep,
    .inputs = {{{Quantity::pressure, &GasWaterRatioInputs::pressure},
                {Quantity::temperature, &GasWaterRatioInputs::temperature},
                {Quantity::saltConcentration, &GasWaterRatioInputs::saltConcentration}}},
    .results = {{{Quantity::gasWaterRatio, &GasWaterRatioResult::brineGasWaterRatio}}},
    .ranges = {&kGasWaterRatioRangeTable},
    .formula = "Rsw = A + B P + C P^2 of pure water, times the salinity factor F",
    .source = "polynomial fit of the Dodson and Standing (1944) solubility charts",
    .cases = water_rows::kGasWaterRatioCases,
};

inline constexpr StepRow<WaterCompressibilityInputs, WaterCompressibilityResult> kWaterCompressibilityStepRow{
    .name = "waterCompressibilityStep",
    .option = 17,
    .step = waterCompressibilityStep,
    .inputs = {{{Quantity::pressure, &WaterCompressibilityInputs::pressure},
                {Quantity::temperature, &WaterCompressibilityInputs::temperature},
                {Quantity::saltConcentration, &WaterCompressibilityInputs::saltConcentration}}},
    .settings = 1,
    .results = {{{Quantity::waterCompressibility, &WaterCompressibilityResult::compressibility}}},
    .ranges = {&kWaterCompressibilityRangeTable, &kGasWaterRatioRangeTable},
    .formula = "cw of pure water, gas-saturated water, brine or gas-saturated brine",
    .source = "Dodson and Standing (1944); Numbere, Brigham and Standing (1977)",
    .cases = water_rows::kWaterCompressibilityCases,
};

inline constexpr StepRow<PureWaterCompressibilityInputs, PureWaterCompressibilityResult>
    kPureWaterCompressibilityStepRow{
    .name = "pureWaterCompressibilityStep",
    .option = 0,
    .step = pureWaterCompressibilityStep,
    .inputs = {{{Quantity::pressure, &PureWaterCompressibilityInputs::pressure},
                {Quantity::temperature, &PureWaterCompressibilityInputs::temperature}}},
    .results = {{{Quantity::waterCompressibility, &PureWaterCompressibilityResult::waterCompressibility}}},
    .ranges = {&kWaterCompressibilityRangeTable},
    .formula = "cw = (A + B T + C T^2) 1e-6",
    .source = "polynomial fit of the Dodson and Standing (1944) charts",
    .cases = water_rows::kPureWaterCompressibilityCases,
};

inline constexpr StepRow<BrineFactorInputs, BrineFactorResult> kBrineFactorStepRow{
    .name = "brineFactorStep",
    .option = 0,
    .step = brineFactorStep,
    .inputs = {{{Quantity::waterCompressibility, &BrineFactorInputs::baseCompressibility},
                {Quantity::saltConcentration, &BrineFactorInputs::saltConcentration},
                {Quantity::saltConcentration, &BrineFactorInputs::saltWeightPercent},
                {Quantity::temperature, &BrineFactorInputs::temperature}}},
    .results = {{{Quantity::waterCompressibility, &BrineFactorResult::brineCompressibility}}},
    .ranges = {&kWaterCompressibilityRangeTable},
    .formula = "cb = cw times the brine factor of S and T",
    .source = "Numbere, Brigham and Standing (1977)",
    .cases = water_rows::kBrineFactorCases,
};

inline constexpr StepRow<WaterFvfInputs, WaterFvfResult> kWaterFvfStepRow{
    .name = "waterFvfStep",
    .option = 16,
    .step = waterFvfStep,
    .inputs = {{{Quantity::pressure, &WaterFvfInputs::pressure},
                {Quantity::temperature, &WaterFvfInputs::temperature},
                {Quantity::saltConcentration, &WaterFvfInputs::saltConcentration}}},
    .settings = 1,
    .results = {{{Quantity::waterFvf, &WaterFvfResult::brineWaterFvf}}},
    .ranges = {&kWaterFvfRangeTable},
    .formula = "Bw = A + B P + C P^2 of the temperature, corrected for salt",
    .source = "Meehan (1980); Numbere, Brigham and Standing (1977)",
    .cases = water_rows::kWaterFvfCases,
};

inline constexpr StepRow<FreshWaterFvfInputs, FreshWaterFvfResult> kFreshWaterFvfStepRow{
    .name = "freshWaterFvfStep",
    .option = 0,
    .step = freshWaterFvfStep,
    .inputs = {{{Quantity::pressure, &FreshWaterFvfInputs::pressure},
                {Quantity::temperature, &FreshWaterFvfInputs::temperature}}},
    .settings = 1,
    .results = {{{Quantity::waterFvf, &FreshWaterFvfResult::waterFvf}}},
    .ranges = {&kWaterFvfRangeTable},
    .formula = "Bw = A + B P + C P^2, A, B and C of the temperature",
    .source = "Meehan (1980)",
    .cases = water_rows::kFreshWaterFvfCases,
};

inline constexpr StepRow<BrineWaterFvfInputs, BrineWaterFvfResult> kBrineWaterFvfStepRow{
    .name = "brineWaterFvfStep",
    .option = 0,
    .step = brineWaterFvfStep,
    .inputs = {{{Quantity::waterFvf, &BrineWaterFvfInputs::waterFvf},
                {Quantity::pressure, &BrineWaterFvfInputs::pressure},
                {Quantity::temperature, &BrineWaterFvfInputs::temperature},
                {Quantity::saltConcentration, &BrineWaterFvfInputs::saltConcentration}}},
    .results = {{{Quantity::waterFvf, &BrineWaterFvfResult::brineWaterFvf}}},
    .ranges = {&kWaterFvfRangeTable},
    .formula = "Bw of the brine from the fresh water's Bw and the salt",
    .source = "Numbere, Brigham and Standing (1977)",
    .cases = water_rows::kBrineWaterFvfCases,
};

inline constexpr StepRow<SaturationPressureInputs, SaturationPressureResult> kSaturationPressureStepRow{
    .name = "saturationPressureStep",
    .option = 18,
    .step = saturationPressureStep,
    .inputs = {{{Quantity::temperature, &SaturationPressureInputs::temperature}}},
    .results = {{{Quantity::saturationPressure, &SaturationPressureResult::saturationPressure}}},
    .ranges = {&kSaturationPressureRangeTable},
    .formula = "the saturation-pressure equation of the steam tables at T, in SI units",
    .source = "the Keenan-Keyes steam tables (Keenan, Keyes, Hill and Moore, 1969)",
    .cases = water_rows::kSaturationPressureCases,
};

inline constexpr StepRow<WaterViscosityInputs, WaterViscosityResult> kWaterViscosityStepRow{
    .name = "waterViscosityStep",
    .option = 18,
    .step = waterViscosityStep,
    .inputs = {{{Quantity::temperature, &WaterViscosityInputs::temperature},
                {Quantity::pressure, &WaterViscosityInputs::pressure},
                {Quantity::saltConcentration, &WaterViscosityInputs::saltConcentration}}},
    .results = {{{Quantity::waterViscosity, &WaterViscosityResult::brineViscosity},
                 {Quantity::saturationPressure, &WaterViscosityResult::saturationPressure}}},
    .ranges = {&kSaturationPressureRangeTable, &kWaterViscosityRangeTable},
    .formula = "mu = 0.02414 cp 10^(247.8 K / (T - 140 K)), corrected for pressure and salt",
    .source = "a Vogel-type fit; Numbere, Brigham and Standing (1977)",
    .cases = water_rows::kWaterViscosityCases,
};

inline constexpr StepRow<PureWaterViscosityInputs, PureWaterViscosityResult> kPureWaterViscosityStepRow{
    .name = "pureWaterViscosityStep",
    .option = 0,
    .step = pureWaterViscosityStep,
    .inputs = {{{Quantity::temperature, &PureWaterViscosityInputs::temperature},
                {Quantity::pressure, &PureWaterViscosityInputs::pressure},
                {Quantity::saturationPressure, &PureWaterViscosityInputs::saturationPressure}}},
    .results = {{{Quantity::waterViscosity, &PureWaterViscosityResult::waterViscosity}}},
    .ranges = {&kWaterViscosityRangeTable},
    .formula = "the viscosity of pure water at T, raised with P above the saturation pressure",
    .source = "a Vogel-type fit",
    .cases = water_rows::kPureWaterViscosityCases,
};

inline constexpr StepRow<BrineViscosityInputs, BrineViscosityResult> kBrineViscosityStepRow{
    .name = "brineViscosityStep",
    .option = 0,
    .step = brineViscosityStep,
    .inputs = {{{Quantity::waterViscosity, &BrineViscosityInputs::waterViscosity},
                {Quantity::temperature, &BrineViscosityInputs::temperature},
                {Quantity::saltConcentration, &BrineViscosityInputs::saltConcentration}}},
    .results = {{{Quantity::waterViscosity, &BrineViscosityResult::brineViscosity}}},
    .ranges = {&kWaterViscosityRangeTable},
    .formula = "the water's viscosity corrected for its salt",
    .source = "Numbere, Brigham and Standing (1977)",
    .cases = water_rows::kBrineViscosityCases,
};

inline constexpr StepRow<SpiveyBrineInputs, SpiveyBrineResult> kSpiveyBrineStepRow{
    .name = "spiveyBrineStep",
    .option = 0,
    .step = spiveyBrineStep,
    .inputs = {{{Quantity::temperature, &SpiveyBrineInputs::temperature},
                {Quantity::pressure, &SpiveyBrineInputs::pressure},
                {Quantity::saltConcentration, &SpiveyBrineInputs::saltConcentration}}},
    .results = {{{Quantity::waterFvf, &SpiveyBrineResult::waterFvf},
                 {Quantity::waterCompressibility, &SpiveyBrineResult::waterCompressibility},
                 {Quantity::waterViscosity, &SpiveyBrineResult::waterViscosity},
                 {Quantity::saturationPressure, &SpiveyBrineResult::saturationPressure}}},
    .ranges = {&kSpiveyBrineRangeTable},
    .formula = "rho = rho_0 exp(I(P) - I(P0)), Bw = rho_sc / rho, cw = 1 / (P0 (E P / P0 + F)); mu of Mao and Duan",
    .source = "Spivey, McCain and North (2004); Mao and Duan (2009)",
    .cases = water_rows::kSpiveyBrineCases,
};

static_assert(rowIsWhole(kGasWaterRatioStepRow));
static_assert(rowIsWhole(kSpiveyBrineStepRow));
static_assert(rowIsWhole(kWaterCompressibilityStepRow));
static_assert(rowIsWhole(kPureWaterCompressibilityStepRow));
static_assert(rowIsWhole(kBrineFactorStepRow));
static_assert(rowIsWhole(kWaterFvfStepRow));
static_assert(rowIsWhole(kFreshWaterFvfStepRow));
static_assert(rowIsWhole(kBrineWaterFvfStepRow));
static_assert(rowIsWhole(kSaturationPressureStepRow));
static_assert(rowIsWhole(kWaterViscosityStepRow));
static_assert(rowIsWhole(kPureWaterViscosityStepRow));
static_assert(rowIsWhole(kBrineViscosityStepRow));

// The water layer's rows, in the order of the menu's options.
inline constexpr auto kWaterStepRows = std::tuple{
    &kGasWaterRatioStepRow,
    &kWaterFvfStepRow,
    &kFreshWaterFvfStepRow,
    &kBrineWaterFvfStepRow,
    &kWaterCompressibilityStepRow,
    &kPureWaterCompressibilityStepRow,
    &kBrineFactorStepRow,
    &kSaturationPressureStepRow,
    &kWaterViscosityStepRow,
    &kPureWaterViscosityStepRow,
    &kBrineViscosityStepRow,
    &kSpiveyBrineStepRow,
};

}  // namespace marola
