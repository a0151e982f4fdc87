// The CSV, TBX and glossary writers, each read back by a real reader: the
// CSV reader of the known-terms lists, expat for TBX.
#include <expat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "glossary/blank_folding.h"
#include "glossary/csv_reader.h"
#include "glossary/csv_writer.h"
#include "glossary/glossary_writer.h"
#include "glossary/known_terms.h"
#include "glossary/tbx_reader.h"
#include "glossary/table_sort.h"
#include "glossary/tbx_writer.h"
#include "analysis/exclusion_rules.h"
#include "analysis/result_filter.h"
#include "analysis/term_sort.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace {

// An element of a parsed XML document: name, attributes, text, children.
struct Element {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  // Only the character data directly inside this element; text of child elements is kept in the
  // children.
  std::string text;
  std::vector<std::unique_ptr<Element>> children;

  // A missing attribute and an empty one both give an empty string.
  std::string Attribute(const std::string& key) const {
    for (const auto& [k, v] : attributes)
      if (k == key) return v;
    return {};
  }
  // Searches the whole subtree, not just direct children, and returns matches in document order, a
  // parent before its descendants. The element itself is not tested. The pointers are borrowed
  // from the tree, so the root must outlive the result.
  std::vector<const Element*> All(const std::string& wanted) const {
    std::vector<const Element*> out;
    for (const auto& child : children) {
      if (child->name == wanted) out.push_back(child.get());
      for (const Element* e : child->All(wanted)) out.push_back(e);
    }
    return out;
  }
};

// Parses XML with expat into a tree; fails the test if it is not well-formed.
std::unique_ptr<Element> ParseXml(const std::string& xml) {
  struct Builder {
    std::unique_ptr<Element> root;
    // The elements whose end tag has not come yet, innermost last. The raw pointers stay valid
    // because moving a unique_ptr into its parent does not move the element it owns.
    std::vector<Element*> open;
  } b;
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), &XML_ParserFree);
  XML_SetUserData(parser.get(), &b);
  XML_SetElementHandler(
      parser.get(),
      [](void* p, const XML_Char* name, const XML_Char** attrs) {
        Builder& b = *static_cast<Builder*>(p);
        auto e = std::make_unique<Element>();
        e->name = name;
        // expat passes names and values alternately in one array that ends with a null pointer,
        // hence the step of two.
        for (; *attrs; attrs += 2) e->attributes.emplace_back(attrs[0], attrs[1]);
        // Taken before the move below, which leaves e empty.
        Element* raw = e.get();
        if (b.open.empty()) b.root = std::move(e);
        else b.open.back()->children.push_back(std::move(e));
        b.open.push_back(raw);
      },
      [](void* p, const XML_Char*) { static_cast<Builder*>(p)->open.pop_back(); });
  XML_SetCharacterDataHandler(parser.get(), [](void* p, const XML_Char* s, int n) {
    Builder& b = *static_cast<Builder*>(p);
    // expat may hand over one run of text in several calls, for instance around an entity, and s
    // has no terminating zero, so the n bytes are appended.
    if (!b.open.empty()) b.open.back()->text.append(s, static_cast<std::size_t>(n));
  });
  // The last argument marks this buffer as the end of the document, so an element left open counts
  // as an error too.
  const bool bOk = XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), 1) != XML_STATUS_ERROR;
  EXPECT_TRUE(bOk) << "line " << XML_GetCurrentLineNumber(parser.get()) << ": "
                   << XML_ErrorString(XML_GetErrorCode(parser.get())) << "\n" << xml;
  // A failed parse gives null after the expectation has been recorded; callers assert on the root
  // before they use it.
  return bOk ? std::move(b.root) : nullptr;
}

// For valid UTF-8 only, as the decoded result is dereferenced without a check.
std::u16string Utf16(const std::string& text) { return *DecodeUtf8(text, nullptr); }

