// Analysing many files: what the progress callbacks are told, and what a
// stopped run leaves behind.
#include "glossary/corpus_analysis.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "glossary/context_lines.h"
#include "glossary/glossary_table.h"
#include "glossary/reference_corpus.h"
#include "platform/threads.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace {

namespace fs = std::filesystem;

// Texts of different lengths, so that a wrong file's length shows.
const std::u16string kTexts[] = {
    u"形態素解析の精度を評価する。",
    u"係り受け解析と形態素解析を比べる。係り受け解析は遅い。",
    u"専門用語抽出",
};

// Gives each test a temporary folder of its own, removed with everything in it afterwards, so
// files written there need no cleanup.
class CorpusAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "lexorin-corpus-XXXXXX").string();
    // mkdtemp writes the real name over the X's inside tmpl, so the path is taken from tmpl
    // afterwards, once the folder exists.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    read.nEncoding = TextEncoding::kUtf8;  // no notice for a guessed encoding
  }
  void TearDown() override { fs::remove_all(dir); }

  // The name may include a subfolder, which must exist already. The temporary stream closes at the
  // end of its statement, so the file is complete when its path is returned.
  std::string Write(const std::string& name, std::u16string_view text) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << ToUtf8(text);
    return p.string();
  }

  fs::path dir;
  TextReadOptions read;
};

TEST_F(CorpusAnalysisTest, ReportsEachFileAndEachUnreadableOne) {
  std::vector<std::string> files;
  std::uint64_t nExpectedUnits = 0;
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    files.push_back(Write("doc" + std::to_string(i) + ".txt", kTexts[i]));
    // Lengths are UTF-16 code units of the decoded text: 14 + 27 + 6 = 47 here, where the UTF-8
    // files have 141 bytes.
    nExpectedUnits += kTexts[i].size();
  }
  const std::string strMissing = (dir / "missing.txt").string();
  // The missing file goes in second, so the run has to carry on past it to the files behind it.
  files.insert(files.begin() + 1, strMissing);

  // The callbacks can run on several workers at once, so the counters and the list are changed
  // under a lock.
  std::mutex mtx;
  std::size_t nDone = 0;
  std::uint64_t nUnits = 0;
  std::vector<std::string> lines;
  CorpusProgress progress;
  progress.fileDone = [&](std::uint64_t n) {
    std::lock_guard lock(mtx);
    ++nDone;
    nUnits += n;
  };
  progress.message = [&](std::string_view line) {
    std::lock_guard lock(mtx);
    lines.emplace_back(line);
  };
  CCorpusStore corpus;
  const CorpusRun run = AnalyzeFiles(files, read, CorpusOptions{}, corpus, progress);

  EXPECT_FALSE(run.bCancelled);
  EXPECT_EQ(run.nSkipped, 1u);
  // fileDone counts just the three files that were read; the missing one shows in nSkipped and in
  // one message line that begins with its path.
  EXPECT_EQ(nDone, std::size(kTexts));
  EXPECT_EQ(nUnits, nExpectedUnits);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with(strMissing + ": ")) << lines[0];
  EXPECT_EQ(corpus.m_nDocuments, std::size(kTexts));

  // Empty callbacks are allowed and change nothing in the corpus.
  CCorpusStore quiet;
  EXPECT_EQ(AnalyzeFiles(files, read, CorpusOptions{}, quiet, CorpusProgress{}).nSkipped, 1u);
  ASSERT_EQ(quiet.m_lstTerms.size(), corpus.m_lstTerms.size());
  // Compared index by index, so the order of the terms has to be the same in both runs, not just
  // the set.
  for (std::size_t i = 0; i < quiet.m_lstTerms.size(); ++i) {
    EXPECT_EQ(quiet.m_lstTerms[i].GetText(), corpus.m_lstTerms[i].GetText());
    EXPECT_EQ(quiet.m_lstTerms[i].GetFreq(), corpus.m_lstTerms[i].GetFreq());
  }
  EXPECT_EQ(quiet.m_nSize, corpus.m_nSize);
}

