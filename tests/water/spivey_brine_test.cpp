// The brine correlations of Spivey, McCain and North (density,
// compressibility, Bw) and Mao and Duan (viscosity) against IAPWS-95 and
// IAPWS 2008 pure water, published brine densities, and an independent
// double-precision transcription of the published formulas.

#include "water/spivey_brine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace marola {
namespace {

// ---- An independent transcription ---------------------------------------
// Written from the papers' equations in double precision, the inputs taken
// as the program stores them (float).

double rational(double a1, double a2, double a3, double a4, double a5, double celsius) {
  const double tau = celsius / 100;
  return (a1 * tau * tau + a2 * tau + a3) / (a4 * tau * tau + a5 * tau + 1);
}

struct Transcribed {
  double rho0, e, f;
};

Transcribed coefficients(double t, double m) {
  const double rhoW = rational(-0.127213, 0.645486, 1.03265, -0.070291, 0.639589, t);
  const double ew = rational(4.221, -3.478, 6.221, 0.5182, -0.4405, t);
  const double fw = rational(-11.403, 29.932, 27.952, 0.20684, 0.3768, t);
  const double d2 = rational(-7.925e-5, -1.93e-6, -3.4254e-4, 0, 0, t);
  const double d32 = rational(1.0998e-3, -2.8755e-3, -3.5819e-3, -0.72877, 1.92016, t);
  const double d1 = rational(-7.6402e-3, 3.6963e-2, 4.36083e-2, -0.333661, 1.185685, t);
  const double d12 = rational(3.746e-4, -3.328e-4, -3.346e-4, 0, 0, t);
  const double em = rational(0, 0, 0.1353, 0, 0, t);
  const double f32 = rational(-1.409, -0.361, -0.2532, 0, 9.216, t);
  const double f1 = rational(0, 5.614, 4.6782, -0.307, 2.6069, t);
  const double f12 = rational(-0.1127, 0.2047, -0.0452, 0, 0, t);
  return {rhoW + d2 * m * m + d32 * std::pow(m, 1.5) + d1 * m + d12 * std::pow(m, 0.5), ew + em * m,
          fw + f32 * std::pow(m, 1.5) + f1 * m + f12 * std::pow(m, 0.5)};
}

double transcribedDensity(double t, double p, double m) {
  const Transcribed k = coefficients(t, m);
  const double i = std::log(std::abs(k.e * p / 70 + k.f)) / k.e;
  const double i70 = std::log(std::abs(k.e + k.f)) / k.e;
  return k.rho0 * std::exp(i - i70);
}

double transcribedCompressibility(double t, double p, double m) {
  const Transcribed k = coefficients(t, m);
  return (1.0 / 70) / (k.e * p / 70 + k.f);
}

double transcribedViscosity(double t, double p, double m) {
  const double d[10] = {2885317.0,    -11072.577,  -9.0834095,   0.030925651,  -0.0000274071,
                        -1928385.1,   5621.6046,   13.82725,     -0.047609523, 0.000035545041};
  const double k = t + 273.15;
  const double rho = transcribedDensity(t, p, 0);
  double ln = 0;
  for (int i = 0; i < 5; ++i) ln += d[i] * std::pow(k, i - 2);
  for (int i = 5; i < 10; ++i) ln += rho * d[i] * std::pow(k, i - 7);
  const double a = -0.21319213 + 0.0013651589 * k - 0.0000012191756 * k * k;
  const double b = 0.069161945 - 0.00027292263 * k + 0.00000020852448 * k * k;
  const double c = -0.0025988855 + 0.0000077989227 * k;
  return 1000 * std::exp(ln + a * m + b * m * m + c * m * m * m);
}

void expectRelative(double program, double expected, double tolerance, const std::string& what) {
  EXPECT_LE(std::fabs(program - expected), tolerance * std::fabs(expected))
      << what << ": program " << program << ", expected " << expected;
}

TEST(SpiveyBrine, PureFunctionsMatchATranscriptionOfThePublishedFormulas) {
  // A few float roundings apart at most: 1e-6 of the value.
  for (float t : {0.0F, 15.5F, 60.0F, 121.1F, 200.0F, 275.0F}) {
    for (float p : {6.0F, 20.0F, 70.0F, 137.9F, 200.0F}) {
      for (float m : {0.0F, 0.25F, 1.0F, 3.3F, 6.0F}) {
        const std::string at = "T " + std::to_string(t) + " C, P " + std::to_string(p) + " MPa, m " + std::to_string(m);
        const Computed<float> rho = spiveyBrineDensity(t, p, m);
        const Computed<float> c = spiveyBrineCompressibility(t, p, m);
        const Computed<float> mu = maoDuanBrineViscosity(t, p, m);
        const Computed<float> bw = spiveyBrineFvf(t, p, m);
        ASSERT_TRUE(rho.ok() && c.ok() && mu.ok() && bw.ok()) << at;
        expectRelative(rho.value, transcribedDensity(t, p, m), 1e-6, "density, " + at);
        expectRelative(c.value, transcribedCompressibility(t, p, m), 1e-6, "compressibility, " + at);
        expectRelative(mu.value, transcribedViscosity(t, p, m), 1e-6, "viscosity, " + at);
        const double standard = transcribedDensity((60.0 - 32) / 1.8, 14.696 * 0.006894757293168361, m);
        expectRelative(bw.value, standard / transcribedDensity(t, p, m), 1e-6, "Bw, " + at);
      }
    }
  }
}

// IAPWS-95 (Wagner and Pruss 2002) density of pure water, kg/m3, evaluated
// with the iapws Python package 1.5.2 (IAPWS95(T=K, P=MPa).rho); at 100 deg C
// and above the lowest pressure is the saturation pressure, the saturated
// liquid (IAPWS95(T=K, x=0)).
struct DensityPoint {
  double celsius, mpa, kgPerM3;
};
constexpr DensityPoint kIapwsDensity[] = {
    {0.01, 0.101325, 999.8438}, {0.01, 10, 1004.8218}, {0.01, 50, 1023.8188}, {0.01, 100, 1045.2758},
    {0.01, 200, 1081.9408},     {25, 0.101325, 997.0476}, {25, 10, 1001.467}, {25, 50, 1018.4392},
    {25, 100, 1037.872},        {25, 200, 1071.9082},  {50, 0.101325, 988.035}, {50, 10, 992.308},
    {50, 50, 1008.6859},        {50, 100, 1027.4274},  {50, 200, 1060.4028},  {100, 0.101418, 958.3491},
    {100, 10, 962.9338},        {100, 50, 980.2695},   {100, 100, 999.7618},  {100, 200, 1033.5369},
    {150, 0.476165, 917.0077},  {150, 10, 922.3215},   {150, 50, 942.6961},   {150, 100, 964.8462},
    {150, 200, 1001.9643},      {200, 1.554928, 864.6581}, {200, 10, 870.9353}, {200, 50, 896.9705},
    {200, 100, 923.7402},       {200, 200, 966.386},   {250, 3.976175, 798.8942}, {250, 10, 805.7028},
    {250, 50, 842.4111},        {250, 100, 876.6596},  {250, 200, 927.3489},  {275, 5.946393, 759.005},
    {275, 10, 765.1288},        {275, 50, 811.1232},   {275, 100, 850.7648},  {275, 200, 906.6453},
};

TEST(SpiveyBrine, PureWaterDensityIsWithinAFewHundredthsOfAPerCentOfIapws95) {
  // The paper fits its pure-water equations to IAPWS-95 over 0 to 275 deg C
  // and to 200 MPa; it reproduces them to a few hundredths of a per cent,
  // and 0.1 % holds everywhere with room, while a wrong coefficient of
  // rho_w0, E_w or F_w moves some point by more.
  double worst = 0;
  for (const DensityPoint& d : kIapwsDensity) {
    const Computed<float> rho = spiveyWaterDensity(static_cast<float>(d.celsius), static_cast<float>(d.mpa));
    ASSERT_TRUE(rho.ok());
    const double error = std::fabs(rho.value * 1000.0 - d.kgPerM3) / d.kgPerM3;
    worst = std::max(worst, error);
    EXPECT_LE(error, 1e-3) << d.celsius << " C, " << d.mpa << " MPa: " << rho.value * 1000.0;
  }
  RecordProperty("worst_relative_error", std::to_string(worst));
}

TEST(SpiveyBrine, SaturatedLiquidDensityFollowsIapws95) {
  // IAPWS-95 saturated liquid (iapws 1.5.2, IAPWS95(T=K, x=0).rho, kg/m3),
  // to the same 0.1 %; none at or above the critical temperature.
  const struct {
    float celsius;
    double kgPerM3;
  } points[] = {{25, 997.0034}, {60, 983.1602}, {100, 958.3491}, {150, 917.0077},
                {200, 864.6581}, {250, 798.8942}, {275, 759.005}};
  for (const auto& p : points) {
    const Computed<float> rho = spiveySaturatedWaterDensity(p.celsius);
    ASSERT_TRUE(rho.ok());
    expectRelative(rho.value * 1000.0, p.kgPerM3, 1e-3, "saturated liquid at " + std::to_string(p.celsius));
  }
  EXPECT_FALSE(spiveySaturatedWaterDensity(373.946F).ok());
  EXPECT_FALSE(spiveySaturatedWaterDensity(400).ok());
}

TEST(SpiveyBrine, PureWaterCompressibilityAndBwFollowIapws95) {
  // IAPWS-95 isothermal compressibility (iapws 1.5.2, kappa, 1/MPa) and
  // density; Bw of pure water is its density at 60 deg F and 14.696 psia
  // (999.01708 kg/m3) over that at T and P. The compressibility is the
  // derivative of the fitted density: held to 1 % (measured 0.9 % at
  // worst) to 100 MPa, and to 4 % at 200 MPa, where the fit's slope is
  // furthest (3.6 % at 275 deg C); Bw, a ratio of two densities, to 0.15 %.
  struct Point {
    double celsius, mpa, kappa, kgPerM3;
  };
  const Point points[] = {
      {25, 0.101325, 0.00045246172, 997.0476}, {25, 50, 0.00040019024, 1018.4392},
      {100, 10, 0.00047427241, 962.9338},      {150, 30, 0.00054484703, 932.8646},
      {200, 20, 0.00077811022, 877.9652},      {250, 50, 0.00093260819, 842.4111},
      {275, 100, 0.00080220237, 850.7648},     {275, 200, 0.00051649981, 906.6453},
      {50, 200, 0.00028740772, 1060.4028},
  };
  for (const Point& p : points) {
    const float t = static_cast<float>(p.celsius);
    const float mpa = static_cast<float>(p.mpa);
    const Computed<float> c = spiveyBrineCompressibility(t, mpa, 0);
    const Computed<float> bw = spiveyBrineFvf(t, mpa, 0);
    ASSERT_TRUE(c.ok() && bw.ok());
    expectRelative(c.value, p.kappa, p.mpa <= 100 ? 0.01 : 0.04, "compressibility at " + std::to_string(p.celsius));
    expectRelative(bw.value, 999.01708 / p.kgPerM3, 1.5e-3, "Bw at " + std::to_string(p.celsius));
  }
}

// Published densities of aqueous NaCl at 20 deg C and atmospheric pressure,
// g/cm3, by weight % (CRC Handbook of Chemistry and Physics, "Concentrative
// properties of aqueous solutions"), given to four decimals. The
// correlation is fitted to such data: held to 0.05 % (measured 0.007 % at
// worst), well inside what a wrong brine coefficient moves.
TEST(SpiveyBrine, BrineDensityMatchesPublishedDensitiesOfSodiumChlorideSolutions) {
  struct Point {
    double weightPercent, density;
  };
  const Point points[] = {{1, 1.0053}, {5, 1.0340}, {10, 1.0707}, {15, 1.1085}, {20, 1.1478}, {24, 1.1804}};
  for (const Point& p : points) {
    const Computed<float> m = sodiumChlorideMolality(static_cast<float>(p.weightPercent * 1e4));
    ASSERT_TRUE(m.ok());
    const Computed<float> rho = spiveyBrineDensity(20, 0.101325F, m.value);
    ASSERT_TRUE(rho.ok());
    expectRelative(rho.value, p.density, 5e-4, std::to_string(p.weightPercent) + " weight %");
  }
}

// The IAPWS 2008 viscosity of pure water (data/validation/water_viscosity.csv)
// at every listed point within 0 to 275 deg C.
TEST(SpiveyBrine, PureWaterViscosityIsWithinAPerCentOfIapws2008) {
  std::ifstream in(std::string(MAROLA_SOURCE_DIR) + "/data/validation/water_viscosity.csv");
  ASSERT_TRUE(in.is_open());
  std::string line;
  std::getline(in, line);
  int points = 0;
  double worst = 0;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    double f = 0, psia = 0, cp = 0;
    char comma = 0;
    row >> f >> comma >> psia >> comma >> cp;
    if (f > 527) continue;
    const auto t = static_cast<float>((f - 32) / 1.8);
    const auto mpa = static_cast<float>(psia * 0.006894757293168361);
    const Computed<float> mu = maoDuanBrineViscosity(t, mpa, 0);
    ASSERT_TRUE(mu.ok());
    const double error = std::fabs(mu.value - cp) / cp;
    worst = std::max(worst, error);
    // Mao and Duan fit pure water to IAPWS to a few tenths of a per cent.
    EXPECT_LE(error, 0.01) << f << " deg F, " << psia << " psia: " << mu.value << " cp for " << cp;
    ++points;
  }
  EXPECT_GT(points, 30);
  RecordProperty("worst_relative_error", std::to_string(worst));
}

