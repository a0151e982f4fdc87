// The Open command's file dialog: a text file and the encoding to read it in.
#pragma once

#include <QFileDialog>
#include <QString>

#include "text/text_encodings.h"

class QComboBox;

namespace lexorin::ui {

// What the user chose; an empty path is a cancel.
struct OpenChoice {
  QString strPath;
  TextEncoding nEncoding = TextEncoding::kAuto;
};

// Qt's own file dialog (the platform's has no room for more controls) with
// a list of encodings under the file name: "自動判別" first, then each
// encoding the engine reads.
class OpenTextDialog : public QFileDialog {
  Q_OBJECT

 public:
  explicit OpenTextDialog(QWidget* pOwner);

  QComboBox* EncodingList() const { return m_ctlEncoding; }
  TextEncoding Encoding() const;

 private:
  QComboBox* m_ctlEncoding;
};

// Shows the dialog; the folder it was left in is where the next one opens.
OpenChoice AskOpenTextFile(QWidget* pOwner);

}  // namespace lexorin::ui
