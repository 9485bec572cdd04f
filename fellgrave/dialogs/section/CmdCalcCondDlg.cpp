#include "dialogs/section/CmdCalcCondDlg.h"

#include "dialogs/reference/RefPicture.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"

CCmdCalcCondDlg::CCmdCalcCondDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CCmdCalcCondDlg::~CCmdCalcCondDlg() = default;

void CCmdCalcCondDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

void CCmdCalcCondDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算条件の詳細設定"));
    t.SetSize(197, 221);
    t.Add(-1, ControlKind::GroupBox, CString(u"スライス最大幅"), 0, 7, 7, 183, 122);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 14, 19, 169, 78);
    t.Add(-1, ControlKind::Static, CString(u"スライス最大幅 ="), 0, 14, 107, 76, 10);
    t.Add(IDC_WIDTH, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 92, 105, 50, 14);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 146, 107, 20, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"N-Uマイナス時"), 0, 7, 135, 183, 56);
    t.Add(-1, ControlKind::Static, CString(u"N - U < 0.0 の場合"), 0, 14, 147, 120, 10);
    t.Add(IDC_NU_KEEP, ControlKind::RadioButton, CString(u"マイナスのまま"), WS_TABSTOP | WS_GROUP, 24, 161, 120, 10);
    t.Add(IDC_NU_ZERO, ControlKind::RadioButton, CString(u"N - U = 0.0 とする"), WS_TABSTOP, 24, 175, 120, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 83, 200, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 140, 200, 50, 14);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"※Tarvisco本体で編集してください。"), 0, 7, 203, 74, 16)->hide();
}

void CCmdCalcCondDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_WIDTH, m_width);
    DDX_Control(dx, IDC_NOTE, m_note);
}

BOOL CCmdCalcCondDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    if (m_pCase)
        m_calc.Copy(&m_pCase->m_prmCalc);
    ShowRefPicture(this, IDC_PICTURE, IDB_SLICE_WIDTH);
    m_width.SetDoubleMode(8, 2, 0.0, 99999.99, BLANK_DOUBLE);
    m_width.SetDouble(m_calc.dMaxSliceWidth);
    if (m_calc.nNUSetting == 0)
        CheckDlgButton(IDC_NU_KEEP, BST_CHECKED);
    else if (m_calc.nNUSetting == 1)
        CheckDlgButton(IDC_NU_ZERO, BST_CHECKED);

    m_note.SetTextColor(RGB(255, 0, 0));
    m_note.ShowWindow(m_bReadOnly ? SW_SHOW : SW_HIDE);
    if (m_bReadOnly) {
        m_width.SetReadOnlyMode(true);
        m_width.SetBackColor(RGB(255, 255, 184));
        for (int id : {int(IDC_NU_KEEP), int(IDC_NU_ZERO)})
            GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
        GetDlgItem(IDCANCEL)->SetWindowText(CString(u"閉じる"));
    }
    return TRUE;
}

void CCmdCalcCondDlg::OnOK()
{
    m_calc.dMaxSliceWidth = m_width.GetDouble();
    m_calc.nNUSetting
        = NuSetting(IsDlgButtonChecked(IDC_NU_KEEP) == BST_CHECKED, IsDlgButtonChecked(IDC_NU_ZERO) == BST_CHECKED);
    if (!m_pCase || m_calc.IsSame(&m_pCase->m_prmCalc)) {
        EndDialog(IDCANCEL);
        return;
    }
    m_pCase->m_prmCalc.Copy(&m_calc);
    EndDialog(IDOK);
}

BOOL CCmdCalcCondDlg::PreTranslateMessage(MSG* msg)
{
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}
