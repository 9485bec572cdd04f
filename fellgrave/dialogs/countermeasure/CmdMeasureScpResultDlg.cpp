/*
 * Shows the results of a sand-compaction-pile countermeasure on two tabbed pages and takes back
 * the choices and cells that can be changed there. SetManageCore has to run before the dialog is
 * created: it binds the core, recalculates the measure and has the design-strength rows built.
 * InitPage then makes two instances of one page class, whose index decides which grid is shown.
 * Values go from the measure's scp and scpRes blocks to the screen through SetDlgData and
 * RefreshPage, and come back through StorePage and StoreGrid.
 */
#include "dialogs/countermeasure/CmdMeasureScpResultDlg.h"

#include "countermeasure/scp/PrmMesScpRes.h"
#include "dialogs/countermeasure/ScpPhiChoice.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefGroundHelpDlg.h"
#include "dialogs/reference/RefNdetailDlg.h"
#include "dialogs/reference/RefScpResultTankaDlg.h"
#include "dialogs/reference/RefSoilGridLayout.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/Case.h"
#include "model/Data.h"
#include "model/ManageCore.h"
#include "stage/DspExmData.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <QWidget>
#include <algorithm>

namespace {

// The dialog may be this much shorter than its template, in pixels.
constexpr int kScpResultShrink = 240;
// The grids leave this much of the page's height, in pixels, to the
// controls above and below them.
constexpr int kScpResultGridMargin = 70;
// The average N and the friction angle of the design-strength grid.
constexpr long kScpAverageCol = 15;
constexpr long kScpPhiCol = 16;

// The index is the value kept in faiFormula: CheckFormula ticks button IDC_PHI_FIRST + i for
// formula i. Stored 1 therefore means √(20N) + 15, and reordering the list would change the
// meaning of stored choices.
const char16_t* const kScpPhiTexts[] = {u"φ ＝ 4.8logN1 + 21", u"φ ＝ √(20N) + 15", u"φ ＝ √(12N) + 15",
    u"φ ＝ √(12N) + 20", u"φ ＝ √(12N) + 25", u"φ ＝ 4.8logN1 + 23"};

bool ScpResultChecked(const CDialog* dialog, int id) { return dialog->IsDlgButtonChecked(id) == BST_CHECKED; }

void ScpResultShow(CWnd* dialog, int id, bool on)
{
    if (CWnd* w = dialog->GetDlgItem(id))
        w->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

void ScpResultEnable(CWnd* dialog, int id, bool on)
{
    if (CWnd* w = dialog->GetDlgItem(id))
        w->EnableWindow(on);
}

} // namespace

// ---- page

CCmdMeasureScpResultChildDlg::CCmdMeasureScpResultChildDlg(CWnd* parent, CCmdMeasureScpResultDlg* host, int pageIndex)
    : CDialog(IDD, parent)
    , m_host(host)
    , m_nPage(pageIndex)
{
    SetCommandHandler(IDC_SHOW_STRATA_ONLY, [this] { OnStrataOnly(); });
    SetCommandHandler(IDC_SHOW_N, [this] { OnDisplay(); });
    SetCommandHandler(IDC_SHOW_STRATA, [this] { OnDisplay(); });
    SetCommandHandler(IDC_N_GIVEN, [this] { OnNGiven(); });
    SetCommandHandler(IDC_PHI_GIVEN, [this] { OnPhiGiven(); });
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_FL_HELP, [this] { OnFlHelp(); });
    SetCommandHandler(IDC_N_HELP, [] {
        CRefCalcNDlg dlg;
        dlg.DoModal();
    });
}

CCmdMeasureScpResultChildDlg::~CCmdMeasureScpResultChildDlg() = default;

// Must be called before Create, because OnInitDialog passes m_nStandard to the setup of the
// strength grid. The page keeps the pointers but does not delete them.
void CCmdMeasureScpResultChildDlg::SetManageCore(CManageCore* core, int standardType, CCase* activeCase)
{
    m_pManageCore = core;
    m_nStandard = standardType;
    m_pCase = activeCase;
}

// Looked up at each call and not kept, so the page follows the case's selected measure. The result
// can be null, and callers test for it.
CPrmMeasure* CCmdMeasureScpResultChildDlg::Measure() const
{
    return m_pCase ? m_pCase->m_measures.GetSelMeasure() : nullptr;
}

