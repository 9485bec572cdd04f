/*
 * Edits one countermeasure's improvement depth and shows what that depth means at its analysis
 * point. SetDlgData fetches the selected countermeasure and fills the window; after that the
 * control handlers write straight into its CPrmMes, and Refresh reads the results back into the
 * grid, the depth fields and the boring log. The model is thus the shared state, and the fields
 * only mirror it. SetManageCore has to run before the window opens, because OnInitDialog lays out
 * the grid by m_nStandard and tests m_pMeasure. OK stores the fields once more and closes only
 * when the depth check passes.
 */
#include "dialogs/countermeasure/CmdMeasureMtdDepthDlg.h"

#include "countermeasure/MeasureQuake.h"
#include "dialogs/countermeasure/MtdDepthCheck.h"
#include "dialogs/liquefaction/LiquidGroundTable.h"
#include "dialogs/project/SetPlaceSelectDlg.h"
#include "dialogs/reference/RefNdetailDlg.h"
#include "dialogs/reference/RefSoilGridLayout.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/Data.h"
#include "model/reference/DataRef.h"
#include "stage/DspExmData.h"

#include <QWidget>

namespace {

// A COLORREF holds blue in its high byte, so this is red 255, green 255, blue 207: a pale yellow.
// OnPaint fills the log area with it when there is no point or no reference data to draw.
constexpr COLORREF kNoPoint = 0xCFFFFF;
// The dialog may be this much shorter than its template, in pixels.
constexpr int kDepthShrink = 64;

} // namespace

