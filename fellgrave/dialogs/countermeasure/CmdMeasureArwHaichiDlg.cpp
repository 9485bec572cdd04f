/*
 * Edits the placement and lengths of one sheet-pile wall on three child pages held by a tabbed,
 * modeless host. Each page copies the wall into its controls with SetDlgData and back with
 * GetDlgData, straight into the selected countermeasure, so edits are live before OK and are
 * followed by a redraw request. The host fills a page when showing it and reads it back when the
 * user leaves it or presses OK. The core has to be bound before the window is created, because the
 * host passes it to the pages once, during initialization. The view stage, the mouse input setting
 * and the case's temporary list are shared with the rest of the program, and closing resets them.
 */
#include "dialogs/countermeasure/CmdMeasureArwHaichiDlg.h"

#include "countermeasure/PrmMeasure.h"
#include "dialogs/countermeasure/ArwLayoutPicture.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/UiFunc.h"

namespace {

const CString kArwHaichiFont(u"MS Shell Dlg");
// Message to the owner with the wanted view stage in wParam. OnInitDialog sends it to switch to
// the section, Undo to return to the earlier stage.
constexpr UINT kArwHaichiViewStage = 0x801C;
constexpr int kArwHaichiSectionStage = 2;
constexpr double kArwHaichiReferencePitch = 0.5;

using ArwHaichiLength = CCmdMeasureArwHaichiArwDlg;

// The length page's items of the length to the slip surface and of the
// given length.
constexpr int kArwHaichiSlipItems[] = {ArwHaichiLength::IDC_SLIP_LABEL, ArwHaichiLength::IDC_SLIP_EQUALS,
    ArwHaichiLength::IDC_SLIP_UNIT, ArwHaichiLength::IDC_LMIN_BY_FS, ArwHaichiLength::IDC_SLIP_TITLE,
    ArwHaichiLength::IDC_SLIP_Y_LABEL, ArwHaichiLength::IDC_SLIP_Y, ArwHaichiLength::IDC_SLIP_Y_UNIT};
constexpr int kArwHaichiGivenItems[] = {ArwHaichiLength::IDC_GIVEN_LABEL, ArwHaichiLength::IDC_GIVEN_EQUALS,
    ArwHaichiLength::IDC_GIVEN_UNIT, ArwHaichiLength::IDC_LMIN_VALUE};

bool ArwHaichiChecked(const CDialog* dialog, int id) { return dialog->IsDlgButtonChecked(id) == BST_CHECKED; }

void ArwHaichiCheck(CDialog* dialog, int id, bool on) { dialog->CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); }

} // namespace

// ---- pages

CCmdMeasureArwHaichiPage::CCmdMeasureArwHaichiPage(UINT idd, CCmdMeasureArwHaichiDlg* host)
    : CDialog(idd, host)
    , m_host(host)
{
}

// Caches plain pointers that the page does not own. A null at one step makes the following ones
// null too, so without a core, an active case or a selected countermeasure Wall() returns null and
// the pages neither fill nor store. A selection made later is not noticed until this is called
// again.
void CCmdMeasureArwHaichiPage::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_pMeasure = m_pCase ? m_pCase->m_measures.GetSelMeasure() : nullptr;
}

// Enter is consumed here, before the dialog manager can turn it into a press of the default
// button. This holds for whichever control of the page has the focus, push buttons included.
BOOL CCmdMeasureArwHaichiPage::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Points into the countermeasure itself, not to a copy: whatever a page writes through it changes
// the model at once.
CPrmMesArw* CCmdMeasureArwHaichiPage::Wall() const { return m_pMeasure ? &m_pMeasure->arw : nullptr; }

// SendMessage returns only after the main window has handled the message, so callers store their
// values in the wall first; otherwise the redraw would work from the old ones.
void CCmdMeasureArwHaichiPage::SendRedraw() const
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}

void CCmdMeasureArwHaichiPage::Enable(std::initializer_list<int> ids, bool on)
{
    for (int id : ids)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
}

// For labels whose text carries markup, such as l{_b}. Call it after CDialog::OnInitDialog, which
// attaches the label members to their controls through DoDataExchange.
void CCmdMeasureArwHaichiPage::InitLabels(std::initializer_list<CExpStatic*> labels)
{
    for (CExpStatic* label : labels) {
        label->SetFontFrom(this);
        label->SetMarkup(1);
    }
}

// ---- position page

