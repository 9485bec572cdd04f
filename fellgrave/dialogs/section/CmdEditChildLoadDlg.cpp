/*
 * Edits the named loads of the active case through one page of controls. m_nIndex picks the
 * current load: LoadFields copies it into the controls, and SaveFields copies the controls back
 * and rebuilds the load's outline. Clicking a kind or direction button, leaving an edit field or
 * clicking on the section all end in SaveFields and a redraw. Adding a load or choosing another
 * one saves before m_nIndex changes and loads afterwards, because both copies go by that index.
 * Labels and visible fields follow the checked kind button rather than the load, so the buttons
 * have to be set first.
 */
#include "dialogs/section/CmdEditChildLoadDlg.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/section/CmdEditChildDlg.h"
#include "dialogs/section/EditShapeForm.h"
#include "dialogs/section/PointGrid.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stability/PrmSection.h"
#include "stability/SpLoad.h"
#include "stage/InputBoxDlg.h"

#include <QWidget>

namespace {

// Has to stay equal to kEditShapeRedraw of the shape editor, since both send the main window the
// same message.
constexpr UINT kLoadPageRedraw = 0x800E;
// A COLORREF is 0x00BBGGRR, so this is full red and green with blue at 0xB8: a pale yellow behind
// the fields of a read-only page.
constexpr COLORREF kLoadPageLocked = 0xB8FFFF;
// "(m)" needs more room than "～" beside X from.
constexpr int kLoadPageWider = 10;

constexpr int kLoadPageChecks[] = {CCmdEditChildLoadDlg::IDC_RESIST, CCmdEditChildLoadDlg::IDC_SLIDE,
    CCmdEditChildLoadDlg::IDC_SEISMIC, CCmdEditChildLoadDlg::IDC_NORMAL};
// The kind group and the direction group together, for the places that enable or clear both alike.
constexpr int kLoadPageRadios[]
    = {CCmdEditChildLoadDlg::IDC_DIST, CCmdEditChildLoadDlg::IDC_CONCENT, CCmdEditChildLoadDlg::IDC_VERTICAL,
        CCmdEditChildLoadDlg::IDC_RIGHT, CCmdEditChildLoadDlg::IDC_LEFT, CCmdEditChildLoadDlg::IDC_BY_ANGLE};
// The order is that of CSpLoad::nDirection. LoadFields checks entry i for direction i, while
// SaveFields takes the button's id minus IDC_VERTICAL, so the four ids must stay consecutive and
// in this order: IDC_LEFT gives 1522 - 1520 = 2.
constexpr int kLoadPageDirections[] = {CCmdEditChildLoadDlg::IDC_VERTICAL, CCmdEditChildLoadDlg::IDC_RIGHT,
    CCmdEditChildLoadDlg::IDC_LEFT, CCmdEditChildLoadDlg::IDC_BY_ANGLE};
// The controls of a distributed load's end, hidden for a concentrated one.
constexpr int kLoadPageEnd[] = {CCmdEditChildLoadDlg::IDC_X_UNIT, CCmdEditChildLoadDlg::IDC_X_TO,
    CCmdEditChildLoadDlg::IDC_Q_BETWEEN, CCmdEditChildLoadDlg::IDC_Q_UNIT, CCmdEditChildLoadDlg::IDC_Q_TO};

} // namespace

