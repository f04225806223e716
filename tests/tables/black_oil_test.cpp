// The black oil evaluated at any pressure: the report's values at the
// bubble point, Rs held at Rsb above it, the undersaturated oil compressed
// from the matched Bob and mu_ob, the gas as the tables give it, and the
// refusals of the ranges.
#include <gtest/gtest.h>

#include <cmath>

#include "tables/black_oil.hpp"

namespace marola {
namespace {

TableFluid spe1Oil() {
  return TableFluid{.gasGravity = 0.698f, .oilGravity = 33, .separatorPressure = 114.7f,
                    .separatorTemperature = 80, .temperatureF = 200, .saltConcentration = 0, .porosity = 30,
                    .standardPressure = 14.7f};
}

TEST(BlackOil, MatchedOilAtAndAroundItsBubblePoint) {
  const Result<BlackOil> made =
      BlackOil::make(spe1Oil(), {.pressure = 4014.7f, .solutionGasOilRatio = 1270, .oilFvf = 1.695f,
                                 .oilViscosity = 0.51f});
  ASSERT_TRUE(made.ok()) << made.diagnostic().plain();
  const BlackOil& oil = *made;
  EXPECT_EQ(*oil.solutionGasOilRatio(4014.7f), 1270.0f);
  EXPECT_EQ(*oil.oilFvf(4014.7f), 1.695f);
  EXPECT_EQ(*oil.oilViscosity(4014.7f), 0.51f);
  // Above Pb: no more gas to dissolve; the oil compressed (Bo falls, the
  // viscosity rises) from the measured values, continuous at Pb.
  EXPECT_EQ(*oil.solutionGasOilRatio(6000), 1270.0f);
  const float boAbove = *oil.oilFvf(4015.7f);
  EXPECT_LT(boAbove, 1.695f);
  EXPECT_GT(boAbove, 1.695f * 0.999f);
  EXPECT_LT(*oil.oilFvf(5500), boAbove);
  const float muAbove = *oil.oilViscosity(4015.7f);
  EXPECT_GT(muAbove, 0.51f);
  EXPECT_LT(muAbove, 0.51f * 1.001f);
  EXPECT_GT(*oil.oilViscosity(5500), muAbove);
  // Below Pb: less gas, smaller Bo, a more viscous oil.
  EXPECT_LT(*oil.solutionGasOilRatio(3000), 1270.0f);
  EXPECT_LT(*oil.oilFvf(3000), 1.695f);
  EXPECT_GT(*oil.oilViscosity(3000), 0.51f);
  // The gas: Bg falls with pressure; its viscosity rises.
  EXPECT_GT(*oil.gasFvf(1000), *oil.gasFvf(4000));
  EXPECT_LT(*oil.gasViscosity(1000), *oil.gasViscosity(4000));
}

TEST(BlackOil, RangesAndMeasuredValuesAreChecked) {
  const Result<BlackOil> made = BlackOil::make(spe1Oil(), {.pressure = 4014.7f});
  ASSERT_TRUE(made.ok());
  // The oil correlations' pressure range (14.7 excluded) and the live-oil
  // viscosity's Rs range hold below Pb.
  EXPECT_FALSE(made->oilFvf(10).ok());
  EXPECT_FALSE(made->oilViscosity(20).ok());
  EXPECT_FALSE(made->oilFvf(NAN).ok());
  TableFluid heavyGas = spe1Oil();
  heavyGas.gasGravity = 2.5f;
  EXPECT_FALSE(BlackOil::make(heavyGas, {.pressure = 4014.7f}).ok());
  EXPECT_FALSE(BlackOil::make(spe1Oil(), {.pressure = 4014.7f, .solutionGasOilRatio = 5000}).ok());
}

}  // namespace
}  // namespace marola
