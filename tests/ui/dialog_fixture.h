// Helpers shared by the GUI tests: a shown main dialog, analysing a text,
// reading the list, and scripted answers for the message boxes and the save
// and open dialogs.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

#include <memory>
#include <vector>

#include "main_dlg.h"
#include "res/resource_ids.h"
#include "user_prompts.h"

namespace lexorin::ui::test {

// Terms separated by punctuation, so each is a term of its own:
// データベース ×3, テスト ×4, 形態素, プログラム, 全文検索, 文字列 ×1.
inline const QString kFixtureText = QStringLiteral(
    "データベース、テスト、形態素、テスト、プログラム、データベース、テスト、全文検索、文字列、データベース、テスト。");

// What the dialog asked and what the test answers.
class ScriptedPrompts : public IUserPrompts {
 public:
  struct Message {
    QString strText, strCaption;
    MessageIcon nIcon;
  };
  void ShowMessage(QWidget*, const QString& strText, const QString& strCaption, MessageIcon nIcon) override {
    m_lstMessages.push_back({strText, strCaption, nIcon});
  }
  SaveChoice AskSavePath(QWidget*, const SaveRequest& request) override {
    ++m_nSaveDialogs;
    m_lastRequest = request;
    return {m_strSavePath, m_nSaveFilter};
  }
  OpenChoice AskOpenFile(QWidget*) override {
    ++m_nOpenDialogs;
    return m_openChoice;
  }
  std::vector<Message> m_lstMessages;
  int m_nSaveDialogs = 0;
  SaveRequest m_lastRequest;
  QString m_strSavePath;  // empty: the user cancels
  int m_nSaveFilter = 0;  // the file type the user chooses
  int m_nOpenDialogs = 0;
  OpenChoice m_openChoice;  // an empty path: the user cancels
};

// A main dialog shown and active, answering through ScriptedPrompts.
struct ShownDialog {
  ShownDialog() : pDlg(std::make_unique<CMainDlg>()) {
    pDlg->SetPrompts(&prompts);
    pDlg->show();
    pDlg->activateWindow();
    ok = QTest::qWaitForWindowExposed(pDlg.get()) && QTest::qWaitForWindowActive(pDlg.get());
  }
  CMainDlg& operator*() { return *pDlg; }
  CMainDlg* operator->() { return pDlg.get(); }

  ScriptedPrompts prompts;
  std::unique_ptr<CMainDlg> pDlg;
  bool ok = false;
};

// Puts the text into the text pane and presses the analyse button.
inline void Analyze(CMainDlg& dlg, const QString& strText) {
  dlg.m_ctlText->setPlainText(strText);
  dlg.OnAnalyze();
}

// Column c of every row, top to bottom.
inline QStringList Column(CMainDlg& dlg, int c) {
  QStringList lst;
  QAbstractItemModel* pModel = dlg.m_ctlResultList->model();
  for (int r = 0; r < pModel->rowCount(); ++r) lst << pModel->index(r, c).data().toString();
  return lst;
}

inline void SelectRows(CMainDlg& dlg, std::initializer_list<int> rows) {
  QItemSelectionModel* pSel = dlg.m_ctlResultList->selectionModel();
  pSel->clearSelection();
  for (int r : rows)
    pSel->select(dlg.m_ctlResultList->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Types text key by key, Japanese included.
inline void TypeText(QWidget* pWidget, const QString& strText) {
  for (const QChar ch : strText) QTest::sendKeyEvent(QTest::Click, pWidget, Qt::Key_unknown, QString(ch), {});
}

template <typename T>
T* ControlById(QWidget* pDlg, int nId) {
  return pDlg->findChild<T*>(QString::number(nId));
}

}  // namespace lexorin::ui::test
