/*
 * Turns mouse drags on the plan map into assignments of the selected analysis point to mesh
 * elements. While it is open, the core's element pointer leads to the copy held by
 * CGroundAssignEdit, so the map shows the edits before they are accepted. A drag runs through
 * Press, Drag and Release of that object, with the screen point converted by PlanMapPoint at each
 * step. OK copies the elements into the core's own array, Cancel drops them, and both go through
 * GiveBack so that the map stops using the copy.
 */
#include "dialogs/project/CmdHazardGroundDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/project/FormLayout.h"
#include "dialogs/project/GroundAssignEdit.h"
#include "dialogs/project/PlanMapPoint.h"
#include "dialogs/reference/RefHazardHelpDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "map/DataZoning.h"
#include "map/PrmElementArray.h"
#include "model/ManageCore.h"

namespace {

// The frame's message for a new selected analysis point.
constexpr UINT kNewSelectedPoint = 0x8002;

} // namespace

CCmdHazardGroundDlg::CCmdHazardGroundDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    , m_edit(std::make_unique<CGroundAssignEdit>())
{
    SetCommandHandler(IDC_POINT, [this] { OnChoosePoint(); });
    SetCommandHandler(IDC_HELP, [] { CRefMeshGroundDlg().DoModal(); });
    SetCommandHandler(IDC_NEAR_HELP, [] { CRefMeshNearPointDlg().DoModal(); });
}

// Defined here because the header only declares CGroundAssignEdit, and unique_ptr needs the
// complete type to delete it.
CCmdHazardGroundDlg::~CCmdHazardGroundDlg() = default;

void CCmdHazardGroundDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地盤の設定"));
    CFormLayout form(t, 60, 220, 20);
    form.Note(CString(u"地図上を左ボタンでドラッグすると、範囲内の要素に解析地点が設定されます。\n"
                      u"右ボタンでドラッグすると、範囲内の要素の設定が解除されます。"),
        2);
    const int top = form.Top();
    t.Add(0, ControlKind::Static, CString(u"解析地点"), 0, 7, top + 3, 60, 10);
    // The button has no caption of its own; ShowSelAnalyze gives it text and face colour.
    t.Add(IDC_POINT, ControlKind::PushButton, CString(), BS_OWNERDRAW | WS_TABSTOP, 71, top, 160, 16);
    // The upper "？" tells how meshes get their point automatically, the
    // lower one, beside the count, how a mesh's ground model is set.
    t.Add(IDC_NEAR_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, 235, top + 1, 14, 14);
    form.Gap(20);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, form.Width() - 21, form.Top() - 2, 14, 14);
    form.Note(CString(), 1, IDC_ASSIGNED);
    form.Finish();
}

void CCmdHazardGroundDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_POINT, m_point); }

BOOL CCmdHazardGroundDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pManageCore) {
        // The copy is filled before the core's pointer is turned to it, so the map never draws an
        // empty array in between.
        CCoreHazard& hazard = m_pManageCore->m_Core.m_CoreHazard;
        m_edit->Elements().Copy(&hazard.m_PrmElementArray, true);
        hazard.m_pPrmElementArray = &m_edit->Elements();
    }
    ShowSelAnalyze();
    ShowAssigned();
    Redraw();
    return TRUE;
}

// Needs a selected point; without a core, a point array or a selection the button turns white and
// says that nothing is selected.
void CCmdHazardGroundDlg::ShowSelAnalyze()
{
    const CPrmAnalyzeArray* points = m_pManageCore ? m_pManageCore->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray : nullptr;
    const CPrmAnapack* point = points ? points->GetSelAnalyze() : nullptr;
    if (!point) {
        m_point.SetWindowText(CString(u"（選択されていません）"));
        m_point.SetFaceColor(RGB(255, 255, 255), true);
        return;
    }
    const CCore& core = m_pManageCore->m_Core;
    const CCoreHazard& hazard = core.m_CoreHazard;
    // Prefers the legend the map is using now, which may be a working copy, and falls back on the
    // project's own. The button colour thus goes by the same legend as the map.
    const CDataZoning& legend = hazard.m_pDataZoning ? *hazard.m_pDataZoning : hazard.m_DataZoning;
    const int quake = core.m_ShowInfo.GetQuakeID(core.GetType());
    // The index counts from 0 and the label from 1, so index 4 shows as No.5.
    m_point.SetWindowText(FormatString(CString(u"No.%d  "), points->GetSelIndex() + 1) + point->Name());
    m_point.SetFaceColor(CGroundAssignEdit::PointColor(legend, *point, quake), true);
}

