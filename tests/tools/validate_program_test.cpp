// The program's Z and water properties as the validation measures them.

#include <gtest/gtest.h>

#include <cmath>

#include "validate_program.hpp"

namespace marola::validation {
namespace {

TEST(ProgramZ, SolvesInsideTheOptionsRangeAndNothingOutside) {
  // Tr 1.5, Pr 2 gives Z 0.82066 as option 6 prints it.
  const auto z = programZ(1.5, 2.0);
  ASSERT_TRUE(z.has_value());
  EXPECT_NEAR(*z, 0.82066, 0.000005);
  // The chart's lowest Tr: 1.05 rounds below the bound in single precision,
  // and is measured at the nearest Tr the option accepts.
  const auto atBound = programZ(1.05, 1.0);
  ASSERT_TRUE(atBound.has_value());
  EXPECT_GT(*atBound, 0.5);
  EXPECT_LT(*atBound, 0.7);
  EXPECT_TRUE(programZ(3.0, 1.0).has_value());
  EXPECT_FALSE(programZ(1.04, 1.0).has_value());
  EXPECT_FALSE(programZ(3.01, 1.0).has_value());
  EXPECT_FALSE(programZ(1.5, 30.0).has_value());
  EXPECT_FALSE(programZ(1.5, 0.0).has_value());
}

TEST(ProgramWater, MeasuredOnlyInsideOption18sChecks) {
  const WaterModels water = programWaterModels();
  // Boiling at one atmosphere.
  const auto boiling = water.saturationPressure(212);
  ASSERT_TRUE(boiling.has_value());
  EXPECT_NEAR(*boiling, 14.7, 0.05);
  EXPECT_TRUE(water.saturationPressure(705).has_value());
  EXPECT_FALSE(water.saturationPressure(705.5).has_value());
  EXPECT_FALSE(water.saturationPressure(31.5).has_value());

  // 0.02414 x 10^(247.8 / (T - 140)) cp at 100 deg F (310.944 K), where the
  // pressure correction is small: 0.6797 cp at the saturation pressure.
  const auto warm = water.viscosity(100, 1000);
  ASSERT_TRUE(warm.has_value());
  EXPECT_NEAR(*warm, 0.02414 * std::pow(10.0, 247.8 / ((100 + 459.7) / 1.8 - 140)), 0.001);
  EXPECT_FALSE(water.viscosity(573, 3000).has_value());
  EXPECT_FALSE(water.viscosity(300, 11601).has_value());
  EXPECT_FALSE(water.viscosity(300, 60).has_value());  // below the saturation pressure, about 67 psia
  EXPECT_TRUE(water.viscosity(572, 11600).has_value());
}

TEST(ProgramBrine, MeasuredOnlyInsideTheBrineStepsChecks) {
  const BrineModels brine = programBrineModels();
  // Boiling at one atmosphere (IAPWS-95: 14.7094 psia at 212 deg F).
  const auto boiling = brine.saturationPressure(212);
  ASSERT_TRUE(boiling.has_value());
  EXPECT_NEAR(*boiling, 14.7094, 0.005);
  EXPECT_TRUE(brine.saturationPressure(527).has_value());
  EXPECT_FALSE(brine.saturationPressure(528).has_value());
  EXPECT_FALSE(brine.saturationPressure(31.5).has_value());
  // Pure water at 77 deg F and 1000 psia: IAPWS-95 1000.090 kg/m3
  // (62.4336 lb/cu ft), IAPWS 2008 0.88915 cp.
  const auto density = brine.density(77, 1000);
  const auto viscosity = brine.viscosity(77, 1000);
  ASSERT_TRUE(density.has_value() && viscosity.has_value());
  EXPECT_NEAR(*density, 62.4336, 0.03);
  EXPECT_NEAR(*viscosity, 0.88915, 0.005);
  EXPECT_FALSE(brine.density(300, 60).has_value());  // below the saturation pressure, about 67 psia
  EXPECT_FALSE(brine.viscosity(300, 29008).has_value());
  EXPECT_TRUE(brine.density(527, 29007.5).has_value());
  // 10 weight % NaCl at 20 deg C: 1.0707 g/cm3 (CRC Handbook); 26 weight %
  // (6.01 mol/kg) is above the step's salt.
  const auto salty = brine.brineDensity(10);
  ASSERT_TRUE(salty.has_value());
  EXPECT_NEAR(*salty, 1.0707, 0.0005);
  EXPECT_TRUE(brine.brineDensity(25.9).has_value());
  EXPECT_FALSE(brine.brineDensity(26).has_value());
}

TEST(ProgramBrine, FiguresLeaveOutTheReadingsAboveItsTemperatures) {
  const BrineFigures f = programBrineFigures({{212, 14.696}, {600, 1500}}, {{77, 1000, 0.88915}, {550, 3000, 0.1}},
                                             {{77, 1000, 62.4336}, {540, 3000, 50}}, {{10, 1.0707}, {26, 1.1972}});
  EXPECT_EQ(f.brineDensity.all.stats.count, 1);
  EXPECT_EQ(f.brineDensity.all.unsolved, 1);
  EXPECT_EQ(f.saturation.all.stats.count, 1);
  EXPECT_EQ(f.viscosity.all.stats.count, 1);
  EXPECT_EQ(f.density.all.stats.count, 1);
  EXPECT_EQ(f.saturation.all.unsolved + f.viscosity.all.unsolved + f.density.all.unsolved, 0);
  EXPECT_LT(f.density.all.stats.largest, 5e-4);
}

}  // namespace
}  // namespace marola::validation
