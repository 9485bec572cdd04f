#include "framework/ui/grid/SpreadView.h"

#include "framework/ui/controls/DropDownList.h"
#include "framework/CodePage.h"
#include "framework/CodePageCut.h"
#include "framework/ui/KeyCodes.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QValidator>

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

bool IsHeaderAddress(long n) { return n >= SS_HEADER && n <= SS_HEADER3; }

constexpr long kMeasuredRows = 300;

// The grid address an editor was opened for.
constexpr const char* kSpreadEditorCol = "velkoSpreadCol";
constexpr const char* kSpreadEditorRow = "velkoSpreadRow";

QString SpreadEditorText(const QWidget* editor)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(editor))
        return combo->currentText();
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    return QString();
}

// Refuses an entry longer than the cell's bytes of code page 932.
class CP932LengthValidator : public QValidator
{
public:
    CP932LengthValidator(int maxBytes, QObject* parent)
        : QValidator(parent)
        , m_max(maxBytes)
    {
    }
    State validate(QString& input, int&) const override
    {
        return fw::CP932Length(input) <= m_max ? Acceptable : Invalid;
    }
    void fixup(QString& input) const override { input = fw::CP932Left(input, m_max); }

private:
    int m_max;
};

} // namespace

// ---- the table model over the grid ----

