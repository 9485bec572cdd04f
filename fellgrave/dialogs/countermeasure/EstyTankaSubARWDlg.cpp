/*
 * Edits the sheet-pile materials and the wages of one estimate set on two tab pages. The host
 * gives both pages the same set, creates them hidden and shows one at a time, but it fills and
 * gathers both, whichever is visible. The material page writes straight into the catalogue rows by
 * position, so the catalogue must keep its rows and their order between filling and gathering. The
 * set has to be given to the host before its window is created, because that is when it is passed
 * on.
 */
#include "dialogs/countermeasure/EstyTankaSubARWDlg.h"

#include "countermeasure/estimate/EstyJouken.h"
#include "dialogs/countermeasure/ArwGrid.h"
#include "dialogs/reference/RefGrid.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <algorithm>

namespace {

// The decimals of the material grid's columns 3 to 10: W, h, t, the mass
// per square metre, I, Z, the mass per pile and the price.
constexpr short kEstyArwSteelDecimals[] = {0, 0, 1, 1, 0, 0, 1, 0};

} // namespace

// ---- material page

CEstyTankaSubArwSteelDlg::CEstyTankaSubArwSteelDlg(CWnd* parent)
    : CEstyTankaPage(IDD, parent)
{
}

// The steel pointer leads into the set itself, so the set must outlive the page and edits need no
// copying back.
void CEstyTankaSubArwSteelDlg::SetJouken(CEstyJouken* set)
{
    m_pJouken = set;
    m_pSteel = set ? &set->m_arw.m_steel : nullptr;
}

void CEstyTankaSubArwSteelDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(486, 220);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 4, 4, 478, 190);
}

void CEstyTankaSubArwSteelDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CEstyTankaSubArwSteelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ArwShapeGrid(m_grid, {10, 0, 2, 1, {3}, {22, 5, 6, 6, 6, 13, 12, 10, 10, 10}});
    // The last two numbers of an entry are its span in columns and rows: the dimensions heading
    // covers columns 3 to 5 above W, h and t, while the other headings in the upper row cover both
    // header rows.
    RefSetCells(&m_grid,
        {
            {1, SS_HEADER, u"呼び名", 1, 2},
            {2, SS_HEADER, u"記号", 1, 2},
            {3, SS_HEADER, u"寸法", 3, 1},
            {3, SS_HEADER2, u"W(mm)"},
            {4, SS_HEADER2, u"h(mm)"},
            {5, SS_HEADER2, u"t(mm)"},
            {6, SS_HEADER, u"質量\n(壁幅1m当り)\n(kg/m2)", 1, 2},
            {7, SS_HEADER, u"断面二次\nモーメント\nI\n(cm4/m)", 1, 2},
            {8, SS_HEADER, u"断面係数\n\nZ\n(cm3/m)", 1, 2},
            {9, SS_HEADER, u"質量\n(1枚当り)\n(kg/m)", 1, 2},
            {10, SS_HEADER, u"鋼材単価\n普通鋼材\n(円/ﾄﾝ)", 1, 2},
        });
    m_grid.SetRowHeight(SS_HEADER, 12);
    // The lower header row is the tall one because the merged headings run to four lines; they
    // have 12 + 36 = 48 in all.
    m_grid.SetRowHeight(SS_HEADER2, 36);
    return TRUE;
}

