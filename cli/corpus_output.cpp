/*
 * Runs analyze when its result has to come from a merged corpus rather than from one engine. Known
 * terms are read first, then the reference, then the inputs are analysed into a corpus; a term
 * table built from all three is formatted and written to standard output. A count of skipped
 * inputs is carried through these steps and decides the exit status at the end.
 */
#include "corpus_output.h"

#include <iostream>
#include <stdexcept>


#include "glossary/corpus_analysis.h"
#include "glossary/csv_writer.h"
#include "exit_status.h"
#include "glossary/glossary_writer.h"
#include "glossary/input_files.h"
#include "glossary/input_text.h"
#include "glossary/glossary_table.h"
#include "glossary/known_terms.h"
#include "message_line.h"
#include "io/messages.h"
#include "reference_option.h"
#include "standard_output.h"
#include "table_output.h"
#include "glossary/tbx_writer.h"
#include "glossary/tsv_writer.h"

namespace lexorin::cli {
namespace {

bool IsGlossaryFormat(OutputFormat format) {
  return format == OutputFormat::kCsv || format == OutputFormat::kTbx || format == OutputFormat::kGlossary;
}

// JSONL alone needs the corpus and the file names besides the table; the other formats are written
// from the table only.
std::string FormatTable(const TermTable& table, const CCorpusStore& corpus, const std::vector<std::string>& lstFiles,
                        OutputFormat format) {
  switch (format) {
    case OutputFormat::kTsv: return FormatTableTsv(table);
    case OutputFormat::kJsonl: return FormatTableJsonl(table, corpus, lstFiles);
    case OutputFormat::kCsv: return FormatCsv(table);
    case OutputFormat::kTbx: return FormatTbx(table);
    case OutputFormat::kGlossary: return FormatGlossary(table);
  }
  return {};
}

}  // namespace

bool NeedsCorpusAnalysis(const CliOptions& opts, bool bSeveral) {
  return bSeveral || !opts.lstReference.empty() || !opts.strKnown.empty() || IsGlossaryFormat(opts.format);
}

int RunCorpusAnalyze(const CliOptions& opts, const InputFiles& inputs, const InputContext& context) {
  // A glossary entry never begins or ends with a blank; one plain input
  // with --known alone keeps the analysis' own terms.
  const bool bFold =
      !opts.bKeepBlanks && (inputs.bSeveral || !opts.lstReference.empty() || IsGlossaryFormat(opts.format));
  // Inputs that failed while being listed already count as skipped. ReadReference gets this
  // counter's address too, and AnalyzeFiles' own count is added later.
  std::size_t nSkipped = inputs.lstProblems.size();

  // The known terms and the reference first: a mistake there is reported
  // before the long part.
  CKnownTerms known;
  if (!opts.strKnown.empty()) {
    TextReadReport report;
    std::string strError;
    bool bRead = false;
    std::string strDoubt;
    if (opts.strKnown == "-") {
      // Standard input has no file name, so the format is told from the text alone, with an empty
      // name passed.
      const std::u16string strText = TakeStandardInput(context.pStandardInput, TextReadOptions{}, &report);
      const KnownTermsFormat nFormat = KnownTermsFormatOf({}, strText);
      // Text is parsed only after a good read. report.nStatus therefore tells the two failures
      // apart below: not kOk means that reading failed, kOk that parsing did and strError holds
      // the reason.
      bRead = report.nStatus == TextReadReport::kOk && ParseKnownTerms(strText, nFormat, &known, &strError);
      if (bRead) strDoubt = KnownTermsDoubt(strText, nFormat, known);
    } else {
      bRead = ReadKnownTerms(opts.strKnown, TextReadOptions{}, &known, &report, &strError, &strDoubt);
    }
    // A doubt is only a warning: the run goes on with the terms as they were read.
    if (!strDoubt.empty())
      std::cerr << MessageLine("warning: --known " + (opts.strKnown == "-" ? std::string("standard input") : opts.strKnown) +
                               ": " + strDoubt);
    if (!bRead) {
      std::cerr << MessageLine("--known " + (report.nStatus != TextReadReport::kOk
                                                 ? ReadFailureMessage(opts.strKnown, TextReadOptions{}, report, InputWording{})
                                                 : (opts.strKnown == "-" ? "standard input" : opts.strKnown) + ": " +
                                                       strError));
      return kExitInput;
    }
  }
  // Declared out here, like known, because settings keeps pointers to both until the table is
  // built.
  TermCounts reference;
  if (!opts.lstReference.empty()) {
    std::string strError;
    try {
      if (!ReadReference(opts, bFold, context, &reference, &nSkipped, &strError)) {
        std::cerr << MessageLine(strError);
        return kExitInput;
      }
    } catch (const std::overflow_error& e) {
      std::cerr << MessageLine(std::string("--reference: ") + e.what());
      return kExitInput;
    }
  }

  CorpusOptions options;
  options.bKeyPhrase = opts.bKeyPhrase ? 1 : 0;
  options.bFoldBlanks = bFold;
  // Positions are asked for only when JSONL is to be written; the other formats make do with
  // totals.
  options.nDetail = opts.format == OutputFormat::kJsonl ? CorpusDetail::kPositions : CorpusDetail::kTotals;
  options.bKeepContext = opts.format == OutputFormat::kCsv || opts.format == OutputFormat::kTbx;
  CCorpusStore corpus;
  {
    // The inner block destroys progress before the messages and the output that follow it.
    CProgressLine progress(inputs.lstFiles.size(), inputs.bSeveral && StandardErrorIsTerminal());
    for (const std::string& strProblem : inputs.lstProblems) progress.Message(strProblem);
    try {
      nSkipped += AnalyzeFiles(inputs.lstFiles, opts.read, options, corpus, ProgressThrough(progress), context)
                      .nSkipped;
    } catch (const std::overflow_error& e) {
      progress.Message(e.what());
      return kExitInput;
    }
  }
  // With several inputs a closing message sums up that none could be read; with a single one only
  // the exit status is returned here.
  if (corpus.m_nDocuments == 0) {
    if (inputs.bSeveral) std::cerr << MessageLine("no input could be read");
    return kExitInput;
  }

  // The result window's filter, order and rules, on the corpus's terms.
  TableSettings settings;
  settings.view = opts.view;
  // The setting follows how the inputs were given, not how many were read: it stays on if all but
  // one of several were skipped.
  settings.bDocs = inputs.bSeveral;
  if (!opts.lstReference.empty()) settings.pReference = &reference;
  if (!opts.strKnown.empty()) settings.pKnown = &known;
  settings.bKnownMark = opts.bKnownMark;
  const TermTable table = BuildTermTable(corpus, settings);
  const int nStatus = WriteStandardOutput(FormatTable(table, corpus, inputs.lstFiles, opts.format));
  // A failed write outranks skipped inputs. With two of five files skipped, a good write returns
  // kExitSkipped (3).
  return nStatus != kExitOk ? nStatus : nSkipped ? kExitSkipped : kExitOk;
}

}  // namespace lexorin::cli
