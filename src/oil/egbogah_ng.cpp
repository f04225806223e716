#include "oil/egbogah_ng.hpp"

#include <cmath>

namespace marola {

Computed<float> egbogahNgDeadOilViscosity(const DeadOilViscosityInputs& in) {
  if (!(in.temperature > 0)) return withFault(Computed<float>{}, Fault::notComputable);
  const double logLog = 1.8653 - 0.025086 * in.oilGravity - 0.5644 * std::log10(static_cast<double>(in.temperature));
  return singlePrecision(std::pow(10.0, std::pow(10.0, logLog)) - 1);
}

Result<DeadOilViscosityStepResult> egbogahNgDeadOilViscosityStep(const DeadOilViscosityInputs& in) {
  return deadOilViscosityStepOf(kEgbogahNgRanges, "Egbogah-Ng dead oil viscosity", egbogahNgDeadOilViscosity, in);
}

}  // namespace marola