CCmdMeasureArwHaichiPosDlg::CCmdMeasureArwHaichiPosDlg(CCmdMeasureArwHaichiDlg* host)
    : CCmdMeasureArwHaichiPage(IDD, host)
{
    SetCommandHandler(IDC_MOUSE, [this] { OnMouse(); });
    // The two x edits each have two handlers: gaining the focus makes their point the active one,
    // losing it takes the typed x. The y edits have none, since they are read-only and filled from
    // x.
    SetCommandHandler(
        IDC_PASSIVE_X, [this] { OnPointFocus(CArwHaichiPoints::Passive); }, EN_SETFOCUS);
    SetCommandHandler(
        IDC_DRIVE_X, [this] { OnPointFocus(CArwHaichiPoints::Drive); }, EN_SETFOCUS);
    SetCommandHandler(
        IDC_PASSIVE_X, [this] { OnPassiveLeft(); }, EN_KILLFOCUS);
    SetCommandHandler(
        IDC_DRIVE_X, [this] { OnDriveLeft(); }, EN_KILLFOCUS);
}

void CCmdMeasureArwHaichiPosDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(kArwHaichiFont, 9);
    t.SetSize(290, 146);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウス入力(+Shiftで点選択)"), WS_TABSTOP, 8, 6, 124, 10);
    t.Add(IDC_POINT_LABEL, ControlKind::Static, CString(), 0, 8, 18, 110, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"受働側地表面座標"), 0, 6, 32, 118, 46);
    t.Add(-1, ControlKind::Static, CString(u"X ="), 0, 14, 46, 16, 10);
    t.Add(IDC_PASSIVE_X, ControlKind::Edit, CString(), WS_TABSTOP, 32, 44, 54, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 90, 46, 16, 10);
    t.Add(-1, ControlKind::Static, CString(u"Y ="), 0, 14, 62, 16, 10);
    t.Add(IDC_PASSIVE_Y, ControlKind::Edit, CString(), 0, 32, 60, 54, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 90, 62, 16, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"矢板打ち込み位置"), 0, 6, 84, 118, 46);
    t.Add(-1, ControlKind::Static, CString(u"X ="), 0, 14, 98, 16, 10);
    t.Add(IDC_DRIVE_X, ControlKind::Edit, CString(), WS_TABSTOP, 32, 96, 54, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 90, 98, 16, 10);
    t.Add(-1, ControlKind::Static, CString(u"Y ="), 0, 14, 114, 16, 10);
    t.Add(IDC_DRIVE_Y, ControlKind::Edit, CString(), 0, 32, 112, 54, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 90, 114, 16, 10);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), WS_BORDER, 132, 6, 150, 124);
}

void CCmdMeasureArwHaichiPosDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_PASSIVE_X, m_passiveX);
    DDX_Control(dx, IDC_PASSIVE_Y, m_passiveY);
    DDX_Control(dx, IDC_DRIVE_X, m_driveX);
    DDX_Control(dx, IDC_DRIVE_Y, m_driveY);
}

BOOL CCmdMeasureArwHaichiPosDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (CExpEdit* e : {&m_passiveX, &m_passiveY, &m_driveX, &m_driveY})
        e->SetDoubleMode(9, 3, -9999.999, 9999.999, BLANK_DOUBLE);
    m_passiveY.SetReadOnlyMode(true);
    m_driveY.SetReadOnlyMode(true);
    ShowArwLayoutPicture(this, IDC_PICTURE, kArwPicturePoints);
    return TRUE;
}

void CCmdMeasureArwHaichiPosDlg::SetDlgData()
{
    const CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    // The box is disabled only for a case whose number is 1; with no case it stays enabled.
    if (CWnd* mouse = GetDlgItem(IDC_MOUSE))
        mouse->EnableWindow(!(m_pCase && m_pCase->m_prmCase.number == 1));
    m_passiveX.SetDouble(wall->passiveX);
    m_passiveY.SetDouble(wall->passiveY);
    m_driveX.SetDouble(wall->driveX);
    m_driveY.SetDouble(wall->driveY);
}

void CCmdMeasureArwHaichiPosDlg::GetDlgData()
{
    CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    wall->passiveX = m_passiveX.GetDouble();
    wall->passiveY = m_passiveY.GetDouble();
    wall->driveX = m_driveX.GetDouble();
    wall->driveY = m_driveY.GetDouble();
}

void CCmdMeasureArwHaichiPosDlg::ShowLabel()
{
    SetDlgItemText(IDC_POINT_LABEL, m_points.Label(ArwHaichiChecked(this, IDC_MOUSE)));
}