// Finds the point the scp block refers to by its ID, where -1 stands for no point. It fills the
// ratio grid and gives the depth range of the detail view; the strength grid works on
// StrengthPoint, which comes from the results instead.
CPrmAnapack* CCmdMeasureScpResultChildDlg::BlockPoint() const
{
    const CPrmMeasure* m = Measure();
    if (!m || !m_pManageCore || m->scp.anaID == -1)
        return nullptr;
    return m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAtAnaID(m->scp.anaID);
}

CPrmAnapack* CCmdMeasureScpResultChildDlg::StrengthPoint() const
{
    const CPrmMeasure* m = Measure();
    return m ? m->scpRes.GetAnalyzeNByAs() : nullptr;
}

// Both pages are built from this one layout, so the controls of page 0 and page 1 overlap.
// RefreshPage hides those that do not belong to m_nPage; a control added here must also go into
// one of its lists, or it shows on both pages.
void CCmdMeasureScpResultChildDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(600, 250);
    // Page 0.
    t.Add(IDC_SHOW_STRATA_ONLY, ControlKind::CheckBox, CString(u"地層を表示する"), WS_TABSTOP, 6, 6, 80, 10);
    t.Add(IDC_DENSITY_NOTE, ControlKind::Static,
        CString(u"青字の Dr は締固めの上限 100%（e = emin）で頭打ち：その深度は採用した置換率に達しません"), 0, 96, 7,
        498, 10);
    t.Add(IDC_RATIO_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 6, 20, 588, 200);
    // Page 1.
    t.Add(IDC_DISPLAY_GROUP, ControlKind::GroupBox, CString(u"表示"), 0, 6, 0, 84, 27);
    t.Add(IDC_SHOW_N, ControlKind::CheckBox, CString(u"N値"), WS_TABSTOP, 12, 12, 34, 10);
    t.Add(IDC_SHOW_STRATA, ControlKind::CheckBox, CString(u"地層"), WS_TABSTOP, 50, 12, 34, 10);
    t.Add(IDC_FL_HELP_LABEL, ControlKind::Static, CString(u"FLの平均値の算出方法"), 0, 100, 13, 84, 10);
    t.Add(IDC_FL_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 186, 10, 14, 14);
    t.Add(IDC_N_HELP_LABEL, ControlKind::Static, CString(u"平均N値の求め方"), 0, 212, 13, 66, 10);
    t.Add(IDC_N_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 280, 10, 14, 14);
    t.Add(IDC_N_GIVEN, ControlKind::CheckBox, CString(u"N指定"), WS_TABSTOP, 310, 13, 40, 10);
    t.Add(IDC_PHI_GIVEN, ControlKind::CheckBox, CString(u"φ指定"), WS_TABSTOP, 354, 13, 46, 10);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細"), WS_TABSTOP, 544, 10, 50, 14);
    t.Add(IDC_STRENGTH_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 6, 31, 588, 190);
}

void CCmdMeasureScpResultChildDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_RATIO_GRID, m_ratioGrid);
    DDX_Control(dx, IDC_STRENGTH_GRID, m_strengthGrid);
    DDX_Control(dx, IDC_FL_HELP, m_flHelp);
    DDX_Control(dx, IDC_N_HELP, m_nHelp);
}

BOOL CCmdMeasureScpResultChildDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    RefLayoutChikanGrid(&m_ratioGrid);
    RefLayoutExmResultGrid(&m_strengthGrid);
    CDspExmData::PreControlExmResultData(&m_strengthGrid, m_nStandard);
    WriteStrengthHeaders(false);
    // Enter in an open cell moves to the next row.
    m_strengthGrid.SetEditEnterAction(2);
    m_strengthGrid.OnChange = [this](long col, long row) { OnCellEdited(col, row); };
    m_strengthGrid.OnKeyDown = [this](short& key, short) {
        if (key == VK_DELETE) {
            OnDeleteKey();
            key = 0;
        }
    };
    // m_nFlags holds two bits, 1 for N values and 2 for strata. With 3 all three boxes are ticked;
    // with 1 both strata boxes stay empty.
    CheckDlgButton(IDC_SHOW_STRATA_ONLY, (m_nFlags & 2) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHOW_N, (m_nFlags & 1) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHOW_STRATA, (m_nFlags & 2) ? BST_CHECKED : BST_UNCHECKED);
    m_flHelp.SetBitmaps(5073, 5072, false);
    m_nHelp.SetBitmaps(5073, 5072, false);
    return TRUE;
}

