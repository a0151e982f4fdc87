// Whole analysis on about one million code units of mixed Japanese text.
#include <benchmark/benchmark.h>

#include "synthetic_text.h"
#include "analysis/term_engine.h"

namespace {

// Times SetText and Analyze together, on one engine reused across iterations; the text is built
// before the loop, so generating it stays out of the figures.
void BM_Analyze(benchmark::State& state) {
  const std::u16string text = lexorin::bench::MakeSyntheticJapanese(1'000'000);
  const int bKeyPhrase = static_cast<int>(state.range(0));
  lexorin::CTermEngine engine;
  std::size_t nTerms = 0;
  for (auto _ : state) {
    engine.SetText(text);
    engine.Analyze(bKeyPhrase);
    nTerms = engine.m_lstTerms.size();
    benchmark::DoNotOptimize(nTerms);
  }
  // Items are code units, which gives the rate the label names: 10 iterations over a
  // 1,000,000-unit text count as 10,000,000 items.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(bKeyPhrase ? "keyphrase, code units/s" : "keyword, code units/s");
  state.counters["terms"] = static_cast<double>(nTerms);
}
BENCHMARK(BM_Analyze)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
