/*
 * Builds the filter controls in two grid rows and carries their values to and from a ViewSettings.
 * The constructor creates the widgets, fills them from a default ViewSettings through Show, and
 * only then connects them, so building the bar emits nothing. Afterwards a user's edit emits
 * changed() without any values, and the listener calls Read to fetch them. Show goes the other way
 * with the controls' signals blocked.
 */
#include "corpus_filter_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "bound_value.h"
#include "digits_only.h"
#include "mode_items.h"
#include "qt_text.h"

namespace lexorin::ui {

CorpusFilterBar::CorpusFilterBar(QWidget* pParent) : QWidget(pParent) {
  auto* pGrid = new QGridLayout(this);
  pGrid->setContentsMargins(0, 0, 0, 0);
  m_ctlFilterText = new QLineEdit(this);
  m_ctlFilterText->setObjectName(QStringLiteral("filterText"));
  m_ctlMatchMode = new QComboBox(this);
  AddMatchModes(m_ctlMatchMode);  // the main window's items
  // Makes one mode box with its number field. The pointers are taken by reference because the
  // members themselves are assigned here, so both calls must come before the members are laid out,
  // shown or connected.
  const auto bound = [this](QComboBox*& pMode, QLineEdit*& pValue) {
    pMode = new QComboBox(this);
    AddBoundModes(pMode);
    pValue = new QLineEdit(this);
    pValue->setValidator(new DigitsOnlyValidator(pValue));
    // Leaves room for about eight digits; this limits the field's width, not the length of the
    // number.
    pValue->setMaximumWidth(pValue->fontMetrics().horizontalAdvance(u'0') * 8);
  };
  bound(m_ctlLengthMode, m_ctlLengthValue);
  bound(m_ctlFreqMode, m_ctlFreqValue);
  m_ctlExcludeAlnum = new QCheckBox(QStringLiteral("スペースと英数字列で構成されるものを除く"), this);
  m_ctlExcludeNonNoun = new QCheckBox(QStringLiteral("名詞と複合語以外のものをなるべく除く"), this);

  auto* pFilterLabel = new QLabel(QStringLiteral("フィルタリング文字列(&F)"), this);
  pFilterLabel->setBuddy(m_ctlFilterText);
  auto* pLengthLabel = new QLabel(QStringLiteral("長さ"), this);
  auto* pFreqLabel = new QLabel(QStringLiteral("頻度"), this);
  pGrid->addWidget(pFilterLabel, 0, 0);
  pGrid->addWidget(m_ctlFilterText, 0, 1);
  pGrid->addWidget(m_ctlMatchMode, 0, 2);
  pGrid->addWidget(pLengthLabel, 0, 3);
  pGrid->addWidget(m_ctlLengthMode, 0, 4);
  pGrid->addWidget(m_ctlLengthValue, 0, 5);
  pGrid->addWidget(pFreqLabel, 0, 6);
  pGrid->addWidget(m_ctlFreqMode, 0, 7);
  pGrid->addWidget(m_ctlFreqValue, 0, 8);
  // The two boxes span 4 and 5 columns, together the nine columns (0 to 8) of the row above.
  pGrid->addWidget(m_ctlExcludeAlnum, 1, 0, 1, 4);
  pGrid->addWidget(m_ctlExcludeNonNoun, 1, 4, 1, 5);
  // The filter text takes the spare width when the window grows.
  pGrid->setColumnStretch(1, 1);

  // Sets the initial enabled state of the number fields too, which the mode handlers below would
  // otherwise set only at the first change.
  Show(ViewSettings{});
  const auto tell = [this] { emit changed(); };
  connect(m_ctlFilterText, &QLineEdit::textChanged, this, tell);
  connect(m_ctlMatchMode, &QComboBox::currentIndexChanged, this, tell);
  for (const auto& bound : {std::pair{m_ctlLengthMode, m_ctlLengthValue}, std::pair{m_ctlFreqMode, m_ctlFreqValue}}) {
    // Named copies: clang 14 cannot capture structured bindings.
    QComboBox* pMode = bound.first;
    QLineEdit* pValue = bound.second;
    connect(pMode, &QComboBox::currentIndexChanged, this, [this, pMode, pValue] {
      // The field is enabled or disabled before changed() goes out, so a listener finds the bar in
      // its final state. Its text is kept when the mode becomes BOUND_NONE, and returns to use
      // when a mode is chosen again.
      pValue->setEnabled(SelectedBoundMode(pMode) != BOUND_NONE);
      emit changed();
    });
    connect(pValue, &QLineEdit::textChanged, this, tell);
  }
  connect(m_ctlExcludeAlnum, &QCheckBox::toggled, this, tell);
  connect(m_ctlExcludeNonNoun, &QCheckBox::toggled, this, tell);
}

void CorpusFilterBar::Read(ViewSettings& view) const {
  view.strFilter = ToU16(m_ctlFilterText->text());
  view.nMatch = SelectedMatchMode(m_ctlMatchMode);
  view.nLengthMode = SelectedBoundMode(m_ctlLengthMode);
  // The number is parsed whatever the mode is, so the bound counts only together with its mode.
  view.nLengthBound = ParseBoundValue(m_ctlLengthValue->text());
  view.nFreqMode = SelectedBoundMode(m_ctlFreqMode);
  view.nFreqBound = ParseBoundValue(m_ctlFreqValue->text());
  view.bAlnumRule = m_ctlExcludeAlnum->isChecked();
  // The noun check box is stored as bHiraganaRule; Show uses the same pairing.
  view.bHiraganaRule = m_ctlExcludeNonNoun->isChecked();
}

void CorpusFilterBar::Show(const ViewSettings& view) {
  // Signals stay blocked until the function returns. The mode handlers therefore do not run
  // either, which is why Show enables or disables the number fields itself.
  const QSignalBlocker blocks[] = {QSignalBlocker(m_ctlFilterText),   QSignalBlocker(m_ctlMatchMode),
                                   QSignalBlocker(m_ctlLengthMode),   QSignalBlocker(m_ctlLengthValue),
                                   QSignalBlocker(m_ctlFreqMode),     QSignalBlocker(m_ctlFreqValue),
                                   QSignalBlocker(m_ctlExcludeAlnum), QSignalBlocker(m_ctlExcludeNonNoun)};
  m_ctlFilterText->setText(ToQString(view.strFilter));
  SelectMatchMode(m_ctlMatchMode, view.nMatch);
  SelectBoundMode(m_ctlLengthMode, view.nLengthMode);
  // A bound of 3 appears as "3" with a mode set, but as an empty field under BOUND_NONE, so a
  // later Read does not get that 3 back from the text.
  m_ctlLengthValue->setText(view.nLengthMode != BOUND_NONE ? QString::number(view.nLengthBound) : QString());
  m_ctlLengthValue->setEnabled(view.nLengthMode != BOUND_NONE);
  SelectBoundMode(m_ctlFreqMode, view.nFreqMode);
  m_ctlFreqValue->setText(view.nFreqMode != BOUND_NONE ? QString::number(view.nFreqBound) : QString());
  m_ctlFreqValue->setEnabled(view.nFreqMode != BOUND_NONE);
  m_ctlExcludeAlnum->setChecked(view.bAlnumRule);
  m_ctlExcludeNonNoun->setChecked(view.bHiraganaRule);
}

}  // namespace lexorin::ui
