#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "gas/z_factor.hpp"
#include "input/diagnostic.hpp"

namespace marola {

// Z factors of many points at once: the same ranges and the same Newton
// solve as zFactorStep, with the same results bit for bit (Z, the final
// density, the step count, and which points are refused and why). On a
// machine with AVX2 several points are solved side by side in vector
// registers, each lane taking the next point as soon as its own has
// converged; elsewhere the points are solved one after another.

enum class ZBatchStatus : std::uint8_t {
  solved,
  outOfRange,    // refused by the ranges: no solve was run
  notConverged,  // the solve ran and did not converge
};

struct ZBatchResult {
  float zFactor = 0;         // 0 unless solved
  float reducedDensity = 0;  // the final iterate (0 when out of range)
  int iterationCount = 0;
  ZBatchStatus status = ZBatchStatus::outOfRange;
  bool ok() const { return status == ZBatchStatus::solved; }
};

// Solves the points (reducedTemperature[i], reducedPressure[i]) for every i
// below out.size(). Throws std::length_error when either input holds fewer
// points than out. Allocates nothing.
void zFactorBatch(std::span<const float> reducedTemperature, std::span<const float> reducedPressure,
                  std::span<ZBatchResult> out);

// What zFactorStep refuses a point with, for a result that is not ok():
// the range it fails, or "Zfac not converged in  60 iterations".
Diagnostic zBatchDiagnostic(float reducedTemperature, float reducedPressure, const ZBatchResult& result);

// The way zFactorBatch solves on this machine. MAROLA_NO_SIMD=1 in the
// environment (read at the first batch), or forceScalarZBatch(true), makes
// it the point-by-point solve.
enum class ZBatchPath { scalar, avx2 };
ZBatchPath zBatchPath();
void forceScalarZBatch(bool scalarOnly);

}  // namespace marola
