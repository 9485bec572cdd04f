/*
 * Shows one check box per report item, filled from the caller's values on opening and written back
 * only on OK, so cancelling changes nothing. The texts and values are held by reference and must
 * outlive the dialog. Every loop runs to Count, which keeps boxes and vectors in step.
 */
#include "outside/ui/arnplan/PlanPrintDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"

#include <algorithm>

namespace arn {

CPlanPrintDlg::CPlanPrintDlg(const std::vector<CString>& texts, std::vector<int>& items, CWnd* parent)
    : CDialog(IDD, parent)
    , m_texts(texts)
    , m_items(items)
{
    SetCommandHandler(IDC_ALL_ON, [this] { CheckAll(true); });
    SetCommandHandler(IDC_ALL_OFF, [this] { CheckAll(false); });
}

CPlanPrintDlg::~CPlanPrintDlg() = default;

// The smallest of the three bounds every index and control id: 25 texts with 22 items show 20
// boxes, ids 9801 to 9820, clear of the buttons from 9830 on.
int CPlanPrintDlg::Count() const { return std::min({int(m_texts.size()), int(m_items.size()), kMaxItems}); }

void CPlanPrintDlg::CheckAll(bool on)
{
    for (int i = 0; i < Count(); ++i)
        CheckDlgButton(IDC_ITEM + i, on ? BST_CHECKED : BST_UNCHECKED);
}

void CPlanPrintDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"印刷項目"));
    const int n = Count();
    // Three items give bottom 66: the last box ends at 58, the buttons start at 70 and the dialog
    // is 90 high.
    const int bottom = 24 + n * 14;
    t.SetSize(200, bottom + 24);
    t.Add(0, ControlKind::GroupBox, CString(u"印刷する項目"), 0, 7, 7, 186, bottom - 7);
    for (int i = 0; i < n; ++i)
        t.Add(IDC_ITEM + i, ControlKind::CheckBox, m_texts[size_t(i)], WS_TABSTOP, 14, 20 + i * 14, 172, 10);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 7, bottom + 4, 36, 14);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 47, bottom + 4, 36, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 99, bottom + 4, 44, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 149, bottom + 4, 44, 14);
}

BOOL CPlanPrintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < Count(); ++i)
        CheckDlgButton(IDC_ITEM + i, m_items[size_t(i)] ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CPlanPrintDlg::OnOK()
{
    // Any non-zero value whose box stays ticked comes back as 1. Items past Count keep their
    // value.
    for (int i = 0; i < Count(); ++i)
        m_items[size_t(i)] = IsDlgButtonChecked(IDC_ITEM + i) ? 1 : 0;
    CDialog::OnOK();
}

} // namespace arn