class CSpreadItemModel : public QAbstractTableModel
{
public:
    explicit CSpreadItemModel(CSpreadView* view)
        : QAbstractTableModel(view)
        , m_view(view)
    {
    }

    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    void AllChanged()
    {
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        const CSpread7* g = m_view->Grid();
        return parent.isValid() || !g ? 0 : int(g->GetColHeaderRows() + g->GetMaxRows());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        const CSpread7* g = m_view->Grid();
        return parent.isValid() || !g ? 0 : int(g->GetRowHeaderCols() + g->GetMaxCols());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const CSpread7* g = m_view->Grid();
        const long col = m_view->ColOf(index.column()), row = m_view->RowOf(index.row());
        if (!g || IsHeaderAddress(col) || IsHeaderAddress(row))
            return Qt::ItemIsEnabled;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        const SpreadCell* cell = g->CellAt(col, row);
        if (cell && cell->type == SS_CELL_TYPE_CHECKBOX) {
            if (g->CanEdit(col, row))
                f |= Qt::ItemIsUserCheckable;
        } else if (cell && cell->type != SS_CELL_TYPE_BUTTON && g->CanEdit(col, row)
            && g->GetOperationMode() != SS_OP_MODE_ROWMODE) {
            f |= Qt::ItemIsEditable;
        }
        return f;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const CSpread7* g = m_view->Grid();
        if (!g)
            return QVariant();
        const long col = m_view->ColOf(index.column()), row = m_view->RowOf(index.row());
        const SpreadCell* cell = g->CellAt(col, row);
        if (!cell)
            return QVariant();
        const bool header = IsHeaderAddress(col) || IsHeaderAddress(row);
        switch (role) {
        case Qt::DisplayRole:
            return cell->type == SS_CELL_TYPE_CHECKBOX && !header ? QVariant()
                                                                  : QVariant(g->DisplayText(col, row).ToQString());
        case Qt::EditRole:
            return cell->text.ToQString();
        case Qt::ToolTipRole:
            return cell->tip.IsEmpty() ? QVariant() : QVariant(cell->tip.ToQString());
        case Qt::CheckStateRole:
            if (cell->type != SS_CELL_TYPE_CHECKBOX || header)
                return QVariant();
            return cell->text == "1" ? Qt::Checked : Qt::Unchecked;
        case Qt::BackgroundRole:
            if (cell->back != SS_DEFAULT_COLOR)
                return QBrush(ToQColor(cell->back));
            if (header)
                return QBrush(QColor(236, 233, 216));
            if (cell->locked && g->GetLockBackColor() != SS_DEFAULT_COLOR)
                return QBrush(ToQColor(g->GetLockBackColor()));
            return QVariant();
        case Qt::ForegroundRole:
            if (cell->type == SS_CELL_TYPE_BUTTON && cell->buttonFore != SS_DEFAULT_COLOR)
                return QBrush(ToQColor(cell->buttonFore));
            return cell->fore != SS_DEFAULT_COLOR ? QVariant(QBrush(ToQColor(cell->fore))) : QVariant();
        case Qt::TextAlignmentRole: {
            Qt::Alignment a = Qt::AlignLeft;
            long h = cell->hAlign;
            if (h == SS_ALIGN_DEFAULT)
                h = header                                                                   ? SS_ALIGN_CENTER
                    : cell->type == SS_CELL_TYPE_FLOAT || cell->type == SS_CELL_TYPE_INTEGER ? SS_ALIGN_RIGHT
                                                                                             : SS_ALIGN_LEFT;
            if (h == SS_ALIGN_RIGHT)
                a = Qt::AlignRight;
            else if (h == SS_ALIGN_CENTER)
                a = Qt::AlignHCenter;
            a |= cell->vAlign == SS_ALIGN_LEFT   ? Qt::AlignTop
                : cell->vAlign == SS_ALIGN_RIGHT ? Qt::AlignBottom
                                                 : Qt::AlignVCenter;
            return int(a);
        }
        default:
            return QVariant();
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        CSpread7* g = m_view->Grid();
        if (!g)
            return false;
        const long col = m_view->ColOf(index.column()), row = m_view->RowOf(index.row());
        if (role == Qt::CheckStateRole) {
            g->UserPress(col, row);
            return true;
        }
        if (role == Qt::EditRole)
            return g->UserEdit(col, row, CString(value.toString()));
        return false;
    }

private:
    CSpreadView* m_view;
};

// ---- cell painting and editors ----

class CSpreadDelegate : public QStyledItemDelegate
{
public:
    explicit CSpreadDelegate(CSpreadView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const CSpread7* g = m_view->Grid();
        const long col = m_view->ColOf(index.column()), row = m_view->RowOf(index.row());
        const SpreadCell* cell = g ? g->CellAt(col, row) : nullptr;
        if (cell && cell->type == SS_CELL_TYPE_BUTTON && !IsHeaderAddress(col) && !IsHeaderAddress(row)) {
            QStyleOptionButton button;
            button.rect = option.rect.adjusted(1, 1, -1, -1);
            button.text = cell->buttonText;
            button.state = QStyle::State_Enabled | QStyle::State_Raised;
            button.palette = option.palette;
            if (cell->buttonFore != SS_DEFAULT_COLOR)
                button.palette.setColor(QPalette::ButtonText, ToQColor(cell->buttonFore));
            QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
            return;
        }
        QStyleOptionViewItem paintOpt = option;
        if (g && g->GetSelBackColor() != SS_DEFAULT_COLOR) {
            // The grid's own selection colour, under the cell's text colour.
            paintOpt.palette.setColor(QPalette::Highlight, ToQColor(g->GetSelBackColor()));
            const QVariant fore = index.data(Qt::ForegroundRole);
            paintOpt.palette.setColor(QPalette::HighlightedText,
                fore.isValid() ? qvariant_cast<QBrush>(fore).color() : option.palette.color(QPalette::Text));
        }
        paintOpt.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, paintOpt, index);
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(Qt::black, 2));
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CSpread7* g = m_view->Grid();
        const long col = m_view->ColOf(index.column()), row = m_view->RowOf(index.row());
        const SpreadCell* cell = g ? g->CellAt(col, row) : nullptr;
        if (!cell)
            return nullptr;
        QWidget* editor = nullptr;
        if (cell->type == SS_CELL_TYPE_COMBOBOX) {
            auto* combo = new CDropDownList(parent);
            if (!cell->comboList.IsEmpty())
                combo->addItems(cell->comboList.ToQString().split(u'\t'));
            editor = combo;
        } else {
            auto* line = new QLineEdit(parent);
            line->setFrame(false);
            if (cell->type == SS_CELL_TYPE_TEXT && cell->maxEditLen > 0)
                line->setValidator(new CP932LengthValidator(cell->maxEditLen, line));
            editor = line;
        }
        editor->setFont(option.font);
        editor->setProperty(kSpreadEditorCol, qlonglong(col));
        editor->setProperty(kSpreadEditorRow, qlonglong(row));
        g->UserEditMode(col, row, true, false);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentIndex(combo->findText(text));
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (qobject_cast<QComboBox*>(editor) || qobject_cast<QLineEdit*>(editor))
            model->setData(index, SpreadEditorText(editor), Qt::EditRole);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Enter goes on to the grid, which ends the editor at once (the
        // delegate would end it only after the key's turn).
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (CSpread7* g = m_view->Grid())
            g->UserEditMode(m_view->ColOf(index.column()), m_view->RowOf(index.row()), false, false);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    CSpreadView* m_view;
};

// ---- the view ----

CSpreadView::CSpreadView(QWidget* parent)
    : QTableView(parent)
    , m_model(new CSpreadItemModel(this))
{
    setModel(m_model);
    setItemDelegate(new CSpreadDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setWordWrap(true);
}

CSpreadView::~CSpreadView()
{
    if (m_grid && m_grid->GetListener() == this)
        m_grid->SetListener(nullptr);
}

void CSpreadView::SetGrid(CSpread7* grid)
{
    if (m_grid && m_grid->GetListener() == this)
        m_grid->SetListener(nullptr);
    m_grid = grid;
    if (m_grid)
        m_grid->SetListener(this);
    LayoutChanged();
}

long CSpreadView::ColOf(int column) const
{
    const long headers = m_grid ? m_grid->GetRowHeaderCols() : 0;
    return column < headers ? SS_HEADER + column : column - headers + 1;
}

long CSpreadView::RowOf(int row) const
{
    const long headers = m_grid ? m_grid->GetColHeaderRows() : 0;
    return row < headers ? SS_HEADER + row : row - headers + 1;
}

int CSpreadView::ColumnAt(long col) const
{
    const long headers = m_grid ? m_grid->GetRowHeaderCols() : 0;
    return int(IsHeaderAddress(col) ? col - SS_HEADER : col - 1 + headers);
}

int CSpreadView::RowAt(long row) const
{
    const long headers = m_grid ? m_grid->GetColHeaderRows() : 0;
    return int(IsHeaderAddress(row) ? row - SS_HEADER : row - 1 + headers);
}

void CSpreadView::GridGone()
{
    m_grid = nullptr;
    m_model->Reset();
}

void CSpreadView::FitHeaderRows()
{
    if (!m_grid)
        return;
    const QFontMetrics fm(font());
    const double pixelsPerPoint = logicalDpiY() / 72.0;
    for (long h = 0; h < m_grid->GetColHeaderRows(); ++h) {
        const long row = SS_HEADER + h;
        // Header texts of several lines ("N値\nN") are shown whole.
        int lines = 1;
        for (long c = 1; c <= m_grid->GetMaxCols(); ++c)
            if (const SpreadCell* cell = m_grid->CellAt(c, row))
                lines = std::max(lines, int(cell->text.ToQString().count(u'\n')) + 1);
        setRowHeight(
            RowAt(row), std::max(fm.height() * lines + 4, int(m_grid->GetRowHeight(row) * pixelsPerPoint + 0.5)));
    }
}

void CSpreadView::CellsChanged()
{
    m_model->AllChanged();
    FitHeaderRows();
    viewport()->update();
    // Cells are written one by one: the columns are fitted once for all.
    if (!m_fitPending) {
        m_fitPending = true;
        QTimer::singleShot(0, this, [this] { FitColumnsToTexts(); });
    }
}

void CSpreadView::FitColumnsToTexts()
{
    m_fitPending = false;
    if (!m_grid)
        return;
    // A number, a date or a row's name is never shown cut: a column
    // narrower than its widest text (in this font, which is not the one the
    // widths were chosen for) grows to hold it. The heading cells above the
    // rows wrap and keep their width; the column of the rows' names (a case
    // name such as "C1-指定すべり") grows as the others do.
    const QFontMetrics fm(font());
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const long col = ColOf(c);
        if (isColumnHidden(c))
            continue;
        int widest = 0;
        for (long row = 1; row <= m_grid->GetMaxRows(); ++row) {
            // Of the rows of a source the first and last few hundred are
            // measured (a sorted list has its extremes there).
            if (m_grid->HasRowSource() && row == kMeasuredRows + 1 && m_grid->GetMaxRows() > 2 * kMeasuredRows)
                row = m_grid->GetMaxRows() - kMeasuredRows + 1;
            const SpreadCell* cell = m_grid->CellAt(col, row);
            const int r = RowAt(row);
            // A row of several lines lets its texts wrap.
            if (!cell || cell->type == SS_CELL_TYPE_CHECKBOX || cell->type == SS_CELL_TYPE_BUTTON || isRowHidden(r)
                || columnSpan(r, c) > 1 || rowHeight(r) >= 2 * fm.height())
                continue;
            const CString text = m_grid->DisplayText(col, row);
            if (text.IsEmpty())
                continue;
            for (const QString& line : text.ToQString().split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
        }
        const int set = int(m_grid->GetColWidth(col) * fm.averageCharWidth() + 6);
        const int wanted = std::max(set, widest > 0 ? widest + margins : 0);
        if (columnWidth(c) != wanted)
            setColumnWidth(c, wanted);
    }
}

bool CSpreadView::viewportEvent(QEvent* event)
{
    // The cells filled since the last fit are measured before they are
    // painted, so that no one sees a date cut until the window settles.
    if (event->type() == QEvent::Paint && m_fitPending)
        FitColumnsToTexts();
    return QTableView::viewportEvent(event);
}

void CSpreadView::LayoutChanged()
{
    ++m_syncing;
    m_model->Reset();
    ApplyLayout();
    ApplySelection();
    --m_syncing;
}

void CSpreadView::SelectionChanged()
{
    ++m_syncing;
    ApplySelection();
    --m_syncing;
}

void CSpreadView::ApplyLayout()
{
    if (!m_grid)
        return;
    const QFontMetrics fm(font());
    const double pixelsPerPoint = logicalDpiY() / 72.0;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const long col = ColOf(c);
        setColumnWidth(c, int(m_grid->GetColWidth(col) * fm.averageCharWidth() + 6));
        setColumnHidden(c, m_grid->IsColHidden(col));
    }
    const auto height
        = [&](long row) { return std::max(fm.height() + 2, int(m_grid->GetRowHeight(row) * pixelsPerPoint + 0.5)); };
    // The rows of a source are alike: one default size serves them all,
    // where a size of each of a million rows would take seconds.
    const int rows = m_grid->HasRowSource() ? int(m_grid->GetColHeaderRows()) : m_model->rowCount();
    if (m_grid->HasRowSource() && m_grid->GetMaxRows() > 0)
        verticalHeader()->setDefaultSectionSize(height(1));
    for (int r = 0; r < rows; ++r) {
        const long row = RowOf(r);
        setRowHeight(r, height(row));
        setRowHidden(r, m_grid->IsRowHidden(row));
    }
    FitHeaderRows();
    clearSpans();
    for (const CSpread7::Span& s : m_grid->GetSpans()) {
        const int r = RowAt(s.row), c = ColumnAt(s.col);
        if (r >= 0 && c >= 0 && r < m_model->rowCount() && c < m_model->columnCount())
            setSpan(r, c, int(s.numRows), int(s.numCols));
    }
    const COLORREF g = m_grid->GetGridColor();
    setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(%1, %2, %3); }")
                      .arg(GetRValue(g))
                      .arg(GetGValue(g))
                      .arg(GetBValue(g)));
    setSelectionBehavior(m_grid->GetOperationMode() == SS_OP_MODE_ROWMODE ? QAbstractItemView::SelectRows
                                                                          : QAbstractItemView::SelectItems);
    FitColumnsToTexts();
}