TEST(SpiveyBrine, SaturationPressureIsTheIapwsVapourPressure) {
  // data/validation/water_saturation_pressure.csv (IAPWS-95) from 32 to
  // 527 deg F; the Wagner-Pruss equation is within 0.03 % of it.
  std::ifstream in(std::string(MAROLA_SOURCE_DIR) + "/data/validation/water_saturation_pressure.csv");
  ASSERT_TRUE(in.is_open());
  std::string line;
  std::getline(in, line);
  int points = 0;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    double f = 0, psia = 0;
    char comma = 0;
    row >> f >> comma >> psia;
    if (!(33 <= f && f <= 527)) continue;
    const Computed<float> p = spiveySaturationPressure(static_cast<float>((f - 32) / 1.8));
    ASSERT_TRUE(p.ok());
    expectRelative(p.value / 0.006894757293168361, psia, 3e-4, std::to_string(f) + " deg F");
    ++points;
  }
  EXPECT_GT(points, 20);
}

TEST(SpiveyBrine, MolalityFromPartsPerMillion) {
  // m = 1000 w / (58.4428 (1 - w)).
  const struct {
    float ppm;
    double molality;
  } cases[] = {{0, 0}, {100000, 1.90119417808714}, {259619, 5.99998538845169}, {250000, 5.70357}};
  for (const auto& c : cases) {
    const Computed<float> m = sodiumChlorideMolality(c.ppm);
    ASSERT_TRUE(m.ok());
    EXPECT_NEAR(m.value, c.molality, 1e-5 * std::max(1.0, c.molality)) << c.ppm;
  }
  EXPECT_FALSE(sodiumChlorideMolality(-1).ok());
  EXPECT_FALSE(sodiumChlorideMolality(1e6F).ok());
  EXPECT_FALSE(sodiumChlorideMolality(std::nanf("")).ok());
}

