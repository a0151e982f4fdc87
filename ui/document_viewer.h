// A file's text, read-only, scrolled to an occurrence with the term
// selected: where a concordance line or a tick of the dispersion plot leads.
#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <cstddef>

namespace lexorin::ui {

class DocumentViewer : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit DocumentViewer(QWidget* pParent = nullptr);

  // Shows text (a file's whole text) named strName, and selects the
  // nLength code units from nPosition, scrolled into the middle of the view.
  // Reuses the text when the same name and text are shown again.
  void ShowText(const QString& strName, const QString& text, std::size_t nPosition, std::size_t nLength);
  // Selects another occurrence in the text shown.
  void ShowOccurrence(std::size_t nPosition, std::size_t nLength);

  const QString& Name() const { return m_strName; }

 private:
  QString m_strName;
};

}  // namespace lexorin::ui
