// lexorin-cli: the analysis engine for batch use and scripting.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli_options.h"
#include "corpus_output.h"
#include "count_commands.h"
#include "exit_status.h"
#include "io/export_file.h"
#include "glossary/input_files.h"
#include "io/input_sources.h"
#include "glossary/input_text.h"
#include "kwic_output.h"
#include "message_line.h"
#include "io/messages.h"
#include "output_target.h"
#include "platform/file_writing.h"
#include "result_view.h"
#include "standard_output.h"
#include "analysis/term_engine.h"
#include "term_output.h"
#include "text/utf8_text.h"

namespace {

using lexorin::cli::kExitFailure;
using lexorin::cli::kExitInput;
using lexorin::cli::kExitUsage;
using lexorin::cli::MessageLine;

// Under a leak checker every allocation is freed before the end; otherwise
// the engine's memory is left to the system at exit (see Run).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif
#else
constexpr bool kLeakChecked = false;
#endif

int PrintTerms(const lexorin::CTermEngine& engine, lexorin::cli::OutputFormat format) {
  const std::vector<const lexorin::CTermEntry*> entries(engine.m_arrDisplayed.begin(), engine.m_arrDisplayed.end());
  return lexorin::cli::WriteStandardOutput(format == lexorin::cli::OutputFormat::kJsonl ? lexorin::cli::FormatJsonl(entries)
                                                                   : lexorin::cli::FormatTsv(entries));
}

int WriteExport(const lexorin::CTermEngine& engine, const lexorin::cli::CliOptions& opts,
                std::span<const lexorin::platform::FileIdentity> sources) {
  const std::u16string text = engine.BuildExportText(opts.bAllEntries);
  const lexorin::WriteResult result =
      opts.strOutput == "-" ? lexorin::WriteExportToStandardOutput(text, opts.nOutputEncoding)
                            : lexorin::WriteExportFile(opts.strOutput, text, opts.nOutputEncoding, sources);
  if (!result) {
    std::cerr << MessageLine(lexorin::ToUtf8(lexorin::kMsgCannotWrite) + ' ' + result.strError);
    return kExitFailure;
  }
  return 0;
}

int PrintKwic(const lexorin::CTermEngine& engine, const lexorin::cli::CliOptions& opts) {
  const int nIndex = lexorin::cli::FindDisplayed(engine, opts.strTerm);
  if (nIndex < 0) {
    std::cerr << MessageLine(lexorin::ToUtf8(opts.strTerm) +
                             ": not among the shown terms (see --filter, --match, the bounds and the --keep options)");
    return kExitFailure;
  }
  int nLength = 0;
  std::vector<int> offsets;
  const std::u16string text = engine.GetContextText(nIndex, &nLength, &offsets);
  lexorin::cli::KwicStyle style;
  style.bAlign = lexorin::cli::StandardOutputIsTerminal();
  style.bColour = lexorin::cli::WantsColour(opts.nColor, style.bAlign, std::getenv("NO_COLOR"), std::getenv("TERM"));
  return lexorin::cli::WriteStandardOutput(lexorin::cli::FormatKwic(text, offsets, nLength, style));
}

int RunCommand(lexorin::CTermEngine& engine, const lexorin::cli::CliOptions& opts,
               std::span<const lexorin::platform::FileIdentity> sources) {
  std::string strError, strNotice;
  if (!lexorin::LoadInput(opts.strInput, opts.read, engine, &strError, &strNotice)) {
    std::cerr << MessageLine(strError);
    return kExitInput;
  }
  if (!strNotice.empty()) std::cerr << MessageLine(strNotice);
  engine.Analyze(opts.bKeyPhrase ? 1 : 0);
  // Only an export reads the filtered view.
  lexorin::BuildResultView(engine, opts.view,
                                opts.strCommand == "export" ? lexorin::SortedViews::kFilteredAndShown
                                                            : lexorin::SortedViews::kShownOnly);
  if (opts.strCommand == "export") return WriteExport(engine, opts, sources);
  if (opts.strCommand == "kwic") return PrintKwic(engine, opts);
  return PrintTerms(engine, opts.format);
}

// The files the command reads, by name: its inputs (a folder's files),
// --reference's, --known's. merge --into's count file is both read and
// written, so it is left out of the files the output must not be.
std::vector<std::string> ReadNames(const lexorin::cli::CliOptions& opts, const lexorin::InputFiles& inputs,
                                   const std::vector<std::string>& lstReferenceFiles) {
  if (opts.strCommand == "merge") return {opts.lstInputs.begin() + (opts.bInto ? 1 : 0), opts.lstInputs.end()};
  if (opts.strCommand != "analyze" && opts.strCommand != "count") return {opts.strInput};
  std::vector<std::string> lstNames = inputs.lstFiles;
  lstNames.insert(lstNames.end(), lstReferenceFiles.begin(), lstReferenceFiles.end());
  if (!opts.strKnown.empty()) lstNames.push_back(opts.strKnown);
  return lstNames;
}

int Run(const lexorin::cli::CliOptions& opts, const lexorin::InputFiles& inputs,
        const std::vector<std::string>& lstReferenceFiles) {
  // Never written over, under any name: refused before anything is read.
  const std::vector<std::string> lstNames = ReadNames(opts, inputs, lstReferenceFiles);
  lexorin::InputSources sources = lexorin::IdentifyInputs(lstNames);
  const bool bExport = opts.strCommand == "export";
  const bool bWritesFile = bExport || opts.strCommand == "count" || opts.strCommand == "merge";
  if (opts.bInto) {
    lexorin::cli::WarnReadTwice(lexorin::IdentifyInputs(opts.lstInputs));
    if (const auto into = lexorin::platform::FileIdentity::Of(opts.strOutput))
      std::erase(sources.lstFiles, *into);  // another name of it, said above, adds it twice but loses nothing
  } else {
    lexorin::cli::WarnReadTwice(sources);
  }
  const std::string& strCommand = opts.strCommand;
  if (!lexorin::cli::OutputIsNoInput(
          bWritesFile ? opts.strOutput : "-", sources.lstFiles, bExport || !bWritesFile ? "the input file" : "an input file",
          bExport ? "the export" : strCommand == "count" ? "the counts" : strCommand == "merge" ? "the sum" : "the output",
          strCommand == "merge" && opts.strOutput != "-" ? ", or add to it with merge --into " + opts.strOutput : ""))
    return kExitFailure;
  if (opts.strCommand == "count") return lexorin::cli::RunCount(opts, inputs, sources.lstFiles);
  if (opts.strCommand == "merge") return lexorin::cli::RunMerge(opts, sources.lstFiles);
  if (opts.strCommand == "analyze" && lexorin::cli::NeedsCorpusAnalysis(opts, inputs.bSeveral))
    return lexorin::cli::RunCorpusAnalyze(opts, inputs);
  auto pEngine = std::make_unique<lexorin::CTermEngine>();
  const int nResult = RunCommand(*pEngine, opts, sources.lstFiles);
  // Once everything is written, freeing the store's entries one by one only
  // delays the exit, which hands all the memory back at once.
  if (nResult == 0 && !kLeakChecked) static_cast<void>(pEngine.release());
  return nResult;
}

}  // namespace

