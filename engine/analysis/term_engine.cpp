// Engine construction, reset, text input and the rebuilding of the views.
#include "analysis/term_engine.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "analysis/result_filter.h"
#include "analysis/work_copy.h"

namespace lexorin {

CTermEngine::CTermEngine(CExclusionRules rules) : m_rules(std::move(rules)) {}

CTermEngine::~CTermEngine() { Reset(); }

int CTermEngine::Reset() {
  m_strSource.clear();
  m_lstTerms.clear();
  m_arrFiltered.clear();
  m_arrDisplayed.clear();
  return 1;
}

namespace {

// Whether a view reads the storage of a text (std::less orders any pointers).
bool ViewsStorageOf(std::u16string_view view, const std::u16string& text) {
  const std::less<const char16_t*> before;
  return !view.empty() && !before(view.data(), text.data()) && before(view.data(), text.data() + text.capacity());
}

}  // namespace

void CTermEngine::SetText(std::u16string_view strText) {
  // Emptying the texts below would change a view of either of them before
  // it is copied.
  if (ViewsStorageOf(strText, m_strSource) || ViewsStorageOf(strText, m_strWork))
    return SetText(std::u16string(strText));
  Reset();
  m_strSource.assign(strText);
  FillWorkCopy();
}

void CTermEngine::SetText(std::u16string&& strText) {
  std::u16string strTaken = std::move(strText);  // safe even for m_strSource itself
  Reset();
  m_strSource = std::move(strTaken);
  FillWorkCopy();
}

void CTermEngine::ApplyFilter(const ViewSettings& settings) {
  m_arrFiltered.clear();
  AppendFiltered(settings, m_lstTerms, m_arrFiltered);
}

void CTermEngine::ApplyExclusions(const ViewSettings& settings) {
  m_arrDisplayed.clear();
  m_shownBy = settings;
  m_rules.AppendPassing(settings, m_arrFiltered, m_arrDisplayed);
}

void CTermEngine::FillWorkCopy() {
  m_strWork.clear();  // nothing of the old text to keep if the storage moves
  m_strWork.reserve(m_strSource.size());
  AppendWorkCopy(m_strWork, m_strSource);
}

}  // namespace lexorin