// Runs on a click on the box and also when the host returns to this page, so the program-wide
// mouse input follows the tick the box kept while the page was hidden. The setting is written
// before the redraw, so that the redraw already finds it.
void CCmdMeasureArwHaichiPosDlg::OnMouse()
{
    ShowLabel();
    SystemEditConfig::SetMouseInput(ArwHaichiChecked(this, IDC_MOUSE) ? 1 : 0);
    SendRedraw();
}

void CCmdMeasureArwHaichiPosDlg::OnPointFocus(int point)
{
    m_points.SetActive(point);
    ShowLabel();
}

// Changes only the y edit. The wall receives the new pair when the caller goes on to GetDlgData.
void CCmdMeasureArwHaichiPosDlg::TakePassiveX()
{
    if (!m_pCase)
        return;
    m_passiveY.SetDouble(CArwHaichiPoints::PassiveY(*m_pCase, m_passiveX.GetDouble(), m_passiveY.GetDouble()));
}

// Unlike the passive side, SetDrive works on the wall itself. Its driveY must then be copied into
// the edit, because the callers run GetDlgData next and would otherwise write the old elevation
// from the edit back over the new one.
void CCmdMeasureArwHaichiPosDlg::TakeDriveX()
{
    CPrmMesArw* wall = Wall();
    if (!m_pCase || !wall)
        return;
    CArwHaichiPoints::SetDrive(*m_pCase, m_driveX.GetDouble(), *wall);
    m_driveY.SetDouble(wall->driveY);
}

// The elevation is found first, so that GetDlgData stores an x and y that belong together, and the
// redraw comes last to show them.
void CCmdMeasureArwHaichiPosDlg::OnPassiveLeft()
{
    TakePassiveX();
    GetDlgData();
    SendRedraw();
}

void CCmdMeasureArwHaichiPosDlg::OnDriveLeft()
{
    TakeDriveX();
    GetDlgData();
    SendRedraw();
}

// With honour nonzero a click counts only while the mouse box is ticked; with honour 0 it is taken
// whatever the box says. Without a case, a wall or a window the click is dropped.
void CCmdMeasureArwHaichiPosDlg::SetCmdPos(double x, double y, int shift, int honour)
{
    if (!m_pCase || !Wall() || !GetSafeHwnd())
        return;
    if (honour && !ArwHaichiChecked(this, IDC_MOUSE))
        return;
    const double clicked = CArwHaichiPoints::ClickX(m_pCase->m_prmSection, x, y, shift != 0);
    // The edits are attached to their controls, so GetFocus returns the member objects themselves
    // and comparing addresses tells which one has the focus.
    const CWnd* focus = GetFocus();
    const int target = m_points.Target(focus == &m_passiveX, focus == &m_driveX);
    if (target == CArwHaichiPoints::Passive) {
        // Setting the text does not move the focus, so the handler for leaving the edit does not
        // run; the elevation has to be taken here explicitly.
        m_passiveX.SetDouble(clicked);
        TakePassiveX();
    } else if (target == CArwHaichiPoints::Drive) {
        m_driveX.SetDouble(clicked);
        TakeDriveX();
    }
    GetDlgData();
    SendRedraw();
}

// ---- ground page

CCmdMeasureArwHaichiGroundDlg::CCmdMeasureArwHaichiGroundDlg(CCmdMeasureArwHaichiDlg* host)
    : CCmdMeasureArwHaichiPage(IDD, host)
{
    // Both kinds of input end in OnEdited: the buttons on a click, the two typed lengths when
    // their edit loses the focus. The la from coordinates is read-only and needs no handler.
    for (int id : {IDC_LA_ZERO, IDC_LA_POS, IDC_LA_GIVEN, IDC_LB_FLAG})
        SetCommandHandler(id, [this] { OnEdited(); });
    for (int id : {IDC_LA_VALUE, IDC_LB})
        SetCommandHandler(
            id, [this] { OnEdited(); }, EN_KILLFOCUS);
}

void CCmdMeasureArwHaichiGroundDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(kArwHaichiFont, 9);
    t.SetSize(290, 146);
    t.Add(-1, ControlKind::GroupBox, CString(u"矢板地表面との比高(la)"), 0, 6, 4, 134, 78);
    t.Add(IDC_LA_ZERO, ControlKind::RadioButton, CString(u"la = 0とする"), WS_GROUP | WS_TABSTOP, 14, 18, 80, 10);
    t.Add(IDC_LA_POS, ControlKind::RadioButton, CString(u"座標値"), 0, 14, 36, 40, 10);
    t.Add(IDC_LA_POS_LABEL, ControlKind::Static, CString(u"la"), 0, 58, 36, 10, 10);
    t.Add(IDC_LA_POS_EQUALS, ControlKind::Static, CString(u"="), 0, 70, 36, 8, 10);
    t.Add(IDC_LA_BY_POS, ControlKind::Edit, CString(), 0, 80, 34, 38, 13);
    t.Add(IDC_LA_POS_UNIT, ControlKind::Static, CString(u"(m)"), 0, 121, 36, 16, 10);
    t.Add(IDC_LA_GIVEN, ControlKind::RadioButton, CString(u"指定"), 0, 14, 56, 40, 10);
    t.Add(IDC_LA_VALUE_LABEL, ControlKind::Static, CString(u"la"), 0, 58, 56, 10, 10);
    t.Add(IDC_LA_VALUE_EQUALS, ControlKind::Static, CString(u"="), 0, 70, 56, 8, 10);
    // WS_GROUP here ends the group opened by IDC_LA_ZERO, which keeps the three la buttons
    // together as one choice.
    t.Add(IDC_LA_VALUE, ControlKind::Edit, CString(), WS_TABSTOP | WS_GROUP, 80, 54, 38, 13);
    t.Add(IDC_LA_VALUE_UNIT, ControlKind::Static, CString(u"(m)"), 0, 121, 56, 16, 10);
    t.Add(IDC_LB_FLAG, ControlKind::CheckBox, CString(u"突出長を設定する"), WS_TABSTOP, 8, 92, 100, 10);
    t.Add(IDC_LB_LABEL, ControlKind::Static, CString(u"l{_b}"), 0, 48, 107, 20, 12);
    t.Add(IDC_LB_EQUALS, ControlKind::Static, CString(u"="), 0, 70, 108, 8, 10);
    t.Add(IDC_LB, ControlKind::Edit, CString(), WS_TABSTOP, 80, 106, 38, 13);
    t.Add(IDC_LB_UNIT, ControlKind::Static, CString(u"(m)"), 0, 121, 108, 16, 10);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), WS_BORDER, 148, 6, 134, 124);
}

void CCmdMeasureArwHaichiGroundDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_LB_LABEL, m_lbLabel);
    DDX_Control(dx, IDC_LA_BY_POS, m_laByPos);
    DDX_Control(dx, IDC_LA_VALUE, m_laValue);
    DDX_Control(dx, IDC_LB, m_lb);
}

BOOL CCmdMeasureArwHaichiGroundDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitLabels({&m_lbLabel});
    m_laByPos.SetDoubleMode(7, 3, -99.999, 99.999, BLANK_DOUBLE);
    m_laByPos.SetReadOnlyMode(true);
    m_laValue.SetDoubleMode(6, 3, -9.999, 9.999, BLANK_DOUBLE);
    m_lb.SetDoubleMode(6, 3, -9.999, 9.999, BLANK_DOUBLE);
    ShowArwLayoutPicture(this, IDC_PICTURE, kArwPictureHead);
    return TRUE;
}

// A laMode outside 0 to 2, such as the -1 stored when no button is ticked, leaves all three
// buttons clear. For example, laMode 2 ticks only IDC_LA_GIVEN, and UpdateEnabling then enables
// the typed la and disables the one from coordinates. The la from coordinates is asked of the wall
// at each fill rather than taken from the stored laByPos.
void CCmdMeasureArwHaichiGroundDlg::SetDlgData()
{
    const CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    ArwHaichiCheck(this, IDC_LA_ZERO, wall->laMode == 0);
    ArwHaichiCheck(this, IDC_LA_POS, wall->laMode == 1);
    ArwHaichiCheck(this, IDC_LA_GIVEN, wall->laMode == 2);
    m_laByPos.SetDouble(wall->GetLaByPos());
    m_laValue.SetDouble(wall->laValue);
    ArwHaichiCheck(this, IDC_LB_FLAG, wall->lbFlag == 1);
    m_lb.SetDouble(wall->lbValue);
    UpdateEnabling();
}

// Reads disabled edits as well, so a typed la or lb is kept while another mode is chosen or its
// box is cleared. The page must have been filled before, or its empty controls would replace the
// wall's values.
void CCmdMeasureArwHaichiGroundDlg::GetDlgData()
{
    CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    if (ArwHaichiChecked(this, IDC_LA_ZERO))
        wall->laMode = 0;
    else if (ArwHaichiChecked(this, IDC_LA_POS))
        wall->laMode = 1;
    else if (ArwHaichiChecked(this, IDC_LA_GIVEN))
        wall->laMode = 2;
    else
        wall->laMode = -1;
    wall->laByPos = m_laByPos.GetDouble();
    wall->laValue = m_laValue.GetDouble();
    wall->lbFlag = ArwHaichiChecked(this, IDC_LB_FLAG) ? 1 : 0;
    wall->lbValue = m_lb.GetDouble();
}

