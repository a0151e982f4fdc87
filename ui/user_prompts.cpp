#include "user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace lexorin::ui {

void DesktopPrompts::ShowMessage(QWidget* pOwner, const QString& strText, const QString& strCaption,
                                 MessageIcon nIcon) {
  QMessageBox box(nIcon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, strCaption, strText,
                  QMessageBox::Ok, pOwner);
  box.exec();
}

QString DesktopPrompts::AskSavePath(QWidget* pOwner, const SaveRequest& request) {
  QFileDialog dlg(pOwner);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setDefaultSuffix(request.strDefaultSuffix);
  dlg.setNameFilters(request.lstNameFilters);
  dlg.selectFile(request.strInitialName);
  if (dlg.exec() != QDialog::Accepted) return {};
  const QStringList lstFiles = dlg.selectedFiles();
  return lstFiles.isEmpty() ? QString() : lstFiles.first();
}

QStringList NameFiltersFromPairs(const QString& strPairs) {
  const QStringList lstParts = strPairs.split(u'|');
  QStringList lstFilters;
  for (qsizetype i = 0; i + 1 < lstParts.size(); i += 2) {
    const QString& strDescription = lstParts[i];
    if (strDescription.isEmpty()) break;
    // "*.*" means every file; on this platform that is "*", since names
    // need not have a dot.
    QString strPattern = lstParts[i + 1];
    strPattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    QString strShown = strDescription;
    const qsizetype nParen = strShown.lastIndexOf(u'(');
    if (nParen >= 0) strShown.truncate(nParen);
    lstFilters << strShown.trimmed() + QStringLiteral(" (") + strPattern + u')';
  }
  return lstFilters;
}

}  // namespace lexorin::ui