// The rows of one document's terms, with the context line of each one's
// first occurrence in the engine's text.
TermTable DocumentTable(const CTermEngine& engine, const TermView& view) {
  TermTable table;
  // The rows keep the entry pointers of the view, so the store behind the view must stay alive and
  // unchanged while the table is in use.
  for (const CTermEntry* pEntry : view) {
    TermRow& row = table.lstRows.emplace_back();
    row.pEntry = pEntry;
    if (!pEntry->m_arrOccur.empty())
      row.strContext = engine.GetContextLine(pEntry, 0, static_cast<int>(pEntry->GetLength()));
  }
  return table;
}

// One analysed document, folded, filtered and sorted as a list shows it.
struct Document {
  CTermEngine engine;
  // Owns the entries that shown points to. A table built from this document therefore depends on
  // it staying in place.
  TermStore folded;
  TermView shown;

  explicit Document(std::u16string_view text) {
    engine.SetText(text);
    engine.Analyze(1);
    // The terms are moved out of the engine, so from here on folded is the store to use. The
    // engine is still needed for its text, from which the context lines are cut.
    folded = FoldBlanks(std::move(engine.m_lstTerms));
    ViewSettings settings;
    settings.nLengthBound = 2;
    shown = ExcludeTerms(settings, engine.Rules(), FilterTerms(settings, folded));
    SortView(shown, ColumnComparator(SortColumn::kFreq, true));
  }
};

constexpr std::u16string_view kText = u"形態素解析は辞書を使う。形態素解析\tの結果を見る。データを書く。";

TEST(CsvWriter, ReadsBackAsTheTable) {
  Document doc(kText);
  TermTable table = DocumentTable(doc.engine, doc.shown);
  TermCounts reference;
  reference.nSize = 100;
  reference.lstTerms = {{u"形態素解析", 12, 1, 1}};
  AddKeyness(table, doc.folded, ScoreKeyness(doc.folded, reference));
  CKnownTerms known;
  known.Add(u"辞書");
  MarkKnown(table, known);
  ASSERT_GE(table.lstRows.size(), 3u);
  // Commas, quotes and line breaks, which no analysed term holds.
  CTermEntry odd;
  // Only the text is set, so kind and frequency stay at their defaults: the row checked at the end
  // of the CSV has an empty kind, length 9 and freq 0.
  odd.SetText(u"R&D, \"部門\"");
  table.lstRows.push_back({&odd, 0, {7, -1.5, 0.25}, true, u"行1\r\n行2, \"x\""});

  const std::string csv = FormatCsv(table);
  std::vector<std::vector<std::u16string>> records;
  std::string error;
  ASSERT_TRUE(ParseCsv(*DecodeUtf8(csv, nullptr), &records, &error)) << error;
  // One record more than there are rows, for the header; row i is therefore record i + 1.
  ASSERT_EQ(records.size(), table.lstRows.size() + 1);
  EXPECT_EQ(records[0], (std::vector<std::u16string>{u"term", u"kind", u"length", u"freq", u"ref_freq", u"ll",
                                                     u"log_ratio", u"known", u"context"}));
  for (std::size_t i = 0; i < table.lstRows.size(); ++i) {
    const TermRow& row = table.lstRows[i];
    const CTermEntry& e = *row.pEntry;
    std::string ll, logRatio;
    // The expected scores go through the writer's own formatter, so this loop compares placement,
    // not rounding. The literal row checked after the loop fixes the two decimals, with -1.5
    // written as -1.50.
    AppendScore(ll, row.keyness.dLogLikelihood);
    AppendScore(logRatio, row.keyness.dLogRatio);
    const std::vector<std::u16string> expected = {
        e.GetText(), std::u16string(KindName(e.GetKind())), Utf16(std::to_string(e.GetLength())),
        Utf16(std::to_string(e.GetFreq())), Utf16(std::to_string(row.keyness.nRefFreq)), Utf16(ll),
        Utf16(logRatio), row.bKnown ? u"1" : u"0", row.strContext};
    EXPECT_EQ(records[i + 1], expected) << "row " << i;
    // This row was put in by hand and has no place in the document, so the checks against the
    // engine's text do not apply to it.
    if (&e == &odd) continue;
    EXPECT_EQ(row.strContext, doc.engine.GetContextLine(&e, 0, static_cast<int>(e.GetLength())));
    EXPECT_EQ(row.bKnown, e.GetText() == u"辞書");
  }
  // Quotes inside a field are doubled, the line break in the context stays inside its quotes, and
  // the record itself ends in CR LF.
  EXPECT_TRUE(csv.ends_with("\"R&D, \"\"部門\"\"\",,9,0,7,-1.50,0.25,1,\"行1\r\n行2, \"\"x\"\"\"\r\n"));

  // The known-terms reader takes the first column back.
  CKnownTerms fromCsv;
  ASSERT_TRUE(ParseKnownTerms(*DecodeUtf8(csv, nullptr), KnownTermsFormat::kCsv, &fromCsv, &error)) << error;
  for (const TermRow& row : table.lstRows) EXPECT_TRUE(fromCsv.Contains(row.pEntry->GetText()));
}