void CSpreadView::ApplySelection()
{
    if (!m_grid || !selectionModel())
        return;
    const QModelIndex current = m_model->index(RowAt(m_grid->GetActiveRow()), ColumnAt(m_grid->GetActiveCol()));
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    long c1 = m_grid->GetSelBlockCol(), c2 = m_grid->GetSelBlockCol2();
    long r1 = m_grid->GetSelBlockRow(), r2 = m_grid->GetSelBlockRow2();
    if (c1 == SS_ALL || c2 == SS_ALL) {
        c1 = 1;
        c2 = m_grid->GetMaxCols();
    }
    if (r1 == SS_ALL || r2 == SS_ALL) {
        r1 = 1;
        r2 = m_grid->GetMaxRows();
    }
    const QModelIndex a = m_model->index(RowAt(std::min(r1, r2)), ColumnAt(std::min(c1, c2)));
    const QModelIndex b = m_model->index(RowAt(std::max(r1, r2)), ColumnAt(std::max(c1, c2)));
    if (a.isValid() && b.isValid())
        selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
}

void CSpreadView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !m_grid || !current.isValid())
        return;
    const long col = ColOf(current.column()), row = RowOf(current.row());
    if (IsHeaderAddress(col) || IsHeaderAddress(row) || !m_grid->UserMoveTo(col, row)) {
        // A header cell, or the grid's handler kept the active cell.
        SelectionChanged();
    }
}