CCmdEditChildLoadDlg::CCmdEditChildLoadDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_ADD, [this] { OnAdd(); });
    SetCommandHandler(IDC_RENAME, [this] { OnRename(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDelete(); });
    SetCommandHandler(
        IDC_NAMES, [this] { OnNameChosen(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_DIST, [this] { OnKindClicked(); });
    SetCommandHandler(IDC_CONCENT, [this] { OnKindClicked(); });
    for (int id : kLoadPageDirections)
        SetCommandHandler(id, [this] { OnDirectionClicked(); });
    // The numbers are taken over when the focus leaves a field, not with each key, so typing by
    // itself does not touch the load.
    for (int id : {IDC_ANGLE, IDC_X_FROM, IDC_X_TO, IDC_Q_FROM, IDC_Q_TO})
        SetCommandHandler(
            id, [this] { OnFieldLeft(); }, EN_KILLFOCUS);
    // The next click goes to the X field that has the focus.
    SetCommandHandler(
        IDC_X_FROM, [this] { m_bToggle = false; }, EN_SETFOCUS);
    SetCommandHandler(
        IDC_X_TO, [this] { m_bToggle = true; }, EN_SETFOCUS);
}

CCmdEditChildLoadDlg::~CCmdEditChildLoadDlg() = default;

void CCmdEditChildLoadDlg::SetManageCore(CManageCore* core)
{
    // The case is looked up once, here. A later change of the active case is not followed, and
    // after ReleaseCase the page stays without a case until this is called again.
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

void CCmdEditChildLoadDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(208, 230);
    LayoutNamedListRow(t, IDC_NAMES_LABEL, CString(u"荷重名"), IDC_NAMES);

    t.Add(-1, ControlKind::GroupBox, CString(u"荷重条件"), 0, 4, 38, 200, 40);
    t.Add(IDC_NORMAL, ControlKind::CheckBox, CString(u"常時"), WS_TABSTOP, 10, 50, 60, 10);
    t.Add(IDC_SEISMIC, ControlKind::CheckBox, CString(u"地震時(液状化時)"), WS_TABSTOP, 80, 50, 100, 10);
    t.Add(IDC_RESIST, ControlKind::CheckBox, CString(u"抵抗力に加算"), WS_TABSTOP, 10, 63, 66, 10);
    t.Add(IDC_SLIDE, ControlKind::CheckBox, CString(u"滑動力に加算"), WS_TABSTOP, 80, 63, 66, 10);

    t.Add(-1, ControlKind::GroupBox, CString(u"種類選択"), 0, 4, 82, 200, 26);
    t.Add(IDC_DIST, ControlKind::RadioButton, CString(u"分布荷重"), WS_GROUP | WS_TABSTOP, 10, 93, 60, 10);
    t.Add(IDC_CONCENT, ControlKind::RadioButton, CString(u"集中荷重"), 0, 80, 93, 60, 10);

    // WS_GROUP on this box ends the group of the two kind buttons above, so the controls that
    // follow do not belong to it.
    t.Add(-1, ControlKind::GroupBox, CString(u"算出式"), WS_GROUP, 4, 112, 200, 42);
    t.Add(IDC_X_LABEL, ControlKind::Static, CString(u"作用範囲 X ="), 0, 10, 125, 50, 8);
    t.Add(IDC_X_FROM, ControlKind::Edit, CString(), WS_TABSTOP, 62, 123, 44, 12);
    t.Add(IDC_X_BETWEEN, ControlKind::Static, CString(u"～"), 0, 108, 125, 8, 8);
    t.Add(IDC_X_TO, ControlKind::Edit, CString(), WS_TABSTOP, 118, 123, 44, 12);
    t.Add(IDC_X_UNIT, ControlKind::Static, CString(u"(m)"), 0, 165, 125, 16, 8);
    t.Add(IDC_Q_LABEL, ControlKind::Static, CString(u"分布荷重 q ="), 0, 10, 140, 50, 8);
    t.Add(IDC_Q_FROM, ControlKind::Edit, CString(), WS_TABSTOP, 62, 138, 44, 12);
    // Lies over the "～" and the second intensity field, so only one of the two sets may show at a
    // time. It starts hidden, and UpdateKindLabels switches between them.
    t.Add(IDC_Q_UNIT_POINT, ControlKind::Static, CString(u"(kN/m2)"), 0, 108, 140, 34, 8)->hide();
    t.Add(IDC_Q_BETWEEN, ControlKind::Static, CString(u"～"), 0, 108, 140, 8, 8);
    t.Add(IDC_Q_TO, ControlKind::Edit, CString(), WS_TABSTOP, 118, 138, 44, 12);
    t.Add(IDC_Q_UNIT, ControlKind::Static, CString(u"(kN/m2)"), 0, 165, 140, 34, 8);

    t.Add(-1, ControlKind::GroupBox, CString(u"算出式"), 0, 4, 158, 200, 46);
    t.Add(IDC_VERTICAL, ControlKind::RadioButton, CString(u"鉛直"), WS_GROUP | WS_TABSTOP, 10, 170, 50, 10);
    t.Add(IDC_RIGHT, ControlKind::RadioButton, CString(u"右方向"), 0, 62, 170, 50, 10);
    t.Add(IDC_LEFT, ControlKind::RadioButton, CString(u"左方向"), 0, 114, 170, 50, 10);
    t.Add(IDC_BY_ANGLE, ControlKind::RadioButton, CString(u"角度入力"), 0, 10, 187, 50, 10);
    // WS_GROUP here closes the group of four direction buttons that IDC_VERTICAL opened.
    t.Add(IDC_ANGLE, ControlKind::Edit, CString(), WS_GROUP | WS_TABSTOP, 62, 185, 36, 12);
    t.Add(IDC_ANGLE_UNIT, ControlKind::Static, CString(u"(°  )"), 0, 101, 187, 24, 8);
}

void CCmdEditChildLoadDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAMES, m_names);
    DDX_Control(dx, IDC_ANGLE, m_angle);
    DDX_Control(dx, IDC_X_FROM, m_xFrom);
    DDX_Control(dx, IDC_X_TO, m_xTo);
    DDX_Control(dx, IDC_Q_FROM, m_qFrom);
    DDX_Control(dx, IDC_Q_TO, m_qTo);
}

