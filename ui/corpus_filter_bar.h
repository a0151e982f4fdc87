// The corpus window's filter and rule controls: the main window's controls
// and texts (the match modes, the length and frequency bounds, the two
// exclusion rules), read into the engine's one settings struct
// (analysis/result_view.h), so that a list and an export follow the rules
// the tool follows.
#pragma once

#include <QWidget>

#include "analysis/result_view.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lexorin::ui {

class CorpusFilterBar : public QWidget {
  Q_OBJECT

 public:
  explicit CorpusFilterBar(QWidget* pParent = nullptr);

  // The controls' settings (the sort fields are left as they are).
  void Read(ViewSettings& view) const;
  // Sets the controls without telling anyone.
  void Show(const ViewSettings& view);

  QComboBox* m_ctlMatchMode = nullptr;
  QLineEdit* m_ctlFilterText = nullptr;
  QComboBox* m_ctlLengthMode = nullptr;
  QLineEdit* m_ctlLengthValue = nullptr;
  QComboBox* m_ctlFreqMode = nullptr;
  QLineEdit* m_ctlFreqValue = nullptr;
  QCheckBox* m_ctlExcludeAlnum = nullptr;
  QCheckBox* m_ctlExcludeNonNoun = nullptr;

 signals:
  // Any control changed by the user.
  void changed();
};

}  // namespace lexorin::ui
