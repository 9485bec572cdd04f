/*
 * Binds a modeless dialog to the selected countermeasure of the active case, lets the derived
 * dialog edit the live list, and decides at closing whether the edits stay. BindCore must run
 * before OnInitDialog, because the backup is taken there from the bound list, and both the change
 * test and Cancel depend on that backup. The sizing handlers share two flags that tell a dragged
 * border from a single size change, so the derived layout runs after the drag and not at each step
 * of it.
 */
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"

#include "countermeasure/PrmMes.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/ManageCore.h"

CCmdMeasureEditDlg::CCmdMeasureEditDlg(UINT idd, CWnd* parent, UINT closeMessage)
    : CCommandDlg(idd, parent, closeMessage)
{
}

CCmdMeasureEditDlg::~CCmdMeasureEditDlg() = default;

// Each pointer is looked up through the one before it, so a missing core or case leaves the later
// ones null and the other methods test for that. A recalculation made here, before the backup is
// taken, does not count as an edit by the user.
void CCmdMeasureEditDlg::BindCore(CManageCore* core, bool recalc)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_pMeasures = m_pCase ? &m_pCase->m_measures : nullptr;
    m_pMeasure = m_pMeasures ? m_pMeasures->GetSelMeasure() : nullptr;
    if (recalc)
        RecalcMeasure();
}

bool CCmdMeasureEditDlg::IsListChanged() const { return m_pMeasures && !m_pMeasures->IsSame(&m_backup); }

BOOL CCmdMeasureEditDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pMeasures)
        m_backup.Copy(m_pMeasures);
    return TRUE;
}

void CCmdMeasureEditDlg::OnCancel()
{
    if (m_pMeasures)
        m_pMeasures->Copy(&m_backup);
    EndAndClose(IDCANCEL, 2);
}

void CCmdMeasureEditDlg::CloseOk()
{
    // OnCancel is virtual, so a derived dialog that restores more than the list does so on this
    // path too.
    if (!IsListChanged()) {
        OnCancel();
        return;
    }
    EndAndClose(IDOK, 1);
}

void CCmdMeasureEditDlg::RecalcMeasure()
{
    if (!m_pManageCore || !m_pCase || !m_pMeasure)
        return;
    CCore& core = m_pManageCore->m_Core;
    m_pMeasure->CalcMeasure(m_pCase->m_prmCase.number, &core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_CoreCommon,
        &m_pManageCore->m_Data, &core.m_EstyManager);
}

CPrmAnapack* CCmdMeasureEditDlg::MeasurePoint() const
{
    const CPrmMes* mes = m_pMeasure ? m_pMeasure->GetMes() : nullptr;
    if (!mes || !m_pManageCore || mes->anaID == -1)
        return nullptr;
    return m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAtAnaID(mes->anaID);
}

void CCmdMeasureEditDlg::SendRedraw() const
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}

void CCmdMeasureEditDlg::ShowNameAndRemark(int nameId, int remarkId)
{
    SetDlgItemText(nameId, m_pMeasure ? m_pMeasure->name : CString());
    SetDlgItemText(remarkId, m_pMeasure ? m_pMeasure->remark : CString());
}

bool CCmdMeasureEditDlg::ShowReference(const CString& title, UINT bitmap, bool offer)
{
    CRefCommonDlg dlg;
    dlg.SetTitle(title);
    dlg.SetBitmap(bitmap, offer ? TRUE : FALSE);
    return dlg.DoModal() == IDOK && offer;
}

void CCmdMeasureEditDlg::OnSizing(UINT edge, CRect* rect)
{
    CCommandDlg::OnSizing(edge, rect);
    if (m_bInitialising || m_resize.GetCount() == 0)
        return;
    m_bSizing = true;
    m_resize.Resize(*rect);
}

void CCmdMeasureEditDlg::OnCaptureChanged(CWnd* wnd)
{
    CCommandDlg::OnCaptureChanged(wnd);
    if (!m_bSizing)
        return;
    // Cleared before OnResized, so a capture change outside a drag, or a second one after it,
    // stops at the test above.
    m_bSizing = false;
    m_bSized = true;
    OnResized();
    Invalidate();
}

void CCmdMeasureEditDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    if (m_bInitialising || m_resize.GetCount() == 0)
        return;
    // A drag may end without a capture change: the last size step ends it.
    if (m_bSizing)
        OnCaptureChanged(nullptr);
    CRect window;
    GetWindowRect(&window);
    m_resize.Resize(window);
    OnResized();
    if (m_bSized) {
        m_bSized = false;
        Invalidate();
    }
}

void CCmdMeasureEditDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }
