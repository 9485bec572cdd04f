/*
 * Edits four layout settings of one sheet-pile wall: the height difference la, the projecting
 * length lb, the minimum total length and the pitch for rounding that length. SetDlgData copies
 * the wall block into the controls and GetDlgData copies it back; with no measure bound, both
 * return without doing anything. Enabling is worked out from the buttons as they stand, not from
 * the block, so a click shows at once. The la radios change enabling only, while the check boxes
 * and leaving the lb field also store and redisplay everything.
 */
#include "dialogs/countermeasure/CmdMeasureArwHaichi2Dlg.h"

#include "countermeasure/PrmMeasure.h"
#include "dialogs/countermeasure/ArwHaichiForm.h"
#include "dialogs/countermeasure/ArwLayoutPicture.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/ErrorListDlg.h"

#include <iterator>

namespace {

using ArwHaichi2 = CCmdMeasureArwHaichi2Dlg;

// In metres, the unit shown beside the pitch field.
constexpr double kArwHaichi2ReferencePitch = 0.5;

// Each list holds a field with its label, equals sign and unit, which are enabled together. The
// radio or check box that governs them is not listed, so it stays usable.
constexpr int kArwHaichi2LaItems[]
    = {ArwHaichi2::IDC_LA_LABEL, ArwHaichi2::IDC_LA_EQUALS, ArwHaichi2::IDC_LA_UNIT, ArwHaichi2::IDC_LA_VALUE};
constexpr int kArwHaichi2LbItems[]
    = {ArwHaichi2::IDC_LB_LABEL, ArwHaichi2::IDC_LB_EQUALS, ArwHaichi2::IDC_LB, ArwHaichi2::IDC_LB_UNIT};
constexpr int kArwHaichi2LminItems[]
    = {ArwHaichi2::IDC_LMIN_LABEL, ArwHaichi2::IDC_LMIN_EQUALS, ArwHaichi2::IDC_LMIN, ArwHaichi2::IDC_LMIN_UNIT};

} // namespace