void CSpreadView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (m_syncing || !m_grid)
        return;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    if (indexes.size() < 2)
        return;
    long c1 = LONG_MAX, r1 = LONG_MAX, c2 = LONG_MIN, r2 = LONG_MIN;
    for (const QModelIndex& i : indexes) {
        c1 = std::min(c1, ColOf(i.column()));
        c2 = std::max(c2, ColOf(i.column()));
        r1 = std::min(r1, RowOf(i.row()));
        r2 = std::max(r2, RowOf(i.row()));
    }
    if (c1 == 1 && c2 == m_grid->GetMaxCols() && m_grid->GetMaxCols() > 1)
        c1 = c2 = SS_ALL; // whole rows
    ++m_syncing;
    m_grid->UserSelect(c1, r1, c2, r2, m_grid->GetActiveCol(), m_grid->GetActiveRow());
    --m_syncing;
}

void CSpreadView::keyPressEvent(QKeyEvent* event)
{
    if (!m_grid) {
        QTableView::keyPressEvent(event);
        return;
    }
    short shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const auto life = m_grid->LifeToken();
    // A key without a window-system code of its own ("-", ".", ",") is no
    // key a handler can take: it goes on to open the cell with its text.
    const short code = short(VirtualKeyOf(event));
    const short key = m_grid->UserKeyDown(code, shift);
    if (life.expired() || (code != 0 && key == 0))
        return;
    if (m_grid->GetAutoClipboard() && (event->modifiers() & Qt::ControlModifier)) {
        if (event->key() == Qt::Key_C) {
            m_grid->ClipboardCopy();
            return;
        }
        if (event->key() == Qt::Key_V) {
            m_grid->ClipboardPaste();
            return;
        }
        if (event->key() == Qt::Key_X) {
            m_grid->ClipboardCut();
            return;
        }
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter belongs to the grid: it ends the cell editor with its entry
        // and, with the enter action 2, moves to the next row. It never goes
        // on to the dialog's default button.
        event->accept();
        const bool taken = state() != EditingState || CommitEdit();
        if (!life.expired() && taken && m_grid->GetEditEnterAction() == 2)
            m_grid->UserMoveTo(m_grid->GetActiveCol(), m_grid->GetActiveRow() + 1);
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex CSpreadView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!m_grid || (action != MoveNext && action != MovePrevious))
        return QTableView::moveCursor(action, modifiers);
    // Tab goes from data cell to data cell: past a row's last cell to the
    // next row's first and back, never onto the row numbers or the headers,
    // where the grid would keep its active cell and the next entry would
    // land in the cell just left. At the grid's last (first) cell it stays.
    const QModelIndex current = currentIndex();
    long col = m_grid->GetActiveCol(), row = m_grid->GetActiveRow();
    if (current.isValid() && !IsHeaderAddress(ColOf(current.column())) && !IsHeaderAddress(RowOf(current.row()))) {
        col = ColOf(current.column());
        row = RowOf(current.row());
    }
    const long step = action == MoveNext ? 1 : -1;
    const long cols = m_grid->GetMaxCols(), rows = m_grid->GetMaxRows();
    for (long c = col + step, r = row; r >= 1 && r <= rows; c += step) {
        if (c < 1 || c > cols) {
            r += step;
            c = step > 0 ? 0 : cols + 1;
            continue;
        }
        if (!m_grid->IsColHidden(c) && !m_grid->IsRowHidden(r))
            return m_model->index(RowAt(r), ColumnAt(c));
    }
    return m_model->index(RowAt(row), ColumnAt(col));
}