// Cells a spreadsheet would run as formulas get an apostrophe in front (the
// field quoted after it where it needs quotes); other cells, and the
// numbers (a negative ll among them), stay as they are.
TEST(CsvWriter, FormulaCellsAreMadeInert) {
  const std::u16string kCells[] = {u"=HYPERLINK(\"http://x\",\"y\")", u"+1", u"-2", u"@SUM(A1)", u"\tx", u"\rx",
                                   u"a=b", u"", u"'=x", u"テスト"};
  for (const std::u16string& cell : kCells) {
    CTermEntry entry;
    // An empty cell is tested as a context only. The term becomes x instead, which is why the
    // check on the first field is skipped for it.
    entry.SetText(cell.empty() ? u"x" : cell);
    TermTable table;
    // Set by hand because AddKeyness is not called here; the score columns are wanted so that a
    // negative number can be checked next to the text cells.
    table.bKeyness = true;
    table.lstRows.push_back({&entry, 0, {1, -3.5, -1}, false, cell});
    const std::string csv = FormatCsv(table);
    std::vector<std::vector<std::u16string>> records;
    std::string error;
    ASSERT_TRUE(ParseCsv(*DecodeUtf8(csv, nullptr), &records, &error)) << error;
    const std::u16string inert = (LooksLikeFormula(cell) ? u"'" : u"") + cell;
    EXPECT_EQ(records[1].back(), inert) << csv;
    // Field 5 is ll, after term, kind, length, freq and ref_freq. It starts with a minus sign like
    // the cell -2, yet must carry no apostrophe.
    EXPECT_EQ(records[1][5], u"-3.50") << csv;
    if (!cell.empty()) {
      EXPECT_EQ(records[1].front(), inert) << csv;
    }
  }
  // The expectation above asks LooksLikeFormula itself, so this count pins its verdicts: the cells
  // starting with =, +, -, @, tab and CR make 6, while a=b, the empty cell, '=x and テスト do not
  // count.
  EXPECT_EQ(std::count_if(std::begin(kCells), std::end(kCells), [](const auto& c) { return LooksLikeFormula(c); }), 6);
}

