#pragma once

#include "input/diagnostic.hpp"
#include "tables/fluid_match.hpp"
#include "tables/table_fluid.hpp"

namespace marola {

// A black oil prepared once and evaluated at any pressure, as a simulator's
// PVT does: the fluid's inputs and what its report measured (any of Pb, Rsb,
// Bob, mu_ob; fluid_match.hpp) checked and matched when it is made, then the
// properties of the oil at its bubble point (Rs, Bo, viscosity saturated at
// or below Pb; above it Rs stays Rsb and the oil is compressed from Bob and
// mu_ob) and of the gas, each with its correlation's range checks: a value
// or the diagnostic of the first check that refused it. Field units:
// pressures psia, Rs scf/STB, Bo bbl/STB, Bg cu ft/scf, viscosities cp.
class BlackOil {
 public:
  // The oil, or the refusal of an input or a measured value (its words in
  // the units of `system`).
  static Result<BlackOil> make(const TableFluid& fluid, const MeasuredBubblePoint& measured,
                               UnitSystem system = UnitSystem::field);

  const TableFluid& fluid() const { return fluid_; }
  // The factors and the correlations' own values at the bubble point.
  const FluidMatch& match() const { return match_; }
  float bubblePointPressure() const { return match_.bubble.pressure; }
  float bubblePointGasOilRatio() const { return match_.bubble.solutionGasOilRatio; }

  Result<float> solutionGasOilRatio(float pressure) const;
  Result<float> oilFvf(float pressure) const;
  Result<float> oilViscosity(float pressure) const;
  Result<float> gasFvf(float pressure) const;
  Result<float> gasViscosity(float pressure) const;

 private:
  template <typename>
  friend class Result;
  BlackOil() = default;
  TableFluid fluid_;
  OilOfFluid oil_;      // unmatched: the Rs and Bo correlations' parts
  OilOfFluid matched_;  // its dead-oil viscosity matched
  FluidMatch match_;
  float compressibilityExponent_ = 0;
  GasCriticals criticals_;
  GasViscosityOfGas gas_;
};

}  // namespace marola
