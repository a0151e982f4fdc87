// A 50 MB UTF-16LE file, written by the test and removed after it, analysed by
// the command-line tool. Run in the release build only: under the sanitizers
// it would take minutes without telling more than the fuzz targets do.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "analysis/term_engine.h"
#include "term_output.h"
#include "analysis/term_sort.h"
#include "../utf16le_bytes.h"

namespace lexorin::test {
namespace {

// One paragraph of mixed text; its line break keeps the copies from joining.
const std::u16string kParagraph =
    u"形態素解析を使わずに、テキストから専門用語を抽出する。このツールはキーワード優先と"
    u"キーフレーズ優先の二つのモードを持ち、Ver.2 以降では 3D画像 のデータ等も扱える。"
    u"研究のためのもの、その他の方法について\tDBMS  SQL を比べた。𠮷野家のお茶とご飯。\r\n";

std::string Utf16Le(std::u16string_view text) {
  return Utf16LeBytes(text);
}

// Every term, in term order.
constexpr const char* kShowAll = "--any-length --keep-alnum --keep-hiragana --sort term";

// The tool's output for the paragraph repeated nCopies times: the terms of
// one paragraph, each nCopies times as frequent.
std::string ExpectedOutput(int bKeyPhrase, int nCopies) {
  CTermEngine engine;
  engine.SetText(kParagraph);
  engine.Analyze(bKeyPhrase);
  TermView view;
  for (CTermEntry& e : engine.m_lstTerms) {
    e.SetFreq(e.GetFreq() * nCopies);
    view.push_back(&e);
  }
  SortView(view, ColumnComparator(SortColumn::kTerm, false));
  return cli::FormatTsv(std::vector<const CTermEntry*>(view.begin(), view.end()));
}

TEST(CliLargeInput, FiftyMegabyteFileIsAnalysedInBothModes) {
#ifndef LEXORIN_RELEASE_BUILD
  GTEST_SKIP() << "runs in the release build only";
#endif
  constexpr std::size_t kFileBytes = 50u * 1000 * 1000;
  const std::string paragraph = Utf16Le(kParagraph);
  const int nCopies = static_cast<int>((kFileBytes - 2) / paragraph.size());
  TempDir dir;
  const std::filesystem::path path = dir / "large.txt";
  {
    std::ofstream out(path, std::ios::binary);
    out << "\xFF\xFE";
    for (int i = 0; i < nCopies; ++i) out << paragraph;
    ASSERT_TRUE(out.good());
  }
  ASSERT_GE(std::filesystem::file_size(path), kFileBytes - paragraph.size());

  for (const int bKeyPhrase : {0, 1}) {
    const CliResult r = RunCli(std::string("analyze ") + kShowAll + " --mode " + (bKeyPhrase ? "keyphrase" : "keyword") +
                               " '" + path.string() + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_EQ(r.out, ExpectedOutput(bKeyPhrase, nCopies)) << "mode " << bKeyPhrase;
  }
}

}  // namespace
}  // namespace lexorin::test