TEST(TbxWriter, OneTermEntryPerRowWithContextAndNotes) {
  CorpusOptions options;
  options.bKeepContext = true;
  CCorpusStore corpus;
  CCorpusMerger merger(corpus, options);
  const std::u16string docs[] = {std::u16string(kText), u"形態素解析の本。"};
  for (std::uint32_t i = 0; i < 2; ++i) {
    // The engine is gone at the end of each turn, so the context lines checked later have to come
    // from what the corpus kept.
    CTermEngine engine;
    engine.SetText(docs[i]);
    engine.Analyze(1);
    merger.Add(i, MakeCorpusDocument(engine, options));
  }
  TermView view;
  // Pointers into the corpus store, taken only after both documents are merged, because adding
  // more could move or change the entries.
  for (CTermEntry& e : corpus.m_lstTerms) view.push_back(&e);
  TermTable table = CorpusTable(corpus, view);
  TermCounts reference;
  // The reference has a size but no terms, which is why the notes below expect ref_freq: 0 for
  // each row.
  reference.nSize = 10;
  AddKeyness(table, corpus.m_lstTerms, ScoreKeyness(corpus.m_lstTerms, reference));

  const std::unique_ptr<Element> root = ParseXml(FormatTbx(table));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "martif");
  EXPECT_EQ(root->Attribute("type"), "TBX-Basic-V1");
  const std::vector<const Element*> entries = root->All("termEntry");
  ASSERT_EQ(entries.size(), table.lstRows.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TermRow& row = table.lstRows[i];
    const std::vector<const Element*> langSets = entries[i]->All("langSet");
    // Exactly one language set, one term and one context per entry: a count above 1 would mean
    // that values of another row had slipped in.
    ASSERT_EQ(langSets.size(), 1u);
    EXPECT_EQ(langSets[0]->Attribute("xml:lang"), "ja");
    const std::vector<const Element*> terms = entries[i]->All("term");
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms[0]->text, ToUtf8(row.pEntry->GetText()));
    const std::vector<const Element*> context = entries[i]->All("descrip");
    ASSERT_EQ(context.size(), 1u);
    EXPECT_EQ(context[0]->Attribute("type"), "context");
    // The context is written without the blanks around it, whereas the row still has them.
    EXPECT_EQ(context[0]->text, ToUtf8(StripBlanks(row.strContext)));
    EXPECT_NE(context[0]->text.find(terms[0]->text), std::string::npos);
    std::vector<std::string> notes;
    for (const Element* n : entries[i]->All("note")) notes.push_back(n->text);
    std::string ll = "ll: ", logRatio = "log_ratio: ";
    AppendScore(ll, row.keyness.dLogLikelihood);
    AppendScore(logRatio, row.keyness.dLogRatio);
    // Compared as a whole list, so the order of the notes counts as well as their text.
    EXPECT_EQ(notes, (std::vector<std::string>{"freq: " + std::to_string(row.pEntry->GetFreq()),
                                               "docs: " + std::to_string(row.nDocs), "ref_freq: 0", ll, logRatio}));
  }
  std::vector<std::u16string> terms;
  std::string error;
  // The project's own TBX reader must take the same file, finding one term per row.
  ASSERT_TRUE(ReadTbxTerms(*DecodeUtf8(FormatTbx(table), nullptr), &terms, &error)) << error;
  EXPECT_EQ(terms.size(), table.lstRows.size());
}

// Whatever a term or context holds, the file stays well-formed XML 1.0:
// markup characters as entities, CR kept, forbidden characters as U+FFFD.
TEST(TbxWriter, EscapesWhatXmlMustNotHoldAsIs) {
  // text is what the row holds, read what a parser must give back. XML parsers turn a bare CR into
  // a line feed, so CR survives only as a character reference. Each forbidden unit gives one
  // U+FFFD, so three control characters give three, and the > of ]]> has to be escaped because
  // that sequence may not stand in character data.
  const struct {
    std::u16string_view text;
    std::u16string_view read;
  } cases[] = {
      {u"R&D <部門> \"A\"", u"R&D <部門> \"A\""},
      {u"a\tb\rc", u"a\tb\rc"},
      {u"x\u0001\u000C\u001Fy", u"x\uFFFD\uFFFD\uFFFDy"},
      {u"\xD800z\xDC00\U0001F600", u"\uFFFDz\uFFFD\U0001F600"},  // lone surrogates; a pair kept
      {u"\uFFFE\uFFFF]]>", u"\uFFFD\uFFFD]]>"},
  };
  // Created at its final size, because the rows keep pointers to its elements and growth could
  // move them.
  TermStore store(std::size(cases));
  TermTable table;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    store[i].SetText(cases[i].text);
    // The words around the text show that nothing next to a replaced character is lost.
    table.lstRows.push_back({&store[i], 0, {}, false, u"before " + std::u16string(cases[i].text) + u" after"});
  }
  const std::string tbx = FormatTbx(table);
  const std::unique_ptr<Element> root = ParseXml(tbx);
  ASSERT_TRUE(root);
  const std::vector<const Element*> terms = root->All("term");
  const std::vector<const Element*> context = root->All("descrip");
  ASSERT_EQ(terms.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(terms[i]->text, ToUtf8(cases[i].read)) << i;
    EXPECT_EQ(context[i]->text, "before " + ToUtf8(cases[i].read) + " after") << i;
  }
}

