#pragma once
// The modal unit-price dialog, given the core and the set (0 the defaults,
// 1 the project's).
#include "dialogs/CommandDlg.h"

class CEstyTankaMainDlg : public CCommandDlg
{
public:
    enum { IDD = 9001 };
    explicit CEstyTankaMainDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetEstyJouken(CManageCore* core, int mode)
    {
        m_pManageCore = core;
        m_nMode = mode;
    }
    int GetMode() const { return m_nMode; }

private:
    int m_nMode = 0;
};
