// The command-line tool's text paths on arbitrary bytes: reading a file in
// whatever encoding it is told to be in, the UTF-8 conversions, and the TSV
// and JSON Lines output of an analysis of the same bytes read as UTF-16.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine_invariants.h"
#include "input_text.h"
#include "term_engine.h"
#include "term_output.h"
#include "text_decoding.h"
#include "utf8_text.h"

namespace {

using lexorin::CTermEngine;

std::string g_strScratch;

const std::string& ScratchFile() {
  static const std::string path = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lexorin-fuzz-cli-XXXXXX").string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) std::abort();
    ::close(fd);
    g_strScratch = tmpl;
    std::atexit([] { ::unlink(g_strScratch.c_str()); });
    return g_strScratch;
  }();
  return path;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t nBad = 0;
  return lexorin::DecodeUtf8(bytes, &nBad).has_value();
}

// UTF-8 in: the decoded text converts back to the same bytes; on refusal the
// part before the bad sequence is valid.
void CheckUtf8Decoding(std::string_view bytes) {
  std::size_t nBad = 0;
  const auto text = lexorin::DecodeUtf8(bytes, &nBad);
  if (text) {
    LEXORIN_CHECK(lexorin::ToUtf8(*text) == bytes);
  } else {
    LEXORIN_CHECK(nBad < bytes.size());
    LEXORIN_CHECK(IsValidUtf8(bytes.substr(0, nBad)));
  }
}

// UTF-16 out: always valid UTF-8 that reads back as the text with every lone
// surrogate replaced by U+FFFD.
void CheckUtf8Encoding(const std::u16string& text) {
  std::u16string expected = text;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const char16_t u = expected[i];
    const bool bHigh = u >= 0xD800 && u <= 0xDBFF;
    if (bHigh && i + 1 < expected.size() && expected[i + 1] >= 0xDC00 && expected[i + 1] <= 0xDFFF)
      ++i;
    else if (u >= 0xD800 && u <= 0xDFFF)
      expected[i] = 0xFFFD;
  }
  std::size_t nBad = 0;
  const auto back = lexorin::DecodeUtf8(lexorin::ToUtf8(text), &nBad);
  LEXORIN_CHECK(back.has_value() && *back == expected);
}

void CheckLoadInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CTermEngine engine;
  std::string strError, strNotice;
  const bool bLoaded = lexorin::cli::LoadInput(ScratchFile(), {}, engine, &strError, &strNotice);
  lexorin::TextReadReport report;
  const std::u16string text = lexorin::DecodeText(bytes, {}, &report);
  LEXORIN_CHECK(bLoaded == (report.nStatus == lexorin::TextReadReport::kOk));
  if (bLoaded) {
    LEXORIN_CHECK(strError.empty() && engine.m_strSource == text);
    LEXORIN_CHECK(strNotice.empty() == !report.bGuessed && strNotice.find('\n') == std::string::npos);
  } else {
    LEXORIN_CHECK(!strError.empty() && strError.find('\n') == std::string::npos);
    LEXORIN_CHECK(engine.m_strSource.empty());
  }
}

// One line per entry, valid UTF-8; TSV lines have exactly four fields, JSON
// lines no raw control character.
void CheckOutputs(const std::u16string& text, int bKeyPhrase) {
  CTermEngine engine;
  engine.SetText(text);
  engine.Analyze(bKeyPhrase);
  std::vector<const lexorin::CTermEntry*> entries;
  for (const lexorin::CTermEntry& e : engine.m_lstTerms) entries.push_back(&e);
  const std::string tsv = lexorin::cli::FormatTsv(entries);
  const std::string jsonl = lexorin::cli::FormatJsonl(entries);
  for (const std::string* pOut : {&tsv, &jsonl}) {
    LEXORIN_CHECK(IsValidUtf8(*pOut));
    LEXORIN_CHECK(static_cast<std::size_t>(std::count(pOut->begin(), pOut->end(), '\n')) == entries.size());
    LEXORIN_CHECK(pOut->empty() || pOut->back() == '\n');
  }
  std::size_t nStart = 0;
  for (std::size_t nEnd; (nEnd = tsv.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
    LEXORIN_CHECK(std::count(tsv.begin() + static_cast<std::ptrdiff_t>(nStart),
                             tsv.begin() + static_cast<std::ptrdiff_t>(nEnd), '\t') == 3);
  LEXORIN_CHECK(std::none_of(jsonl.begin(), jsonl.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckUtf8Decoding(bytes);
  CheckLoadInput(data, size);
  lexorin::fuzz::ByteReader in(data, size);
  const std::u16string text = in.RestAsUtf16();
  CheckUtf8Encoding(text);
  CheckOutputs(text, size % 2);
  return 0;
}
