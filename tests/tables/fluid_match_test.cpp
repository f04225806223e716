// The oil matched to a laboratory report: the factors against a
// double-precision transcription of the correlations written here, the
// measured values honoured at the bubble point, the matched curves' order
// below it, and the refusals of values no factor in the window reaches.
#include <gtest/gtest.h>

#include <cmath>

#include "tables/fluid_match.hpp"

namespace marola {
namespace {

// Vazquez and Beggs (oil above 30 API), Beggs and Robinson, in double
// precision from the papers' equations.
constexpr double kC1 = 0.0178, kC2 = 1.187, kC3 = 23.931;
double rsOf(double p, double t, double api, double ggs) {
  return kC1 * ggs * std::pow(p, kC2) * std::exp(kC3 * api / (t + 459.7));
}
double boOf(double rs, double t, double api, double ggs) {
  return 1 + 4.670e-4 * rs + 1.100e-5 * (t - 60) * (api / ggs) + 1.337e-9 * rs * (t - 60) * (api / ggs);
}
double deadOf(double t, double api) { return std::pow(10, std::pow(10, 3.0324 - 0.02023 * api) * std::pow(t, -1.163)) - 1; }
double bOf(double rs) { return 5.44 * std::pow(rs + 150, -0.338); }
double liveOf(double rs, double dead) { return 10.715 * std::pow(rs + 100, -0.515) * std::pow(dead, bOf(rs)); }

// The first SPE comparative project's oil (Odeh 1981): 33 API, gas 0.698,
// 200 deg F; its report: Pb 4014.7 psia, Rsb 1270 scf/STB, Bob 1.695,
// mu_ob 0.51 cp. The separator at 114.7 psia leaves the gas gravity as it is.
TableFluid spe1Oil() {
  return TableFluid{.gasGravity = 0.698f, .oilGravity = 33, .separatorPressure = 114.7f,
                    .separatorTemperature = 80, .temperatureF = 200, .saltConcentration = 0, .porosity = 30,
                    .standardPressure = 14.7f};
}
constexpr MeasuredBubblePoint kSpe1Report{.pressure = 4014.7f, .solutionGasOilRatio = 1270, .oilFvf = 1.695f,
                                          .oilViscosity = 0.51f};

struct Matched {
  TableFluid fluid;
  OilOfFluid oil;
  FluidMatch match;
};
Matched matched(const TableFluid& fluid, const MeasuredBubblePoint& report) {
  const Result<OilOfFluid> oil = oilOfFluid(fluid);
  EXPECT_TRUE(oil.ok()) << oil.diagnostic().plain();
  const Result<FluidMatch> match = matchFluid(fluid, *oil, report);
  EXPECT_TRUE(match.ok()) << match.diagnostic().plain();
  return {fluid, *oil, match.value()};
}

TEST(FluidMatch, FactorsAreTheReportOverTheCorrelationsAtTheBubblePoint) {
  const Matched m = matched(spe1Oil(), kSpe1Report);
  const double ggs = 0.698f;
  const double rsCorr = rsOf(4014.7, 200, 33, ggs);
  EXPECT_NEAR(m.match.gasOilRatioFactor, 1270 / rsCorr, 2e-6 * 1270 / rsCorr);
  EXPECT_NEAR(m.match.oilFvfFactor, 0.695 / (boOf(1270, 200, 33, ggs) - 1), 1e-5);
  const double dead = deadOf(200, 33);
  const double g = std::pow(0.51 / liveOf(1270, dead), 1 / bOf(1270));
  EXPECT_NEAR(m.match.deadOilViscosityFactor, g, 1e-5 * g);
  EXPECT_TRUE(m.match.matched);
  // The correlation's own values, for the header.
  EXPECT_NEAR(m.match.correlationGasOilRatio, rsCorr, 1e-5 * rsCorr);
  EXPECT_NEAR(m.match.correlationOilFvf, boOf(1270, 200, 33, ggs), 1e-6);
  EXPECT_NEAR(m.match.correlationViscosity, liveOf(1270, dead), 1e-5);
}

TEST(FluidMatch, TheMeasuredValuesAreHonouredAtTheBubblePoint) {
  const Matched m = matched(spe1Oil(), kSpe1Report);
  EXPECT_EQ(m.match.bubble.pressure, 4014.7f);
  EXPECT_EQ(m.match.bubble.solutionGasOilRatio, 1270.0f);
  EXPECT_EQ(m.match.bubblePointOilFvf, 1.695f);
  const Result<SaturatedOilFvf> atPb = matchedSaturatedOilFvfAt(m.fluid, m.oil, m.match, 4014.7f);
  ASSERT_TRUE(atPb.ok());
  EXPECT_EQ(atPb->solutionGasOilRatio, 1270.0f);
  EXPECT_EQ(atPb->oilFvf, 1.695f);
  const Result<float> mu = saturatedOilViscosityAt(matchedOil(m.oil, m.match), 4014.7f, 1270);
  ASSERT_TRUE(mu.ok());
  EXPECT_NEAR(*mu, 0.51, 4 * 0.51 * 6e-8);
}

TEST(FluidMatch, BelowTheBubblePointTheCurvesKeepTheirOrder) {
  const Matched m = matched(spe1Oil(), kSpe1Report);
  const OilOfFluid oil = matchedOil(m.oil, m.match);
  float lastRs = 0;
  float lastBo = 0;
  float lastMu = 1e30f;
  for (float p = 150; p <= 4014.7f; p += 96.5f) {
    const Result<SaturatedOilFvf> s = matchedSaturatedOilFvfAt(m.fluid, m.oil, m.match, p);
    ASSERT_TRUE(s.ok()) << p << ": " << s.diagnostic().plain();
    EXPECT_GT(s->solutionGasOilRatio, lastRs) << p;
    EXPECT_GT(s->oilFvf, lastBo) << p;
    EXPECT_NEAR(s->solutionGasOilRatio, m.match.gasOilRatioFactor * rsOf(p, 200, 33, 0.698f),
                2e-6 * s->solutionGasOilRatio);
    lastRs = s->solutionGasOilRatio;
    lastBo = s->oilFvf;
    if (s->solutionGasOilRatio < 20) continue;  // below the live-oil viscosity's Rs range
    const Result<float> mu = saturatedOilViscosityAt(oil, p, s->solutionGasOilRatio);
    ASSERT_TRUE(mu.ok()) << p;
    EXPECT_LT(*mu, lastMu) << p;
    lastMu = *mu;
  }
  // Near standard pressure almost no gas is left in solution.
  const Result<SaturatedOilFvf> low = matchedSaturatedOilFvfAt(m.fluid, m.oil, m.match, 14.8f);
  ASSERT_TRUE(low.ok()) << low.diagnostic().plain();
  EXPECT_LT(low->solutionGasOilRatio, 0.005 * 1270);
  EXPECT_GT(low->oilFvf, 1.0f);
}

TEST(FluidMatch, PbOrRsbAloneTakesTheOtherFromTheCorrelation) {
  const double ggs = 0.698f;
  {
    const Matched m = matched(spe1Oil(), {.pressure = 4014.7f});
    EXPECT_EQ(m.match.gasOilRatioFactor, 1);
    EXPECT_NEAR(m.match.bubble.solutionGasOilRatio, rsOf(4014.7, 200, 33, ggs), 2e-6 * 780);
    EXPECT_FALSE(m.match.matched);
  }
  {
    const Matched m = matched(spe1Oil(), {.solutionGasOilRatio = 500, .oilFvf = 1.3f});
    const double pb = std::pow(500 / (kC1 * ggs * std::exp(kC3 * 33 / 659.7)), 1 / kC2);
    EXPECT_NEAR(m.match.bubble.pressure, pb, 2e-6 * pb);
    EXPECT_EQ(m.match.bubble.solutionGasOilRatio, 500.0f);
    EXPECT_EQ(m.match.gasOilRatioFactor, 1);
    EXPECT_EQ(m.match.bubblePointOilFvf, 1.3f);
    EXPECT_TRUE(m.match.matched);
  }
}

// Each refusal names the measured value, the correlation's and the window.
TEST(FluidMatch, ValuesNoFactorInTheWindowReachesAreRefused) {
  const TableFluid fluid = spe1Oil();
  const Result<OilOfFluid> oil = oilOfFluid(fluid);
  ASSERT_TRUE(oil.ok());
  struct Case {
    MeasuredBubblePoint report;
    const char* says;
  };
  const Case cases[] = {
      {{.pressure = 4014.7f, .solutionGasOilRatio = 2500}, "measured Rsb 2500 scf/STB is 3.21 times the correlation's"},
      {{.pressure = 4014.7f, .solutionGasOilRatio = 300}, "measured Rsb 300 scf/STB is 0.385 times the correlation's 779.297 scf/STB at Pb 4014.7 psia"},
      {{.pressure = 4014.7f, .oilFvf = 0.98f}, "measured Bob 0.98 bbl/STB must be above 1"},
      {{.pressure = 4014.7f, .oilFvf = 2.9f}, "measured Bob 2.9 bbl/STB (Bob - 1) is 4.28 times the correlation's Bob - 1 (its Bob 1.44364"},
      {{.pressure = 4014.7f, .oilViscosity = 5}, "measured mu_ob 5 cp is"},
      {{.pressure = 4014.7f, .oilViscosity = -1}, "measured mu_ob must be above 0"},
      {{}, "the bubble-point pressure or the initial gas/oil ratio (or both) must be given"},
  };
  for (const Case& c : cases) {
    const Result<FluidMatch> r = matchFluid(fluid, *oil, c.report);
    ASSERT_FALSE(r.ok()) << c.says;
    const std::string text = r.diagnostic().plain();
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    if (text.find(" times") != std::string::npos) {
      EXPECT_NE(text.find("a match takes 0.5 to 2 times the correlation's value"), std::string::npos) << text;
    }
  }
  // A Pb beyond the oil correlations is refused by their own range.
  const Result<FluidMatch> far = matchFluid(fluid, *oil, {.pressure = 9000, .solutionGasOilRatio = 1270});
  ASSERT_FALSE(far.ok());
  EXPECT_EQ(far.diagnostic().problem, Problem::outOfRange);
}

}  // namespace
}  // namespace marola