void CEstyTankaSubArwSteelDlg::SetDlgData()
{
    if (!m_pSteel)
        return;
    const long n = m_pSteel->GetSize();
    // The grid gets exactly one row per catalogue entry, with no spare row for additions.
    m_grid.SetMaxRows(n);
    // Row -1 addresses the whole column. The decimals are indexed from column 3: column 5, the
    // thickness, uses entry 2 and so shows one decimal.
    for (long c = 3; c <= 10; ++c)
        SprSetCellFloat(&m_grid, c, -1, kEstyArwSteelDecimals[c - 3], 0, 99999999);
    // The section type is the catalogue's own, not this page's.
    SprSetBlockLock(&m_grid, 2, -1, 2, -1, true);
    const CString blank;
    for (long r = 1; r <= n; ++r) {
        // Grid rows count from 1 and catalogue entries from 0.
        const tagMARW_STEEL& s = *m_pSteel->GetAt(int(r - 1));
        SprSetText(&m_grid, 1, r, s.strName);
        SprSetText(&m_grid, 2, r, s.GetTypeName());
        // This order has to agree with the headings, the decimals and the targets in GetDlgData;
        // changing one alone would put values into the wrong fields.
        const double values[] = {s.dW, s.dH, s.dT, s.dWallMass, s.dI, s.dZ, s.dPileMass, s.dPrice};
        for (long c = 3; c <= 10; ++c)
            SprSetDouble(&m_grid, c, r, values[c - 3], kEstyArwSteelDecimals[c - 3], blank);
    }
}

void CEstyTankaSubArwSteelDlg::GetDlgData()
{
    if (!m_pSteel)
        return;
    // The smaller count keeps both sides in range: with 12 entries and 10 grid rows, 10 are read
    // and the last two entries stay as they were.
    const long n = std::min(long(m_pSteel->GetSize()), long(m_grid.GetMaxRows()));
    for (long r = 1; r <= n; ++r) {
        tagMARW_STEEL& s = *m_pSteel->GetAt(int(r - 1));
        s.strName = SprGetText(&m_grid, 1, r);
        double* targets[] = {&s.dW, &s.dH, &s.dT, &s.dWallMass, &s.dI, &s.dZ, &s.dPileMass, &s.dPrice};
        // BLANK_DOUBLE is the fallback for a cell without a number, which keeps an empty cell
        // distinct from a zero. The section type is not read back at all.
        for (long c = 3; c <= 10; ++c)
            *targets[c - 3] = SprGetDoubleDef(&m_grid, c, r, BLANK_DOUBLE);
    }
}

BOOL CEstyTankaSubArwSteelDlg::PreTranslateMessage(MSG* msg)
{
    // Delete clears unlocked cells only, so the locked type column survives it.
    if (HandlePageKeys(msg, {&m_grid}))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// ---- tab host

CEstyTankaSubARWDlg::CEstyTankaSubARWDlg(CWnd* parent)
    : CEstyTankaPage(IDD, parent)
{
    SetNotifyHandler(TCN_SELCHANGE, IDC_TAB, [this](NMHDR*, LRESULT*) { SelectTab(m_tab.GetCurSel()); });
}

CEstyTankaSubARWDlg::~CEstyTankaSubARWDlg()
{
    // The windows are destroyed while the page objects still exist; the pointers are null if the
    // host was never created.
    if (m_pSteel)
        m_pSteel->DestroyWindow();
    if (m_pWages)
        m_pWages->DestroyWindow();
}

void CEstyTankaSubARWDlg::SetJouken(CEstyJouken* set)
{
    m_pJouken = set;
    m_pArw = set ? &set->m_arw : nullptr;
}

void CEstyTankaSubARWDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(500, 252);
    t.Add(IDC_TAB, ControlKind::Tab, CString(), WS_TABSTOP, 4, 4, 492, 244);
}

void CEstyTankaSubARWDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_TAB, m_tab); }

