/*
 * Edits a distributed or a concentrated load on one page, working on the load that
 * CInputOverloadDlg::EditableLoad returns at the time of each call. LoadData fills the controls
 * and then SetLabels adapts them to the kind of load; SaveData writes all controls back, rebuilds
 * the drawing data and asks for a redraw. LoadData must therefore run whenever the editable load
 * changes, before anything saves. Points picked outside arrive through InputPoint, with
 * m_bTargetX1 telling which end of the range is next. OnFrameWeight lets a second dialog work out
 * the intensities.
 */
#include "dialogs/input/InputExtOverloadSubDlg.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/input/InputOverloadDlg.h"
#include "dialogs/input/InputOverloadWakuDlg.h"
#include "dialogs/input/RefOverloadDlg.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/UnitFilter.h"
#include "view/ARNwinView.h"

#include <QLabel>

namespace {

// The order gives the index in m_fields: 0 and 1 are the range, 2 and 3 the intensities, 4 the
// angle. Saving, loading and the number formats rely on it.
constexpr int kOverloadSubFieldIds[5] = {CInputExtOverloadSubDlg::IDC_X1, CInputExtOverloadSubDlg::IDC_X2,
    CInputExtOverloadSubDlg::IDC_Q1, CInputExtOverloadSubDlg::IDC_Q2, CInputExtOverloadSubDlg::IDC_ANGLE};
// The position in this array is the number stored in m_nDirection, so reordering it would change
// the meaning of saved loads.
constexpr int kOverloadSubDirections[4] = {CInputExtOverloadSubDlg::IDC_VERTICAL, CInputExtOverloadSubDlg::IDC_TO_RIGHT,
    CInputExtOverloadSubDlg::IDC_TO_LEFT, CInputExtOverloadSubDlg::IDC_GIVEN_ANGLE};

} // namespace

CInputExtOverloadSubDlg::CInputExtOverloadSubDlg()
    : CDialog(IDD, nullptr)
{
}

CInputExtOverloadSubDlg::~CInputExtOverloadSubDlg() = default;

// An id that is not one of the first four gives the angle field.
CV_Edit& CInputExtOverloadSubDlg::Field(int id)
{
    for (int i = 0; i < 4; ++i)
        if (kOverloadSubFieldIds[i] == id)
            return m_fields[i];
    return m_fields[4];
}

void CInputExtOverloadSubDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(170, 188);
    auto text = [&](int id, const char16_t* s, int x, int y, int cx, DWORD style = SS_LEFT) {
        return t.Add(id, ControlKind::Static, CString(s), style, x, y, cx, 10);
    };
    auto field = [&](int id, int x, int y, int cx) {
        t.Add(id, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, x, y, cx, 13);
    };
    t.Add(-1, ControlKind::GroupBox, CString(u"算出式"), 0, 5, 2, 160, 24);
    t.Add(IDC_ADD_RESIST, ControlKind::CheckBox, CString(u"抵抗力に加算"), WS_TABSTOP, 12, 12, 70, 10);
    t.Add(IDC_ADD_SLIDE, ControlKind::CheckBox, CString(u"滑動力に加算"), WS_TABSTOP, 88, 12, 70, 10);
    text(IDC_X_LABEL, u"作用範囲  X =", 5, 34, 56);
    field(IDC_X1, 62, 32, 40);
    text(IDC_X_SEP, u"～", 104, 34, 10);
    field(IDC_X2, 114, 32, 36);
    text(IDC_X_UNIT, u"(m)", 152, 34, 14);
    text(IDC_Q_LABEL, u"分布荷重  q =", 5, 50, 56);
    field(IDC_Q1, 62, 48, 40);
    // The separator and the line unit below share the same place; SetLabels shows one and hides
    // the other, depending on the kind of load.
    text(IDC_Q_SEP, u"～", 104, 50, 10);
    text(IDC_Q_LINE_UNIT, u"(kN/m)", 104, 50, 40)->hide();
    field(IDC_Q2, 114, 48, 36);
    // Left empty here, because SetSIUnit supplies the text.
    t.Add(IDC_Q_UNIT, ControlKind::Static, CString(), SS_LEFT, 114, 63, 50, 10);
    t.Add(-1, ControlKind::GroupBox, CString(u"荷重角度"), 0, 5, 76, 160, 40);
    t.Add(IDC_VERTICAL, ControlKind::RadioButton, CString(u"鉛直"), WS_GROUP | WS_TABSTOP, 12, 87, 34, 10);
    t.Add(IDC_TO_RIGHT, ControlKind::RadioButton, CString(u"右方向"), 0, 48, 87, 40, 10);
    t.Add(IDC_TO_LEFT, ControlKind::RadioButton, CString(u"左方向"), 0, 90, 87, 40, 10);
    t.Add(IDC_GIVEN_ANGLE, ControlKind::RadioButton, CString(u"角度入力"), 0, 12, 101, 46, 10);
    field(IDC_ANGLE, 62, 99, 40);
    text(-1, u"(°)", 104, 101, 14);
    // WS_GROUP ends the group of direction buttons that began at IDC_VERTICAL.
    t.Add(IDC_WAKU, ControlKind::PushButton, CString(u"のり枠重量の入力補助"), WS_GROUP | WS_TABSTOP, 5, 122, 110, 14);
    t.Add(IDC_WAKU_NOTE, ControlKind::Static, CString(u"※現在選択されている地形に対して、のり枠重量を求めます。"),
        SS_LEFT, 5, 139, 160, 20);
    t.Add(IDC_HINT, ControlKind::PushButton, CString(u"？"), WS_TABSTOP, 130, 122, 30, 14)->hide();
    text(-1, u"従来荷重の入力欄", 5, 162, 100)->hide();
}

