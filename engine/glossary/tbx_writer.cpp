// Writing term tables as TBX-Basic.
#include "glossary/tbx_writer.h"

#include "glossary/blank_folding.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace {

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Character data and attribute values, escaped as the file's header says.
void AppendXmlText(std::string& out, std::u16string_view strText) {
  // Walks UTF-16 code units; each continue in the switch moves on to the next unit, so the tests
  // below see only units that the switch has not written.
  for (std::size_t i = 0; i < strText.size(); ++i) {
    const char16_t u = strText[i];
    switch (u) {
      case u'&': out += "&amp;"; continue;
      case u'<': out += "&lt;"; continue;
      case u'>': out += "&gt;"; continue;
      case u'"': out += "&quot;"; continue;
      case u'\r': out += "&#13;"; continue;
      case u'\t':
      case u'\n': out += static_cast<char>(u); continue;
      default: break;
    }
    // A high surrogate followed by a low one is one character and is written as one: D842 DF9F
    // becomes the four bytes of U+20B9F. The extra step of i keeps the low half from being read
    // again as a lone surrogate.
    if (IsHighSurrogate(u) && i + 1 < strText.size() && IsLowSurrogate(strText[i + 1])) {
      AppendUtf8(out, strText.substr(i, 2));
      // Surrogates that get here have no partner, since pairs were taken above. TAB, LF and CR are
      // below 0x20 too, but the switch has already handled them.
      ++i;
    } else if (u < 0x20 || IsHighSurrogate(u) || IsLowSurrogate(u) || u == 0xFFFE || u == 0xFFFF) {
      AppendCodePoint(out, 0xFFFD);
    } else {
      AppendCodePoint(out, u);
    }
  }
}

constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE martif SYSTEM \"TBXBasiccoreStructV02.dtd\">\n"
    "<martif type=\"TBX-Basic-V1\" xml:lang=\"ja\">\n"
    "  <martifHeader>\n"
    "    <fileDesc>\n"
    "      <sourceDesc>\n"
    "        <p>Terms extracted by Lexorin</p>\n"
    "      </sourceDesc>\n"
    "    </fileDesc>\n"
    "    <encodingDesc>\n"
    "      <p type=\"XCSURI\">TBXBasicXCSV02.xcs</p>\n"
    "    </encodingDesc>\n"
    "  </martifHeader>\n"
    "  <text>\n"
    "    <body>\n";
constexpr std::string_view kFooter =
    "    </body>\n"
    "  </text>\n"
    "</martif>\n";

}  // namespace

std::string FormatTbx(const TermTable& table) {
  std::string out(kHeader);
  std::size_t nId = 0;
  for (const TermRow& row : table.lstRows) {
    out += "      <termEntry id=\"t" + std::to_string(++nId) + "\">\n";
    out += "        <langSet xml:lang=\"ja\">\n";
    out += "          <tig>\n";
    out += "            <term>";
    AppendXmlText(out, row.pEntry->GetText());
    out += "</term>\n";
    // A context that is empty or only blanks gives no descrip element at all, rather than an empty
    // one.
    const std::u16string_view strContext = StripBlanks(row.strContext);
    if (!strContext.empty()) {
      out += "            <descrip type=\"context\">";
      AppendXmlText(out, strContext);
      out += "</descrip>\n";
    }
    std::string strNote;
    // Writes its text unescaped, which holds because the notes are fixed labels and numbers; a
    // note with free text would have to go through AppendXmlText.
    const auto note = [&out](std::string_view strText) {
      out += "            <note>";
      out += strText;
      out += "</note>\n";
    };
    note("freq: " + std::to_string(row.pEntry->GetFreq()));
    if (table.bDocs) note("docs: " + std::to_string(row.nDocs));
    if (table.bKeyness) {
      note("ref_freq: " + std::to_string(row.keyness.nRefFreq));
      // AppendScore adds to the end of strNote, so each score starts by assigning its label, which
      // drops the note before.
      strNote = "ll: ";
      AppendScore(strNote, row.keyness.dLogLikelihood);
      note(strNote);
      strNote = "log_ratio: ";
      AppendScore(strNote, row.keyness.dLogRatio);
      note(strNote);
    }
    // Only known rows get a note; an unknown term in a marked table looks the same as one in a
    // table without marks.
    if (table.bKnown && row.bKnown) note("known");
    out += "          </tig>\n";
    out += "        </langSet>\n";
    out += "      </termEntry>\n";
  }
  out += kFooter;
  return out;
}

}  // namespace lexorin
