/*
 * Edits two static values of the slice list, the maximum width and its on/off flag, through a text
 * field and a check box. OnInitDialog shows the stored values, EnableWidth follows the check box,
 * and OnOK passes both controls to Apply, which parses, checks and stores. The site is marked
 * modified and the dialog closed only after Apply succeeds.
 */
#include "dialogs/input/SetSliceWidthDlg.h"

#include "app/SiteState.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Helpers.h"

#include <QString>

CSetSliceWidthDlg::CSetSliceWidthDlg()
    : CDialog(IDD, nullptr)
{
}

CSetSliceWidthDlg::~CSetSliceWidthDlg() = default;

bool CSetSliceWidthDlg::Apply(bool enable, const CString& width, CString& message)
{
    bool ok = false;
    const double w = QString(width).trimmed().toDouble(&ok);
    if (!ok || w < 0.1 || w > 999.999) {
        message = CString(u"値が未入力です。");
        return false;
    }
    arn::CSliceList::m_regDist = w;
    arn::CSliceList::m_bEnRegDist = enable ? 1 : 0;
    return true;
}

void CSetSliceWidthDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"スライス幅の設定"));
    t.SetSize(250, 92);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"スライス最大幅の設定"), 0, 7, 5, 236, 62);
    t.Add(IDC_ENABLE, ControlKind::CheckBox, CString(u"スライス最大幅を有効にする"), WS_TABSTOP, 14, 17, 180, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"dmax = "), SS_RIGHT, 14, 33, 40, 10);
    t.Add(IDC_WIDTH, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 56, 31, 60, 14);
    t.Add(0xFFFF, ControlKind::Static, CString(u"(m)"), SS_LEFT, 120, 33, 30, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"この設定は、すべり面形状が \"円弧\" の範囲で適用されます。"), SS_LEFT,
        14, 50, 225, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 139, 72, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 193, 72, 50, 14);
}

BOOL CSetSliceWidthDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(IDC_ENABLE, arn::CSliceList::m_bEnRegDist ? BST_CHECKED : BST_UNCHECKED);
    // A negative width, or one isvalids rejects, leaves the field empty, so OK is refused until
    // one is typed. Otherwise 2.5 shows as "2.500", and this text is what OK parses.
    if (arn::isvalids(arn::CSliceList::m_regDist) && arn::CSliceList::m_regDist >= 0)
        SetDlgItemText(IDC_WIDTH, CString(QString::number(arn::CSliceList::m_regDist, 'f', 3)));
    SetCommandHandler(IDC_ENABLE, [this] { EnableWidth(); });
    // CheckDlgButton sends no click, so the opening state of the field has to be set by hand.
    EnableWidth();
    return TRUE;
}

void CSetSliceWidthDlg::EnableWidth()
{
    // Disabling does not clear the text; OnOK still reads it and Apply still checks it.
    if (CWnd* width = GetDlgItem(IDC_WIDTH))
        width->EnableWindow(IsDlgButtonChecked(IDC_ENABLE) == BST_CHECKED);
}

void CSetSliceWidthDlg::OnOK()
{
    CString width, message;
    GetDlgItemText(IDC_WIDTH, width);
    if (!Apply(IsDlgButtonChecked(IDC_ENABLE) == BST_CHECKED, width, message)) {
        CString caption;
        GetWindowText(caption);
        MessageBoxText(message, caption, MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_WIDTH));
        return;
    }
    SetGenbaModified(TRUE);
    CDialog::OnOK();
}
