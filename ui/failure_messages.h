// The window's messages for a file that could not be read or written: the
// fixed first line, then the file and the reason in Japanese, worded from
// the engine's failure kinds and the system's error numbers (one table, in
// failure_messages.cpp), never from the engine's English lines.
#pragma once

#include <QString>

#include "io/export_file.h"
#include "text/text_decoding.h"

namespace lexorin::ui {

// The reason for a system error number, as one or two Japanese sentences.
QString SystemReason(int nErrno);

// The message for a file the engine did not read (report.nStatus is not
// kOk). nNamed is the encoding the user chose (kAuto: told from the bytes).
QString ReadFailureMessage(const QString& strPath, TextEncoding nNamed, const TextReadReport& report);

// The reason alone, in one line, for a list that names the file itself
// (the corpus window's file list).
QString ReadFailureReason(TextEncoding nNamed, const TextReadReport& report);

// The message for a failed export to strPath.
QString WriteFailureMessage(const QString& strPath, const WriteResult& result);

}  // namespace lexorin::ui
