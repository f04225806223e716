#include "gas/z_factor_batch.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "gas/dranchuk_coefficients.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define MAROLA_Z_BATCH_AVX2 1
#endif

// This file is compiled with -ffp-contract=off: a multiply and an add fused
// into one rounding would give other results than the point-by-point solve.

namespace marola {

namespace {

bool solvable(float tr, float pr) {
  return inRange(kZReducedTemperatureRange, tr) && inRange(kZReducedPressureRange, pr) && inRange(kZSolvablePressureRange, pr);
}

ZBatchResult fromSolve(const ZSolve& z) {
  ZBatchResult r;
  r.reducedDensity = z.reducedDensity;
  r.iterationCount = z.iterationCount;
  if (z.ok()) {
    r.zFactor = z.zFactor;
    r.status = ZBatchStatus::solved;
  } else {
    r.status = ZBatchStatus::notConverged;
  }
  return r;
}

void solveOneByOne(const float* tr, const float* pr, ZBatchResult* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out[i] = solvable(tr[i], pr[i]) ? fromSolve(solveZ(tr[i], pr[i])) : ZBatchResult{};
}

// -1 not yet read, 0 vector path allowed, 1 scalar only.
std::atomic<int> scalarOnly{-1};

bool scalarForced() {
  int s = scalarOnly.load(std::memory_order_relaxed);
  if (s < 0) {
    const char* v = std::getenv("MAROLA_NO_SIMD");
    s = v && *v && std::strcmp(v, "0") != 0 ? 1 : 0;
    int expected = -1;
    if (!scalarOnly.compare_exchange_strong(expected, s, std::memory_order_relaxed)) s = expected;
  }
  return s == 1;
}

#ifdef MAROLA_Z_BATCH_AVX2

#define MAROLA_AVX2 __attribute__((target("avx2")))
#define MAROLA_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// Four doubles rounded to single precision and back: a value as the solve
// stores it.
MAROLA_AVX2_INLINE __m256d stored(__m256d v) { return _mm256_cvtps_pd(_mm256_cvtpd_ps(v)); }

MAROLA_AVX2_INLINE __m256d absolute(__m256d v) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), v); }

// exp(-a) for 0 <= a <= 80, to within a few units in the last place of a
// double, and a mask of the lanes whose value may round to another float
// than the library's exp gives: the lanes within 64 units of the last place
// of a halfway point between two floats, and those outside 0 .. 80 (NaN
// included). The caller takes the library's exp for those.
//
// exp(-a) = 2^k exp(r), k = nearest integer to -a / ln 2, r = -a - k ln 2
// (ln 2 in two parts, the first with enough trailing zeros that k times it
// is exact), |r| <= ln 2 / 2, exp(r) by its Taylor series to r^12 / 12!
// (the next term is below 2e-16), in Horner form.
MAROLA_AVX2_INLINE __m256d negativeExp(__m256d a, __m256d& unsure) {
  constexpr double kLn2High = 6.93147180369123816490e-01;  // 0x3fe62e42fee00000
  constexpr double kLn2Low = 1.90821492927058770002e-10;
  constexpr double kInvLn2 = 1.44269504088896338700e+00;
  // Added and taken away again, 1.5 2^52 rounds to an integer, which the
  // low bits of the sum then hold.
  constexpr double kShifter = 6755399441055744.0;
  const __m256d t = _mm256_sub_pd(_mm256_setzero_pd(), a);
  const __m256d shifted = _mm256_add_pd(_mm256_mul_pd(t, _mm256_set1_pd(kInvLn2)), _mm256_set1_pd(kShifter));
  const __m256d k = _mm256_sub_pd(shifted, _mm256_set1_pd(kShifter));
  const __m256d r = _mm256_sub_pd(_mm256_sub_pd(t, _mm256_mul_pd(k, _mm256_set1_pd(kLn2High))),
                                  _mm256_mul_pd(k, _mm256_set1_pd(kLn2Low)));
  // 1 / n! for n = 12 down to 2.
  constexpr double kInverseFactorial[] = {1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0, 1.0 / 362880.0,
                                          1.0 / 40320.0,     1.0 / 5040.0,     1.0 / 720.0,     1.0 / 120.0,
                                          1.0 / 24.0,        1.0 / 6.0,        0.5};
  __m256d p = _mm256_set1_pd(kInverseFactorial[0]);
#pragma GCC unroll 12
  for (int n = 1; n < 11; ++n) p = _mm256_add_pd(_mm256_mul_pd(p, r), _mm256_set1_pd(kInverseFactorial[n]));
  p = _mm256_add_pd(_mm256_mul_pd(p, r), _mm256_set1_pd(1.0));
  p = _mm256_add_pd(_mm256_mul_pd(p, r), _mm256_set1_pd(1.0));
  // 2^k from its exponent bits, k + 1023 in the low bits of the shifted sum
  // (k >= -116 here: a normal double).
  const __m256i scaleBits = _mm256_slli_epi64(_mm256_add_epi64(_mm256_castpd_si256(shifted), _mm256_set1_epi64x(1023)), 52);
  const __m256d y = _mm256_mul_pd(p, _mm256_castsi256_pd(scaleBits));
  // The 29 bits of the double below a float's last place, moved so that
  // 64 units below the half of that place reads 0 and 64 above it 128.
  const __m256i offset = _mm256_and_si256(_mm256_add_epi64(_mm256_castpd_si256(y), _mm256_set1_epi64x((1 << 28) + 64)),
                                          _mm256_set1_epi64x((1 << 29) - 1));
  const __m256i nearHalf = _mm256_cmpgt_epi64(_mm256_set1_epi64x(129), offset);
  const __m256d outside = _mm256_cmp_pd(a, _mm256_set1_pd(80.0), _CMP_NLE_UQ);
  unsure = _mm256_or_pd(_mm256_castsi256_pd(nearHalf), outside);
  return y;
}

