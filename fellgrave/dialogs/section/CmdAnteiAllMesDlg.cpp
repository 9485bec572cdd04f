/*
 * Edits the placement of one countermeasure directly in the active case's list, so the section
 * view can follow each change. User input runs from the controls through ReadControls into the
 * selected entry (StoreControls), and LoadControls brings derived depths, intervals and widths
 * back. Most handlers end with Redraw, which makes the main window show the entry as stored.
 * SetManageCore has to come before the window is created, because OnInitDialog copies the list for
 * Cancel and fills both combo boxes from it. The list, the selected row and the method value are
 * shared by nearly every handler, so the order of storing, switching and reloading matters.
 */
#include "dialogs/section/CmdAnteiAllMesDlg.h"

#include "countermeasure/PrmMeasureArray.h"
#include "countermeasure/PrmMes.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ErrorListDlg.h"
#include "stage/UiFunc.h"

namespace {

// The controls that apply only with a countermeasure selected.
constexpr int kPlacementControls[] = {1271, 1273, 1274, 1177, 1178, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1263,
    1264, 1265, 1266, 1079, 1080, 1269, 1074, 1085, 1081, 1082, 1083, 1084, 1272};

} // namespace

// Edits are committed when they lose the focus, not at each keystroke, so half-typed numbers do
// not reach the case. Radio buttons and check boxes act on the click.
CCmdAnteiAllMesDlg::CCmdAnteiAllMesDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    for (int id : {int(IDC_FROM_CENTRE), int(IDC_FROM_FACE)})
        SetCommandHandler(id, [this] { OnReference(); });
    for (int id : {int(IDC_RIGHT), int(IDC_LEFT)})
        SetCommandHandler(id, [this] {
            StoreControls();
            DrawPictures();
            Redraw();
        });
    for (int id : {int(IDC_Y_TERRAIN), int(IDC_Y_SURFACE), int(IDC_Y_GIVEN)})
        SetCommandHandler(id, [this] { OnYMode(); });
    // In terrain mode the top Y depends on X, so a new X needs a new Y. In the other two modes X
    // is stored and Y is left alone.
    SetCommandHandler(
        IDC_X,
        [this] {
            StoreControls();
            if (IsDlgButtonChecked(IDC_Y_TERRAIN) == BST_CHECKED)
                TakeTopY();
            Redraw();
        },
        EN_KILLFOCUS);
    for (int id : {int(IDC_Y), int(IDC_INTERVAL)})
        SetCommandHandler(
            id,
            [this] {
                StoreControls();
                Redraw();
            },
            EN_KILLFOCUS);
    // The mouse-input switch goes to SystemEditConfig and not into the countermeasure, so it is no
    // part of the copy that Cancel puts back.
    SetCommandHandler(IDC_MOUSE, [this] {
        SystemEditConfig::SetMouseInput(IsDlgButtonChecked(IDC_MOUSE) == BST_CHECKED ? 1 : 0);
        Redraw();
    });
    SetCommandHandler(IDC_WIDTH_GIVEN, [this] { OnWidthGiven(); });
    // The reload after the store refreshes what follows from these two values, such as the
    // improvement range, which LoadControls takes from the entry's Width().
    for (int id : {int(IDC_WIDTH), int(IDC_SPANS)})
        SetCommandHandler(
            id,
            [this] {
                StoreControls();
                LoadControls();
                Redraw();
            },
            EN_KILLFOCUS);
    SetCommandHandler(IDC_FACE, [this] {
        StoreControls();
        LoadControls();
        DrawPictures();
        Redraw();
    });
    SetCommandHandler(IDC_SHOW_CIRCLES, [this] { OnShowCircles(); });
    SetCommandHandler(
        IDC_METHOD_NAME, [this] { OnChooseMeasure(); }, CBN_SELCHANGE);
    SetCommandHandler(
        IDC_POINT_NAME, [this] { OnChoosePoint(); }, CBN_SELCHANGE);
    SetCommandHandler(
        IDC_FS, [this] { OnFsLimit(); }, EN_KILLFOCUS);
}

