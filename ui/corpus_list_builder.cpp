/*
 * Builds term tables on a worker thread and hands them over through a Result that the worker and
 * the builder share. Start launches a request or parks it in m_pending; the worker queues
 * OnFinished, which launches the parked request, discards a dropped list or emits built() for
 * Take. Finish skips the queue by joining the worker. The worker writes only to its Result, so the
 * other members need no lock as long as callers stay on the builder's thread.
 */
#include "corpus_list_builder.h"

#include <QMetaObject>
#include <QPointer>

#include <stdexcept>

namespace lexorin::ui {

TermTable BuildList(const ListRequest& request) {
  TableSettings settings;
  settings.view = request.view;
  settings.bDocs = true;
  settings.pReference = request.pReference.get();
  settings.pKnown = request.pKnown.get();
  settings.bKnownMark = request.bKnownMark;
  TermTable table = BuildTermTable(*request.pCorpus, settings);
  // The column sort applies only when the view names no order of its own; otherwise the rows stay
  // as BuildTermTable returned them.
  if (request.view.nSort == SortColumn::kNone) SortTableRows(table, request.nSortColumn, request.bSortDescending);
  return table;
}

namespace {

BuiltList BuildFor(const ListRequest& request) {
  return BuiltList{request.pCorpus, request.pSources, BuildList(request)};
}

}  // namespace

CorpusListBuilder::~CorpusListBuilder() = default;  // the jthread joins

void CorpusListBuilder::Start(ListRequest request) {
  // A new request revokes an earlier Drop; a build still running is then followed by this one.
  m_bDropped = false;
  if (m_bRunning) m_pending = std::move(request);
  else Launch(std::move(request));
}

void CorpusListBuilder::Drop() {
  m_pending.reset();
  // A running worker holds its own reference to the Result, so it can still write there.
  m_pResult.reset();
  if (m_bRunning) m_bDropped = true;
}

void CorpusListBuilder::Launch(ListRequest request) {
  if (m_thread.joinable()) m_thread.join();  // done: its result was taken
  auto pResult = std::make_shared<Result>();
  m_pResult = pResult;
  m_bRunning = true;
  const std::uint64_t nJob = ++m_nJob;
  m_thread = std::jthread([this, pResult, nJob, request = std::move(request)] {
    try {
      pResult->list = BuildFor(request);
    } catch (...) {
      // An exception leaving the thread would end the program, so it is kept for Take to rethrow
      // on the caller's thread.
      pResult->pFailure = std::current_exception();
    }
    // Queued to this object, which waits for the thread before it goes.
    QMetaObject::invokeMethod(this, [this, nJob] { OnFinished(nJob); }, Qt::QueuedConnection);
  });
}

void CorpusListBuilder::OnFinished(std::uint64_t nJob) {
  // If Finish takes job 4, m_nJob becomes 5 and the next launch is 6, so the late call for 4
  // matches neither.
  if (!m_bRunning || nJob != m_nJob) return;  // Finish took it
  m_bRunning = false;
  m_thread.join();
  if (m_pending) {
    ListRequest request = std::move(*m_pending);
    m_pending.reset();
    Launch(std::move(request));
    return;
  }
  if (m_bDropped) {
    m_bDropped = false;
    m_pResult.reset();
    return;
  }
  emit built();
}

BuiltList CorpusListBuilder::Take() {
  const std::shared_ptr<Result> pResult = std::move(m_pResult);
  if (!pResult) return {};
  if (pResult->pFailure) std::rethrow_exception(pResult->pFailure);
  return std::move(pResult->list);
}

std::optional<BuiltList> CorpusListBuilder::Finish() {
  if (m_bRunning) {
    m_thread.join();
    m_bRunning = false;  // its queued OnFinished finds it taken
    ++m_nJob;
  }
  // The waiting request is newer than any finished list, so it is built right here, blocking the
  // caller, and replaces that list.
  if (m_pending) {
    auto pResult = std::make_shared<Result>();
    pResult->list = BuildFor(*m_pending);
    m_pResult = pResult;
    m_pending.reset();
    m_bDropped = false;
  } else if (m_bDropped) {
    m_bDropped = false;
    m_pResult.reset();
    return std::nullopt;
  } else if (!m_pResult) {
    return std::nullopt;
  }
  return Take();
}

}  // namespace lexorin::ui
