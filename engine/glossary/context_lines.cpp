/*
 * Groups the table's rows under the document of their first occurrence, then loads each of those
 * documents once, in ascending number, into one reused engine. The lines gather in a side list and
 * reach the table only after the last document has succeeded. A row's entry must point into the
 * corpus's own term store, because its index there leads to its position.
 */
#include "glossary/context_lines.h"

#include <map>

#include "glossary/corpus_postings.h"
#include "glossary/input_text.h"

namespace lexorin {

bool AddContextLines(TermTable& table, const CCorpusStore& corpus, const std::vector<std::string>& lstFiles,
                     const std::vector<TextReadOptions>& lstRead, std::string* pError) {
  // The rows by the document of their first occurrence: each read once.
  const std::vector<FirstOccurrence> first = FirstOccurrences(corpus);
  std::map<std::uint32_t, std::vector<std::size_t>> mapRows;
  for (std::size_t r = 0; r < table.lstRows.size(); ++r) {
    const std::size_t nIndex = corpus.IndexOf(table.lstRows[r].pEntry);
    // A row without a kept position is passed over and keeps the context it had.
    if (nIndex >= first.size() || first[nIndex].nDoc == FirstOccurrence::kNoDocument) continue;
    mapRows[first[nIndex].nDoc].push_back(r);
  }
  std::vector<std::pair<std::size_t, std::u16string>> lstLines;
  CTermEngine engine;
  for (const auto& [nDoc, lstRowsThere] : mapRows) {
    if (nDoc >= lstFiles.size() || nDoc >= lstRead.size()) {
      *pError = "no file for document " + std::to_string(nDoc);
      return false;
    }
    std::string strNotice;
    if (!LoadInput(lstFiles[nDoc], lstRead[nDoc], engine, pError, &strNotice)) return false;
    for (std::size_t r : lstRowsThere) {
      const CTermEntry& entry = *table.lstRows[r].pEntry;
      const std::int32_t nPos = first[corpus.IndexOf(&entry)].nPos;
      // With 7 units of text, a term of length 3 at position 5 would end at 8, so the call fails
      // here before the engine cuts past the end.
      if (nPos < 0 || static_cast<std::size_t>(nPos) + entry.GetLength() > engine.m_strSource.size()) {
        *pError = lstFiles[nDoc] + ": changed since it was analysed";
        return false;
      }
      // A probe with the one occurrence: the engine cuts the line as it
      // does for its own entries.
      CTermEntry probe;
      probe.m_arrOccur.push_back(TermOccurrence{nPos});
      lstLines.emplace_back(r, engine.GetContextLine(&probe, 0, static_cast<int>(entry.GetLength())));
    }
  }
  for (auto& [r, strLine] : lstLines) table.lstRows[r].strContext = std::move(strLine);
  return true;
}

}  // namespace lexorin
