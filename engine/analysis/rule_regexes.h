// The compiled form of CExclusionRules (exclusion_rules.h): two Boost
// regular expressions, kept out of the public header so that the front ends
// compile without Boost.
#pragma once

#include <boost/regex.hpp>

#include <string_view>

namespace lexorin {

class CExclusionRules;

struct CompiledRules {
  boost::wregex m_reAlnum;      // space/alphanumeric exclusion rule
  boost::wregex m_reHiragana;   // leading/trailing hiragana rule
  // Whether each holds its built-in pattern (IsBuiltInRule), so that its
  // verdict may skip the search.
  bool bAlnumBuiltIn = false;
  bool bHiraganaBuiltIn = false;
};

// Whether re holds exactly the pattern text, compiled with the flags the
// rules use, so a verdict of exclusion_precheck.h equals its search.
bool IsBuiltInRule(const boost::wregex& re, std::wstring_view strPattern);

// Rules of two compiled expressions, with whatever flags they carry.
CExclusionRules MakeExclusionRules(boost::wregex reAlnum, boost::wregex reHiragana);

}  // namespace lexorin