void CCmdMeasureScpResultChildDlg::WriteStrengthHeaders(bool useN1)
{
    // The N1 of the friction angle takes σ'v at 50 kN/m2 at the least; the
    // resistance beside it is the judgement's own, from σ'v as it is.
    SprSetText(&m_strengthGrid, 14, SS_HEADER2, CString(useN1 ? u"換算N値\n(φ用)\nN1" : u"N値\nN"));
    SprSetText(
        &m_strengthGrid, kScpAverageCol, SS_HEADER2, CString(useN1 ? u"換算N値\n(平均)\nN1" : u"N値\n(平均)\nN"));
    SprSetText(&m_strengthGrid, kScpPhiCol, SS_HEADER2, CString(u"内部\n摩擦角\nφ(°)"));
}

// Sets visibility first and data second, so that a page without a measure still shows the right
// controls. The grids are refilled from stored values, so typed cells have to pass through
// StoreGrid before a refresh that is to keep them.
void CCmdMeasureScpResultChildDlg::RefreshPage()
{
    CPrmMeasure* m = Measure();
    const bool strength = m_nPage == 1;
    const bool phi = !m_host->IsNoPhi();
    for (int id : {IDC_RATIO_GRID, IDC_SHOW_STRATA_ONLY})
        ScpResultShow(this, id, !strength);
    // Hidden up front, since the return for a missing measure would otherwise leave an earlier
    // note standing. It comes back below on page 0 when the results have a row at full density.
    ScpResultShow(this, IDC_DENSITY_NOTE, false);
    for (int id :
        {IDC_STRENGTH_GRID, IDC_DETAIL, IDC_DISPLAY_GROUP, IDC_SHOW_N, IDC_SHOW_STRATA, IDC_FL_HELP, IDC_FL_HELP_LABEL})
        ScpResultShow(this, id, strength);
    for (int id : {IDC_N_HELP, IDC_N_HELP_LABEL, IDC_N_GIVEN, IDC_PHI_GIVEN})
        ScpResultShow(this, id, strength && phi);
    // The columns are hidden, not removed, so the column numbers used elsewhere stay valid when φ
    // is not calculated.
    for (long col : {14L, kScpAverageCol, kScpPhiCol})
        SprSetColHidden(&m_strengthGrid, col, !phi);
    if (!m)
        return;
    CPrmMesScp& block = m->scp;
    CPrmMesScpRes& res = m->scpRes;
    CDspExmData::PreControlChikanData(&m_ratioGrid, block.design);
    ScpResultShow(this, IDC_DENSITY_NOTE, !strength && res.HasFullDensityRow());
    if (!strength) {
        if (CPrmAnapack* point = BlockPoint())
            CDspExmData::SetChikanData(&m_ratioGrid, point, &res.GetScpAsByAs(), block.design, m_nFlags,
                block.GetDepthUp(point), block.GetDepthDw(point), false);
        return;
    }
    CPrmAnapack* point = StrengthPoint();
    if (!point)
        return;
    CheckDlgButton(IDC_N_GIVEN, block.bInpN ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PHI_GIVEN, block.bInpFai ? BST_CHECKED : BST_UNCHECKED);
    // With false the rows are taken as they stand, typed values included; OnNGiven passes true to
    // get the calculated ones back.
    CDspSprData& rows = res.GetSprSoil(false);
    const bool useN1 = block.IsMtdUseN1();
    // The angles are worked out again on each fill of this grid, so a changed formula shows up.
    // With φ given this is skipped, as it would replace the typed angles.
    if (!block.bInpFai)
        res.SetFai(rows);
    WriteStrengthHeaders(useN1);
    // Only the cells the fill opens may be typed in, on every row.
    m_strengthGrid.SetMaxRows(rows.GetSize());
    // The lock comes before the fill; done afterwards, it would close the cells the fill has just
    // opened.
    SprSetBlockLock(&m_strengthGrid, SS_ALL, SS_ALL, SS_ALL, SS_ALL, true);
    CDspExmData::SetExmResultData(
        &m_strengthGrid, point, m_nStandard, rows, m_nFlags, useN1, block.bInpN == 1, block.bInpFai == 1);
}