void CSpreadView::inputMethodEvent(QInputMethodEvent* event)
{
    // Text an input method composes while no cell is being typed opens the
    // current cell's editor and goes into it, as a typed key does (the
    // table alone would open the editor empty and drop the text).
    const bool composed = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    const QModelIndex index = currentIndex();
    if (m_grid && composed && state() != EditingState && index.isValid() && edit(index, AnyKeyPressed, event)) {
        if (QWidget* editor = indexWidget(index)) {
            QApplication::sendEvent(editor, event);
            return;
        }
    }
    QTableView::inputMethodEvent(event);
}

void CSpreadView::mousePressEvent(QMouseEvent* event)
{
    if (m_grid) {
        short button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
        const auto life = m_grid->LifeToken();
        m_grid->UserMouseDown(button, 0, long(event->position().x()), long(event->position().y()));
        if (life.expired())
            return;
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && event->button() == Qt::LeftButton) {
            const long col = ColOf(index.column()), row = RowOf(index.row());
            m_grid->UserClick(col, row);
            if (life.expired())
                return;
            // A row's number chooses that row: the active cell moves to it,
            // so that what acts on the active row acts on the row chosen.
            if (IsHeaderAddress(col) && !IsHeaderAddress(row)) {
                setFocus(Qt::MouseFocusReason);
                m_grid->UserMoveTo(m_grid->GetActiveCol(), row);
                return;
            }
            const SpreadCell* cell = m_grid->CellAt(col, row);
            if (cell && cell->type == SS_CELL_TYPE_BUTTON && !IsHeaderAddress(col) && !IsHeaderAddress(row)) {
                m_grid->UserMoveTo(col, row);
                m_grid->UserPress(col, row);
                return;
            }
        }
    }
    QTableView::mousePressEvent(event);
}