int main(int argc, char** argv) {
  // An export stopped by Ctrl+C, SIGTERM, SIGHUP or SIGQUIT, or past the
  // file-size limit, leaves no half-written file.
  lexorin::platform::RemoveUnfinishedOutputsOnSignals();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string strError;
  const auto opts = lexorin::cli::ParseOptions(args, &strError);
  if (!opts) {
    std::cerr << MessageLine(strError) << lexorin::cli::kHelpHint << '\n';
    return kExitUsage;
  }
  if (opts->bHelp || opts->bVersion) {
    // A write that fails (a full disk, a closed pipe) is reported, as
    // coreutils report it.
    return lexorin::cli::WriteStandardOutput(opts->bHelp ? lexorin::cli::UsageText() : lexorin::cli::VersionText());
  }
  // The files behind the inputs, listed once.
  lexorin::InputFiles inputs;
  if (opts->strCommand == "analyze" || opts->strCommand == "count") inputs = lexorin::ExpandInputs(opts->lstInputs, opts->bRecurse);
  if (const std::string strLeftOut = lexorin::CountFilesLeftOut(inputs); !strLeftOut.empty())
    std::cerr << MessageLine(strLeftOut);
  std::vector<std::string> lstReferenceFiles;
  if (!opts->lstReference.empty())
    lstReferenceFiles = lexorin::ExpandInputs(opts->lstReference, opts->bRecurse).lstFiles;
  return Run(*opts, inputs, lstReferenceFiles);
}