// Takes the state of the two boxes into both blocks, then reads the cells back. The rows are
// matched by m_nFlags, which must still have the value the grid was filled with, so callers change
// the flags after this call. Page 0 has nothing to store and returns at once.
void CCmdMeasureScpResultChildDlg::StoreGrid()
{
    CPrmMeasure* m = Measure();
    if (m_nPage != 1 || !m)
        return;
    CPrmMesScp& block = m->scp;
    CPrmMesScpRes& res = m->scpRes;
    block.bInpN = res.bInpN = ScpResultChecked(this, IDC_N_GIVEN) ? 1 : 0;
    block.bInpFai = res.bInpFai = ScpResultChecked(this, IDC_PHI_GIVEN) ? 1 : 0;
    // Without the point the grid is empty: there is nothing to read back.
    if (!StrengthPoint())
        return;
    CDspSprData& rows = res.GetSprSoil(false);
    // With N given, φ is read too, whether typed or worked out from N in OnCellEdited. With φ
    // alone given, N stays as calculated. With neither, the rows are left untouched.
    if (block.bInpN) {
        CDspExmData::GetExmResultDataN(&m_strengthGrid, rows, m_nFlags, block.IsMtdUseN1());
        CDspExmData::GetExmResultDataFai(&m_strengthGrid, rows, m_nFlags);
    } else if (block.bInpFai) {
        CDspExmData::GetExmResultDataFai(&m_strengthGrid, rows, m_nFlags);
    }
}

// Both grids keep their place and width and take the page's height less the margin: a page 376
// pixels high gives grids of 306. At 70 pixels or less the height is 0, not negative.
void CCmdMeasureScpResultChildDlg::FitGrids()
{
    CRect client;
    GetClientRect(&client);
    for (int id : {IDC_RATIO_GRID, IDC_STRENGTH_GRID}) {
        const CRect r = GetDlgItemRect(this, id);
        const int height = std::max(0, int(client.Height()) - kScpResultGridMargin);
        if (CWnd* grid = GetDlgItem(id))
            grid->MoveWindow(CRect(r.left, r.top, r.right, r.top + height));
    }
}

void CCmdMeasureScpResultChildDlg::OnCellEdited(long col, long row)
{
    CPrmMeasure* m = Measure();
    if (!m || row < 1)
        return;
    const double value = SprGetDouble(&m_strengthGrid, col, row);
    SprSetDouble(&m_strengthGrid, col, row, value, col == kScpAverageCol ? 3 : 1, CString());
    // φ follows a typed average N only while N is given and φ is not; otherwise typed angles would
    // be overwritten. The cell is changed on screen here, and the stored rows wait for StoreGrid.
    if (col != kScpAverageCol || !m->scp.bInpN || m->scp.bInpFai)
        return;
    double phi = m->scpRes.CalcFai(value);
    // An angle that could not be worked out is passed on unrounded, since rounding could turn the
    // invalid marker into an ordinary number.
    if (IsValidValue(phi))
        phi = RoundToPitch(phi, 0.1);
    SprSetDouble(&m_strengthGrid, kScpPhiCol, row, phi, 1, CString());
}

// Clears cells only while φ is given and only within the φ column. A selection across columns,
// such as 15 to 16, is left alone.
void CCmdMeasureScpResultChildDlg::OnDeleteKey()
{
    const CPrmMeasure* m = Measure();
    if (!m || !m->scp.bInpFai)
        return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_strengthGrid, c1, r1, c2, r2);
    if (c1 != c2 || m_strengthGrid.GetActiveCol() != kScpPhiCol)
        return;
    SprClearRangeUnlocked(&m_strengthGrid, c1, r1, c2, r2);
}

BOOL CCmdMeasureScpResultChildDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        // An open cell editor is a child of the grid, so focus there counts as being in the grid.
        // FALSE lets Enter go on to the grid, which moves down a row. Elsewhere Enter moves to the
        // next control and is kept from the base class, where it could press the default button.
        const bool inGrid = focus == &m_strengthGrid || (focus && focus->GetParent() == &m_strengthGrid);
        if (inGrid)
            return FALSE;
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CCmdMeasureScpResultChildDlg::OnStrataOnly()
{
    // Page 0 has no N box, so the N bit stays set: 3 with strata, 1 without. Nothing is stored
    // first, because StoreGrid does nothing on this page.
    m_nFlags = ScpResultChecked(this, IDC_SHOW_STRATA_ONLY) ? 3 : 1;
    RefreshPage();
}

void CCmdMeasureScpResultChildDlg::OnDisplay()
{
    const CPrmMeasure* m = Measure();
    // Stored before m_nFlags changes, since the grid has to be read by the flags it was filled
    // with. While neither N nor φ is given there are no typed values to keep.
    if (m && (m->scp.bInpN || m->scp.bInpFai))
        StoreGrid();
    m_nFlags = (ScpResultChecked(this, IDC_SHOW_N) ? 1 : 0) + (ScpResultChecked(this, IDC_SHOW_STRATA) ? 2 : 0);
    RefreshPage();
}

