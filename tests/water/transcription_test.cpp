// The water correlations against transcriptions of their published
// formulas, bit for bit (the rule: support/transcription.hpp).

#include <gtest/gtest.h>

#include <cmath>

#include "support/transcription.hpp"
#include "water/gas_water_ratio.hpp"
#include "water/water_compressibility.hpp"
#include "water/water_fvf.hpp"
#include "water/water_viscosity.hpp"

namespace marola {
namespace {

using transcription::stored;
using transcription::Sweep;
using transcription::sweep;

// Weight % NaCl, stored: S = 0.0001 ppm.
double saltWeightPercent(double ppm) { return stored(0.0001 * ppm); }

// A salt content, now and then none.
float ppm(Sweep& s, double high) { return s.chance(0.1) ? s.oneOf({0}) : s.typed(0, high); }

// Bw = (C P + B) P + A, each coefficient a quadratic in T stored; the salt
// correction with D = T - 60 stored.
TEST(WaterTranscription, WaterFvf) {
  sweep([](Sweep& s) {
    const bool saturated = s.chance(0.5);
    const double p = s.typed(1000, 5000);
    const double t = s.typed(100, 250);
    const double salt = saltWeightPercent(ppm(s, 249999));
    const double a = saturated ? stored(0.9911 + 6.350001e-05 * t + 8.5e-07 * t * t)
                               : stored(0.9947 + 5.8e-06 * t + 1.02e-06 * t * t);
    const double b = saturated ? stored(-1.093e-06 - 3.497e-09 * t + 4.57e-12 * t * t)
                               : stored(-4.228e-06 + 1.8376e-08 * t - 6.77e-11 * t * t);
    const double c = saturated ? stored(-5e-11 + 6.429e-13 * t - 1.43e-15 * t * t)
                               : stored(1.3e-10 - 1.3855e-12 * t + 4.285e-15 * t * t);
    const double bw = stored((c * p + b) * p + a);
    const double d = stored(t - 60);
    const double brine =
        stored(bw * (1 + salt * (5.1e-08 * p + d * ((5.47e-06 - 1.95e-10 * p) + d * (-3.23e-08 + 8.5e-13 * p)))));

    const WaterKind kind = saturated ? WaterKind::gasSaturated : WaterKind::gasFree;
    const WaterFvfCoefficients k = waterFvfCoefficients(kind, static_cast<float>(t));
    s.same("A", k.a, a);
    s.same("B", k.b, b);
    s.same("C", k.c, c);
    const Computed<float> programBw = waterFvf(kind, static_cast<float>(p), static_cast<float>(t));
    s.same("Bw", programBw.value, bw);
    s.same("brine Bw", brineWaterFvf(programBw.value, static_cast<float>(p), static_cast<float>(t),
                                     static_cast<float>(salt)).value,
           brine);
  });
}

// cw = 1e-06 ((C T + B) T + A) with A, B and C linear in P and stored;
// cw,g = (0.0089 Rsw + 1) cw; cb = (1 + S^0.7 (-0.052 + (0.00027 +
// (-1.14e-06 + 1.121e-09 T) T) T)) base.
TEST(WaterTranscription, WaterCompressibility) {
  sweep([](Sweep& s) {
    const double p = s.typed(1000, 6000);
    const double t = s.typed(80, 250);
    const double rsw = s.typed(5, 25);
    const double salt = saltWeightPercent(ppm(s, 250000));
    const double a = stored(3.8546 - 0.000134 * p);
    const double b = stored(-0.01052 + 4.77e-07 * p);
    const double c = stored(3.9267e-05 - 8.8e-10 * p);
    const double cw = stored(1e-06 * ((c * t + b) * t + a));
    const double cwg = stored((0.0089 * rsw + 1) * cw);
    const double cb =
        stored((1 + std::pow(salt, 0.7) * (-0.052 + (0.00027 + (-1.14e-06 + 1.121e-09 * t) * t) * t)) * cwg);

    const float programCw = pureWaterCompressibility(static_cast<float>(p), static_cast<float>(t)).value;
    s.same("cw", programCw, cw);
    const float programCwg = gasSaturatedCompressibility(programCw, static_cast<float>(rsw)).value;
    s.same("cw,g", programCwg, cwg);
    s.same("cb", brineCompressibilityOf(programCwg, static_cast<float>(salt), static_cast<float>(t)).value, cb);
  });
}

// Rsw = (C P + B) P + A with A, B and C quadratics in T, stored; the
// salinity factor F = 1 - S (0.0753 - 0.000173 T).
TEST(WaterTranscription, GasWaterRatio) {
  sweep([](Sweep& s) {
    const double p = s.typed(500, 5000);
    const double t = s.typed(90, 250);
    const double concentration = ppm(s, 30000);
    const double salt = saltWeightPercent(concentration);
    const double c = stored(-8.75e-07 + (3.9e-09 - 1.02e-11 * t) * t);
    const double b = stored((-5.26e-05 + 1.48e-07 * t) * t + 0.0107);
    const double a = stored((0.00345 - 3.59e-05 * t) * t + 2.12);
    const double rsw = stored((c * p + b) * p + a);
    const double factor = stored(1 - salt * (0.0753 - 0.000173 * t));

    s.same("S", saltWeightPercentFromPpm(static_cast<float>(concentration)), salt);
    s.same("Rsw", pureWaterGasWaterRatio(static_cast<float>(p), static_cast<float>(t)).value, rsw);
    s.same("F", gasWaterSalinityFactor(static_cast<float>(salt), static_cast<float>(t)).value, factor);
  });
}

// Keenan and Keyes in SI units: K = (T + 459.7) / 1.8 and C = K - 273.15
// stored, tau = 1000 / K stored, the sum of F_i (0.65 - 0.01 C)^(i-1) stored
// after each term, Psat (MPa) = exp(1e-05 tau (374.136 - C) sum) 220.88 / 10
// with the critical values held in single precision; psia = 145.03894 MPa,
// kPa = 6.8947 psia.
struct Saturation {
  double kelvin, celsius, mpa, psia, kpa;
  explicit Saturation(double temperatureF) {
    kelvin = stored((temperatureF + 459.7) / 1.8);
    celsius = stored(kelvin - 273.15);
    const float coefficients[] = {-741.9242f, -29.721f,  -11.55286f, -0.8685635f,
                                  0.1094098f, 0.439993f, 0.2520658f, 0.05218684f};
    const double tau = stored(1000 / kelvin);
    const double base = 0.65 - 0.01 * celsius;
    double sum = 0;
    for (int i = 1; i <= 8; ++i) {
      double power = 1;
      for (int k = 1; k < i; ++k) power *= base;
      sum = stored(sum + coefficients[i - 1] * power);
    }
    const double criticalTemperature = stored(374.136);
    const double criticalPressure = stored(220.88);
    mpa = stored(std::exp(1e-05 * tau * (criticalTemperature - celsius) * sum) * criticalPressure / 10);
    psia = stored(145.03894 * mpa);
    kpa = stored(6.8947 * psia);
  }
};

TEST(WaterTranscription, SaturationPressure) {
  sweep([](Sweep& s) {
    const float t = s.typed(32, 705);
    const Saturation expected(t);
    const WaterTemperatures temperatures = waterTemperatures(t);
    s.same("K", temperatures.kelvin, expected.kelvin);
    s.same("deg C", temperatures.celsius, expected.celsius);
    const SaturationPressure r = keenanKeyesSaturationPressure(temperatures.kelvin, temperatures.celsius);
    s.same("Psat computed", r.ok(), true);
    s.same("Psat MPa", r.mpa, expected.mpa);
    s.same("Psat psia", r.psia, expected.psia);
    s.same("Psat kPa", r.kpa, expected.kpa);
  });
}

// mu_w = (10^(247.8 / (K - 140)) 0.02414) (1 + 1.0467e-06 (P - Psat) (K -
// 305)), pressures in bar (psia / 14.504, stored); the brine factor with
// S^0.5, S^1.5 = S^0.5 S and S^2.5 = S^1.5 S stored.
TEST(WaterTranscription, WaterViscosity) {
  sweep([](Sweep& s) {
    const double t = s.typed(32, 572);
    const double p = s.typed(14.7, 11600);
    const double salt = saltWeightPercent(ppm(s, 250000));
    const Saturation saturation(t);
    const double k = saturation.kelvin;
    const double pressureBar = stored(p / 14.504);
    const double saturationBar = stored(saturation.psia / 14.504);
    const double water = stored((std::pow(10.0, 247.8 / (k - 140)) * 0.02414) *
                                (1 + 1.0467e-06 * (pressureBar - saturationBar) * (k - 305)));
    const double root = stored(std::sqrt(salt));
    const double power15 = stored(root * salt);
    const double power25 = stored(power15 * salt);
    const double brine = stored(water * ((1 - 0.00187 * root + 0.000218 * power25) +
                                         (std::sqrt(t) - 0.0135 * t) * (0.00276 * salt - 0.000344 * power15)));

    const Computed<float> programWater = waterViscosityAt(static_cast<float>(t), static_cast<float>(p));
    s.same("water viscosity computed", programWater.ok(), true);
    s.same("water viscosity", programWater.value, water);
    s.same("brine viscosity",
           brineViscosity(programWater.value, static_cast<float>(salt), static_cast<float>(t)).value, brine);
  });
}

}  // namespace
}  // namespace marola
