// The corpus window's term list built off the window's thread: with a
// million terms a filter or a sort takes longer than a frame (filtering,
// scoring, sorting and the rows: glossary/glossary_table.h), so the table is
// built on a worker and handed back, the list showing the old one until it
// arrives. One build at a time: a request made meanwhile waits, and only the
// latest waiting one runs (each is built from the settings in full, so the
// latest stands for all).
#pragma once

#include <QObject>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "corpus_occurrences.h"
#include "glossary/corpus_store.h"
#include "glossary/glossary_table.h"
#include "glossary/known_terms.h"
#include "glossary/table_sort.h"
#include "glossary/term_counts.h"

namespace lexorin::ui {

// What a list is built from: shared, never changed once handed over.
struct ListRequest {
  std::shared_ptr<const CCorpusStore> pCorpus;
  std::shared_ptr<const CorpusSources> pSources;  // the files it was made of
  std::shared_ptr<const TermCounts> pReference;   // null: no keyness columns
  std::shared_ptr<const CKnownTerms> pKnown;      // null: none
  bool bKnownMark = false;
  ViewSettings view;                // the filter, and the tool's order where it has one
  TableColumn nSortColumn = TableColumn::kLength;  // with view.nSort kNone: sorted by this column
  bool bSortDescending = false;
};

// A built list, with what its rows point into.
struct BuiltList {
  std::shared_ptr<const CCorpusStore> pCorpus;
  std::shared_ptr<const CorpusSources> pSources;
  TermTable table;
};

// The table a request asks for (on any thread).
TermTable BuildList(const ListRequest& request);

class CorpusListBuilder : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~CorpusListBuilder() override;  // waits for the build in flight

  // Builds the list a request asks for; built() tells when it is ready.
  void Start(ListRequest request);
  // Forgets the requests: no built() for them.
  void Drop();
  // A build runs or waits.
  bool IsBusy() const { return m_bRunning || m_pending.has_value(); }
  // The list of the latest request, built here if need be, when one was
  // asked for and not yet taken (no built() then follows for it).
  std::optional<BuiltList> Finish();
  // The list built() announced.
  BuiltList Take();

 signals:
  void built();

 private:
  struct Result {
    BuiltList list;
    std::exception_ptr pFailure;
  };
  void Launch(ListRequest request);
  void OnFinished(std::uint64_t nJob);

  std::jthread m_thread;
  std::shared_ptr<Result> m_pResult;
  std::optional<ListRequest> m_pending;
  std::uint64_t m_nJob = 0;  // the running build's number
  bool m_bRunning = false;
  bool m_bDropped = false;   // the running build's list is not wanted
};

}  // namespace lexorin::ui