void CCmdMeasureScpResultChildDlg::OnNGiven()
{
    CPrmMeasure* m = Measure();
    if (!m)
        return;
    // This also puts the new state of the box into scp.bInpN, which the test below relies on. When
    // the box has just been ticked, the N values on show become the first given ones.
    StoreGrid();
    if (!m->scp.bInpN) {
        // The calculated values come back, the typed φ stays while given.
        m->scpRes.GetSprSoil(true);
        // The rebuild has replaced the angles in the rows as well, but the grid has not been
        // refilled and still shows the typed ones. Reading it a second time puts them back, so
        // this must stay ahead of RefreshPage. With φ not given it reads nothing.
        StoreGrid();
    }
    RefreshPage();
}

void CCmdMeasureScpResultChildDlg::OnPhiGiven()
{
    // When the box is ticked, the angles on show are read into the rows and become the starting
    // values for typing. When it is cleared, the refresh works φ out again.
    StoreGrid();
    RefreshPage();
}

void CCmdMeasureScpResultChildDlg::OnDetail()
{
    CPrmAnapack* strength = StrengthPoint();
    CPrmAnapack* point = BlockPoint();
    const CPrmMeasure* m = Measure();
    if (!strength || !point || !m)
        return;
    // The detail view is given the point from the results, but its depth range is taken at the
    // block's own point, so both have to exist.
    CRefNdetailDetailDlg dlg;
    dlg.SetAnapack(m_pManageCore, strength, m->scp.GetDepthUp(point), m->scp.GetDepthDw(point), 16);
    dlg.DoModal();
}

void CCmdMeasureScpResultChildDlg::OnFlHelp()
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(u"FLの平均値の算出方法"));
    dlg.SetBitmap(5203, FALSE);
    dlg.DoModal();
}

// ---- result dialog

CCmdMeasureScpResultDlg::CCmdMeasureScpResultDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(IDC_RECOMPUTED, [this] { OnRatioChoice(); });
    SetCommandHandler(IDC_TARGET, [this] { OnRatioChoice(); });
    SetCommandHandler(IDC_NO_PHI, [this] { OnNoPhi(); });
    for (int id = IDC_PHI_FIRST; id <= IDC_PHI_LAST; ++id)
        SetCommandHandler(id, [this] { OnFormula(); });
    SetCommandHandler(IDC_PHI_HELP, [] { ShowReference(CString(u"内部摩擦角φの算出"), 247, false); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_COST, [this] {
        CRefScpResultTankaDlg dlg;
        dlg.SetManageCore(m_pManageCore);
        dlg.DoModal();
    });
    SetNotifyHandler(TCN_SELCHANGE, IDC_TAB, [this](NMHDR*, LRESULT*) { SelectPage(m_tab.GetCurSel()); });
}

// The windows are destroyed while the page objects still exist; the objects are freed with m_pages
// afterwards. A page whose Create failed has left an empty slot.
CCmdMeasureScpResultDlg::~CCmdMeasureScpResultDlg()
{
    for (auto& page : m_pages)
        if (page)
            page->DestroyWindow();
}

// BindCore comes before the calls that work through the core and the measure. The print switch
// goes on here and is taken off in OnOK and OnCancel. Without a core the standard falls back to 0.
void CCmdMeasureScpResultDlg::SetManageCore(CManageCore* core)
{
    m_nStandard = core ? core->m_Core.GetType() : 0;
    BindCore(core, false);
    SetPrintSwitch(1);
    RecalcMeasure();
    // The design-strength rows are built when first asked for: built now,
    // the copy taken at opening holds them and an OK without an edit
    // stays a cancel.
    if (m_pMeasure)
        m_pMeasure->scpRes.GetSprSoil(false);
}

CPrmMesScp* CCmdMeasureScpResultDlg::Block() const { return m_pMeasure ? &m_pMeasure->scp : nullptr; }

// Reads the box, not the block, so a click takes effect on the pages at the next refresh, and the
// box must be set before they are filled.
bool CCmdMeasureScpResultDlg::IsNoPhi() const { return ScpResultChecked(this, IDC_NO_PHI); }

void CCmdMeasureScpResultDlg::SetPrintSwitch(int on)
{
    if (m_pManageCore)
        m_pManageCore->m_Core.m_PrintInfo.bSCP = on;
}

void CCmdMeasureScpResultDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算結果"));
    t.SetStyle(WS_THICKFRAME);
    t.SetSize(620, 400);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 36, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 46, 7, 200, 13);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 256, 9, 24, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 282, 7, 331, 13);

    t.Add(-1, ControlKind::Static, CString(u"砂杭径    ds ="), 0, 7, 29, 58, 10);
    t.Add(IDC_DS, ControlKind::Edit, CString(), 0, 66, 27, 36, 13);
    t.Add(-1, ControlKind::Static, CString(u"(mm)"), 0, 105, 29, 22, 10);
    t.Add(-1, ControlKind::Static, CString(u"打設間隔"), 0, 136, 29, 36, 10);
    t.Add(IDC_INTERVAL, ControlKind::Edit, CString(), 0, 174, 27, 40, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 217, 29, 16, 10);
    t.Add(-1, ControlKind::Static, CString(u"置換率   as ="), 0, 7, 47, 58, 10);
    t.Add(IDC_ADOPTED, ControlKind::Edit, CString(), 0, 66, 45, 40, 13);
    t.Add(IDC_RECOMPUTED, ControlKind::RadioButton, CString(u"置換率(再計算)"), WS_GROUP | WS_TABSTOP, 14, 65, 76, 10);
    t.Add(IDC_RECOMPUTED_LABEL, ControlKind::Static, CString(u"as = As/x1{^2} ="), 0, 92, 64, 92, 12);
    t.Add(IDC_RECOMPUTED_VALUE, ControlKind::Edit, CString(), 0, 186, 63, 48, 13);
    t.Add(IDC_TARGET, ControlKind::RadioButton, CString(u"目標値"), 0, 14, 81, 76, 10);
    t.Add(IDC_TARGET_LABEL, ControlKind::Static, CString(u"as ="), 0, 92, 81, 92, 10);
    t.Add(IDC_TARGET_VALUE, ControlKind::Edit, CString(), 0, 186, 79, 48, 13);

    t.Add(-1, ControlKind::GroupBox, CString(u"内部摩擦角"), 0, 250, 24, 363, 72);
    t.Add(IDC_NO_PHI, ControlKind::CheckBox, CString(u"内部摩擦角φは算出しない"), WS_TABSTOP, 258, 36, 120, 10);
    t.Add(IDC_PHI_HELP, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 384, 34, 14, 14);
    // Three columns 118 units apart and two rows 16 apart: i = 4 lands at x = 258 + 118 = 376 and
    // y = 54 + 16 = 70. WS_GROUP on the first button separates the six from the ratio buttons. The
    // last is created though hidden, so loops over the group's IDs find a control for it.
    for (int i = 0; i < 6; ++i) {
        QWidget* radio = t.Add(IDC_PHI_FIRST + i, ControlKind::RadioButton, CString(kScpPhiTexts[i]),
            i == 0 ? WS_GROUP | WS_TABSTOP : 0, 258 + (i % 3) * 118, 54 + (i / 3) * 16, 112, 10);
        if (i == 5)
            radio->hide();
    }

    t.Add(IDC_TAB, ControlKind::Tab, CString(), WS_TABSTOP, 7, 100, 606, 276);
    t.Add(IDC_COST, ControlKind::PushButton, CString(u"内訳"), WS_TABSTOP, 395, 381, 52, 14);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 451, 381, 52, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 507, 381, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 561, 381, 52, 14);
}

void CCmdMeasureScpResultDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_TAB, m_tab);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
    DDX_Control(dx, IDC_DS, m_ds);
    DDX_Control(dx, IDC_INTERVAL, m_interval);
    DDX_Control(dx, IDC_ADOPTED, m_adopted);
    DDX_Control(dx, IDC_RECOMPUTED_VALUE, m_recomputed);
    DDX_Control(dx, IDC_TARGET_VALUE, m_target);
    DDX_Control(dx, IDC_RECOMPUTED_LABEL, m_recomputedLabel);
    DDX_Control(dx, IDC_PHI_HELP, m_phiHelp);
}

BOOL CCmdMeasureScpResultDlg::OnInitDialog()
{
    CCmdMeasureEditDlg::OnInitDialog();
    // InitPage must precede SetDlgData: it makes the pages that SetDlgData fills, and it may reset
    // bUseTargetAs, which decides the ratio button ticked there.
    InitPage();
    SetDlgData();
    UpdatePhiEnable();

    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // The width is fixed by giving it as both the lower and the upper limit. A window 700 pixels
    // high can shrink to 460 and grow to 10699.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(),
        window.Height() - kScpResultShrink, window.Width(), window.Height() + 9999);
    m_resize.AddCtrl(this, &m_tab, false, false, false, true, false);
    for (int id : {int(IDC_PRINT), int(IDOK), int(IDCANCEL)})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, false, true, false, false, true);
    SizePages();
    ShowPage();
    m_bInitialising = false;
    return TRUE;
}