BOOL CCmdEditChildLoadDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The first two numbers fit the longest text of each range: "-180.0" has 6 characters and 1
    // decimal, "-9999.999" has 9 and 3, "100000.00" has 9 and 2. An intensity cannot be negative;
    // its sense comes from the direction.
    m_angle.SetDoubleMode(6, 1, -180.0, 180.0, BLANK_DOUBLE);
    for (CExpEdit* x : {&m_xFrom, &m_xTo})
        x->SetDoubleMode(9, 3, -9999.999, 9999.999, BLANK_DOUBLE);
    for (CExpEdit* q : {&m_qFrom, &m_qTo})
        q->SetDoubleMode(9, 2, 0.0, 100000.0, BLANK_DOUBLE);
    // The label's place as laid out is kept in client coordinates, because UpdateKindLabels moves
    // the label again and again and has to start from the same rectangle each time.
    if (CWnd* between = GetDlgItem(IDC_X_BETWEEN)) {
        between->GetWindowRect(&m_betweenRect);
        ScreenToClient(&m_betweenRect);
    }
    return TRUE;
}

void CCmdEditChildLoadDlg::Redraw() const { SendToMainWindow(kLoadPageRedraw); }

CSpLoad* CCmdEditChildLoadDlg::GetCurrentLoad() const
{
    // Returns null without a case, for another kind or for an index outside the list. SaveFields,
    // SetCmdPos, OnRename and OnDelete rely on it, so after ReleaseCase a field losing the focus
    // late changes nothing.
    if (!m_pCase || m_kind != KIND_LOADS)
        return nullptr;
    CSpLoadArray& loads = m_pCase->m_prmSection.danmenTikei.loads;
    return m_nIndex >= 0 && m_nIndex < loads.GetSize() ? loads.GetAt(m_nIndex) : nullptr;
}

void CCmdEditChildLoadDlg::RefreshLoadList()
{
    if (m_kind != KIND_LOADS)
        return;
    m_names.ResetContent();
    const int count = m_pCase ? m_pCase->m_prmSection.danmenTikei.loads.GetSize() : 0;
    for (int i = 0; i < count; ++i)
        m_names.AddString(m_pCase->m_prmSection.danmenTikei.loads.GetAt(i)->strName);
    // Brings the index back into the list: an empty list gives -1, and an index that is negative
    // or past the end gives 0. With 3 loads, index 2 stays and index 3 becomes 0.
    if (count == 0)
        m_nIndex = -1;
    else if (m_nIndex < 0 || m_nIndex >= count)
        m_nIndex = 0;
    m_names.EnableWindow(count > 0);
}