bool CSpreadView::IsEditing() const { return state() == EditingState; }

bool CSpreadView::CommitEdit()
{
    QWidget* editor = IsEditing() ? indexWidget(currentIndex()) : nullptr;
    if (!editor)
        return true;
    m_refused = false;
    commitData(editor);
    const bool refused = m_refused;
    closeEditor(editor, refused ? QAbstractItemDelegate::RevertModelCache : QAbstractItemDelegate::NoHint);
    return !refused;
}

void CSpreadView::commitData(QWidget* editor)
{
    const QVariant col = editor ? editor->property(kSpreadEditorCol) : QVariant();
    const QVariant row = editor ? editor->property(kSpreadEditorRow) : QVariant();
    if (!m_grid || !col.isValid() || !row.isValid()) {
        QTableView::commitData(editor);
        return;
    }
    const CString text(SpreadEditorText(editor));
    if (m_grid->EntryRefusal(long(col.toLongLong()), long(row.toLongLong()), text).IsEmpty()) {
        QTableView::commitData(editor);
        return;
    }
    // A refused entry leaves the cell as it was. The user is told once the
    // editor is closed, which follows every commit: a message box before
    // that would take the focus from the editor and so commit it again.
    m_refused = true;
    m_refusal = Refusal {editor, long(col.toLongLong()), long(row.toLongLong()), text};
}

void CSpreadView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool refused = editor && m_refusal.editor == editor;
    // A refused entry keeps the user on its cell: Tab does not go on to the
    // next one, which would scroll the table (the header rows with it) and
    // leave the user away from the cell to type again.
    QTableView::closeEditor(editor, refused ? QAbstractItemDelegate::RevertModelCache : hint);
    if (!refused)
        return;
    const Refusal refusal = m_refusal;
    m_refusal = Refusal();
    setFocus(Qt::OtherFocusReason);
    if (!m_grid)
        return;
    const auto life = m_grid->LifeToken();
    m_grid->UserEdit(refusal.col, refusal.row, refusal.text); // refused again, and told
    if (life.expired())
        return;
    const QModelIndex cell = m_model->index(RowAt(refusal.row), ColumnAt(refusal.col));
    if (!cell.isValid())
        return;
    if (currentIndex() != cell)
        setCurrentIndex(cell);
    scrollTo(cell);
}
