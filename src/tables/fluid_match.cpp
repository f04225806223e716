#include "tables/fluid_match.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "oil/bubble_point.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/oil_viscosity.hpp"
#include "input/working_variables.hpp"
#include "oil/range_checks.hpp"
#include "tables/table_keywords.hpp"

namespace marola {

namespace {

using Q = Quantity;

bool inWindow(double factor) { return kLowestMatchFactor <= factor && factor <= kHighestMatchFactor; }

// A measured or correlated value as typed back (shortest), a factor to three
// digits.
std::string shortText(double v) { return shortestText(static_cast<float>(v)); }
std::string factorText(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3g", v);
  return buffer;
}

// A value held in field units as `system` writes it, with its unit: a
// measured one as typed (shortest) in field units, any to six digits
// otherwise.
std::string inUnits(double fieldValue, Measure measure, UnitSystem system, bool typed) {
  const double v = fromField(measure, fieldValue, system);
  std::string text;
  if (typed && system == UnitSystem::field) {
    text = shortText(v);
  } else {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    text = buffer;
  }
  const std::string_view unit = unitName(measure, system);
  return unit.empty() ? text : text + " " + std::string(unit);
}

// "measured Rsb 2500 scf/STB is 3.21 times the correlation's 779.297
// scf/STB at Pb 4014.7 psia; a match takes 0.5 to 2 times the
// correlation's value"
Diagnostic factorRefusal(Quantity q, float measured, std::string measuredText, double factor,
                         std::string correlationText) {
  std::string text = "measured " + std::move(measuredText) + " is " + factorText(factor) + " times the correlation's " +
                     std::move(correlationText) + "; a match takes " + shortText(kLowestMatchFactor) + " to " +
                     shortText(kHighestMatchFactor) + " times the correlation's value";
  return problemDiagnostic(Problem::invalid, q, measured, std::move(text));
}

Diagnostic invalid(Quantity q, float value, std::string text) {
  return problemDiagnostic(Problem::invalid, q, value, std::move(text));
}

}  // namespace

Result<FluidMatch> matchFluid(const TableFluid& fluid, const OilOfFluid& oil, const MeasuredBubblePoint& m,
                              UnitSystem system) {
  const auto measured = [system](double v, Measure measure) { return inUnits(v, measure, system, true); };
  const auto computed = [system](double v, Measure measure) { return inUnits(v, measure, system, false); };
  FluidMatch match;
  const bool givenPb = m.pressure != 0;
  const bool givenRsb = m.solutionGasOilRatio != 0;
  if (!givenPb && !givenRsb) {
    return invalid(Q::bubblePointPressure, 0,
                   "the bubble-point pressure or the initial gas/oil ratio (or both) must be given");
  }
  if (givenPb && !(m.pressure > 0 && std::isfinite(m.pressure))) {
    return invalid(Q::bubblePointPressure, m.pressure, "measured Pb must be above 0");
  }
  if (givenRsb && !(m.solutionGasOilRatio > 0 && std::isfinite(m.solutionGasOilRatio))) {
    return invalid(Q::initialGasOilRatio, m.solutionGasOilRatio, "measured Rsb must be above 0");
  }

  // Pb and Rsb: the correlation's Rs at the measured Pb, or its Pb of the
  // measured Rsb.
  if (givenPb) {
    const Result<BubblePoint> atPb = bubblePointAtPressure(fluid, m.pressure);
    if (!atPb) return atPb.diagnostic();
    match.correlationBubblePoint = m.pressure;
    match.correlationGasOilRatio = atPb->solutionGasOilRatio;
    match.bubble = *atPb;
    if (givenRsb) {
      const double k = static_cast<double>(m.solutionGasOilRatio) / atPb->solutionGasOilRatio;
      if (!inWindow(k)) {
        return factorRefusal(Q::initialGasOilRatio, m.solutionGasOilRatio,
                             "Rsb " + measured(m.solutionGasOilRatio, M::gasOilRatio), k,
                             computed(atPb->solutionGasOilRatio, M::gasOilRatio) + " at Pb " +
                                 measured(m.pressure, M::pressure));
      }
      match.gasOilRatioFactor = k;
      match.bubble.solutionGasOilRatio = m.solutionGasOilRatio;
    }
  } else {
    const Result<BubblePoint> ofRsb = bubblePointOfRatio(fluid, m.solutionGasOilRatio);
    if (!ofRsb) return ofRsb.diagnostic();
    match.correlationBubblePoint = ofRsb->pressure;
    match.correlationGasOilRatio = m.solutionGasOilRatio;
    match.bubble = *ofRsb;
  }
  const float rsb = match.bubble.solutionGasOilRatio;

  // Bob: the correlation's Bo of Rsb, and f on Bo - 1.
  const SaturatedOilFvfResult bo = saturatedOilFvf(rsb, fluid.temperatureF, fluid.oilGravity, oil.correctedGasGravity);
  if (!bo.ok()) return problemDiagnostic(Problem::notComputable, Q::oilFvf, NAN, "");
  match.correlationOilFvf = bo.oilFvf;
  match.bubblePointOilFvf = bo.oilFvf;
  if (m.oilFvf != 0) {
    if (!(m.oilFvf > 1 && std::isfinite(m.oilFvf))) {
      return invalid(Q::bubblePointOilFvf, m.oilFvf, "measured Bob " + measured(m.oilFvf, M::liquidFvf) + " must be above 1");
    }
    const double f = (static_cast<double>(m.oilFvf) - 1) / (static_cast<double>(bo.oilFvf) - 1);
    if (!(bo.oilFvf > 1) || !inWindow(f)) {
      return factorRefusal(Q::bubblePointOilFvf, m.oilFvf, "Bob " + measured(m.oilFvf, M::liquidFvf) + " (Bob - 1)",
                           f,
                           "Bob - 1 (its Bob " + computed(bo.oilFvf, M::liquidFvf) + " at Rsb " +
                               computed(rsb, M::gasOilRatio) + ")");
    }
    match.oilFvfFactor = f;
    match.bubblePointOilFvf = m.oilFvf;
  }

  // mu_ob: the live-oil form at Rsb; the dead-oil viscosity that gives the
  // measured value there.
  if (m.oilViscosity != 0) {
    if (!(m.oilViscosity > 0 && std::isfinite(m.oilViscosity))) {
      return invalid(Q::bubblePointOilViscosity, m.oilViscosity, "measured mu_ob must be above 0");
    }
    const Result<float> mu = saturatedOilViscosityAt(oil, match.bubble.pressure, rsb);
    if (!mu) return mu.diagnostic();
    const LiveOilViscosityResult live = liveOilViscosity(rsb, oil.deadOilViscosity);
    const double ratio = static_cast<double>(m.oilViscosity) / *mu;
    if (!inWindow(ratio)) {
      return factorRefusal(Q::bubblePointOilViscosity, m.oilViscosity,
                           "mu_ob " + measured(m.oilViscosity, M::viscosity), ratio,
                           computed(*mu, M::viscosity) + " at Rsb " + computed(rsb, M::gasOilRatio));
    }
    match.deadOilViscosityFactor = std::pow(ratio, 1.0 / live.b);
    match.correlationViscosity = *mu;
    match.bubblePointViscosity = m.oilViscosity;
  } else {
    const Result<float> mu = saturatedOilViscosityAt(oil, match.bubble.pressure, rsb);
    if (mu) match.correlationViscosity = match.bubblePointViscosity = *mu;
  }
  match.matched = (givenPb && givenRsb) || m.oilFvf != 0 || m.oilViscosity != 0;
  return match;
}

OilOfFluid matchedOil(const OilOfFluid& oil, const FluidMatch& match) {
  OilOfFluid out = oil;
  out.deadOilViscosity = toSingle(oil.deadOilViscosity * match.deadOilViscosityFactor);
  return out;
}

Result<SaturatedOilFvf> matchedSaturatedOilFvfAt(const TableFluid& fluid, const OilOfFluid& oil,
                                                 const FluidMatch& match, float pressure) {
  const Result<SaturatedOilFvf> own = saturatedOilFvfAt(fluid, oil, pressure);
  if (!own || !match.matched) return own;
  if (pressure == match.bubble.pressure) {
    return SaturatedOilFvf{match.bubble.solutionGasOilRatio, match.bubblePointOilFvf};
  }
  const float rs = toSingle(own->solutionGasOilRatio * match.gasOilRatioFactor);
  const SaturatedOilFvfResult bo = saturatedOilFvf(rs, fluid.temperatureF, fluid.oilGravity, oil.correctedGasGravity);
  if (!bo.ok()) return problemDiagnostic(Problem::notComputable, Quantity::oilFvf, NAN, "");
  const float matchedBo = toSingle(1 + match.oilFvfFactor * (static_cast<double>(bo.oilFvf) - 1));
  return SaturatedOilFvf{rs, matchedBo};
}

}  // namespace marola