void CCmdMeasureScpResultDlg::InitPage()
{
    for (CExpEdit* e : {&m_name, &m_remark, &m_ds, &m_interval, &m_adopted, &m_recomputed, &m_target})
        e->SetReadOnlyMode(true);
    m_ds.SetDoubleMode(4, 0, 0, 9999, BLANK_DOUBLE);
    m_interval.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_adopted.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_recomputed.SetDoubleMode(8, 3, 0, 9999.999, BLANK_DOUBLE);
    m_target.SetDoubleMode(8, 3, 0, 9999.999, BLANK_DOUBLE);
    m_recomputedLabel.SetMarkup(1);
    m_recomputedLabel.SetFontFrom(this);
    m_phiHelp.SetBitmaps(5073, 5072, false);

    m_tab.InsertItem(0, CString(u"改良後N値(N1)"));
    m_tab.InsertItem(1, CString(u"改良地盤の設計強度"));
    for (int i = 0; i < 2; ++i) {
        auto page = std::make_unique<CCmdMeasureScpResultChildDlg>(this, this, i);
        // Has to come before Create, which runs the page's OnInitDialog and needs the standard
        // there.
        page->SetManageCore(m_pManageCore, m_nStandard, m_pCase);
        // A page that cannot be made is left out; the dialog opens without it.
        if (!page->Create(page->GetTemplateId(), this))
            continue;
        page->ShowWindow(SW_HIDE);
        m_pages[size_t(i)] = std::move(page);
    }
    m_nCurrentPage = 0;
    m_tab.SetCurSel(0);

    CPrmMesScp* block = Block();
    if (!block)
        return;
    // With a given interval its ratio is the only one there is.
    if (block->bDasetuByChikan == 0) {
        block->bUseTargetAs = 0;
        for (int id : {IDC_TARGET_LABEL, IDC_TARGET_VALUE, IDC_TARGET})
            ScpResultEnable(this, id, false);
    }
    SetDlgItemText(IDC_RECOMPUTED, CScpPhiChoice::RecomputedText(block->bDasetuByChikan));
    m_recomputedLabel.SetText(CScpPhiChoice::RatioFormula(block->haichi));
    // The case conditions' kind: an embankment model needs φ for its
    // stability check after the improvement.
    if (m_pCase && m_pCase->m_prmCase.number == 0)
        ScpResultEnable(this, IDC_NO_PHI, false);
    if (CData::IsRefArch(m_nStandard))
        ScpResultShow(this, IDC_PHI_FIRST, false);
}

void CCmdMeasureScpResultDlg::SetDlgData()
{
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    const CPrmMesScp* block = Block();
    if (!block)
        return;
    const CPrmMesScpRes& res = m_pMeasure->scpRes;
    m_ds.SetDouble(block->ds);
    m_interval.SetDouble(res.dasetuX1);
    m_recomputed.SetDouble(res.chikan);
    m_target.SetDouble(res.targetAs);
    // The boxes are set before the refreshes and ShowRatio below, because the pages ask IsNoPhi
    // and ShowRatio reads the ratio button, neither looking at the block.
    CheckDlgButton(IDC_RECOMPUTED, block->bUseTargetAs == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TARGET, block->bUseTargetAs == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_NO_PHI, block->bNoFai ? BST_CHECKED : BST_UNCHECKED);
    CheckFormula(block->faiFormula);
    RefreshPage(0);
    RefreshPage(1);
    ShowRatio();
}

// A number outside the group leaves all its buttons clear, and StorePage would then store 0.
void CCmdMeasureScpResultDlg::CheckFormula(int formula)
{
    for (int i = 0; i <= IDC_PHI_LAST - IDC_PHI_FIRST; ++i)
        CheckDlgButton(IDC_PHI_FIRST + i, i == formula ? BST_CHECKED : BST_UNCHECKED);
}

void CCmdMeasureScpResultDlg::RefreshPage(int index)
{
    if (CCmdMeasureScpResultChildDlg* page = m_pages[size_t(index)].get())
        page->RefreshPage();
}

void CCmdMeasureScpResultDlg::ShowRatio()
{
    if (!m_pMeasure)
        return;
    const CPrmMesScpRes& res = m_pMeasure->scpRes;
    m_adopted.SetDouble(ScpResultChecked(this, IDC_RECOMPUTED) ? res.chikan : res.targetAs);
}

void CCmdMeasureScpResultDlg::UpdatePhiEnable()
{
    const bool on = !IsNoPhi();
    for (int id = IDC_PHI_FIRST; id < IDC_PHI_LAST; ++id)
        ScpResultEnable(this, id, on);
}

