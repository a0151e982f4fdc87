/*
 * Reads the arguments once from left to right into a CorpusStart, or returns nullopt. Since
 * nullopt stands both for the main window and for a mistake, the caller has to look at *pError,
 * which is cleared first.
 */
#include "corpus_args.h"

namespace lexorin::ui {

std::optional<CorpusStart> ParseCorpusArguments(const QStringList& lstArguments, QString* pError) {
  pError->clear();
  if (!lstArguments.contains(QStringLiteral("--corpus"))) return std::nullopt;
  CorpusStart start;
  bool bOptionsEnd = false;
  for (qsizetype i = 0; i < lstArguments.size(); ++i) {
    const QString& strArg = lstArguments[i];
    // A lone "-" counts as a path, and so does everything after "--".
    if (!bOptionsEnd && strArg.startsWith(u'-') && strArg.size() > 1) {
      if (strArg == QStringLiteral("--")) {
        bOptionsEnd = true;
        continue;
      }
      if (strArg == QStringLiteral("--corpus")) continue;
      // An option's value follows it, or stands after '='.
      const qsizetype nEquals = strArg.indexOf(u'=');
      // Split at the first '=' only: "--known=a=b" gives the value "a=b".
      const QString strName = nEquals < 0 ? strArg : strArg.left(nEquals);
      if (strName != QStringLiteral("--reference") && strName != QStringLiteral("--known")) {
        *pError = QStringLiteral("unknown option: ") + strArg;
        return std::nullopt;
      }
      QString strValue;
      if (nEquals >= 0) {
        strValue = strArg.mid(nEquals + 1);
      } else if (i + 1 < lstArguments.size()) {
        // The next argument is taken whatever it looks like, even with a leading '-'.
        strValue = lstArguments[++i];
      } else {
        *pError = strName + QStringLiteral(" needs a value");
        return std::nullopt;
      }
      if (strValue.isEmpty()) {
        *pError = strName + QStringLiteral(" needs a value");
        return std::nullopt;
      }
      // References add up; of several known files the last one counts.
      if (strName == QStringLiteral("--reference")) start.lstReference << strValue;
      else start.strKnownFile = strValue;
      continue;
    }
    start.lstPaths << strArg;
  }
  return start;
}

}  // namespace lexorin::ui