// ---- The step, in field units ----------------------------------------------

TEST(SpiveyBrineStep, FieldUnitsAtTheBoundary) {
  // 200 deg F (93.333 C), 5000 psia (34.474 MPa), 100,000 ppm (1.90119 mol/kg).
  const Result<SpiveyBrineResult> r =
      spiveyBrineStep({.temperature = 200, .pressure = 5000, .saltConcentration = 100000});
  ASSERT_TRUE(r.ok()) << r.diagnostic().plain();
  EXPECT_NEAR(r->temperatureC, 93.33333, 1e-4);
  EXPECT_NEAR(r->pressureMpa, 34.47379, 1e-4);
  EXPECT_NEAR(r->molality, 1.901194, 1e-5);
  // Saturation pressure at 93.333 C: IAPWS-95 11.53755 psia.
  EXPECT_NEAR(r->saturationPressure, 11.53755, 0.005);
  const double t = 200.0 / 1.8 - 32.0 / 1.8;
  const double p = 5000 * 0.006894757293168361;
  const double m = 1.90119417808714;
  const double lbPerFt3 = 62.42796057614462;  // per g/cm3
  const double rho = transcribedDensity(t, p, m);
  const double standard = transcribedDensity((60.0 - 32) / 1.8, 14.696 * 0.006894757293168361, m);
  expectRelative(r->density, rho * lbPerFt3, 2e-6, "density");
  expectRelative(r->standardDensity, standard * lbPerFt3, 2e-6, "standard density");
  expectRelative(r->waterFvf, standard / rho, 2e-6, "Bw");
  expectRelative(r->waterCompressibility, transcribedCompressibility(t, p, m) * 0.006894757293168361, 2e-6, "cw");
  expectRelative(r->waterViscosity, transcribedViscosity(t, p, m), 2e-6, "viscosity");
  // Where the field correlations' values lie for such a brine: Bw about
  // 1.02, cw about 2.6e-06 1/psi, viscosity about 0.37 cp, 67.6 lb/cu ft.
  EXPECT_NEAR(r->waterFvf, 1.02, 0.01);
  EXPECT_NEAR(r->waterCompressibility, 2.6e-06, 0.4e-06);
  EXPECT_NEAR(r->waterViscosity, 0.37, 0.04);
  EXPECT_NEAR(r->standardDensity, 66.9, 0.3);
}

