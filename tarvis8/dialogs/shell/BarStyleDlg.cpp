/*
 * Translates three bit words, reached through the caller's pointers, into check boxes and back.
 * OnInitDialog reads the words through FromWords, Refresh keeps the enabled states in step with
 * the ticks, and OnOK gathers the ticks into a Checks and has Apply write the words. Nothing is
 * written before OnOK, so leaving the dialog another way keeps the words as they were. FromWords
 * and Apply are static and touch no window, so the bit rules can be used without a dialog.
 */
#include "dialogs/shell/BarStyleDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"

#include "framework/ui/dialog/DialogTemplate.h"

namespace {
// The style bits that standard clears: 0x100 flat, 0x200 gripper, 0x400 close and 0x800 maximise.
constexpr DWORD kBits = 0x100 | 0x200 | 0x400 | 0x800;
} // namespace

// Keeps the pointers; OnInitDialog and OnOK dereference them without a null check, so they must
// stay valid until the dialog has closed.
CBarStyleDlg::CBarStyleDlg(DWORD* fixedWord, DWORD* toolbarWord, DWORD* controlBarWord)
    : CDialog(IDD, nullptr)
    , m_pFixed(fixedWord)
    , m_pToolbar(toolbarWord)
    , m_pControlBar(controlBarWord)
{
}

CBarStyleDlg::~CBarStyleDlg() = default;

CBarStyleDlg::Checks CBarStyleDlg::FromWords(DWORD fixedWord, DWORD toolbarWord, DWORD controlBarWord)
{
    Checks c;
    // Custom has no bit of its own: it is implied when 0x100, 0x200 or 0x400 is set. So 0x300
    // reads as custom, flat and gripper.
    c.tbCustom = (toolbarWord & (0x100 | 0x200 | 0x400)) != 0;
    c.tbFlat = c.tbCustom && (toolbarWord & 0x100);
    c.tbGripper = c.tbCustom && (toolbarWord & 0x200);
    c.tbClose = c.tbCustom && (toolbarWord & 0x400);
    c.fixed = (fixedWord & 0x2) != 0;
    // 0x800 does not count towards custom, so a word with 0x800 alone reads as standard with
    // maximise off.
    c.cbCustom = (controlBarWord & (0x100 | 0x200 | 0x400)) != 0;
    c.cbFlat = c.cbCustom && (controlBarWord & 0x100);
    c.cbGripper = c.cbCustom && (controlBarWord & 0x200);
    c.cbClose = c.cbCustom && (controlBarWord & 0x400);
    c.cbMaximise = c.cbCustom && (controlBarWord & 0x800);
    return c;
}

// Changes just the bits named here and carries the others over. Custom with no box ticked leaves
// the same cleared bits as standard, so FromWords reads it back as standard.
void CBarStyleDlg::Apply(const Checks& c, DWORD& fixedWord, DWORD& toolbarWord, DWORD& controlBarWord)
{
    auto bit = [](DWORD& word, DWORD b, bool on) { word = on ? (word | b) : (word & ~b); };
    if (c.tbCustom) {
        bit(toolbarWord, 0x100, c.tbFlat);
        bit(toolbarWord, 0x200, c.tbGripper);
        bit(toolbarWord, 0x400, c.tbClose);
    } else {
        toolbarWord &= ~kBits;
    }
    if (c.fixed) {
        fixedWord |= 0x2;
    } else {
        // Not fixed takes two changes: 0x4 set and 0x2 cleared. FromWords looks at 0x2 alone, so
        // that bit decides how the box is shown next time.
        fixedWord |= 0x4;
        fixedWord &= ~DWORD(0x2);
    }
    if (c.cbCustom) {
        bit(controlBarWord, 0x100, c.cbFlat);
        bit(controlBarWord, 0x200, c.cbGripper);
        bit(controlBarWord, 0x400, c.cbClose);
        bit(controlBarWord, 0x800, c.cbMaximise);
    } else {
        controlBarWord &= ~kBits;
    }
}

void CBarStyleDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"スタイル変更ダイアログ"));
    t.SetSize(300, 170);
    t.Add(-1, ControlKind::GroupBox, CString(u"ツールバー"), 0, 7, 7, 140, 130);
    t.Add(IDC_TB_CUSTOM, ControlKind::RadioButton, CString(u"カスタム"), WS_GROUP | WS_TABSTOP, 14, 20, 60, 10);
    t.Add(IDC_TB_STANDARD, ControlKind::RadioButton, CString(u"標準"), 0, 80, 20, 60, 10);
    t.Add(IDC_TB_FLAT, ControlKind::CheckBox, CString(u"フラットボタン"), WS_TABSTOP, 20, 36, 120, 10);
    t.Add(IDC_TB_GRIPPER, ControlKind::CheckBox, CString(u"グリップあり"), WS_TABSTOP, 28, 50, 110, 10);
    t.Add(IDC_TB_CLOSE, ControlKind::CheckBox, CString(u"グリップあり（クローズボタン付き）"), WS_TABSTOP, 36, 64, 105,
        18);
    t.Add(IDC_FIXED, ControlKind::CheckBox, CString(u"固定する"), WS_TABSTOP, 20, 110, 100, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"コントロールバー"), 0, 153, 7, 140, 130);
    t.Add(IDC_CB_CUSTOM, ControlKind::RadioButton, CString(u"カスタム"), WS_GROUP | WS_TABSTOP, 160, 20, 60, 10);
    t.Add(IDC_CB_STANDARD, ControlKind::RadioButton, CString(u"標準"), 0, 226, 20, 60, 10);
    t.Add(IDC_CB_FLAT, ControlKind::CheckBox, CString(u"フラットボタン"), WS_TABSTOP, 166, 36, 120, 10);
    t.Add(IDC_CB_GRIPPER, ControlKind::CheckBox, CString(u"グリップあり"), WS_TABSTOP, 174, 50, 110, 10);
    t.Add(IDC_CB_CLOSE, ControlKind::CheckBox, CString(u"グリップあり（クローズボタン付き）"), WS_TABSTOP, 182, 64, 105,
        18);
    t.Add(IDC_CB_MAXIMISE, ControlKind::CheckBox, CString(u"グリップあり（クローズ、最大ボタン付き）"), WS_TABSTOP, 182,
        86, 105, 18);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 186, 146, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 243, 146, 50, 14);
}

