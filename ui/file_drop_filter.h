// Files dropped anywhere on the main dialog, including on its edits and text
// pane, go to the dialog's drop command right after the drop; other drags
// (text) work as usual.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

namespace lexorin::ui {

class FileDropFilter : public QObject {
  Q_OBJECT

 public:
  FileDropFilter(QWidget* pWindow, std::function<void(const QStringList&)> onDrop);

  // The local files a drag carries, in its order; empty when it carries none.
  static QStringList LocalFiles(const QMimeData* pMime);

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  QWidget* m_pWindow;
  std::function<void(const QStringList&)> m_onDrop;
};

}  // namespace lexorin::ui
