// Collecting the terms of a TBX file from expat's events.
#include "glossary/tbx_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "text/utf8_text.h"

namespace lexorin {
namespace {

// The name without a namespace prefix.
std::string_view LocalName(const char* pszName) {
  const char* pColon = std::strrchr(pszName, ':');
  return pColon ? pColon + 1 : pszName;
}

bool IsJapanese(std::string_view strLang) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return strLang.size() >= 2 && lower(strLang[0]) == 'j' && lower(strLang[1]) == 'a' &&
         (strLang.size() == 2 || strLang[2] == '-');
}

struct Collector {
  // Per open element: whether terms inside it are taken, by the nearest xml:lang.
  std::vector<bool> lstTaken{true};
  int nTermDepth = 0;  // > 0 inside a term element
  bool bTermTaken = false;
  std::string strTerm;
  std::vector<std::u16string>* pTerms = nullptr;
};

void XMLCALL OnStart(void* pData, const XML_Char* pszName, const XML_Char** ppAttributes) {
  Collector& c = *static_cast<Collector*>(pData);
  bool bTaken = c.lstTaken.back();
  for (const XML_Char** p = ppAttributes; *p; p += 2)
    if (std::strcmp(p[0], "xml:lang") == 0) bTaken = IsJapanese(p[1]);
  c.lstTaken.push_back(bTaken);
  if (c.nTermDepth > 0) {
    ++c.nTermDepth;  // markup inside a term: its text still counts
  } else if (LocalName(pszName) == "term") {
    c.nTermDepth = 1;
    c.bTermTaken = bTaken;
    c.strTerm.clear();
  }
}

void XMLCALL OnEnd(void* pData, const XML_Char*) {
  Collector& c = *static_cast<Collector*>(pData);
  c.lstTaken.pop_back();
  if (c.nTermDepth == 0 || --c.nTermDepth > 0) return;
  if (!c.bTermTaken) return;
  // expat hands over valid UTF-8 only.
  std::size_t nBad = 0;
  if (std::optional<std::u16string> term = DecodeUtf8(c.strTerm, &nBad)) c.pTerms->push_back(std::move(*term));
}

void XMLCALL OnText(void* pData, const XML_Char* pText, int nLength) {
  Collector& c = *static_cast<Collector*>(pData);
  if (c.nTermDepth > 0) c.strTerm.append(pText, static_cast<std::size_t>(nLength));
}

}  // namespace

bool ReadTbxTerms(std::u16string_view strText, std::vector<std::u16string>* pTerms, std::string* pError) {
  // The text is handed over as UTF-8, which the parser is told: that
  // overrides whatever encoding the declaration names.
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                            &XML_ParserFree);
  if (!parser) {
    *pError = "line 1: out of memory for the XML parser";
    return false;
  }
  std::vector<std::u16string> terms;
  Collector collector;
  collector.pTerms = &terms;
  XML_SetUserData(parser.get(), &collector);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser.get(), OnText);
  const std::string bytes = ToUtf8(strText);
  // In blocks: the parser takes an int length.
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  for (std::size_t nFrom = 0;; nFrom += kBlock) {
    const std::size_t nCount = std::min(kBlock, bytes.size() - std::min(nFrom, bytes.size()));
    const bool bLast = nFrom + nCount >= bytes.size();
    if (XML_Parse(parser.get(), bytes.data() + nFrom, static_cast<int>(nCount), bLast) == XML_STATUS_ERROR) {
      *pError = "line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                XML_ErrorString(XML_GetErrorCode(parser.get()));
      return false;
    }
    if (bLast) break;
  }
  *pTerms = std::move(terms);
  return true;
}

}  // namespace lexorin