CCmdMeasureMtdDepthDlg::CCmdMeasureMtdDepthDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(IDC_AUTO, [this] { OnAuto(); });
    SetCommandHandler(
        IDC_FL, [this] { OnThreshold(); }, EN_KILLFOCUS);
    SetCommandHandler(
        IDC_TOP, [this] { OnDepth(); }, EN_KILLFOCUS);
    SetCommandHandler(
        IDC_BOTTOM, [this] { OnDepth(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_TO_WATER, [this] { OnToWater(); });
    SetCommandHandler(IDC_SHOW_N, [this] { OnDisplay(); });
    SetCommandHandler(IDC_SHOW_STRATA, [this] { OnDisplay(); });
    SetCommandHandler(IDC_CHOOSE_POINT, [this] { OnChoosePoint(); });
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
}

CCmdMeasureMtdDepthDlg::~CCmdMeasureMtdDepthDlg() = default;

void CCmdMeasureMtdDepthDlg::SetManageCore(CManageCore* core)
{
    BindCore(core, true);
    // Kept as a copy: the grid columns, the unit of the design motion and the note on OK all
    // depend on it. Without a core it is 0.
    m_nStandard = core ? core->m_Core.GetType() : 0;
}

// Null while no countermeasure is selected, so callers test the result before they use it.
CPrmMes* CCmdMeasureMtdDepthDlg::Mes() const { return m_pMeasure ? m_pMeasure->GetMes() : nullptr; }

void CCmdMeasureMtdDepthDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"改良深度"));
    t.SetStyle(WS_THICKFRAME);
    t.SetSize(430, 330);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 40, 10);
    // The edits without WS_TABSTOP are the ones OnInitDialog makes read-only; the Tab key passes
    // over them.
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 50, 7, 150, 14);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 208, 9, 24, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 234, 7, 189, 14);
    t.Add(-1, ControlKind::Static, CString(u"解析地点"), 0, 7, 27, 40, 10);
    t.Add(IDC_POINT, ControlKind::Edit, CString(), 0, 50, 25, 120, 14);
    t.Add(IDC_CHOOSE_POINT, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 172, 25, 16, 14);
    // Room for the building standards' design acceleration and its unit.
    t.Add(IDC_KHG_LABEL, ControlKind::Static, CString(u"設計水平震度：k{_hg} ＝"), SS_RIGHT, 192, 27, 142, 10);
    // The text is a placeholder until ShowDesignMotion writes the value of the point.
    t.Add(IDC_KHG, ControlKind::Static, CString(u"00.00"), 0, 336, 27, 30, 10);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細"), WS_TABSTOP, 373, 25, 50, 14);
    t.Add(IDC_SHOW_N, ControlKind::CheckBox, CString(u"N値"), WS_TABSTOP, 7, 45, 40, 10);
    t.Add(IDC_SHOW_STRATA, ControlKind::CheckBox, CString(u"地層"), WS_TABSTOP, 50, 45, 40, 10);
    // The log's boring columns take a fixed width: the figure is wide
    // enough that its N values keep about half of it.
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 58, 230, 164);
    // Hidden because it only marks the place of the log: m_log is attached to this id, and OnPaint
    // draws there itself.
    t.Add(IDC_LOG, ControlKind::Static, CString(), 0, 242, 45, 170, 177)->hide();
    t.Add(IDC_LOG_SCROLL, ControlKind::ScrollBar, CString(), SBS_VERT, 413, 45, 10, 177);

    t.Add(IDC_DEPTH_GROUP, ControlKind::GroupBox, CString(u"改良深度"), 0, 7, 226, 416, 82);
    t.Add(IDC_AUTO, ControlKind::CheckBox, CString(u"FL値より深度（地層）を自動設定"), WS_TABSTOP, 14, 238, 150, 10);
    t.Add(IDC_FL_LABEL, ControlKind::Static, CString(u"F{_L}値≦"), 0, 166, 239, 40, 10);
    t.Add(IDC_FL, ControlKind::Edit, CString(), WS_TABSTOP, 208, 237, 40, 14);
    t.Add(IDC_TOP_LABEL, ControlKind::Static, CString(u"上面深度"), 0, 14, 258, 50, 10);
    t.Add(IDC_TOP, ControlKind::Edit, CString(), WS_TABSTOP, 66, 256, 44, 14);
    t.Add(IDC_TOP_UNIT, ControlKind::Static, CString(u"(m)"), 0, 113, 258, 14, 10);
    t.Add(IDC_BOTTOM_LABEL, ControlKind::Static, CString(u"下面深度"), 0, 134, 258, 50, 10);
    t.Add(IDC_BOTTOM, ControlKind::Edit, CString(), WS_TABSTOP, 186, 256, 44, 14);
    t.Add(IDC_BOTTOM_UNIT, ControlKind::Static, CString(u"(m)"), 0, 233, 258, 14, 10);
    t.Add(IDC_LENGTH_LABEL, ControlKind::Static, CString(u"改良範囲"), 0, 254, 258, 50, 10);
    t.Add(IDC_LENGTH, ControlKind::Edit, CString(), 0, 306, 256, 44, 14);
    t.Add(IDC_LENGTH_UNIT, ControlKind::Static, CString(u"(m)"), 0, 353, 258, 14, 10);
    // This check box and the drain length beside it are shown for a countermeasure of type 2 only;
    // OnInitDialog hides them for the others.
    t.Add(IDC_TO_WATER, ControlKind::CheckBox, CString(u"ドレーン長は水位までとする"), WS_TABSTOP, 14, 278, 150, 10);
    t.Add(IDC_DRAIN_LABEL, ControlKind::Static, CString(u"ドレーン長"), 0, 254, 278, 50, 10);
    t.Add(IDC_DRAIN, ControlKind::Edit, CString(), 0, 306, 276, 44, 14);
    t.Add(IDC_DRAIN_UNIT, ControlKind::Static, CString(u"(m)"), 0, 353, 278, 14, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 317, 312, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 373, 312, 50, 14);
}