CCmdAnteiAllMesDlg::~CCmdAnteiAllMesDlg() = default;

// Keeps plain pointers into the core, so the core must outlive the dialog. A null core or a
// missing active case leaves the pointers null and the selection at -1, which the handlers check
// for. The method value starts as the case's own and is replaced by the entry's type once another
// spec is chosen.
void CCmdAnteiAllMesDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_nMethod = m_pCase ? m_pCase->m_nMeasureIndex : 0;
    m_pMeasures = m_pCase ? &m_pCase->m_measures : nullptr;
    m_nSelected = m_pMeasures && m_pMeasures->GetSelMeasure() ? m_pMeasures->sel : -1;
    m_pPoints = core ? &core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray : nullptr;
}

// Although const, this writes the dialog's row into the list's sel on each call, because
// GetSelMeasure works from sel. The dialog's own row therefore wins over a sel changed elsewhere.
// Gives null without a list or a selection.
CPrmMeasure* CCmdAnteiAllMesDlg::Selected() const
{
    if (!m_pMeasures || m_nSelected < 0)
        return nullptr;
    m_pMeasures->sel = m_nSelected;
    return m_pMeasures->GetSelMeasure();
}

// The entry refers to its point by ID, not by row, and -1 means that none has been chosen. Callers
// have to expect null, as for an entry that has no point yet.
CPrmAnapack* CCmdAnteiAllMesDlg::PointOf(const CPrmMeasure* measure) const
{
    const CPrmMes* mes = measure ? measure->GetMes() : nullptr;
    return mes && m_pPoints && mes->anaID != -1 ? m_pPoints->GetAtAnaID(mes->anaID) : nullptr;
}

