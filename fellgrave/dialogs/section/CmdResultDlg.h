#pragma once
// CCmdResultDlg: the slip-circle results of one stability set of the active
// case. So far it offers the print of the set's stability report ("印刷":
// the report's sections, then the preview, then the printer or Word through
// the main window), the set's section as a CAD file ("CAD出力") and
// "閉じる"; the result list, its calculation and its display settings are
// not there yet.
#include "dialogs/CommandDlg.h"

class CCmdResultDlg : public CCommandDlg
{
public:
    enum {
        IDD = 7015,
        IDC_PRINT = 7101,
        IDC_CAD = 7175,
    };
    explicit CCmdResultDlg(CWnd* parent = nullptr);
    using CCommandDlg::SetManageCore;
    // The core and the stability set (0 or 1).
    void SetManageCore(CManageCore* core, int arc)
    {
        m_pManageCore = core;
        m_nArc = arc;
    }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnPrint();

    int m_nArc = 0;
};