TEST_F(CorpusAnalysisTest, EachFileIsReportedWithItsEncodingTermsOrReason) {
  // A Shift_JIS file named as such, a UTF-8 one, a count file, a missing one.
  const std::string strSjis = (dir / "sjis.txt").string();
  std::ofstream(strSjis, std::ios::binary) << "\x8c\x60\x91\xd4\x91\x66\x89\xf0\x90\xcd";  // 形態素解析
  const std::string strUtf8 = Write("utf8.txt", kTexts[1]);
  // The header line is enough to mark this as a count file, which is skipped as text and reported
  // with bCountFile set.
  const std::string strCounts = Write("c.txt", u"# lexorin-counts 1 mode=keyphrase blanks=folded n=0 files=0\n");
  const std::string strMissing = (dir / "missing.txt").string();
  const std::vector<std::string> files{strSjis, strUtf8, strCounts, strMissing};
  std::vector<TextReadOptions> lstRead(files.size(), read);
  lstRead[0].nEncoding = TextEncoding::kShiftJis;

  std::mutex mtx;
  // Sized beforehand because files may finish in any order: each report goes to the slot of its
  // nFile. The counts in seen catch a file reported twice or not at all, and skipped files need
  // their report too.
  std::vector<CorpusFileReport> reports(files.size());
  std::vector<int> seen(files.size());
  CorpusProgress progress;
  progress.fileRead = [&](const CorpusFileReport& report) {
    std::lock_guard lock(mtx);
    reports.at(report.nFile) = report;
    ++seen.at(report.nFile);
  };
  CCorpusStore corpus;
  const CorpusRun run = AnalyzeFiles(files, lstRead, CorpusOptions{}, corpus, progress);
  EXPECT_EQ(run.nSkipped, 2u);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1}));

  EXPECT_TRUE(reports[0].bRead);
  EXPECT_EQ(reports[0].read.nEncoding, TextEncoding::kShiftJis);
  // The ten bytes of Shift_JIS decode to five units, two bytes per kanji.
  EXPECT_EQ(reports[0].nUnits, 5u);
  EXPECT_GE(reports[0].nTerms, 1u);
  EXPECT_TRUE(reports[1].bRead);
  EXPECT_EQ(reports[1].read.nEncoding, TextEncoding::kUtf8);
  EXPECT_EQ(reports[1].nUnits, kTexts[1].size());
  // Its distinct terms: the corpus of that file alone has as many.
  CCorpusStore alone;
  AnalyzeFiles({strUtf8}, read, CorpusOptions{}, alone, CorpusProgress{});
  EXPECT_EQ(reports[1].nTerms, alone.m_lstTerms.size());

  EXPECT_FALSE(reports[2].bRead);
  EXPECT_TRUE(reports[2].bCountFile);
  EXPECT_FALSE(reports[2].strError.empty());
  EXPECT_FALSE(reports[3].bRead);
  EXPECT_FALSE(reports[3].bCountFile);
  EXPECT_EQ(reports[3].read.nStatus, TextReadReport::kCannotOpen);
  EXPECT_TRUE(reports[3].strError.starts_with(strMissing + ": ")) << reports[3].strError;

  // One set of options for four files is refused: the list has to match the files one for one.
  EXPECT_THROW(AnalyzeFiles(files, std::vector<TextReadOptions>(1), CorpusOptions{}, alone, progress),
               std::invalid_argument);
}

TEST_F(CorpusAnalysisTest, AStoppedRunStartsNoFurtherFileAndLeavesNoPart) {
  // More files than workers, so that files remain when the first is done.
  std::vector<std::string> files;
  for (std::size_t i = 0; i < 2 * ProcessorCount() + 2; ++i)
    files.push_back(Write("doc" + std::to_string(i) + ".txt", kTexts[i % std::size(kTexts)]));

  {
    std::stop_source stop;
    stop.request_stop();
    std::atomic<std::size_t> nDone{0};
    CorpusProgress progress;
    progress.fileDone = [&](std::uint64_t) { ++nDone; };
    progress.stop = stop.get_token();
    CCorpusStore corpus;
    const CorpusRun run = AnalyzeFiles(files, read, CorpusOptions{}, corpus, progress);
    EXPECT_TRUE(run.bCancelled);
    EXPECT_EQ(nDone, 0u) << "stopped before the start";
    EXPECT_TRUE(corpus.m_lstTerms.empty());
    EXPECT_EQ(corpus.m_nDocuments, 0u);
  }
  {
    // Stopped by the first file done: each other worker finishes at most the
    // file it holds.
    std::stop_source stop;
    std::atomic<std::size_t> nDone{0};
    CorpusProgress progress;
    progress.fileDone = [&](std::uint64_t) {
      ++nDone;
      // Later requests from other workers change nothing; the first one stands.
      stop.request_stop();
    };
    progress.stop = stop.get_token();
    CCorpusStore corpus;
    const CorpusRun run = AnalyzeFiles(files, read, CorpusOptions{}, corpus, progress);
    EXPECT_TRUE(run.bCancelled);
    EXPECT_GE(nDone, 1u);
    // With 4 processors there are 10 files and at most 4 finish. The bound rests on there being no
    // more workers than processors.
    EXPECT_LE(nDone, ProcessorCount());
    // At least one file was analysed, yet the corpus holds nothing of it: the results of a stopped
    // run are dropped whole, not handed over in part.
    EXPECT_TRUE(corpus.m_lstTerms.empty());
    EXPECT_EQ(corpus.m_nDocuments, 0u);
    EXPECT_EQ(corpus.m_nSize, 0);
  }
}

