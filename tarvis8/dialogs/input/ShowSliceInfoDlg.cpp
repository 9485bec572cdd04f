/*
 * Lets the user choose which slice values are drawn, working on a private copy of the display
 * flags. SetShowFlags fills the copy before the dialog opens, ShowFlags puts it on the check
 * boxes, OnOK reads the boxes back, and GetShowFlags hands the result to the caller. CheckBoxOf
 * links record fields to boxes, so the screen order is free to differ from the record order.
 */
#include "dialogs/input/ShowSliceInfoDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/ui/dialog/DialogTemplate.h"

namespace {

// The check box of each record field, in field order (area first).
constexpr int kSliceInfoBoxes[CShowSliceInfoDlg::kDetails] = {CShowSliceInfoDlg::IDC_AREA, CShowSliceInfoDlg::IDC_GAMMA,
    CShowSliceInfoDlg::IDC_WEIGHT, CShowSliceInfoDlg::IDC_NUMBER, CShowSliceInfoDlg::IDC_ALPHA,
    CShowSliceInfoDlg::IDC_C, CShowSliceInfoDlg::IDC_PHI, CShowSliceInfoDlg::IDC_CENTROID,
    CShowSliceInfoDlg::IDC_LENGTH, CShowSliceInfoDlg::IDC_U, CShowSliceInfoDlg::IDC_XY};

} // namespace

CShowSliceInfoDlg::CShowSliceInfoDlg()
    : CDialog(IDD, nullptr)
{
}

CShowSliceInfoDlg::~CShowSliceInfoDlg() = default;

// Fields count from 1 while the table counts from 0, so field 1 gives IDC_AREA and field 11 gives
// IDC_XY. Field 0, the summary flag, has no box and returns 0, as does a number above 11.
int CShowSliceInfoDlg::CheckBoxOf(int field)
{
    return field >= 1 && field <= kDetails ? kSliceInfoBoxes[field - 1] : 0;
}

void CShowSliceInfoDlg::SetShowFlags(const arn::SHOWINFO& info) { m_info = info; }

// Nonzero flags are normalised to 1, and the summary in flag[0] is computed afresh from the eleven
// details. The value that came in through SetShowFlags is not used for it.
void CShowSliceInfoDlg::GetShowFlags(arn::SHOWINFO& info) const
{
    int any = 0;
    for (int i = 1; i <= kDetails; ++i) {
        info.flag[i] = m_info.flag[i] ? 1 : 0;
        any |= info.flag[i];
    }
    info.flag[0] = any;
}

void CShowSliceInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"スライス情報　表示設定"));
    t.SetSize(250, 128);
    // The rows follow the screen order, not the record order: XY is the fourth box here but field
    // 11 of the record.
    const struct
    {
        int id;
        const char16_t* text;
    } strata[] = {{IDC_AREA, u"A　地層面積"}, {IDC_GAMMA, u"γ　単位体積重量"}, {IDC_WEIGHT, u"W　地層重量"},
        {IDC_XY, u"XY 座標"}, {IDC_CENTROID, u"・　重心位置"}, {IDC_NUMBER, u"　　スライス番号"}},
      slip[] = {{IDC_C, u"C　粘着力"}, {IDC_PHI, u"φ 内部摩擦角"}, {IDC_ALPHA, u"α すべり面角度 (°）"},
          {IDC_LENGTH, u"L　すべり面長さ (m)"}, {IDC_U, u"U  間隙水圧"}};
    t.Add(-1, ControlKind::GroupBox, CString(u"地層"), 0, 7, 5, 110, 96);
    int y = 17;
    for (const auto& b : strata) {
        t.Add(b.id, ControlKind::CheckBox, CString(b.text), WS_TABSTOP, 14, y, 98, 10);
        y += 13;
    }
    t.Add(-1, ControlKind::GroupBox, CString(u"すべり面"), 0, 123, 5, 120, 96);
    y = 17;
    for (const auto& b : slip) {
        t.Add(b.id, ControlKind::CheckBox, CString(b.text), WS_TABSTOP, 130, y, 108, 10);
        y += 13;
    }
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 7, 107, 40, 14);
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 51, 107, 40, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 137, 107, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 193, 107, 50, 14);
}

BOOL CShowSliceInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowFlags();
    // One loop wires both buttons, and each handler captures its own value of on. A press changes
    // m_info at once, but the caller's record stays untouched until GetShowFlags is called.
    for (int on : {1, 0})
        SetCommandHandler(on ? IDC_ALL_ON : IDC_ALL_OFF, [this, on] {
            for (int i = 1; i <= kDetails; ++i)
                m_info.flag[i] = on;
            ShowFlags();
        });
    return TRUE;
}

void CShowSliceInfoDlg::ShowFlags()
{
    for (int i = 1; i <= kDetails; ++i)
        CheckDlgButton(CheckBoxOf(i), m_info.flag[i] ? BST_CHECKED : BST_UNCHECKED);
}

// Single clicks change only the boxes, so they must be read here before the dialog closes. flag[0]
// is left alone because GetShowFlags derives it.
void CShowSliceInfoDlg::OnOK()
{
    for (int i = 1; i <= kDetails; ++i)
        m_info.flag[i] = IsDlgButtonChecked(CheckBoxOf(i)) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}

BOOL CShowSliceInfoDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