TEST(GlossaryWriter, TermAndAnEmptyTargetPerLine) {
  TermStore store(3);
  store[0].SetText(u"形態素解析");
  store[1].SetText(u"a\tb");
  store[2].SetText(u"データ");
  TermTable table;
  for (const CTermEntry& e : store) table.lstRows.emplace_back().pEntry = &e;
  // The tab inside the second term becomes a blank, since a tab separates the term from its
  // target; the tab at the end of each line leaves that target empty.
  EXPECT_EQ(FormatGlossary(table), "形態素解析\t\na b\t\nデータ\t\n");
}

}  // namespace
}  // namespace lexorin

namespace lexorin {
namespace {

TEST(TableSort, EveryColumnBothWaysWithTiesByTerm) {
  TermStore store(4);
  const char16_t* texts[] = {u"ウ", u"ア", u"エ", u"イ"};
  for (std::size_t i = 0; i < store.size(); ++i) store[i].SetText(texts[i]);
  TermTable table;
  table.bDocs = table.bKeyness = table.bKnown = true;
  // ウ and エ share 2 documents and a ratio of 0.5, and both are known, so these columns have ties
  // to settle. Ascending by documents gives ア (1), ウ and エ (2), イ (3).
  const std::int64_t docs[] = {2, 1, 2, 3};
  const double ratio[] = {0.5, -1.0, 0.5, 2.0};
  for (std::size_t i = 0; i < store.size(); ++i) {
    TermRow& row = table.lstRows.emplace_back();
    row.pEntry = &store[i];
    row.nDocs = docs[i];
    row.keyness.dLogRatio = ratio[i];
    row.bKnown = i % 2 == 0;
  }
  const auto order = [&] {
    std::u16string s;
    for (const TermRow& row : table.lstRows) s += row.pEntry->GetText();
    return s;
  };
  struct Case {
    TableColumn nColumn;
    bool bDescending;
    std::u16string_view strOrder;
  };
  const Case cases[] = {
      {TableColumn::kTerm, false, u"アイウエ"},     {TableColumn::kTerm, true, u"エウイア"},
      {TableColumn::kDocs, false, u"アウエイ"},     {TableColumn::kDocs, true, u"イウエア"},
      {TableColumn::kLogRatio, false, u"アウエイ"}, {TableColumn::kLogRatio, true, u"イウエア"},
      {TableColumn::kKnown, false, u"アイウエ"},    {TableColumn::kKnown, true, u"ウエアイ"},
  };
  for (const Case& c : cases) {
    // Each case sorts the order left by the one before, so the result must not depend on the
    // starting order. Ties stay ascending by term even when the column descends: by documents that
    // gives イウエア, with ウ still before エ.
    SortTableRows(table, c.nColumn, c.bDescending);
    EXPECT_EQ(order(), c.strOrder) << static_cast<int>(c.nColumn) << (c.bDescending ? " descending" : " ascending");
  }
}

}  // namespace
}  // namespace lexorin