void CCmdAnteiAllMesDlg::LayoutDialog(CDialogTemplate& t)
{
    auto label = [&t](int id, const char16_t* text, int x, int y, int cx) {
        t.Add(id, ControlKind::Static, CString(text), 0, x, y, cx, 10);
    };
    auto edit = [&t](int id, int x, int y, int cx) {
        t.Add(id, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, x, y, cx, 14);
    };
    t.SetCaption(CString(u"対策工の配置"));
    t.SetSize(375, 292);
    label(-1, u"改良仕様", 7, 9, 42);
    t.Add(
        IDC_METHOD_NAME, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 50, 7, 140, 100);
    label(-1, u"解析地点名", 7, 25, 42);
    t.Add(
        IDC_POINT_NAME, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 50, 23, 140, 100);
    label(-1, u"孔口標高", 7, 41, 42);
    edit(IDC_BORE_H, 50, 39, 40);
    label(-1, u"(m)", 92, 41, 14);
    label(-1, u"（地表面標高", 106, 41, 56);
    // Holds only the unit and the closing bracket at first; LoadControls replaces the whole text
    // with value, unit and bracket, so the width leaves room for the number.
    label(IDC_SURFACE_H, u"m）", 162, 41, 48);

    t.Add(IDC_DEPTH_GROUP, ControlKind::GroupBox, CString(u"改良深度"), 0, 7, 56, 183, 62);
    label(IDC_TOP_LABEL, u"上面深度", 14, 70, 44);
    edit(IDC_TOP, 60, 68, 50);
    label(1453, u"(m)", 113, 70, 14);
    label(IDC_BOTTOM_LABEL, u"下面深度", 14, 86, 44);
    edit(IDC_BOTTOM, 60, 84, 50);
    label(1455, u"(m)", 113, 86, 14);
    label(IDC_HEIGHT_LABEL, u"改良高さ", 14, 102, 44);
    edit(IDC_HEIGHT, 60, 100, 50);
    label(1456, u"(m)", 113, 102, 14);

    t.Add(IDC_PLACE_GROUP, ControlKind::GroupBox, CString(u"配置座標"), 0, 7, 122, 183, 134);
    label(IDC_REFERENCE_LABEL, u"基準点", 14, 135, 32);
    // WS_GROUP on the first button of each set, and on the check box after the last one, bounds
    // the group, so that arrow keys move only among buttons that exclude each other.
    t.Add(IDC_FROM_CENTRE, ControlKind::RadioButton, CString(u"杭中心から"), WS_TABSTOP | WS_GROUP, 50, 135, 62, 10);
    t.Add(IDC_FROM_FACE, ControlKind::RadioButton, CString(u"杭面から"), WS_TABSTOP, 116, 135, 62, 10);
    label(IDC_DIRECTION_LABEL, u"配置", 14, 149, 32);
    t.Add(IDC_RIGHT, ControlKind::RadioButton, CString(u"右へ配置"), WS_TABSTOP | WS_GROUP, 50, 149, 62, 10);
    t.Add(IDC_LEFT, ControlKind::RadioButton, CString(u"左へ配置"), WS_TABSTOP, 116, 149, 62, 10);
    label(IDC_X_LABEL, u"X：", 14, 165, 14);
    edit(IDC_X, 30, 163, 60);
    label(1275, u"(m)", 93, 165, 14);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウス入力(+Shiftで点選択)"), WS_TABSTOP | WS_GROUP, 30, 180, 150,
        10);
    label(IDC_Y_LABEL, u"Y：", 14, 196, 14);
    edit(IDC_Y, 30, 194, 60);
    label(1276, u"(m)", 93, 196, 14);
    t.Add(IDC_Y_TERRAIN, ControlKind::RadioButton, CString(u"地形座標－上面深度"), WS_TABSTOP | WS_GROUP, 24, 212, 150,
        10);
    t.Add(IDC_Y_SURFACE, ControlKind::RadioButton, CString(u"解析地表面－上面深度"), WS_TABSTOP, 24, 226, 150, 10);
    t.Add(IDC_Y_GIVEN, ControlKind::RadioButton, CString(u"指定"), WS_TABSTOP, 24, 240, 60, 10);

    t.Add(IDC_RANGE_GROUP, ControlKind::GroupBox, CString(u"改良範囲"), 0, 214, 7, 154, 100);
    t.Add(IDC_FACE, ControlKind::CheckBox, CString(u"杭面を考慮する"), WS_TABSTOP | WS_GROUP, 221, 20, 76, 10);
    t.Add(IDC_WIDTH_GIVEN, ControlKind::CheckBox, CString(u"指定する"), WS_TABSTOP, 300, 20, 60, 10);
    label(-1, u"間隔", 221, 37, 18);
    edit(IDC_INTERVAL, 240, 35, 40);
    label(IDC_TIMES, u"×", 283, 37, 8);
    edit(IDC_SPANS, 292, 35, 26);
    label(IDC_SPANS_LABEL, u"(スパン数)", 320, 37, 46);
    label(-1, u"改良幅（杭中心）", 221, 55, 64);
    edit(IDC_WIDTH, 287, 53, 44);
    label(1277, u"(m)", 334, 55, 14);
    label(-1, u"改良範囲", 221, 71, 64);
    edit(IDC_RANGE, 287, 69, 44);
    label(1278, u"(m)", 334, 71, 14);
    label(IDC_PILE_LABEL, u"杭中心", 221, 89, 26);
    label(-1, u"（杭径", 248, 89, 24);
    label(IDC_DIAMETER, u"mm）", 273, 89, 60);

    t.Add(IDC_PICTURE_PLACE, ControlKind::Picture, CString(), 0, 207, 110, 162, 82);
    t.Add(IDC_PICTURE_FACE, ControlKind::Picture, CString(), 0, 207, 194, 102, 78);
    t.Add(
        IDC_SHOW_CIRCLES, ControlKind::CheckBox, CString(u"無対策の円弧を表示"), WS_TABSTOP | WS_GROUP, 7, 262, 96, 10);
    label(IDC_FS_LABEL, u"Fs ≦", 106, 263, 20);
    t.Add(IDC_FS, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 128, 261, 40, 14);
    // The cost estimate is not shown here.
    t.Add(IDC_COST_LABEL, ControlKind::Static, CString(u"概算工事費"), 0, 304, 196, 50, 10)->hide();
    // Hidden but still created: DoDataExchange binds the cost edit and OnInitDialog sets its mode,
    // so removing it here means removing it there too.
    t.Add(IDC_COST, ControlKind::Edit, CString(), ES_RIGHT, 304, 208, 50, 14)->hide();
    t.Add(IDC_COST_UNIT, ControlKind::Static, CString(u"(円)"), 0, 356, 210, 14, 10)->hide();
    t.Add(IDC_COST_DETAIL, ControlKind::PushButton, CString(u"内訳"), 0, 304, 226, 40, 14)->hide();
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), 0, 304, 244, 16, 14)->hide();
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), 0, 322, 244, 16, 14)->hide();
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 261, 274, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 318, 274, 50, 14);
}

void CCmdAnteiAllMesDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_METHOD_NAME, m_methodName);
    DDX_Control(dx, IDC_POINT_NAME, m_pointName);
    DDX_Control(dx, IDC_BORE_H, m_boreH);
    DDX_Control(dx, IDC_TOP, m_top);
    DDX_Control(dx, IDC_BOTTOM, m_bottom);
    DDX_Control(dx, IDC_HEIGHT, m_height);
    DDX_Control(dx, IDC_X, m_x);
    DDX_Control(dx, IDC_Y, m_y);
    DDX_Control(dx, IDC_INTERVAL, m_interval);
    DDX_Control(dx, IDC_SPANS, m_spans);
    DDX_Control(dx, IDC_WIDTH, m_width);
    DDX_Control(dx, IDC_RANGE, m_range);
    DDX_Control(dx, IDC_FS, m_fs);
    DDX_Control(dx, IDC_COST, m_cost);
}

BOOL CCmdAnteiAllMesDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The copy is taken before any control can change the list. OnOK compares with it to detect a
    // change and OnCancel restores from it.
    m_pAtOpen = std::make_unique<CPrmMeasureArray>();
    if (m_pMeasures)
        m_pAtOpen->Copy(m_pMeasures);

    // The first number matches the longest text the range allows, sign and point included: -99.999
    // has 7 characters, and -9999.999 for X and Y has 9. Keep the two in step when a range
    // changes.
    for (CExpEdit* e : {&m_boreH, &m_top, &m_bottom}) {
        e->SetDoubleMode(7, 3, -99.999, 99.999, BLANK_DOUBLE);
        e->SetReadOnlyMode(true);
    }
    m_height.SetDoubleMode(6, 3, 0.0, 99.999, BLANK_DOUBLE);
    m_height.SetReadOnlyMode(true);
    m_x.SetDoubleMode(9, 3, -9999.999, 9999.999, BLANK_DOUBLE);
    m_y.SetDoubleMode(9, 3, -9999.999, 9999.999, BLANK_DOUBLE);
    m_interval.SetDoubleMode(9, 3, -9999.999, 9999.999, BLANK_DOUBLE);
    m_interval.SetReadOnlyMode(true);
    m_spans.SetIntMode(4, 1, 9999, BLANK_INT);
    m_width.SetDoubleMode(7, 3, 0.0, 999.999, BLANK_DOUBLE);
    m_range.SetDoubleMode(7, 3, 0.0, 999.999, BLANK_DOUBLE);
    m_range.SetReadOnlyMode(true);
    m_cost.SetDoubleMode(10, 0, 0.0, 9999999999.0, BLANK_DOUBLE);
    m_cost.SetReadOnlyMode(true);
    // Starts unticked, so SetCmdPos ignores clicks sent with check set until the user ticks the
    // box.
    CheckDlgButton(IDC_MOUSE, BST_UNCHECKED);

    FillChoices();
    LoadControls();
    UpdateEnabling();
    Redraw();
    return TRUE;
}

