#pragma once
// CSpread7: the spreadsheet grid of the dialogs. The grid's cells, their
// types, locks, colours and spans, the current cell or block that property
// writes address, the active cell and the selection all live here, so the
// grid works and is tested without a widget; CSpreadView (a QTableView)
// shows it and turns the user's actions into the User... calls below.
//
// Addressing: columns and rows count from 1; rows -1000, -999 and -998 are
// the header rows, columns -1000, -999 and -998 the header columns; -1 is
// every row or column. Cell properties act on the current cell (Col, Row),
// or with block mode on the block Col..Col2 x Row..Row2.
//
// Members by dispatch id of the grid control (properties get/set):
//   2 ActiveCol            3 ActiveRow            10 AutoClipboard
//   12 BlockMode           18 CellType            21 Clip
//   22 Col                 23 Col2                25 ColHidden
//   34 DataRowCnt          46 EditEnterAction     47 EditMode
//   48 Protect             64 Lock                65 LockBackColor
//   67 MaxCols             68 MaxRows             76 OperationMode
//   98 ReDraw              102 Row                103 Row2
//   105 RowHidden          112 SelBlockCol        113 SelBlockCol2
//   114 SelBlockRow        115 SelBlockRow2       116 SelectBlockOptions
//   123 SelBackColor       125 GridColor          138 CellTag (a hidden
//   tag) and TypeButtonText (the text of a button cell): two members
//   139 TypeButtonTextColor                       145 TypeComboBoxCurSel
//   147 TypeComboBoxIndex  149 TypeComboBoxList   168 TypeHAlign
//   191 GrayAreaBackColor  195 Value              204 VisibleRows
//   217 ColWidth(col)      275 TypeMaxEditLen     280 TypeVAlign
//   360 TypeFloatMin       361 TypeFloatMax       365 TypeFloatDecPlaces
//   502 Option(index): 5 fires events, 6 recalculation after edits
//   -501 BackColor         -513 ForeColor         -517 Text
// Methods: 220 RowHeight(row)  464 ClearRange  466 ClipboardCopy
//   467 ClipboardCut  468 ClipboardPaste  471 DeleteRows  474 GetSelection
//   476 InsertRows  480 SetActiveCell  482 SetSelection  -550 Refresh
// Events (callbacks): 2 BlockSelected, 3 ButtonClicked, 4 Change, 5 Click,
//   17 LeaveCell (with a cancel flag), 24 SelChange, -602 KeyDown (key by
//   reference), -605 MouseDown, and EditMode.
#include "framework/Wnd.h"

#include <functional>
#include <vector>

// Cell types (property 18).
enum SpreadCellType : long {
    SS_CELL_TYPE_TEXT = 1,
    SS_CELL_TYPE_INTEGER = 3,
    SS_CELL_TYPE_STATIC = 5,
    SS_CELL_TYPE_BUTTON = 7,
    SS_CELL_TYPE_COMBOBOX = 8,
    SS_CELL_TYPE_CHECKBOX = 10,
    SS_CELL_TYPE_FLOAT = 13,
};

// Horizontal (168) and vertical (280) alignment.
enum SpreadAlign : long {
    SS_ALIGN_LEFT = 0, // top for the vertical alignment
    SS_ALIGN_RIGHT = 1, // bottom
    SS_ALIGN_CENTER = 2,
    SS_ALIGN_DEFAULT = -1, // by the cell type: numbers right, texts left
};

// Header addresses.
constexpr long SS_HEADER = -1000;
constexpr long SS_HEADER2 = -999;
constexpr long SS_HEADER3 = -998;
constexpr long SS_ALL = -1;

// Operation modes (76).
constexpr long SS_OP_MODE_NORMAL = 0;
constexpr long SS_OP_MODE_ROWMODE = 3; // the whole row is selected

constexpr COLORREF SS_DEFAULT_COLOR = 0xFFFFFFFF;

struct SpreadCell
{
    CString text;
    CString tag;
    CString tip; // shown when the mouse rests on the cell
    CString buttonText;
    CString comboList; // items separated by tabs
    double floatMin = -99999999.0;
    double floatMax = 99999999.0;
    COLORREF fore = SS_DEFAULT_COLOR;
    COLORREF back = SS_DEFAULT_COLOR;
    COLORREF buttonFore = SS_DEFAULT_COLOR;
    long type = SS_CELL_TYPE_TEXT;
    long hAlign = SS_ALIGN_DEFAULT;
    long vAlign = SS_ALIGN_CENTER;
    short decimals = 2;
    short maxEditLen = 60; // bytes of the code-page-932 form; 0: none
    short comboIndex = -1; // the item that property 149 addresses
    short comboSel = -1; // the selected item
    bool locked = false;
    // A text cell that takes numbers only, from floatMin to floatMax: the
    // entry stays as typed for the dialog to format.
    bool numberText = false;
};

