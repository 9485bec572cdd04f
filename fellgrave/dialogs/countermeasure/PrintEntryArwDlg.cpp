/*
 * Shows the two sheet-pile report switches of the shared print settings as check boxes and writes
 * them back on OK. SetManageCore has to run before the dialog opens, because OnInitDialog takes
 * the ticks from the core's settings and OnOK does nothing without a core.
 */
#include "dialogs/countermeasure/PrintEntryArwDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"

CPrintEntryArwDlg::CPrintEntryArwDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

// The active case is looked up once, here; a later change of the active case does not reach
// m_pCase. A null core gives a null case.
void CPrintEntryArwDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

void CPrintEntryArwDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷項目"));
    t.SetSize(180, 62);
    t.Add(IDC_STRESS, ControlKind::CheckBox, CString(u"応力度照査"), BS_AUTOCHECKBOX | WS_TABSTOP, 10, 9, 160, 10);
    t.Add(IDC_FRAME, ControlKind::CheckBox, CString(u"骨組解析（変位、モーメント詳細）"), BS_AUTOCHECKBOX | WS_TABSTOP,
        10, 23, 160, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"プレビュー"), BS_DEFPUSHBUTTON | WS_TABSTOP, 59, 41, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 119, 41, 54, 14);
}

BOOL CPrintEntryArwDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (const CManageCore* core = m_pManageCore) {
        const tagPRINTINFO& info = core->m_Core.m_PrintInfo;
        CheckDlgButton(IDC_STRESS, info.bArwStress ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_FRAME, info.bArwFrame ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

BOOL CPrintEntryArwDlg::PreTranslateMessage(MSG* msg)
{
    // Both helpers see the message before the base class; TRUE marks it as handled, so the base's
    // own key handling never gets it.
    if (PassEscapeToFocus(msg) || EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CPrintEntryArwDlg::OnOK()
{
    if (!m_pManageCore)
        return;
    tagPRINTINFO& info = m_pManageCore->m_Core.m_PrintInfo;
    // The settings hold plain 0 or 1, so the box state is compared with BST_CHECKED rather than
    // stored as it is.
    info.bArwStress = IsDlgButtonChecked(IDC_STRESS) == BST_CHECKED ? 1 : 0;
    info.bArwFrame = IsDlgButtonChecked(IDC_FRAME) == BST_CHECKED ? 1 : 0;
    if (!info.bArwStress && !info.bArwFrame) {
        AfxMessageBox(CString(u"印刷する項目がありません。"), MB_OK);
        return;
    }
    EndAndClose(IDOK, 1);
}
