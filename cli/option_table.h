// lexorin-cli's options as one table: how each is spelled, whether it takes
// a value, the commands it applies to and its entry in --help. Parsing
// (cli_options.cpp), the "applies only to" usage errors and the help text
// (usage_text.cpp) are all made from it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "command.h"
#include "io/input_wording.h"

namespace lexorin::cli {

enum class OptionId {
  kEncoding, kReplace, kRecursive,
  kMode, kFilter, kMatch, kMinLength, kMaxLength, kAnyLength, kMinFreq, kMaxFreq, kKeepAlnum, kKeepHiragana,
  kSort, kReverse, kFormat, kReference, kKnown, kKnownMark, kKeepBlanks, kAll, kOutput, kInto, kOutputEncoding,
  kColor, kHelp, kVersion,
};

enum class HelpSection { kInput, kOptions };

struct OptionRow {
  OptionId nId;
  std::string_view strName;   // as usage errors name it: "--mode", "-o", "-r"
  std::string_view strAlias;  // its other spelling ("--output", "--recursive", "-h"), or empty
  bool bValue;                // takes a value: the next argument, or after '=' (--mode=keyword)
  CommandSet commands;        // the commands it applies to
  // Given to a command it does not apply to, with others: the lowest
  // order is named, then the first given. The rules between options come
  // between orders (kOrderOfKnownRules, kOrderOfOutputRules).
  int nOrder;
  // The usage error on another command when it is not "NAME applies to
  // COMMANDS only": {option} stands for the name, {command} for the command.
  std::string_view strNotHere;
  HelpSection nSection;
  // --help's entry: the option column, and its text as lines joined by
  // '\n'. Rows without one are described in the entry above them.
  std::string_view strSynopsis;
  std::string_view strHelp;
};

// Misplaced options of a lower order are named before --known-mark's and
// --sort keyness's needs, those of a lower order than the next before a
// command's missing -o.
inline constexpr int kOrderOfKnownRules = 10;
inline constexpr int kOrderOfOutputRules = 20;

// The options the engine's messages suggest (io/input_wording.h).
inline constexpr InputWording kOptionWording{"--encoding", "--replace", "--reference and merge"};

// Every row, in --help's order.
std::span<const OptionRow> OptionTable();
// The row spelled so (name or alias), or null.
const OptionRow* FindOption(std::string_view strSpelling);
// The usage error for the row's option given to nCommand, which it does not apply to.
std::string NotHereMessage(const OptionRow& row, Command nCommand);

}  // namespace lexorin::cli