// The view of a grid: told when cells or the layout changed.
class CSpreadListener
{
public:
    virtual ~CSpreadListener() = default;
    // Cell contents or looks changed (c1..c2, r1..r2 in grid addresses).
    virtual void CellsChanged() = 0;
    // Rows, columns, sizes, spans or hidden lines changed.
    virtual void LayoutChanged() = 0;
    // The active cell or the selection changed.
    virtual void SelectionChanged() = 0;
    // The grid is being destroyed.
    virtual void GridGone() = 0;
};

class CSpread7 : public CWnd
{
public:
    CSpread7();
    ~CSpread7() override;

    // Creates the grid as a child window with its view.
    BOOL Create(const TCHAR* className, const TCHAR* windowName, DWORD style, const CRect& rect, CWnd* parent,
        UINT id) override;

    // ---- size and layout ----
    long GetMaxCols() const { return m_maxCols; }
    void SetMaxCols(long n);
    long GetMaxRows() const { return m_maxRows; }
    void SetMaxRows(long n);
    // Header rows shown above the data (1 to 3) and header columns (1 to 3).
    long GetColHeaderRows() const { return m_headerRows; }
    void SetColHeaderRows(long n);
    long GetRowHeaderCols() const { return m_headerCols; }
    void SetRowHeaderCols(long n);
    // Width in characters of the grid font; col -1 every column.
    double GetColWidth(long col) const;
    void SetColWidth(long col, double width);
    // Height in points; row -1 every row.
    double GetRowHeight(long row) const;
    void SetRowHeight(long row, double height);
    // A cell that covers numCols x numRows cells from (col, row).
    void AddCellSpan(long col, long row, long numCols, long numRows);
    struct Span
    {
        long col, row, numCols, numRows;
    };
    const std::vector<Span>& GetSpans() const { return m_spans; }
    long GetVisibleRows() const { return m_visibleRows; }
    void SetVisibleRows(long n) { m_visibleRows = n; }
    bool IsColHidden(long col) const;
    bool IsRowHidden(long row) const;

    // ---- the current cell or block ----
    long GetCol() const { return m_col; }
    void SetCol(long col) { m_col = col; }
    long GetCol2() const { return m_col2; }
    void SetCol2(long col) { m_col2 = col; }
    long GetRow() const { return m_row; }
    void SetRow(long row) { m_row = row; }
    long GetRow2() const { return m_row2; }
    void SetRow2(long row) { m_row2 = row; }
    BOOL GetBlockMode() const { return m_blockMode; }
    void SetBlockMode(BOOL on) { m_blockMode = on; }

    // ---- properties of the current cell or block ----
    CString GetText() const;
    void SetText(const CString& text);
    CString GetValue() const;
    void SetValue(const CString& value);
    BOOL GetLock() const;
    void SetLock(BOOL locked);
    COLORREF GetBackColor() const;
    void SetBackColor(COLORREF color);
    COLORREF GetForeColor() const;
    void SetForeColor(COLORREF color);
    long GetCellType() const;
    void SetCellType(long type);
    long GetTypeHAlign() const;
    void SetTypeHAlign(long align);
    long GetTypeVAlign() const;
    void SetTypeVAlign(long align);
    short GetTypeFloatDecPlaces() const;
    void SetTypeFloatDecPlaces(short decimals);
    double GetTypeFloatMin() const;
    void SetTypeFloatMin(double v);
    double GetTypeFloatMax() const;
    void SetTypeFloatMax(double v);
    short GetTypeMaxEditLen() const;
    void SetTypeMaxEditLen(short bytes);
    BOOL GetTypeNumberText() const;
    void SetTypeNumberText(BOOL on);
    CString GetCellTag() const;
    void SetCellTag(const CString& tag);
    // A text shown when the mouse rests on the cell (empty: none).
    CString GetCellTip() const;
    void SetCellTip(const CString& tip);
    CString GetTypeButtonText() const;
    void SetTypeButtonText(const CString& text);
    COLORREF GetTypeButtonTextColor() const;
    void SetTypeButtonTextColor(COLORREF color);
    short GetTypeComboBoxCurSel() const;
    void SetTypeComboBoxCurSel(short index);
    short GetTypeComboBoxIndex() const;
    void SetTypeComboBoxIndex(short index);
    CString GetTypeComboBoxList() const;
    // Index -1: the tab-separated list replaces the items; otherwise it
    // replaces the item at the index.
    void SetTypeComboBoxList(const CString& list);
    void SetColHidden(BOOL hidden);
    BOOL GetColHidden() const { return IsColHidden(m_col); }
    void SetRowHidden(BOOL hidden);
    BOOL GetRowHidden() const { return IsRowHidden(m_row); }
    // Tab-separated text of the current block (rows end in a line feed).
    CString GetClip() const;
    void SetClip(const CString& text);