void CCmdEditChildLoadDlg::ApplyEnabling()
{
    if (m_kind != KIND_LOADS)
        return;
    // A load has to exist before anything but "追加" makes sense, so on an empty list that button
    // alone stays usable.
    const bool any = !m_bReadOnly && m_nIndex >= 0;
    GetDlgItem(IDC_ADD)->EnableWindow(!m_bReadOnly);
    GetDlgItem(IDC_RENAME)->EnableWindow(any);
    GetDlgItem(IDC_DELETE)->EnableWindow(any);
    for (int id : kLoadPageChecks)
        GetDlgItem(id)->EnableWindow(any);
    for (int id : kLoadPageRadios)
        GetDlgItem(id)->EnableWindow(any);
    for (CExpEdit* field : {&m_angle, &m_xFrom, &m_xTo, &m_qFrom, &m_qTo}) {
        // The fields of a read-only page are locked here instead of being enabled or disabled.
        if (m_bReadOnly) {
            field->SetReadOnlyMode(true);
            if (field != &m_angle)
                field->SetBackColor(kLoadPageLocked);
        } else {
            field->EnableWindow(any);
        }
    }
}

int CCmdEditChildLoadDlg::CheckedKind() const
{
    // GetCheckedRadioButton gives 0 when no button of the range is checked, which becomes -1 here.
    // Otherwise the distance from IDC_DIST is the kind: 0 for distributed, 1519 - 1518 = 1 for
    // concentrated.
    const int id = GetCheckedRadioButton(IDC_DIST, IDC_CONCENT);
    return id == 0 ? -1 : id - IDC_DIST;
}

void CCmdEditChildLoadDlg::LoadFields()
{
    // This order matters: RefreshLoadList settles m_nIndex, ApplyEnabling goes by the settled
    // index, and the selection can only be set once the list is filled. An index of -1 clears the
    // selection.
    RefreshLoadList();
    ApplyEnabling();
    m_names.SetCurSel(m_nIndex);
    CSpLoad* load = GetCurrentLoad();
    if (!load) {
        if (m_pCase)
            m_pCase->m_prmSection.editTarget = nullptr;
        for (int id : kLoadPageChecks)
            CheckDlgButton(id, BST_UNCHECKED);
        for (int id : kLoadPageRadios)
            CheckDlgButton(id, BST_UNCHECKED);
        for (CExpEdit* field : {&m_angle, &m_xFrom, &m_xTo, &m_qFrom, &m_qTo})
            field->SetDouble(BLANK_DOUBLE);
    } else {
        // The drawing's target follows the current load here, whichever tab of the editor is
        // showing. The editor therefore calls its ShowPage after the pages have been reloaded.
        m_pCase->m_prmSection.editTarget = load;
        CheckDlgButton(IDC_RESIST, load->bAddResist ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_SLIDE, load->bAddSlide ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_NORMAL, load->bCase[0] ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_SEISMIC, load->bCase[1] ? BST_CHECKED : BST_UNCHECKED);
        // Both buttons are set explicitly, so a kind that matches neither leaves the group without
        // a choice and CheckedKind returns -1.
        for (int id : {int(IDC_DIST), int(IDC_CONCENT)})
            CheckDlgButton(id, id - IDC_DIST == load->nKind ? BST_CHECKED : BST_UNCHECKED);
        for (int i = 0; i < 4; ++i)
            CheckDlgButton(kLoadPageDirections[i], i == load->nDirection ? BST_CHECKED : BST_UNCHECKED);
        m_angle.SetDouble(load->dAngle);
        m_xFrom.SetDouble(load->dX1);
        m_xTo.SetDouble(load->dX2);
        m_qFrom.SetDouble(load->dQ1);
        m_qTo.SetDouble(load->dQ2);
        // These two read the radio buttons, so they can only run after the buttons show this load.
        // They also narrow what ApplyEnabling has enabled, such as the directions of a distributed
        // load.
        UpdateKindLabels();
        EnableAngle();
    }
    Redraw();
}

