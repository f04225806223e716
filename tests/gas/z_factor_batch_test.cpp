#include "gas/z_factor_batch.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "support/z_domain_grid.hpp"

namespace marola {
namespace {

// Both ways of solving: side by side (where the machine has the vector
// instructions) and forced one by one.
class ZBatch : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!GetParam()) {
#if defined(__x86_64__)
      if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 on this machine";
#else
      GTEST_SKIP() << "no vector path on this machine";
#endif
    }
    forceScalarZBatch(GetParam());
  }
  void TearDown() override { forceScalarZBatch(false); }
};

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// Every point's batch result against zFactorStep's, bit for bit, and the
// refusals' diagnostics against the step's. Returns the number of points
// that differ (each is reported).
int differences(const std::vector<float>& tr, const std::vector<float>& pr) {
  std::vector<ZBatchResult> out(tr.size());
  zFactorBatch(tr, pr, out);
  int differ = 0;
  for (std::size_t i = 0; i < tr.size(); ++i) {
    const Result<ZSolve> step = zFactorStep({.reducedTemperature = tr[i], .reducedPressure = pr[i]});
    const ZBatchResult& b = out[i];
    bool same = b.ok() == step.ok();
    if (step.ok()) {
      same = same && bits(b.zFactor) == bits(step->zFactor) && bits(b.reducedDensity) == bits(step->reducedDensity) &&
             b.iterationCount == step->iterationCount;
    } else {
      const Diagnostic& d = step.diagnostic();
      const bool solveRan = d.problem == Problem::notConverged;
      same = same && (b.status == ZBatchStatus::notConverged) == solveRan;
      if (solveRan) {
        same = same && bits(b.reducedDensity) == bits(step.value().reducedDensity) &&
               b.iterationCount == step.value().iterationCount && b.zFactor == 0;
      } else {
        same = same && b.zFactor == 0 && b.reducedDensity == 0 && b.iterationCount == 0;
      }
      const Diagnostic e = zBatchDiagnostic(tr[i], pr[i], b);
      same = same && e.problem == d.problem && e.quantity == d.quantity && bits(e.value) == bits(d.value) &&
             e.screenText == d.screenText && e.plain() == d.plain();
    }
    if (!same) {
      ++differ;
      ADD_FAILURE() << "point " << i << ": Tr " << tr[i] << " Pr " << pr[i] << ": batch Z " << b.zFactor
                    << " x " << b.reducedDensity << " steps " << b.iterationCount << " status "
                    << static_cast<int>(b.status) << "; step ok " << step.ok();
      if (differ >= 10) break;
    }
  }
  return differ;
}

TEST_P(ZBatch, EveryPointOfTheGridAsTheStepSolvesIt) {
  std::vector<float> tr, pr;
  for (int i = 0; i < ZDomainGrid::kTrSteps; ++i) {
    for (int j = 0; j < ZDomainGrid::kPrSteps; ++j) {
      tr.push_back(ZDomainGrid::tr(i));
      pr.push_back(ZDomainGrid::pr(j));
    }
  }
  EXPECT_EQ(differences(tr, pr), 0);
}

TEST_P(ZBatch, RandomPointsInsideAndOutsideTheRanges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float trBounds[] = {std::nextafter(1.05f, 4.0f), 1.05f, 3.0f, std::nextafter(3.0f, 4.0f), 1.0f, 0.0f,
                            -1.5f, nan, inf, -inf, 1e-40f, 2.0f};
  const float prBounds[] = {0.0f, -0.0f, std::nextafter(30.0f, 0.0f), 30.0f, 1e-5f, std::nextafter(1e-5f, 0.0f),
                            std::nextafter(1e-5f, 1.0f), 1e-38f, nan, inf, -inf, -2.0f, 29.99f, 0.5f};
  std::mt19937 random(37);
  std::uniform_real_distribution<float> wideTr(0.9f, 3.2f), widePr(-1.0f, 31.0f);
  std::uniform_real_distribution<float> nearTr(1.05f, 1.1f), lowPr(0.0f, 0.001f);
  std::uniform_int_distribution<int> pick(0, 9);
  std::vector<float> tr, pr;
  for (int i = 0; i < 200000; ++i) {
    switch (pick(random)) {
      case 0:
        tr.push_back(trBounds[random() % std::size(trBounds)]);
        pr.push_back(widePr(random));
        break;
      case 1:
        tr.push_back(wideTr(random));
        pr.push_back(prBounds[random() % std::size(prBounds)]);
        break;
      case 2:
        tr.push_back(trBounds[random() % std::size(trBounds)]);
        pr.push_back(prBounds[random() % std::size(prBounds)]);
        break;
      case 3:
        // Near the critical point, where the solve takes most steps.
        tr.push_back(nearTr(random));
        pr.push_back(widePr(random));
        break;
      case 4:
        tr.push_back(wideTr(random));
        pr.push_back(lowPr(random));
        break;
      default:
        tr.push_back(wideTr(random));
        pr.push_back(widePr(random));
    }
  }
  EXPECT_EQ(differences(tr, pr), 0);
}

