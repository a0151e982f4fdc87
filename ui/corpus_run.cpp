/*
 * Runs one corpus job on a thread and delivers its outcome through the runner's event loop. Start
 * creates a State shared with the thread, which counts progress in it and watches its stop source;
 * the thread reads the reference, analyses the files and queues the delivery. The State pointer
 * also identifies the run: once Cancel or a newer Start has replaced it, a delivery already queued
 * is ignored.
 */
#include "corpus_run.h"

#include <QMetaObject>
#include <QPointer>

#include <mutex>
#include <stdexcept>

namespace lexorin::ui {

// Owned jointly, so a cancelled thread can go on counting after the runner has let go of it.
struct CorpusRunner::State {
  std::stop_source stop;
  std::atomic<std::size_t> nFilesDone{0};
  std::atomic<std::size_t> nFilesTotal{0};
  std::atomic<std::uint64_t> nUnitsDone{0};
  std::mutex mtx;  // guards the outcome's reports
};

CorpusRunner::CorpusRunner(QObject* pParent) : QObject(pParent) {}

// Cancelling asks the current run to stop; the jthread members then join as they are destroyed, so
// this waits for files in flight.
CorpusRunner::~CorpusRunner() {
  Cancel();
  for (std::jthread& thread : m_lstRetired) thread.request_stop();
}

std::size_t CorpusRunner::FilesDone() const { return m_pState ? m_pState->nFilesDone.load() : 0; }
std::size_t CorpusRunner::FilesTotal() const { return m_pState ? m_pState->nFilesTotal.load() : 0; }
std::uint64_t CorpusRunner::UnitsDone() const { return m_pState ? m_pState->nUnitsDone.load() : 0; }

void CorpusRunner::Cancel() {
  if (!m_pState) return;
  m_pState->stop.request_stop();
  // From here IsRunning is false and the counters read 0, while the thread is set aside unjoined
  // so that the caller does not wait.
  m_pState.reset();
  m_lstRetired.push_back(std::move(m_thread));
}

void CorpusRunner::Start(CorpusJob job) {
  Cancel();
  auto pState = std::make_shared<State>();
  // Starts with the job's own files; the reference adds its own once listed, so 10 files and a
  // reference of 3 give 13.
  pState->nFilesTotal = job.lstFiles.size();
  m_pState = pState;
  QPointer<CorpusRunner> pSelf(this);
  m_thread = std::jthread([pState, pSelf, job = std::move(job)]() mutable {
    auto pOutcome = std::make_shared<CorpusOutcome>();
    pOutcome->lstFiles = job.lstFiles;
    CorpusProgress progress;
    progress.stop = pState->stop.get_token();
    progress.fileDone = [&](std::uint64_t nUnits) {
      ++pState->nFilesDone;
      pState->nUnitsDone += nUnits;
    };
    try {
      if (!job.reference.lstPaths.empty()) {
        CorpusProgress referenceProgress = progress;
        // Set on the copy only, so that the analysis below does not add to the total.
        referenceProgress.begin = [&](const InputFiles& inputs) { pState->nFilesTotal += inputs.lstFiles.size(); };
        auto pReference = std::make_shared<TermCounts>();
        if (ReadReference(job.reference, referenceProgress, pReference.get(), &pOutcome->nReferenceSkipped,
                          &pOutcome->referenceProblem))
          pOutcome->pReference = std::move(pReference);
      }
      // A reference that failed ends the run without analysis: the outcome still arrives, with its
      // problem and a null pCorpus.
      if (!pState->stop.stop_requested() && pOutcome->referenceProblem.nKind == ReferenceProblem::Kind::kNone) {
        progress.fileRead = [&](const CorpusFileReport& report) {
          const std::lock_guard lock(pState->mtx);
          pOutcome->lstReports.push_back(report);
        };
        pOutcome->pCorpus = std::make_shared<CCorpusStore>();
        pOutcome->run = AnalyzeFiles(job.lstFiles, job.lstRead, job.options, *pOutcome->pCorpus, progress);
      }
    } catch (const std::exception& e) {
      pOutcome->strFailure = e.what();
      // A half-filled corpus is not handed on; the reports gathered so far stay.
      pOutcome->pCorpus.reset();
    }
    if (pState->stop.stop_requested()) return;
    QMetaObject::invokeMethod(
        pSelf.data(),
        [pSelf, pState, pOutcome] {
          // Delivered on the runner's thread; a run cancelled meanwhile is
          // no longer the runner's.
          if (!pSelf || pSelf->m_pState != pState) return;
          // Cleared before the signal, so a slot sees the runner idle and may call Start at once.
          pSelf->m_pState.reset();
          emit pSelf->done(pOutcome);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace lexorin::ui
