// The occurrence records of one term.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lexorin {

// One occurrence of a term: the index of its first code unit in the source
// text (and so in the working copy, which has the same positions).
struct TermOccurrence {
  std::int32_t nPos = 0;
};

// A growable array of occurrences that owns its records. Until the duplicate
// merge every entry holds exactly one, so a single record is kept inline and
// only terms that occur more than once allocate; the list stays 16 bytes.
class OccurrenceList {
 public:
  OccurrenceList() = default;
  OccurrenceList(const OccurrenceList& other) { *this = other; }
  OccurrenceList(OccurrenceList&&) noexcept = default;
  OccurrenceList& operator=(OccurrenceList&&) noexcept = default;
  OccurrenceList& operator=(const OccurrenceList& other) {
    if (this == &other) return *this;
    m_first = other.m_first;
    m_nCount = other.m_nCount;
    m_pMore = other.m_pMore ? std::make_unique<std::vector<TermOccurrence>>(*other.m_pMore) : nullptr;
    return *this;
  }

  std::size_t size() const noexcept { return m_pMore ? m_pMore->size() : m_nCount; }
  bool empty() const noexcept { return size() == 0; }
  const TermOccurrence* data() const noexcept { return m_pMore ? m_pMore->data() : &m_first; }
  TermOccurrence* data() noexcept { return m_pMore ? m_pMore->data() : &m_first; }
  const TermOccurrence* begin() const noexcept { return data(); }
  const TermOccurrence* end() const noexcept { return data() + size(); }
  TermOccurrence* begin() noexcept { return data(); }
  TermOccurrence* end() noexcept { return data() + size(); }
  const TermOccurrence& operator[](std::size_t i) const noexcept { return data()[i]; }
  TermOccurrence& operator[](std::size_t i) noexcept { return data()[i]; }
  const TermOccurrence& front() const noexcept { return data()[0]; }
  TermOccurrence& front() noexcept { return data()[0]; }

  void push_back(const TermOccurrence& occ) {
    if (m_pMore) {
      m_pMore->push_back(occ);
    } else if (m_nCount == 0) {
      m_first = occ;
      m_nCount = 1;
    } else {
      m_pMore = std::make_unique<std::vector<TermOccurrence>>();
      m_pMore->reserve(4);
      m_pMore->push_back(m_first);
      m_pMore->push_back(occ);
    }
  }

  // Asks the processor to fetch where the records of a long list are kept.
  void PrefetchRecords() const noexcept {
    if (m_pMore) __builtin_prefetch(m_pMore.get());
  }

  // Room for n records in all, so that appending up to n does not reallocate.
  void reserve(std::size_t n) {
    if (n <= 1 || (m_pMore && m_pMore->capacity() >= n)) return;
    if (!m_pMore) {
      m_pMore = std::make_unique<std::vector<TermOccurrence>>();
      m_pMore->reserve(n);
      if (m_nCount == 1) m_pMore->push_back(m_first);
      return;
    }
    m_pMore->reserve(n);
  }

  void clear() noexcept {
    m_pMore.reset();
    m_nCount = 0;
  }

 private:
  TermOccurrence m_first;
  std::uint32_t m_nCount = 0;  // 0 or 1 while m_pMore is null
  std::unique_ptr<std::vector<TermOccurrence>> m_pMore;
};

}  // namespace lexorin
