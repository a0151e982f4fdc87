// Analyze on the real-text corpus, in both modes.
#include <benchmark/benchmark.h>

#include "corpus_file.h"
#include "analysis/term_engine.h"

namespace {

using lexorin::bench::kSlices;

// Arguments: slice index, key-phrase flag. Only Analyze is timed; handing
// the text to the engine is not. Elapsed time: Analyze works on several
// threads for long texts, and the main thread's CPU time would hide theirs.
void BM_AnalyzeCorpus(benchmark::State& state) {
  const char* slice = kSlices[state.range(0)];
  const int bKeyPhrase = static_cast<int>(state.range(1));
  const std::u16string* pText = lexorin::bench::CorpusTextOrSkip(state, slice);
  if (!pText) return;
  lexorin::CTermEngine engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.SetText(*pText);
    state.ResumeTiming();
    engine.Analyze(bKeyPhrase);
    benchmark::DoNotOptimize(engine.m_lstTerms.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * pText->size()));
  state.SetLabel(std::string(slice) + (bKeyPhrase ? " keyphrase" : " keyword") + ", items = code units");
  state.counters["terms"] = static_cast<double>(engine.m_lstTerms.size());
}
BENCHMARK(BM_AnalyzeCorpus)
    ->ArgsProduct({{lexorin::bench::SLICE_1M, lexorin::bench::SLICE_10M}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