// The lb controls depend on their own box alone, whichever la mode is chosen.
void CCmdMeasureArwHaichiGroundDlg::UpdateEnabling()
{
    Enable({IDC_LA_POS_LABEL, IDC_LA_POS_EQUALS, IDC_LA_BY_POS, IDC_LA_POS_UNIT}, ArwHaichiChecked(this, IDC_LA_POS));
    Enable({IDC_LA_VALUE_LABEL, IDC_LA_VALUE_EQUALS, IDC_LA_VALUE, IDC_LA_VALUE_UNIT},
        ArwHaichiChecked(this, IDC_LA_GIVEN));
    Enable({IDC_LB_LABEL, IDC_LB_EQUALS, IDC_LB, IDC_LB_UNIT}, ArwHaichiChecked(this, IDC_LB_FLAG));
}

// The wall is stored before the refill, since SetDlgData reads everything back from it; in the
// other order the edit just made would be overwritten by the old value.
void CCmdMeasureArwHaichiGroundDlg::OnEdited()
{
    UpdateEnabling();
    GetDlgData();
    SetDlgData();
    SendRedraw();
}

// ---- length page

CCmdMeasureArwHaichiArwDlg::CCmdMeasureArwHaichiArwDlg(CCmdMeasureArwHaichiDlg* host)
    : CCmdMeasureArwHaichiPage(IDD, host)
{
    for (int id : {IDC_LMIN_FLAG, IDC_TO_SLIP, IDC_GIVEN})
        SetCommandHandler(id, [this] { OnEdited(); });
    // Leaving the rounding edit triggers nothing. Its value reaches the wall with the next
    // GetDlgData: after another edit on this page, on a change of tab or on OK.
    SetCommandHandler(
        IDC_LMIN_VALUE, [this] { OnEdited(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_PITCH_REF, [this] { OnPitchReference(); });
}

void CCmdMeasureArwHaichiArwDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(kArwHaichiFont, 9);
    t.SetSize(290, 146);
    t.Add(IDC_LMIN_FLAG, ControlKind::CheckBox, CString(u"矢板全長の最低長を設定する"), WS_TABSTOP, 6, 4, 130, 10);
    t.Add(IDC_TO_SLIP, ControlKind::RadioButton, CString(u"矢板頭部から安全率OUTの最深すべり面まで"),
        WS_GROUP | WS_TABSTOP, 14, 18, 178, 10);
    t.Add(IDC_SLIP_LABEL, ControlKind::Static, CString(u"L{_min}"), 0, 26, 31, 30, 12);
    t.Add(IDC_SLIP_EQUALS, ControlKind::Static, CString(u"="), 0, 58, 32, 8, 10);
    t.Add(IDC_LMIN_BY_FS, ControlKind::Edit, CString(), 0, 68, 30, 40, 13);
    t.Add(IDC_SLIP_UNIT, ControlKind::Static, CString(u"(m)"), 0, 111, 32, 16, 10);
    t.Add(IDC_SLIP_TITLE, ControlKind::Static, CString(u"最深すべり面(安全率OUT)"), 0, 26, 48, 92, 10);
    t.Add(IDC_SLIP_Y_LABEL, ControlKind::Static, CString(u"Y ："), 0, 119, 48, 14, 10);
    t.Add(IDC_SLIP_Y, ControlKind::Edit, CString(), 0, 134, 46, 44, 13);
    t.Add(IDC_SLIP_Y_UNIT, ControlKind::Static, CString(u"(m)"), 0, 181, 48, 16, 10);
    t.Add(IDC_GIVEN, ControlKind::RadioButton, CString(u"指定"), 0, 14, 64, 40, 10);
    t.Add(IDC_GIVEN_LABEL, ControlKind::Static, CString(u"L{_min}"), 0, 26, 77, 30, 12);
    t.Add(IDC_GIVEN_EQUALS, ControlKind::Static, CString(u"="), 0, 58, 78, 8, 10);
    // As on the ground page, WS_GROUP closes the radio group, here the pair that begins at
    // IDC_TO_SLIP.
    t.Add(IDC_LMIN_VALUE, ControlKind::Edit, CString(), WS_TABSTOP | WS_GROUP, 68, 76, 40, 13);
    t.Add(IDC_GIVEN_UNIT, ControlKind::Static, CString(u"(m)"), 0, 111, 78, 16, 10);
    t.Add(-1, ControlKind::Static, CString(u"矢板全長丸め ："), 0, 6, 104, 62, 10);
    t.Add(IDC_PITCH, ControlKind::Edit, CString(), WS_TABSTOP, 70, 102, 36, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 109, 104, 16, 10);
    t.Add(IDC_PITCH_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 130, 101, 44, 14);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), WS_BORDER, 200, 6, 82, 124);
}

void CCmdMeasureArwHaichiArwDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SLIP_LABEL, m_slipLabel);
    DDX_Control(dx, IDC_GIVEN_LABEL, m_givenLabel);
    DDX_Control(dx, IDC_LMIN_BY_FS, m_lminByFs);
    DDX_Control(dx, IDC_LMIN_VALUE, m_lminValue);
    DDX_Control(dx, IDC_PITCH, m_pitch);
    DDX_Control(dx, IDC_SLIP_Y, m_slipY);
}

BOOL CCmdMeasureArwHaichiArwDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitLabels({&m_slipLabel, &m_givenLabel});
    m_lminByFs.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_lminByFs.SetReadOnlyMode(true);
    m_lminValue.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    // The lower limit is 0.001 and not 0, since this is the step to which the total length is
    // rounded.
    m_pitch.SetDoubleMode(5, 3, 0.001, 9.999, BLANK_DOUBLE);
    m_slipY.SetDoubleMode(9, 3, -9999.999, 9999.999, BLANK_DOUBLE);
    m_slipY.SetReadOnlyMode(true);
    ShowArwLayoutPicture(this, IDC_PICTURE, kArwPictureMinLength);
    return TRUE;
}

// Besides filling the controls this renews the case's temporary list, so calling it also affects
// what is drawn.
void CCmdMeasureArwHaichiArwDlg::SetDlgData()
{
    const CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    if (m_pCase) {
        // The failing circles are listed for drawing while the minimum
        // length is set.
        if (wall->lminFlag == 0) {
            m_pCase->ClearTempList();
        } else if (IsValidValue(wall->driveX)) {
            // The two results are not used here; the call is made for the list. With a blank
            // driveX neither branch runs and the list stays as it was.
            double ground = BLANK_DOUBLE;
            double crossing = BLANK_DOUBLE;
            m_pCase->CalcArwCrossPosY(wall->driveX, ground, crossing);
        }
    }
    ArwHaichiCheck(this, IDC_LMIN_FLAG, wall->lminFlag == 1);
    ArwHaichiCheck(this, IDC_TO_SLIP, wall->lminMode == 0);
    ArwHaichiCheck(this, IDC_GIVEN, wall->lminMode == 1);
    // The length to the slip surface is asked of the wall afresh at each fill, whereas slipY below
    // is shown as stored.
    m_lminByFs.SetDouble(wall->GetLMinByFsEnko(false));
    m_lminValue.SetDouble(wall->lminValue);
    m_pitch.SetDouble(wall->lengthPitch);
    m_slipY.SetDouble(wall->slipY);
    UpdateEnabling();
}

void CCmdMeasureArwHaichiArwDlg::GetDlgData()
{
    CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    wall->lminFlag = ArwHaichiChecked(this, IDC_LMIN_FLAG) ? 1 : 0;
    // Mode 1 needs IDC_GIVEN ticked and IDC_TO_SLIP clear; every other combination, neither ticked
    // included, gives 0. There is no "none" value as there is for laMode.
    wall->lminMode = ArwHaichiChecked(this, IDC_GIVEN) && !ArwHaichiChecked(this, IDC_TO_SLIP) ? 1 : 0;
    wall->lminByFs = m_lminByFs.GetDouble();
    wall->lminValue = m_lminValue.GetDouble();
    wall->lengthPitch = m_pitch.GetDouble();
    wall->slipY = m_slipY.GetDouble();
}

// Two levels: the flag enables the pair of buttons, and each group of items needs the flag and its
// own button. With the flag and IDC_TO_SLIP ticked the slip items are enabled and the given ones
// disabled; clearing the flag disables both groups but leaves the chosen button ticked.
void CCmdMeasureArwHaichiArwDlg::UpdateEnabling()
{
    const bool on = ArwHaichiChecked(this, IDC_LMIN_FLAG);
    const bool toSlip = ArwHaichiChecked(this, IDC_TO_SLIP);
    const bool given = ArwHaichiChecked(this, IDC_GIVEN);
    Enable({IDC_TO_SLIP, IDC_GIVEN}, on);
    // Enable takes an initializer_list, which an array does not convert to, so the ids are passed
    // one at a time.
    for (int id : kArwHaichiSlipItems)
        Enable({id}, on && toSlip);
    for (int id : kArwHaichiGivenItems)
        Enable({id}, on && given);
}