CCmdMeasureArwHaichi2Dlg::CCmdMeasureArwHaichi2Dlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    // The radios store nothing by themselves; laMode is written at the next GetDlgData, at the
    // latest on OK.
    SetCommandHandler(IDC_LA_ZERO, [this] { UpdateEnabling(); });
    SetCommandHandler(IDC_LA_GIVEN, [this] { UpdateEnabling(); });
    SetCommandHandler(IDC_LB_FLAG, [this] { OnBoxOrLeft(); });
    SetCommandHandler(IDC_LMIN_FLAG, [this] { OnBoxOrLeft(); });
    // Taken when the focus leaves the field, so a half-typed number is not stored and rewritten at
    // each key.
    SetCommandHandler(
        IDC_LB, [this] { OnBoxOrLeft(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_PITCH_REF, [this] { OnPitchReference(); });
}

CCmdMeasureArwHaichi2Dlg::~CCmdMeasureArwHaichi2Dlg() = default;

void CCmdMeasureArwHaichi2Dlg::SetManageCore(CManageCore* core) { BindCore(core, false); }

// Null while no measure is bound; the pointer leads into m_pMeasure and is not owned here.
CPrmMesArw* CCmdMeasureArwHaichi2Dlg::Wall() const { return m_pMeasure ? &m_pMeasure->arw : nullptr; }

void CCmdMeasureArwHaichi2Dlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"矢板配置"));
    t.SetSize(290, 211);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 36, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 46, 7, 237, 13);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 7, 25, 36, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 46, 23, 237, 13);

    t.Add(-1, ControlKind::GroupBox, CString(u"矢板地表面との比高(la)"), 0, 7, 42, 160, 48);
    t.Add(IDC_LA_ZERO, ControlKind::RadioButton, CString(u"la = 0とする"), WS_GROUP | WS_TABSTOP, 15, 55, 80, 10);
    t.Add(IDC_LA_GIVEN, ControlKind::RadioButton, CString(u"指定"), 0, 15, 72, 40, 10);
    t.Add(IDC_LA_LABEL, ControlKind::Static, CString(u"la"), 0, 62, 72, 10, 10);
    t.Add(IDC_LA_EQUALS, ControlKind::Static, CString(u"="), 0, 74, 72, 8, 10);
    // WS_GROUP here ends the radio group that starts at IDC_LA_ZERO, so the arrow keys move
    // between the two la radios only.
    t.Add(IDC_LA_VALUE, ControlKind::Edit, CString(), WS_TABSTOP | WS_GROUP, 84, 70, 40, 13);
    t.Add(IDC_LA_UNIT, ControlKind::Static, CString(u"(m)"), 0, 127, 72, 16, 10);

    t.Add(IDC_LB_FLAG, ControlKind::CheckBox, CString(u"突出長を設定する"), WS_TABSTOP, 7, 98, 100, 10);
    // The braces are markup, which the label interprets after SetMarkup in OnInitDialog; the Lmin
    // label works the same way.
    t.Add(IDC_LB_LABEL, ControlKind::Static, CString(u"l{_b}"), 0, 52, 113, 20, 12);
    t.Add(IDC_LB_EQUALS, ControlKind::Static, CString(u"="), 0, 74, 114, 8, 10);
    t.Add(IDC_LB, ControlKind::Edit, CString(), WS_TABSTOP, 84, 112, 40, 13);
    t.Add(IDC_LB_UNIT, ControlKind::Static, CString(u"(m)"), 0, 127, 114, 16, 10);

    t.Add(IDC_LMIN_FLAG, ControlKind::CheckBox, CString(u"矢板全長の最低長を設定する"), WS_TABSTOP, 7, 132, 130, 10);
    t.Add(IDC_LMIN_LABEL, ControlKind::Static, CString(u"L{_min}"), 0, 42, 147, 30, 12);
    t.Add(IDC_LMIN_EQUALS, ControlKind::Static, CString(u"="), 0, 74, 148, 8, 10);
    t.Add(IDC_LMIN, ControlKind::Edit, CString(), WS_TABSTOP, 84, 146, 40, 13);
    t.Add(IDC_LMIN_UNIT, ControlKind::Static, CString(u"(m)"), 0, 127, 148, 16, 10);

    t.Add(-1, ControlKind::Static, CString(u"矢板全長丸め ："), 0, 7, 170, 62, 10);
    t.Add(IDC_PITCH, ControlKind::Edit, CString(), WS_TABSTOP, 70, 168, 40, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 113, 170, 16, 10);
    t.Add(IDC_PITCH_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 132, 167, 44, 14);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), WS_BORDER, 176, 42, 107, 118);

    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 172, 190, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 228, 190, 55, 14);
}

void CCmdMeasureArwHaichi2Dlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_LB_LABEL, m_lbLabel);
    DDX_Control(dx, IDC_LMIN_LABEL, m_lminLabel);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
    DDX_Control(dx, IDC_LA_VALUE, m_laValue);
    DDX_Control(dx, IDC_LB, m_lb);
    DDX_Control(dx, IDC_LMIN, m_lmin);
    DDX_Control(dx, IDC_PITCH, m_pitch);
}

BOOL CCmdMeasureArwHaichi2Dlg::OnInitDialog()
{
    CCmdMeasureEditDlg::OnInitDialog();
    m_name.SetReadOnlyMode(true);
    m_remark.SetReadOnlyMode(true);
    // la and lb may be negative, down to -9.999, while the minimum length starts at 0. The pitch
    // starts at 0.001, so a rounding step of zero is outside its range.
    m_laValue.SetDoubleMode(6, 3, -9.999, 9.999, BLANK_DOUBLE);
    m_lb.SetDoubleMode(6, 3, -9.999, 9.999, BLANK_DOUBLE);
    m_lmin.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_pitch.SetDoubleMode(6, 3, 0.001, 99.999, BLANK_DOUBLE);
    for (CExpStatic* label : {&m_lbLabel, &m_lminLabel}) {
        label->SetFontFrom(this);
        label->SetMarkup(1);
    }
    ShowArwLayoutPicture(this, IDC_PICTURE, kArwPictureHead);
    // Comes after the number modes, so the values go into fields that already have their format
    // and limits.
    SetDlgData();
    return TRUE;
}