// Lanes of the solve: four points a group, kGroups groups whose Newton
// steps are independent, so that the processor overlaps their chains.
constexpr int kGroups = 4;
constexpr int kLanes = 4 * kGroups;

struct Lanes {
  alignas(32) double cubeCoef[kLanes];
  alignas(32) double squareCoef[kLanes];
  alignas(32) double linearCoef[kLanes];  // Tr
  alignas(32) double expCoef[kLanes];
  alignas(32) double pressureTerm[kLanes];
  alignas(32) double density[kLanes];  // the iterate, a float
  alignas(32) double steps[kLanes];
  std::size_t point[kLanes];  // kNoPoint for an idle lane
};

constexpr std::size_t kNoPoint = static_cast<std::size_t>(-1);

// The points are taken a block at a time: the ranges checked, the solvable
// points gathered, and their coefficients and starting densities formed
// four at a time, as zCoefficients and zInitialDensity form them.
constexpr std::size_t kBlock = 256;

struct Feed {
  const float* tr;
  const float* pr;
  ZBatchResult* out;
  std::size_t n;
  std::size_t next = 0;  // the first point of the next block
  std::size_t count = 0;  // solvable points of this block
  std::size_t taken = 0;
  std::size_t point[kBlock];
  alignas(32) float blockTr[kBlock + 4];
  alignas(32) float blockPr[kBlock + 4];
  alignas(32) double cubeCoef[kBlock + 4];
  alignas(32) double squareCoef[kBlock + 4];
  alignas(32) double expCoef[kBlock + 4];
  alignas(32) double pressureTerm[kBlock + 4];
  alignas(32) double density[kBlock + 4];
};

