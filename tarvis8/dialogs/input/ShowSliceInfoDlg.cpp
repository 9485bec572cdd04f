#include "dialogs/input/ShowSliceInfoDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"

namespace {

const char16_t* const kDetailTexts[CShowSliceInfoDlg::kDetails]
    = {u"面積 A", u"単位体積重量 γ", u"重量 W", u"スライス番号", u"すべり面角度 α", u"粘着力 C", u"内部摩擦角 φ",
        u"重心", u"すべり面長 L", u"間隙水圧 U", u"XY座標"};

} // namespace

CShowSliceInfoDlg::CShowSliceInfoDlg()
    : CDialog(IDD, nullptr)
{
}

CShowSliceInfoDlg::~CShowSliceInfoDlg() = default;

void CShowSliceInfoDlg::SetInfo(const arn::SHOWINFO& info) { m_info = info; }

void CShowSliceInfoDlg::GetInfo(arn::SHOWINFO& info) const
{
    int any = 0;
    for (int i = 1; i <= kDetails; ++i) {
        info.flag[i] = m_info.flag[i];
        any |= m_info.flag[i];
    }
    info.flag[0] = any;
}

void CShowSliceInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"スライス情報"));
    t.SetSize(190, 150);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"スライス図に表示する項目"), 0, 7, 5, 120, 138);
    for (int i = 0; i < kDetails; ++i)
        t.Add(IDC_FIRST + i, ControlKind::CheckBox, CString(kDetailTexts[i]), WS_TABSTOP, 14, 17 + 11 * i, 108, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 133, 7, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 133, 24, 50, 14);
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"すべて表示"), WS_TABSTOP, 133, 110, 50, 14);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"すべて消去"), WS_TABSTOP, 133, 127, 50, 14);
}

BOOL CShowSliceInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < kDetails; ++i)
        CheckDlgButton(IDC_FIRST + i, m_info.flag[i + 1] ? BST_CHECKED : BST_UNCHECKED);
    SetCommandHandler(IDC_ALL_ON, [this] { CheckAll(BST_CHECKED); });
    SetCommandHandler(IDC_ALL_OFF, [this] { CheckAll(BST_UNCHECKED); });
    return TRUE;
}

void CShowSliceInfoDlg::CheckAll(UINT check)
{
    for (int i = 0; i < kDetails; ++i)
        CheckDlgButton(IDC_FIRST + i, check);
}

void CShowSliceInfoDlg::OnOK()
{
    for (int i = 0; i < kDetails; ++i)
        m_info.flag[i + 1] = IsDlgButtonChecked(IDC_FIRST + i) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}
