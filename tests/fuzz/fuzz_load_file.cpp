// LoadFile on arbitrary bytes written to a scratch file, then Analyze in both
// modes. The engine holds an earlier result when the load starts, so a load
// must also clear what was there. The same bytes go through every decoder,
// named, with and without replacement, whole and in small blocks.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine_invariants.h"
#include "analysis/term_engine.h"
#include "text/text_decoding.h"
#include "text/utf8_text.h"

namespace {

using lexorin::CTermEngine;
using lexorin::TextEncoding;
using lexorin::TextReadOptions;
using lexorin::TextReadReport;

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
  lexorin::ViewSettings view;
  view.nLengthMode = lexorin::BOUND_NONE;
  engine.ApplyFilter(view);
  engine.ApplyExclusions(view);
}

bool IsEmpty(const CTermEngine& engine) {
  return engine.m_strSource.empty() && engine.m_lstTerms.empty() && engine.m_arrFiltered.empty() &&
         engine.m_arrDisplayed.empty() && engine.m_lstClass.empty();
}

TextReadOptions Named(TextEncoding nEncoding, bool bReplace) {
  TextReadOptions options;
  options.nEncoding = nEncoding;
  options.bReplace = bReplace;
  return options;
}

// Each decoder on the bytes: replacing never fails and replaces exactly when
// the plain decoding fails; both give the same text when nothing is bad; the
// block size changes nothing; UTF-8 reads back to its bytes.
void CheckDecoders(std::string_view bytes, std::size_t nBlock) {
  for (const TextEncoding nEncoding : lexorin::NamedEncodings()) {
    TextReadReport plain, replaced, blocks;
    const std::u16string text = lexorin::DecodeText(bytes, Named(nEncoding, false), &plain);
    const std::u16string withReplacement = lexorin::DecodeText(bytes, Named(nEncoding, true), &replaced);
    LEXORIN_CHECK(replaced.nStatus == TextReadReport::kOk);
    LEXORIN_CHECK((plain.nStatus == TextReadReport::kOk) == (replaced.nReplaced == 0));
    if (plain.nStatus == TextReadReport::kOk) {
      LEXORIN_CHECK(text == withReplacement);
      if (nEncoding == TextEncoding::kUtf8)
        LEXORIN_CHECK(lexorin::ToUtf8(text) == (bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes));
    } else {
      LEXORIN_CHECK(plain.nStatus == TextReadReport::kUndecodable && text.empty());
      LEXORIN_CHECK(plain.lstTried.size() == 1 && plain.lstTried[0].nBadOffset < bytes.size());
    }
    LEXORIN_CHECK(replaced.nReplaced <= bytes.size());
    for (const bool bReplace : {false, true}) {
      const std::u16string inBlocks = lexorin::DecodeText(bytes, Named(nEncoding, bReplace), &blocks, nBlock);
      const TextReadReport& whole = bReplace ? replaced : plain;
      LEXORIN_CHECK(inBlocks == (bReplace ? withReplacement : text));
      LEXORIN_CHECK(blocks.nStatus == whole.nStatus && blocks.nReplaced == whole.nReplaced);
      LEXORIN_CHECK(blocks.lstTried.size() == whole.lstTried.size());
      if (!whole.lstTried.empty()) LEXORIN_CHECK(blocks.lstTried[0].nBadOffset == whole.lstTried[0].nBadOffset);
    }
  }
}

// Told from the bytes: read as one of the encodings, exactly as that encoding
// named reads it; or refused, each encoding tried failing where it says.
void CheckDetection(std::string_view bytes, const TextReadReport& report, const std::u16string& text) {
  if (report.nStatus == TextReadReport::kOk) {
    LEXORIN_CHECK(report.nEncoding != TextEncoding::kAuto && report.nReplaced == 0);
    LEXORIN_CHECK(lexorin::DecodeText(bytes, Named(report.nEncoding, false), nullptr) == text);
    return;
  }
  LEXORIN_CHECK(report.nStatus == TextReadReport::kUndecodable && !report.lstTried.empty());
  for (const lexorin::DecodeAttempt& attempt : report.lstTried) {
    TextReadReport named;
    lexorin::DecodeText(bytes, Named(attempt.nEncoding, false), &named);
    LEXORIN_CHECK(named.nStatus == TextReadReport::kUndecodable);
    LEXORIN_CHECK(named.lstTried.size() == 1 && named.lstTried[0].nBadOffset == attempt.nBadOffset);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratch(data, size);
  const bool bHasMark = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
  std::u16string expected;
  for (std::size_t i = 2; bHasMark && i + 1 < size; i += 2)
    expected.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckDecoders(bytes, 17 + (size > 0 ? data[0] % 64 : 0));

  CTermEngine engine;
  FillWithEarlierResult(engine);
  lexorin::TermStore firstKeyPhrase;
  for (const int bKeyPhrase : {0, 1, 1}) {
    TextReadReport report;
    const CTermEngine::LoadStatus nStatus = engine.LoadFile(ScratchFile(), TextReadOptions(), &report);
    LEXORIN_CHECK(nStatus == CTermEngine::LOAD_OK || nStatus == CTermEngine::LOAD_UNDECODABLE);
    CheckDetection(bytes, report, engine.m_strSource);
    if (bHasMark) {
      LEXORIN_CHECK(nStatus == CTermEngine::LOAD_OK);
      LEXORIN_CHECK(engine.m_strSource == expected);
    }
    if (nStatus != CTermEngine::LOAD_OK) {
      LEXORIN_CHECK(IsEmpty(engine));
      engine.Analyze(bKeyPhrase);  // the drop handler analyses after a refused file too
      LEXORIN_CHECK(engine.m_lstTerms.empty());
      continue;
    }
    std::u16string strWork = engine.m_strSource;
    for (char16_t& u : strWork)
      if (u == u'\r' || u == u'\n') u = u' ';
    LEXORIN_CHECK(engine.m_strWork == strWork);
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
