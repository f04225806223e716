// Standing, Glaso and Petrosky-Farshad (bubble point, gas/oil ratio,
// saturated Bo) and the Glaso and Egbogah-Ng dead-oil viscosities: bit for
// bit against transcriptions of the published formulas (the rule:
// support/transcription.hpp), against values worked out by hand in double
// precision, and their steps' ranges and refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "oil/egbogah_ng.hpp"
#include "oil/glaso.hpp"
#include "oil/oil_viscosity.hpp"
#include "oil/petrosky_farshad.hpp"
#include "oil/standing.hpp"
#include "support/transcription.hpp"

namespace marola {
namespace {

using transcription::stored;
using transcription::Sweep;
using transcription::sweep;

double specificGravity(double api) { return 141.5 / (131.5 + api); }

// ---- Transcriptions ---------------------------------------------------------

double standingPb(double gg, double api, double t, double rsb) {
  return 18.2 * (std::pow(rsb / gg, 0.83) * std::pow(10.0, 0.00091 * t - 0.0125 * api) - 1.4);
}
double standingRs(double gg, double api, double t, double p) {
  return gg * std::pow((p / 18.2 + 1.4) * std::pow(10.0, 0.0125 * api - 0.00091 * t), 1.2048);
}
double standingBo(double gg, double api, double t, double rs) {
  return 0.9759 + 0.00012 * std::pow(rs * std::sqrt(gg / specificGravity(api)) + 1.25 * t, 1.2);
}
double glasoPb(double gg, double api, double t, double rsb) {
  const double f = std::pow(rsb / gg, 0.816) * std::pow(t, 0.172) / std::pow(api, 0.989);
  return std::pow(10.0, 1.7669 + 1.7447 * std::log10(f) - 0.30218 * std::pow(std::log10(f), 2));
}
double glasoRs(double gg, double api, double t, double p) {
  const double f = std::pow(10.0, 2.8869 - std::sqrt(14.1811 - 3.3093 * std::log10(p)));
  return gg * std::pow(std::pow(api, 0.989) / std::pow(t, 0.172) * f, 1.2255);
}
double glasoBo(double gg, double api, double t, double rs) {
  const double b = rs * std::pow(gg / specificGravity(api), 0.526) + 0.968 * t;
  return 1 + std::pow(10.0, -6.58511 + 2.91329 * std::log10(b) - 0.27683 * std::pow(std::log10(b), 2));
}
double petroskyFarshadX(double api, double t) {
  return 4.561e-05 * std::pow(t, 1.3911) - 7.916e-04 * std::pow(api, 1.5410);
}
double petroskyFarshadPb(double gg, double api, double t, double rsb) {
  return 112.727 *
         (std::pow(rsb, 0.5774) / std::pow(gg, 0.8439) * std::pow(10.0, petroskyFarshadX(api, t)) - 12.340);
}
double petroskyFarshadRs(double gg, double api, double t, double p) {
  return std::pow((p / 112.727 + 12.340) * std::pow(gg, 0.8439) * std::pow(10.0, -petroskyFarshadX(api, t)),
                  1.73184);
}
double petroskyFarshadBo(double gg, double api, double t, double rs) {
  return 1.0113 + 7.2046e-05 * std::pow(std::pow(rs, 0.3738) * std::pow(gg, 0.2914) /
                                                std::pow(specificGravity(api), 0.6265) +
                                            0.24626 * std::pow(t, 0.5371),
                                        3.0936);
}

struct Correlation {
  const char* name;
  const SaturatedOilRanges& ranges;
  Computed<float> (*pb)(const SaturatedOilBubblePointInputs&);
  Computed<float> (*rs)(const SaturatedOilGasOilRatioInputs&);
  Computed<float> (*bo)(const SaturatedOilFvfOfRsInputs&);
  double (*pbOf)(double, double, double, double);
  double (*rsOf)(double, double, double, double);
  double (*boOf)(double, double, double, double);
};
const Correlation kCorrelations[] = {
    {"Standing", kStandingRanges, standingBubblePoint, standingGasOilRatio, standingOilFvf, standingPb, standingRs,
     standingBo},
    {"Glaso", kGlasoRanges, glasoBubblePoint, glasoGasOilRatio, glasoOilFvf, glasoPb, glasoRs, glasoBo},
    {"Petrosky-Farshad", kPetroskyFarshadRanges, petroskyFarshadBubblePoint, petroskyFarshadGasOilRatio,
     petroskyFarshadOilFvf, petroskyFarshadPb, petroskyFarshadRs, petroskyFarshadBo},
};

// An input drawn over a row of the correlation's own table.
float drawn(Sweep& s, const SaturatedOilRanges& ranges, SaturatedOilRangeRow row) {
  const Range& r = rangeRow(ranges, row);
  return s.typed(r.low, r.high);
}

TEST(SaturatedOilTranscription, BubblePointGasOilRatioAndBoOverEachDataSet) {
  for (const Correlation& c : kCorrelations) {
    SCOPED_TRACE(c.name);
    sweep([&c](Sweep& s) {
      const float gg = drawn(s, c.ranges, SaturatedOilRangeRow::gasGravity);
      const float api = drawn(s, c.ranges, SaturatedOilRangeRow::oilGravity);
      const float t = drawn(s, c.ranges, SaturatedOilRangeRow::temperature);
      const float rs = drawn(s, c.ranges, SaturatedOilRangeRow::solutionGasOilRatio);
      const float p = drawn(s, c.ranges, SaturatedOilRangeRow::pressure);
      const Computed<float> pb =
          c.pb({.gasGravity = gg, .oilGravity = api, .temperature = t, .initialGasOilRatio = rs});
      const double expectedPb = c.pbOf(gg, api, t, rs);
      s.same("Pb computed", pb.ok(), expectedPb > 0);
      if (pb.ok()) s.same("Pb", pb.value, stored(expectedPb));
      const Computed<float> rsAtP = c.rs({.gasGravity = gg, .oilGravity = api, .temperature = t, .pressure = p});
      s.same("Rs computed", rsAtP.ok(), true);
      s.same("Rs", rsAtP.value, stored(c.rsOf(gg, api, t, p)));
      const Computed<float> bo =
          c.bo({.gasGravity = gg, .oilGravity = api, .temperature = t, .solutionGasOilRatio = rs});
      s.same("Bo computed", bo.ok(), true);
      s.same("Bo", bo.value, stored(c.boOf(gg, api, t, rs)));
    });
  }
}

TEST(SaturatedOilTranscription, DeadOilViscosities) {
  sweep([](Sweep& s) {
    const double t = s.typed(50, 300);
    const double api = s.typed(20.1, 48.1);
    const double a = 10.313 * std::log10(t) - 36.447;
    const Computed<float> mu = glasoDeadOilViscosity({.oilGravity = static_cast<float>(api),
                                                      .temperature = static_cast<float>(t)});
    s.same("Glaso computed", mu.ok(), true);
    s.same("Glaso", mu.value, stored(3.141e10 * std::pow(t, -3.444) * std::pow(std::log10(api), a)));
  });
  sweep([](Sweep& s) {
    const double t = s.typed(59, 176);
    const double api = s.typed(5, 58);
    const Computed<float> mu = egbogahNgDeadOilViscosity({.oilGravity = static_cast<float>(api),
                                                          .temperature = static_cast<float>(t)});
    s.same("Egbogah-Ng computed", mu.ok(), true);
    s.same("Egbogah-Ng", mu.value,
           stored(std::pow(10.0, std::pow(10.0, 1.8653 - 0.025086 * api - 0.5644 * std::log10(t))) - 1));
  });
}

// ---- Values worked out by hand ----------------------------------------------
// One oil (gas gravity 0.75, 30 deg API, 180 deg F, Rsb 500 scf/STB) through
// each correlation, computed in double precision apart from the program. The
// gas/oil ratio at the correlation's own Pb comes back to within 0.1 % of
// 500: each relation is the other read backwards, with rounded constants.
TEST(SaturatedOilSteps, OneOilThroughEachCorrelation) {
  const struct {
    Result<SaturatedOilBubblePointResult> (*pb)(const SaturatedOilBubblePointInputs&);
    Result<SaturatedOilGasOilRatioResult> (*rs)(const SaturatedOilGasOilRatioInputs&);
    Result<SaturatedOilFvfOfRsResult> (*bo)(const SaturatedOilFvfOfRsInputs&);
    double bubblePoint, gasOilRatioThere, oilFvf;
  } cases[] = {
      {standingBubblePointStep, standingGasOilRatioStep, standingOilFvfStep, 2444.6262978623085,
       499.94798438444485, 1.2806802007890123},
      {glasoBubblePointStep, glasoGasOilRatioStep, glasoOilFvfStep, 2864.5579447649434, 500.1147137826728,
       1.2543969834017723},
      {petroskyFarshadBubblePointStep, petroskyFarshadGasOilRatioStep, petroskyFarshadOilFvfStep,
       2863.7786747289592, 499.8894419176047, 1.2758634343658302},
  };
  for (const auto& c : cases) {
    const auto pb = c.pb({.gasGravity = 0.75f, .oilGravity = 30, .temperature = 180, .initialGasOilRatio = 500});
    ASSERT_TRUE(pb.ok()) << pb.diagnostic().screenText;
    EXPECT_NEAR(pb->bubblePointPressure, c.bubblePoint, 1e-6 * c.bubblePoint);
    const auto rs = c.rs(
        {.gasGravity = 0.75f, .oilGravity = 30, .temperature = 180, .pressure = static_cast<float>(c.bubblePoint)});
    ASSERT_TRUE(rs.ok()) << rs.diagnostic().screenText;
    EXPECT_NEAR(rs->solutionGasOilRatio, c.gasOilRatioThere, 1e-5 * 500);
    EXPECT_NEAR(rs->solutionGasOilRatio, 500, 0.5);
    const auto bo = c.bo({.gasGravity = 0.75f, .oilGravity = 30, .temperature = 180, .solutionGasOilRatio = 500});
    ASSERT_TRUE(bo.ok()) << bo.diagnostic().screenText;
    EXPECT_NEAR(bo->saturatedOilFvf, c.oilFvf, 1e-6);
  }
}

TEST(DeadOilViscosityOfOtherCorrelations, OneOilAndItsRanges) {
  // 35 deg API, worked out by hand in double precision: Glaso at 180 deg F.
  const auto glaso = glasoDeadOilViscosityStep({.oilGravity = 35, .temperature = 180});
  ASSERT_TRUE(glaso.ok());
  EXPECT_NEAR(glaso->deadOilViscosity, 1.7446398939686614, 1e-6);
  // Egbogah-Ng at 150 deg F, inside its data.
  const auto egbogah = egbogahNgDeadOilViscosityStep({.oilGravity = 35, .temperature = 150});
  ASSERT_TRUE(egbogah.ok());
  EXPECT_NEAR(egbogah->deadOilViscosity, 2.7519244540380625, 1e-6);

  const struct {
    Result<DeadOilViscosityStepResult> (*step)(const DeadOilViscosityInputs&);
    DeadOilViscosityInputs in;
    const char* text;
    Quantity quantity;
  } refusals[] = {
      {glasoDeadOilViscosityStep, {.oilGravity = 35, .temperature = 49.9f},
       "ERROR in Glaso dead oil viscosity: T= 49.9   Not in range 50 to 300.", Quantity::temperature},
      // The temperature first: both out, only it is named.
      {glasoDeadOilViscosityStep, {.oilGravity = 50, .temperature = 301},
       "ERROR in Glaso dead oil viscosity: T= 301   Not in range 50 to 300.", Quantity::temperature},
      {glasoDeadOilViscosityStep, {.oilGravity = 20, .temperature = 150},
       "ERROR in Glaso dead oil viscosity: Oil grav. = 20   Not in range 20.1 to 48.1", Quantity::oilGravity},
      {egbogahNgDeadOilViscosityStep, {.oilGravity = 35, .temperature = 177},
       "ERROR in Egbogah-Ng dead oil viscosity: T= 177   Not in range 59 to 176.", Quantity::temperature},
      {egbogahNgDeadOilViscosityStep, {.oilGravity = std::numeric_limits<float>::quiet_NaN(), .temperature = 100},
       "ERROR in Egbogah-Ng dead oil viscosity: Oil grav. =NaN  Not in range 5 to 58.", Quantity::oilGravity},
  };
  for (const auto& c : refusals) {
    const auto r = c.step(c.in);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.diagnostic().screenText, c.text);
    EXPECT_EQ(r.diagnostic().quantity, c.quantity);
    EXPECT_EQ(r.diagnostic().problem, Problem::outOfRange);
  }
  // Both bounds are taken.
  EXPECT_TRUE(egbogahNgDeadOilViscosityStep({.oilGravity = 5, .temperature = 59}).ok());
  EXPECT_TRUE(glasoDeadOilViscosityStep({.oilGravity = 48.1f, .temperature = 300}).ok());
}

// ---- Ranges and refusals ----------------------------------------------------

TEST(SaturatedOilSteps, EachRangeRefusesJustOutsideAndTakesItsBounds) {
  const struct {
    const char* name;
    const SaturatedOilRanges& ranges;
    Result<SaturatedOilBubblePointResult> (*pb)(const SaturatedOilBubblePointInputs&);
    Result<SaturatedOilGasOilRatioResult> (*rs)(const SaturatedOilGasOilRatioInputs&);
    Result<SaturatedOilFvfOfRsResult> (*bo)(const SaturatedOilFvfOfRsInputs&);
  } correlations[] = {
      {"Standing", kStandingRanges, standingBubblePointStep, standingGasOilRatioStep, standingOilFvfStep},
      {"Glaso", kGlasoRanges, glasoBubblePointStep, glasoGasOilRatioStep, glasoOilFvfStep},
      {"Petrosky-Farshad", kPetroskyFarshadRanges, petroskyFarshadBubblePointStep, petroskyFarshadGasOilRatioStep,
       petroskyFarshadOilFvfStep},
  };
  for (const auto& c : correlations) {
    SCOPED_TRACE(c.name);
    const auto mid = [&c](SaturatedOilRangeRow row) {
      const Range& r = rangeRow(c.ranges, row);
      return static_cast<float>((r.low + r.high) / 2);
    };
    const float gg = mid(SaturatedOilRangeRow::gasGravity);
    const float api = mid(SaturatedOilRangeRow::oilGravity);
    const float t = mid(SaturatedOilRangeRow::temperature);
    const float rsb = mid(SaturatedOilRangeRow::initialGasOilRatio);
    const float p = mid(SaturatedOilRangeRow::pressure);
    ASSERT_TRUE(c.pb({.gasGravity = gg, .oilGravity = api, .temperature = t, .initialGasOilRatio = rsb}).ok());
    ASSERT_TRUE(c.rs({.gasGravity = gg, .oilGravity = api, .temperature = t, .pressure = p}).ok());
    ASSERT_TRUE(c.bo({.gasGravity = gg, .oilGravity = api, .temperature = t, .solutionGasOilRatio = rsb}).ok());

    // Each row at its bounds is taken; just outside (and NaN) it is refused
    // with its own message, by the step that reads it.
    for (std::size_t k = 0; k < c.ranges.size(); ++k) {
      const auto row = static_cast<SaturatedOilRangeRow>(k);
      const Range& range = c.ranges[k];
      const float low = static_cast<float>(range.low);
      const float high = static_cast<float>(range.high);
      for (const float v : {low, high, std::nextafter(low, -1e9f), std::nextafter(high, 1e9f),
                            std::numeric_limits<float>::quiet_NaN()}) {
        const double value = v;
        // The bounds as typed are inside.
        const bool inside = low <= v && v <= high;
        if (v == low || v == high) {
          EXPECT_TRUE(inRange(range, v)) << k;
        }
        SaturatedOilBubblePointInputs pbIn{.gasGravity = gg, .oilGravity = api, .temperature = t,
                                           .initialGasOilRatio = rsb};
        SaturatedOilGasOilRatioInputs rsIn{.gasGravity = gg, .oilGravity = api, .temperature = t, .pressure = p};
        SaturatedOilFvfOfRsInputs boIn{.gasGravity = gg, .oilGravity = api, .temperature = t,
                                       .solutionGasOilRatio = rsb};
        std::optional<Diagnostic> refusal;
        switch (row) {
          case SaturatedOilRangeRow::temperature:
            pbIn.temperature = rsIn.temperature = boIn.temperature = v;
            break;
          case SaturatedOilRangeRow::oilGravity:
            pbIn.oilGravity = rsIn.oilGravity = boIn.oilGravity = v;
            break;
          case SaturatedOilRangeRow::gasGravity:
            pbIn.gasGravity = rsIn.gasGravity = boIn.gasGravity = v;
            break;
          case SaturatedOilRangeRow::initialGasOilRatio: pbIn.initialGasOilRatio = v; break;
          case SaturatedOilRangeRow::pressure: rsIn.pressure = v; break;
          case SaturatedOilRangeRow::solutionGasOilRatio: boIn.solutionGasOilRatio = v; break;
          case SaturatedOilRangeRow::count: break;
        }
        const auto pb = c.pb(pbIn);
        const auto rs = c.rs(rsIn);
        const auto bo = c.bo(boIn);
        const bool readByPb = k <= 3;
        const bool readByRs = k <= 2 || row == SaturatedOilRangeRow::pressure;
        const bool readByBo = k <= 2 || row == SaturatedOilRangeRow::solutionGasOilRatio;
        EXPECT_EQ(pb.ok(), inside || !readByPb) << k << " " << value;
        EXPECT_EQ(rs.ok(), inside || !readByRs) << k << " " << value;
        EXPECT_EQ(bo.ok(), inside || !readByBo) << k << " " << value;
        for (const Diagnostic* d : {pb.ok() ? nullptr : &pb.diagnostic(), rs.ok() ? nullptr : &rs.diagnostic(),
                                    bo.ok() ? nullptr : &bo.diagnostic()}) {
          if (d == nullptr) continue;
          EXPECT_EQ(d->problem, Problem::outOfRange);
          EXPECT_EQ(d->quantity, range.quantity);
          EXPECT_EQ(d->screenText, std::string(range.head) + messageNumber(v) + std::string(range.tail));
        }
      }
    }
  }
}

TEST(SaturatedOilSteps, MessagesNameTheCorrelationAndTheRange) {
  const auto t = standingBubblePointStep({.gasGravity = 0.75f, .oilGravity = 30, .temperature = 99,
                                          .initialGasOilRatio = 500});
  ASSERT_FALSE(t.ok());
  EXPECT_EQ(t.diagnostic().screenText, "ERROR in Standing: T= 99   Not in range 100 to 258.");
  EXPECT_EQ(t.diagnostic().plain(), "temperature 99 deg F is outside 100 to 258 deg F");
  const auto p = petroskyFarshadGasOilRatioStep({.gasGravity = 0.7f, .oilGravity = 30, .temperature = 200,
                                                 .pressure = 6600});
  ASSERT_FALSE(p.ok());
  EXPECT_EQ(p.diagnostic().screenText, "ERROR in Petrosky-Farshad: P= 6600   Not in range 14.7 to 6523.");
  const auto g = glasoOilFvfStep({.gasGravity = 0.7f, .oilGravity = 30, .temperature = 200,
                                  .solutionGasOilRatio = 89});
  ASSERT_FALSE(g.ok());
  EXPECT_EQ(g.diagnostic().screenText, "ERROR in Glaso: Rs= 89   Not in range 90 to 2637.");
}

TEST(SaturatedOilSteps, ABubblePointBelowZeroIsRefusedNotGiven) {
  // Standing at its lowest Rsb, lightest oil and coldest temperature: 18.2
  // ((20 / .95)^0.83 10^-0.7065 - 1.4) is above 0, so the formula's own
  // refusal is met only outside the ranges, through the pure function.
  const Computed<float> low = standingBubblePoint({.gasGravity = 0.95f, .oilGravity = 63.8f, .temperature = 100,
                                                   .initialGasOilRatio = 1});
  EXPECT_FALSE(low.ok());
  const Computed<float> pf = petroskyFarshadBubblePoint({.gasGravity = 0.7f, .oilGravity = 40, .temperature = 150,
                                                         .initialGasOilRatio = 10});
  EXPECT_FALSE(pf.ok());
  // Glaso's gas/oil ratio beyond the top of its parabola (about 19,300 psia).
  EXPECT_FALSE(glasoGasOilRatio({.gasGravity = 0.7f, .oilGravity = 30, .temperature = 200, .pressure = 20000}).ok());
  EXPECT_TRUE(glasoGasOilRatio({.gasGravity = 0.7f, .oilGravity = 30, .temperature = 200, .pressure = 19000}).ok());
}

// ---- The live and undersaturated forms from any dead-oil viscosity ---------

TEST(ViscosityOfAnyDeadOil, LiveAndUndersaturatedFormsTakeTheGivenDeadOilViscosity) {
  // Beggs-Robinson's live form and Vazquez-Beggs's undersaturated one,
  // worked out in double precision with A, B and m stored.
  const double rs = 400;
  const double muOd = 1.7446399f;  // Glaso's, 35 deg API at 180 deg F
  const double b = stored(5.44 * std::pow(rs + 150, -0.338));
  const double a = stored(10.715 * std::pow(rs + 100, -0.515));
  const double muOb = stored(a * std::pow(muOd, b));
  const auto live = saturatedViscosityOfDeadOilStep({.oilGravity = 35, .temperature = 180, .pressure = 2000,
                                                     .solutionGasOilRatio = 400,
                                                     .deadOilViscosity = static_cast<float>(muOd)});
  ASSERT_TRUE(live.ok()) << live.diagnostic().screenText;
  EXPECT_EQ(live->liveOilViscosity, static_cast<float>(muOb));

  const double p = 4000;
  const double pb = 2000;
  const double m = stored(2.6 * std::pow(p, 1.187) * std::exp(-8.98e-05 * p - 11.513));
  const auto above = undersaturatedViscosityOfDeadOilStep({.oilGravity = 35, .gasGravity = 0.75f, .pressure = 4000,
                                                           .bubblePointPressure = 2000, .initialGasOilRatio = 400,
                                                           .deadOilViscosity = static_cast<float>(muOd)});
  ASSERT_TRUE(above.ok()) << above.diagnostic().screenText;
  EXPECT_EQ(above->liveOilViscosity, static_cast<float>(muOb));
  EXPECT_EQ(above->undersaturatedOilViscosity, static_cast<float>(stored(muOb * std::pow(p / pb, m))));
}

TEST(ViscosityOfAnyDeadOil, TheChecksOfTheFormsStand) {
  const auto rs = saturatedViscosityOfDeadOilStep({.oilGravity = 35, .temperature = 180, .pressure = 2000,
                                                   .solutionGasOilRatio = 2100, .deadOilViscosity = 2});
  ASSERT_FALSE(rs.ok());
  EXPECT_EQ(rs.diagnostic().screenText, " Oil/gas ratio = 2100   Not in range 20 to 2070.");
  const auto below = undersaturatedViscosityOfDeadOilStep({.oilGravity = 35, .gasGravity = 0.75f, .pressure = 1500,
                                                           .bubblePointPressure = 2000, .initialGasOilRatio = 400,
                                                           .deadOilViscosity = 2});
  ASSERT_FALSE(below.ok());
  EXPECT_EQ(below.diagnostic().screenText,
            "ERROR in sub17, Bubble Pt. P =  2000 , You entered P=  1500  below Bub. Pt.");
  const auto gravity = undersaturatedViscosityOfDeadOilStep({.oilGravity = 35, .gasGravity = 1.4f, .pressure = 4000,
                                                             .bubblePointPressure = 2000, .initialGasOilRatio = 400,
                                                             .deadOilViscosity = 2});
  ASSERT_FALSE(gravity.ok());
  EXPECT_EQ(gravity.diagnostic().quantity, Quantity::gasGravity);
  // A negative dead-oil viscosity leaves no live one.
  const auto negative = undersaturatedViscosityOfDeadOilStep({.oilGravity = 35, .gasGravity = 0.75f,
                                                              .pressure = 4000, .bubblePointPressure = 2000,
                                                              .initialGasOilRatio = 400, .deadOilViscosity = -1});
  ASSERT_FALSE(negative.ok());
  EXPECT_EQ(negative.diagnostic().problem, Problem::notComputable);
}

}  // namespace
}  // namespace marola