// SendMessage returns only after the main window has handled the message, so the entry must be
// stored before this call or the view shows the old placement.
void CCmdAnteiAllMesDlg::Redraw()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}

void CCmdAnteiAllMesDlg::Enable(int id, bool on)
{
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on ? TRUE : FALSE);
}

// Reads the controls only and leaves the case untouched. The codes are 0 for centre, right and
// terrain. With no radio button ticked, reference and direction read as 1 but yMode as 0, so the
// controls should be loaded before the result is stored.
CMeasurePlacement CCmdAnteiAllMesDlg::ReadControls() const
{
    CMeasurePlacement p;
    p.reference = IsDlgButtonChecked(IDC_FROM_CENTRE) == BST_CHECKED ? 0 : 1;
    p.direction = IsDlgButtonChecked(IDC_RIGHT) == BST_CHECKED ? 0 : 1;
    p.x = m_x.GetDouble();
    p.yMode = IsDlgButtonChecked(IDC_Y_TERRAIN) == BST_CHECKED ? 0
        : IsDlgButtonChecked(IDC_Y_SURFACE) == BST_CHECKED     ? 1
        : IsDlgButtonChecked(IDC_Y_GIVEN) == BST_CHECKED       ? 2
                                                               : 0;
    p.y = m_y.GetDouble();
    p.widthGiven = IsDlgButtonChecked(IDC_WIDTH_GIVEN) == BST_CHECKED;
    p.width = m_width.GetDouble();
    p.spans = m_spans.GetInt();
    p.face = IsDlgButtonChecked(IDC_FACE) == BST_CHECKED;
    return p;
}

// Rows are added in list order and the boxes are created without CBS_SORT, so a row equals the
// list index. OnChooseMeasure and OnChoosePoint rely on that. The point's row is selected later,
// by LoadControls.
void CCmdAnteiAllMesDlg::FillChoices()
{
    m_methodName.ResetContent();
    for (int i = 0; m_pMeasures && i < m_pMeasures->GetSize(); ++i)
        m_methodName.AddString(m_pMeasures->GetAt(i)->name);
    m_methodName.SetCurSel(Selected() ? m_nSelected : -1);
    m_pointName.ResetContent();
    for (int i = 0; m_pPoints && i < m_pPoints->GetSize(); ++i)
        m_pointName.AddString(m_pPoints->GetAt(i)->Name());
}

