// The list refresh run on every keystroke, and the export, over a store of
// 200,000 distinct terms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "analysis/exclusion_precheck.h"
#include "io/export_file.h"
#include "term_corpus.h"
#include "analysis/term_engine.h"
#include "analysis/view_settings.h"

namespace {

constexpr std::size_t kTerms = 200'000;

// One store for every benchmark; building it takes a while.
lexorin::CTermEngine& SharedEngine() {
  static lexorin::CTermEngine* pEngine = [] {
    auto* p = new lexorin::CTermEngine;
    lexorin::bench::MakeTermStore(*p, kTerms);
    return p;
  }();
  return *pEngine;
}

// The window's state after an analysis: no filtering string, minimum length 3, both rules on.
void Counters(benchmark::State& state, const lexorin::CTermEngine& engine) {
  state.counters["store"] = static_cast<double>(engine.m_lstTerms.size());
  state.counters["filtered"] = static_cast<double>(engine.m_arrFiltered.size());
  state.counters["shown"] = static_cast<double>(engine.m_arrDisplayed.size());
}

// A keystroke: ApplyFilter then ApplyExclusions, the rules' verdicts kept in the entries.
void BM_Refresh(benchmark::State& state) {
  lexorin::CTermEngine& engine = SharedEngine();
  lexorin::ViewSettings settings;  // the window's state after an analysis
  const bool bTyped = state.range(0) != 0;
  if (bTyped) settings.strFilter = u"解析";  // a term being typed narrows the list
  engine.ApplyFilter(settings);
  engine.ApplyExclusions(settings);
  for (auto _ : state) {
    engine.ApplyFilter(settings);
    engine.ApplyExclusions(settings);
    benchmark::DoNotOptimize(engine.m_arrDisplayed.data());
  }
  Counters(state, engine);
  state.SetLabel(bTyped ? "filter \"解析\"" : "empty filter");
}
BENCHMARK(BM_Refresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first refresh of a store whose entries have no rule verdicts yet: it
// finds them for every filtered entry.
void BM_FirstRefresh(benchmark::State& state) {
  lexorin::CTermEngine& shared = SharedEngine();
  lexorin::CTermEngine engine;
  lexorin::ViewSettings settings;  // the window's state after an analysis
  for (auto _ : state) {
    state.PauseTiming();
    engine.Reset();
    engine.m_lstTerms = shared.m_lstTerms;
    for (const lexorin::CTermEntry& entry : engine.m_lstTerms) entry.SetRuleVerdicts(lexorin::VERDICT_UNKNOWN);
    state.ResumeTiming();
    engine.ApplyFilter(settings);
    engine.ApplyExclusions(settings);
    benchmark::DoNotOptimize(engine.m_arrDisplayed.data());
  }
  Counters(state, engine);
}
BENCHMARK(BM_FirstRefresh)->Unit(benchmark::kMillisecond);

// Export text of every entry (no length bound), with the mark column or without.
void BM_ExportText(benchmark::State& state) {
  lexorin::CTermEngine& engine = SharedEngine();
  lexorin::ViewSettings settings;  // the window's state after an analysis
  settings.nLengthMode = lexorin::BOUND_NONE;
  engine.ApplyFilter(settings);
  engine.ApplyExclusions(settings);
  const bool bAll = state.range(0) != 0;
  std::size_t nUnits = 0;
  for (auto _ : state) {
    const std::u16string text = engine.BuildExportText(bAll);
    nUnits = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  Counters(state, engine);
  state.counters["code_units"] = static_cast<double>(nUnits);
  state.SetLabel(bAll ? "all entries" : "shown entries");
}
BENCHMARK(BM_ExportText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole export command: text of all 200,000 entries, then the file.
void BM_ExportFile(benchmark::State& state) {
  lexorin::CTermEngine& engine = SharedEngine();
  lexorin::ViewSettings settings;  // the window's state after an analysis
  settings.nLengthMode = lexorin::BOUND_NONE;
  engine.ApplyFilter(settings);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("lexorin-bench-" + std::to_string(::getpid()) + ".csv");
  for (auto _ : state) {
    const lexorin::WriteResult written = lexorin::WriteExportFile(path, engine.BuildExportText(true));
    if (!written) state.SkipWithError(written.strError.c_str());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  Counters(state, engine);
}
BENCHMARK(BM_ExportFile)->Unit(benchmark::kMillisecond);

}  // namespace