void CInputExtOverloadSubDlg::DoDataExchange(CDataExchange* dx)
{
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, kOverloadSubFieldIds[i], m_fields[i]);
    DDX_Control(dx, IDC_Q_UNIT, m_unit);
}

BOOL CInputExtOverloadSubDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* note = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_WAKU_NOTE))))
        note->setWordWrap(true);
    // The two X fields have 3 decimals; those of the intensities follow the unit system.
    for (int i = 0; i < 4; ++i)
        m_fields[i].SetNumberMode(
            i < 2 ? 3 : arn::CUnitFilter::ValidDigit(arn::CUnitFilter::LoadQ), -99999.999, 99999.999);
    m_fields[4].SetNumberMode(1, -180, 180);
    // Typing into an end of the range also makes it the target of the next picked point: 1 stands
    // for X1, 0 for X2.
    m_fields[0].OnCommitted = [this] {
        m_bTargetX1 = 1;
        SaveData();
        SetGenbaModified(TRUE);
    };
    m_fields[1].OnCommitted = [this] {
        m_bTargetX1 = 0;
        SaveData();
        SetGenbaModified(TRUE);
    };
    for (int i : {2, 3})
        m_fields[i].OnCommitted = [this] {
            SaveData();
            SetGenbaModified(TRUE);
        };
    // The angle is stored by itself, without a full save.
    m_fields[4].OnCommitted = [this] {
        if (arn::CSpOverLoad* load = CInputOverloadDlg::EditableLoad())
            load->m_angle = m_fields[4].GetValue();
        CInputOverloadDlg::NotifyRedraw();
        SetGenbaModified(TRUE);
    };
    // The angle field is opened or closed first, then the new direction is saved with the rest.
    for (int id : kOverloadSubDirections)
        SetCommandHandler(id, [this] {
            EnableAngle();
            SaveData();
            SetGenbaModified(TRUE);
        });
    SetCommandHandler(IDC_ADD_RESIST, [this] { OnAddCheck(IDC_ADD_RESIST); });
    SetCommandHandler(IDC_ADD_SLIDE, [this] { OnAddCheck(IDC_ADD_SLIDE); });
    SetCommandHandler(IDC_WAKU, [this] { OnFrameWeight(); });
    SetCommandHandler(IDC_HINT, [] {
        CRefOverloadDlg dlg;
        dlg.DoModal();
    });
    SetSIUnit(arn::CUnitFilter::IsEnableSIUnit());
    return TRUE;
}

// Gives the number of the checked button, for example 2 for IDC_TO_LEFT, and 0 (vertical) when
// none is checked.
int CInputExtOverloadSubDlg::Direction() const
{
    for (int i = 0; i < 4; ++i)
        if (IsDlgButtonChecked(kOverloadSubDirections[i]))
            return i;
    return 0;
}

