/*
 * Moves values between dialog controls and variables, in the direction given by
 * m_bSaveAndValidate: TRUE reads the controls, FALSE fills them. Number fields check the text
 * first, and on bad input they show a message and call Fail, which throws. The exception ends the
 * whole exchange, so values read by earlier calls stay changed while the failing one keeps its old
 * content.
 */
#include "framework/ui/dialog/DataExchange.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdlib>

void CDataExchange::Fail(int id)
{
    if (CWnd* control = m_pDlgWnd->GetDlgItem(id))
        control->SetFocus();
    throw Failed {};
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // The exchange runs in both directions and many times; a control that already has its peer
    // must not be bound again.
    if (!control.GetPeer())
        control.SubclassDlgItem(UINT(id), dx->m_pDlgWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    if (dx->m_bSaveAndValidate)
        dx->m_pDlgWnd->GetDlgItemText(id, value);
    else
        dx->m_pDlgWnd->SetDlgItemText(id, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    if (!dx->m_bSaveAndValidate) {
        CString s;
        s.Format(u"%d", value);
        dx->m_pDlgWnd->SetDlgItemText(id, s);
        return;
    }
    CString s;
    dx->m_pDlgWnd->GetDlgItemText(id, s);
    const QByteArray text = QString(s).trimmed().toLatin1();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long v = std::strtol(text.constData(), &end, 10);
    // Empty text needs its own test, since strtol gives 0 there with *end at the terminator. "12a"
    // stops at the a and fails. The limits matter where long has 64 bits: 3000000000 parses
    // without ERANGE but doesn't fit an int.
    if (text.isEmpty() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
        AfxMessageBox(CString(u"整数を入力してください。"), MB_OK | MB_ICONEXCLAMATION);
        dx->Fail(id);
    }
    value = int(v);
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    if (!dx->m_bSaveAndValidate) {
        CString s;
        // 15 digits keep 0.1 as "0.1"; 17 would show 0.10000000000000001.
        s.Format(u"%.15g", value);
        dx->m_pDlgWnd->SetDlgItemText(id, s);
        return;
    }
    CString s;
    dx->m_pDlgWnd->GetDlgItemText(id, s);
    const QString text = QString(s).trimmed();
    // QString::toDouble reads the C conventions whatever the locale.
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        AfxMessageBox(CString(u"数値を入力してください。"), MB_OK | MB_ICONEXCLAMATION);
        dx->Fail(id);
    }
    value = v;
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    auto* button = dynamic_cast<CButton*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (!button)
        return;
    if (dx->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    // The group runs from id to the next control that starts a group.
    const std::vector<int> ids = dx->m_pDlgWnd->ControlIds();
    std::vector<int> group;
    bool in = false;
    for (int cid : ids) {
        CWnd* w = dx->m_pDlgWnd->GetDlgItem(cid);
        if (!w)
            continue;
        // The first control usually carries WS_GROUP itself, so it is taken before the style test
        // below, which would end the group at once.
        if (cid == id && !in) {
            in = true;
            group.push_back(cid);
            continue;
        }
        if (in) {
            if (w->GetStyle() & WS_GROUP)
                break;
            // Other controls between the buttons, such as labels, take no index. With buttons 10
            // and 11, a label, then 12 with WS_GROUP, the group is 10 and 11, and a checked 11
            // gives 1.
            if (dynamic_cast<CButton*>(w))
                group.push_back(cid);
        }
    }
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (dx->m_pDlgWnd->IsDlgButtonChecked(group[i]) == BST_CHECKED)
                value = int(i);
        return;
    }
    // front() and back() need at least one element.
    if (group.empty())
        return;
    dx->m_pDlgWnd->CheckRadioButton(
        group.front(), group.back(), value >= 0 && value < int(group.size()) ? group[size_t(value)] : -1);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    auto* combo = dynamic_cast<CComboBox*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}
