// The Z-factor solve over the whole valid range: one silent solve per
// iteration, walking the grid Tr 1.05..3 by 0.01, Pr 0.01..29.99 by 0.01.
// Reports ns per solve and the mean (and largest) number of Newton steps.
//
// Beside it, two bare loops that solve the same equation from the same start
// with nothing around them: one in double precision throughout, and one that
// rounds to single precision exactly where the program stores a value. The
// second is the floor the program's solve is measured against:
// BM_SolveZOverBareLoop walks the grid with each in turn (A B A B) and
// reports the median ratio of the program's time to the bare loop's.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "console/scripted_terminal.hpp"
#include "gas/z_factor_batch.hpp"
#include "gas/z_factor_screen.hpp"
#include "input/session.hpp"
#include "support/z_domain_grid.hpp"

namespace {

using marola::ZDomainGrid;

constexpr long kGridPoints = static_cast<long>(ZDomainGrid::kTrSteps) * ZDomainGrid::kPrSteps;

struct GridWalk {
  int tr = 0;
  int pr = 0;
  void next() {
    if (++pr == ZDomainGrid::kPrSteps) {
      pr = 0;
      if (++tr == ZDomainGrid::kTrSteps) tr = 0;
    }
  }
};

// What a bare loop gives back.
struct BareResult {
  float z;
  float x;
  int steps;
  bool converged;
};

// The Dranchuk-Purvis-Robinson equation in the reduced density y,
//   F(y) = a y^6 + b y^3 + c y^2 + Tr y + e y^3 (1 + g y^2) exp(-g y^2) - 0.27 Pr,
// solved by Newton's method from y0 = 0.27 Pr / Tr + 0.24 - 0.087 Tr, held
// to 0.1 .. 2; it stops when |F'| or the |F| that gave the last step falls
// under 1e-5, or after 60 steps. Written straight from the equation.
//
// Single precision where the program stores: the coefficients, the iterate,
// y^2, y^3, g y^2, its exponential, F and F'. Everything between two stores
// is double.
__attribute__((noinline)) BareResult bareSolveRounded(float tr, float pr) {
  const float t2 = static_cast<float>(static_cast<double>(tr) * tr);
  const float a = static_cast<float>(0.06423);
  const float b = static_cast<float>(0.5353 * tr - 0.6123);
  const float c = static_cast<float>(0.3151 * tr - 1.0467 - 0.5783 / t2);
  const float e = static_cast<float>(0.6816 / t2);
  const float g = static_cast<float>(0.6845);
  const float p = static_cast<float>(0.27 * pr);
  double start = p / static_cast<double>(tr) + 0.24 - 0.087 * tr;
  start = std::min(std::max(start, 0.1), 2.0);
  float y = static_cast<float>(start);
  int steps = 0;
  bool converged = false;
  for (;;) {
    const double yd = y;
    const float y2 = static_cast<float>(yd * yd);
    const float y3 = static_cast<float>(yd * y2);
    const float gy2 = static_cast<float>(static_cast<double>(y2) * g);
    const float ex = static_cast<float>(std::exp(-static_cast<double>(gy2)));
    const double s2 = y2, s3 = y3, u = gy2, v = ex;
    const float f = static_cast<float>(((((a * s3 + b) * yd + c) * yd + tr) * yd) + s3 * e * (u + 1) * v - p);
    const float df = static_cast<float>(6 * static_cast<double>(a) * s2 * s3 + 3 * static_cast<double>(b) * s2 +
                                        2 * static_cast<double>(c) * yd + tr + s2 * e * ((3 - 2 * u) * u + 3) * v);
    if (std::fabs(df) < 1e-5) {
      converged = true;
      break;
    }
    y = static_cast<float>(yd - static_cast<double>(f) / df);
    ++steps;
    if (std::fabs(f) < 1e-5) {
      converged = true;
      break;
    }
    if (steps >= 60) break;
  }
  const float z = static_cast<float>(p / (static_cast<double>(tr) * y));
  return {z, y, steps, converged};
}

// The same in double precision throughout: what the equation costs with no
// rounding at all.
__attribute__((noinline)) BareResult bareSolveDouble(float tr, float pr) {
  const double t = tr;
  const double t2 = t * t;
  const double a = 0.06423;
  const double b = 0.5353 * t - 0.6123;
  const double c = 0.3151 * t - 1.0467 - 0.5783 / t2;
  const double e = 0.6816 / t2;
  const double g = 0.6845;
  const double p = 0.27 * static_cast<double>(pr);
  double y = std::min(std::max(p / t + 0.24 - 0.087 * t, 0.1), 2.0);
  int steps = 0;
  bool converged = false;
  for (;;) {
    const double y2 = y * y;
    const double y3 = y * y2;
    const double u = g * y2;
    const double v = std::exp(-u);
    const double f = (((a * y3 + b) * y + c) * y + t) * y + e * y3 * (u + 1) * v - p;
    const double df = 6 * a * y2 * y3 + 3 * b * y2 + 2 * c * y + t + e * y2 * ((3 - 2 * u) * u + 3) * v;
    if (std::fabs(df) < 1e-5) {
      converged = true;
      break;
    }
    y -= f / df;
    ++steps;
    if (std::fabs(f) < 1e-5) {
      converged = true;
      break;
    }
    if (steps >= 60) break;
  }
  return {static_cast<float>(p / (t * y)), static_cast<float>(y), steps, converged};
}

// The pure solve.
void BM_SolveZ(benchmark::State& state) {
  GridWalk walk;
  double steps = 0;
  int most = 0;
  long failures = 0;
  for (auto _ : state) {
    marola::ZSolve z = marola::solveZ(ZDomainGrid::tr(walk.tr), ZDomainGrid::pr(walk.pr));
    benchmark::DoNotOptimize(z);
    steps += z.iterationCount;
    if (z.iterationCount > most) most = z.iterationCount;
    failures += z.ok() ? 0 : 1;
    walk.next();
  }
  state.counters["mean_newton_steps"] = benchmark::Counter(steps / static_cast<double>(state.iterations()));
  state.counters["max_newton_steps"] = benchmark::Counter(most);
  state.counters["not_converged"] = benchmark::Counter(static_cast<double>(failures));
}
BENCHMARK(BM_SolveZ)->Iterations(kGridPoints);

// One bare loop over the same grid, the same way. `differs` counts the grid
// points where the rounded loop's Z, density or step count is not the
// program's, bit for bit (0: the roundings are the same).
template <BareResult (*Solve)(float, float)>
void BM_BareLoop(benchmark::State& state) {
  GridWalk walk;
  double steps = 0;
  long differs = 0;
  for (auto _ : state) {
    BareResult r = Solve(ZDomainGrid::tr(walk.tr), ZDomainGrid::pr(walk.pr));
    benchmark::DoNotOptimize(r);
    steps += r.steps;
    walk.next();
  }
  if (Solve == bareSolveRounded) {
    for (int i = 0; i < ZDomainGrid::kTrSteps; ++i) {
      for (int j = 0; j < ZDomainGrid::kPrSteps; ++j) {
        const BareResult r = Solve(ZDomainGrid::tr(i), ZDomainGrid::pr(j));
        const marola::ZSolve z = marola::solveZ(ZDomainGrid::tr(i), ZDomainGrid::pr(j));
        if (r.z != z.zFactor || r.x != z.reducedDensity || r.steps != z.iterationCount || r.converged != z.ok())
          ++differs;
      }
    }
    state.counters["differs"] = benchmark::Counter(static_cast<double>(differs));
  }
  state.counters["mean_newton_steps"] = benchmark::Counter(steps / static_cast<double>(state.iterations()));
}
BENCHMARK_TEMPLATE(BM_BareLoop, bareSolveRounded)->Name("BM_BareLoopRounded")->Iterations(kGridPoints);
BENCHMARK_TEMPLATE(BM_BareLoop, bareSolveDouble)->Name("BM_BareLoopDouble")->Iterations(kGridPoints);

// CPU seconds of this thread so far: unlike the clock, not advanced while
// other work on the machine has the processor.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds for one walk over the whole grid.
template <class Solve>
double gridSeconds(Solve solve) {
  const double start = threadSeconds();
  for (int i = 0; i < ZDomainGrid::kTrSteps; ++i) {
    for (int j = 0; j < ZDomainGrid::kPrSteps; ++j) {
      auto r = solve(ZDomainGrid::tr(i), ZDomainGrid::pr(j));
      benchmark::DoNotOptimize(r);
    }
  }
  return threadSeconds() - start;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Pairs of grid walks, the program's solve then the rounded bare loop (and
// the double loop after them), timed in CPU time: ratio_to_rounded is the
// median of the pairs' ratios, ratio_to_double the same against the double
// loop. Each iteration's time is the program's walk.
void BM_SolveZOverBareLoop(benchmark::State& state) {
  std::vector<double> toRounded, toDouble;
  for (auto _ : state) {
    const double program = gridSeconds(marola::solveZ);
    const double rounded = gridSeconds(bareSolveRounded);
    const double plain = gridSeconds(bareSolveDouble);
    toRounded.push_back(program / rounded);
    toDouble.push_back(program / plain);
    state.SetIterationTime(program);
  }
  state.counters["ratio_to_rounded"] = benchmark::Counter(median(toRounded));
  state.counters["ratio_to_double"] = benchmark::Counter(median(toDouble));
}
BENCHMARK(BM_SolveZOverBareLoop)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// The grid as two arrays, for the batch solve.
struct GridArrays {
  std::vector<float> tr, pr;
  GridArrays() {
    for (int i = 0; i < ZDomainGrid::kTrSteps; ++i) {
      for (int j = 0; j < ZDomainGrid::kPrSteps; ++j) {
        tr.push_back(ZDomainGrid::tr(i));
        pr.push_back(ZDomainGrid::pr(j));
      }
    }
  }
};

// The batch solve over the whole grid, on the path this machine takes;
// each iteration is one walk, reported per solve.
void BM_ZFactorBatch(benchmark::State& state) {
  const GridArrays grid;
  std::vector<marola::ZBatchResult> out(grid.tr.size());
  for (auto _ : state) {
    marola::zFactorBatch(grid.tr, grid.pr, out);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(out.size()));
  state.SetLabel(marola::zBatchPath() == marola::ZBatchPath::avx2 ? "avx2" : "scalar");
}
BENCHMARK(BM_ZFactorBatch)->Unit(benchmark::kMillisecond);

// Pairs of grid walks on this thread, the step point by point (the ranges
// and the solve, as the array callers ran it before the batch) then the
// batch, timed in CPU time: ratio_step_to_batch is the median of the pairs'
// ratios, the batch's gain per core (target 3.5 or more); ratio_solve_to_batch
// the same against the bare solve without the ranges.
void BM_ZBatchOverStep(benchmark::State& state) {
  const GridArrays grid;
  std::vector<marola::ZBatchResult> out(grid.tr.size());
  std::vector<double> toStep, toSolve;
  for (auto _ : state) {
    double start = threadSeconds();
    for (std::size_t i = 0; i < out.size(); ++i) {
      auto r = marola::zFactorStep({.reducedTemperature = grid.tr[i], .reducedPressure = grid.pr[i]});
      benchmark::DoNotOptimize(r);
    }
    const double step = threadSeconds() - start;
    const double solve = gridSeconds(marola::solveZ);
    start = threadSeconds();
    marola::zFactorBatch(grid.tr, grid.pr, out);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    const double batch = threadSeconds() - start;
    toStep.push_back(step / batch);
    toSolve.push_back(solve / batch);
    state.SetIterationTime(batch);
  }
  state.counters["ratio_step_to_batch"] = benchmark::Counter(median(toStep));
  state.counters["ratio_solve_to_batch"] = benchmark::Counter(median(toSolve));
  state.SetLabel(marola::zBatchPath() == marola::ZBatchPath::avx2 ? "avx2" : "scalar");
}
BENCHMARK(BM_ZBatchOverStep)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// zfac as a calling calculation runs it: showResults 0, results left in the
// session's working variables.
void BM_ZfacSilent(benchmark::State& state) {
  marola::ScriptedTerminal terminal;
  marola::Session s(terminal);
  GridWalk walk;
  double steps = 0;
  long failures = 0;
  for (auto _ : state) {
    s.work.reducedTemperature = ZDomainGrid::tr(walk.tr);
    s.work.reducedPressure = ZDomainGrid::pr(walk.pr);
    s.showResults = 0;
    marola::zfac(s);
    benchmark::DoNotOptimize(s.work.zFactor);
    steps += s.work.iterationCount;
    failures += s.errorFlag;
    walk.next();
  }
  state.counters["mean_newton_steps"] = benchmark::Counter(steps / static_cast<double>(state.iterations()));
  state.counters["not_converged"] = benchmark::Counter(static_cast<double>(failures));
}
BENCHMARK(BM_ZfacSilent)->Iterations(kGridPoints);

// The library's Z step: the ranges, then the solve, one result value per
// call (what the table command and the Python module call in their loops).
void BM_ZFactorStep(benchmark::State& state) {
  GridWalk walk;
  long failures = 0;
  for (auto _ : state) {
    const marola::Result<marola::ZSolve> z = marola::zFactorStep({ZDomainGrid::tr(walk.tr), ZDomainGrid::pr(walk.pr)});
    benchmark::DoNotOptimize(z);
    failures += z.ok() ? 0 : 1;
    walk.next();
  }
  state.counters["refused"] = benchmark::Counter(static_cast<double>(failures));
}
BENCHMARK(BM_ZFactorStep)->Iterations(kGridPoints);

}  // namespace
