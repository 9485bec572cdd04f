/*
 * Offers two lists to print, filled from the project's print settings, and on OK stores the choice
 * both there and in the program settings. At least one list has to be ticked.
 */
#include "dialogs/countermeasure/PrintSelectDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"

CPrintSelectDlg::CPrintSelectDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

void CPrintSelectDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷選択"));
    t.SetSize(150, 70);
    t.Add(IDC_LIST_ANALYSIS, ControlKind::CheckBox, CString(u"解析地点一覧"), BS_AUTOCHECKBOX | WS_TABSTOP, 14, 10, 120,
        10);
    t.Add(
        IDC_LIST_PL, ControlKind::CheckBox, CString(u"液状化指数一覧"), BS_AUTOCHECKBOX | WS_TABSTOP, 14, 26, 120, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 48, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 89, 48, 54, 14);
}

BOOL CPrintSelectDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The project's values replace whatever the members held; without a core the members
    // themselves decide the ticks.
    if (m_pManageCore) {
        const tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
        bListAnalysis = info.bKaisekiItem[0];
        bListPL = info.bKaisekiItem[1];
    }
    CheckDlgButton(IDC_LIST_ANALYSIS, bListAnalysis ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_LIST_PL, bListPL ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CPrintSelectDlg::OnOK()
{
    // Read into locals first, so a refused OK leaves the members and settings untouched.
    const int analysis = IsDlgButtonChecked(IDC_LIST_ANALYSIS) == BST_CHECKED ? 1 : 0;
    const int pl = IsDlgButtonChecked(IDC_LIST_PL) == BST_CHECKED ? 1 : 0;
    if (!analysis && !pl) {
        AfxMessageBox(CString(u"印刷する項目を設定して下さい。"), MB_OK);
        return;
    }
    bListAnalysis = analysis;
    bListPL = pl;
    // Item 0 is the analysis list and item 1 the PL list, in the same order as in SystemConfig
    // below.
    if (m_pManageCore) {
        tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
        info.bKaisekiItem[0] = bListAnalysis;
        info.bKaisekiItem[1] = bListPL;
    }
    SystemConfig::SetKaiseki(0, bListAnalysis);
    SystemConfig::SetKaiseki(1, bListPL);
    // Called once both values are set, so the update covers the pair.
    SystemConfig::UpdateConfig(1);
    EndDialog(IDOK);
}