void CCmdAnteiAllMesDlg::LoadControls()
{
    CPrmMeasure* measure = Selected();
    CPrmMes* mes = measure ? measure->GetMes() : nullptr;
    // What a point gives reads blank until the countermeasure has one.
    m_boreH.SetDouble(BLANK_DOUBLE);
    SetDlgItemText(IDC_SURFACE_H, CString(u" m）"));
    m_top.SetDouble(BLANK_DOUBLE);
    m_bottom.SetDouble(BLANK_DOUBLE);
    m_height.SetDouble(BLANK_DOUBLE);
    m_interval.SetDouble(BLANK_DOUBLE);
    SetDlgItemText(IDC_DIAMETER, CString(u" mm）"));
    // Without an entry the remaining controls keep their contents; only the values that come from
    // a point are blank.
    if (!mes) {
        m_pointName.SetCurSel(-1);
        DrawPictures();
        return;
    }
    m_methodName.SetCurSel(m_nSelected);
    SetDlgItemText(IDC_HEIGHT_LABEL, measure->GetDepthName());
    CPrmAnapack* point = PointOf(measure);
    int pointRow = -1;
    // The entry knows only the point's ID, so its row is searched for by address. If there is no
    // point, -1 clears the selection.
    for (int i = 0; point && i < m_pPoints->GetSize(); ++i)
        if (m_pPoints->GetAt(i) == point)
            pointRow = i;
    m_pointName.SetCurSel(pointRow);
    if (point) {
        m_boreH.SetDouble(point->H());
        // The ground surface is the bore elevation plus the point's offset: H 2.5 and offset 0.3
        // show as 2.800.
        SetDlgItemText(IDC_SURFACE_H, FormatDouble(point->H() + point->Offset(), 3) + CString(u" m）"));
        m_top.SetDouble(mes->GetDepthUp(point));
        m_bottom.SetDouble(mes->GetDepthDw(point));
        m_height.SetDouble(mes->GetDepthLength(point));
        m_y.SetDouble(mes->GetHaichiY(point));
        m_interval.SetDouble(CMeasurePlacement::Interval(*measure, m_nMethod));
        const double diameter = CMeasurePlacement::Diameter(*measure, m_nMethod);
        // An invalid diameter leaves the unit alone in the label instead of a meaningless number.
        SetDlgItemText(
            IDC_DIAMETER, (IsValidValue(diameter) ? FormatDouble(diameter, 0) : CString()) + CString(u" mm）"));
    }
    const CMeasurePlacement p = CMeasurePlacement::Load(*measure, point, m_nMethod);
    SetDlgItemText(IDC_PILE_LABEL, CString(p.reference == 1 ? u"杭面" : u"杭中心"));
    CheckRadioButton(IDC_FROM_CENTRE, IDC_FROM_FACE, p.reference == 0 ? IDC_FROM_CENTRE : IDC_FROM_FACE);
    CheckRadioButton(IDC_RIGHT, IDC_LEFT, p.direction == 0 ? IDC_RIGHT : IDC_LEFT);
    // Relies on the three Y buttons having consecutive IDs in the order of yMode: 1282 + 2 is
    // 1284, IDC_Y_GIVEN. yMode must stay within 0 to 2.
    CheckRadioButton(IDC_Y_TERRAIN, IDC_Y_GIVEN, IDC_Y_TERRAIN + p.yMode);
    m_x.SetDouble(p.x);
    CheckDlgButton(IDC_FACE, p.face ? BST_CHECKED : BST_UNCHECKED);
    m_spans.SetInt(p.spans);
    m_width.SetDouble(p.width);
    CheckDlgButton(IDC_WIDTH_GIVEN, p.widthGiven ? BST_CHECKED : BST_UNCHECKED);
    m_range.SetDouble(measure->Width());
    DrawPictures();
}

// Writes the whole placement, not just the control that changed, into whichever entry is selected
// now. The controls must therefore still show that entry; call this before changing m_nSelected.
// Does nothing without an entry.
void CCmdAnteiAllMesDlg::StoreControls()
{
    CPrmMeasure* measure = Selected();
    CPrmMes* mes = measure ? measure->GetMes() : nullptr;
    if (mes)
        ReadControls().Store(*mes);
}

// First switches the whole group by whether an entry is selected, then narrows single controls.
// The order matters, because the span count and the Fs limit are in the group as well and would be
// enabled again if it came last. The narrowing goes by the controls, not by the stored entry.
void CCmdAnteiAllMesDlg::UpdateEnabling()
{
    const bool selected = Selected() != nullptr;
    for (int id : kPlacementControls)
        Enable(id, selected);
    Enable(IDC_METHOD_NAME, m_pMeasures && m_pMeasures->GetSize() > 0);
    Enable(IDC_POINT_NAME, selected && m_pPoints && m_pPoints->GetSize() > 0);
    if (!selected)
        return;
    const CMeasurePlacement p = ReadControls();
    m_y.SetReadOnlyMode(p.YReadOnly());
    Enable(IDC_SPANS, p.SpansEnabled());
    m_width.SetReadOnlyMode(p.WidthReadOnly());
    Enable(IDC_FS, IsDlgButtonChecked(IDC_SHOW_CIRCLES) == BST_CHECKED);
}

// The pictures are drawn after the base class has painted, so that its painting does not cover
// them.
void CCmdAnteiAllMesDlg::OnPaint()
{
    CCommandDlg::OnPaint();
    DrawPictures();
}