// An index other than 0 or 1 is ignored, such as the -1 a tab control returns for no selection.
// The tab is set only if it differs, so a call from its own notification does not set it again.
void CCmdMeasureScpResultDlg::SelectPage(int index)
{
    if (index < 0 || index > 1)
        return;
    m_nCurrentPage = index;
    if (m_tab.GetCurSel() != index)
        m_tab.SetCurSel(index);
    ShowPage();
}

// A page is filled again when it is brought forward, so it picks up changes made while it was
// hidden, such as φ being switched off with the other page in front.
void CCmdMeasureScpResultDlg::ShowPage()
{
    for (int i = 0; i < 2; ++i) {
        CCmdMeasureScpResultChildDlg* page = m_pages[size_t(i)].get();
        if (!page)
            continue;
        if (i == m_nCurrentPage) {
            page->ShowWindow(SW_SHOW);
            page->RefreshPage();
        } else {
            page->ShowWindow(SW_HIDE);
        }
    }
}

void CCmdMeasureScpResultDlg::SizePages()
{
    const CRect tab = GetDlgItemRect(this, IDC_TAB);
    for (auto& page : m_pages) {
        if (!page)
            continue;
        // (2, 22) inside the tab control, as large as it leaves below the tabs.
        page->MoveWindow(
            CRect(tab.left + 2, tab.top + 22, tab.left + 2 + tab.Width() - 6, tab.top + 22 + tab.Height() - 24));
        page->FitGrids();
    }
}

// Moves the host's choices into the block and then has the pages store theirs. If no formula
// button is ticked, formula 0 is stored.
void CCmdMeasureScpResultDlg::StorePage()
{
    CPrmMesScp* block = Block();
    if (!block)
        return;
    block->bUseTargetAs = ScpResultChecked(this, IDC_TARGET) ? 1 : 0;
    block->bNoFai = IsNoPhi() ? 1 : 0;
    int formula = 0;
    for (int i = 0; i <= IDC_PHI_LAST - IDC_PHI_FIRST; ++i)
        if (ScpResultChecked(this, IDC_PHI_FIRST + i)) {
            formula = i;
            break;
        }
    block->faiFormula = formula;
    for (auto& page : m_pages)
        if (page)
            page->StoreGrid();
}

void CCmdMeasureScpResultDlg::OnRatioChoice()
{
    CPrmMesScp* block = Block();
    if (!block)
        return;
    block->bUseTargetAs = ScpResultChecked(this, IDC_RECOMPUTED) ? 0 : 1;
    // Without a point nothing is recalculated, but the choice is kept in the block and ShowRatio
    // shows the matching ratio from the existing results.
    if (MeasurePoint()) {
        RecalcMeasure();
        RefreshPage(0);
        RefreshPage(1);
    }
    ShowRatio();
}

void CCmdMeasureScpResultDlg::OnNoPhi()
{
    if (CPrmMesScp* block = Block())
        block->bNoFai = IsNoPhi() ? 1 : 0;
    RefreshPage(m_nCurrentPage);
    UpdatePhiEnable();
}

void CCmdMeasureScpResultDlg::OnFormula()
{
    CPrmMesScp* block = Block();
    if (!block)
        return;
    int formula = -1;
    for (int i = 0; i <= IDC_PHI_LAST - IDC_PHI_FIRST && formula < 0; ++i)
        if (ScpResultChecked(this, IDC_PHI_FIRST + i))
            formula = i;
    const auto ask
        = [](const CString& question) { return AfxMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) == IDOK; };
    switch (CScpPhiChoice::Choose(*block, m_pMeasure->scpRes, formula, ask)) {
    // The click has already moved the tick, so a refusal has to put it back on the block's
    // formula. A formula that is taken affects φ, which page 1 alone shows, so the ratio page is
    // not refilled.
    case CScpPhiChoice::Refused:
        CheckFormula(block->faiFormula);
        break;
    case CScpPhiChoice::Taken:
        RefreshPage(1);
        break;
    case CScpPhiChoice::Unchanged:
        break;
    }
}

void CCmdMeasureScpResultDlg::OnPrint()
{
    // The preview works from the core, so the choices and typed cells have to be in the measure
    // first.
    StorePage();
    RunPrintPreview(*this, m_pManageCore);
}

void CCmdMeasureScpResultDlg::OnOK()
{
    SetPrintSwitch(0);
    // Must come before CloseOk, so that what is on screen is already in the measure when the
    // dialog closes.
    StorePage();
    CloseOk();
}

void CCmdMeasureScpResultDlg::OnCancel()
{
    SetPrintSwitch(0);
    CCmdMeasureEditDlg::OnCancel();
}
