#include "command_run.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "corpus_output.h"
#include "count_commands.h"
#include "exit_status.h"
#include "glossary/input_files.h"
#include "glossary/standard_input.h"
#include "io/input_sources.h"
#include "message_line.h"
#include "option_table.h"
#include "output_target.h"
#include "platform/file_identity.h"
#include "text_commands.h"

namespace lexorin::cli {
namespace {

// The files the command reads, by name: its inputs (a folder's files),
// --reference's, --known's. merge --into's count file is both read and
// written, so it is left out of the files the output must not be.
std::vector<std::string> ReadNames(const CliOptions& opts, const InputFiles& inputs,
                                   const std::vector<std::string>& lstReferenceFiles) {
  switch (opts.nCommand) {
    case Command::kMerge: return {opts.lstInputs.begin() + (opts.bInto ? 1 : 0), opts.lstInputs.end()};
    case Command::kExport:
    case Command::kKwic: return {opts.strInput};
    case Command::kAnalyze:
    case Command::kCount: break;
  }
  std::vector<std::string> lstNames = inputs.lstFiles;
  lstNames.insert(lstNames.end(), lstReferenceFiles.begin(), lstReferenceFiles.end());
  if (!opts.strKnown.empty()) lstNames.push_back(opts.strKnown);
  return lstNames;
}

// What the command writes, for the message when it is one of the inputs.
const char* OutputNoun(Command nCommand) {
  switch (nCommand) {
    case Command::kExport: return "the export";
    case Command::kCount: return "the counts";
    case Command::kMerge: return "the sum";
    default: return "the output";
  }
}

}  // namespace

int RunCommand(const CliOptions& opts) {
  const Command nCommand = opts.nCommand;
  // The files behind the inputs, listed once.
  InputFiles inputs;
  if (nCommand == Command::kAnalyze || nCommand == Command::kCount) inputs = ExpandInputs(opts.lstInputs, opts.bRecurse);
  if (const std::string strLeftOut = CountFilesLeftOut(inputs, kOptionWording); !strLeftOut.empty())
    std::cerr << MessageLine(strLeftOut);
  std::vector<std::string> lstReferenceFiles;
  if (!opts.lstReference.empty()) lstReferenceFiles = ExpandInputs(opts.lstReference, opts.bRecurse).lstFiles;

  // Never written over, under any name: refused before anything is read.
  InputSources sources = IdentifyInputs(ReadNames(opts, inputs, lstReferenceFiles));
  if (opts.bInto) {
    WarnReadTwice(IdentifyInputs(opts.lstInputs));
    if (const auto into = platform::FileIdentity::Of(opts.strOutput))
      std::erase(sources.lstFiles, *into);  // another name of it, said above, adds it twice but loses nothing
  } else {
    WarnReadTwice(sources);
  }
  const bool bExport = nCommand == Command::kExport;
  const bool bWritesFile = bExport || nCommand == Command::kCount || nCommand == Command::kMerge;
  if (!OutputIsNoInput(bWritesFile ? opts.strOutput : "-", sources.lstFiles,
                       bExport || !bWritesFile ? "the input file" : "an input file", OutputNoun(nCommand),
                       nCommand == Command::kMerge && opts.strOutput != "-"
                           ? ", or add to it with merge --into " + opts.strOutput
                           : ""))
    return kExitFailure;

  // Standard input is read once at most (ParseOptions), by whichever reader
  // comes to it; the engine's messages suggest the tool's options.
  StandardInput standardInput;
  const InputContext context{&standardInput, kOptionWording};
  switch (nCommand) {
    case Command::kCount: return RunCount(opts, inputs, sources.lstFiles, context);
    case Command::kMerge: return RunMerge(opts, sources.lstFiles, context);
    case Command::kAnalyze:
      if (NeedsCorpusAnalysis(opts, inputs.bSeveral)) return RunCorpusAnalyze(opts, inputs, context);
      break;
    case Command::kExport:
    case Command::kKwic: break;
  }
  return RunTextCommand(opts, sources.lstFiles, context);
}

}  // namespace lexorin::cli
