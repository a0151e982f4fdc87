// Checks of what must hold after each engine operation, shared by the fuzz
// targets. A broken check prints what broke and aborts, which libFuzzer
// reports as a crash with the input that caused it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/term_engine.h"
#include "analysis/view_settings.h"

namespace lexorin::fuzz {

[[noreturn]] void Fail(const char* what, const char* file, int line);

#define LEXORIN_CHECK(cond) ((cond) ? void() : ::lexorin::fuzz::Fail(#cond, __FILE__, __LINE__))

// Reads the fuzzer's bytes from the front; past the end everything reads 0.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  bool AtEnd() const { return m_pos >= m_size; }
  std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
  std::int32_t Int32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  // The remaining bytes as UTF-16LE code units; a final odd byte is dropped.
  std::u16string RestAsUtf16() {
    std::u16string text;
    for (; m_pos + 1 < m_size; m_pos += 2)
      text.push_back(static_cast<char16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8)));
    m_pos = m_size;
    return text;
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_pos = 0;
};

// The store after Analyze: no class list left; every entry has at least one
// occurrence and frequency == their number; no two entries share a text;
// positions strictly ascending, inside the source text, each the start of a
// stretch of the source that reads as the term when blanks dropped by the
// joins are skipped; lengths of two or more; only the kinds that survive the
// merge; no line break inside a term.
void CheckStore(const CTermEngine& engine);

// Two stores hold the same terms in the same order with the same data.
bool SameStore(const TermStore& a, const TermStore& b);

// One context line of occurrence nOccur of an entry: the working copy around
// the occurrence, which starts at column 30, padded with spaces in front near
// the start of the text, at most length + 60 code units.
void CheckContextLine(const CTermEngine& engine, const CTermEntry& entry, int nOccur, const std::u16string& line);

// Both forms of the context text of every displayed entry, and that indexes
// outside the displayed view are refused.
void CheckContextTexts(const CTermEngine& engine);

// The views against the settings: m_arrFiltered holds exactly the store's
// matching entries, in any order, and m_arrDisplayed is m_arrFiltered minus
// the excluded ones, in the same order.
void CheckViews(const CTermEngine& engine, const ViewSettings& settings);

// Both forms of the export text of the filtered view.
void CheckExportText(const CTermEngine& engine, const ViewSettings& settings);

}  // namespace lexorin::fuzz
