// The controller's slots, its open and close protocol and the recomputation
// shared by the command operations.
#include "stage/ManageStage.h"

#include "countermeasure/PrmMeasure.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Data.h"
#include "model/AppMessage.h"
#include "model/ManageCore.h"

#include <QWidget>

CManageStage::CManageStage() = default;

CManageStage::~CManageStage()
{
    // Each dialog goes before the next is touched; a dialog may hold another
    // slot's dialog as its owner, so the children (later slots) go first.
    for (size_t i = m_slots.size(); i-- > 0;)
        m_slots[i].reset();
}

CCase* CManageStage::GetActiveCase() const
{
    return m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

bool CManageStage::RaiseOpen(Slot slot) const
{
    CDialog* dlg = GetSlot(slot);
    if (!dlg)
        return false;
    dlg->ShowWindow(SW_SHOW);
    if (QWidget* w = CWidgetPeer::WidgetOf(dlg)) {
        w->raise();
        w->activateWindow();
    }
    return true;
}

void CManageStage::Release(Slot slot)
{
    // The close operation runs inside the dialog's own OK or Cancel handler:
    // the object goes now, its widget is freed back in the event loop.
    std::unique_ptr<CDialog> doomed = std::move(m_slots[size_t(slot)]);
    if (doomed)
        doomed->ShowWindow(SW_HIDE);
}

long CManageStage::CloseOnly(Slot slot, UINT result)
{
    Release(slot);
    return result == 1 ? 1 : 0;
}

bool CManageStage::IsVisible(Slot slot) const
{
    const CDialog* dlg = GetSlot(slot);
    return dlg && dlg->IsWindowVisible();
}

void CManageStage::SendMain(UINT message)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(message, 0, 0);
}

void CManageStage::NotBuilt() { AfxMessageBox(CString(u"未作成"), MB_OK); }

void CManageStage::HarbourNotJudged() { AfxMessageBox(CData::GetNoJudgementText(), MB_OK | MB_ICONINFORMATION); }

void CManageStage::recalcMeasure(int id)
{
    CCore& core = m_pManageCore->m_Core;
    core.m_CoreMeasure.m_CaseArray.RecalcParameters(UINT(id), &core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_CoreCommon,
        &m_pManageCore->m_Data, &core.m_EstyManager);
}

void CManageStage::calcSelMeasure(CCase* target)
{
    if (!target)
        return;
    CCore& core = m_pManageCore->m_Core;
    target->CalcSelMeasure(
        &core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_CoreCommon, &m_pManageCore->m_Data, &core.m_EstyManager);
}

bool CManageStage::checkMeasure()
{
    // The selected countermeasure is checked at its own analysis point; a
    // method without a point (mixing, sheet piles) passes its own check.
    CCase* active = GetActiveCase();
    const CPrmMeasure* measure = active ? active->m_measures.GetSelMeasure() : nullptr;
    if (!measure)
        return true;
    const CPrmMes* mes = measure->GetMes();
    CPrmAnapack* point = mes ? m_pManageCore->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAtAnaID(mes->anaID) : nullptr;
    CString message;
    if (measure->CheckMeasure(point, message))
        return true;
    AfxMessageBox(message, MB_OK);
    return false;
}

bool CManageStage::checkLiquidAll(bool planOnly)
{
    CStringArray names;
    m_pManageCore->CheckLiquidAll(planOnly, names);
    if (names.GetSize() == 0)
        return true;
    CString text(u"以下の解析地点の指定値が解除されます。\n");
    for (int i = 0; i < names.GetSize(); ++i)
        text += names.GetAt(i) + CString(u"\n");
    AfxMessageBox(text, MB_OK);
    return false;
}

void CManageStage::updateRef(int type)
{
    if (m_pManageCore->m_Core.GetType() != type)
        return;
    m_pManageCore->CalcLiquidAll(false, true);
    SendMain(WM_APP + 0x0A);
}
