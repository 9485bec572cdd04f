/*
 * Edits how a slip face is extended at its tail and head: the shape, the angle and the strength of
 * each end. The settings are static members of CSpSlideFace, so they are shared by the whole
 * program and not tied to one slip face. OnInitDialog copies them into members, the controls and
 * the strength dialog change only the controls and members, and OnOK writes everything back, so
 * cancelling leaves the shared values alone. A negative strength means that the existing strength
 * is kept, and it is shown as a check box.
 */
#include "dialogs/input/SlideStretchDlg.h"

#include "app/ARNwinApp.h"
#include "dialogs/input/InputSlideFaceStrengthDlg.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/SpSlideFace.h"

#include <QWidget>

namespace {

// The radios of each end in the order of their types (their ids are not).
constexpr std::initializer_list<int> kTailTypes = {CSlideStretchDlg::IDC_TAIL_KEEP, CSlideStretchDlg::IDC_TAIL_STRAIGHT,
    CSlideStretchDlg::IDC_TAIL_ANGLE_TYPE, CSlideStretchDlg::IDC_TAIL_END_ANGLE};
// The position in the list is the type number, so the order must not change. The head has types 0
// to 2 and lacks the tail's fourth choice.
constexpr std::initializer_list<int> kHeadTypes
    = {CSlideStretchDlg::IDC_HEAD_KEEP, CSlideStretchDlg::IDC_HEAD_STRAIGHT, CSlideStretchDlg::IDC_HEAD_ANGLE_TYPE};

// Returns the position of the first checked radio, or -1 when none is checked, which OnOK turns
// into a default.
int RadioIndex(const CDialog& dlg, std::initializer_list<int> ids)
{
    int i = 0;
    for (int id : ids) {
        if (dlg.IsDlgButtonChecked(id))
            return i;
        ++i;
    }
    return -1;
}

// Works in both directions like the DDX functions: saving reads the checked position into value,
// loading checks the radio at that position and clears the rest. A value outside the list, such as
// -1, clears them all.
void ExchangeRadio(CDataExchange* dx, CDialog& dlg, std::initializer_list<int> ids, int& value)
{
    if (dx->m_bSaveAndValidate) {
        value = RadioIndex(dlg, ids);
        return;
    }
    int i = 0;
    for (int id : ids)
        dlg.CheckDlgButton(id, i++ == value ? BST_CHECKED : BST_UNCHECKED);
}

} // namespace

CSlideStretchDlg::CSlideStretchDlg()
    : CDialog(IDD, nullptr)
{
}

CSlideStretchDlg::~CSlideStretchDlg() = default;

// Method numbers index the table directly, so 3 gives "地層値 C = 0". Anything outside 0 to 5,
// including the -1 of a kept strength, gives an empty text.
CString CSlideStretchDlg::MethodLabel(int method)
{
    static const char16_t* const labels[6]
        = {u"逆算", u"逆算 C = 0", u"地層値", u"地層値 C = 0", u"指定値１", u"指定値２"};
    return method >= 0 && method < 6 ? CString(labels[method]) : CString();
}

void CSlideStretchDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"すべり面の延長方法"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(250, 262);
    t.Add(IDC_HIDDEN, ControlKind::Static, CString(), SS_LEFT, 7, 4, 10, 8)->hide();
    t.Add(-1, ControlKind::GroupBox, CString(u"末端の延長方法"), 0, 7, 7, 236, 122);
    t.Add(IDC_TAIL_KEEP, ControlKind::RadioButton, CString(u"形状を変更しないで延長"), WS_GROUP | WS_TABSTOP, 14, 20,
        200, 10);
    t.Add(IDC_TAIL_STRAIGHT, ControlKind::RadioButton, CString(u"直線"), 0, 14, 33, 200, 10);
    t.Add(IDC_TAIL_ANGLE_TYPE, ControlKind::RadioButton, CString(u"直線 （指定角度）"), 0, 14, 46, 200, 10);
    t.Add(IDC_TAIL_END_ANGLE, ControlKind::RadioButton, CString(u"直線 （末端の角度+指定角度）"), 0, 14, 59, 200, 10);
    // WS_GROUP on this label ends the radio group begun at the first tail radio. The head repeats
    // the pattern, so the two ends form separate groups.
    t.Add(IDC_TAIL_ANGLE_LABEL, ControlKind::Static, CString(u"指定角度"), SS_RIGHT | WS_GROUP, 24, 75, 40, 10);
    t.Add(IDC_TAIL_ANGLE, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 68, 73, 44, 13);
    t.Add(IDC_TAIL_DEGREE, ControlKind::Static, CString(u"(°)"), SS_LEFT, 115, 75, 16, 10);
    t.Add(
        IDC_TAIL_KEEP_STRENGTH, ControlKind::CheckBox, CString(u"強度を変更しないで延長"), WS_TABSTOP, 14, 94, 200, 10);
    t.Add(IDC_TAIL_STRENGTH, ControlKind::PushButton, CString(u"末端の強度"), WS_TABSTOP, 14, 108, 60, 14);
    t.Add(IDC_TAIL_METHOD, ControlKind::Static, CString(), SS_LEFT, 80, 110, 100, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"頭部の延長方法"), 0, 7, 134, 236, 104);
    t.Add(IDC_HEAD_KEEP, ControlKind::RadioButton, CString(u"形状を変更しないで延長"), WS_GROUP | WS_TABSTOP, 14, 147,
        200, 10);
    t.Add(IDC_HEAD_STRAIGHT, ControlKind::RadioButton, CString(u"直線"), 0, 14, 160, 200, 10);
    t.Add(IDC_HEAD_ANGLE_TYPE, ControlKind::RadioButton, CString(u"直線 （指定角度）"), 0, 14, 173, 200, 10);
    t.Add(IDC_HEAD_ANGLE_LABEL, ControlKind::Static, CString(u"指定角度"), SS_RIGHT | WS_GROUP, 24, 189, 40, 10);
    t.Add(IDC_HEAD_ANGLE, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 68, 187, 44, 13);
    t.Add(IDC_HEAD_DEGREE, ControlKind::Static, CString(u"(°)"), SS_LEFT, 115, 189, 16, 10);
    t.Add(IDC_HEAD_KEEP_STRENGTH, ControlKind::CheckBox, CString(u"強度を変更しないで延長"), WS_TABSTOP, 14, 205, 200,
        10);
    t.Add(IDC_HEAD_STRENGTH, ControlKind::PushButton, CString(u"頭部の強度"), WS_TABSTOP, 14, 219, 60, 14);
    t.Add(IDC_HEAD_METHOD, ControlKind::Static, CString(), SS_LEFT, 80, 221, 100, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 137, 243, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 193, 243, 50, 14);
}

// Runs in both directions: from the members to the controls on opening, and back when OnOK calls
// UpdateData(TRUE). The strength methods have no control to exchange, so ChooseStrength updates
// their members itself.
void CSlideStretchDlg::DoDataExchange(CDataExchange* dx)
{
    ExchangeRadio(dx, *this, kTailTypes, m_nTailType);
    ExchangeRadio(dx, *this, kHeadTypes, m_nHeadType);
    DDX_Text(dx, IDC_TAIL_ANGLE, m_dTailAngle);
    DDX_Text(dx, IDC_HEAD_ANGLE, m_dHeadAngle);
    DDX_Check(dx, IDC_TAIL_KEEP_STRENGTH, m_bTailKeep);
    DDX_Check(dx, IDC_HEAD_KEEP_STRENGTH, m_bHeadKeep);
}

BOOL CSlideStretchDlg::OnInitDialog()
{
    using arn::CSpSlideFace;
    // The members must be loaded before the base OnInitDialog, whose data exchange puts them on
    // the controls. Loaded later, the controls would show the old member values.
    m_nTailType = CSpSlideFace::stretchTypeTail;
    m_nHeadType = CSpSlideFace::stretchTypeHead;
    m_dTailAngle = CSpSlideFace::stretchAngleTail;
    m_dHeadAngle = CSpSlideFace::stretchAngleHead;
    m_nTailStrength = CSpSlideFace::stretchStrengthTail;
    m_nHeadStrength = CSpSlideFace::stretchStrengthHead;
    // The check box is derived from the sign of the strength: -1 checks it, while 0 to 5 leave it
    // clear and name a method.
    m_bTailKeep = m_nTailStrength < 0 ? 1 : 0;
    m_bHeadKeep = m_nHeadStrength < 0 ? 1 : 0;
    CDialog::OnInitDialog();
    for (int id : {IDC_TAIL_KEEP, IDC_TAIL_STRAIGHT, IDC_TAIL_ANGLE_TYPE, IDC_TAIL_END_ANGLE, IDC_HEAD_KEEP,
             IDC_HEAD_STRAIGHT, IDC_HEAD_ANGLE_TYPE, IDC_TAIL_KEEP_STRENGTH, IDC_HEAD_KEEP_STRENGTH})
        SetCommandHandler(UINT(id), [this] { UpdateStates(); });
    // The handlers pass the member by reference, so one function serves both ends and changes only
    // the strength of the button pressed.
    SetCommandHandler(IDC_TAIL_STRENGTH, [this] { ChooseStrength(m_nTailStrength); });
    SetCommandHandler(IDC_HEAD_STRENGTH, [this] { ChooseStrength(m_nHeadStrength); });
    UpdateStates();
    ShowMethods();
    return TRUE;
}