// Only ties the member controls to their ids. The values travel through SetDlgData, ShowDepth and
// GetDlgData instead.
void CCmdMeasureMtdDepthDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_LOG_SCROLL, m_scroll);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
    DDX_Control(dx, IDC_POINT, m_point);
    DDX_Control(dx, IDC_FL, m_fl);
    DDX_Control(dx, IDC_TOP, m_top);
    DDX_Control(dx, IDC_BOTTOM, m_bottom);
    DDX_Control(dx, IDC_LENGTH, m_length);
    DDX_Control(dx, IDC_DRAIN, m_drain);
    DDX_Control(dx, IDC_FL_LABEL, m_flLabel);
    DDX_Control(dx, IDC_KHG_LABEL, m_khgLabel);
}

// Prepares the controls, fills them, and only then measures the window for resizing. The edit
// modes are set before SetDlgData so that the first values already meet their ranges and blank
// value.
BOOL CCmdMeasureMtdDepthDlg::OnInitDialog()
{
    CCmdMeasureEditDlg::OnInitDialog();
    for (CExpEdit* e : {&m_name, &m_remark, &m_point, &m_length, &m_drain})
        e->SetReadOnlyMode(true);
    for (CExpStatic* s : {&m_flLabel, &m_khgLabel}) {
        // These two labels carry marks such as F{_L} and k{_hg}, which would otherwise stand in
        // the text as typed.
        s->SetMarkup(1);
        s->SetFontFrom(this);
    }
    // The examination columns, laid out as in the N-value detail.
    RefLayoutExmGrid(&m_grid);
    // The columns follow the standard, and FillGrid later passes the same m_nStandard, so that
    // data and columns agree.
    CDspExmData::PreControlExmData(&m_grid, m_nStandard);
    m_log.Attach(this, IDC_LOG, &m_scroll);
    m_fl.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    // Depths may be negative, unlike the lengths and the FL threshold: -99.999 takes seven
    // characters with its sign where 99.999 takes six.
    m_top.SetDoubleMode(7, 3, -99.999, 99.999, BLANK_DOUBLE);
    m_bottom.SetDoubleMode(7, 3, -99.999, 99.999, BLANK_DOUBLE);
    m_length.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_drain.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    // Uses the m_pMeasure bound before opening, as SetDlgData fetches it again only further down.
    // SetDlgData does not change this visibility.
    const bool drain = m_pMeasure && m_pMeasure->type == 2;
    for (int id : {int(IDC_TO_WATER), int(IDC_DRAIN_LABEL), int(IDC_DRAIN), int(IDC_DRAIN_UNIT)})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(drain ? SW_SHOW : SW_HIDE);
    // m_nDisplay is a pair of bits: 1 for the N values, 2 for the strata. Its initial 3 checks
    // both boxes.
    CheckDlgButton(IDC_SHOW_N, (m_nDisplay & 1) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SHOW_STRATA, (m_nDisplay & 2) ? BST_CHECKED : BST_UNCHECKED);
    SetDlgData();

    CRect window;
    GetWindowRect(&window);
    m_resize.RemoveAll();
    // The window's size at opening is the base. The width is fixed, as its lower and upper limits
    // are equal; a window 500 pixels high may shrink to 436 and grow to 10499.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(),
        window.Height() - kDepthShrink, window.Width(), window.Height() + 9999);
    m_resize.AddCtrl(this, &m_grid, false, false, false, true, true);
    // Holds each control placed below the grid, all with the same flags so that they keep their
    // arrangement when the height changes. A control added down there has to join the list. The
    // log and its scroll bar are not registered.
    for (int id : {int(IDC_DEPTH_GROUP), int(IDC_AUTO), int(IDC_FL_LABEL), int(IDC_FL), int(IDC_TOP), int(IDC_BOTTOM),
             int(IDC_LENGTH_LABEL), int(IDC_LENGTH), int(IDC_TO_WATER), int(IDC_DRAIN_LABEL), int(IDC_DRAIN),
             int(IDC_DRAIN_UNIT), int(IDC_TOP_LABEL), int(IDC_TOP_UNIT), int(IDC_BOTTOM_LABEL), int(IDC_BOTTOM_UNIT),
             int(IDC_LENGTH_UNIT), int(IDOK), int(IDCANCEL)})
        if (CWnd* w = GetDlgItem(id))
            m_resize.AddCtrl(this, w, false, true, false, false, true);
    // Cleared last, once the fields are filled and the resize rules are set.
    m_bInitialising = false;
    return TRUE;
}

