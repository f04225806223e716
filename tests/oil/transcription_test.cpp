// The oil correlations against transcriptions of their published formulas,
// bit for bit (the rule: support/transcription.hpp).

#include <gtest/gtest.h>

#include <cmath>

#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/oil_viscosity.hpp"
#include "support/transcription.hpp"

namespace marola {
namespace {

using transcription::stored;
using transcription::Sweep;
using transcription::sweep;

// Vazquez and Beggs: the first set for 30 deg API or less, the second above.
struct Coefficients {
  double c1, c2, c3;
};
Coefficients gasOilRatioSet(double api) {
  return api <= 30 ? Coefficients{0.0362, 1.0937, 25.724} : Coefficients{0.0178, 1.187, 23.931};
}
Coefficients oilFvfSet(double api) {
  return api <= 30 ? Coefficients{0.0004677, 1.751e-05, -1.811e-08} : Coefficients{0.000467, 1.1e-05, 1.337e-09};
}

// Oil gravity on either side of the 30 deg API switch, 30 itself included.
float oilGravity(Sweep& s) { return s.chance(0.05) ? s.oneOf({30}) : s.typed(15.3, 59.5); }
// T + 459.7 as stored.
double rankine(double temperatureF) { return stored(temperatureF + 459.7); }

TEST(OilTranscription, SeparatorCorrectedGasGravity) {
  sweep([](Sweep& s) {
    const double gg = s.typed(0.511, 1.351);
    const double api = oilGravity(s);
    const double tsep = s.typed(76, 150);
    const double psep = s.chance(0.05) ? s.oneOf({114.7f}) : s.typed(30, 535);
    const double ggs = stored((1.0 + api * 5.912e-05 * tsep * 0.43429448 * std::log(psep / 114.7)) * gg);
    s.same("ggs", separatorCorrectedGravity(static_cast<float>(gg), static_cast<float>(api), static_cast<float>(tsep),
                                            static_cast<float>(psep)),
           ggs);
  });
}

// Pb = (Rsb / (C1 ggs exp(C3 API / T))) ^ (1 / C2), x and 1 / C2 stored.
TEST(OilTranscription, BubblePoint) {
  sweep([](Sweep& s) {
    const double rsb = s.typed(20, 2070);
    const double ggs = s.typed(0.5, 1.4);
    const double api = oilGravity(s);
    const double t = rankine(s.typed(60, 300));
    const Coefficients k = gasOilRatioSet(api);
    const double inverseC2 = stored(1.0 / k.c2);
    const double x = stored(rsb / ((ggs * k.c1) * std::exp((api * k.c3) / t)));
    const double pb = stored(std::pow(x, inverseC2));
    const BubblePointResult r = vazquezBeggsBubblePoint(static_cast<float>(rsb), static_cast<float>(ggs),
                                                        static_cast<float>(api), static_cast<float>(t));
    s.same("Pb computed", r.ok(), true);
    s.same("x", r.x, x);
    s.same("Pb", r.bubblePointPressure, pb);
  });
}

// Rs = C1 ggs P^C2 exp(C3 API / T), dRs/dP = Rs C2 / P from the stored Rs.
TEST(OilTranscription, SolutionGasOilRatio) {
  sweep([](Sweep& s) {
    const double ggs = s.typed(0.5, 1.4);
    const double api = oilGravity(s);
    const double p = s.typed(14.7, 6025);
    const double t = rankine(s.typed(60, 300));
    const Coefficients k = gasOilRatioSet(api);
    const double rs = stored((ggs * k.c1) * std::pow(p, k.c2) * std::exp((api * k.c3) / t));
    const double slope = stored(rs * k.c2 / p);
    const GasOilRatioResult r = vazquezBeggsGasOilRatio(static_cast<float>(ggs), static_cast<float>(api),
                                                        static_cast<float>(p), static_cast<float>(t));
    s.same("Rs computed", r.ok(), true);
    s.same("Rs", r.solutionGasOilRatio, rs);
    s.same("dRs/dP", r.gasOilRatioSlope, slope);
  });
}

// Bo = (dT C2 r + 1) + Rs (dT C3 r + C1), dT = T - 60 and r = API / ggs
// stored; dBo/dRs = (T - 60) C3 (API / ggs) + C1.
TEST(OilTranscription, SaturatedOilFvf) {
  sweep([](Sweep& s) {
    const double rs = s.typed(0, 2070);
    const double t = s.typed(60, 300);
    const double api = oilGravity(s);
    const double ggs = s.typed(0.5, 1.4);
    const Coefficients k = oilFvfSet(api);
    const double dT = stored(t - 60);
    const double ratio = stored(api / ggs);
    const double bo = stored((dT * k.c2 * ratio + 1) + rs * (dT * k.c3 * ratio + k.c1));
    const double slope = stored((t - 60.0) * k.c3 * (api / ggs) + k.c1);
    const float typedT = static_cast<float>(t);
    const float typedApi = static_cast<float>(api);
    const float typedGgs = static_cast<float>(ggs);
    const SaturatedOilFvfResult r = saturatedOilFvf(static_cast<float>(rs), typedT, typedApi, typedGgs);
    s.same("Bo computed", r.ok(), true);
    s.same("Bo", r.oilFvf, bo);
    s.same("dBo/dRs", saturatedOilFvfRsSlope(typedT, typedApi, typedGgs).slope, slope);
  });
}

// Bo = Bob exp((Pb - P) co).
TEST(OilTranscription, UndersaturatedOilFvf) {
  sweep([](Sweep& s) {
    const double bob = s.typed(1, 2.5);
    const double co = s.typed(1e-06, 5e-05);
    const double pb = s.typed(14.7, 6000);
    const double p = s.typed(111, 9485);
    const double bo = stored(bob * std::exp((pb - p) * co));
    const UndersaturatedOilFvfResult r = undersaturatedOilFvf(static_cast<float>(bob), static_cast<float>(co),
                                                              static_cast<float>(pb), static_cast<float>(p));
    s.same("Bo", r.oilFvf, bo);
  });
}

// co = (-1433 + 5 Rsb + 17.2 T - 1180 ggs + 12.61 API) / (P 1e5).
TEST(OilTranscription, UndersaturatedOilCompressibility) {
  sweep([](Sweep& s) {
    const double rsb = s.typed(9.3, 2199);
    const double t = s.typed(74, 240);
    const double ggs = s.typed(0.511, 1.351);
    const double api = s.typed(9.3, 59.5);
    const double p = s.typed(111, 9485);
    const double co = stored((-1433 + 5 * rsb + 17.2 * t - 1180 * ggs + 12.61 * api) / (p * 100000.0));
    const CompressibilityResult r =
        undersaturatedOilCompressibility(static_cast<float>(rsb), static_cast<float>(t), static_cast<float>(ggs),
                                         static_cast<float>(api), static_cast<float>(p));
    s.same("co computed", r.ok(), true);
    s.same("co", r.compressibility, co);
  });
}

// co = (0.178 Bg - dBo/dRs) dRs/dP / Bo, 0.178 Bg stored.
TEST(OilTranscription, SaturatedOilCompressibility) {
  sweep([](Sweep& s) {
    const double bg = s.typed(0.0005, 0.2);
    const double slope = s.typed(0.0001, 0.0006);
    const double rsSlope = s.typed(0.01, 1.5);
    const double bo = s.typed(1, 2.5);
    const double bgBbl = stored(0.178 * bg);
    const double co = stored((bgBbl - slope) * rsSlope / bo);
    const float programBgBbl = gasFvfInBarrels(static_cast<float>(bg));
    s.same("Bg in bbl", programBgBbl, bgBbl);
    const CompressibilityResult r = saturatedOilCompressibility(programBgBbl, static_cast<float>(slope),
                                                                static_cast<float>(rsSlope), static_cast<float>(bo));
    s.same("co", r.compressibility, co);
  });
}

// Beggs and Robinson: z = 3.0324 - 0.02023 API, y = 10^z, x = y T^-1.163,
// mu_od = 10^x - 1, z, y and x stored.
TEST(OilTranscription, DeadOilViscosity) {
  sweep([](Sweep& s) {
    const double api = s.typed(16, 58);
    const double t = s.typed(70, 295);
    const double z = stored(3.0324 - 0.02023 * api);
    const double y = stored(std::pow(10.0, z));
    const double x = stored(y * std::pow(t, -1.163));
    const double mu = stored(std::pow(10.0, x) - 1);
    const DeadOilViscosityResult r = deadOilViscosity(static_cast<float>(api), static_cast<float>(t));
    s.same("z", r.z, z);
    s.same("y", r.y, y);
    s.same("x", r.x, x);
    s.same("dead oil viscosity", r.viscosity, mu);
  });
}

// B = 5.44 (Rs + 150)^-0.338, A = 10.715 (Rs + 100)^-0.515, mu = A mu_od^B,
// A and B stored.
TEST(OilTranscription, LiveOilViscosity) {
  sweep([](Sweep& s) {
    const double rs = s.typed(20, 2070);
    const double dead = s.typed(0.25, 4600);
    const double b = stored(5.44 * std::pow(rs + 150, -0.338));
    const double a = stored(10.715 * std::pow(rs + 100, -0.515));
    const double mu = stored(a * std::pow(dead, b));
    const LiveOilViscosityResult r = liveOilViscosity(static_cast<float>(rs), static_cast<float>(dead));
    s.same("B", r.b, b);
    s.same("A", r.a, a);
    s.same("live oil viscosity", r.viscosity, mu);
  });
}

// Vazquez and Beggs above the bubble point: m = 2.6 P^1.187 exp(-8.98e-05 P
// - 11.513) stored, mu = mu_ob (P / Pb)^m.
TEST(OilTranscription, UndersaturatedOilViscosity) {
  sweep([](Sweep& s) {
    const double muob = s.typed(0.1, 100);
    const double p = s.typed(111, 9485);
    const double pb = s.typed(14.7, 9485);
    const double m = stored(2.6 * std::pow(p, 1.187) * std::exp(-8.98e-05 * p - 11.513));
    const double mu = stored(muob * std::pow(p / pb, m));
    const UndersaturatedViscosityResult r =
        undersaturatedOilViscosity(static_cast<float>(muob), static_cast<float>(p), static_cast<float>(pb));
    s.same("m", r.m, m);
    s.same("viscosity above Pb", r.viscosity, mu);
  });
}

}  // namespace
}  // namespace marola