// The refill has to come before the redraw for one more reason here: SetDlgData also clears or
// renews the list of failing circles, which the redraw should find up to date.
void CCmdMeasureArwHaichiArwDlg::OnEdited()
{
    UpdateEnabling();
    GetDlgData();
    SetDlgData();
    SendRedraw();
}

// Puts the value into the edit only; it is stored in the wall by the next GetDlgData. Closing the
// picture in any way but OK leaves the edit as it was.
void CCmdMeasureArwHaichiArwDlg::OnPitchReference()
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(u"参考値：矢板全長丸め"));
    dlg.SetBitmap(242, TRUE);
    if (dlg.DoModal() == IDOK)
        m_pitch.SetDouble(kArwHaichiReferencePitch);
}

// ---- host

CCmdMeasureArwHaichiDlg::CCmdMeasureArwHaichiDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    // The tab control has already moved its selection when this notification arrives, so
    // SelectPage must set it back if it refuses the page.
    SetNotifyHandler(TCN_SELCHANGE, IDC_TAB, [this](NMHDR*, LRESULT*) { SelectPage(m_tab.GetCurSel()); });
}

// The page windows are destroyed while their objects still exist, because unique_ptr deletes the
// objects only after this body. The slots are null if the dialog was never initialized.
CCmdMeasureArwHaichiDlg::~CCmdMeasureArwHaichiDlg()
{
    for (auto& page : m_pages)
        if (page)
            page->DestroyWindow();
}

// Call this before the window is created: OnInitDialog passes the core to the pages once, and a
// later call here does not reach them.
void CCmdMeasureArwHaichiDlg::SetManageCore(CManageCore* core) { BindCore(core, false); }

// The cast relies on OnInitDialog placing the position page in slot PAGE_POS. Before that the
// result is null.
CCmdMeasureArwHaichiPosDlg* CCmdMeasureArwHaichiDlg::PosPage() const
{
    return static_cast<CCmdMeasureArwHaichiPosDlg*>(m_pages[PAGE_POS].get());
}

void CCmdMeasureArwHaichiDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"矢板配置"));
    t.SetFont(kArwHaichiFont, 9);
    t.SetSize(310, 226);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 36, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 46, 7, 257, 13);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 7, 25, 36, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 46, 23, 257, 13);
    t.Add(IDC_TAB, ControlKind::Tab, CString(), WS_TABSTOP, 7, 42, 296, 160);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 192, 207, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 248, 207, 55, 14);
}

void CCmdMeasureArwHaichiDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_TAB, m_tab);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
}

BOOL CCmdMeasureArwHaichiDlg::OnInitDialog()
{
    CCmdMeasureEditDlg::OnInitDialog();
    m_name.SetReadOnlyMode(true);
    m_remark.SetReadOnlyMode(true);
    m_tab.InsertItem(PAGE_POS, CString(u"配置"));
    m_tab.InsertItem(PAGE_GROUND, CString(u"受働側地盤の設定"));
    m_tab.InsertItem(PAGE_ARW, CString(u"矢板設定"));

    // The order must match PAGE_POS, PAGE_GROUND and PAGE_ARW, as the same index selects the tab
    // and the page.
    m_pages = {std::make_unique<CCmdMeasureArwHaichiPosDlg>(this),
        std::make_unique<CCmdMeasureArwHaichiGroundDlg>(this), std::make_unique<CCmdMeasureArwHaichiArwDlg>(this)};
    // A tab control at (10, 60), 400 wide and 300 high, gives pages from (12, 82) to (406, 358):
    // 394 wide and 276 high.
    const CRect tab = GetDlgItemRect(this, IDC_TAB);
    for (auto& page : m_pages) {
        page->SetManageCore(m_pManageCore);
        page->Create(page->GetTemplateId(), this);
        // (2, 22) inside the tab control, as large as it leaves below the tabs.
        page->MoveWindow(
            CRect(tab.left + 2, tab.top + 22, tab.left + 2 + tab.Width() - 6, tab.top + 22 + tab.Height() - 24));
    }
    // Case number 0 has a section and any other number has none; with no case at all the section
    // is assumed. Without one the dialog opens on the ground page.
    m_bHasSection = !(m_pCase && m_pCase->m_prmCase.number != 0);
    m_nCurrentPage = m_bHasSection ? PAGE_POS : PAGE_GROUND;
    // SetCurSel sends no TCN_SELCHANGE, so ShowPage is called below. SelectPage would not do here:
    // it first reads the current page back, and that page has not been filled yet, so empty
    // controls would go into the wall.
    m_tab.SetCurSel(m_nCurrentPage);
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    ShowPage();
    // The wall is placed on the section: the view shows it while open.
    const int stage = m_pManageCore ? m_pManageCore->m_Core.m_ShowInfo.nMode : kArwHaichiSectionStage;
    // The old stage is kept only if the view really has to change. From stage 5, for example,
    // m_nOldStage becomes 5 and the owner is sent 2; if the view is at 2 already, m_nOldStage
    // stays 0 and Undo sends nothing.
    if (stage != kArwHaichiSectionStage) {
        m_nOldStage = stage;
        if (CWnd* owner = GetOwner())
            owner->SendMessage(kArwHaichiViewStage, kArwHaichiSectionStage, 0);
    }
    return TRUE;
}

