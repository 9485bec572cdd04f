#pragma once
// CSpreadView: shows a CSpread7 in a QTableView. Header rows and columns
// are cells of the table (so they take texts, spans and widths like the
// others); what the user does goes back to the grid as its User... calls,
// which decide and fire the grid's events.
#include "framework/ui/grid/Spread7.h"

#include <QTableView>

class CSpreadItemModel;

class CSpreadView : public QTableView, public CSpreadListener
{
public:
    explicit CSpreadView(QWidget* parent = nullptr);
    ~CSpreadView() override;

    // Shows this grid (null: none).
    void SetGrid(CSpread7* grid);
    CSpread7* Grid() const { return m_grid; }

    // Ends an open cell editor, taking its entry as the user's; false when
    // the grid refused the entry (the user was told, the cell kept its
    // value). True when no editor was open.
    bool CommitEdit();
    // A cell editor is open.
    bool IsEditing() const;

    // Grid address of a table index, and back.
    long ColOf(int column) const;
    long RowOf(int row) const;
    int ColumnAt(long col) const;
    int RowAt(long row) const;

    // CSpreadListener
    void CellsChanged() override;
    void LayoutChanged() override;
    void SelectionChanged() override;
    void GridGone() override;

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void ApplyLayout();
    void ApplySelection();
    void FitHeaderRows();
    // Widens the columns whose texts the set widths would cut.
    void FitColumnsToTexts();

    CSpread7* m_grid = nullptr;
    CSpreadItemModel* m_model = nullptr;
    int m_syncing = 0; // >0 while the view follows the grid
    bool m_refused = false; // the last commit was refused
    bool m_fitPending = false; // the columns are fitted once the cells settle
    // A refused entry, told when its editor has closed.
    struct Refusal
    {
        QWidget* editor = nullptr; // only compared, never used
        long col = 0, row = 0;
        CString text;
    };
    Refusal m_refusal;
};
