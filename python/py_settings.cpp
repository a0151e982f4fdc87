/*
 * Reads Python keyword arguments into the engine's ViewSettings, and a mode name into its number.
 * ParseViewSettings walks the keywords once and hands each value to the checker for its type,
 * which returns the plain value to store. Whatever fails a check goes through Refuse, which
 * throws, so a caller gets complete settings or none. A keyword not given leaves its field as
 * ViewSettings sets it up.
 */
#include "py_settings.h"

#include <string_view>

#include "py_errors.h"
#include "py_text.h"
#include "analysis/view_settings.h"

namespace lexorin::python {
namespace {

struct Choice {
  std::string_view strName;
  int nValue;
};
constexpr Choice kMatchModes[] = {
  {"partial", MATCH_PARTIAL}, {"exact", MATCH_EXACT}, {"prefix", MATCH_PREFIX}, {"suffix", MATCH_SUFFIX}};
constexpr Choice kSortColumns[] = {{"term", static_cast<int>(SortColumn::kTerm)},
                                   {"kind", static_cast<int>(SortColumn::kKind)},
                                   {"length", static_cast<int>(SortColumn::kLength)},
                                   {"freq", static_cast<int>(SortColumn::kFreq)}};

// Being [[noreturn]], it lets PickChoice and ParseMode end in a refusal with no return after it.
[[noreturn]] void Refuse(const std::string& strMessage) { throw ModuleError(ErrorKind::kUsage, strMessage); }

// N comes from the table passed in, so a new row needs no other change here; pszNames is only
// message text and has to be kept in step with the table by hand.
template <std::size_t N>
int PickChoice(py::handle value, const char* pszKey, const Choice (&choices)[N], const char* pszNames) {
  if (!py::isinstance<py::str>(value)) Refuse(std::string(pszKey) + " must be a str (" + pszNames + ")");
  const std::string strValue = value.cast<std::string>();
  for (const Choice& c : choices)
    if (c.strName == strValue) return c.nValue;
  Refuse("unknown " + std::string(pszKey) + " '" + strValue + "' (" + pszNames + ")");
}

bool Flag(py::handle value, const char* pszKey) {
  if (!py::isinstance<py::bool_>(value)) Refuse(std::string(pszKey) + " must be True or False");
  return value.cast<bool>();
}

int Bound(py::handle value, const char* pszKey) {
  // In Python bool is a subclass of int, so without the second test True would pass as 1.
  if (!py::isinstance<py::int_>(value) || py::isinstance<py::bool_>(value))
    Refuse(std::string(pszKey) + " must be a whole number");
  const long long n = value.cast<long long>();
  if (n < 0) Refuse(std::string(pszKey) + ": " + std::to_string(n) + " is negative; a bound is 0 or more");
  // Checked while still a long long: 2147483648 is refused here, where the cast below would not
  // keep its value.
  if (n > INT32_MAX) Refuse(std::string(pszKey) + ": " + std::to_string(n) + " is past " + std::to_string(INT32_MAX));
  return static_cast<int>(n);
}

}  // namespace

int ParseMode(const std::string& strMode) {
  if (strMode == "keyphrase") return 1;
  if (strMode == "keyword") return 0;
  Refuse("unknown mode '" + strMode + "' (keyword or keyphrase)");
}

ViewSettings ParseViewSettings(const py::kwargs& kwargs) {
  ViewSettings settings;
  std::string strLengthKey, strFreqKey;  // the bound given, of each
  // Remembers which keyword set a bound, as the settings hold one mode and one number for it. With
  // min_length=2 and max_length=5, the second finds "min_length" already there and the message
  // names both.
  const auto takeBound = [](std::string& strGiven, const std::string& strKey) {
    if (!strGiven.empty()) Refuse(strGiven + " and " + strKey + " exclude each other");
    strGiven = strKey;
  };
  for (const auto& [keyHandle, value] : kwargs) {
    const std::string strKey = keyHandle.cast<std::string>();
    if (strKey == "filter") {
      settings.strFilter = WideFromPython(value, "filter");
    } else if (strKey == "match") {
      settings.nMatch = static_cast<MatchMode>(PickChoice(value, "match", kMatchModes, "partial, exact, prefix or suffix"));
    } else if (strKey == "min_length" || strKey == "max_length") {
      takeBound(strLengthKey, strKey);
      settings.nLengthMode = strKey == "min_length" ? BOUND_MIN : BOUND_MAX;
      settings.nLengthBound = Bound(value, strKey.c_str());
    } else if (strKey == "any_length") {
      // any_length=False counts as not given: it skips takeBound, so it can stand beside
      // min_length or max_length.
      if (!Flag(value, "any_length")) continue;
      takeBound(strLengthKey, strKey);
      settings.nLengthMode = BOUND_NONE;
    } else if (strKey == "min_freq" || strKey == "max_freq") {
      // Tracked apart from the length, so min_length and max_freq can be given together.
      takeBound(strFreqKey, strKey);
      settings.nFreqMode = strKey == "min_freq" ? BOUND_MIN : BOUND_MAX;
      settings.nFreqBound = Bound(value, strKey.c_str());
    } else if (strKey == "keep_alnum") {
      // The keyword says what to keep, the field whether the rule applies, hence the negation:
      // keep_alnum=True turns the rule off.
      settings.bAlnumRule = !Flag(value, "keep_alnum");
    } else if (strKey == "keep_hiragana") {
      settings.bHiraganaRule = !Flag(value, "keep_hiragana");
    } else if (strKey == "sort") {
      settings.nSort = static_cast<SortColumn>(PickChoice(value, "sort", kSortColumns, "term, kind, length or freq"));
    } else if (strKey == "reverse") {
      settings.bReverse = Flag(value, "reverse");
    } else {
      Refuse("unknown setting '" + strKey +
             "' (filter, match, min_length, max_length, any_length, min_freq, max_freq, keep_alnum, keep_hiragana, "
             "sort, reverse)");
    }
  }
  return settings;
}

}  // namespace lexorin::python
