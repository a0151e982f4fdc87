#include "user_prompts.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace lexorin::ui {

namespace {

// Qt's own file dialog (where the desktop offers none of its own) opens too
// small for its Japanese texts: the places list cuts 「コンピュータ」 and the
// date column its dates. Both are made as wide as their texts, the dialog
// as wide as they need within the screen, centred on its owner; its parts
// are found by the names Qt gives them.
void RoomForTexts(QFileDialog& dlg) {
  const int nLine = dlg.fontMetrics().height();
  if (auto* pTree = dlg.findChild<QTreeView*>(QStringLiteral("treeView")))
    pTree->header()->setSectionResizeMode(pTree->header()->count() - 1, QHeaderView::ResizeToContents);
  const QRect rcScreen = dlg.screen() ? dlg.screen()->availableGeometry() : QRect(dlg.pos(), dlg.size());
  const QSize size = dlg.size().expandedTo(QSize(46 * nLine, 26 * nLine)).boundedTo(rcScreen.size());
  QRect rc(QPoint(0, 0), size);
  rc.moveCenter(dlg.parentWidget() ? dlg.parentWidget()->window()->geometry().center() : rcScreen.center());
  rc.moveLeft(std::clamp(rc.left(), rcScreen.left(), rcScreen.right() + 1 - rc.width()));
  rc.moveTop(std::clamp(rc.top(), rcScreen.top(), rcScreen.bottom() + 1 - rc.height()));
  dlg.setGeometry(rc);
  auto* pSplitter = dlg.findChild<QSplitter*>(QStringLiteral("splitter"));
  auto* pSidebar = dlg.findChild<QListView*>(QStringLiteral("sidebar"));
  if (pSplitter && pSidebar && pSplitter->count() == 2) {
    const int nSidebar = pSidebar->sizeHintForColumn(0) + 2 * pSidebar->frameWidth() + nLine;
    pSplitter->setSizes({nSidebar, std::max(1, pSplitter->width() - nSidebar)});
  }
}

}  // namespace

void DesktopPrompts::ShowMessage(QWidget* pOwner, const QString& strText, const QString& strCaption,
                                 MessageIcon nIcon) {
  QMessageBox box(nIcon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, strCaption, strText,
                  QMessageBox::Ok, pOwner);
  box.exec();
}

SaveChoice DesktopPrompts::AskSavePath(QWidget* pOwner, const SaveRequest& request) {
  QFileDialog dlg(pOwner);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setDefaultSuffix(request.strDefaultSuffix);
  dlg.setNameFilters(request.lstNameFilters);
  // The suffix follows the file type chosen.
  const auto suffixFor = [&request](const QString& strFilter) {
    const qsizetype nIndex = request.lstNameFilters.indexOf(strFilter);
    return nIndex >= 0 && nIndex < request.lstSuffixes.size() ? request.lstSuffixes[nIndex] : request.strDefaultSuffix;
  };
  QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                   [&dlg, suffixFor](const QString& strFilter) { dlg.setDefaultSuffix(suffixFor(strFilter)); });
  if (request.strInitialName.contains(u'*') || request.strInitialName.contains(u'?')) {
    const QString strFilter = NameFilterFor(request.lstNameFilters, request.strInitialName);
    if (!strFilter.isEmpty()) dlg.selectNameFilter(strFilter);
    if (!request.strSuggestedPath.isEmpty()) dlg.selectFile(request.strSuggestedPath);
  } else {
    dlg.selectFile(request.strInitialName);
  }
  // Once shown: the dialog sets its own size until then.
  QTimer::singleShot(0, &dlg, [&dlg] { RoomForTexts(dlg); });
  dlg.setDefaultSuffix(suffixFor(dlg.selectedNameFilter()));
  if (dlg.exec() != QDialog::Accepted) return {};
  const QStringList lstFiles = dlg.selectedFiles();
  if (lstFiles.isEmpty()) return {};
  return {lstFiles.first(), static_cast<int>(std::max<qsizetype>(request.lstNameFilters.indexOf(dlg.selectedNameFilter()), 0))};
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

QString NameFilterFor(const QStringList& lstFilters, const QString& strPattern) {
  // "Description (*.a *.b)": the patterns stand in the last parentheses.
  static const QRegularExpression rePatterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
  for (const QString& strFilter : lstFilters) {
    const QRegularExpressionMatch match = rePatterns.match(strFilter);
    if (match.hasMatch() && match.captured(1).split(u' ', Qt::SkipEmptyParts).contains(strPattern)) return strFilter;
  }
  return {};
}

}  // namespace lexorin::ui
