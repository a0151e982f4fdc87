// A file's text, read-only, scrolled to an occurrence with the term
// selected: where a concordance line or a tick of the dispersion plot leads.
#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <cstddef>
#include <vector>

namespace lexorin::ui {

class DocumentViewer : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit DocumentViewer(QWidget* pParent = nullptr);

  // Shows text (a file's whole text, as read) named strName, and selects
  // the nLength code units from nPosition (positions in that text, as the
  // engine counts them: CR LF is two), scrolled into the middle of the view.
  // Reuses the document when the same name and text are shown again.
  void ShowText(const QString& strName, const QString& text, std::size_t nPosition, std::size_t nLength);
  // Selects another occurrence in the text shown.
  void ShowOccurrence(std::size_t nPosition, std::size_t nLength);

  const QString& Name() const { return m_strName; }

 private:
  // Where a position of the text given stands in the document shown.
  int DocumentPosition(std::size_t nPosition) const;

  QString m_strName;
  QString m_strText;
  std::vector<std::size_t> m_lstDroppedCr;  // ascending
};

}  // namespace lexorin::ui
