// The command-line tool's text paths on arbitrary bytes: reading a file in
// whatever encoding it is told to be in, the UTF-8 conversions, the TSV and
// JSON Lines output and the kwic lines of an analysis of the same bytes read
// as UTF-16, and the same bytes, cut at NUL bytes, as a command line.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli_options.h"
#include "text/display_width.h"
#include "engine_invariants.h"
#include "glossary/input_text.h"
#include "kwic_output.h"
#include "message_line.h"
#include "analysis/term_engine.h"
#include "term_output.h"
#include "text/text_decoding.h"
#include "text/utf8_text.h"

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
  const bool bLoaded = lexorin::LoadInput(ScratchFile(), {}, engine, &strError, &strNotice);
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

// A command line: a one-line message, or options within what the window's
// controls can hold (no negative bound), each applying to its command.
void CheckOptions(std::string_view bytes) {
  std::vector<std::string> args;
  for (std::size_t nStart = 0; nStart <= bytes.size() && args.size() < 32;) {
    const std::size_t nEnd = std::min(bytes.find('\0', nStart), bytes.size());
    args.emplace_back(bytes.substr(nStart, nEnd - nStart));
    nStart = nEnd + 1;
  }
  std::string strError;
  const std::optional<lexorin::cli::CliOptions> opts = lexorin::cli::ParseOptions(args, &strError);
  if (!opts) {
    // One line on standard error, whatever control characters the arguments hold.
    const std::string line = lexorin::cli::MessageLine(strError);
    LEXORIN_CHECK(!strError.empty() && line.find('\n') == line.size() - 1);
    LEXORIN_CHECK(std::none_of(line.begin(), line.end() - 1, [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    }));
    return;
  }
  if (opts->bHelp || opts->bVersion) return;
  using lexorin::cli::Command;
  const Command cmd = opts->nCommand;
  LEXORIN_CHECK(opts->view.nLengthBound >= 0 && opts->view.nFreqBound >= 0);
  LEXORIN_CHECK(cmd == Command::kKwic || opts->nColor == lexorin::cli::ColorMode::kAuto);
  LEXORIN_CHECK(cmd != Command::kKwic || !opts->strTerm.empty());
  LEXORIN_CHECK(cmd == Command::kAnalyze || cmd == Command::kKwic || !opts->strOutput.empty());
  LEXORIN_CHECK(cmd == Command::kAnalyze || (opts->lstReference.empty() && opts->strKnown.empty()));
  LEXORIN_CHECK(!opts->bKnownMark || !opts->strKnown.empty());
  LEXORIN_CHECK(opts->view.nSort != lexorin::SortColumn::kKeyness || !opts->lstReference.empty());
  LEXORIN_CHECK(!opts->lstInputs.empty() && opts->strInput == opts->lstInputs.front());
}

// The kwic lines of a few terms in every style: valid UTF-8, one line for
// each of the context text's, no control character but LF and the colour
// codes' ESC; without colour or lining up, a code unit for each of the
// text's; lined up, every term after as many columns as any other.
void CheckKwic(const std::u16string& text) {
  CTermEngine engine;
  engine.SetText(text);
  engine.Analyze(1);
  lexorin::ViewSettings view;
  view.nLengthMode = lexorin::BOUND_NONE;
  view.bAlnumRule = view.bHiraganaRule = false;
  engine.ApplyFilter(view);
  engine.ApplyExclusions(view);
  for (int nIndex = 0; nIndex < std::min<int>(3, static_cast<int>(engine.m_arrDisplayed.size())); ++nIndex) {
    int nLength = 0;
    std::vector<int> offsets;
    const std::u16string context = engine.GetContextText(nIndex, &nLength, &offsets);
    for (const bool bColour : {false, true}) {
      for (const bool bAlign : {false, true}) {
        const std::string out = lexorin::cli::FormatKwic(context, offsets, nLength, {bColour, bAlign});
        LEXORIN_CHECK(IsValidUtf8(out));
        LEXORIN_CHECK(std::count(out.begin(), out.end(), '\n') == std::count(context.begin(), context.end(), u'\n'));
        std::size_t nColumn = std::string::npos;
        for (std::size_t nLine = 0, nEnd; (nEnd = out.find('\n', nLine)) != std::string::npos; nLine = nEnd + 1) {
          const std::string_view line(out.data() + nLine, nEnd - nLine);
          for (std::size_t i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            if (c == 0x1b) {
              LEXORIN_CHECK(bColour && (line.substr(i, 5) == "\x1b[31m" || line.substr(i, 4) == "\x1b[0m"));
            } else {
              LEXORIN_CHECK(c >= 0x20 && c != 0x7f);
              LEXORIN_CHECK(!(c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) < 0xA0));
            }
          }
          if (bColour && bAlign) {
            const std::size_t nRed = line.find("\x1b[31m");
            LEXORIN_CHECK(nRed != std::string_view::npos);
            std::size_t nBad = 0;
            const std::optional<std::u16string> before = lexorin::DecodeUtf8(line.substr(0, nRed), &nBad);
            LEXORIN_CHECK(before.has_value());
            const std::size_t nWidth = lexorin::DisplayWidth(*before);
            LEXORIN_CHECK(nColumn == std::string::npos || nColumn == nWidth);
            nColumn = nWidth;
          }
        }
        if (!bColour && !bAlign) {
          std::size_t nBad = 0;
          const std::optional<std::u16string> back = lexorin::DecodeUtf8(out, &nBad);
          LEXORIN_CHECK(back.has_value() && back->size() == context.size());
        }
      }
    }
  }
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
  CheckKwic(text);
  CheckOptions(bytes);
  return 0;
}