MAROLA_AVX2 void readBlock(Feed& f) {
  using namespace dranchuk;
  f.count = 0;
  f.taken = 0;
  const std::size_t end = std::min(f.n, f.next + kBlock);
  for (std::size_t i = f.next; i < end; ++i) {
    const float tr = f.tr[i];
    const float pr = f.pr[i];
    if (!solvable(tr, pr)) {
      f.out[i] = ZBatchResult{};
      continue;
    }
    f.point[f.count] = i;
    f.blockTr[f.count] = tr;
    f.blockPr[f.count] = pr;
    ++f.count;
  }
  f.next = end;
  // The last four are completed with a harmless point.
  for (std::size_t j = f.count; j % 4 != 0; ++j) {
    f.blockTr[j] = 1.5f;
    f.blockPr[j] = 1.0f;
  }
  for (std::size_t j = 0; j < f.count; j += 4) {
    const __m256d tr = _mm256_cvtps_pd(_mm_load_ps(f.blockTr + j));
    const __m256d pr = _mm256_cvtps_pd(_mm_load_ps(f.blockPr + j));
    const __m256d trSquared = stored(_mm256_mul_pd(tr, tr));
    _mm256_store_pd(f.cubeCoef + j, stored(_mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(kA4), tr), _mm256_set1_pd(kA5))));
    _mm256_store_pd(f.squareCoef + j,
                    stored(_mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(kA1), tr), _mm256_set1_pd(kA2)),
                                         _mm256_div_pd(_mm256_set1_pd(kA3), trSquared))));
    _mm256_store_pd(f.expCoef + j, stored(_mm256_div_pd(_mm256_set1_pd(kA7), trSquared)));
    const __m256d pt = stored(_mm256_mul_pd(_mm256_set1_pd(kPressureFactor), pr));
    _mm256_store_pd(f.pressureTerm + j, pt);
    __m256d x0 = _mm256_sub_pd(_mm256_add_pd(_mm256_div_pd(pt, tr), _mm256_set1_pd(kStartOffset)),
                               _mm256_mul_pd(_mm256_set1_pd(kStartSlope), tr));
    const __m256d low = _mm256_set1_pd(kMinInitialDensity);
    const __m256d high = _mm256_set1_pd(kMaxInitialDensity);
    x0 = _mm256_blendv_pd(x0, low, _mm256_cmp_pd(x0, low, _CMP_LT_OQ));
    x0 = _mm256_blendv_pd(x0, high, _mm256_cmp_pd(x0, high, _CMP_GT_OQ));
    _mm256_store_pd(f.density + j, stored(x0));
  }
}

// Puts the next solvable point into lane `l`, or leaves the lane idle on a
// harmless point.
MAROLA_AVX2 void fill(Lanes& s, int l, Feed& f) {
  while (f.taken == f.count && f.next < f.n) readBlock(f);
  if (f.taken < f.count) {
    const std::size_t j = f.taken++;
    s.cubeCoef[l] = f.cubeCoef[j];
    s.squareCoef[l] = f.squareCoef[j];
    s.linearCoef[l] = f.blockTr[j];
    s.expCoef[l] = f.expCoef[j];
    s.pressureTerm[l] = f.pressureTerm[j];
    s.density[l] = f.density[j];
    s.steps[l] = 0;
    s.point[l] = f.point[j];
    return;
  }
  const ZCoefficients k = zCoefficients(1.5f, 1.0f);
  s.cubeCoef[l] = k.cubeCoef;
  s.squareCoef[l] = k.squareCoef;
  s.linearCoef[l] = k.linearCoef;
  s.expCoef[l] = k.expCoef;
  s.pressureTerm[l] = k.pressureTerm;
  s.density[l] = zInitialDensity(k, 1.5f);
  s.steps[l] = 0;
  s.point[l] = kNoPoint;
}

// The result of lane `l`'s point, as solveZ forms it.
void finish(const Lanes& s, int l, bool converged, ZBatchResult* out) {
  const std::size_t i = s.point[l];
  if (i == kNoPoint) return;
  const float x = static_cast<float>(s.density[l]);
  ZBatchResult r;
  r.reducedDensity = x;
  r.iterationCount = static_cast<int>(s.steps[l]);
  if (converged && x > 0 && std::isfinite(x)) {
    r.status = ZBatchStatus::solved;
    const float tr = static_cast<float>(s.linearCoef[l]);
    r.zFactor = static_cast<float>(s.pressureTerm[l] / (static_cast<double>(tr) * x));
  } else {
    r.status = ZBatchStatus::notConverged;
  }
  out[i] = r;
}