// Fills the whole window from the model, and is run again after a new point or a change of
// display. It tells three cases apart: no point chosen (anaID -1) leaves the name blank, a point
// that is found is shown in full, and an id without a point gives a message in the name field. The
// selected countermeasure is fetched first, since Mes and everything after it go through
// m_pMeasure.
void CCmdMeasureMtdDepthDlg::SetDlgData()
{
    m_pMeasure = m_pMeasures ? m_pMeasures->GetSelMeasure() : nullptr;
    m_name.SetText(m_pMeasure ? m_pMeasure->name : CString());
    m_remark.SetText(m_pMeasure ? m_pMeasure->remark : CString());
    const CPrmMes* mes = Mes();
    CPrmAnapack* point = MeasurePoint();
    if (!mes || mes->anaID == -1) {
        m_point.SetText(CString());
        ShowDepth(nullptr);
    } else if (point) {
        m_point.SetText(point->Name());
        // Run only with a point, as it takes the point by reference.
        ShowDesignMotion(*point);
        FillGrid(point);
        ShowDepth(point);
    } else {
        m_point.SetText(CString(u"解析地点が見つかりません"));
        ShowDepth(nullptr);
    }
    // The label of the length comes from the countermeasure, so it replaces the one set in the
    // template.
    SetDlgItemText(IDC_LENGTH_LABEL, m_pMeasure ? m_pMeasure->GetDepthName() : CString());
    m_log.Redraw();
}

void CCmdMeasureMtdDepthDlg::ShowDesignMotion(const CPrmAnapack& point)
{
    // The motion the countermeasure is designed against: the building
    // standards give it as the design acceleration, in the unit their
    // ground dialog shows, the others as the horizontal coefficient.
    const int slot = CMeasureQuake::Slot(point);
    const bool arch = CData::IsRefArch(m_nStandard);
    // Counts only where arch holds; the other standards show a coefficient, which has no unit.
    const bool metres = m_nStandard == 9;
    CString label(u"設計水平震度：k{_hg} ＝");
    if (arch)
        label = metres ? CString(u"設計水平加速度：α{_max}(m/s{^2}) ＝")
                       : CString(u"設計水平加速度：α{_max}(cm/s{^2}) ＝");
    SetDlgItemText(IDC_KHG_LABEL, label);
    const double value = arch ? groundtable::AmaxShown(point.Amax(slot), m_nStandard) : point.Khg(slot);
    CString shown;
    // An invalid value leaves the text empty. A valid one is shown as 1.5 in m/s², as 150 in cm/s²
    // and as 0.15 for the coefficient.
    if (IsValidValue(value))
        shown.Format(CString(arch ? (metres ? u"%.1f" : u"%.0f") : u"%.2f"), value);
    SetDlgItemText(IDC_KHG, shown);
}

void CCmdMeasureMtdDepthDlg::FillGrid(CPrmAnapack* point)
{
    const CPrmMes* mes = Mes();
    if (!mes)
        return;
    // The last argument hands over the FL threshold only when the depth is automatic; for typed
    // depths it is blank. The depths are asked for the given point, because an automatic range
    // depends on it.
    CDspExmData::SetExmData(&m_grid, point, m_nStandard, m_nDisplay, mes->GetDepthUp(point), mes->GetDepthDw(point),
        mes->depthType == 1 ? mes->autoDepthFL : BLANK_DOUBLE);
}

