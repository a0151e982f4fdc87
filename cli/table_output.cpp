/*
 * Builds one JSON object per table row, taking the term's figures from its entry and row and its
 * occurrences from the corpus store. The table's flags decide which optional keys appear, so the
 * lines of one output share the same set of keys.
 */
#include "table_output.h"

#include "glossary/keyness.h"
#include "term_output.h"
#include "text/utf8_text.h"

namespace lexorin::cli {
namespace {

// A file name as JSON text: its bytes as UTF-8, each byte that is not
// part of a character as \udc80 to \udcff (DecodeUtf8Escaping), so that
// two names stay two and Python's os.fsencode gives the bytes back.
std::u16string FileNameText(const std::string& strName) { return DecodeUtf8Escaping(strName); }

// Positions 3 and 17 give [3,17]; an empty list gives [].
void AppendPositions(std::string& out, const COccurrenceList& occurrences) {
  out += '[';
  for (std::size_t i = 0; i < occurrences.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(occurrences[i].nPos);
  }
  out += ']';
}

}  // namespace

std::string FormatTableJsonl(const TermTable& table, const CCorpusStore& corpus,
                             const std::vector<std::string>& lstFiles) {
  std::string out;
  for (const TermRow& row : table.lstRows) {
    const CTermEntry& entry = *row.pEntry;
    out += "{\"term\":";
    AppendJsonString(out, entry.GetText());
    out += ",\"kind\":" + std::to_string(entry.GetKind()) + ",\"length\":" + std::to_string(entry.GetLength()) +
           ",\"freq\":" + std::to_string(entry.GetFreq());
    if (table.bDocs) out += ",\"docs\":" + std::to_string(row.nDocs);
    if (table.bKeyness) {
      out += ",\"ref_freq\":" + std::to_string(row.keyness.nRefFreq) + ",\"ll\":";
      AppendScore(out, row.keyness.dLogLikelihood);
      out += ",\"log_ratio\":";
      AppendScore(out, row.keyness.dLogRatio);
    }
    if (table.bKnown) out += row.bKnown ? ",\"known\":true" : ",\"known\":false";
    // The entry's index in corpus selects its shares, so row.pEntry must belong to this same
    // store.
    const std::vector<DocumentShare>& shares = corpus.m_lstShares[corpus.IndexOf(row.pEntry)];
    if (table.bDocs) {
      out += ",\"files\":[";
      for (std::size_t i = 0; i < shares.size(); ++i) {
        if (i) out += ',';
        out += "{\"file\":";
        // nDoc is used as an index into lstFiles without a check, so the list must cover each
        // document number in the shares.
        AppendJsonString(out, FileNameText(lstFiles[shares[i].nDoc]));
        out += ",\"freq\":" + std::to_string(shares[i].nFreq) + ",\"positions\":";
        AppendPositions(out, shares[i].arrOccur);
        out += '}';
      }
      out += "]}\n";
    } else {
      out += ",\"positions\":";
      // Without docs only the first share is written, and an entry with no shares gets an empty
      // list.
      AppendPositions(out, shares.empty() ? COccurrenceList() : shares.front().arrOccur);
      out += "}\n";
    }
  }
  return out;
}

}  // namespace lexorin::cli