// One Newton step of every group, the same operations in the same order
// as the point-by-point solve's, each operation done for all groups before
// the next (their chains are independent, so the processor overlaps them).
// done[g] gets the lanes of group g that are done (bits 0-3) and those of
// them that converged (bits 4-7).
#define MAROLA_EACH _Pragma("GCC unroll 8") for (int g = 0; g < kGroups; ++g)
MAROLA_AVX2_INLINE void step(Lanes& s, __m256d sixthPowerCoef, __m256d expDecay, int* done) {
  __m256d xd[kGroups], x2[kGroups], x3[kGroups], ea[kGroups], ev[kGroups], unsure[kGroups];
  MAROLA_EACH {
    xd[g] = _mm256_load_pd(s.density + 4 * g);
    x2[g] = stored(_mm256_mul_pd(xd[g], xd[g]));
  }
  MAROLA_EACH x3[g] = stored(_mm256_mul_pd(xd[g], x2[g]));
  MAROLA_EACH ea[g] = stored(_mm256_mul_pd(x2[g], expDecay));
  MAROLA_EACH ev[g] = stored(negativeExp(ea[g], unsure[g]));
  MAROLA_EACH {
    const int m = _mm256_movemask_pd(unsure[g]);
    if (m != 0) [[unlikely]] {
      alignas(32) double a[4];
      alignas(32) double e[4];
      _mm256_store_pd(a, ea[g]);
      _mm256_store_pd(e, ev[g]);
      for (int l = 0; l < 4; ++l) {
        if (m & (1 << l)) e[l] = static_cast<float>(std::exp(-a[l]));
      }
      ev[g] = _mm256_load_pd(e);
    }
  }
  const __m256d one = _mm256_set1_pd(1.0);
  const __m256d two = _mm256_set1_pd(2.0);
  const __m256d three = _mm256_set1_pd(3.0);
  const __m256d six = _mm256_set1_pd(6.0);
  const __m256d tolerance = _mm256_set1_pd(kZTolerance);
  const __m256d limit = _mm256_set1_pd(kZIterationLimit);
  MAROLA_EACH {
    const int o = 4 * g;
    const __m256d c3 = _mm256_load_pd(s.cubeCoef + o);
    const __m256d c2 = _mm256_load_pd(s.squareCoef + o);
    const __m256d c1 = _mm256_load_pd(s.linearCoef + o);
    const __m256d ce = _mm256_load_pd(s.expCoef + o);
    const __m256d pt = _mm256_load_pd(s.pressureTerm + o);
    // ((((c6 x3 + c3) x + c2) x + c1) x) + x3 ce (ea + 1) ev - pt
    __m256d poly = _mm256_add_pd(_mm256_mul_pd(sixthPowerCoef, x3[g]), c3);
    poly = _mm256_add_pd(_mm256_mul_pd(poly, xd[g]), c2);
    poly = _mm256_add_pd(_mm256_mul_pd(poly, xd[g]), c1);
    poly = _mm256_mul_pd(poly, xd[g]);
    const __m256d expTerm =
        _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(x3[g], ce), _mm256_add_pd(ea[g], one)), ev[g]);
    const __m256d residual = stored(_mm256_sub_pd(_mm256_add_pd(poly, expTerm), pt));
    // 6 c6 x2 x3 + 3 c3 x2 + 2 c2 x + c1 + x2 ce ((3 - 2 ea) ea + 3) ev
    __m256d slope = _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(six, sixthPowerCoef), x2[g]), x3[g]);
    slope = _mm256_add_pd(slope, _mm256_mul_pd(_mm256_mul_pd(three, c3), x2[g]));
    slope = _mm256_add_pd(slope, _mm256_mul_pd(_mm256_mul_pd(two, c2), xd[g]));
    slope = _mm256_add_pd(slope, c1);
    const __m256d bracket =
        _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(three, _mm256_mul_pd(two, ea[g])), ea[g]), three);
    slope = stored(_mm256_add_pd(slope, _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(x2[g], ce), bracket), ev[g])));

    const __m256d flat = _mm256_cmp_pd(absolute(slope), tolerance, _CMP_LT_OQ);
    const __m256d small = _mm256_cmp_pd(absolute(residual), tolerance, _CMP_LT_OQ);
    const __m256d moved = stored(_mm256_sub_pd(xd[g], _mm256_div_pd(residual, slope)));
    const __m256d steps = _mm256_load_pd(s.steps + o);
    const __m256d counted = _mm256_blendv_pd(_mm256_add_pd(steps, one), steps, flat);
    _mm256_store_pd(s.density + o, _mm256_blendv_pd(moved, xd[g], flat));
    _mm256_store_pd(s.steps + o, counted);
    const __m256d converged = _mm256_or_pd(flat, small);
    const __m256d atLimit = _mm256_cmp_pd(counted, limit, _CMP_GE_OQ);
    done[g] = _mm256_movemask_pd(_mm256_or_pd(converged, atLimit)) | (_mm256_movemask_pd(converged) << 4);
  }
}
#undef MAROLA_EACH

