// LoadFile on arbitrary bytes written to a scratch file, then Analyze in both
// modes. The engine holds an earlier result when the load starts, so a load
// must also clear what was there.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine_invariants.h"
#include "term_engine.h"

namespace {

using lexorin::CTermEngine;

std::string g_strScratch;

const std::filesystem::path& ScratchFile() {
  static const std::filesystem::path path = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lexorin-fuzz-load-XXXXXX").string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) std::abort();
    ::close(fd);
    g_strScratch = tmpl;
    std::atexit([] { ::unlink(g_strScratch.c_str()); });
    return std::filesystem::path(tmpl);
  }();
  return path;
}

void WriteScratch(const std::uint8_t* data, std::size_t size) {
  std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) std::abort();
}

// An engine with a result and both views filled.
void FillWithEarlierResult(CTermEngine& engine) {
  engine.SetText(u"テスト、テスト。解析する");
  engine.Analyze(1);
  engine.m_strFilter.clear();
  engine.m_nLengthMode = lexorin::BOUND_NONE;
  engine.m_nFreqMode = lexorin::BOUND_NONE;
  engine.ApplyFilter(lexorin::MATCH_PARTIAL);
  engine.ApplyExclusions();
}

bool IsEmpty(const CTermEngine& engine) {
  return engine.m_strSource.empty() && engine.m_lstTerms.empty() && engine.m_arrFiltered.empty() &&
         engine.m_arrDisplayed.empty() && engine.m_lstClass.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratch(data, size);
  const bool bHasMark = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
  std::u16string expected;
  for (std::size_t i = 2; bHasMark && i + 1 < size; i += 2)
    expected.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  std::u16string expectedWork = expected;
  for (char16_t& u : expectedWork)
    if (u == u'\r' || u == u'\n') u = u' ';

  CTermEngine engine;
  FillWithEarlierResult(engine);
  lexorin::TermStore firstKeyPhrase;
  for (const int bKeyPhrase : {0, 1, 1}) {
    const CTermEngine::LoadStatus nStatus = engine.LoadFile(ScratchFile());
    if (!bHasMark) {
      LEXORIN_CHECK(nStatus == CTermEngine::LOAD_NOT_UTF16LE);
      LEXORIN_CHECK(IsEmpty(engine));
      engine.Analyze(bKeyPhrase);  // the drop handler analyses after a refused file too
      LEXORIN_CHECK(engine.m_lstTerms.empty());
      continue;
    }
    LEXORIN_CHECK(nStatus == CTermEngine::LOAD_OK);
    LEXORIN_CHECK(engine.m_strSource == expected);
    LEXORIN_CHECK(engine.m_strWork == expectedWork);
    LEXORIN_CHECK(engine.m_lstTerms.empty() && engine.m_arrFiltered.empty() && engine.m_arrDisplayed.empty());
    engine.Analyze(bKeyPhrase);
    lexorin::fuzz::CheckStore(engine);
    // The same text in the same mode gives the same store, in the same order.
    if (bKeyPhrase && firstKeyPhrase.empty()) {
      firstKeyPhrase = engine.m_lstTerms;
      if (firstKeyPhrase.empty()) break;
    } else if (bKeyPhrase) {
      LEXORIN_CHECK(lexorin::fuzz::SameStore(firstKeyPhrase, engine.m_lstTerms));
    }
  }
  return 0;
}
