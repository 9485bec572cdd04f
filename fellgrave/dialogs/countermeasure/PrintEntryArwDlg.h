#pragma once
// CPrintEntryArwDlg "印刷項目": which sections of the sheet-pile report to
// print (the stress check, the frame analysis). OK writes both switches and
// needs one of them ticked; the caller runs the preview after IDOK.
// Escape does not close it; Enter moves to the next control unless OK has
// the focus.
#include "dialogs/CommandDlg.h"

class CCase;

class CPrintEntryArwDlg : public CCommandDlg
{
public:
    enum { IDD = 7068, IDC_STRESS = 1479, IDC_FRAME = 1480 };
    explicit CPrintEntryArwDlg(CWnd* parent = nullptr);

    using CCommandDlg::SetManageCore;
    void SetManageCore(CManageCore* core);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    CCase* m_pCase = nullptr;
};
