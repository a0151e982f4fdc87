/*
 * Takes one text from input to output in a fixed order: load it into the engine, analyse it, build
 * the result view, then print, export or show contexts. The engine is the only state the steps
 * share, and each output step reads what the earlier ones left in it. Every step's outcome comes
 * back as an exit status, which also decides how the engine is disposed of.
 */
#include "text_commands.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/term_engine.h"
#include "exit_status.h"
#include "glossary/input_text.h"
#include "io/export_file.h"
#include "io/messages.h"
#include "kwic_output.h"
#include "message_line.h"
#include "result_view.h"
#include "standard_output.h"
#include "term_output.h"
#include "text/utf8_text.h"

namespace lexorin::cli {
namespace {

// Under a leak checker every allocation is freed before the end; otherwise
// the engine's memory is left to the system at exit (see RunTextCommand).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
// The feature tests are nested under the defined() check because a preprocessor without
// __has_feature cannot parse the call, even behind a false operand of &&.
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif
#else
constexpr bool kLeakChecked = false;
#endif

int PrintTerms(const CTermEngine& engine, OutputFormat format) {
  // This copies pointers, not entries, so the engine must stay alive until the text is formatted.
  const std::vector<const CTermEntry*> entries(engine.m_arrDisplayed.begin(), engine.m_arrDisplayed.end());
  return WriteStandardOutput(format == OutputFormat::kJsonl ? FormatJsonl(entries) : FormatTsv(entries));
}

int WriteExport(const CTermEngine& engine, const CliOptions& opts, std::span<const platform::FileIdentity> sources) {
  const std::u16string text = engine.BuildExportText(opts.bAllEntries);
  // Only the branch for a named file needs sources, to keep the export from overwriting an input.
  const WriteResult result = opts.strOutput == "-" ? WriteExportToStandardOutput(text, opts.nOutputEncoding)
                                                   : WriteExportFile(opts.strOutput, text, opts.nOutputEncoding, sources);
  if (!result) {
    std::cerr << MessageLine(ToUtf8(kMsgCannotWrite) + ' ' + result.strError);
    return kExitFailure;
  }
  return kExitOk;
}

int PrintKwic(const CTermEngine& engine, const CliOptions& opts) {
  // The index counts within the shown terms, so the view must be built first; a term that was
  // filtered out gives a negative index and a failure status.
  const int nIndex = FindDisplayed(engine, opts.strTerm);
  if (nIndex < 0) {
    std::cerr << MessageLine(ToUtf8(opts.strTerm) +
                             ": not among the shown terms (see --filter, --match, the bounds and the --keep options)");
    return kExitFailure;
  }
  int nLength = 0;
  std::vector<int> offsets;
  const std::u16string text = engine.GetContextText(nIndex, &nLength, &offsets);
  KwicStyle style;
  // Alignment depends on the terminal alone, while colour can also be forced: with kAlways into a
  // pipe the terms are coloured but not aligned.
  style.bAlign = StandardOutputIsTerminal();
  style.bColour = WantsColour(opts.nColor, style.bAlign, std::getenv("NO_COLOR"), std::getenv("TERM"));
  return WriteStandardOutput(FormatKwic(text, offsets, nLength, style));
}

int Run(CTermEngine& engine, const CliOptions& opts, std::span<const platform::FileIdentity> sources,
        const InputContext& context) {
  std::string strError, strNotice;
  if (!LoadInput(opts.strInput, opts.read, engine, &strError, &strNotice, nullptr, nullptr, context)) {
    std::cerr << MessageLine(strError);
    return kExitInput;
  }
  // A notice is not a failure: it goes to standard error, and the run continues with its exit
  // status unchanged.
  if (!strNotice.empty()) std::cerr << MessageLine(strNotice);
  engine.Analyze(opts.bKeyPhrase ? 1 : 0);
  // Only an export reads the filtered view.
  BuildResultView(engine, opts.view,
                  opts.nCommand == Command::kExport ? SortedViews::kFilteredAndShown : SortedViews::kShownOnly);
  switch (opts.nCommand) {
    case Command::kExport: return WriteExport(engine, opts, sources);
    case Command::kKwic: return PrintKwic(engine, opts);
    default: return PrintTerms(engine, opts.format);
  }
}

}  // namespace

int RunTextCommand(const CliOptions& opts, std::span<const platform::FileIdentity> sources,
                   const InputContext& context) {
  auto pEngine = std::make_unique<CTermEngine>();
  // A failed run still destroys the engine normally. After a successful one its destructor may not
  // run, so no output may depend on that destructor.
  const int nResult = Run(*pEngine, opts, sources, context);
  // Once everything is written, freeing the store's entries one by one only
  // delays the exit, which hands all the memory back at once.
  if (nResult == 0 && !kLeakChecked) static_cast<void>(pEngine.release());
  return nResult;
}

}  // namespace lexorin::cli
