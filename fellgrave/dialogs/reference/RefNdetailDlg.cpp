/*
 * Shows two modal read-only grids for a sand-compaction-pile design: the re-judged point's
 * examination data and, one level deeper, its liquefaction details. RefFindScpRejudged supplies
 * the point and the improvement depths; CRefNdetailDlg asks it again at each fill, while
 * CRefNdetailDetailDlg works on the pointer and depths passed to SetAnapack. In both dialogs the
 * setter must run before the window opens, since OnInitDialog prepares the columns for the stored
 * type, and the check boxes only change m_nFlags and call Fill.
 */
#include "dialogs/reference/RefNdetailDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "countermeasure/PrmMeasure.h"
#include "dialogs/reference/RefMeasure.h"
#include "dialogs/reference/RefSoilGridLayout.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Data.h"
#include "model/ManageCore.h"
#include "stage/DspExmData.h"
#include "stage/ErrorListDlg.h"

namespace {

// Bit 4 of the fill flags: the results within the improvement only.
constexpr int kImprovedRange = 16;

// Escape never closes the detail tables; Enter moves on outside the grid.
bool DetailKeys(CDialog& dialog, CSpread7& grid, MSG* msg)
{
    if (PassEscapeToFocus(msg))
        return true;
    // Focus and edit mode are both tested, so that Enter is left to the grid during a cell edit
    // even when the focus is not on the grid itself.
    return CWnd::GetFocus() != &grid && !grid.GetEditMode() && EnterMovesToNextControl(&dialog, msg);
}

} // namespace

// Has three outcomes: no selected measure or no re-judged point gives null pointers and blank
// depths; a point whose measure names no known analysis point gives the point with blank depths;
// otherwise all four members are filled.
RefScpRejudged RefFindScpRejudged(CManageCore* core)
{
    RefScpRejudged r;
    // The two depths have no default in the struct, so they are blanked before the first return.
    r.top = r.bottom = BLANK_DOUBLE;
    CPrmMeasure* measure = RefSelectedMeasure(core);
    r.point = measure ? measure->scpRes.GetAnalyzeNByFL() : nullptr;
    if (!r.point)
        return r;
    const CPrmMes* mes = measure->GetMes();
    r.basePoint = mes ? core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAtAnaID(mes->anaID) : nullptr;
    if (r.basePoint) {
        // mes needs no test of its own, as basePoint is found only through it.
        r.top = mes->GetDepthUp(r.basePoint);
        r.bottom = mes->GetDepthDw(r.basePoint);
    }
    return r;
}

// ---- CRefNdetailDlg ----

CRefNdetailDlg::CRefNdetailDlg(CWnd* parent)
    : CRefResizableDlg(IDD, parent)
{
    SetCommandHandler(IDC_SHOW_N, [this] { OnShow(); });
    SetCommandHandler(IDC_SHOW_LAYERS, [this] { OnShow(); });
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
}

CRefNdetailDlg::~CRefNdetailDlg() = default;

void CRefNdetailDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_nType = core ? core->m_Core.GetType() : 0;
}

void CRefNdetailDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"N値詳細"));
    t.SetSize(560, 262);
    t.Add(0, ControlKind::GroupBox, CString(u"表示"), 0, 7, 3, 100, 26);
    t.Add(IDC_SHOW_N, ControlKind::CheckBox, CString(u"N値"), WS_TABSTOP, 14, 14, 40, 10);
    t.Add(IDC_SHOW_LAYERS, ControlKind::CheckBox, CString(u"地層"), WS_TABSTOP, 58, 14, 40, 10);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細"), WS_TABSTOP, 115, 12, 50, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 34, 546, 200);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 503, 241, 50, 14);
}

void CRefNdetailDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CRefNdetailDlg::OnInitDialog()
{
    CRefResizableDlg::OnInitDialog();
    m_grid.SetSelBackColor(refgrid::kSelBack);
    // Bit 0 of m_nFlags stands for the N values and bit 1 for the layers; the start value 3 ticks
    // both boxes.
    CheckDlgButton(IDC_SHOW_N, (m_nFlags & 1) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHOW_LAYERS, (m_nFlags & 2) ? BST_CHECKED : BST_UNCHECKED);
    RefLayoutExmGrid(&m_grid);
    CDspExmData::PreControlExmData(&m_grid, m_nType);
    Fill();
    BeginLayout(160);
    AddCtrl(&m_grid, false, false, false, true, true);
    AddCtrl(IDOK, false, true, false, false, false);
    SuspendWhileSizing(&m_grid);
    EndLayout();
    return TRUE;
}

// Looks the point up afresh instead of keeping it. Without a point the grid is left as it is. With
// both boxes ticked the flags passed on are 3 | 16 = 19, with the N values alone 1 | 16 = 17.
void CRefNdetailDlg::Fill()
{
    const RefScpRejudged r = RefFindScpRejudged(m_pManageCore);
    if (!r.point)
        return;
    CDspExmData::SetExmData(&m_grid, r.point, m_nType, m_nFlags | kImprovedRange, r.top, r.bottom, BLANK_DOUBLE);
}