void CCmdEditChildLoadDlg::SaveFields()
{
    // Without this test the blank controls of a page with no load, or those of a read-only page,
    // would be written out.
    CSpLoad* load = GetCurrentLoad();
    if (!load || m_bReadOnly)
        return;
    load->bAddResist = IsDlgButtonChecked(IDC_RESIST) == BST_CHECKED ? 1 : 0;
    load->bAddSlide = IsDlgButtonChecked(IDC_SLIDE) == BST_CHECKED ? 1 : 0;
    load->bCase[0] = IsDlgButtonChecked(IDC_NORMAL) == BST_CHECKED ? 1 : 0;
    load->bCase[1] = IsDlgButtonChecked(IDC_SEISMIC) == BST_CHECKED ? 1 : 0;
    // With no button of a group chosen the load keeps its own value.
    if (const int kind = CheckedKind(); kind >= 0)
        load->nKind = kind;
    if (const int id = GetCheckedRadioButton(IDC_VERTICAL, IDC_BY_ANGLE); id != 0)
        load->nDirection = id - IDC_VERTICAL;
    load->dAngle = m_angle.GetDouble();
    load->dX1 = m_xFrom.GetDouble();
    load->dX2 = m_xTo.GetDouble();
    load->dQ1 = m_qFrom.GetDouble();
    load->dQ2 = m_qTo.GetDouble();
    // The ends are put in order before the outline is built from them, and the outline needs the
    // ground line because it is laid on it.
    load->Normalize();
    load->CreateDrawPoly(&m_pCase->m_prmSection.danmenTikei.ground, 0);
}

void CCmdEditChildLoadDlg::UpdateKindLabels()
{
    for (CExpEdit* field : {&m_angle, &m_xFrom, &m_xTo, &m_qFrom, &m_qTo})
        if (m_bReadOnly)
            field->SetReadOnlyMode(true);
    const int kind = CheckedKind();
    const LoadKindLabels labels = LoadLabelsForKind(kind);
    SetDlgItemText(IDC_X_LABEL, labels.range);
    SetDlgItemText(IDC_X_BETWEEN, labels.between);
    SetDlgItemText(IDC_Q_LABEL, labels.intensity);
    // Works on a copy of the rectangle as laid out, so the extra width is added once however often
    // the kind changes. Widening the label's current rectangle would make it grow by 10 with every
    // call.
    CRect between = m_betweenRect;
    if (!labels.showEnd)
        between.right += kLoadPageWider;
    GetDlgItem(IDC_X_BETWEEN)->MoveWindow(between);
    for (int id : kLoadPageEnd)
        GetDlgItem(id)->ShowWindow(labels.showEnd ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_Q_UNIT_POINT)->ShowWindow(labels.showEnd ? SW_HIDE : SW_SHOW);
    // Directions can be chosen only for a load without an end, the concentrated one, and not on a
    // read-only page.
    const bool directions = !labels.showEnd && !m_bReadOnly;
    for (int id : kLoadPageDirections)
        GetDlgItem(id)->EnableWindow(directions);
}

void CCmdEditChildLoadDlg::EnableAngle()
{
    const int kind = CheckedKind();
    const int id = GetCheckedRadioButton(IDC_VERTICAL, IDC_BY_ANGLE);
    // The angle is open only for a concentrated load whose direction is given by angle. With no
    // kind checked, or a concentrated load with no direction checked, neither branch applies and
    // the field keeps the state ApplyEnabling gave it.
    if (kind == 0 || (kind == 1 && id != 0 && id != IDC_BY_ANGLE))
        m_angle.EnableWindow(FALSE);
    else if (kind == 1 && id == IDC_BY_ANGLE)
        m_angle.EnableWindow(!m_bReadOnly);
}

