// Conversions between the engine's UTF-16 strings and Qt's.
#pragma once

#include <QFile>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace lexorin::ui {

inline QString ToQString(std::u16string_view s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::u16string ToU16(const QString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

// The file name as the operating system spells it (any bytes it allows).
inline std::filesystem::path ToFsPath(const QString& s) {
  const QByteArray bytes = QFile::encodeName(s);
  return std::filesystem::path(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace lexorin::ui