// Picks both pictures from the controls as they stand, so it can run before or after a store.
void CCmdAnteiAllMesDlg::DrawPictures()
{
    const CMeasurePlacement p = ReadControls();
    DrawDlgItemBitmap(this, IDC_PICTURE_PLACE, p.PlacementPicture(), 0);
    DrawDlgItemBitmap(this, IDC_PICTURE_FACE, p.FacePicture(), 0);
}

// Looks up the top Y for the X now in the edit, so X must be set first. If the lookup reports no
// value, the Y edit keeps what it shows.
void CCmdAnteiAllMesDlg::TakeTopY()
{
    if (!m_pCase)
        return;
    CPrmMeasure* measure = Selected();
    double shown = BLANK_DOUBLE;
    if (CMeasurePlacement::TakeTopY(*m_pCase, measure, PointOf(measure), m_x.GetDouble(), shown))
        m_y.SetDouble(shown);
}

void CCmdAnteiAllMesDlg::OnReference()
{
    StoreControls();
    DrawPictures();
    SetDlgItemText(IDC_PILE_LABEL, CString(IsDlgButtonChecked(IDC_FROM_CENTRE) == BST_CHECKED ? u"杭中心" : u"杭面"));
    Redraw();
}

// The new mode must be in topType before LoadControls, which ticks the Y button from the entry;
// otherwise the old mode would come back. UpdateEnabling goes by the button just clicked.
void CCmdAnteiAllMesDlg::OnYMode()
{
    if (IsDlgButtonChecked(IDC_Y_TERRAIN) == BST_CHECKED)
        TakeTopY();
    if (CPrmMeasure* measure = Selected())
        if (CPrmMes* mes = measure->GetMes())
            mes->topType = ReadControls().yMode;
    DrawPictures();
    UpdateEnabling();
    LoadControls();
    Redraw();
}

// The stored flag is the reverse of the box: ticked means the width is given and stores 0,
// unticked stores 1, width by spans. It is set before the reload for the same reason as in
// OnYMode.
void CCmdAnteiAllMesDlg::OnWidthGiven()
{
    if (CPrmMeasure* measure = Selected())
        if (CPrmMes* mes = measure->GetMes())
            mes->widthBySpan = IsDlgButtonChecked(IDC_WIDTH_GIVEN) == BST_CHECKED ? 0 : 1;
    UpdateEnabling();
    LoadControls();
    Redraw();
}

// Uses the case's result 0, with the serialShow arrays of its first two mesh results and the
// current limit.
void CCmdAnteiAllMesDlg::FillTempList()
{
    if (!m_pCase)
        return;
    const CPrmResult& r = m_pCase->m_prmResult[0];
    m_pCase->CreateTempListMoreFs(&r.meshResult[0].serialShow[0], &r.meshResult[1].serialShow[0], m_fsLimit);
}

// UpdateEnabling comes first because the test below asks whether the box is enabled, and that
// depends on an entry being selected. Any other state clears the circles.
void CCmdAnteiAllMesDlg::OnShowCircles()
{
    UpdateEnabling();
    CWnd* box = GetDlgItem(IDC_SHOW_CIRCLES);
    if (IsDlgButtonChecked(IDC_SHOW_CIRCLES) == BST_CHECKED && box && box->IsWindowEnabled())
        FillTempList();
    else if (m_pCase)
        m_pCase->ClearTempList();
    Redraw();
}

// The limit is handled as text, so an empty field can mean no limit value. A typed 1.2 is written
// back as 1.200, and an empty or invalid entry leaves the field empty. The box is not asked here,
// since UpdateEnabling enables this edit only while it is ticked.
void CCmdAnteiAllMesDlg::OnFsLimit()
{
    CString text = m_fs.GetText();
    text.Trim();
    m_fsLimit = text.IsEmpty() ? BLANK_DOUBLE : TextToDoubleC(text);
    m_fs.SetText(IsValidValue(m_fsLimit) ? FormatDouble(m_fsLimit, 3) : CString());
    FillTempList();
    Redraw();
}

