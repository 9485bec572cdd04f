/*
 * Shows a table of seismic coefficients, lets the user pick one level 1 column and one level 2
 * column, and hands back both values for each ground type. The table class works on a bare grid
 * and turns button choices into column numbers; the dialog owns the grid and the radio buttons. A
 * click recolours the columns, and OnOK reads the same choices from the buttons again, so no copy
 * of the choice is kept. The grid has to be bound and filled before it is coloured or read.
 */
#include "dialogs/reference/RefCommonKhgDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

using refgrid::Cell;

namespace {

// One line per ground type, in the grid's column order. Columns 4 and 7 hold only the "～" between
// a lower and an upper bound.
const char16_t* const kValues[3][8] = {
    {u"0.16", u"0.15", u"0.60", u"～", u"0.70", u"0.40", u"～", u"0.50"},
    {u"0.20", u"0.15", u"0.70", u"～", u"0.80", u"0.40", u"～", u"0.50"},
    {u"0.24", u"0.15", u"0.40", u"～", u"0.60", u"0.40", u"～", u"0.50"},
};
constexpr long kLevel1Columns[2] = {1, 2};
// Grid columns count from 1 and skip the "～" columns, so choice 2 is column 6. Both lists must
// follow any change to kValues.
constexpr long kLevel2Columns[4] = {3, 5, 6, 8};

// The index of the checked button of a group; -1 when none is.
int Choice(const CDialog& d, int first, int last)
{
    // GetCheckedRadioButton gives 0 for no button. The ids of a group must be consecutive and in
    // the order of the choices: 5174 - 5172 = 2.
    const int id = d.GetCheckedRadioButton(first, last);
    return id == 0 ? -1 : id - first;
}

} // namespace

void CRefKhgTable::InitGrid(CSpread7* g)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(kCols);
    g->SetMaxRows(kRows);
    g->SetColHeaderRows(2);
    g->SetColWidth(SS_HEADER, 8);
    for (long c = 1; c <= kCols; ++c)
        g->SetColWidth(c, c == 4 || c == 7 ? 3 : 7);
    RefSetCells(g,
        {Cell {SS_HEADER, SS_HEADER, u"地盤種別", 1, 2}, Cell {1, SS_HEADER, u"地震動レベル1", 2, 1},
            Cell {3, SS_HEADER, u"地震動レベル2", 6, 1}, Cell {1, SS_HEADER2, u"地表面"},
            Cell {2, SS_HEADER2, u"基盤面"}, Cell {3, SS_HEADER2, u"地表面", 3, 1},
            Cell {6, SS_HEADER2, u"基盤面", 3, 1}, Cell {SS_HEADER, 1, u"Ⅰ種"}, Cell {SS_HEADER, 2, u"Ⅱ種"},
            Cell {SS_HEADER, 3, u"Ⅲ種"}});
    for (long r = 1; r <= kRows; ++r)
        for (long c = 1; c <= kCols; ++c)
            SprSetText(g, c, r, CString(kValues[r - 1][c - 1]));
    RefSetBlockAlign(g, 1, 1, kCols, kRows, SS_ALIGN_CENTER);
    SprSetBlockLock(g, 1, 1, kCols, kRows, true);
    g->SetReDraw(TRUE);
}

long CRefKhgTable::Level1Column(int choice) { return choice >= 0 && choice < 2 ? kLevel1Columns[choice] : -1; }

long CRefKhgTable::Level2Column(int choice) { return choice >= 0 && choice < 4 ? kLevel2Columns[choice] : -1; }

// Recolours all six value columns, so the column picked before turns black again; a level of -1
// matches none and leaves its columns black.
void CRefKhgTable::Highlight(CSpread7* g, int level1, int level2)
{
    for (int i = 0; i < 2; ++i)
        SprSetForeColor(g, kLevel1Columns[i], SS_ALL, i == level1 ? refgrid::kPicked : refgrid::kText);
    for (int i = 0; i < 4; ++i)
        SprSetForeColor(g, kLevel2Columns[i], SS_ALL, i == level2 ? refgrid::kPicked : refgrid::kText);
}

