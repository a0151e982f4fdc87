/*
 * Extends Qt's file dialog with an encoding list and wraps it in a modal call that returns the
 * chosen path and encoding together. The prompt class's open method simply forwards to that call,
 * which also remembers the last accepted folder between dialogs.
 */
#include "open_text_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "user_prompts.h"

namespace lexorin::ui {

OpenTextDialog::OpenTextDialog(QWidget* pOwner) : QFileDialog(pOwner), m_ctlEncoding(new QComboBox(this)) {
  // The encoding row goes into the dialog's own grid layout, which exists only when Qt draws the
  // dialog.
  setOption(QFileDialog::DontUseNativeDialog);
  setWindowTitle(QStringLiteral("開く"));
  setAcceptMode(QFileDialog::AcceptOpen);
  setFileMode(QFileDialog::ExistingFile);
  setNameFilters({QStringLiteral("テキスト ファイル (*.txt)"), QStringLiteral("すべてのファイル (*)")});

  m_ctlEncoding->setObjectName(QStringLiteral("encoding"));
  m_ctlEncoding->addItem(QStringLiteral("自動判別"), static_cast<int>(TextEncoding::kAuto));
  for (TextEncoding nEncoding : NamedEncodings())
    m_ctlEncoding->addItem(QString::fromLatin1(EncodingName(nEncoding)), static_cast<int>(nEncoding));
  // Below the file name and type rows, in the dialog's own grid.
  if (auto* pGrid = qobject_cast<QGridLayout*>(layout())) {
    auto* pLabel = new QLabel(QStringLiteral("文字コード(&E):"), this);
    pLabel->setBuddy(m_ctlEncoding);
    // Taken once before anything is added: the first addWidget raises rowCount, so asking again
    // would put the box a row below its label.
    const int nRow = pGrid->rowCount();
    pGrid->addWidget(pLabel, nRow, 0);
    pGrid->addWidget(m_ctlEncoding, nRow, 1);
  }
}

TextEncoding OpenTextDialog::Encoding() const {
  return static_cast<TextEncoding>(m_ctlEncoding->currentData().toInt());
}

OpenChoice AskOpenTextFile(QWidget* pOwner) {
  static QString s_strFolder;  // for this run of the program only
  OpenTextDialog dlg(pOwner);
  if (!s_strFolder.isEmpty()) dlg.setDirectory(s_strFolder);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  // Reached only after acceptance, so a cancel leaves the remembered folder unchanged.
  s_strFolder = dlg.directory().absolutePath();
  return {dlg.selectedFiles().first(), dlg.Encoding()};
}

OpenChoice DesktopPrompts::AskOpenFile(QWidget* pOwner) { return AskOpenTextFile(pOwner); }

}  // namespace lexorin::ui