BOOL CBarStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const Checks c = FromWords(*m_pFixed, *m_pToolbar, *m_pControlBar);
    // CheckRadioButton clears the ids from the first to the last before it ticks one, so a pair's
    // ids must stay adjacent: 1032 and 1033, 1037 and 1038.
    CheckRadioButton(IDC_TB_CUSTOM, IDC_TB_STANDARD, c.tbCustom ? IDC_TB_CUSTOM : IDC_TB_STANDARD);
    CheckRadioButton(IDC_CB_CUSTOM, IDC_CB_STANDARD, c.cbCustom ? IDC_CB_CUSTOM : IDC_CB_STANDARD);
    CheckDlgButton(IDC_TB_FLAT, c.tbFlat);
    CheckDlgButton(IDC_TB_GRIPPER, c.tbGripper);
    CheckDlgButton(IDC_TB_CLOSE, c.tbClose);
    CheckDlgButton(IDC_FIXED, c.fixed);
    CheckDlgButton(IDC_CB_FLAT, c.cbFlat);
    CheckDlgButton(IDC_CB_GRIPPER, c.cbGripper);
    CheckDlgButton(IDC_CB_CLOSE, c.cbClose);
    CheckDlgButton(IDC_CB_MAXIMISE, c.cbMaximise);
    // The handlers cover the controls that can change what Refresh computes. Fixed, close and
    // maximise enable nothing else, so they need none.
    for (int id : {IDC_TB_CUSTOM, IDC_TB_STANDARD, IDC_CB_CUSTOM, IDC_CB_STANDARD, IDC_TB_FLAT, IDC_TB_GRIPPER,
             IDC_CB_FLAT, IDC_CB_GRIPPER})
        SetCommandHandler(UINT(id), [this] { Refresh(); });
    Refresh();
    return TRUE;
}

// Enables down a chain: custom opens flat, flat opens gripper, gripper opens close and maximise.
// The ticks themselves stay, so switching flat off and on again brings back the choice below it.
void CBarStyleDlg::Refresh()
{
    const bool tb = IsDlgButtonChecked(IDC_TB_CUSTOM) != 0;
    const bool cb = IsDlgButtonChecked(IDC_CB_CUSTOM) != 0;
    auto enable = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on ? TRUE : FALSE);
    };
    const bool tbFlat = tb && IsDlgButtonChecked(IDC_TB_FLAT);
    const bool tbGrip = tbFlat && IsDlgButtonChecked(IDC_TB_GRIPPER);
    enable(IDC_TB_FLAT, tb);
    enable(IDC_TB_GRIPPER, tbFlat);
    enable(IDC_TB_CLOSE, tbGrip);
    const bool cbFlat = cb && IsDlgButtonChecked(IDC_CB_FLAT);
    const bool cbGrip = cbFlat && IsDlgButtonChecked(IDC_CB_GRIPPER);
    enable(IDC_CB_FLAT, cb);
    enable(IDC_CB_GRIPPER, cbFlat);
    enable(IDC_CB_CLOSE, cbGrip);
    enable(IDC_CB_MAXIMISE, cbGrip);
}

void CBarStyleDlg::OnOK()
{
    Checks c;
    c.tbCustom = IsDlgButtonChecked(IDC_TB_CUSTOM) != 0;
    c.tbFlat = IsDlgButtonChecked(IDC_TB_FLAT) != 0;
    c.tbGripper = IsDlgButtonChecked(IDC_TB_GRIPPER) != 0;
    c.tbClose = IsDlgButtonChecked(IDC_TB_CLOSE) != 0;
    c.fixed = IsDlgButtonChecked(IDC_FIXED) != 0;
    c.cbCustom = IsDlgButtonChecked(IDC_CB_CUSTOM) != 0;
    c.cbFlat = IsDlgButtonChecked(IDC_CB_FLAT) != 0;
    c.cbGripper = IsDlgButtonChecked(IDC_CB_GRIPPER) != 0;
    c.cbClose = IsDlgButtonChecked(IDC_CB_CLOSE) != 0;
    c.cbMaximise = IsDlgButtonChecked(IDC_CB_MAXIMISE) != 0;
    Apply(c, *m_pFixed, *m_pToolbar, *m_pControlBar);
    EndDialog(IDOK);
}

BOOL CBarStyleDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
