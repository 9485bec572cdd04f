/*
 * Lets the user limit the x range and elevation range of a key and guards existing results against
 * an unnoticed change. SetData must supply the key before the dialog runs, as OnInitDialog fills
 * the fields from it; SetConfirmMessage optionally arms a question. On OK the texts go through
 * Apply into a copy of the key, and the copy replaces the caller's key only after the checks and
 * the question are passed.
 */
#include "outside/ui/arncalc/CalcSetSliderangeDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"

#include <QString>

namespace arn {

namespace {

// A side without a limit shows as an empty field, matching what the user types to leave it open.
CString Text(double v) { return isvalids(v) ? CString(QString::number(v, 'f', 3)) : CString(); }

// Both ends read; false when one is no number or they come in the wrong order.
bool ReadEnds(const CString& from, const CString& to, double& a, double& b)
{
    // The order is compared only when both ends are set, so an empty left end with 50 on the right
    // passes. Equal ends, such as 10 and 10, are refused.
    return ReadOptionalDouble(from, a) && ReadOptionalDouble(to, b) && !(isvalids(a) && isvalids(b) && a >= b);
}

} // namespace

CCalcSetSliderangeDlg::CCalcSetSliderangeDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CCalcSetSliderangeDlg::~CCalcSetSliderangeDlg() = default;

// Checks both pairs before it writes, so on false neither key nor changed has been touched.
bool CCalcSetSliderangeDlg::Apply(const CString& left, const CString& right, const CString& bottom, const CString& top,
    CRepeateKey& key, bool& changed, CString& message)
{
    double l, r, b, t;
    if (!ReadEnds(left, right, l, r)) {
        message = CString(u"円弧の制限範囲を正しく入力してください。\n(左端 < 右端、空欄は制限なし)");
        return false;
    }
    if (!ReadEnds(bottom, top, b, t)) {
        message = CString(u"円弧の制限範囲を正しく入力してください。\n(下端 < 上端、空欄は制限なし)");
        return false;
    }
    // Has to be worked out before the assignments below overwrite the old range. One differing
    // side is enough.
    changed = l != key.m_rangeLeft || r != key.m_rangeRight || b != key.m_rangeBottom || t != key.m_rangeTop;
    key.m_rangeLeft = l;
    key.m_rangeRight = r;
    key.m_rangeBottom = b;
    key.m_rangeTop = t;
    return true;
}

void CCalcSetSliderangeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"円弧の制限範囲"));
    t.SetSize(214, 94);
    t.Add(0, ControlKind::Static, CString(u"すべり面の両端が入る範囲 (m)"), SS_LEFT, 7, 7, 200, 10);
    t.Add(0, ControlKind::Static, CString(u"X座標"), SS_LEFT, 7, 24, 24, 10);
    t.Add(0, ControlKind::Static, CString(u"左端"), SS_LEFT, 34, 24, 20, 10);
    t.Add(IDC_LEFT, ControlKind::Edit, CString(), WS_TABSTOP, 56, 22, 56, 13);
    t.Add(0, ControlKind::Static, CString(u"右端"), SS_LEFT, 122, 24, 20, 10);
    t.Add(IDC_RIGHT, ControlKind::Edit, CString(), WS_TABSTOP, 144, 22, 56, 13);
    t.Add(0, ControlKind::Static, CString(u"標高"), SS_LEFT, 7, 42, 24, 10);
    t.Add(0, ControlKind::Static, CString(u"下端"), SS_LEFT, 34, 42, 20, 10);
    t.Add(IDC_BOTTOM, ControlKind::Edit, CString(), WS_TABSTOP, 56, 40, 56, 13);
    t.Add(0, ControlKind::Static, CString(u"上端"), SS_LEFT, 122, 42, 20, 10);
    t.Add(IDC_TOP, ControlKind::Edit, CString(), WS_TABSTOP, 144, 40, 56, 13);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 87, 73, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 146, 73, 54, 14);
}

BOOL CCalcSetSliderangeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_key) {
        SetDlgItemText(IDC_LEFT, Text(m_key->m_rangeLeft));
        SetDlgItemText(IDC_RIGHT, Text(m_key->m_rangeRight));
        SetDlgItemText(IDC_BOTTOM, Text(m_key->m_rangeBottom));
        SetDlgItemText(IDC_TOP, Text(m_key->m_rangeTop));
    }
    return TRUE;
}

void CCalcSetSliderangeDlg::OnOK()
{
    // Without a key there is nothing to store, and OK simply closes the dialog.
    if (m_key) {
        CString left, right, bottom, top, message;
        GetDlgItemText(IDC_LEFT, left);
        GetDlgItemText(IDC_RIGHT, right);
        GetDlgItemText(IDC_BOTTOM, bottom);
        GetDlgItemText(IDC_TOP, top);
        // Apply writes the new range before the question is asked, so it gets a copy; answering No
        // then leaves the caller's key as it was.
        CRepeateKey work = *m_key;
        bool changed = false;
        if (!Apply(left, right, bottom, top, work, changed, message)) {
            AfxMessageBox(message, MB_ICONEXCLAMATION);
            return;
        }
        // Asks only if the range differs and the caller armed the question. Any answer but Yes
        // returns to the open dialog with the entries still in the fields.
        if (changed && m_confirm && AfxMessageBox(m_confirmText, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        *m_key = work;
    }
    CDialog::OnOK();
}

} // namespace arn