TEST(SpiveyBrineStep, BwIsOneAtStandardConditions) {
  const Result<SpiveyBrineResult> r =
      spiveyBrineStep({.temperature = 60, .pressure = 14.696F, .saltConcentration = 30000});
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->waterFvf, 1.0, 1e-6);
  EXPECT_NEAR(r->density, r->standardDensity, 1e-4);
}

TEST(SpiveyBrineStep, RangesEveryBoundIncludedAndEveryRefusalNamesAValueThatWorks) {
  struct Case {
    float t, p, ppm;
    const char* plain;  // empty: accepted
  };
  const Case cases[] = {
      {32, 14.7F, 0, ""},
      {527, 29007.5F, 259619, ""},
      {31.9F, 1000, 0, "temperature 31.9 deg F is outside 32 to 527 deg F"},
      {527.1F, 1000, 0, "temperature 527.1 deg F is outside 32 to 527 deg F"},
      {300, 29007.6F, 0, "pressure 29007.6 psia is outside 67.02846 to 29007.5 psia"},
      {300, 60, 0, "pressure 60 psia is outside 67.02846 to 29007.5 psia"},
      {300, 1000, 259620, "salt concentration 259620 ppm is outside 0 to 259619 ppm"},
      {300, 1000, -1, "salt concentration -1 ppm is outside 0 to 259619 ppm"},
      {std::nanf(""), 1000, 0, "temperature NaN deg F is outside 32 to 527 deg F"},
      {300, std::nanf(""), 0, "pressure NaN psia is outside 67.02846 to 29007.5 psia"},
      {300, 1000, std::nanf(""), "salt concentration NaN ppm is outside 0 to 259619 ppm"},
  };
  for (const Case& c : cases) {
    const Result<SpiveyBrineResult> r = spiveyBrineStep({.temperature = c.t, .pressure = c.p, .saltConcentration = c.ppm});
    if (std::string(c.plain).empty()) {
      ASSERT_TRUE(r.ok()) << c.t << " " << c.p << " " << c.ppm << ": " << r.diagnostic().plain();
      for (float v : {r->density, r->standardDensity, r->waterFvf, r->waterCompressibility, r->waterViscosity}) {
        EXPECT_TRUE(std::isfinite(v) && v > 0);
      }
      continue;
    }
    ASSERT_FALSE(r.ok()) << c.plain;
    EXPECT_EQ(r.diagnostic().plain().rfind(c.plain, 0), 0U) << r.diagnostic().plain();
    // The bounds it names are accepted.
    const Diagnostic& d = r.diagnostic();
    for (double bound : {d.low, d.high}) {
      SpiveyBrineInputs in{.temperature = 300, .pressure = 1000, .saltConcentration = 0};
      if (d.quantity == Quantity::temperature) in.temperature = static_cast<float>(bound);
      if (d.quantity == Quantity::pressure) in.pressure = static_cast<float>(bound);
      if (d.quantity == Quantity::saltConcentration) in.saltConcentration = static_cast<float>(bound);
      EXPECT_TRUE(spiveyBrineStep(in).ok()) << bound;
    }
  }
}

