/*
 * Shows a constant table in a locked grid; nothing is calculated or read back. LayoutDialog places
 * the controls and DoDataExchange ties m_grid to its control. OnInitDialog then fills the grid and
 * sets its colours.
 */
#include "dialogs/reference/RefRuDouroDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

namespace {

// A COLORREF holds blue, green, red from the high byte down, so this is a light cyan and the next
// a pale yellow.
constexpr COLORREF kRuSelBack = 0xFFFFDB;
constexpr COLORREF kRuLockBack = 0xCFFFFF;
constexpr long kRuCols = 6;
// The signs decide which row a bound belongs to: FL 0.6 is in the first row (ru 1), while 2.2 is
// shut out of the sixth by its ＜ and falls in the seventh (ru 0).
constexpr long kRuRows = 7;

// Lower bound, its sign, "FL", the upper sign, upper bound, ru.
const char16_t* const kRuTable[kRuRows][kRuCols] = {
    {u"", u"", u"FL", u"≤", u"0.6", u"1"},
    {u"0.6", u"＜", u"FL", u"≤", u"0.89", u"0.9"},
    {u"0.89", u"＜", u"FL", u"≤", u"0.96", u"0.7"},
    {u"0.96", u"＜", u"FL", u"≤", u"1.1", u"0.5"},
    {u"1.1", u"＜", u"FL", u"≤", u"1.45", u"0.3"},
    {u"1.45", u"＜", u"FL", u"＜", u"2.2", u"0.1"},
    {u"2.2", u"≤", u"FL", u"", u"", u"0"},
};

} // namespace

CRefRuDouroDlg::CRefRuDouroDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CRefRuDouroDlg::~CRefRuDouroDlg() = default;

void CRefRuDouroDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"道路土工基準 (FL－Δu/σ'vの関係図) の ruについて"));
    t.SetSize(230, 150);
    t.Add(-1, ControlKind::Static, CString(u"本ソフトでは、下表のFL値の範囲で ru を設定します。"), 0, 7, 7, 216, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 20, 216, 104);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 171, 129, 52, 14);
}

void CRefRuDouroDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CRefRuDouroDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    FillTable();
    SetGridColors();
    return TRUE;
}

void CRefRuDouroDlg::FillTable()
{
    CSpread7* g = &m_grid;
    g->SetReDraw(FALSE);
    g->SetMaxCols(kRuCols);
    g->SetMaxRows(kRuRows);
    g->SetColHeaderRows(1);
    g->SetRowHeaderCols(0);
    const double widths[kRuCols] = {7, 4, 5, 4, 7, 14};
    for (long c = 1; c <= kRuCols; ++c)
        g->SetColWidth(c, widths[c - 1]);
    // One heading spans the five columns that make up a range, which is why the next heading goes
    // to column 6.
    g->AddCellSpan(1, SS_HEADER, 5, 1);
    SprSetText(g, 1, SS_HEADER, CString(u"FL値の範囲"));
    SprSetText(g, 6, SS_HEADER, CString(u"Δu/σ'v = ru"));
    for (long r = 1; r <= kRuRows; ++r)
        for (long c = 1; c <= kRuCols; ++c)
            SprSetTextAlign(g, c, r, CString(kRuTable[r - 1][c - 1]), SS_ALIGN_CENTER);
    // Locks the whole table against typing, which also makes the lock colour of SetGridColors
    // apply to these cells.
    SprSetBlockLock(g, 1, 1, kRuCols, kRuRows, true);
    g->SetReDraw(TRUE);
}

void CRefRuDouroDlg::SetGridColors()
{
    m_grid.SetSelBackColor(kRuSelBack);
    m_grid.SetLockBackColor(kRuLockBack);
}
