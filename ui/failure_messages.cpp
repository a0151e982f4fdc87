/*
 * Turns the outcome of a failed read or write into Japanese text by a switch on the recorded
 * status or step. Each case draws on the fields that explain it, such as the error number, a byte
 * offset or two sizes. System error numbers go through one lookup, SystemReason, whichever
 * operation failed. The window messages wrap the reason in a headline and the path, while the list
 * form returns the reason alone. No state is kept between calls.
 */
#include "failure_messages.h"

#include <QDir>
#include <QLocale>

#include <cerrno>
#include <cstring>

#include "io/messages.h"
#include "qt_text.h"

namespace lexorin::ui {

namespace {

using platform::WriteFailure;

struct ErrnoText {
  int nErrno;
  const char16_t* pszText;
};

// The system's reasons the window words itself; others are shown with the
// system's own text.
constexpr ErrnoText kErrnoTexts[] = {
    {EACCES, u"アクセスが許可されていません。"},
    {EPERM, u"この操作は許可されていません。"},
    {ENOENT, u"そのファイルまたはフォルダーはありません。"},
    {EISDIR, u"フォルダーです。ファイルを選んでください。"},
    {ENOTDIR, u"パスの途中にフォルダーでないものがあります。"},
    {ENOSPC, u"ディスクがいっぱいです。"},
    {EDQUOT, u"ディスクの使用量の上限に達しました。"},
    {EFBIG, u"このシステムで書けるファイルの大きさを超えました。"},
    {EROFS, u"読み取り専用のファイルシステムです。"},
    {ENAMETOOLONG, u"ファイル名が長すぎます。"},
    {ELOOP, u"シンボリックリンクが多すぎるか、循環しています。"},
    {EIO, u"ディスクの読み書きでエラーが起きました。"},
    {EMFILE, u"開いているファイルが多すぎます。"},
    {ENFILE, u"システム全体で開いているファイルが多すぎます。"},
    {EBUSY, u"ほかのプログラムが使用中です。"},
    {ETXTBSY, u"実行中のプログラムのファイルです。"},
    {ENXIO, u"デバイスがありません。"},
    {ENODEV, u"デバイスがありません。"},
};

// The locale is named here rather than taken from the default, so digits group the same way
// everywhere: 1048576 reads 1,048,576.
QString Number(std::uint64_t n) { return QLocale(QLocale::Japanese, QLocale::Japan).toString(qulonglong{n}); }

QString EncodingText(TextEncoding nEncoding) { return QString::fromLatin1(EncodingName(nEncoding)); }

// The first line, the file, and why.
QString Compose(std::u16string_view strHeadline, const QString& strPath, const QString& strReason) {
  // The parts are joined with + rather than put in through arg(), so a path that contains "%1" is
  // shown as it is.
  return ToQString(strHeadline) + QStringLiteral("\n\nファイル: ") + QDir::toNativeSeparators(strPath) +
         QStringLiteral("\n理由: ") + strReason;
}

QString TooLargeReason(const TextReadReport& report) {
  // The limit counts UTF-16 code units of text, or bytes of input.
  const QString strUnit = report.bBytes ? QStringLiteral("バイト") : QStringLiteral("符号単位 (UTF-16)");
  const QString strUnitAgain = report.bBytes ? QStringLiteral("バイト") : QStringLiteral("符号単位");
  // A count of 0 selects the wording that names the limit alone, as there is no size to show.
  if (report.nFound == 0)
    return QStringLiteral("ファイルが大きすぎます: 上限の %1 %2を超えています。").arg(Number(report.nLimit), strUnit);
  return QStringLiteral("ファイルが大きすぎます: %1 %2で、上限は %3 %4です。")
      .arg(Number(report.nFound), strUnit, Number(report.nLimit), strUnitAgain);
}

QString ChangedReason(const TextReadReport& report) {
  QString strText = QStringLiteral("読み込んでいる間にファイルが変更されました");
  // A change that left the size as it was gets no parenthesis, since two equal numbers would
  // explain nothing.
  if (report.nSizeBefore != report.nSizeAfter)
    strText += QStringLiteral(" (開いたときは %1 バイト、読み終えたときは %2 バイト)")
                   .arg(Number(report.nSizeBefore), Number(report.nSizeAfter));
  return strText + QStringLiteral("。何も解析していません。");
}

// A file no encoding tried reads cleanly: what was tried and where each
// found its first bad byte.
QString UndecodableMessage(const QString& strPath, TextEncoding nNamed, const TextReadReport& report) {
  // The flag is tested first because an attempt without a converter has no offset to report.
  const auto where = [](const DecodeAttempt& attempt) {
    return attempt.bNoConverter ? QStringLiteral("この環境には変換がありません")
                                : QStringLiteral("オフセット %1").arg(attempt.nBadOffset);
  };
  // One named encoding with one attempt gets the short form; automatic detection or several
  // attempts get the list below. The three texts go in through a single arg() call, which does not
  // search inserted text again, so "%3" in a file name stays as typed.
  if (nNamed != TextEncoding::kAuto && report.lstTried.size() == 1)
    return QStringLiteral("%1 として読めないバイトがあります。\n\nファイル: %2\n最初の不正なバイト: %3")
        .arg(EncodingText(nNamed), QDir::toNativeSeparators(strPath), where(report.lstTried.front()));
  QString strText = QStringLiteral("文字コードを判別できませんでした。試したどの文字コードでも読めないバイトがあります。\n\n"
                                   "ファイル: %1\n試した文字コードと最初の不正なバイト:")
                        .arg(QDir::toNativeSeparators(strPath));
  for (const DecodeAttempt& attempt : report.lstTried)
    strText += QStringLiteral("\n%1: %2").arg(EncodingText(attempt.nEncoding), where(attempt));
  return strText;
}

QString WriteReason(const WriteResult& result) {
  const WriteFailure& failure = result.failure;
  // Empty when no existing file was being replaced, so the write and replace cases can append it
  // without a test.
  const QString strKept = result.bReplacing ? QStringLiteral("元のファイルはそのまま残っています。") : QString();
  switch (failure.nStep) {
    case WriteFailure::kOpen: return SystemReason(failure.nErrno);
    case WriteFailure::kOntoSource:
      return QStringLiteral("解析したテキストの読み込み元のファイルです。別のファイル名を選んでください。");
    case WriteFailure::kNoFolder: return QStringLiteral("保存先のフォルダーが見つかりません。");
    case WriteFailure::kCreate:
      return QStringLiteral("フォルダー %1 に新しいファイルを作れません。")
                 .arg(QDir::toNativeSeparators(QString::fromStdString(failure.folder.string()))) +
             SystemReason(failure.nErrno);
    case WriteFailure::kWrite:
      return QStringLiteral("書き込みの途中で失敗しました。") + SystemReason(failure.nErrno) + strKept;
    case WriteFailure::kChanged:
      return QStringLiteral("書き込んでいる間に、ほかのプログラムがこのファイルを置き換えたか削除しました。"
                            "そのままにしてあります。");
    case WriteFailure::kReplace:
      return QStringLiteral("書き上げたファイルで置き換えられませんでした。") + SystemReason(failure.nErrno) + strKept;
    // There is no default label, so a compiler can warn when a new step is added without its
    // wording. This case falls through to the general sentence after the switch.
    case WriteFailure::kNone: break;
  }
  return QStringLiteral("書き込めませんでした。");
}

}  // namespace

QString SystemReason(int nErrno) {
  // The first matching row wins, so a second row with the same number would never be reached.
  for (const ErrnoText& row : kErrnoTexts)
    if (row.nErrno == nErrno) return QString::fromUtf16(row.pszText);
  // The number is put in first because digits cannot form a place marker that the second arg()
  // would fill. On Linux, 32 gives "32: Broken pipe" when the system's texts are in English.
  return QStringLiteral("システムのエラーです (%1: %2)。").arg(nErrno).arg(QString::fromLocal8Bit(std::strerror(nErrno)));
}

QString ReadFailureMessage(const QString& strPath, TextEncoding nNamed, const TextReadReport& report) {
  switch (report.nStatus) {
    // Does not go through Compose, because this message builds its own headline and file line.
    case TextReadReport::kUndecodable: return UndecodableMessage(strPath, nNamed, report);
    case TextReadReport::kCannotOpen: return Compose(kMsgCannotOpen, strPath, SystemReason(report.nErrno));
    case TextReadReport::kReadError:
      return Compose(kMsgCannotOpen, strPath,
                     QStringLiteral("%1 バイトまで読んだところで読み込みに失敗しました。").arg(Number(report.nReadOffset)) +
                         SystemReason(report.nErrno));
    case TextReadReport::kTooLarge: return Compose(kMsgCannotOpen, strPath, TooLargeReason(report));
    case TextReadReport::kChanged: return Compose(kMsgCannotOpen, strPath, ChangedReason(report));
    case TextReadReport::kOk: break;
  }
  // A status of kOk gives a null string, so a caller must check the status before showing a
  // message.
  return {};
}

QString ReadFailureReason(TextEncoding nNamed, const TextReadReport& report) {
  switch (report.nStatus) {
    case TextReadReport::kUndecodable:
      // Unlike UndecodableMessage, this looks only at the chosen encoding and leaves out the
      // offsets, to stay short enough for a list row.
      if (nNamed != TextEncoding::kAuto) return QStringLiteral("%1 として読めないバイトがあります。").arg(EncodingText(nNamed));
      return QStringLiteral("文字コードを判別できませんでした。文字コードを指定してください。");
    case TextReadReport::kCannotOpen: return SystemReason(report.nErrno);
    case TextReadReport::kReadError:
      return QStringLiteral("%1 バイトまで読んだところで読み込みに失敗しました。").arg(Number(report.nReadOffset)) +
             SystemReason(report.nErrno);
    // The replacement keeps the result on one line even if the shared wording gains a line break.
    case TextReadReport::kTooLarge: return TooLargeReason(report).replace(u'\n', u' ');
    case TextReadReport::kChanged: return ChangedReason(report).replace(u'\n', u' ');
    case TextReadReport::kOk: break;
  }
  return {};
}

QString WriteFailureMessage(const QString& strPath, const WriteResult& result) {
  return Compose(kMsgCannotWrite, strPath, WriteReason(result));
}

}  // namespace lexorin::ui
