#pragma once
// CRefLiquidResultFigureDlg: the FL distribution figure of one analysis
// point. Modeless, the point owns it, and closing it sends 0x8006 with the
// point's index to the main window.
#include "dialogs/CommandDlg.h"

class CPrmAnapack;

class CRefLiquidResultFigureDlg : public CCommandDlg
{
public:
    enum { IDD = 5143, WM_CLOSE_FIGURE = 0x8006 };
    explicit CRefLiquidResultFigureDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    void SetAnapack(CManageCore* core, CPrmAnapack* point, int index)
    {
        m_pManageCore = core;
        m_pAnapack = point;
        m_nIndex = index;
    }
    void SetModal(bool modal)
    {
        m_bModal = modal;
        m_toMainWindow = true;
        SetCloseMessage(modal ? 0 : WM_CLOSE_FIGURE);
    }

protected:
    void OnOK() override { OnCancel(); }
    void OnCancel() override
    {
        if (m_bModal)
            EndDialog(IDCANCEL);
        else
            EndAndClose(IDCANCEL, WPARAM(m_nIndex));
    }

private:
    CPrmAnapack* m_pAnapack = nullptr;
    int m_nIndex = -1;
    bool m_bModal = true;
};