// The button is brought up to date before the frame hears of the new index. If the choice fails or
// is cancelled, neither happens.
void CCmdHazardGroundDlg::OnChoosePoint()
{
    int index = -1;
    if (!m_pManageCore || !ChoosePointInCore(m_pManageCore, index))
        return;
    ShowSelAnalyze();
    SendToMainWindow(kNewSelectedPoint, WPARAM(index));
}

void CCmdHazardGroundDlg::ShowAssigned()
{
    const CPrmElementArray& elements = m_edit->Elements();
    SetDlgItemText(IDC_ASSIGNED,
        FormatString(CString(u"解析地点を設定した要素: %d / %d"), m_edit->AssignedCount(), elements.GetValidSize()));
}

void CCmdHazardGroundDlg::LButtonDown(CDrawInfo* di, UINT, CPoint pt)
{
    if (!di || !m_pManageCore)
        return;
    // Assigning needs a selected point, so the drag is refused at its start rather than at the
    // button's release.
    if (!m_pManageCore->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray
        || !m_pManageCore->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray->IsSelAnalyze()) {
        AfxMessageBox(CString(u"解析地点が選択されていません。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_edit->Press(PlanMapPoint(di, pt), true);
}

// Taking points away needs no selected point, hence no such check here.
void CCmdHazardGroundDlg::RButtonDown(CDrawInfo* di, UINT, CPoint pt)
{
    if (di)
        m_edit->Press(PlanMapPoint(di, pt), false);
}

// Moves without a drag in progress are ignored.
void CCmdHazardGroundDlg::MouseMove(CDrawInfo* di, UINT, CPoint pt)
{
    if (di && m_edit->IsDragging())
        m_edit->Drag(PlanMapPoint(di, pt));
}

void CCmdHazardGroundDlg::LButtonUp(CDrawInfo* di, UINT, CPoint pt) { Release(di, pt, true); }

void CCmdHazardGroundDlg::RButtonUp(CDrawInfo* di, UINT, CPoint pt) { Release(di, pt, false); }

// During a left drag IsAssigning() is true, so letting go of the right button (assign = false)
// returns here and the drag goes on.
void CCmdHazardGroundDlg::Release(CDrawInfo* di, CPoint pt, bool assign)
{
    // A button ends only the drag it began.
    if (!di || !m_edit->IsDragging() || m_edit->IsAssigning() != assign)
        return;
    // The selection is read at release, not at the press; -1 stands for none, which a right drag
    // may well have.
    const CPrmAnalyzeArray* points = m_pManageCore ? m_pManageCore->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray : nullptr;
    const int index = points ? points->GetSelIndex() : -1;
    // The count and the map are refreshed only when the result is above 0.
    if (m_edit->Release(PlanMapPoint(di, pt), index) > 0) {
        ShowAssigned();
        Redraw();
    }
}

void CCmdHazardGroundDlg::Redraw()
{
    if (m_pManageCore)
        m_pManageCore->Invalidate();
}

// Must run before the base OnOK or OnCancel, which report the close: after that the dialog and its
// copy may go.
void CCmdHazardGroundDlg::GiveBack()
{
    if (m_pManageCore)
        m_pManageCore->SetPrmPtrHazard();
    Redraw();
}

void CCmdHazardGroundDlg::OnOK()
{
    if (m_pManageCore) {
        CPrmElementArray& own = m_pManageCore->m_Core.m_CoreHazard.m_PrmElementArray;
        // Copies and marks the array as modified only if something differs, and does so before
        // GiveBack turns the map to that array.
        if (!own.IsSame(&m_edit->Elements(), true)) {
            own.Copy(&m_edit->Elements(), true);
            own.SetModify(true);
        }
    }
    GiveBack();
    CCommandDlg::OnOK();
}

void CCmdHazardGroundDlg::OnCancel()
{
    GiveBack();
    CCommandDlg::OnCancel();
}
