#include "file_drop_filter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace lexorin::ui {

FileDropFilter::FileDropFilter(QWidget* pWindow, std::function<void(const QStringList&)> onDrop,
                               std::function<void(bool)> onHover)
    : QObject(pWindow), m_pWindow(pWindow), m_onDrop(std::move(onDrop)), m_onHover(std::move(onHover)) {}

QStringList FileDropFilter::LocalFiles(const QMimeData* pMime) {
  QStringList lstFiles;
  if (!pMime || !pMime->hasUrls()) return lstFiles;
  for (const QUrl& url : pMime->urls())
    if (url.isLocalFile()) lstFiles << url.toLocalFile();
  return lstFiles;
}

bool FileDropFilter::eventFilter(QObject* pWatched, QEvent* pEvent) {
  const QEvent::Type nType = pEvent->type();
  if (nType != QEvent::DragEnter && nType != QEvent::DragMove && nType != QEvent::Drop &&
      nType != QEvent::DragLeave)
    return false;
  if (!pWatched->isWidgetType()) return false;
  auto* pWidget = static_cast<QWidget*>(pWatched);
  if (pWidget != m_pWindow && !m_pWindow->isAncestorOf(pWidget)) return false;
  // Leaving one control for another also leaves first; the enter that
  // follows at once shows the highlight again before anything is painted.
  if (nType == QEvent::DragLeave) {
    if (m_onHover) m_onHover(false);
    return false;
  }
  auto* pDrop = static_cast<QDropEvent*>(pEvent);  // QDragEnterEvent and QDragMoveEvent derive from it
  const QStringList lstFiles = LocalFiles(pDrop->mimeData());
  if (lstFiles.isEmpty()) return false;
  pDrop->setDropAction(Qt::CopyAction);
  pDrop->accept();
  if (m_onHover) m_onHover(nType != QEvent::Drop);
  // Handled once the drag has finished, so that a message box the load may
  // show does not hold up the program the files came from.
  if (nType == QEvent::Drop && m_onDrop)
    QMetaObject::invokeMethod(m_pWindow, [onDrop = m_onDrop, lstFiles] { onDrop(lstFiles); }, Qt::QueuedConnection);
  return true;
}

}  // namespace lexorin::ui