// Shows the depth settings, with or without a point. A null point blanks the drain length and, in
// automatic mode, both depths, as these come from the point's FL values; typed depths are still
// shown.
void CCmdMeasureMtdDepthDlg::ShowDepth(CPrmAnapack* point)
{
    const CPrmMes* mes = Mes();
    if (!mes)
        return;
    // Setting the check from code sends no click, so OnAuto is not entered from here. It has to
    // precede UpdateDepthEnable, which reads the box and not the model.
    CheckDlgButton(IDC_AUTO, mes->depthType == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_fl.SetDouble(mes->autoDepthFL);
    m_top.SetDouble(mes->depthType == 1 && !point ? BLANK_DOUBLE : mes->GetDepthUp(point));
    m_bottom.SetDouble(mes->depthType == 1 && !point ? BLANK_DOUBLE : mes->GetDepthDw(point));
    m_length.SetDouble(mes->GetDepthLength(point));
    UpdateDepthEnable();
    CheckDlgButton(IDC_TO_WATER, mes->drainToWater ? BST_CHECKED : BST_UNCHECKED);
    m_drain.SetDouble(point ? mes->GetMesLength(point) : BLANK_DOUBLE);
}

// Automatic mode opens the FL threshold and locks the two depths. They become read-only, not
// disabled, since they go on showing the computed range.
void CCmdMeasureMtdDepthDlg::UpdateDepthEnable()
{
    const bool automatic = IsDlgButtonChecked(IDC_AUTO) == BST_CHECKED;
    m_flLabel.EnableWindow(automatic);
    m_fl.EnableWindow(automatic);
    m_top.SetReadOnlyMode(automatic);
    m_bottom.SetReadOnlyMode(automatic);
}

// Brings the grid, the fields and the log in line after an input. Without a point it returns at
// once, so a handler whose effect must show even then has to see to it itself.
void CCmdMeasureMtdDepthDlg::Refresh()
{
    CPrmAnapack* point = MeasurePoint();
    if (!point)
        return;
    FillGrid(point);
    ShowDepth(point);
    m_log.Redraw();
}

void CCmdMeasureMtdDepthDlg::OnAuto()
{
    // depthType is 1 for automatic and 0 for typed. The stored depthUp and depthDw are left alone,
    // so a typed range is not lost by trying the automatic one.
    if (CPrmMes* mes = Mes())
        mes->depthType = IsDlgButtonChecked(IDC_AUTO) == BST_CHECKED ? 1 : 0;
    // Called here as well as through ShowDepth, because Refresh does nothing without a point.
    UpdateDepthEnable();
    Refresh();
}

void CCmdMeasureMtdDepthDlg::OnThreshold()
{
    if (CPrmMes* mes = Mes())
        mes->autoDepthFL = m_fl.GetDouble();
    Refresh();
}

void CCmdMeasureMtdDepthDlg::OnDepth()
{
    CPrmMes* mes = Mes();
    // A read-only edit still loses focus. In automatic mode it holds computed depths, and storing
    // them would overwrite the typed ones.
    if (!mes || mes->depthType == 1)
        return;
    mes->depthUp = m_top.GetDouble();
    mes->depthDw = m_bottom.GetDouble();
    Refresh();
}

void CCmdMeasureMtdDepthDlg::OnToWater()
{
    CPrmMes* mes = Mes();
    if (!mes)
        return;
    mes->drainToWater = IsDlgButtonChecked(IDC_TO_WATER) == BST_CHECKED ? 1 : 0;
    // Only the drain length is shown anew; the grid, the log and the depths are not redrawn for
    // this choice.
    if (CPrmAnapack* point = MeasurePoint())
        m_drain.SetDouble(mes->GetMesLength(point));
}

void CCmdMeasureMtdDepthDlg::OnDisplay()
{
    // With N values off and strata on this gives 0 + 2 = 2. The grid is then refilled with the new
    // flags through SetDlgData.
    m_nDisplay = (IsDlgButtonChecked(IDC_SHOW_N) == BST_CHECKED ? 1 : 0)
        + (IsDlgButtonChecked(IDC_SHOW_STRATA) == BST_CHECKED ? 2 : 0);
    SetDlgData();
}

void CCmdMeasureMtdDepthDlg::OnDetail()
{
    CPrmAnapack* point = MeasurePoint();
    const CPrmMes* mes = Mes();
    if (!point || !mes)
        return;
    CRefNdetailDetailDlg dlg;
    // Takes the range as the model has it now, which in automatic mode is the one found for this
    // point.
    dlg.SetAnapack(m_pManageCore, point, mes->GetDepthUp(point), mes->GetDepthDw(point), 0);
    dlg.DoModal();
}

void CCmdMeasureMtdDepthDlg::OnChoosePoint()
{
    CPrmMes* mes = Mes();
    if (!mes)
        return;
    CSetPlaceSelectDlg picker;
    picker.SetManageCore(m_pManageCore, mes->anaID);
    // The id changes only on OK with a real point that differs from the current one; -1 means none
    // was picked. The refill and the redraw below run after Cancel too.
    if (picker.DoModal() == IDOK && picker.GetAnaID() != -1 && picker.GetAnaID() != mes->anaID) {
        mes->anaID = picker.GetAnaID();
        m_log.Redraw();
    }
    SetDlgData();
    SendRedraw();
}

// Draws the boring log by hand in the area of the hidden control. Without a countermeasure or an
// area to draw in, the base class paints as usual.
void CCmdMeasureMtdDepthDlg::OnPaint()
{
    if (!m_pMeasure || m_log.Rect().IsRectEmpty()) {
        CCmdMeasureEditDlg::OnPaint();
        return;
    }
    CPrmAnapack* point = MeasurePoint();
    const CDataRef* ref = m_pManageCore ? m_pManageCore->GetDataRef() : nullptr;
    m_log.Paint([&](CDC* dc, const CRect& area, tagBORINGDRAWINFO& info) {
        if (!point || !ref) {
            CBrush none(kNoPoint);
            dc->FillRect(&area, &none);
            return;
        }
        // Set before the drawing call, which receives it inside info.
        info.maxN = ref->GetMaxN();
        point->DrawBoringPlan(dc, area, info, 0, 0, 0);
    });
}

void CCmdMeasureMtdDepthDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    // Messages from another scroll bar go to the base class; those from m_scroll, or without a
    // bar, move the log.
    if (bar && bar != &m_scroll) {
        CCmdMeasureEditDlg::OnVScroll(code, pos, bar);
        return;
    }
    m_log.Scroll(code, pos);
}

