#include "tables/black_oil.hpp"

namespace marola {

Result<BlackOil> BlackOil::make(const TableFluid& fluid, const MeasuredBubblePoint& measured, UnitSystem system) {
  BlackOil b;
  b.fluid_ = fluid;
  const Result<OilOfFluid> oil = oilOfFluid(fluid);
  if (!oil) return oil.diagnostic();
  b.oil_ = *oil;
  const Result<FluidMatch> match = matchFluid(fluid, *oil, measured, system);
  if (!match) return match.diagnostic();
  b.match_ = *match;
  b.matched_ = matchedOil(*oil, *match);
  const Result<float> exponent = compressibilityExponent(fluid, *oil, match->bubble);
  if (!exponent) return exponent.diagnostic();
  b.compressibilityExponent_ = *exponent;
  const Result<GasCriticals> criticals = gasCriticalsOf(fluid);
  if (!criticals) return criticals.diagnostic();
  b.criticals_ = *criticals;
  b.gas_ = gasViscosityOfFluid(fluid);
  return b;
}

Result<float> BlackOil::solutionGasOilRatio(float pressure) const {
  if (pressure >= match_.bubble.pressure) return match_.bubble.solutionGasOilRatio;
  const Result<SaturatedOilFvf> s = matchedSaturatedOilFvfAt(fluid_, oil_, match_, pressure);
  if (!s) return s.diagnostic();
  return s->solutionGasOilRatio;
}

Result<float> BlackOil::oilFvf(float pressure) const {
  if (pressure > match_.bubble.pressure) {
    return undersaturatedOilFvfAt(match_.bubble, match_.bubblePointOilFvf, compressibilityExponent_, pressure);
  }
  const Result<SaturatedOilFvf> s = matchedSaturatedOilFvfAt(fluid_, oil_, match_, pressure);
  if (!s) return s.diagnostic();
  return s->oilFvf;
}

Result<float> BlackOil::oilViscosity(float pressure) const {
  if (pressure > match_.bubble.pressure) {
    return undersaturatedOilViscosityAt(fluid_, match_.bubble, match_.bubblePointViscosity, pressure);
  }
  if (pressure == match_.bubble.pressure && match_.bubblePointViscosity > 0) return match_.bubblePointViscosity;
  const Result<SaturatedOilFvf> s = matchedSaturatedOilFvfAt(fluid_, oil_, match_, pressure);
  if (!s) return s.diagnostic();
  return saturatedOilViscosityAt(matched_, pressure, s->solutionGasOilRatio);
}

Result<float> BlackOil::gasFvf(float pressure) const { return gasFvfAt(fluid_, criticals_, pressure); }

Result<float> BlackOil::gasViscosity(float pressure) const {
  return gasViscosityAt(fluid_, criticals_, gas_, pressure);
}

}  // namespace marola