void CRefNdetailDlg::OnShow()
{
    m_nFlags = (IsDlgButtonChecked(IDC_SHOW_N) ? 1 : 0) | (IsDlgButtonChecked(IDC_SHOW_LAYERS) ? 2 : 0);
    Fill();
}

void CRefNdetailDlg::OnDetail()
{
    const RefScpRejudged r = RefFindScpRejudged(m_pManageCore);
    // The base point is required here, though Fill does without it: its depths bound the range
    // that kImprovedRange asks for, and without it they would be blank.
    if (!r.point || !r.basePoint)
        return;
    CRefNdetailDetailDlg detail;
    detail.SetAnapack(m_pManageCore, r.point, r.top, r.bottom, kImprovedRange);
    detail.DoModal();
}

BOOL CRefNdetailDlg::PreTranslateMessage(MSG* msg)
{
    if (DetailKeys(*this, m_grid, msg))
        return TRUE;
    return CRefResizableDlg::PreTranslateMessage(msg);
}

// ---- CRefNdetailDetailDlg ----

CRefNdetailDetailDlg::CRefNdetailDetailDlg(CWnd* parent)
    : CRefResizableDlg(IDD, parent)
    , m_dTop(BLANK_DOUBLE)
    , m_dBottom(BLANK_DOUBLE)
{
    SetCommandHandler(IDC_SHOW_LAYERS, [this] { OnShowLayers(); });
}

CRefNdetailDetailDlg::~CRefNdetailDetailDlg() = default;

// The point is neither owned nor looked up again, so it must stay alive for as long as the dialog
// is open.
void CRefNdetailDetailDlg::SetAnapack(CManageCore* core, CPrmAnapack* point, double top, double bottom, int extraFlags)
{
    m_pManageCore = core;
    m_pPoint = point;
    m_dTop = top;
    m_dBottom = bottom;
    m_nExtra = extraFlags;
    m_nType = core ? core->m_Core.GetType() : 0;
}

int CRefNdetailDetailDlg::Narrowing(int type, bool correctsN)
{
    if (!CData::IsRefArch(type))
        return 0;
    return correctsN ? 55 : 178;
}

// Without a point the answer is false, so under the building standards Narrowing then gives 178
// and not 55.
bool CRefNdetailDetailDlg::CorrectsN() const { return m_pPoint && m_pPoint->SoilInspect().bUseCsb() != 0; }

void CRefNdetailDetailDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"詳細"));
    t.SetSize(620, 262);
    t.Add(IDC_SHOW_LAYERS, ControlKind::CheckBox, CString(u"地層を表示する"), WS_TABSTOP, 7, 9, 80, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 24, 606, 210);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, 563, 241, 50, 14);
}

void CRefNdetailDetailDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CRefNdetailDetailDlg::OnInitDialog()
{
    CRefResizableDlg::OnInitDialog();
    // True only when both hold: a building-standard type and a point that corrects N. Narrowing
    // below gets the two separately, because it tells three cases apart.
    const bool arch = CData::IsRefArch(m_nType) && CorrectsN();
    RefLayoutDetailGrid(&m_grid);
    CDspExmData::PreControlDetailData(&m_grid, m_nType, arch);
    CheckDlgButton(IDC_SHOW_LAYERS, (m_nFlags & 2) ? BST_CHECKED : BST_UNCHECKED);
    Fill();
    BeginLayout(160, Narrowing(m_nType, CorrectsN()));
    AddCtrl(&m_grid, false, false, true, true, true);
    AddCtrl(IDOK, true, true, false, false, false);
    SuspendWhileSizing(&m_grid);
    EndLayout();
    return TRUE;
}

// Needs a point but no core: without one the reference data is passed as null. The caller's extra
// flags are added at each fill, so they survive a change of the check box.
void CRefNdetailDetailDlg::Fill()
{
    if (!m_pPoint)
        return;
    CDataRef* ref = m_pManageCore ? m_pManageCore->GetDataRef() : nullptr;
    CDspExmData::SetDetailData(&m_grid, m_pPoint, m_nType, ref, m_nFlags | m_nExtra, m_dTop, m_dBottom);
}

void CRefNdetailDetailDlg::OnShowLayers()
{
    // Bit 0 stays set, as this dialog has no box for it; only the layer bit changes, giving 3 or
    // 1.
    m_nFlags = IsDlgButtonChecked(IDC_SHOW_LAYERS) ? 3 : 1;
    Fill();
}

BOOL CRefNdetailDetailDlg::PreTranslateMessage(MSG* msg)
{
    if (DetailKeys(*this, m_grid, msg))
        return TRUE;
    return CRefResizableDlg::PreTranslateMessage(msg);
}
