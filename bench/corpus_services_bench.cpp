// Loading, the list refresh, sorting and the export on the real-text corpus.
#include <benchmark/benchmark.h>

#include <string>

#include "corpus_file.h"
#include "analysis/exclusion_precheck.h"
#include "analysis/term_engine.h"
#include "analysis/view_settings.h"
#include "analysis/term_sort.h"

namespace {

using lexorin::bench::kSlices;

// Arguments: slice index. Code units per second.
void BM_LoadFileCorpus(benchmark::State& state) {
  const char* slice = kSlices[state.range(0)];
  const std::u16string* pText = lexorin::bench::CorpusTextOrSkip(state, slice);
  if (!pText) return;
  const std::filesystem::path path = lexorin::bench::CorpusFile(slice);
  lexorin::CTermEngine engine;
  for (auto _ : state) {
    if (engine.LoadFile(path) != lexorin::CTermEngine::LOAD_OK) {
      state.SkipWithError("the corpus file did not load");
      return;
    }
    benchmark::DoNotOptimize(engine.m_strSource.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * pText->size()));
  state.SetLabel(std::string(slice) + ", items = code units");
}
BENCHMARK(BM_LoadFileCorpus)->Arg(lexorin::bench::SLICE_10M)->Arg(lexorin::bench::SLICE_FULL)->Unit(benchmark::kMillisecond);

// The whole corpus analysed in key-phrase mode, once per process; nullptr
// (and the benchmark skipped) when the corpus is absent.
lexorin::CTermEngine* AnalysedCorpus(benchmark::State& state) {
  static lexorin::CTermEngine* pEngine = nullptr;
  if (!pEngine) {
    const std::u16string* pText = lexorin::bench::CorpusTextOrSkip(state, "full");
    if (!pText) return nullptr;
    pEngine = new lexorin::CTermEngine;
    pEngine->SetText(*pText);
    pEngine->Analyze(1);
  }
  return pEngine;
}

// The window's state after an analysis: no filtering string, minimum length
// 3, both rules on.
const lexorin::ViewSettings kSettings;

void Counters(benchmark::State& state, const lexorin::CTermEngine& engine) {
  state.counters["store"] = static_cast<double>(engine.m_lstTerms.size());
  state.counters["filtered"] = static_cast<double>(engine.m_arrFiltered.size());
  state.counters["shown"] = static_cast<double>(engine.m_arrDisplayed.size());
}

// One refresh of the list, as a filter keystroke makes it.
void Refresh(lexorin::CTermEngine& engine) {
  engine.ApplyFilter(kSettings);
  engine.ApplyExclusions(kSettings);
  benchmark::DoNotOptimize(engine.m_arrDisplayed.data());
}

// A refresh benchmark's rate (store entries per second) and counters.
void ReportRefreshes(benchmark::State& state, const lexorin::CTermEngine& engine) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * engine.m_lstTerms.size()));
  state.SetLabel("items = store entries");
  Counters(state, engine);
}

// A keystroke in a filter control: ApplyFilter and ApplyExclusions with the
// rules' verdicts kept in the entries. Store entries per second.
void BM_CorpusRefresh(benchmark::State& state) {
  lexorin::CTermEngine* pEngine = AnalysedCorpus(state);
  if (!pEngine) return;
  pEngine->ApplyFilter(kSettings);
  pEngine->ApplyExclusions(kSettings);
  for (auto _ : state) Refresh(*pEngine);
  ReportRefreshes(state, *pEngine);
}
BENCHMARK(BM_CorpusRefresh)->Unit(benchmark::kMillisecond);

// The first refresh of a store whose entries have no rule verdicts yet (a
// store a caller filled): it finds them for every entry, in store order.
void BM_CorpusFirstRefresh(benchmark::State& state) {
  lexorin::CTermEngine* pShared = AnalysedCorpus(state);
  if (!pShared) return;
  lexorin::CTermEngine engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.Reset();
    engine.m_lstTerms = pShared->m_lstTerms;
    for (const lexorin::CTermEntry& entry : engine.m_lstTerms) entry.SetRuleVerdicts(lexorin::VERDICT_UNKNOWN);
    state.ResumeTiming();
    Refresh(engine);
  }
  ReportRefreshes(state, engine);
}
BENCHMARK(BM_CorpusFirstRefresh)->Unit(benchmark::kMillisecond);

// The first refresh right after an analysis, which found the verdicts of the
// built-in rules as it made the entries.
void BM_CorpusRefreshAfterAnalyze(benchmark::State& state) {
  lexorin::CTermEngine* pEngine = AnalysedCorpus(state);
  if (!pEngine) return;
  for (auto _ : state) {
    state.PauseTiming();
    pEngine->Analyze(1);
    state.ResumeTiming();
    Refresh(*pEngine);
  }
  ReportRefreshes(state, *pEngine);
}
BENCHMARK(BM_CorpusRefreshAfterAnalyze)->Unit(benchmark::kMillisecond)->Iterations(20);

// A column click: the filtered view, in store order, sorted by one column.
// Arguments: column (0 term, 1 kind, 2 length, 3 frequency), reverse.
void BM_CorpusSortColumn(benchmark::State& state) {
  lexorin::CTermEngine* pEngine = AnalysedCorpus(state);
  if (!pEngine) return;
  pEngine->ApplyFilter(kSettings);
  const lexorin::TermView unsorted = pEngine->m_arrFiltered;
  const int nColumn = static_cast<int>(state.range(0));
  const bool bReverse = state.range(1) != 0;
  const lexorin::EntryComparator cmp = lexorin::ColumnComparator(static_cast<lexorin::SortColumn>(nColumn), bReverse);
  lexorin::TermView view;
  for (auto _ : state) {
    state.PauseTiming();
    view = unsorted;
    state.ResumeTiming();
    lexorin::SortView(view, cmp);
    benchmark::DoNotOptimize(view.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * view.size()));
  static const char* const kColumns[] = {"term", "kind", "length", "frequency"};
  state.SetLabel(std::string(kColumns[nColumn]) + (bReverse ? " descending" : " ascending") + ", items = entries");
}
BENCHMARK(BM_CorpusSortColumn)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

// The export text of the filtered view, shown entries only or all of them.
void BM_CorpusExportText(benchmark::State& state) {
  lexorin::CTermEngine* pEngine = AnalysedCorpus(state);
  if (!pEngine) return;
  pEngine->ApplyFilter(kSettings);
  pEngine->ApplyExclusions(kSettings);
  const bool bAll = state.range(0) != 0;
  std::size_t nUnits = 0;
  for (auto _ : state) {
    const std::u16string text = pEngine->BuildExportText(bAll);
    nUnits = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * pEngine->m_arrFiltered.size()));
  state.SetLabel(std::string(bAll ? "all entries" : "shown entries") + ", items = filtered entries");
  state.counters["code_units"] = static_cast<double>(nUnits);
  Counters(state, *pEngine);
}
BENCHMARK(BM_CorpusExportText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