// Takes the numbers from the cells, not from kValues. Choices 0 and 3 give 0.16 and 0.50 for the
// first ground type.
void CRefKhgTable::Read(CSpread7* g, int level1, int level2, tagTYPEGROUND (&result)[3])
{
    const long col1 = Level1Column(level1);
    const long col2 = Level2Column(level2);
    for (long row = 1; row <= kRows; ++row) {
        if (col1 > 0)
            result[row - 1].dValue[0] = SprGetDoubleDef(g, col1, row, BLANK_DOUBLE);
        if (col2 > 0)
            result[row - 1].dValue[1] = SprGetDoubleDef(g, col2, row, BLANK_DOUBLE);
    }
}

CRefCommonKhgDlg::CRefCommonKhgDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    // The loop relies on the six button ids running without a gap from 5170 to 5175.
    for (int id = IDC_L1_SURFACE; id <= IDC_L2_BASE_HIGH; ++id)
        SetCommandHandler(id, [this] { Highlight(); });
}

CRefCommonKhgDlg::~CRefCommonKhgDlg() = default;

void CRefCommonKhgDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"参考値： 設計水平震度"));
    t.SetSize(300, 150);
    t.Add(0, ControlKind::Static, CString(u"設計水平震度の標準値"), 0, 7, 7, 200, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 19, 286, 64);
    t.Add(0, ControlKind::GroupBox, CString(u"レベル 1"), 0, 7, 88, 90, 36);
    t.Add(IDC_L1_SURFACE, ControlKind::RadioButton, CString(u"地表面"), WS_GROUP | WS_TABSTOP, 14, 100, 70, 10);
    t.Add(IDC_L1_BASE, ControlKind::RadioButton, CString(u"基盤面"), 0, 14, 111, 70, 10);
    t.Add(0, ControlKind::GroupBox, CString(u"レベル 2"), 0, 103, 88, 190, 36);
    // This WS_GROUP starts a second set of buttons, so that a level 2 choice does not clear the
    // level 1 choice.
    t.Add(
        IDC_L2_SURFACE_LOW, ControlKind::RadioButton, CString(u"地表面 (小)"), WS_GROUP | WS_TABSTOP, 110, 100, 80, 10);
    t.Add(IDC_L2_SURFACE_HIGH, ControlKind::RadioButton, CString(u"地表面 (大)"), 0, 110, 111, 80, 10);
    t.Add(IDC_L2_BASE_LOW, ControlKind::RadioButton, CString(u"基盤面 (小)"), 0, 200, 100, 80, 10);
    t.Add(IDC_L2_BASE_HIGH, ControlKind::RadioButton, CString(u"基盤面 (大)"), 0, 200, 111, 80, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入する"), BS_DEFPUSHBUTTON | WS_TABSTOP, 185, 129, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 241, 129, 52, 14);
}

void CRefCommonKhgDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CRefCommonKhgDlg::OnInitDialog()
{
    // The base call comes first, because m_grid must be bound to its control before it is filled.
    CCommandDlg::OnInitDialog();
    CRefKhgTable::InitGrid(&m_grid);
    SetGridColors();
    CheckRadioButton(IDC_L1_SURFACE, IDC_L1_BASE, IDC_L1_SURFACE);
    CheckRadioButton(IDC_L2_SURFACE_LOW, IDC_L2_BASE_HIGH, IDC_L2_SURFACE_LOW);
    // The choices 0 and 0 match the two buttons checked just above.
    CRefKhgTable::Highlight(&m_grid, 0, 0);
    return TRUE;
}

BOOL CRefCommonKhgDlg::PreTranslateMessage(MSG* msg)
{
    // TRUE means that the Enter key has been dealt with, so the base must not handle it again.
    if (RefEnterMovesFocus(*this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefCommonKhgDlg::SetGridColors() { RefSetGridColors(&m_grid); }

int CRefCommonKhgDlg::Level1Choice() const { return Choice(*this, IDC_L1_SURFACE, IDC_L1_BASE); }

int CRefCommonKhgDlg::Level2Choice() const { return Choice(*this, IDC_L2_SURFACE_LOW, IDC_L2_BASE_HIGH); }

void CRefCommonKhgDlg::Highlight() { CRefKhgTable::Highlight(&m_grid, Level1Choice(), Level2Choice()); }

void CRefCommonKhgDlg::OnOK()
{
    // The values are read while the buttons and the grid still exist; a cancelled dialog leaves
    // m_result as it was.
    CRefKhgTable::Read(&m_grid, Level1Choice(), Level2Choice(), m_result);
    EndDialog(IDOK);
}
