// One extracted term and the places where it occurs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/char_class.h"
#include "analysis/occurrence_list.h"

namespace lexorin {

// One term of the store: its text, kind, frequency and occurrences. The
// entry owns its occurrence records; they are copied by value between entries.
class CTermEntry {
 public:
  CTermEntry() = default;  // empty text, kind CC_OTHER, frequency 0, no occurrence

  // Modifiable: suffix trimming shortens the text in place through it.
  std::u16string& GetText() noexcept {
    m_nRuleVerdicts = 0;  // the caller may change the text
    return m_strText;
  }
  const std::u16string& GetText() const noexcept { return m_strText; }
  void SetText(std::u16string_view strText) {
    m_strText.assign(strText);
    m_nRuleVerdicts = 0;
  }

  int GetKind() const noexcept { return m_nKind; }
  void SetKind(int nKind) noexcept { m_nKind = nKind; }
  int GetFreq() const noexcept { return m_nFreq; }
  void SetFreq(int nFreq) noexcept { m_nFreq = nFreq; }

  // The length of the text in UTF-16 code units.
  unsigned GetLength() const noexcept { return static_cast<unsigned>(m_strText.size()); }

  void ClearOccurrences() noexcept { m_arrOccur.clear(); }
  // Leaves exactly one occurrence: a copy of the record passed.
  void SetOccurrence(const TermOccurrence& occ) {
    ClearOccurrences();
    m_arrOccur.push_back(occ);
  }

  // What the engine found out about the text with its built-in exclusion
  // rules (exclusion_precheck.h), so that a refresh need not look at the
  // text again; 0 until found, and again after any change of the text.
  std::uint8_t GetRuleVerdicts() const noexcept { return m_nRuleVerdicts; }
  void SetRuleVerdicts(std::uint8_t nVerdicts) const noexcept { m_nRuleVerdicts = nVerdicts; }

 private:
  std::u16string m_strText;

 public:
  int m_nKind = CC_OTHER;
  int m_nFreq = 0;
  COccurrenceList m_arrOccur;  // in ascending position; read and appended to directly

 private:
  mutable std::uint8_t m_nRuleVerdicts = 0;
};

// The term store: owns its entries. Views hold pointers into it, valid until
// the next Reset or Analyze, and read through them only.
using TermStore = std::vector<CTermEntry>;
using TermView = std::vector<const CTermEntry*>;

}  // namespace lexorin
