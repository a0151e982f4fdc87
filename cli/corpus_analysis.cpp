/*
 * Spreads the analysis of a list of files over several threads and gathers the results in one
 * corpus. The workers share a counter that hands out file indexes, a stop flag and a merger; the
 * calling thread is one of them. The merger's Finish runs only after the other workers have ended
 * without an exception.
 */
#include "corpus_analysis.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <memory>

#include "input_text.h"
#include "platform/threads.h"

namespace lexorin::cli {

std::size_t AnalyzeFiles(const std::vector<std::string>& lstFiles, const TextReadOptions& read,
                         const CorpusOptions& options, CCorpusStore& corpus, CProgressLine& progress,
                         const std::string& strLabel) {
  CCorpusMerger merger(corpus, options);
  std::atomic<std::size_t> nNext{0}, nSkipped{0};
  std::atomic<bool> bStop{false};
  const auto work = [&] {
    try {
      // One engine per worker: its rules are compiled once and its buffers
      // kept from file to file.
      auto pEngine = std::make_unique<CTermEngine>();
      // bStop is tested before nNext is advanced, so no index is taken once a failure is seen; the
      // atomic increment gives each index to one worker.
      for (std::size_t i; !bStop && (i = nNext++) < lstFiles.size();) {
        const auto nDoc = static_cast<std::uint32_t>(i);
        std::string strError, strNotice;
        if (!LoadInput(lstFiles[i], read, *pEngine, &strError, &strNotice)) {
          progress.Message(strLabel + strError);
          ++nSkipped;
          merger.Skip(nDoc);
          continue;
        }
        if (!strNotice.empty()) progress.Message(strLabel + strNotice);
        const std::uint64_t nUnits = pEngine->m_strSource.size();
        pEngine->Analyze(options.bKeyPhrase);
        merger.Add(nDoc, MakeCorpusDocument(*pEngine, options));
        progress.FileDone(nUnits);
      }
    } catch (...) {
      bStop = true;  // the others stop at their next file
      throw;
    }
  };
  // Eight processors and three files give three workers; an empty list gives one, which finds no
  // work.
  const std::size_t nWorkers = std::min(ProcessorCount(), std::max<std::size_t>(lstFiles.size(), 1));
  std::vector<std::future<void>> others;
  for (std::size_t i = 1; i < nWorkers; ++i) others.push_back(StartOnOwnThread(work));
  std::exception_ptr pFailure;
  try {
    work();
  } catch (...) {
    pFailure = std::current_exception();
  }
  // Each future is waited for even after a failure, because the workers use this function's locals
  // by reference.
  for (std::future<void>& other : others) {
    try {
      other.get();
    } catch (...) {
      if (!pFailure) pFailure = std::current_exception();
    }
  }
  if (pFailure) std::rethrow_exception(pFailure);
  merger.Finish();
  return nSkipped;
}

}  // namespace lexorin::cli
