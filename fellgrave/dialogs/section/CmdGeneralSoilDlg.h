#pragma once
// CCmdGeneralSoilDlg: the soil conditions of the section's strata (mode 0,
// modal) or their RL values (mode 1, modeless, 0x81D1 with 1 or 0).
#include "dialogs/CommandDlg.h"

class CCmdGeneralSoilDlg : public CCommandDlg
{
public:
    enum { IDD = 6006, WM_CLOSE_DLG = 0x81D1 };
    enum { MODE_SOIL = 0, MODE_RL = 1 };
    explicit CCmdGeneralSoilDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, 0, 1, 0)
    {
    }
    void SetManageCore(CManageCore* core, int mode, bool handOver)
    {
        m_pManageCore = core;
        m_nMode = mode;
        m_bHandOver = handOver;
        SetCloseMessage(mode == MODE_RL ? WM_CLOSE_DLG : 0);
    }
    int GetMode() const { return m_nMode; }

private:
    int m_nMode = MODE_SOIL;
    bool m_bHandOver = false;
};