// Hidden and greyed fields are saved as well, so the second X and q of a concentrated load are
// kept and not cleared. Does nothing without an editable load, and leaves the modified flag to the
// caller.
void CInputExtOverloadSubDlg::SaveData()
{
    arn::CSpOverLoad* load = CInputOverloadDlg::EditableLoad();
    if (!load)
        return;
    load->m_x1 = m_fields[0].GetValue();
    load->m_x2 = m_fields[1].GetValue();
    load->m_q1 = m_fields[2].GetValue();
    load->m_q2 = m_fields[3].GetValue();
    load->m_nDirection = Direction();
    load->m_angle = m_fields[4].GetValue();
    load->m_bAddResist = IsDlgButtonChecked(IDC_ADD_RESIST) ? 1 : 0;
    load->m_bAddSlide = IsDlgButtonChecked(IDC_ADD_SLIDE) ? 1 : 0;
    // Needs the new range and intensities, so it follows the assignments and comes before the
    // redraw.
    if (const arn::CShape* ground = CInputOverloadDlg::LoadGround())
        load->SetDrawingData(ground, 0.0);
    CInputOverloadDlg::NotifyRedraw();
}

void CInputExtOverloadSubDlg::LoadData()
{
    // The unit system may have changed since the page was opened, so the decimals of the
    // intensities are set before their values.
    const int d = arn::CUnitFilter::ValidDigit(arn::CUnitFilter::LoadQ);
    m_fields[2].SetDecimals(d);
    m_fields[3].SetDecimals(d);
    arn::CSpOverLoad* load = CInputOverloadDlg::EditableLoad();
    // Without a load the page is blanked and disabled. The texts keep the kind last shown, as
    // SetLabels isn't called here.
    if (!load) {
        for (CV_Edit& f : m_fields)
            f.SetValue(CV_Edit::kBlank);
        CheckRadioButton(IDC_VERTICAL, IDC_GIVEN_ANGLE, IDC_VERTICAL);
        CheckDlgButton(IDC_ADD_RESIST, 0);
        CheckDlgButton(IDC_ADD_SLIDE, 0);
        EnableWindow(FALSE);
        EnableAngle();
        return;
    }
    const double values[5] = {load->m_x1, load->m_x2, load->m_q1, load->m_q2, load->m_angle};
    for (int i = 0; i < 5; ++i)
        m_fields[i].SetValue(values[i]);
    // Guards the array index below: a stored direction of 4 or -1, say, is shown as vertical.
    const int direction = load->m_nDirection >= 0 && load->m_nDirection < 4 ? load->m_nDirection : 0;
    CheckRadioButton(IDC_VERTICAL, IDC_GIVEN_ANGLE, kOverloadSubDirections[direction]);
    CheckDlgButton(IDC_ADD_RESIST, load->m_bAddResist ? 1 : 0);
    CheckDlgButton(IDC_ADD_SLIDE, load->m_bAddSlide ? 1 : 0);
    if (arn::CCase* c = CInputOverloadDlg::ActiveCase())
        EnableWindow(c->m_bInputScreen ? TRUE : FALSE);
    // Comes after the direction button is set, because it ends in EnableAngle, which reads that
    // button.
    SetLabels(load->IsSyutyu() ? 1 : 0);
}