    // ---- grid-wide properties ----
    long GetActiveCol() const { return m_activeCol; }
    void SetActiveCol(long col) { SetActiveCell(col, m_activeRow); }
    long GetActiveRow() const { return m_activeRow; }
    void SetActiveRow(long row) { SetActiveCell(m_activeCol, row); }
    BOOL GetAutoClipboard() const { return m_autoClipboard; }
    void SetAutoClipboard(BOOL on) { m_autoClipboard = on; }
    // The last row that holds a non-empty data cell; 0 when none.
    long GetDataRowCnt() const;
    BOOL GetEditMode() const { return m_editMode; }
    COLORREF GetLockBackColor() const { return m_lockBack; }
    void SetLockBackColor(COLORREF color);
    COLORREF GetSelBackColor() const { return m_selBack; }
    void SetSelBackColor(COLORREF color);
    COLORREF GetGridColor() const { return m_gridColor; }
    void SetGridColor(COLORREF color);
    COLORREF GetGrayAreaBackColor() const { return m_grayBack; }
    void SetGrayAreaBackColor(COLORREF color);
    BOOL GetReDraw() const { return m_reDraw; }
    void SetReDraw(BOOL on);
    // 2: Enter moves to the next row; 0: it stays.
    short GetEditEnterAction() const { return m_enterAction; }
    void SetEditEnterAction(short action) { m_enterAction = action; }
    // The grid takes no edits at all (a read-only look).
    BOOL GetProtect() const { return m_protect; }
    void SetProtect(BOOL on);
    long GetOperationMode() const { return m_operationMode; }
    void SetOperationMode(long mode);
    long GetSelectBlockOptions() const { return m_selectOptions; }
    void SetSelectBlockOptions(long options) { m_selectOptions = options; }
    BOOL GetOption(short index) const;
    void SetOption(short index, BOOL on);
    bool EventsEnabled() const { return m_events; }

    long GetSelBlockCol() const { return m_sel.col; }
    long GetSelBlockCol2() const { return m_sel.col2; }
    long GetSelBlockRow() const { return m_sel.row; }
    long GetSelBlockRow2() const { return m_sel.row2; }

    // ---- methods ----
    // Empties the texts of the block (data only: types, locks and colours
    // stay).
    void ClearRange(long col, long row, long col2, long row2, BOOL dataOnly = TRUE);
    // The selection (or the active cell) to the clipboard as tab text.
    BOOL ClipboardCopy();
    // Copies, then empties the unlocked cells of the selection.
    BOOL ClipboardCut();
    // The clipboard's tab text into the cells from the selection's first
    // cell; locked cells, cells beyond the grid and number cells the text
    // does not fit (one message tells the first) keep theirs; each pasted
    // cell fires Change.
    BOOL ClipboardPaste();
    BOOL DeleteRows(long row, long count);
    // count empty rows before row; the rows pushed beyond the last go.
    BOOL InsertRows(long row, long count);
    BOOL GetSelection(long index, long* col, long* row, long* col2, long* row2) const;
    void SetActiveCell(long col, long row);
    void SetSelection(long col, long row, long col2, long row2);
    void Refresh();
    int GetRepaintCount() const { return m_repaints; }

    // ---- events ----
    std::function<void(long col, long row, long col2, long row2)> OnBlockSelected;
    std::function<void(long col, long row, short state)> OnButtonClicked;
    std::function<void(long col, long row)> OnChange;
    std::function<void(long col, long row)> OnClick;
    std::function<void(long col, long row, long newCol, long newRow, BOOL& cancel)> OnLeaveCell;
    std::function<void(long col, long row, long col2, long row2, long curCol, long curRow)> OnSelChange;
    std::function<void(short& keyCode, short shift)> OnKeyDown;
    std::function<void(short button, short shift, long x, long y)> OnMouseDown;
    std::function<void(long col, long row, short mode, BOOL changeMade)> OnEditModeChanged;

