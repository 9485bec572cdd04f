/*
 * Shows one analysis point's boring data in an 18-column grid and hands back three averages of the
 * active row. SetManageCore has to run first, because OnInitDialog takes the hidden columns and
 * the start width from the mode and unit-weight flag it stores. Fill draws the point m_nShownID;
 * OnPick changes that ID and OnShowN the display flags, and both then refill the grid and tell the
 * main window. OnOK copies the shown ID and the row's averages into the public members.
 */
#include "dialogs/reference/RefMeasureArwSoilBoringDlg.h"

#include "countermeasure/MeasureQuake.h"
#include "dialogs/project/SetPlaceSelectDlg.h"
#include "dialogs/reference/RefDlgSupport.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/ManageCore.h"
#include "stage/DspExmData.h"
#include "stage/SpreadHelpers.h"

namespace {

constexpr UINT kRedrawMessage = 0x800E;
// How far the window may shrink below its start height.
constexpr int kShorterBy = 240;
constexpr long kColumns = 18;

} // namespace

CRefMeasureArwSoilBoringDlg::CRefMeasureArwSoilBoringDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(IDC_PICK, [this] { OnPick(); });
    SetCommandHandler(IDC_SHOW_N, [this] { OnShowN(); });
}

CRefMeasureArwSoilBoringDlg::~CRefMeasureArwSoilBoringDlg() = default;

// A null core leaves m_pPoints null, and Fill then finds no point to show.
void CRefMeasureArwSoilBoringDlg::SetManageCore(CManageCore* core, int mode, int anaID, int unitWeights)
{
    m_pManageCore = core;
    m_pPoints = core ? &core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray : nullptr;
    m_nMode = mode;
    m_nShownID = anaID;
    m_nUnitWeights = unitWeights;
    m_bNarrowed = false;
}

// The two rules add up: MODE_FL without unit weights gives 9, 15, 16, 10, 11, 12, which leaves the
// FL columns 17 and 18 on view. An unknown mode hides no result column.
std::vector<long> CRefMeasureArwSoilBoringDlg::HiddenColumns(int mode, int unitWeights)
{
    std::vector<long> hidden;
    switch (mode) {
    case MODE_N:
        hidden = {13, 14, 15, 16, 17, 18};
        break;
    case MODE_FL:
        hidden = {9, 15, 16};
        break;
    case MODE_RL:
        hidden = {9, 17, 18};
        break;
    default:
        break;
    }
    if (!unitWeights)
        hidden.insert(hidden.end(), {10, 11, 12});
    return hidden;
}

// The amounts go with the columns that HiddenColumns removes, so a change there needs a matching
// change here. MODE_N gives 286 whatever the unit-weight flag is; the other modes give 0 with unit
// weights and 135 without.
int CRefMeasureArwSoilBoringDlg::WidthReduction(int mode, int unitWeights)
{
    if (mode == MODE_N)
        return 286;
    return unitWeights ? 0 : 135;
}

void CRefMeasureArwSoilBoringDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 560;
    const int cy = 300;
    t.SetCaption(CString(u"柱状図から入力"));
    t.SetSize(cx, cy);
    t.Add(-1, ControlKind::Static, CString(u"地点名"), 0, 7, 9, 28, 8);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 38, 7, 130, 12);
    t.Add(IDC_PICK, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 170, 6, 14, 14);
    t.Add(IDC_SHOW_N, ControlKind::CheckBox, CString(u"N値を表示する"), WS_TABSTOP, 192, 8, 70, 10);
    t.Add(IDC_KH_LABEL, ControlKind::Static, CString(u"設計水平震度：k{_hg} ＝"), 0, 270, 7, 80, 12);
    t.Add(IDC_KH, ControlKind::Static, CString(u"00.00"), 0, 352, 9, 30, 8);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 24, cx - 14, cy - 50);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 115, cy - 21, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 59, cy - 21, 52, 14);
}

void CRefMeasureArwSoilBoringDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_KH_LABEL, m_khLabel);
}

BOOL CRefMeasureArwSoilBoringDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_name.SetReadOnlyMode(true);
    m_grid.SetMaxCols(kColumns);
    m_grid.SetColHeaderRows(2);
    m_grid.SetRowHeight(SS_HEADER2, 40);
    CDspExmData::PreControlBoringData(&m_grid);
    SpanTwoHeaderRows(m_grid);
    m_grid.SetColWidth(1, 7);
    for (long c = 2; c <= kColumns; ++c)
        m_grid.SetColWidth(c, 7.5);
    // The unit-weight columns are shown first, whatever PreControlBoringData left them as, so that
    // the list from HiddenColumns alone decides which of them disappear.
    for (long c = 10; c <= 12; ++c)
        SprSetColHidden(&m_grid, c, false);
    for (long c : HiddenColumns(m_nMode, m_nUnitWeights))
        SprSetColHidden(&m_grid, c, true);
    SetMarkupLabels(*this, {&m_khLabel});
    Fill();

    const int reduction = WidthReduction(m_nMode, m_nUnitWeights);
    m_bNarrowed = reduction > 0;
    CRect window;
    GetWindowRect(&window);
    const int width = window.Width() - reduction;
    m_resize.RemoveAll();
    // The same width serves as lower and upper limit, so only the height can be changed by the
    // user. A window 1000 wide in MODE_FL without unit weights starts at 865 and stays there,
    // while its height may go from 240 below the start height to 9999 above it.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, width, window.Height() - kShorterBy,
        width, window.Height() + 9999);
    m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
    for (int id : {int(IDOK), int(IDCANCEL)})
        m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, true);
    // The size limits take the window to its narrower start.
    if (m_bNarrowed) {
        // The controls are laid out for the narrower rectangle and then the window itself is set
        // to it; SWP_NOMOVE keeps its top left corner, so the two zeros are ignored.
        m_resize.Resize(CRect(window.left, window.top, window.left + width, window.bottom));
        SetWindowPos(nullptr, 0, 0, width, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }
    return TRUE;
}

// With no point for m_nShownID the name, the coefficient and the grid keep what they showed
// before.
void CRefMeasureArwSoilBoringDlg::Fill()
{
    CPrmAnapack* point = m_pPoints ? m_pPoints->GetAtAnaID(m_nShownID) : nullptr;
    if (point) {
        m_name.SetText(point->Name());
        // The coefficient of the motion the grid's FL columns show.
        SetDlgItemText(IDC_KH, FormatDouble(point->Khg(CMeasureQuake::Slot(*point)), 2));
        // m_pManageCore needs no test here: a point comes out of m_pPoints, which SetManageCore
        // sets only from a core that is not null.
        CDspExmData::SetBoringData(&m_grid, point, m_pManageCore->m_Core.GetType(), m_nFlags);
    }
    UpdateData(FALSE);
}

// Changes only the shown point. m_nChosenID waits for OnOK, so cancelling this dialog after a pick
// hands back no new ID.
void CRefMeasureArwSoilBoringDlg::OnPick()
{
    CSetPlaceSelectDlg dlg;
    dlg.SetManageCore(m_pManageCore, m_nShownID);
    if (dlg.DoModal() != IDOK)
        return;
    m_nShownID = dlg.GetAnaID();
    Fill();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(kRedrawMessage, 0, 0);
}

void CRefMeasureArwSoilBoringDlg::OnShowN()
{
    // Bit 1 stays set in both cases; the check box switches bit 0, giving 3 with the N values and
    // 2 without.
    m_nFlags = IsDlgButtonChecked(IDC_SHOW_N) == BST_CHECKED ? 3 : 2;
    Fill();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(kRedrawMessage, 0, 0);
}

BOOL CRefMeasureArwSoilBoringDlg::PreTranslateMessage(MSG* msg)
{
    if (RefKeepsEscape(msg, &m_grid) || RefEnterMovesFocus(*this, msg, &m_grid, kEnterStaysOnOk | kEnterStaysOnGrid))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefMeasureArwSoilBoringDlg::OnOK()
{
    m_nChosenID = m_nShownID;
    const long row = m_grid.GetActiveRow();
    // All three averages are read whatever the mode, so some come from hidden columns: in MODE_N
    // columns 16 and 18 are hidden but still read.
    m_dAverageN = RefCellNumber(&m_grid, kAverageNCol, row);
    m_dAverageRL = RefCellNumber(&m_grid, kAverageRLCol, row);
    m_dAverageFL = RefCellNumber(&m_grid, kAverageFLCol, row);
    EndDialog(IDOK);
}

void CRefMeasureArwSoilBoringDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    RefResizeControls(*this, m_resize);
}

void CRefMeasureArwSoilBoringDlg::OnGetMinMaxInfo(MINMAXINFO* info) { RefTrackSizes(m_resize, info); }
