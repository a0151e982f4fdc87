/*
 * Shows the occurrences of a term as table rows and lets a combo box choose their order. ShowLines
 * sorts the lines, measures them for the column widths and moves them into the model, whose vector
 * then stands in the order of the rows. A change in the combo box sorts that vector in place.
 * Because row numbers change with it, an occurrence is known to the outside by its document and
 * position, which both signals carry and SelectOccurrence looks up.
 */
#include "concordance_view.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "dialog_fonts.h"
#include "qt_text.h"
#include "text/display_width.h"

namespace lexorin::ui {

namespace {

// The values are Qt's section numbers, so their order is the order on screen; kColumns must stay
// last because it is the column count.
enum ConcordanceColumn : int { kColFile = 0, kColLeft, kColTerm, kColRight, kColumns };

// The orders offered, as the list shows them.
struct OrderChoice {
  const char16_t* label;
  ConcordanceOrder order;
};
// The index in this array is also the index in the combo box: the constructor adds the labels in
// this order, and Order and SetOrder convert through it.
constexpr std::array<OrderChoice, 5> kOrders = {{
    {u"ファイル順", ConcordanceOrder::kFilePosition},
    {u"左1", ConcordanceOrder::kLeft1},
    {u"左2", ConcordanceOrder::kLeft2},
    {u"右1", ConcordanceOrder::kRight1},
    {u"右2", ConcordanceOrder::kRight2},
}};

// The left context is cut short at its start, the others at their end, so
// the text nearest the term always shows.
class ConcordanceDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // A table view has one elide mode for all its cells, so the choice by column has to be made
  // here, for each cell as it is drawn.
  void initStyleOption(QStyleOptionViewItem* pOption, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(pOption, index);
    pOption->textElideMode = index.column() == kColLeft ? Qt::ElideLeft : Qt::ElideRight;
  }
};

}  // namespace

// Declared outside the unnamed namespace because the header forward-declares it as the type of
// m_pModel.
class ConcordanceModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Row r shows m_lines[r]. The view reads this directly, but changes go through Reset or Sort so
  // that the table is told of them.
  std::vector<ConcordanceLine> m_lines;
  // Indexed by a line's nDocument, not by row.
  QStringList m_lstNames;

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= m_lines.size()) return {};
    const ConcordanceLine& line = m_lines[static_cast<std::size_t>(index.row())];
    switch (role) {
      case Qt::DisplayRole:
        switch (index.column()) {
          case kColFile:
            // A document without a name in the list gets an empty cell; its contexts still show.
            return line.nDocument < static_cast<std::size_t>(m_lstNames.size())
                       ? m_lstNames[static_cast<qsizetype>(line.nDocument)]
                       : QString();
          case kColLeft: return ToQString(line.strLeft);
          case kColTerm: return ToQString(line.strTerm);
          case kColRight: return ToQString(line.strRight);
        }
        return {};
      case Qt::TextAlignmentRole:
        // Right alignment makes the left context end against the term's column.
        return static_cast<int>(Qt::AlignVCenter | (index.column() == kColLeft ? Qt::AlignRight : Qt::AlignLeft));
      case Qt::ForegroundRole:
        if (index.column() == kColTerm) return QColor(255, 0, 0);  // the main window's red
        return {};
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
      case kColFile: return QStringLiteral("ファイル");
      case kColLeft: return QStringLiteral("左文脈");
      case kColTerm: return QStringLiteral("キーワード");
      case kColRight: return QStringLiteral("右文脈");
    }
    return {};
  }

  // A reset makes the table drop its current index and selection, so after new lines no row is
  // selected until the user or SelectOccurrence picks one.
  void Reset(std::vector<ConcordanceLine>&& lines, QStringList&& names) {
    beginResetModel();
    m_lines = std::move(lines);
    m_lstNames = std::move(names);
    endResetModel();
  }

  // Persistent indexes are not remapped: they keep their row numbers, which may now belong to
  // other lines. The combo box handler therefore selects the occurrence again after calling this.
  void Sort(ConcordanceOrder order) {
    emit layoutAboutToBeChanged();
    SortConcordance(m_lines, order);
    emit layoutChanged();
  }
};

