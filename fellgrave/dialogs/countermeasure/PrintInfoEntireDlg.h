#pragma once
// CPrintInfoEntireDlg: the modal print items of the list print of the
// result dialogs; on OK it has set the list print's motion switches. Its
// content is still to be built.
#include "dialogs/CommandDlg.h"

class CPrintInfoEntireDlg : public CCommandDlg
{
public:
    enum { IDD = 5053 };
    explicit CPrintInfoEntireDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    using CCommandDlg::SetManageCore;
    void SetManageCore(CManageCore* core, int mode)
    {
        m_pManageCore = core;
        m_nMode = mode;
    }

private:
    int m_nMode = 0;
};