// Switches the page between the two kinds of load. A distributed load has a range and two
// intensities per area; a concentrated one has a single X and a single force per metre, so the
// second fields are hidden and the X separator is reused as the unit "(m)".
void CInputExtOverloadSubDlg::SetLabels(int kind)
{
    // Kept for EnableAngle, which is also called when only the direction changes.
    m_nLabelKind = kind;
    const bool bunpu = kind == arn::CSpOverLoad::kBunpu;
    SetDlgItemText(IDC_X_LABEL, CString(bunpu ? u"作用範囲  X =" : u"作用点     X ="));
    SetDlgItemText(IDC_X_SEP, CString(bunpu ? u"～" : u"(m)"));
    SetDlgItemText(IDC_Q_LABEL, CString(bunpu ? u"分布荷重  q =" : u"集中荷重  Q ="));
    for (int id : {int(IDC_X2), int(IDC_X_UNIT), int(IDC_Q_SEP), int(IDC_Q2), int(IDC_Q_UNIT)})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(bunpu ? SW_SHOW : SW_HIDE);
    if (CWnd* w = GetDlgItem(IDC_Q_LINE_UNIT))
        w->ShowWindow(bunpu ? SW_HIDE : SW_SHOW);
    // A distributed load is vertical; only a concentrated one has a direction.
    for (int id : kOverloadSubDirections)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(bunpu ? FALSE : TRUE);
    // The frame weight spreads over a range, so its input aid is open for a distributed load only.
    for (int id : {int(IDC_WAKU), int(IDC_WAKU_NOTE)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(bunpu ? TRUE : FALSE);
    EnableAngle();
}

// The angle can be typed only for a concentrated load with the given-angle button checked. Both
// are tested, since that button may stay checked while a distributed load is shown.
void CInputExtOverloadSubDlg::EnableAngle()
{
    const bool given = IsDlgButtonChecked(IDC_GIVEN_ANGLE) && m_nLabelKind == arn::CSpOverLoad::kSyutyu;
    m_fields[4].EnableWindow(given ? TRUE : FALSE);
}

// Changes the unit texts only. Both are set whichever is visible, so that a later change of kind
// shows the right one.
void CInputExtOverloadSubDlg::SetSIUnit(int si)
{
    m_unit.SetCaption(CString(si ? u"(kN/m{^2})" : u"(tf/m{^2})"));
    SetDlgItemText(IDC_Q_LINE_UNIT, CString(si ? u"(kN/m)" : u"(tf/m)"));
}

void CInputExtOverloadSubDlg::OnAddCheck(int id)
{
    // The box has already changed when this runs. If only IDC_ADD_SLIDE was checked and the user
    // clears it, IDC_ADD_RESIST is checked before the save, so a load with neither is not stored
    // from here.
    const int other = id == IDC_ADD_RESIST ? IDC_ADD_SLIDE : IDC_ADD_RESIST;
    // A load enters at least one of the two forces.
    if (!IsDlgButtonChecked(id) && !IsDlgButtonChecked(other))
        CheckDlgButton(other, 1);
    SaveData();
    SetGenbaModified(TRUE);
}

void CInputExtOverloadSubDlg::InputPoint(double x)
{
    arn::CSpOverLoad* load = CInputOverloadDlg::EditableLoad();
    if (!load)
        return;
    // Picks on a distributed load alternate. With m_bTargetX1 at 1, a pick at 12.0 goes to X1 and
    // the next, at 20.0, to X2; a third replaces X1. A concentrated load has only X1, so the flag
    // makes no difference to it.
    if (load->IsSyutyu() || m_bTargetX1)
        m_fields[0].SetValue(x);
    else
        m_fields[1].SetValue(x);
    m_bTargetX1 = m_bTargetX1 ? 0 : 1;
    SaveData();
}

void CInputExtOverloadSubDlg::OnFrameWeight()
{
    // Brings the load up to date with the fields first, as the range is checked and handed to the
    // dialog from the load.
    SaveData();
    arn::CSpOverLoad* load = CInputOverloadDlg::EditableLoad();
    if (!load)
        return;
    // The weight is worked out over the range, so both ends must be given before the dialog opens.
    if (!arn::isvalids(load->m_x1) || !arn::isvalids(load->m_x2)) {
        AfxMessageBox(CString(u"のり枠荷重のかかる作用範囲 X をあらかじめ入力してください。"), MB_OK);
        return;
    }
    arn::CConditionList* cl = GetConditionList();
    // The terrain may be missing; the dialog then gets an empty name and the load a null pointer.
    const arn::CShape* terrain = cl ? cl->GetEditableShape(0) : nullptr;
    CInputOverloadWakuDlg dlg;
    dlg.SetData(load, terrain ? terrain->GetName() : CString());
    if (CARNwinApp* app = GetARNwinApp())
        dlg.SetHanSettei(&app->GetHanSettei());
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        dlg.SetPrintTarget(frame->GetActiveCaseView());
    // The load refers to the terrain only while the dialog runs. The pointer is cleared straight
    // after, whatever the result, so that it can't outlive the shape.
    load->m_pWakuTerrain = terrain;
    const INT_PTR result = dlg.DoModal();
    load->m_pWakuTerrain = nullptr;
    // The result is read from the load itself. After Cancel, or without a valid first intensity,
    // the fields stay as they were.
    if (result == IDOK && arn::isvalids(load->m_q1)) {
        // The fields must follow the load, or the next SaveData would write the old intensities
        // back over the new ones.
        m_fields[2].SetValue(load->m_q1);
        m_fields[3].SetValue(load->m_q2);
        // The new intensities are the site's: redrawn and to be saved.
        CInputOverloadDlg::NotifyRedraw();
        SetGenbaModified(TRUE);
    }
}

BOOL CInputExtOverloadSubDlg::PreTranslateMessage(MSG* msg)
{
    return CInputOverloadDlg::PageKeys(*this, msg) || CDialog::PreTranslateMessage(msg);
}
