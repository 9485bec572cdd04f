#include "dialogs/input/SetSliceWidthDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Helpers.h"

#include <QString>

namespace {

CString Text(double value) { return arn::isvalids(value) ? CString(QString::number(value, 'g', 10)) : CString(); }

} // namespace

CSetSliceWidthDlg::CSetSliceWidthDlg()
    : CDialog(IDD, nullptr)
{
}

CSetSliceWidthDlg::~CSetSliceWidthDlg() = default;

bool CSetSliceWidthDlg::Apply(bool enable, const CString& width, const CString& minimum, CString& message)
{
    bool okWidth = false, okMinimum = false;
    const double w = QString(width).trimmed().toDouble(&okWidth);
    const double m = QString(minimum).trimmed().toDouble(&okMinimum);
    if (enable && (!okWidth || w <= 0)) {
        message = CString(u"最大スライス幅には 0 より大きい数値を入力してください。");
        return false;
    }
    if (!okMinimum || m < 0) {
        message = CString(u"スライス境界の最小間隔には 0 以上の数値を入力してください。");
        return false;
    }
    arn::CSliceList::m_bEnRegDist = enable ? 1 : 0;
    if (okWidth && w > 0)
        arn::CSliceList::m_regDist = w;
    arn::CSliceList::m_regMinimumDist = m;
    return true;
}

void CSetSliceWidthDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"スライス幅"));
    t.SetSize(200, 78);
    t.Add(IDC_ENABLE, ControlKind::CheckBox, CString(u"最大スライス幅を指定する"), WS_TABSTOP, 7, 7, 186, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"最大スライス幅 (m)"), SS_LEFT, 14, 23, 100, 10);
    t.Add(IDC_WIDTH, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 120, 21, 73, 14);
    t.Add(0xFFFF, ControlKind::Static, CString(u"スライス境界の最小間隔 (m)"), SS_LEFT, 7, 41, 110, 10);
    t.Add(IDC_MINIMUM, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 120, 39, 73, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 89, 58, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 143, 58, 50, 14);
}

BOOL CSetSliceWidthDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(IDC_ENABLE, arn::CSliceList::m_bEnRegDist ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_WIDTH, Text(arn::CSliceList::m_regDist));
    SetDlgItemText(IDC_MINIMUM, Text(arn::CSliceList::m_regMinimumDist));
    return TRUE;
}

void CSetSliceWidthDlg::OnOK()
{
    CString width, minimum, message;
    GetDlgItemText(IDC_WIDTH, width);
    GetDlgItemText(IDC_MINIMUM, minimum);
    if (!Apply(IsDlgButtonChecked(IDC_ENABLE) == BST_CHECKED, width, minimum, message)) {
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
        return;
    }
    CDialog::OnOK();
}
