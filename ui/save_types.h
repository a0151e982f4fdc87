// A save dialog's file types as a table: each one's description as the
// dialog lists it, its pattern, the suffix added to a name typed without an
// extension, and the format written. The table's order is the dialog's; the
// first type is the default.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace lexorin::ui {

template <class Format>
struct SaveType {
  const char16_t* pszDescription;
  const char16_t* pszPattern;
  const char16_t* pszSuffix;
  Format nFormat;
};

// The descriptions, for a dialog's name filters.
template <class Format>
QStringList SaveTypeDescriptions(std::span<const SaveType<Format>> types) {
  QStringList lstDescriptions;
  for (const SaveType<Format>& type : types) lstDescriptions << QString::fromUtf16(type.pszDescription);
  return lstDescriptions;
}

// Each type's suffix.
template <class Format>
QStringList SaveTypeSuffixes(std::span<const SaveType<Format>> types) {
  QStringList lstSuffixes;
  for (const SaveType<Format>& type : types) lstSuffixes << QString::fromUtf16(type.pszSuffix);
  return lstSuffixes;
}

// The format of the type at nFilter; out of range, the first type's.
template <class Format>
Format SaveTypeFormatAt(std::span<const SaveType<Format>> types, int nFilter) {
  const bool bKnown = nFilter >= 0 && static_cast<std::size_t>(nFilter) < types.size();
  return types[bKnown ? static_cast<std::size_t>(nFilter) : 0].nFormat;
}

}  // namespace lexorin::ui
