// The black-oil tables in-process: the tables built from the correlations
// and the include file written, for 100 and for 10,000 table pressures
// (targets: 100 us and 10 ms). Reports the time per table and the rows.

#include <benchmark/benchmark.h>

#include <string>

#include "tables/table_builder.hpp"
#include "tables/table_fluids.hpp"
#include "tables/table_keywords.hpp"

namespace {

// Built and written, as the command does.
void BM_PvtTables(benchmark::State& state) {
  const marola::PvtTableInputs in = marola::testing::lightOilInputs(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  std::size_t pvtoRows = 0;
  for (auto _ : state) {
    const marola::PvtTablesOutcome outcome = marola::buildPvtTables(in);
    if (!outcome.tables) {
      state.SkipWithError("the tables were refused");
      return;
    }
    const std::string text = marola::includeText(*outcome.tables, in, "marola benchmark");
    benchmark::DoNotOptimize(text.data());
    bytes = text.size();
    pvtoRows = outcome.tables->saturated.size() + outcome.tables->undersaturated.size();
  }
  state.counters["file_bytes"] = benchmark::Counter(static_cast<double>(bytes));
  state.counters["pvto_rows"] = benchmark::Counter(static_cast<double>(pvtoRows));
}
BENCHMARK(BM_PvtTables)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The tables alone, without the text.
void BM_PvtTablesBuild(benchmark::State& state) {
  const marola::PvtTableInputs in = marola::testing::lightOilInputs(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    marola::PvtTablesOutcome outcome = marola::buildPvtTables(in);
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_PvtTablesBuild)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The text alone, from tables built once.
void BM_PvtTablesWrite(benchmark::State& state) {
  const marola::PvtTableInputs in = marola::testing::lightOilInputs(static_cast<int>(state.range(0)));
  const marola::PvtTablesOutcome outcome = marola::buildPvtTables(in);
  if (!outcome.tables) {
    state.SkipWithError("the tables were refused");
    return;
  }
  for (auto _ : state) {
    const std::string text = marola::includeText(*outcome.tables, in, "marola benchmark");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_PvtTablesWrite)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
