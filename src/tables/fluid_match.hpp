#pragma once

#include "input/diagnostic.hpp"
#include "tables/table_fluid.hpp"

namespace marola {

// The oil of a set of tables matched to its laboratory report: the measured
// bubble-point pressure Pb, the solution gas/oil ratio at it Rsb, the oil
// formation volume factor at it Bob and the oil viscosity at it mu_ob, any
// of them. The correlations keep their shape and are tuned by one factor
// each, so that they pass through the measured values at the bubble point:
// the adjustment of a correlation to a fluid's own laboratory data that
// El-Banbi, Alzahabi and El-Maraghi describe for black oils ("PVT Property
// Correlations: Selection and Estimation", Gulf Professional Publishing,
// 2018, chapter 7: the correlation's curve shifted or scaled onto the
// measured point, then used for the pressures the report does not cover):
//   Rs(P)   = k Rs_corr(P),             k = Rsb / Rs_corr(Pb)
//   Bo(Rs)  = 1 + f (Bo_corr(Rs) - 1),  f = (Bob - 1) / (Bo_corr(Rsb) - 1)
//   mu_od   = g mu_od,corr,             g = (mu_ob / mu_o,corr(Rsb))^(1 / B(Rsb))
// where mu_o,corr is the Beggs-Robinson live-oil form A(Rs) mu_od^B(Rs): the
// dead-oil viscosity is the one that gives the measured mu_ob at Rsb (a
// measured dead-oil viscosity replaces the correlation's, and this is the
// dead-oil viscosity the report's mu_ob implies). The multiplier on Rs keeps
// Rs at 0 at no pressure and rising as P^C2; the scaling of Bo - 1 keeps Bo
// at 1 for a dead oil at 60 deg F; both keep the correlations' order. Above
// the bubble point the oil is compressed from the matched Bob and mu_ob by
// the undersaturated correlations, as an unmatched one is.
//
// With Pb alone, Rsb is the correlation's Rs at it (k = 1); with Rsb alone,
// Pb is the correlation's bubble point of it. With neither, nothing is
// matched.

// What the report gives; 0 for a value it does not give.
struct MeasuredBubblePoint {
  float pressure = 0;             // Pb, psia
  float solutionGasOilRatio = 0;  // Rsb, scf/STB
  float oilFvf = 0;               // Bob, bbl/STB
  float oilViscosity = 0;         // mu_ob, cp
};

// The factors a measured value may ask of a correlation: a factor of two
// either way. The published correlations' scatter on their own data (about
// 10 to 30 % in Rs and the viscosity, a few % in Bo - 1, in Vazquez and
// Beggs's and Beggs and Robinson's papers) is well inside it; a report
// further off than that is of another kind of fluid, or in other units.
inline constexpr double kLowestMatchFactor = 0.5;
inline constexpr double kHighestMatchFactor = 2.0;

struct FluidMatch {
  BubblePoint bubble;                 // the matched Pb and Rsb
  double gasOilRatioFactor = 1;       // k
  double oilFvfFactor = 1;            // f
  double deadOilViscosityFactor = 1;  // g
  float bubblePointOilFvf = 0;        // the matched Bob
  float bubblePointViscosity = 0;     // the matched mu_ob
  // The correlations' own values at the matched bubble point, for the
  // header: Rs at the measured Pb (or Pb of the measured Rsb), Bo and the
  // viscosity at Rsb.
  float correlationBubblePoint = 0;
  float correlationGasOilRatio = 0;
  float correlationOilFvf = 0;
  float correlationViscosity = 0;
  bool matched = false;  // anything measured beyond Pb or Rsb alone
};

// The match, or the refusal of a measured value the correlations cannot
// honour: one whose factor is outside kLowestMatchFactor to
// kHighestMatchFactor (named with the correlation's value and the window),
// a Bob not above 1, a Pb outside the oil correlations' pressure range, an
// Rsb outside the live-oil viscosity's range when mu_ob is measured.
// `oil` is the unmatched oil of the fluid (oilOfFluid). The refusals'
// words give the values in the units of `system`.
Result<FluidMatch> matchFluid(const TableFluid& fluid, const OilOfFluid& oil, const MeasuredBubblePoint& measured,
                              UnitSystem system = UnitSystem::field);

// The oil with its dead-oil viscosity matched: the viscosity functions of
// table_fluid.hpp then give the matched live-oil viscosity.
OilOfFluid matchedOil(const OilOfFluid& oil, const FluidMatch& match);

// Rs and Bo of the matched oil saturated at `pressure` (at most Pb), after
// the same range checks as saturatedOilFvfAt. At Pb they are Rsb and Bob
// exactly. An oil with nothing matched gives saturatedOilFvfAt's values as
// they are.
Result<SaturatedOilFvf> matchedSaturatedOilFvfAt(const TableFluid& fluid, const OilOfFluid& oil,
                                                 const FluidMatch& match, float pressure);

}  // namespace marola
