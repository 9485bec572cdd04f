/*
 * Offers earthquake magnitudes for a calculation in two dialogs that share one table class. The
 * first dialog reads the grid's active row on OnOK. The second adds a fixed usual value and a pair
 * of radio buttons; these buttons hold the true choice, and m_nChoice is a copy refreshed by
 * ReadChoice. Code that changes m_nChoice itself must therefore call ShowChoice before
 * UpdateDisplay, which reads the buttons again. In both dialogs colour only shows the choice and
 * is not read back.
 */
#include "dialogs/reference/RefCommonMagnitudeDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

using refgrid::Cell;

namespace {

// The array has kRows entries, entry r - 1 filling grid row r. Extra entries would not compile,
// but missing ones would leave null texts, so kRows must change with the list.
const struct
{
    const char16_t* year;
    const char16_t* name;
    const char16_t* magnitude;
} kEarthquakes[CRefMagnitudeTable::kRows] = {
    {u"1923年", u"関東大震災", u"7.9"},
    {u"1933年", u"昭和三陸地震", u"8.1"},
    {u"1948年", u"福井地震", u"7.1"},
    {u"1964年", u"新潟地震", u"7.5"},
    {u"1968年", u"十勝沖地震", u"7.9"},
    {u"1978年", u"宮城県沖地震", u"7.4"},
    {u"1983年", u"日本海中部地震", u"7.7"},
    {u"1993年", u"北海道南西沖地震", u"7.8"},
    {u"1995年", u"阪神・淡路大震災", u"7.3"},
    {u"2003年", u"三陸南地震", u"7.0"},
    {u"2004年", u"新潟県中越地震", u"6.8"},
    {u"2007年", u"能登半島地震", u"6.9"},
    {u"2007年", u"新潟県中越沖地震", u"6.8"},
    {u"2008年", u"岩手宮城内陸地震", u"7.2"},
    {u"2011年", u"東日本大震災", u"9.0"},
};

// Both dialogs use the same list size and differ only in its top: it ends at 197 units in the
// first and at 231 in the second, just above the buttons.
void LayoutList(CDialogTemplate& t, int id, int y)
{
    t.Add(id, ControlKind::Grid, CString(), WS_TABSTOP, 7, y, 226, 190);
}

} // namespace

void CRefMagnitudeTable::InitGrid(CSpread7* g)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(kCols);
    g->SetMaxRows(kRows);
    g->SetColHeaderRows(1);
    // Without row headers the year, name and magnitude are the plain columns 1 to 3.
    g->SetRowHeaderCols(0);
    g->SetColWidth(1, 8);
    g->SetColWidth(2, 20);
    g->SetColWidth(3, 15);
    RefSetCells(
        g, {Cell {1, SS_HEADER, u"発生年"}, Cell {2, SS_HEADER, u"名称"}, Cell {3, SS_HEADER, u"マグニチュード (M)"}});
    for (long r = 1; r <= kRows; ++r) {
        SprSetText(g, 1, r, CString(kEarthquakes[r - 1].year));
        SprSetText(g, 2, r, CString(kEarthquakes[r - 1].name));
        SprSetText(g, 3, r, CString(kEarthquakes[r - 1].magnitude));
    }
    RefSetBlockAlign(g, 3, 1, 3, kRows, SS_ALIGN_CENTER);
    SprSetBlockLock(g, 1, 1, kCols, kRows, true);
    g->SetReDraw(TRUE);
}

// Goes over every row, so the row picked before turns black again; a row number outside the grid
// leaves all rows black.
void CRefMagnitudeTable::Highlight(CSpread7* g, long row)
{
    for (long i = 1; i <= g->GetMaxRows(); ++i)
        SprSetForeColor(g, SS_ALL, i, i == row ? refgrid::kPicked : refgrid::kText);
}

// Column 3 holds the magnitude as text, which is read as a number: row 1 gives 7.9.
double CRefMagnitudeTable::Magnitude(CSpread7* g, long row) { return SprGetDouble(g, 3, row); }

// ---- CRefCommonMagnitudeDlg

CRefCommonMagnitudeDlg::CRefCommonMagnitudeDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CRefCommonMagnitudeDlg::~CRefCommonMagnitudeDlg() = default;

void CRefCommonMagnitudeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"参考値： 主な地震のマグニチュード"));
    t.SetSize(240, 225);
    LayoutList(t, IDC_GRID, 7);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入する"), BS_DEFPUSHBUTTON | WS_TABSTOP, 125, 204, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 181, 204, 52, 14);
}

void CRefCommonMagnitudeDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CRefCommonMagnitudeDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    CRefMagnitudeTable::InitGrid(&m_grid);
    RefSetGridColors(&m_grid);
    // Replaces the heading set by InitGrid with one broken into two lines, so it has to follow
    // that call.
    SprSetText(&m_grid, 3, SS_HEADER, CString(u"マグニチュード\n(M)"));
    CRefMagnitudeTable::Highlight(&m_grid, 1);
    // The handler colours the row being entered; a new row of 0 or less keeps the present colours.
    // Capturing this is fine because m_grid is a member and goes with the dialog.
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) {
        if (newRow > 0)
            CRefMagnitudeTable::Highlight(&m_grid, newRow);
    };
    return TRUE;
}

