// The Z-factor solve over the whole valid range: one silent solve per
// iteration, walking the grid Tr 1.05..3 by 0.01, Pr 0.01..29.99 by 0.01.
// Reports ns per solve and the mean (and largest) number of Newton steps.

#include <benchmark/benchmark.h>

#include "console/scripted_terminal.hpp"
#include "gas/z_factor.hpp"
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

}  // namespace