    // ---- what the user does (called by the view, and by tests) ----
    // Moves the active cell; the LeaveCell handler may cancel. True when
    // the active cell moved.
    bool UserMoveTo(long col, long row);
    // Selects a block with the active cell at (curCol, curRow).
    void UserSelect(long col, long row, long col2, long row2, long curCol, long curRow);
    // A typed entry: refused (false) in a locked or protected cell, or when
    // a number cell's (or a number-text cell's) text is not a number in
    // range or breaks NumberRule,
    // which the user is told in a message box while the cell keeps its
    // value; the text is cut to the maximum edit length; fires Change.
    bool UserEdit(long col, long row, const CString& text);
    bool CanEdit(long col, long row) const;
    // Why an entry of a number cell is refused (a text that is no number,
    // a number outside the cell's range, or NumberRule's answer, with
    // EntryNote's word below it); empty
    // when it is taken, and for every entry of other cells.
    CString EntryRefusal(long col, long row, const CString& text) const;
    // The dialog's own rule for numbers typed or pasted into its grid, beyond
    // the cells' ranges: given the number as the cell keeps it (rounded to
    // its decimals), the message that refuses it, or an empty text.
    std::function<CString(long col, long row, double value)> NumberRule;
    // The dialog's word on what a cell holds and why, told under every
    // refusal of an entry there (empty: nothing more is said).
    std::function<CString(long col, long row)> EntryNote;
    void UserClick(long col, long row);
    // A check cell toggles, a button cell fires ButtonClicked.
    void UserPress(long col, long row);
    // Returns the key after the handler (0: eaten).
    short UserKeyDown(short keyCode, short shift);
    void UserMouseDown(short button, short shift, long x, long y);
    void UserEditMode(long col, long row, bool open, bool changeMade);

    // ---- rows made on demand ----
    // A list of very many rows (a million circles) keeps no cells of its
    // own: every data row shares one row of properties, which the block
    // writes of the rows set, and the source gives a cell its text and
    // colours whenever it is read. Rows can then be neither inserted nor
    // deleted. An empty source returns the grid to rows of its own (empty).
    using RowSource = std::function<void(long col, long row, SpreadCell& cell)>;
    void SetRowSource(RowSource source);
    bool HasRowSource() const { return bool(m_source); }
    // The cells shown changed (a source's data): the view reads them again.
    void CellsChanged() { NotifyCells(); }

    // A cell's properties; null for an address outside the grid. A row of
    // the source is made afresh: the cell stays valid until the next call.
    const SpreadCell* CellAt(long col, long row) const;
    // The text a cell shows (number cells with their decimals).
    CString DisplayText(long col, long row) const;

    void SetListener(CSpreadListener* listener) { m_listener = listener; }
    CSpreadListener* GetListener() const { return m_listener; }

private:
    struct Block
    {
        long col = 1, row = 1, col2 = 1, row2 = 1;
    };
    long ColIndex(long col) const; // -1 outside
    long RowIndex(long row) const;
    SpreadCell* At(long col, long row);
    // Runs f on every cell that a property write addresses; a write to whole
    // columns also sets the format that rows made later in them take.
    void ForTarget(const std::function<void(SpreadCell&)>& f);
    // A row as it is made: each column's cell type and number format.
    std::vector<SpreadCell> NewRow() const;
    void ForBlock(long col, long row, long col2, long row2, const std::function<void(SpreadCell&)>& f);
    void Resize();
    void NotifyCells();
    void NotifyLayout();
    void NotifySelection();
    void FireChange(long col, long row);
    // The text a cell keeps for an entry (numbers with the cell's decimals,
    // texts cut to its length), or false with the refusal.
    bool TakeEntry(long col, long row, const CString& text, CString& kept, CString& refusal) const;
    // The selection, or the active cell, with whole lines made concrete.
    Block SelectionBlock() const;

    std::vector<std::vector<SpreadCell>> m_cells; // [row index][column index]
    std::vector<SpreadCell> m_colFormats; // [column index]: the format of new rows
    RowSource m_source;
    mutable SpreadCell m_made; // the last cell the source made
    std::vector<double> m_colWidths;
    std::vector<double> m_rowHeights;
    std::vector<char> m_colHidden;
    std::vector<char> m_rowHidden;
    std::vector<Span> m_spans;
    long m_maxCols = 4;
    long m_maxRows = 10;
    long m_headerRows = 1;
    long m_headerCols = 1;
    long m_visibleRows = 0;
    long m_col = 1, m_col2 = 1, m_row = 1, m_row2 = 1;
    BOOL m_blockMode = FALSE;
    long m_activeCol = 1, m_activeRow = 1;
    Block m_sel;
    COLORREF m_lockBack = SS_DEFAULT_COLOR;
    COLORREF m_selBack = SS_DEFAULT_COLOR;
    COLORREF m_gridColor = RGB(192, 192, 192);
    COLORREF m_grayBack = RGB(128, 128, 128);
    long m_operationMode = SS_OP_MODE_NORMAL;
    long m_selectOptions = 0;
    short m_enterAction = 0;
    BOOL m_autoClipboard = TRUE;
    BOOL m_editMode = FALSE;
    BOOL m_reDraw = TRUE;
    BOOL m_protect = FALSE;
    bool m_events = true;
    bool m_recalc = true;
    bool m_pendingCells = false;
    bool m_pendingLayout = false;
    int m_repaints = 0;
    CSpreadListener* m_listener = nullptr;
};
