#include "outside/ui/arncalc/CalcSetSliderangeDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"

#include <QString>

namespace arn {

namespace {

CString Text(double v) { return isvalids(v) ? CString(QString::number(v, 'f', 3)) : CString(); }

} // namespace

CCalcSetSliderangeDlg::CCalcSetSliderangeDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CCalcSetSliderangeDlg::~CCalcSetSliderangeDlg() = default;

bool CCalcSetSliderangeDlg::Apply(
    const CString& left, const CString& right, CRepeateKey& key, bool& changed, CString& message)
{
    double l, r;
    if (!ReadOptionalDouble(left, l) || !ReadOptionalDouble(right, r) || (isvalids(l) && isvalids(r) && l >= r)) {
        message = CString(u"円弧の制限範囲を正しく入力してください。\n(左端 < 右端、空欄は制限なし)");
        return false;
    }
    changed = l != key.m_rangeLeft || r != key.m_rangeRight;
    key.m_rangeLeft = l;
    key.m_rangeRight = r;
    return true;
}

void CCalcSetSliderangeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"円弧の制限範囲"));
    t.SetSize(200, 76);
    t.Add(0, ControlKind::Static, CString(u"すべり面の両端が入る範囲 (X座標)"), SS_LEFT, 7, 7, 186, 10);
    t.Add(0, ControlKind::Static, CString(u"左端"), SS_LEFT, 7, 24, 24, 10);
    t.Add(IDC_LEFT, ControlKind::Edit, CString(), WS_TABSTOP, 34, 22, 56, 13);
    t.Add(0, ControlKind::Static, CString(u"右端"), SS_LEFT, 100, 24, 24, 10);
    t.Add(IDC_RIGHT, ControlKind::Edit, CString(), WS_TABSTOP, 127, 22, 56, 13);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 80, 55, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 139, 55, 54, 14);
}

BOOL CCalcSetSliderangeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_key) {
        SetDlgItemText(IDC_LEFT, Text(m_key->m_rangeLeft));
        SetDlgItemText(IDC_RIGHT, Text(m_key->m_rangeRight));
    }
    return TRUE;
}

void CCalcSetSliderangeDlg::OnOK()
{
    if (m_key) {
        CString left, right, message;
        GetDlgItemText(IDC_LEFT, left);
        GetDlgItemText(IDC_RIGHT, right);
        CRepeateKey work = *m_key;
        bool changed = false;
        if (!Apply(left, right, work, changed, message)) {
            AfxMessageBox(message, MB_ICONEXCLAMATION);
            return;
        }
        if (changed && m_confirm && AfxMessageBox(m_confirmText, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        *m_key = work;
    }
    CDialog::OnOK();
}

} // namespace arn