TEST_F(CorpusAnalysisTest, AReferenceTellsItsFilesFirstAndCanBeStopped) {
  fs::create_directories(dir / "ref" / "sub");
  Write("ref/a.txt", kTexts[0]);
  Write("ref/.hidden.txt", kTexts[1]);  // left out of a folder
  Write("ref/sub/b.txt", kTexts[2]);

  ReferenceOptions options;
  // Two files count here: a.txt, and sub/b.txt because bRecurse is set.
  options.lstPaths = {(dir / "ref").string()};
  options.bRecurse = true;
  options.read = read;
  std::vector<std::pair<std::size_t, bool>> begins;
  std::size_t nDoneBeforeBegin = 0, nDone = 0;
  CorpusProgress progress;
  progress.begin = [&](const InputFiles& inputs) { begins.emplace_back(inputs.lstFiles.size(), inputs.bSeveral); };
  // A file done before begin was called would go to nDoneBeforeBegin, which must stay 0, so that a
  // caller knows the number of files before the first one is counted.
  progress.fileDone = [&](std::uint64_t) { (begins.empty() ? nDoneBeforeBegin : nDone) += 1; };
  TermCounts counts;
  std::size_t nSkipped = 0;
  ReferenceProblem problem;
  ASSERT_TRUE(ReadReference(options, progress, &counts, &nSkipped, &problem)) << problem.strWhy;
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(begins[0], std::make_pair(std::size_t{2}, true));
  EXPECT_EQ(nDoneBeforeBegin, 0u);
  EXPECT_EQ(nDone, 2u);
  EXPECT_EQ(counts.nFiles, 2u);
  EXPECT_EQ(nSkipped, 0u);

  // The same options now meet a stop requested beforehand. The call fails with a kind of its own,
  // and the counts passed in stay empty.
  std::stop_source stop;
  stop.request_stop();
  progress.stop = stop.get_token();
  TermCounts untouched;
  EXPECT_FALSE(ReadReference(options, progress, &untouched, &nSkipped, &problem));
  EXPECT_EQ(problem.nKind, ReferenceProblem::Kind::kCancelled);
  EXPECT_EQ(untouched.nSize, 0);
}

}  // namespace
}  // namespace lexorin

namespace lexorin {
namespace {

// Two ways to context lines must agree: kept during the analysis with bKeepContext, or cut later
// by AddContextLines, which reads the files again and uses the positions in the corpus. It
// therefore gets the same files in the same order, each with its read options.
TEST(ContextLines, CutAfterwardsEqualTheLinesKeptWhileAnalysing) {
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "lexorin-context-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  // Terms near a text's start (padded lines), after blanks (folded), in
  // several files.
  const std::u16string texts[] = {
      u"形態素解析の精度を評価する。\n係り受け解析と 形態素解析 を比べる。",
      u" 専門用語抽出は形態素解析を使わない。専門用語抽出の結果を見る。",
      u"係り受け解析は遅い。",
  };
  std::vector<std::string> files;
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    files.push_back((dir / ("d" + std::to_string(i) + ".txt")).string());
    std::ofstream(files.back(), std::ios::binary) << ToUtf8(texts[i]);
  }
  TextReadOptions read;
  read.nEncoding = TextEncoding::kUtf8;
  CorpusOptions kept;
  kept.bKeepContext = true;
  CCorpusStore withLines;
  AnalyzeFiles(files, read, kept, withLines, CorpusProgress{});
  // From either form of positions the lines are the ones kept.
  CCorpusStore withPositions, withPostings;
  for (auto [pCorpus, nDetail] : {std::pair{&withPositions, CorpusDetail::kPositions},
                                   std::pair{&withPostings, CorpusDetail::kPostings}}) {
    CorpusOptions positions;
    positions.nDetail = nDetail;
    AnalyzeFiles(files, read, positions, *pCorpus, CorpusProgress{});
    ASSERT_EQ(withLines.m_lstTerms.size(), pCorpus->m_lstTerms.size());
    TermView all;
    for (const CTermEntry& entry : pCorpus->m_lstTerms) all.push_back(&entry);
    TermTable table = CorpusTable(*pCorpus, all);
    std::string strError;
    ASSERT_TRUE(AddContextLines(table, *pCorpus, files, std::vector<TextReadOptions>(files.size(), read), &strError))
        << strError;
    // Row i can be compared with m_lstContext[i] because the view lists the entries in store
    // order, and runs over the same files give their terms in the same order.
    for (std::size_t i = 0; i < table.lstRows.size(); ++i) {
      EXPECT_FALSE(table.lstRows[i].strContext.empty());
      EXPECT_EQ(table.lstRows[i].strContext, withLines.m_lstContext[i]) << ToUtf8(withLines.m_lstTerms[i].GetText());
    }
  }
  TermView all;
  for (const CTermEntry& entry : withPositions.m_lstTerms) all.push_back(&entry);
  std::string strError;
  // A file gone: false, naming it, the rows as they were.
  fs::remove(files[0]);
  // The positions of the removed file are already in the corpus, so the failure comes from reading
  // the files a second time. This fresh table has no context lines yet, and none may be filled in
  // from the files that are still there.
  TermTable again = CorpusTable(withPositions, all);
  EXPECT_FALSE(AddContextLines(again, withPositions, files, std::vector<TextReadOptions>(files.size(), read), &strError));
  EXPECT_NE(strError.find(files[0]), std::string::npos) << strError;
  for (const TermRow& row : again.lstRows) EXPECT_TRUE(row.strContext.empty());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lexorin
