/*
 * Lays out keyword-in-context lines in two passes. The first cuts each line around its term, makes
 * the pieces visible and finds the widest text before a term; the second pads, colours and joins
 * them as UTF-8. Colour codes are added after the pieces were made visible, so they go out as real
 * escapes.
 */
#include "kwic_output.h"

#include <algorithm>
#include <cstring>

#include "text/display_width.h"
#include "text/utf8_text.h"
#include "text/visible_text.h"

namespace lexorin::cli {

namespace {

constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kReset = "\x1b[0m";

std::u16string Visible(std::u16string_view text) {
  std::u16string out;
  AppendVisible(out, text);
  return out;
}

// One line cut where its term starts and ends.
struct KwicLine {
  std::u16string strBefore, strTerm, strAfter;
};

}  // namespace

std::string FormatKwic(std::u16string_view text, const std::vector<int>& offsets, int nLength, const KwicStyle& style) {
  std::vector<KwicLine> lines;
  std::size_t nMaxBefore = 0;  // display columns in front of the term, the most of any line
  std::size_t nLineStart = 0;
  // A final LF adds no empty line, and a last line without one is still taken: find's npos is
  // capped at the text's size.
  for (std::size_t k = 0; nLineStart < text.size(); ++k) {
    const std::size_t nEnd = std::min(text.find(u'\n', nLineStart), text.size());
    const std::u16string_view line = text.substr(nLineStart, nEnd - nLineStart);
    // A line without its offset has no term.
    std::size_t nTerm = line.size(), nTermEnd = line.size();
    if (k < offsets.size() && offsets[k] >= 0) {
      // Offsets count from the start of the whole text. For a line from 10 to 18, offset 12 and
      // length 5 give a term from 2 to 7 within the line.
      nTerm = std::clamp<std::size_t>(static_cast<std::size_t>(offsets[k]), nLineStart, nEnd) - nLineStart;
      nTermEnd = std::min(line.size(), nTerm + static_cast<std::size_t>(std::max(nLength, 0)));
    }
    KwicLine& out = lines.emplace_back();
    out.strBefore = Visible(line.substr(0, nTerm));
    out.strTerm = Visible(line.substr(nTerm, nTermEnd - nTerm));
    out.strAfter = Visible(line.substr(nTermEnd));
    if (style.bAlign) nMaxBefore = std::max(nMaxBefore, DisplayWidth(out.strBefore));
    nLineStart = nEnd + 1;
  }
  std::string out;
  for (const KwicLine& line : lines) {
    // nMaxBefore is at least each line's width, so the subtraction cannot wrap below zero.
    if (style.bAlign) out.append(nMaxBefore - DisplayWidth(line.strBefore), ' ');
    AppendUtf8(out, line.strBefore);
    if (style.bColour && !line.strTerm.empty()) out += kRed;
    AppendUtf8(out, line.strTerm);
    if (style.bColour && !line.strTerm.empty()) out += kReset;
    AppendUtf8(out, line.strAfter);
    out += '\n';
  }
  return out;
}

}  // namespace lexorin::cli
