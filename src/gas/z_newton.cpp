#include "gas/z_newton.hpp"

#include <string>

namespace marola {

Diagnostic zMethodNotConverged(std::string_view method, float reducedPressure) {
  return problemDiagnostic(Problem::notConverged, Quantity::reducedPressure, reducedPressure,
                           "ERROR: in " + std::string(method) + " Z, not converged in " +
                               std::to_string(kZMethodIterationLimit) + " iterations",
                           "", Next::endOption);
}

Diagnostic zMethodNotComputable(std::string_view method) {
  return problemDiagnostic(Problem::notComputable, Quantity::zFactor, std::numeric_limits<float>::quiet_NaN(),
                           notComputableText(std::string(method) + " Z", "Z"), "", Next::endOption);
}

}  // namespace marola