void CCmdMeasureArwHaichiDlg::ShowPage()
{
    if (!m_pages[size_t(m_nCurrentPage)])
        return;
    m_pages[size_t(m_nCurrentPage)]->SetDlgData();
    // The length page is left out because its SetDlgData has just settled the list itself. The
    // other two pages show no failing circles, so what it left behind is removed.
    if (m_nCurrentPage != PAGE_ARW && m_pCase)
        m_pCase->ClearTempList();
    for (int i = 0; i < 3; ++i)
        m_pages[size_t(i)]->ShowWindow(i == m_nCurrentPage ? SW_SHOW : SW_HIDE);
}

void CCmdMeasureArwHaichiDlg::SelectPage(int index)
{
    // GetCurSel gives -1 when no tab is selected, and the slots are empty until OnInitDialog has
    // made the pages.
    if (index < 0 || index > 2 || !m_pages[0])
        return;
    const int old = m_nCurrentPage;
    // Only the page being left is read back. The others may never have been filled, and reading
    // them would store empty controls in the wall.
    m_pages[size_t(old)]->GetDlgData();
    if (!m_bHasSection && index == PAGE_POS) {
        m_tab.SetCurSel(old);
        return;
    }
    // Needed when the call comes from code rather than from the tab control. Setting the selection
    // does not notify, so this does not re-enter.
    if (m_tab.GetCurSel() != index)
        m_tab.SetCurSel(index);
    // Mouse input is switched off outside the position page, whose box keeps its tick; OnMouse
    // switches it on again from that tick when the user returns. Both branches ask for a redraw.
    if (index != PAGE_POS) {
        SystemEditConfig::SetMouseInput(0);
        SendRedraw();
    } else {
        PosPage()->OnMouse();
    }
    m_nCurrentPage = index;
    ShowPage();
}

void CCmdMeasureArwHaichiDlg::SetCmdPos(double x, double y, int shift, int honour)
{
    if (m_nCurrentPage == PAGE_POS && m_pages[PAGE_POS])
        PosPage()->SetCmdPos(x, y, shift, honour);
}

// Puts back the view stage, the temporary list and the mouse input, but not the wall, whose values
// the pages have already written. Each way of closing runs it once.
void CCmdMeasureArwHaichiDlg::Undo()
{
    if (m_nOldStage != 0)
        if (CWnd* owner = GetOwner())
            owner->SendMessage(kArwHaichiViewStage, WPARAM(m_nOldStage), 0);
    if (m_pCase)
        m_pCase->ClearTempList();
    SystemEditConfig::SetMouseInput(0);
}

void CCmdMeasureArwHaichiDlg::OnOK()
{
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    // The last page has to be read before IsListChanged: a rounding value just typed is still only
    // in its edit and would otherwise be missed.
    if (m_pages[size_t(m_nCurrentPage)])
        m_pages[size_t(m_nCurrentPage)]->GetDlgData();
    // With nothing changed, OK ends as Cancel does. OnCancel calls Undo itself, hence the return
    // before the call below.
    if (!IsListChanged()) {
        OnCancel();
        return;
    }
    Undo();
    EndAndClose(IDOK, 1);
}

void CCmdMeasureArwHaichiDlg::OnCancel()
{
    // Comes before the base class closes the dialog, since Undo needs the window to reach its
    // owner.
    Undo();
    CCmdMeasureEditDlg::OnCancel();
}