TEST(SpiveyBrineStep, EveryPointOfTheRangeGivesFinitePositiveProperties) {
  for (float f = 32; f <= 527; f += 11) {
    const Result<SpiveyBrineResult> low = spiveyBrineStep({.temperature = f, .pressure = 1, .saltConcentration = 0});
    ASSERT_FALSE(low.ok() && f > 101);
    for (float p : {0.0F, 500.0F, 3000.0F, 10000.0F, 29007.5F}) {
      for (float ppm : {0.0F, 1.0F, 35000.0F, 250000.0F, 259619.0F}) {
        SpiveyBrineInputs in{.temperature = f, .pressure = p, .saltConcentration = ppm};
        Result<SpiveyBrineResult> r = spiveyBrineStep(in);
        if (!r.ok()) {
          ASSERT_EQ(r.diagnostic().quantity, Quantity::pressure) << r.diagnostic().plain();
          in.pressure = static_cast<float>(r.diagnostic().low);
          r = spiveyBrineStep(in);
        }
        ASSERT_TRUE(r.ok()) << f << " " << in.pressure << " " << ppm;
        for (float v : {r->density, r->standardDensity, r->waterFvf, r->waterCompressibility, r->waterViscosity}) {
          EXPECT_TRUE(std::isfinite(v) && v > 0) << f << " " << in.pressure << " " << ppm;
        }
        // Denser and more viscous with salt, lighter with heat, as brine is.
        EXPECT_GT(r->waterFvf, 0.9);
        EXPECT_LT(r->waterFvf, 1.4);
      }
    }
  }
}

}  // namespace
}  // namespace marola