void CCmdMeasureArwHaichi2Dlg::SetDlgData()
{
    const CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    // The stored mode is translated to a radio index; a result other than 0 or 1 leaves both
    // radios clear. GetDlgData translates back from the states of both radios.
    const int radio = ArwHaichi2LaRadio(wall->laMode);
    CheckDlgButton(IDC_LA_ZERO, radio == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_LA_GIVEN, radio == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_laValue.SetDouble(wall->laValue);
    CheckDlgButton(IDC_LB_FLAG, wall->lbFlag == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_lb.SetDouble(wall->lbValue);
    CheckDlgButton(IDC_LMIN_FLAG, wall->lminFlag == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_lmin.SetDouble(wall->lminValue);
    m_pitch.SetDouble(wall->lengthPitch);
    // Has to follow the CheckDlgButton calls, whose states decide what is enabled.
    UpdateEnabling();
}

void CCmdMeasureArwHaichi2Dlg::GetDlgData()
{
    CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    // The numbers are stored whether or not their box is ticked, so switching an item off does not
    // lose its value: lb = 1.5 with the box cleared gives lbFlag 0 and lbValue 1.5, and ticking
    // the box again makes the same 1.5 editable.
    wall->laMode = ArwHaichi2LaMode(
        IsDlgButtonChecked(IDC_LA_ZERO) == BST_CHECKED, IsDlgButtonChecked(IDC_LA_GIVEN) == BST_CHECKED);
    wall->laValue = m_laValue.GetDouble();
    wall->lbFlag = IsDlgButtonChecked(IDC_LB_FLAG) == BST_CHECKED ? 1 : 0;
    wall->lbValue = m_lb.GetDouble();
    wall->lminFlag = IsDlgButtonChecked(IDC_LMIN_FLAG) == BST_CHECKED ? 1 : 0;
    wall->lminValue = m_lmin.GetDouble();
    wall->lengthPitch = m_pitch.GetDouble();
}

void CCmdMeasureArwHaichi2Dlg::UpdateEnabling()
{
    // Takes a range whose last pointer is one past the end, as std::end gives it, and skips an id
    // that has no control.
    auto enable = [this](const int* first, const int* last, bool on) {
        for (const int* id = first; id != last; ++id)
            if (CWnd* w = GetDlgItem(*id))
                w->EnableWindow(on);
    };
    enable(
        std::begin(kArwHaichi2LaItems), std::end(kArwHaichi2LaItems), IsDlgButtonChecked(IDC_LA_GIVEN) == BST_CHECKED);
    enable(
        std::begin(kArwHaichi2LbItems), std::end(kArwHaichi2LbItems), IsDlgButtonChecked(IDC_LB_FLAG) == BST_CHECKED);
    enable(std::begin(kArwHaichi2LminItems), std::end(kArwHaichi2LminItems),
        IsDlgButtonChecked(IDC_LMIN_FLAG) == BST_CHECKED);
}

// Stores every control, not just the one that raised the event, then shows the block again so the
// fields display what was stored. GetDlgData must come before SetDlgData, or the old values would
// overwrite the new entry.
void CCmdMeasureArwHaichi2Dlg::OnBoxOrLeft()
{
    UpdateEnabling();
    GetDlgData();
    SetDlgData();
}

void CCmdMeasureArwHaichi2Dlg::OnPitchReference()
{
    // The field changes only when the reference is accepted, and the wall takes the 0.5 at the
    // next GetDlgData.
    if (ShowReference(CString(u"参考値：矢板全長丸め"), 242, true))
        m_pitch.SetDouble(kArwHaichi2ReferencePitch);
}

BOOL CCmdMeasureArwHaichi2Dlg::PreTranslateMessage(MSG* msg)
{
    // Either helper returning true ends the message here, so the base class does not see that
    // Escape or Enter.
    if (PassEscapeToFocus(msg) || EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCmdMeasureEditDlg::PreTranslateMessage(msg);
}

void CCmdMeasureArwHaichi2Dlg::OnOK()
{
    // Needed before closing because edits of the la value, the minimum length and the pitch have
    // no handler that stores them.
    GetDlgData();
    CloseOk();
}
