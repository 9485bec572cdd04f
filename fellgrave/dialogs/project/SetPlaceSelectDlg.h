#pragma once
// CSetPlaceSelectDlg: the modal chooser of an analysis point. On OK the
// chosen point becomes the core's selected point. Its list is still to be
// built: the choice starts at the selected point and is set by SetChoice.
#include "dialogs/CommandDlg.h"
#include "model/ManageCore.h"

class CSetPlaceSelectDlg : public CCommandDlg
{
public:
    enum { IDD = 5147 };
    explicit CSetPlaceSelectDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    using CCommandDlg::SetManageCore;
    void SetManageCore(CManageCore* core, int mode)
    {
        m_pManageCore = core;
        m_nMode = mode;
        m_nChoice = core ? core->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray->GetSelIndex() : -1;
    }
    void SetChoice(int index) { m_nChoice = index; }

protected:
    void OnOK() override
    {
        if (m_pManageCore && m_nChoice >= 0)
            m_pManageCore->m_Core.m_CoreLiquid.m_pPrmAnalyzeArray->SetSelAnalyze(m_nChoice);
        CCommandDlg::OnOK();
    }

private:
    int m_nMode = -1;
    int m_nChoice = -1;
};