ConcordanceView::ConcordanceView(QWidget* pParent) : QWidget(pParent) {
  m_pModel = new ConcordanceModel(this);
  m_pOrder = new QComboBox(this);
  for (const OrderChoice& choice : kOrders) m_pOrder->addItem(ToQString(choice.label));
  auto* pLabel = new QLabel(QStringLiteral("並べ順(&O):"), this);
  pLabel->setBuddy(m_pOrder);

  m_pTable = new QTableView(this);
  m_pTable->setModel(m_pModel);
  // The table does not take ownership of a delegate, so the delegate is made its child.
  m_pTable->setItemDelegate(new ConcordanceDelegate(m_pTable));
  m_pTable->setFont(TextPaneFont());  // the main pane's fixed-pitch face: widths follow display width
  m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pTable->setWordWrap(false);
  m_pTable->setShowGrid(false);
  m_pTable->setAlternatingRowColors(true);
  m_pTable->verticalHeader()->hide();
  m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Must follow setFont, whose metrics it uses: a line height of 16 gives rows of 20 pixels.
  m_pTable->verticalHeader()->setDefaultSectionSize(m_pTable->fontMetrics().height() + 4);
  // The right context takes whatever width is left, which is why ShowLines sizes only the three
  // columns before it.
  m_pTable->horizontalHeader()->setStretchLastSection(true);
  m_pTable->horizontalHeader()->setHighlightSections(false);

  auto* pTop = new QHBoxLayout;
  pTop->addWidget(pLabel);
  pTop->addWidget(m_pOrder);
  pTop->addStretch(1);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->addLayout(pTop);
  pLayout->addWidget(m_pTable, 1);

  // Connected after the items are added: adding the first one already changes the current index,
  // and the handler needs m_pTable.
  connect(m_pOrder, &QComboBox::currentIndexChanged, this, [this](int nIndex) {
    if (nIndex < 0) return;
    // The selected occurrence stays selected in the new order.
    const QModelIndex current = m_pTable->currentIndex();
    // Holds copies of the two numbers, since a reference into m_lines would show another line
    // after the sort.
    std::optional<std::pair<std::size_t, std::size_t>> selected;
    if (current.isValid()) {
      const ConcordanceLine& line = m_pModel->m_lines[static_cast<std::size_t>(current.row())];
      selected.emplace(line.nDocument, line.nPosition);
    }
    m_pModel->Sort(kOrders[static_cast<std::size_t>(nIndex)].order);
    if (selected) SelectOccurrence(selected->first, selected->second);
  });
  connect(m_pTable, &QAbstractItemView::activated, this, &ConcordanceView::Activate);
  // The selection model is the one setModel created, so this must come after that call. Moving
  // between cells of one row emits nothing.
  connect(m_pTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    if (!current.isValid()) return;
    const ConcordanceLine& line = m_pModel->m_lines[static_cast<std::size_t>(current.row())];
    emit currentOccurrenceChanged(line.nDocument, line.nPosition);
  });
}

ConcordanceView::~ConcordanceView() = default;

void ConcordanceView::ShowLines(std::vector<ConcordanceLine> lines, QStringList fileNames) {
  // Sorted before the model gets them, so that one reset is the only notice the table needs.
  SortConcordance(lines, Order());
  // Columns as wide as the widest text in them, counted in display columns
  // as the tool's kwic counts, so the terms of all rows stand in one column.
  std::size_t nLeft = 0, nTerm = 0;
  for (const ConcordanceLine& line : lines) {
    nLeft = std::max(nLeft, DisplayWidth(line.strLeft));
    nTerm = std::max(nTerm, DisplayWidth(line.strTerm));
  }
  int nName = 0;
  const QFontMetrics fm = m_pTable->fontMetrics();
  for (const QString& name : fileNames) nName = std::max(nName, fm.horizontalAdvance(name));
  // Both arguments are moved from here, so every measurement of them has to be done above.
  m_pModel->Reset(std::move(lines), std::move(fileNames));

  const int nColumn = fm.horizontalAdvance(QLatin1Char('0'));  // one display column
  const int nPadding = 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 4;
  auto* pHeader = m_pTable->horizontalHeader();
  // Never narrower than the column's title.
  const auto width = [&](int nColumnTitle, int nText) {
    const QString title = m_pModel->headerData(nColumnTitle, Qt::Horizontal, Qt::DisplayRole).toString();
    return std::max(nText, pHeader->fontMetrics().horizontalAdvance(title) + nPadding) + nPadding;
  };
  // Long names are capped at 24 display columns, 192 pixels at 8 each, and elided beyond that, so
  // they leave room for the contexts.
  pHeader->resizeSection(kColFile, width(kColFile, std::min(nName, 24 * nColumn)));
  pHeader->resizeSection(kColLeft, width(kColLeft, static_cast<int>(nLeft) * nColumn));
  pHeader->resizeSection(kColTerm, width(kColTerm, static_cast<int>(nTerm) * nColumn));
}

// Does nothing if no line matches. When the current row changes, the constructor's connection
// emits currentOccurrenceChanged, so callers get that signal from their own call too.
void ConcordanceView::SelectOccurrence(std::size_t nDocument, std::size_t nPosition) {
  const auto& lines = m_pModel->m_lines;
  const auto it = std::find_if(lines.begin(), lines.end(), [&](const ConcordanceLine& line) {
    return line.nDocument == nDocument && line.nPosition == nPosition;
  });
  if (it == lines.end()) return;
  const QModelIndex index = m_pModel->index(static_cast<int>(it - lines.begin()), kColTerm);
  m_pTable->setCurrentIndex(index);
  // The index is one cell in the term's column; the Rows flag widens the selection to its whole
  // line.
  m_pTable->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  m_pTable->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

ConcordanceOrder ConcordanceView::Order() const {
  // With no item chosen the combo box reports -1, which counts as the first order.
  return kOrders[static_cast<std::size_t>(std::max(m_pOrder->currentIndex(), 0))].order;
}

// Goes through the combo box, whose handler sorts the rows. Setting the order already chosen emits
// nothing and sorts nothing.
void ConcordanceView::SetOrder(ConcordanceOrder order) {
  for (std::size_t i = 0; i < kOrders.size(); ++i)
    if (kOrders[i].order == order) m_pOrder->setCurrentIndex(static_cast<int>(i));
}

// Refers to the model's own vector: a new order rearranges it and ShowLines replaces it, so
// positions in it hold only until then.
const std::vector<ConcordanceLine>& ConcordanceView::Lines() const { return m_pModel->m_lines; }

void ConcordanceView::Activate(const QModelIndex& index) {
  if (!index.isValid()) return;
  const ConcordanceLine& line = m_pModel->m_lines[static_cast<std::size_t>(index.row())];
  emit openAt(line.nDocument, line.nPosition);
}

}  // namespace lexorin::ui