BOOL CEstyTankaSubARWDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tab.InsertItem(0, CString(u"材料費"));
    m_tab.InsertItem(1, CString(u"工賃"));
    m_pSteel = std::make_unique<CEstyTankaSubArwSteelDlg>(this);
    m_pWages = std::make_unique<CEstyTankaSubArwWagesDlg>(this);
    // Both pages need the set before anything fills them, since their SetJouken is called nowhere
    // else in the host.
    m_pSteel->SetJouken(m_pJouken);
    m_pWages->SetJouken(m_pJouken);
    m_pSteel->Create(CEstyTankaSubArwSteelDlg::IDD, this);
    m_pWages->Create(CEstyTankaSubArwWagesDlg::IDD, this);
    m_pSteel->ShowWindow(SW_HIDE);
    m_pWages->ShowWindow(SW_HIDE);
    m_nCurTab = 0;
    m_tab.SetCurSel(0);
    ShowTabPage();
    LayoutPages();
    // Until this is cleared OnSize does no layout, as size messages can arrive before the pages
    // exist. The first layout is therefore made by the direct call above.
    m_bFirstLayout = false;
    return TRUE;
}

void CEstyTankaSubARWDlg::SetDlgData()
{
    if (m_pSteel)
        m_pSteel->SetDlgData();
    if (m_pWages)
        m_pWages->SetDlgData();
}

void CEstyTankaSubARWDlg::GetDlgData()
{
    // The hidden page is gathered too, so edits made before switching tabs are not lost.
    if (m_pSteel)
        m_pSteel->GetDlgData();
    if (m_pWages)
        m_pWages->GetDlgData();
}

void CEstyTankaSubARWDlg::ShowTabPage()
{
    if (m_pSteel)
        m_pSteel->ShowWindow(m_nCurTab == 0 ? SW_SHOW : SW_HIDE);
    if (m_pWages)
        m_pWages->ShowWindow(m_nCurTab == 1 ? SW_SHOW : SW_HIDE);
}

void CEstyTankaSubARWDlg::LayoutPages()
{
    if (!m_pSteel || !m_pWages)
        return;
    const CRect tab = GetDlgItemRect(this, IDC_TAB);
    // The page lies inside the tab control with 22 pixels left at the top for the labels. A tab
    // control at (10, 10) of 500 by 300 gives a page from (12, 32) to (506, 307), that is 4 pixels
    // short of the right edge and 3 of the bottom.
    const CRect place(tab.left + 2, tab.top + 22, tab.left + 2 + tab.Width() - 6, tab.top + 22 + tab.Height() - 25);
    struct PageGrid
    {
        CDialog* page;
        CSpread7* grid;
        int spare;
    };
    for (const PageGrid& p :
        {PageGrid {m_pSteel.get(), &m_pSteel->Grid(), 47}, PageGrid {m_pWages.get(), &m_pWages->Grid(), 97}}) {
        p.page->MoveWindow(place);
        CRect client;
        p.page->GetClientRect(&client);
        const CRect grid = GetDlgItemRect(p.page, p.grid->GetDlgCtrlID());
        // Only the height follows the page; the grid keeps its position and width. A client height
        // of 300 gives the material grid 253 and the wage grid 203, and a page lower than its
        // spare gives 0 rather than a negative height.
        p.grid->SetWindowPos(
            nullptr, 0, 0, grid.Width(), std::max(0, int(client.Height()) - p.spare), SWP_NOMOVE | SWP_NOZORDER);
    }
}

void CEstyTankaSubARWDlg::SelectTab(int index)
{
    // Also turns away the -1 of a tab control without a selection.
    if (index < 0 || index > 1)
        return;
    // When the call comes from the tab's own notification the selection already matches; the test
    // serves calls that choose the tab from code.
    if (m_tab.GetCurSel() != index)
        m_tab.SetCurSel(index);
    m_nCurTab = index;
    ShowTabPage();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}

void CEstyTankaSubARWDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_bFirstLayout)
        return;
    // Drawing is held back while the pages and grids move, so the intermediate positions are not
    // painted.
    SetRedraw(FALSE);
    LayoutPages();
    SetRedraw(TRUE);
}

BOOL CEstyTankaSubARWDlg::PreTranslateMessage(MSG* msg)
{
    // No grids are listed, so Delete is left to the tab pages and only Enter can be taken here.
    if (HandlePageKeys(msg, {}))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}