MAROLA_AVX2 void solveSideBySide(const float* tr, const float* pr, ZBatchResult* out, std::size_t n) {
  Feed f;
  f.tr = tr;
  f.pr = pr;
  f.out = out;
  f.n = n;
  Lanes s;
  for (int l = 0; l < kLanes; ++l) fill(s, l, f);
  const ZCoefficients constants = zCoefficients(1.5f, 1.0f);
  const __m256d sixthPowerCoef = _mm256_set1_pd(constants.sixthPowerCoef);
  const __m256d expDecay = _mm256_set1_pd(constants.expDecay);
  int busy = 0;
  for (int l = 0; l < kLanes; ++l) busy += s.point[l] != kNoPoint;
  while (busy > 0) {
    int done[kGroups];
    step(s, sixthPowerCoef, expDecay, done);
    for (int g = 0; g < kGroups; ++g) {
      for (int m = done[g] & 15; m != 0; m &= m - 1) {
        const int l = 4 * g + __builtin_ctz(static_cast<unsigned>(m));
        if (s.point[l] == kNoPoint) {
          // An idle lane stays idle on its harmless point.
          fill(s, l, f);
          s.point[l] = kNoPoint;
          continue;
        }
        finish(s, l, (done[g] >> (4 + (l - 4 * g))) & 1, out);
        fill(s, l, f);
        if (s.point[l] == kNoPoint) --busy;
      }
    }
  }
}

bool hasAvx2() { return __builtin_cpu_supports("avx2"); }

#endif

}  // namespace

ZBatchPath zBatchPath() {
#ifdef MAROLA_Z_BATCH_AVX2
  if (!scalarForced() && hasAvx2()) return ZBatchPath::avx2;
#endif
  return ZBatchPath::scalar;
}

void forceScalarZBatch(bool scalar) { scalarOnly.store(scalar ? 1 : 0, std::memory_order_relaxed); }

void zFactorBatch(std::span<const float> reducedTemperature, std::span<const float> reducedPressure,
                  std::span<ZBatchResult> out) {
  if (reducedTemperature.size() < out.size() || reducedPressure.size() < out.size()) {
    throw std::length_error("zFactorBatch: fewer reduced temperatures or pressures than results");
  }
  const std::size_t n = out.size();
#ifdef MAROLA_Z_BATCH_AVX2
  // Below a few points the lanes would mostly idle.
  if (n >= 8 && zBatchPath() == ZBatchPath::avx2) {
    solveSideBySide(reducedTemperature.data(), reducedPressure.data(), out.data(), n);
    return;
  }
#endif
  solveOneByOne(reducedTemperature.data(), reducedPressure.data(), out.data(), n);
}

Diagnostic zBatchDiagnostic(float reducedTemperature, float reducedPressure, const ZBatchResult& result) {
  if (result.status == ZBatchStatus::notConverged) return zNotConvergedDiagnostic(reducedPressure);
  if (auto d = checkZFactorRanges({.reducedTemperature = reducedTemperature, .reducedPressure = reducedPressure})) {
    return *d;
  }
  // A solved point: zFactorStep refuses it with nothing; the caller asked
  // for no diagnostic it could have.
  return zNotConvergedDiagnostic(reducedPressure);
}

}  // namespace marola