void CCmdAnteiAllMesDlg::SetCmdPos(double x, double y, int snap, int check)
{
    // The dialog is modeless, so a click can arrive while it has no window.
    if (!m_pCase || !GetSafeHwnd())
        return;
    if (check && IsDlgButtonChecked(IDC_MOUSE) != BST_CHECKED)
        return;
    CDPointM p(x, y);
    if (snap) {
        // If the section has no valid nearest point, the clicked position itself is used.
        const CDPointM near = m_pCase->m_prmSection.GetNearPointSimple(p);
        if (near.IsValid())
            p = near;
    }
    // Rounded to the three decimals of the edit: 12.34567 becomes 12.346. Only X is taken over;
    // the clicked Y matters just for finding the nearest point.
    m_x.SetDouble(RoundToPitch(p.x, 0.001));
    if (IsDlgButtonChecked(IDC_Y_TERRAIN) == BST_CHECKED)
        TakeTopY();
    StoreControls();
    Redraw();
}

void CCmdAnteiAllMesDlg::OnChooseMeasure()
{
    const int row = m_methodName.GetCurSel();
    if (!m_pMeasures || row < 0 || row >= m_pMeasures->GetSize() || row == m_nSelected)
        return;
    // Saves the placement to the old entry while m_nSelected still points to it. After the switch
    // the same call would overwrite the new entry with the old one's values.
    StoreControls();
    m_nSelected = row;
    // The method value picks the pile data of the chosen improvement spec.
    m_nMethod = Selected()->type;
    LoadControls();
    UpdateEnabling();
    Redraw();
}

// The placement is stored first, as the reload at the end would otherwise drop edits not yet
// committed. The point is kept by its ID, and that has to be set before TakeTopY, which finds the
// point through it.
void CCmdAnteiAllMesDlg::OnChoosePoint()
{
    const int row = m_pointName.GetCurSel();
    CPrmMeasure* measure = Selected();
    CPrmMes* mes = measure ? measure->GetMes() : nullptr;
    if (!mes || !m_pPoints || row < 0 || row >= m_pPoints->GetSize())
        return;
    StoreControls();
    mes->anaID = m_pPoints->GetAt(row)->AnaID();
    if (IsDlgButtonChecked(IDC_Y_TERRAIN) == BST_CHECKED)
        TakeTopY();
    LoadControls();
    Redraw();
}

// Stores once more to catch controls not yet committed, then compares with the copy from opening.
// With no entry or no difference it ends as Cancel, so the owner gets 1 only after a real change.
void CCmdAnteiAllMesDlg::OnOK()
{
    StoreControls();
    CPrmMeasure* measure = Selected();
    if (!measure || m_pMeasures->IsSame(m_pAtOpen.get())) {
        OnCancel();
        return;
    }
    if (m_pCase)
        m_pCase->ClearTempList();
    EndAndClose(IDOK, 1);
}

void CCmdAnteiAllMesDlg::OnCancel()
{
    // Back in place, entry by entry: the dialog adds or removes none, and
    // whoever holds an entry keeps it.
    if (m_pMeasures && m_pAtOpen && m_pMeasures->GetSize() == m_pAtOpen->GetSize()) {
        for (int i = 0; i < m_pMeasures->GetSize(); ++i)
            *m_pMeasures->GetAt(i) = *m_pAtOpen->GetAt(i);
        // Selected() keeps writing the dialog's row into sel, so the selection has to be put back
        // along with the entries.
        m_pMeasures->sel = m_pAtOpen->sel;
    }
    // The temporary circles belong to the case and would stay in it after the dialog has closed.
    if (m_pCase)
        m_pCase->ClearTempList();
    EndAndClose(IDCANCEL, 2);
}

// Escape and Enter are caught before the base class, where dialog handling would turn them into
// Cancel and the default OK button. Enter moves on to the next control instead, which also commits
// the edit being left.
BOOL CCmdAnteiAllMesDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg) || EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}
