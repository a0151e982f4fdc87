/*
 * Spreads a list of files over worker threads that share one atomic counter. Each worker takes the
 * next index, loads and analyses that file in its own engine, and hands the result to the merger,
 * which restores the file order. The calling thread is a worker too, and it alone waits for the
 * others, passes on a failure and decides whether the run counts as cancelled.
 */
#include "glossary/corpus_analysis.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>

#include "glossary/input_text.h"
#include "platform/threads.h"

namespace lexorin {

CorpusRun AnalyzeFiles(const std::vector<std::string>& lstFiles, const TextReadOptions& read,
                       const CorpusOptions& options, CCorpusStore& corpus, const CorpusProgress& progress,
                       const InputContext& context) {
  return AnalyzeFiles(lstFiles, std::vector<TextReadOptions>(lstFiles.size(), read), options, corpus, progress,
                      context);
}

CorpusRun AnalyzeFiles(const std::vector<std::string>& lstFiles, const std::vector<TextReadOptions>& lstRead,
                       const CorpusOptions& options, CCorpusStore& corpus, const CorpusProgress& progress,
                       const InputContext& context) {
  if (lstRead.size() != lstFiles.size()) throw std::invalid_argument("AnalyzeFiles: one read option per file");
  const auto message = [&](const std::string& strLine) {
    if (progress.message) progress.message(strLine);
  };
  std::atomic<std::size_t> nNext{0}, nSkipped{0};
  std::atomic<bool> bStop{false};
  bool bCancelled = false;
  const auto stopping = [&] { return bStop || progress.stop.stop_requested(); };
  {
    // The inner scope ends the merger, whose index refers to the corpus's term store, before a
    // cancelled corpus is replaced below.
    CCorpusMerger merger(corpus, options);
    const auto work = [&] {
      try {
        // One engine per worker: its rules are compiled once and its buffers
        // kept from file to file.
        auto pEngine = std::make_unique<CTermEngine>();
        // The stop test comes before the increment, so a stopped worker takes no number and nNext
        // stays below the file count if files were left. In a full run it overshoots: 3 files and
        // 2 workers leave it at 5.
        for (std::size_t i; !stopping() && (i = nNext++) < lstFiles.size();) {
          const auto nDoc = static_cast<std::uint32_t>(i);
          std::string strError, strNotice;
          CorpusFileReport report;
          report.nFile = i;
          if (!LoadInput(lstFiles[i], lstRead[i], *pEngine, &strError, &strNotice, &report.read, &report.bCountFile,
                         context)) {
            message(strError);
            ++nSkipped;
            // The number must still be given to the merger, or every later document would wait for
            // it.
            merger.Skip(nDoc);
            if (progress.fileRead) {
              report.strError = std::move(strError);
              progress.fileRead(report);
            }
            continue;
          }
          if (!strNotice.empty()) message(strNotice);
          // Read now, because MakeCorpusDocument resets the engine; the term count below is
          // likewise taken before the document is moved away.
          const std::uint64_t nUnits = pEngine->m_strSource.size();
          pEngine->Analyze(options.bKeyPhrase);
          CorpusDocument document = MakeCorpusDocument(*pEngine, options);
          report.bRead = true;
          report.nUnits = nUnits;
          report.nTerms = document.lstTerms.size();
          merger.Add(nDoc, std::move(document));
          if (progress.fileDone) progress.fileDone(nUnits);
          if (progress.fileRead) progress.fileRead(report);
        }
      } catch (...) {
        bStop = true;  // the others stop at their next file
        throw;
      }
    };
    // With 8 cores and 3 files this gives 3 workers: two threads and the caller.
    const std::size_t nWorkers = std::min(ProcessorCount(), std::max<std::size_t>(lstFiles.size(), 1));
    std::vector<std::future<void>> others;
    for (std::size_t i = 1; i < nWorkers; ++i) others.push_back(StartOnOwnThread(work));
    std::exception_ptr pFailure;
    try {
      work();
    } catch (...) {
      pFailure = std::current_exception();
    }
    // Every worker is waited for even after a failure, since they use this call's locals by
    // reference. Only one exception is passed on, the caller's own before the others'.
    for (std::future<void>& other : others) {
      try {
        other.get();
      } catch (...) {
        if (!pFailure) pFailure = std::current_exception();
      }
    }
    if (pFailure) std::rethrow_exception(pFailure);
    // Stopped before the last file was handed out: what was merged is a
    // part, and no part is passed on as the whole.
    bCancelled = nNext < lstFiles.size();
    if (!bCancelled) merger.Finish();
  }
  if (bCancelled) corpus = CCorpusStore();
  return CorpusRun{nSkipped, bCancelled};
}

}  // namespace lexorin
