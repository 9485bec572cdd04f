/*
 * Edits a working copy of the active case's display key, taken at opening and written back by
 * StoreKey only when it differs.
 */
#include "dialogs/section/ResultKeyDlg.h"

#include "model/Case.h"
#include "model/ManageCore.h"

void CResultKeyDlg::SetManageCore(CManageCore* core, int arc)
{
    m_pManageCore = core;
    m_nArc = arc == 1 ? 1 : 0;
}

// Looked up on each call, so it follows the active case; null without a core or an active case.
CPrmResult* CResultKeyDlg::Result() const
{
    CCase* active = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    return active ? &active->m_prmResult[m_nArc] : nullptr;
}

BOOL CResultKeyDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (const CPrmResult* result = Result())
        m_key.Copy(&result->keyShow);
    return TRUE;
}

void CResultKeyDlg::StoreKey()
{
    CPrmResult* result = Result();
    if (!result || m_key.IsSame(&result->keyShow)) {
        EndAndClose(IDCANCEL, 2);
        return;
    }
    result->keyShow.Copy(&m_key);
    result->keyShow.SetModify(true);
    EndAndClose(IDOK, 1);
}
