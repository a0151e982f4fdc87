/*
 * Turns a template row into a Qt widget: the row's class picks the widget type, and its style bits
 * and text set it up. CreateControl is the way in; it has MakeWidget build the widget, then
 * applies what all classes share, the object name and the disabled and hidden states.
 */
#include "control_factory.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "digits_only.h"
#include "edge_blank_delegate.h"
#include "result_list_model.h"
#include "text_pane.h"
#include "wrap_check_box.h"

namespace lexorin::ui {

namespace {

QWidget* MakeListView(QWidget* pParent) {
  auto* pList = new QTableView(pParent);
  pList->setSelectionBehavior(QAbstractItemView::SelectRows);
  pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  pList->setShowGrid(false);
  pList->setWordWrap(false);
  // The view never sorts by itself, yet the header stays clickable and shows an indicator, so
  // sorting is left to whoever handles the header's clicks.
  pList->setSortingEnabled(false);
  // Tab leaves the list for the next control instead of moving from cell to cell.
  pList->setTabKeyNavigation(false);
  pList->setCornerButtonEnabled(false);
  pList->verticalHeader()->hide();
  pList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  pList->verticalHeader()->setDefaultSectionSize(pList->fontMetrics().height() + 4);
  QHeaderView* pHeader = pList->horizontalHeader();
  pHeader->setSectionsClickable(true);
  pHeader->setHighlightSections(false);
  pHeader->setStretchLastSection(false);
  pHeader->setSortIndicatorShown(true);
  pHeader->setSortIndicator(-1, Qt::AscendingOrder);  // unsorted until the first analysis
  pHeader->setMinimumSectionSize(0);  // the kind column starts at width 0
  // Parented to the list because a view does not own its delegates.
  pList->setItemDelegateForColumn(COL_TERM, new EdgeBlankDelegate(pList));
  return pList;
}

QWidget* MakeEdit(const ControlTemplate& row, QWidget* pParent) {
  auto* pEdit = new QLineEdit(pParent);
  pEdit->setReadOnly(row.nStyle & CS_READ_ONLY);
  pEdit->setFrame(!(row.nStyle & CS_NO_BORDER));
  if (row.nStyle & CS_TRANSPARENT) {
    QPalette pal = pEdit->palette();
    // Only the background role changes; text and selection keep their colours.
    pal.setColor(QPalette::Base, Qt::transparent);
    pEdit->setPalette(pal);
  }
  if (row.nStyle & CS_DIGITS_ONLY) pEdit->setValidator(new DigitsOnlyValidator(pEdit));
  return pEdit;
}

// The template's text is UTF-8 and is used by buttons, check boxes and labels only. A new
// ControlClass needs a case here, since CreateControl uses the result without a null check.
QWidget* MakeWidget(const ControlTemplate& row, QWidget* pParent) {
  const QString strText = QString::fromUtf8(row.pszText);
  switch (row.nClass) {
    case ControlClass::ListView: return MakeListView(pParent);
    case ControlClass::RichEdit: return new TextPane(pParent);
    case ControlClass::PushButton: {
      auto* pButton = new QPushButton(strText, pParent);
      pButton->setAutoDefault(false);  // Enter presses nothing in this window
      return pButton;
    }
    case ControlClass::CheckBox: return new WrapCheckBox(strText, pParent);
    case ControlClass::Edit: return MakeEdit(row, pParent);
    case ControlClass::Label: {
      auto* pLabel = new QLabel(strText, pParent);
      pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return pLabel;
    }
    case ControlClass::ComboBox: {
      auto* pCombo = new QComboBox(pParent);
      pCombo->setEditable(false);
      return pCombo;
    }
  }
  return nullptr;
}

}  // namespace

QWidget* CreateControl(const ControlTemplate& row, QWidget* pParent) {
  QWidget* pWidget = MakeWidget(row, pParent);
  // The name is the identifier in decimal, so a control with nId 1001 is found as "1001".
  pWidget->setObjectName(QString::number(row.nId));
  if (row.nStyle & CS_DISABLED) pWidget->setEnabled(false);
  // An explicit hide keeps the control hidden when its parent is shown; otherwise a child appears
  // along with it.
  if (row.nStyle & CS_HIDDEN) pWidget->setHidden(true);
  return pWidget;
}

}  // namespace lexorin::ui
