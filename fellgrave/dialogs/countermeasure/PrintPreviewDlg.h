#pragma once
// The modal print dialogs that the result dialogs run before output:
// CPrintPreviewDlg (OK asks for output, IsWordOut tells Word from the
// printer) and CPrintInfoEntireDlg (on OK it has set the list print's
// motion switches). Their content is still to be built.
#include "dialogs/CommandDlg.h"

class CPrintPreviewDlg : public CCommandDlg
{
public:
    enum { IDD = 5052 };
    explicit CPrintPreviewDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    using CCommandDlg::SetManageCore;
    void SetManageCore(CManageCore* core, int mode)
    {
        m_pManageCore = core;
        m_nMode = mode;
    }
    int GetMode() const { return m_nMode; }
    BOOL IsWordOut() const { return m_bWordOut; }
    void SetWordOut(BOOL word) { m_bWordOut = word; }

private:
    int m_nMode = 0;
    BOOL m_bWordOut = FALSE;
};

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
