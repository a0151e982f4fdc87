// One analysis of the corpus window on worker threads: the reference read
// (when there is one), then the files analysed into a corpus
// (glossary/corpus_analysis.h). The window polls its progress; the result
// comes back on the window's thread. A cancelled run is dropped at once
// (its threads finish the files in flight and throw them away), so the
// window keeps what it showed.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "glossary/corpus_analysis.h"
#include "glossary/reference_corpus.h"
#include "glossary/term_counts.h"

namespace lexorin::ui {

struct CorpusJob {
  std::vector<std::string> lstFiles;
  std::vector<TextReadOptions> lstRead;  // one per file
  CorpusOptions options;
  ReferenceOptions reference;            // no paths: no reference
};

struct CorpusOutcome {
  std::vector<std::string> lstFiles;       // the job's, which the reports index
  std::shared_ptr<CCorpusStore> pCorpus;   // empty when nothing could be read
  std::shared_ptr<TermCounts> pReference;  // null without a reference, or when it failed
  std::vector<CorpusFileReport> lstReports;
  CorpusRun run;
  ReferenceProblem referenceProblem;       // kNone: read, or none asked for
  std::size_t nReferenceSkipped = 0;
  std::string strFailure;                  // the run stopped on an error (a total past its limit)
};

class CorpusRunner : public QObject {
  Q_OBJECT

 public:
  explicit CorpusRunner(QObject* pParent = nullptr);
  ~CorpusRunner() override;

  // Starts a run; one at a time (a running one is cancelled first).
  void Start(CorpusJob job);
  // Stops the run: done() is never emitted for it, and the runner is free
  // for the next at once.
  void Cancel();
  bool IsRunning() const { return m_pState != nullptr; }

  // The running job's progress: files analysed (the reference's first) and
  // their code units.
  std::size_t FilesDone() const;
  std::size_t FilesTotal() const;
  std::uint64_t UnitsDone() const;

 signals:
  void done(std::shared_ptr<lexorin::ui::CorpusOutcome> pOutcome);

 private:
  struct State;
  std::shared_ptr<State> m_pState;
  // Threads of cancelled runs, joined when the runner goes.
  std::vector<std::jthread> m_lstRetired;
  std::jthread m_thread;
};

}  // namespace lexorin::ui
