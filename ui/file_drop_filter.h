// Files dropped anywhere on the main dialog, including on its edits and text
// pane, go to the dialog's drop command right after the drop; other drags
// (text) work as usual. While files are dragged over the window, onHover
// hears true; once they leave it or are dropped, false.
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
  FileDropFilter(QWidget* pWindow, std::function<void(const QStringList&)> onDrop,
                 std::function<void(bool)> onHover = {});

  // The local files a drag carries, in its order; empty when it carries none.
  static QStringList LocalFiles(const QMimeData* pMime);

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  QWidget* m_pWindow;
  std::function<void(const QStringList&)> m_onDrop;
  std::function<void(bool)> m_onHover;
};

}  // namespace lexorin::ui
