// The occurrence records of one term.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/prefetch.h"

namespace lexorin {

// One occurrence of a term: the index of its first code unit in the source
// text (and so in the working copy, which has the same positions).
struct TermOccurrence {
  std::int32_t nPos = 0;
};

// A growable array of occurrences that owns its records. Until the duplicate
// merge every entry holds exactly one, so a single record is kept inline and
// only terms that occur more than once allocate: one array, whose capacity
// the list keeps beside the count. The list stays 16 bytes.
class COccurrenceList {
 public:
  COccurrenceList() noexcept : m_occFirst{} {}
  ~COccurrenceList() { Free(); }
  COccurrenceList(const COccurrenceList& other) : m_occFirst{} { *this = other; }
  COccurrenceList(COccurrenceList&& other) noexcept : m_occFirst{} { Take(other); }
  COccurrenceList& operator=(COccurrenceList&& other) noexcept {
    if (this != &other) {
      Free();
      Take(other);
    }
    return *this;
  }
  COccurrenceList& operator=(const COccurrenceList& other) {
    if (this == &other) return *this;
    clear();
    if (other.m_nCapacity == 0) {
      m_occFirst = other.m_occFirst;
      m_nCount = other.m_nCount;
      return *this;
    }
    reserve(other.m_nCount);
    std::copy(other.begin(), other.end(), data());
    m_nCount = other.m_nCount;
    return *this;
  }

  std::size_t size() const noexcept { return m_nCount; }
  bool empty() const noexcept { return m_nCount == 0; }
  const TermOccurrence* data() const noexcept { return m_nCapacity ? m_pRecords : &m_occFirst; }
  TermOccurrence* data() noexcept { return m_nCapacity ? m_pRecords : &m_occFirst; }
  const TermOccurrence* begin() const noexcept { return data(); }
  const TermOccurrence* end() const noexcept { return data() + size(); }
  TermOccurrence* begin() noexcept { return data(); }
  TermOccurrence* end() noexcept { return data() + size(); }
  const TermOccurrence& operator[](std::size_t i) const noexcept { return data()[i]; }
  TermOccurrence& operator[](std::size_t i) noexcept { return data()[i]; }

  void push_back(const TermOccurrence& occ) {
    if (m_nCapacity == 0 && m_nCount == 0) {
      m_occFirst = occ;
      m_nCount = 1;
      return;
    }
    if (m_nCount == std::max<std::uint32_t>(m_nCapacity, 1)) reserve(std::max<std::size_t>(4, 2 * m_nCount));
    m_pRecords[m_nCount++] = occ;
  }

  // Appends n records that lie outside this list, in one copy.
  void append(const TermOccurrence* pRecords, std::size_t n) {
    if (n == 0) return;
    reserve(m_nCount + n);
    std::copy(pRecords, pRecords + n, data() + m_nCount);
    m_nCount += static_cast<std::uint32_t>(n);
  }

  // Room for n records in all, so that appending up to n does not reallocate.
  void reserve(std::size_t n) {
    if (n <= std::max<std::size_t>(m_nCapacity, 1)) return;
    TermOccurrence* pRecords = std::allocator<TermOccurrence>().allocate(n);
    std::copy(begin(), end(), pRecords);
    const std::uint32_t nCount = m_nCount;
    Free();
    m_pRecords = pRecords;
    m_nCapacity = static_cast<std::uint32_t>(n);
    m_nCount = nCount;
  }

  void clear() noexcept {
    Free();
    m_nCount = 0;
  }

  // Asks the processor to fetch the records of a long list.
  void PrefetchRecords() const noexcept {
    if (m_nCapacity) PrefetchForRead(m_pRecords);
  }

 private:
  void Free() noexcept {
    if (m_nCapacity) std::allocator<TermOccurrence>().deallocate(m_pRecords, m_nCapacity);
    m_nCapacity = 0;
    m_occFirst = TermOccurrence{};
  }
  // Takes other's records and leaves it empty; this list holds no array.
  void Take(COccurrenceList& other) noexcept {
    m_nCount = other.m_nCount;
    m_nCapacity = other.m_nCapacity;
    if (m_nCapacity)
      m_pRecords = other.m_pRecords;
    else
      m_occFirst = other.m_occFirst;
    other.m_nCount = 0;
    other.m_nCapacity = 0;
    other.m_occFirst = TermOccurrence{};
  }

  std::uint32_t m_nCount = 0;
  std::uint32_t m_nCapacity = 0;  // 0: no array, the record (if any) is inline
  union {
    TermOccurrence m_occFirst;
    TermOccurrence* m_pRecords;
  };
};

static_assert(sizeof(void*) != 8 || sizeof(COccurrenceList) == 16, "an occurrence list is two counts and a pointer");

}  // namespace lexorin