// Stores the fields again on OK. Pressing Enter in an edit triggers the default button without the
// edit losing focus, so its EN_KILLFOCUS handler may not have run. The depths are read only in
// typed mode, for the same reason as in OnDepth.
void CCmdMeasureMtdDepthDlg::GetDlgData()
{
    CPrmMes* mes = Mes();
    if (!mes)
        return;
    mes->depthType = IsDlgButtonChecked(IDC_AUTO) == BST_CHECKED ? 1 : 0;
    mes->autoDepthFL = m_fl.GetDouble();
    if (mes->depthType == 0) {
        mes->depthUp = m_top.GetDouble();
        mes->depthDw = m_bottom.GetDouble();
    }
}

void CCmdMeasureMtdDepthDlg::OnOK()
{
    GetDlgData();
    if (m_pMeasure) {
        CPrmAnapack* point = MeasurePoint();
        CString message;
        // A failed check keeps the dialog open with the input in place. The note further down is
        // information only, and closing goes on after it.
        if (!CMtdDepthCheck::Check(*m_pMeasure, point, message)) {
            AfxMessageBox(message, MB_OK);
            return;
        }
        const CString note = CMtdDepthCheck::InputRLNote(*m_pMeasure, point, m_nStandard);
        if (!note.IsEmpty())
            AfxMessageBox(note, MB_OK);
    }
    SendRedraw();
    CloseOk();
}

void CCmdMeasureMtdDepthDlg::OnCancel()
{
    SendRedraw();
    CCmdMeasureEditDlg::OnCancel();
}