void CSlideStretchDlg::UpdateStates()
{
    const int tail = RadioIndex(*this, kTailTypes);
    const int head = RadioIndex(*this, kHeadTypes);
    // Each row ties a set of controls to one condition. The angle controls are on for types above
    // 1, so types 2 and 3 at the tail and type 2 at the head; an unselected group (-1) turns them
    // off. The strength button and its label are on only while the keep box is clear.
    const struct
    {
        std::initializer_list<int> ids;
        bool on;
    } groups[] = {{{IDC_TAIL_ANGLE_LABEL, IDC_TAIL_ANGLE, IDC_TAIL_DEGREE}, tail > 1},
        {{IDC_HEAD_ANGLE_LABEL, IDC_HEAD_ANGLE, IDC_HEAD_DEGREE}, head > 1},
        {{IDC_TAIL_STRENGTH, IDC_TAIL_METHOD}, !IsDlgButtonChecked(IDC_TAIL_KEEP_STRENGTH)},
        {{IDC_HEAD_STRENGTH, IDC_HEAD_METHOD}, !IsDlgButtonChecked(IDC_HEAD_KEEP_STRENGTH)}};
    for (const auto& g : groups)
        for (int id : g.ids)
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(g.on ? TRUE : FALSE);
}

void CSlideStretchDlg::ShowMethods()
{
    // A strength kept (-1) leaves its label as it was.
    if (m_nTailStrength >= 0)
        SetDlgItemText(IDC_TAIL_METHOD, MethodLabel(m_nTailStrength));
    if (m_nHeadStrength >= 0)
        SetDlgItemText(IDC_HEAD_METHOD, MethodLabel(m_nHeadStrength));
}

// The strength changes only when the inner dialog ends with IDOK, and even then only in the
// member; the shared setting waits for OnOK. When no specified condition list was set, the one
// from GetConditionList is used.
void CSlideStretchDlg::ChooseStrength(int& strength)
{
    CInputSlideFaceStrengthDlg dlg;
    dlg.SetMethod(strength);
    dlg.SetSpecifiedStrength(m_pSpecified ? m_pSpecified : GetConditionList());
    if (dlg.DoModal() != IDOK)
        return;
    strength = dlg.GetMethod();
    ShowMethods();
}

void CSlideStretchDlg::OnOK()
{
    // If the exchange fails, for example on an angle that is not a number, the dialog stays open
    // and none of the shared settings has been changed.
    if (!UpdateData(TRUE))
        return;
    using arn::CSpSlideFace;
    // With no radio checked the type falls back to 1, the plain straight line, so -1 is not stored
    // as a type.
    CSpSlideFace::stretchTypeTail = m_nTailType >= 0 ? m_nTailType : 1;
    CSpSlideFace::stretchTypeHead = m_nHeadType >= 0 ? m_nHeadType : 1;
    CSpSlideFace::stretchAngleTail = m_dTailAngle;
    CSpSlideFace::stretchAngleHead = m_dHeadAngle;
    // The keep box overrides the chosen method. With method 4 chosen and the box checked, -1 is
    // stored and the 4 is gone the next time the dialog opens.
    CSpSlideFace::stretchStrengthTail = m_bTailKeep ? -1 : m_nTailStrength;
    CSpSlideFace::stretchStrengthHead = m_bHeadKeep ? -1 : m_nHeadStrength;
    EndDialog(IDOK);
}

BOOL CSlideStretchDlg::PreTranslateMessage(MSG* msg)
{
    // Enter handling gets the message first; the base class sees it only when EnterMovesFocus
    // returns false.
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