TEST_P(ZBatch, PointsWhoseExpLandsNearAFloatHalfwayPoint) {
  // At one of their Newton steps these points' exp(-A8 x^2) lies so close
  // to the half between two floats that the lanes take the library's exp.
  const std::vector<float> tr{0x1.4abfa6p+0f, 0x1.865474p+0f, 0x1.4fd0acp+1f, 0x1.15e1c2p+0f, 0x1.e93216p+0f,
                              1.5f,           2.0f,           2.5f,           1.2f};
  const std::vector<float> pr{0x1.193cccp+1f, 0x1.b8b96p+0f, 0x1.be10b4p+1f, 0x1.46e7bcp+2f, 0x1.031512p+3f,
                              2.0f,           3.0f,           4.0f,           5.0f};
  EXPECT_EQ(differences(tr, pr), 0);
}

TEST_P(ZBatch, ShortBatchesAndEveryOffset) {
  // Fewer points than lanes, and a refused point at each place of a batch.
  for (std::size_t n = 0; n <= 19; ++n) {
    for (std::size_t bad = 0; bad <= n; ++bad) {
      std::vector<float> tr(n), pr(n);
      for (std::size_t i = 0; i < n; ++i) {
        tr[i] = 1.1f + 0.1f * static_cast<float>(i);
        pr[i] = 0.7f + 1.3f * static_cast<float>(i);
      }
      if (bad < n) pr[bad] = 31;
      ASSERT_EQ(differences(tr, pr), 0) << n << " points, refused at " << bad;
    }
  }
}

TEST_P(ZBatch, RefusesInputsShorterThanTheResults) {
  const std::vector<float> two{1.5f, 1.5f};
  const std::vector<float> three{1.5f, 1.5f, 1.5f};
  std::vector<ZBatchResult> out(3);
  EXPECT_THROW(zFactorBatch(two, three, out), std::length_error);
  EXPECT_THROW(zFactorBatch(three, two, out), std::length_error);
  // Longer inputs: the first out.size() points.
  std::vector<ZBatchResult> one(1);
  const std::vector<float> pressures{2.0f, 40.0f, 40.0f};
  zFactorBatch(three, pressures, one);
  EXPECT_TRUE(one[0].ok());
  EXPECT_EQ(bits(one[0].zFactor), bits(zFactorStep({.reducedTemperature = 1.5f, .reducedPressure = 2.0f})->zFactor));
}

INSTANTIATE_TEST_SUITE_P(Paths, ZBatch, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "OneByOne" : "SideBySide"; });

TEST(ZBatchPath, SideBySideWhereTheMachineHasAvx2UnlessForced) {
#if defined(__x86_64__)
  const ZBatchPath expected = __builtin_cpu_supports("avx2") ? ZBatchPath::avx2 : ZBatchPath::scalar;
#else
  const ZBatchPath expected = ZBatchPath::scalar;
#endif
  if (std::getenv("MAROLA_NO_SIMD") == nullptr) {
    EXPECT_EQ(zBatchPath(), expected);
  }
  forceScalarZBatch(true);
  EXPECT_EQ(zBatchPath(), ZBatchPath::scalar);
  forceScalarZBatch(false);
  EXPECT_EQ(zBatchPath(), expected);
}

}  // namespace
}  // namespace marola
