// The fast verdicts of the built-in exclusion patterns against Boost.Regex,
// which stays the rules' definition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/exclusion_precheck.h"
#include "analysis/rule_regexes.h"
#include "analysis/rules/exclusion_patterns.h"
#include "analysis/term_engine.h"
#include "analysis/view_settings.h"

namespace lexorin {
namespace {

boost::wregex Compile(std::wstring_view strPattern) { return boost::wregex(strPattern.begin(), strPattern.end()); }

// The regex's verdict, searched the way the engine searches.
bool BoostMatches(const boost::wregex& re, std::u16string_view strText) {
  const std::wstring wide(strText.begin(), strText.end());
  return boost::regex_search(wide, re);
}

std::string Hex(std::u16string_view strText) {
  std::string out;
  char buf[8];
  for (char16_t u : strText) {
    std::snprintf(buf, sizeof buf, " %04X", static_cast<unsigned>(u));
    out += buf;
  }
  return out.empty() ? " (empty)" : out;
}

void AppendRange(std::u16string& out, char16_t cFirst, char16_t cLast) {
  for (char32_t c = cFirst; c <= cLast; ++c) out += static_cast<char16_t>(c);
}

// Every member of the alphanumeric rule's set, written out independently of the pattern.
std::u16string AlnumSetUnits() {
  std::u16string s = u"・\t. ．　";
  AppendRange(s, u'a', u'z');
  AppendRange(s, u'A', u'Z');
  AppendRange(s, u'0', u'9');
  AppendRange(s, u'ａ', u'ｚ');
  AppendRange(s, u'Ａ', u'Ｚ');
  AppendRange(s, u'０', u'９');
  return s;
}

// Units just outside the set's ranges, the hiragana range's ends and their
// neighbours, other scripts, lone surrogates and the ends of the code space.
const std::u16string kOtherUnits =
    u"`{@[/:-,\\^]~\u00A0\u00FF"
    u"\uFF40\uFF5B\uFF20\uFF3B\uFF0F\uFF1A\uFF0D\uFF0C\u30FA\u30FC\u2FFF\u3001"
    u"\u3041\u3042\u3070\u3093\u3094\u309F\u6F22\u5B57\u30AB\u30F3"
    u"\xD800\xDBFF\xDC00\xDFFF\uFFFD\uFFFF";

// Units Boost may take as line separators, and other controls the fast
// verdicts leave to the regex.
const std::u16string kBreakUnits = u"\n\r\f\v\x01\x1F\x7F\x85\x9F\u2028\u2029";

bool MayBreakLine(char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029; }

// Each rule's part of the one-pass verdicts.
std::optional<bool> AlnumRuleMatchesFast(std::u16string_view strText) {
  const std::optional<BuiltInRuleMatches> both = BuiltInRulesMatchFast(strText);
  return both ? std::optional<bool>(both->bAlnum) : std::nullopt;
}
std::optional<bool> HiraganaRuleMatchesFast(std::u16string_view strText) {
  const std::optional<BuiltInRuleMatches> both = BuiltInRulesMatchFast(strText);
  return both ? std::optional<bool>(both->bHiragana) : std::nullopt;
}

// Random texts of 0 to 12 units, half from the set, half from around it; a
// tenth of them also draw from the separators.
TEST(ExclusionPrecheck, AgreesWithBoostOnRandomTexts) {
  const boost::wregex reAlnum = Compile(kAlnumRulePattern);
  const boost::wregex reHiragana = Compile(kHiraganaRulePattern);
  const std::u16string kSet = AlnumSetUnits();
  std::mt19937 rng(20240611);
  auto pick = [&](const std::u16string& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
  };
  std::uniform_int_distribution<int> length(0, 12), percent(0, 99);

  int nFast = 0, nFallback = 0, nFailures = 0;
  std::u16string text;
  for (int n = 0; n < 200'000 && nFailures < 10; ++n) {
    text.clear();
    const bool bBreaks = percent(rng) < 10;
    for (int i = length(rng); i > 0; --i) {
      const int p = percent(rng);
      text += bBreaks && p < 15 ? pick(kBreakUnits) : p < 55 ? pick(kSet) : pick(kOtherUnits);
    }
    const bool bCovered = std::none_of(text.begin(), text.end(), MayBreakLine);
    for (const auto& [fast, re] : {std::pair{AlnumRuleMatchesFast(text), &reAlnum},
                                   std::pair{HiraganaRuleMatchesFast(text), &reHiragana}}) {
      const char* pszRule = re == &reAlnum ? "alnum" : "hiragana";
      if (!fast) {
        ++nFallback;
        if (bCovered) {
          ++nFailures;
          ADD_FAILURE() << pszRule << " left to the regex:" << Hex(text);
        }
      } else {
        ++nFast;
        if (*fast != BoostMatches(*re, text)) {
          ++nFailures;
          ADD_FAILURE() << pszRule << " fast " << *fast << ", regex " << !*fast << ":" << Hex(text);
        }
      }
    }
  }
  // Both paths must really have been taken.
  EXPECT_GT(nFast, 300'000);
  EXPECT_GT(nFallback, 1'000);
}

TEST(ExclusionPrecheck, NamedCases) {
  constexpr std::optional<bool> kRegex = std::nullopt;
  struct Case {
    std::u16string text;
    std::optional<bool> alnum, hiragana;
  } cases[] = {
      {u"", false, false},
      {u"A", true, false},
      {u"・", true, false},
      {u"　漢字", true, false},
      {u"Ver.2", true, false},
      {u"A漢B", false, false},
      {u"漢A", false, false},
      {u"A\u00A0", true, false},   // NBSP is not a space of the set
      {u"あ", false, true},
      {u"漢ん", false, true},
      {u"ぁ漢ゔ", false, false},
      {u"\tA", kRegex, kRegex},     // TAB is in the set but sent to the regex with the controls
      {u"AB\n漢", kRegex, kRegex},
      {u"あ\r", kRegex, kRegex},
      {u"漢\u0085", kRegex, kRegex},
      {u"\u2028あ", kRegex, kRegex},
      {u"A\u2029", kRegex, kRegex},
  };
  const boost::wregex reAlnum = Compile(kAlnumRulePattern);
  const boost::wregex reHiragana = Compile(kHiraganaRulePattern);
  for (const Case& c : cases) {
    EXPECT_EQ(AlnumRuleMatchesFast(c.text), c.alnum) << Hex(c.text);
    EXPECT_EQ(HiraganaRuleMatchesFast(c.text), c.hiragana) << Hex(c.text);
    if (c.alnum) {
      EXPECT_EQ(BoostMatches(reAlnum, c.text), *c.alnum) << Hex(c.text);
    }
    if (c.hiragana) {
      EXPECT_EQ(BoostMatches(reHiragana, c.text), *c.hiragana) << Hex(c.text);
    }
  }
}

TEST(ExclusionPrecheck, RecognisesOnlyTheBuiltInPatternAsCompiled) {
  EXPECT_TRUE(IsBuiltInRule(Compile(kAlnumRulePattern), kAlnumRulePattern));
  EXPECT_TRUE(IsBuiltInRule(Compile(kHiraganaRulePattern), kHiraganaRulePattern));
  EXPECT_FALSE(IsBuiltInRule(Compile(kAlnumRulePattern), kHiraganaRulePattern));
  EXPECT_FALSE(IsBuiltInRule(boost::wregex(), kAlnumRulePattern));
  const std::wstring strAlnum(kAlnumRulePattern);
  EXPECT_FALSE(IsBuiltInRule(boost::wregex(strAlnum, boost::regex::icase), kAlnumRulePattern));
  EXPECT_FALSE(IsBuiltInRule(boost::wregex(strAlnum, boost::regex::basic), kAlnumRulePattern));
  EXPECT_FALSE(IsBuiltInRule(boost::wregex(strAlnum.substr(0, strAlnum.size() - 1)), kAlnumRulePattern));
  EXPECT_TRUE(IsBuiltInRule(boost::wregex(strAlnum), kAlnumRulePattern));
}

// Fills the store with the texts, every entry found once.
void FillStore(CTermEngine& engine, const std::vector<std::u16string>& texts) {
  engine.Reset();
  for (const std::u16string& text : texts) {
    CTermEntry& e = engine.m_lstTerms.emplace_back();
    e.SetText(text);
    e.SetFreq(1);
    e.m_arrOccur.push_back(TermOccurrence{0});
  }
}

// No filtering string and no bounds; both rules on unless switched off.
ViewSettings NoBounds(bool bAlnum = true, bool bHiragana = true) {
  ViewSettings s;
  s.nLengthMode = BOUND_NONE;
  s.bAlnumRule = bAlnum;
  s.bHiraganaRule = bHiragana;
  return s;
}

std::vector<std::u16string> Shown(const CTermEngine& engine) {
  std::vector<std::u16string> out;
  for (const CTermEntry* e : engine.m_arrDisplayed) out.push_back(e->GetText());
  return out;
}

// What the public helpers, which always search, say should be shown.
std::vector<std::u16string> ShownBySearch(const CTermEngine& engine, const ViewSettings& s) {
  std::vector<std::u16string> out;
  for (const CTermEntry* e : engine.m_arrFiltered)
    if (engine.Rules().PassesAlnumRule(s, e->GetText()) && engine.Rules().PassesHiraganaRule(s, e->GetText()))
      out.push_back(e->GetText());
  return out;
}

// Store entries and entries from outside the store alike.
TEST(ExclusionPrecheck, ApplyExclusionsMatchesTheSearchingHelpers) {
  const std::vector<std::u16string> texts = {u"ABC",  u"3D画像", u"画像3D", u"する",   u"解析する", u"漢字",
                                             u"A\n漢", u"あ\n漢", u"\tあ",  u"・漢",   u"",         u"ＡＢ１漢ａ"};
  CTermEngine engine;
  FillStore(engine, texts);
  std::vector<CTermEntry> outside(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) outside[i].SetText(texts[i]);
  for (const bool bAlnum : {false, true})
    for (const bool bHiragana : {false, true}) {
      const ViewSettings s = NoBounds(bAlnum, bHiragana);
      engine.ApplyFilter(s);
      for (CTermEntry& e : outside) engine.m_arrFiltered.push_back(&e);
      engine.ApplyExclusions(s);
      EXPECT_EQ(Shown(engine), ShownBySearch(engine, s)) << bAlnum << bHiragana;
    }
}

// A large store's verdicts, found on the first pass and kept with the
// entries: the same entries shown as by searching, in the view's order, with
// the built-in rules and with other ones, and again from the kept verdicts.
TEST(ExclusionPrecheck, LargeStoreVerdictsMatchTheSearchingHelpers) {
  const std::u16string kUnits = AlnumSetUnits() + kOtherUnits + u"\n";
  std::mt19937 rng(7);
  std::vector<std::u16string> texts;
  for (int n = 0; n < 50'000; ++n) {
    std::u16string text;
    for (int i = 1 + static_cast<int>(rng() % 6); i > 0; --i) text += kUnits[rng() % kUnits.size()];
    texts.push_back(text);
  }
  const ViewSettings s = NoBounds();
  for (const bool bAssigned : {false, true}) {
    CTermEngine engine(bAssigned ? CExclusionRules(L"^[A-Z]", L"\u3042$") : CExclusionRules());
    FillStore(engine, texts);
    engine.ApplyFilter(s);
    std::reverse(engine.m_arrFiltered.begin(), engine.m_arrFiltered.end());  // as a column sort would
    for (const bool bAgain : {false, true}) {
      engine.ApplyExclusions(s);
      const std::vector<std::u16string> shown = Shown(engine);
      EXPECT_TRUE(shown == ShownBySearch(engine, s)) << bAssigned << bAgain;
      EXPECT_GT(shown.size(), texts.size() / 10);
      EXPECT_LT(shown.size(), texts.size());
    }
  }
}

// Analyze finds the built-in patterns' verdicts as it makes the entries;
// an engine given other rules searches them, for either rule.
TEST(ExclusionPrecheck, VerdictsFromTheAnalysisFollowTheRules) {
  std::u16string text;
  std::mt19937 rng(11);
  static constexpr std::u16string_view kWords[] = {u"解析する", u"ABC", u"ｘｙ漢字", u"テスト", u"あの問題",
                                                    u"3D画像", u"お客様", u"言語処理", u"PC用", u"ログ"};
  static constexpr std::u16string_view kBetween[] = {u"、", u"。", u"\n", u" ", u"は", u"を"};
  for (int i = 0; i < 30'000; ++i) text += std::u16string(kWords[rng() % 10]) + std::u16string(kBetween[rng() % 6]);
  const std::wstring strAlnum(kAlnumRulePattern), strHiragana(kHiraganaRulePattern);
  enum class Given { kNone, kHiragana, kAlnum };
  const ViewSettings s = NoBounds();
  for (const Given given : {Given::kNone, Given::kHiragana, Given::kAlnum}) {
    CTermEngine engine(given == Given::kNone       ? CExclusionRules()
                       : given == Given::kHiragana ? CExclusionRules(strAlnum, L"\u6F22")
                                                   : CExclusionRules(L"^[0-9]", strHiragana));
    engine.SetText(text);
    engine.Analyze(1);
    engine.ApplyFilter(s);
    engine.ApplyExclusions(s);
    const std::vector<std::u16string> shown = Shown(engine);
    EXPECT_EQ(shown, ShownBySearch(engine, s)) << static_cast<int>(given);
    EXPECT_LT(shown.size(), engine.m_arrFiltered.size());
    EXPECT_GT(shown.size(), 0u);
  }
}

// An engine may be given other rules; those are always searched.
TEST(ExclusionPrecheck, GivenRegexesAreSearched) {
  // The built-in text read as a POSIX basic expression, where '+' is a literal.
  const CExclusionRules rules =
      MakeExclusionRules(boost::wregex(std::wstring(kAlnumRulePattern), boost::regex::basic), Compile(L"漢$"));
  const ViewSettings s = NoBounds();
  CTermEngine engine(rules);
  FillStore(engine, {u"ABC字", u"A+字", u"あ字", u"字漢", u"漢字"});
  engine.ApplyFilter(s);
  engine.ApplyExclusions(s);
  EXPECT_EQ(Shown(engine), (std::vector<std::u16string>{u"ABC字", u"あ字", u"漢字"}));
  EXPECT_EQ(Shown(engine), ShownBySearch(engine, s));
  // The export marks the same entries, on a fresh engine with no verdicts found yet.
  CTermEngine fresh(rules);
  FillStore(fresh, {u"ABC字", u"字漢"});
  fresh.m_strSource = fresh.m_strWork = u"ABC字";
  fresh.ApplyFilter(s);
  const std::u16string strExport = fresh.BuildExportText(true);
  EXPECT_TRUE(strExport.starts_with(u"\tABC字\t")) << Hex(strExport);
  EXPECT_NE(strExport.find(u"\n\u00D7\t字漢\t"), std::u16string::npos) << Hex(strExport);
}

}  // namespace
}  // namespace lexorin