BOOL CRefCommonMagnitudeDlg::PreTranslateMessage(MSG* msg)
{
    if (RefEnterMovesFocus(*this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefCommonMagnitudeDlg::OnOK()
{
    // With no active row the magnitude stays at -9e32 though the dialog still ends with IDOK, so a
    // caller should test the value as well as the result.
    if (const long row = m_grid.GetActiveRow(); row > 0)
        m_dMagnitude = CRefMagnitudeTable::Magnitude(&m_grid, row);
    EndDialog(IDOK);
}

// ---- CRefCommonMagnitude2019Dlg

CRefCommonMagnitude2019Dlg::CRefCommonMagnitude2019Dlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    // Either button leads to the same update, which finds out for itself which one is checked.
    // Their ids, 5476 and 5012, are not consecutive, so an id range can't serve here.
    SetCommandHandler(IDC_USUAL, [this] { UpdateDisplay(); });
    SetCommandHandler(IDC_LIST, [this] { UpdateDisplay(); });
}

CRefCommonMagnitude2019Dlg::~CRefCommonMagnitude2019Dlg() = default;

void CRefCommonMagnitude2019Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"参考値：マグニチュード"));
    t.SetSize(240, 250);
    t.Add(IDC_USUAL, ControlKind::RadioButton, CString(u"通常は"), WS_GROUP | WS_TABSTOP, 7, 10, 40, 10);
    t.Add(IDC_VALUE, ControlKind::Grid, CString(), WS_TABSTOP, 50, 7, 36, 15);
    t.Add(IDC_USE, ControlKind::Static, CString(u"を使用"), 0, 90, 10, 40, 10);
    t.Add(IDC_LIST, ControlKind::RadioButton, CString(u"主な地震のマグニチュード(参考)"), 0, 7, 28, 150, 10);
    LayoutList(t, IDC_GRID, 41);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入する"), BS_DEFPUSHBUTTON | WS_TABSTOP, 125, 236, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 181, 236, 52, 14);
}

void CRefCommonMagnitude2019Dlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_VALUE, m_value);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CRefCommonMagnitude2019Dlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_value.SetMaxCols(1);
    m_value.SetMaxRows(1);
    m_value.SetColHeaderRows(0);
    m_value.SetRowHeaderCols(0);
    m_value.SetColWidth(1, 5);
    // This text is only shown; OnOK hands back kUsual, so the two must be kept equal.
    SprSetText(&m_value, 1, 1, CString(u"7.5"));
    RefSetBlockAlign(&m_value, 1, 1, 1, 1, SS_ALIGN_CENTER);
    SprSetLock(&m_value, 1, 1, true);
    m_value.SetLockBackColor(refgrid::kLockBack);
    CRefMagnitudeTable::InitGrid(&m_grid);
    RefSetGridColors(&m_grid);
    SprSetText(&m_grid, 3, SS_HEADER, CString(u"マグニチュード\n(M)"));
    // A click on the value cell chooses the usual value. ShowChoice must run before UpdateDisplay,
    // or the button still checked would set m_nChoice back to 1.
    m_value.OnClick = [this](long, long) {
        m_nChoice = 0;
        ShowChoice();
        UpdateDisplay();
    };
    // While the usual value is chosen the list stays black, even if its active cell moves.
    m_grid.OnLeaveCell = [this](long, long, long, long newRow, BOOL&) {
        if (newRow > 0 && m_nChoice == 1)
            CRefMagnitudeTable::Highlight(&m_grid, newRow);
    };
    m_nChoice = 0;
    ShowChoice();
    UpdateDisplay();
    return TRUE;
}

BOOL CRefCommonMagnitude2019Dlg::PreTranslateMessage(MSG* msg)
{
    if (RefEnterMovesFocus(*this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

// Everything but a checked list button counts as the usual value, including no checked button at
// all.
void CRefCommonMagnitude2019Dlg::ReadChoice() { m_nChoice = IsDlgButtonChecked(IDC_LIST) == BST_CHECKED ? 1 : 0; }

void CRefCommonMagnitude2019Dlg::ShowChoice()
{
    // The buttons make one group: checking one clears the other.
    CheckDlgButton(m_nChoice == 1 ? IDC_LIST : IDC_USUAL, BST_CHECKED);
}

// Brings the colours in line with the buttons: the side in use gets the picked colour and normal
// background, the other goes black on the disabled background.
void CRefCommonMagnitude2019Dlg::UpdateDisplay()
{
    ReadChoice();
    const bool list = m_nChoice == 1;
    m_value.SetLockBackColor(list ? refgrid::kDisabledBack : refgrid::kLockBack);
    SprSetForeColor(&m_value, SS_ALL, SS_ALL, list ? refgrid::kText : refgrid::kPicked);
    m_grid.EnableWindow(list);
    m_grid.SetSelBackColor(list ? refgrid::kSelBack : refgrid::kDisabledBack);
    m_grid.SetLockBackColor(list ? refgrid::kLockBack : refgrid::kDisabledBack);
    // The other branch turned the whole list black, so the active row must be coloured anew when
    // the list is chosen again.
    if (list)
        CRefMagnitudeTable::Highlight(&m_grid, m_grid.GetActiveRow());
    else
        SprSetForeColor(&m_grid, SS_ALL, SS_ALL, refgrid::kText);
}

void CRefCommonMagnitude2019Dlg::OnOK()
{
    // The buttons decide what is handed back: the usual choice gives 7.5, the list with row 15
    // active gives 9.0.
    ReadChoice();
    if (m_nChoice == 1) {
        if (const long row = m_grid.GetActiveRow(); row > 0)
            m_dMagnitude = CRefMagnitudeTable::Magnitude(&m_grid, row);
    } else {
        m_dMagnitude = CRefMagnitudeTable::kUsual;
    }
    EndDialog(IDOK);
}