void CCmdEditChildLoadDlg::SetCmdPos(double x, double y, bool shift)
{
    if (!GetCurrentLoad() || m_bReadOnly)
        return;
    CDPointM p(x, y);
    if (shift) {
        // With Shift the click snaps to a nearby point of the section. If none is found the
        // clicked position itself is used.
        const CDPointM near = m_pCase->m_prmSection.GetNearPointSimple(p);
        if (near.IsValid())
            p = near;
    }
    // Rounding comes after snapping, so a snapped X is rounded as well. The Y of the click is not
    // used.
    const double rounded = CPointGrid::RoundPos(p.x);
    const int field = LoadClickField(CheckedKind(), m_bToggle);
    (field == LOAD_FIELD_X_TO ? m_xTo : m_xFrom).SetDouble(rounded);
    // GotoDlgCtrl can run the focus handlers set in the constructor, which write m_bToggle, so its
    // value is kept across the call.
    const bool toggle = m_bToggle;
    GotoDlgCtrl(toggle ? &m_xTo : &m_xFrom);
    // Moving the focus does not change where the next click goes.
    m_bToggle = toggle;
    // Setting the number by code does not take it over, and if the field already had the focus no
    // kill-focus follows, so the load is saved explicitly.
    SaveFields();
    Redraw();
}

void CCmdEditChildLoadDlg::OnFieldLeft()
{
    SaveFields();
    Redraw();
}

void CCmdEditChildLoadDlg::OnKindClicked()
{
    SaveFields();
    UpdateKindLabels();
    EnableAngle();
    Redraw();
}

void CCmdEditChildLoadDlg::OnDirectionClicked()
{
    SaveFields();
    EnableAngle();
    Redraw();
}

void CCmdEditChildLoadDlg::OnNameChosen()
{
    const int sel = m_names.GetCurSel();
    if (sel == m_nIndex)
        return;
    // Has to run while m_nIndex still names the old load. Afterwards the old entries would be
    // written into the newly chosen one.
    SaveFields();
    m_nIndex = sel;
    LoadFields();
    Redraw();
}

void CCmdEditChildLoadDlg::OnAdd()
{
    if (!m_pCase || m_bReadOnly)
        return;
    CSpLoadArray& loads = m_pCase->m_prmSection.danmenTikei.loads;
    CString number;
    // The proposed number is the count plus one, so two loads propose "荷重3". It can clash after a
    // deletion: with 1, 2 and 3, removing 2 proposes 3 again, which is why the duplicate test goes
    // along.
    number.Format(CString(u"%d"), loads.GetSize() + 1);
    CString name;
    if (!AskUniqueName(
            CString(u"荷重の追加"), CString(u"追加する荷重名を入力してください"), CString(u"荷重") + number,
            [&loads](const CString& n) { return loads.IsNameDuplication(n); }, name))
        return;
    SaveFields();
    loads.AddNew(name);
    m_nIndex = loads.GetSize() - 1;
    LoadFields();
    Redraw();
}

void CCmdEditChildLoadDlg::OnRename()
{
    CSpLoad* load = GetCurrentLoad();
    if (!load || m_bReadOnly)
        return;
    CString name;
    const CSpLoadArray& loads = m_pCase->m_prmSection.danmenTikei.loads;
    if (!AskUniqueName(
            CString(u"荷重の変更"), CString(u"変更したい荷重名を入力してください"), load->strName,
            [&loads](const CString& n) { return loads.IsNameDuplication(n); }, name))
        return;
    load->strName = name;
    // The list holds its own copy of the names, so it has to be filled again to show the new one.
    LoadFields();
}

void CCmdEditChildLoadDlg::OnDelete()
{
    CSpLoad* load = GetCurrentLoad();
    if (!load || m_bReadOnly)
        return;
    if (AfxMessageBox(load->strName + CString(u" を削除します。よろしいですか？"), MB_OKCANCEL | MB_ICONQUESTION)
        != IDOK)
        return;
    // The drawing must not keep the load that goes.
    m_pCase->m_prmSection.editTarget = nullptr;
    CSpLoadArray& loads = m_pCase->m_prmSection.danmenTikei.loads;
    loads.Delete(m_nIndex);
    // The index stays, so the load after the deleted one becomes current, unless the last row
    // went. Deleting index 2 of 3 leaves 2 loads and gives index 1; deleting the only load gives
    // -1 and a blank page.
    if (m_nIndex > loads.GetSize() - 1)
        --m_nIndex;
    LoadFields();
    Redraw();
}

BOOL CCmdEditChildLoadDlg::PreTranslateMessage(MSG* msg)
{
    // Enter moves on like Tab and is used up here, so it does not reach the dialog's default
    // handling. Leaving the field also saves it.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
