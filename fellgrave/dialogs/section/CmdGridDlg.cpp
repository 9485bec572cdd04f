/*
 * Loads the section view's display settings from m_grid into edit boxes and radio buttons, and
 * puts them back when OK is accepted. m_grid is the dialog's own copy, so the caller passes
 * settings in with SetGrid before opening and fetches them with GetGrid afterwards. OnInitDialog
 * fills the controls and decides which of them can be used. OnOK gathers the entries in a second
 * copy and has CheckGridSettings judge that, so a rejected entry leaves m_grid as it was. The two
 * id tables below fix the index order that layout, data exchange and loading share.
 */
#include "dialogs/section/CmdGridDlg.h"

#include "dialogs/section/RangeForm.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/ErrorListDlg.h"

#include <cmath>

namespace {

constexpr COLORREF kGridDlgLockedBack = 0xB8FFFF;
// Both minima come before both maxima, so for axis 0 (x) or 1 (y) the two ends are at [axis] and
// [2 + axis]. LayoutDialog and RefreshWidths count on this order.
constexpr int kGridDlgRangeIds[4]
    = {CCmdGridDlg::IDC_X_MIN, CCmdGridDlg::IDC_Y_MIN, CCmdGridDlg::IDC_X_MAX, CCmdGridDlg::IDC_Y_MAX};
// Index g + 2 * axis, where g is 0 for the grid lines and 1 for the numbers: the number spacing in
// y is 1 + 2 = 3, IDC_LABEL_Y.
constexpr int kGridDlgPitchIds[4]
    = {CCmdGridDlg::IDC_GRID_X, CCmdGridDlg::IDC_LABEL_X, CCmdGridDlg::IDC_GRID_Y, CCmdGridDlg::IDC_LABEL_Y};

} // namespace

CCmdGridDlg::CCmdGridDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    // The widths follow when the focus leaves a range box, not while a number is half typed.
    for (int id : kGridDlgRangeIds)
        SetCommandHandler(
            id, [this] { RefreshWidths(); }, EN_KILLFOCUS);
}

void CCmdGridDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"グリッドの設定"));
    t.SetSize(269, 185);
    t.Add(-1, ControlKind::GroupBox, CString(u"解析断面の表示範囲"), 0, 7, 7, 255, 50);
    const char16_t* rowNames[2] = {u"Ｘ座標の範囲", u"Ｙ座標の範囲"};
    for (int r = 0; r < 2; ++r) {
        const int y = 21 + 16 * r;
        // The label ids interleave the two rows: row 0 takes offsets 0, 2, 4, 6 and 8, row 1 the
        // odd ones up to 9. They stay consecutive because OnInitDialog enables them with one loop
        // over the id range.
        t.Add(IDC_X_LABEL + r, ControlKind::Static, CString(rowNames[r]), 0, 14, y + 2, 50, 8);
        t.Add(kGridDlgRangeIds[r], ControlKind::Edit, CString(), WS_TABSTOP, 66, y, 40, 12);
        t.Add(IDC_X_LABEL + 2 + r, ControlKind::Static, CString(u"～"), 0, 109, y + 2, 10, 8);
        t.Add(kGridDlgRangeIds[2 + r], ControlKind::Edit, CString(), WS_TABSTOP, 121, y, 40, 12);
        t.Add(IDC_X_LABEL + 4 + r, ControlKind::Static, CString(u"(m)"), 0, 164, y + 2, 14, 8);
        t.Add(IDC_X_LABEL + 6 + r, ControlKind::Static, CString(u"幅"), 0, 182, y + 2, 10, 8);
        t.Add(IDC_X_WIDTH + r, ControlKind::Edit, CString(), 0, 194, y, 44, 12);
        t.Add(IDC_X_LABEL + 8 + r, ControlKind::Static, CString(u"(m)"), 0, 241, y + 2, 14, 8);
    }
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"※Tarvisco本体で編集してください。"), 0, 14, 60, 200, 8);
    t.Add(-1, ControlKind::GroupBox, CString(u"座標軸の表示"), 0, 7, 71, 255, 24);
    t.Add(IDC_AXIS_NONE, ControlKind::RadioButton, CString(u"表示しない"), WS_TABSTOP | WS_GROUP, 14, 81, 60, 10);
    t.Add(IDC_AXIS_ONLY, ControlKind::RadioButton, CString(u"座標軸のみ"), 0, 80, 81, 60, 10);
    t.Add(IDC_AXIS_GRID, ControlKind::RadioButton, CString(u"座標軸とグリッド線"), 0, 146, 81, 110, 10);
    const char16_t* groups[2] = {u"グリッドの間隔", u"数値の間隔"};
    for (int g = 0; g < 2; ++g) {
        const int x = 7 + 130 * g;
        t.Add(-1, ControlKind::GroupBox, CString(groups[g]), 0, x, 99, 125, 40);
        t.Add(-1, ControlKind::Static, CString(u"X 間隔"), 0, x + 7, 112, 30, 8);
        t.Add(kGridDlgPitchIds[g], ControlKind::Edit, CString(), WS_TABSTOP, x + 39, 110, 44, 12);
        t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, x + 86, 112, 14, 8);
        t.Add(-1, ControlKind::Static, CString(u"Y 間隔"), 0, x + 7, 126, 30, 8);
        t.Add(kGridDlgPitchIds[2 + g], ControlKind::Edit, CString(), WS_TABSTOP, x + 39, 124, 44, 12);
        t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, x + 86, 126, 14, 8);
    }
    t.Add(IDC_AUTO, ControlKind::CheckBox, CString(u"自動座標調整を有効にする"), WS_TABSTOP, 7, 145, 120, 10);
    t.Add(IDC_MARGIN_LABEL, ControlKind::Static, CString(u"Y座標に対する余裕高　⊿Y="), 0, 130, 147, 90, 8);
    t.Add(IDC_MARGIN, ControlKind::Edit, CString(), WS_TABSTOP, 220, 145, 30, 12);
    t.Add(IDC_MARGIN_UNIT, ControlKind::Static, CString(u"(m)"), 0, 252, 147, 12, 8);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 155, 164, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 212, 164, 50, 14);
}

void CCmdGridDlg::DoDataExchange(CDataExchange* dx)
{
    for (int i = 0; i < 4; ++i) {
        DDX_Control(dx, kGridDlgRangeIds[i], m_range[i]);
        DDX_Control(dx, kGridDlgPitchIds[i], m_pitch[i]);
    }
    DDX_Control(dx, IDC_X_WIDTH, m_width[0]);
    DDX_Control(dx, IDC_Y_WIDTH, m_width[1]);
    DDX_Control(dx, IDC_MARGIN, m_margin);
    DDX_Control(dx, IDC_NOTE, m_note);
}

BOOL CCmdGridDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    for (CExpEdit& e : m_range)
        e.SetDoubleMode(7, 1, -9999.9, 9999.9, BLANK_DOUBLE);
    // A width can exceed the limit of a single end: from -9999.9 to 9999.9 it is 19999.8, so these
    // boxes get one more digit. They are computed, hence read-only.
    for (CExpEdit& e : m_width) {
        e.SetDoubleMode(8, 1, -99999.9, 99999.9, BLANK_DOUBLE);
        e.SetReadOnlyMode(true);
    }
    for (CExpEdit& e : m_pitch)
        e.SetDoubleMode(6, 1, 0.1, 9999.9, BLANK_DOUBLE);
    m_margin.SetDoubleMode(6, 1, 0.1, 9999.9, BLANK_DOUBLE);

    m_margin.SetDouble(m_grid.dMarginY);
    m_range[0].SetDouble(m_grid.dRangeX1);
    m_range[1].SetDouble(m_grid.dRangeY1);
    m_range[2].SetDouble(m_grid.dRangeX2);
    m_range[3].SetDouble(m_grid.dRangeY2);
    m_pitch[0].SetDouble(m_grid.dGridPitchX);
    m_pitch[1].SetDouble(m_grid.dLabelPitchX);
    m_pitch[2].SetDouble(m_grid.dGridPitchY);
    m_pitch[3].SetDouble(m_grid.dLabelPitchY);
    // Needs the four range boxes filled above, since it computes from what they hold.
    RefreshWidths();

    // The range is set by hand, or around the section with a margin.
    const bool byHand = m_grid.bAutoAdjust == 0;
    for (int id : kGridDlgRangeIds)
        GetDlgItem(id)->EnableWindow(byHand);
    // Runs over ids 4217 to 4228, that is both width boxes and the ten range labels. An id added
    // in between would be switched along with them.
    for (int id = IDC_X_WIDTH; id <= IDC_X_LABEL + 9; ++id)
        GetDlgItem(id)->EnableWindow(byHand);
    for (int id : {int(IDC_MARGIN_LABEL), int(IDC_MARGIN_UNIT), int(IDC_MARGIN)})
        GetDlgItem(id)->EnableWindow(!byHand);
    // These stay hidden in both modes, so the user cannot change the mode here, and OnOK leaves
    // bAutoAdjust as it came.
    for (int id : {int(IDC_AUTO), int(IDC_MARGIN_LABEL), int(IDC_MARGIN_UNIT), int(IDC_MARGIN)})
        GetDlgItem(id)->ShowWindow(SW_HIDE);

    // A stored mode outside 0 to 2 is shown as 1, axes only. A stored 5, for example, selects
    // IDC_AXIS_ONLY, and OK then saves 1 unless another button is chosen.
    const int axis = m_grid.nAxisMode < 0 || m_grid.nAxisMode > 2 ? 1 : m_grid.nAxisMode;
    CheckRadioButton(IDC_AXIS_NONE, IDC_AXIS_GRID, IDC_AXIS_NONE + axis);

    // Locks just the range; the axis mode and the spacings can still be edited and are saved by
    // OnOK.
    if (m_bReadOnly)
        for (CExpEdit& e : m_range) {
            e.SetReadOnlyMode(true);
            e.SetBackColor(kGridDlgLockedBack);
        }
    m_note.SetTextColor(0x0000FF);
    m_note.ShowWindow(m_bReadOnly ? SW_SHOW : SW_HIDE);
    return TRUE;
}

// Takes the absolute difference, so the ends may be typed in either order: 20.0 and -5.5 give
// 25.5. An axis with a blank end is skipped, which keeps BLANK_DOUBLE out of the subtraction.
void CCmdGridDlg::RefreshWidths()
{
    for (int axis = 0; axis < 2; ++axis) {
        const double a = m_range[axis].GetDouble();
        const double b = m_range[2 + axis].GetDouble();
        if (a != BLANK_DOUBLE && b != BLANK_DOUBLE)
            m_width[axis].SetDouble(std::fabs(b - a));
    }
}

void CCmdGridDlg::OnOK()
{
    // Starts from a full copy so that the check also sees the settings that have no entry here.
    CPrmGrid typed;
    typed.Copy(&m_grid);
    typed.dRangeX1 = m_range[0].GetDouble();
    typed.dRangeY1 = m_range[1].GetDouble();
    typed.dRangeX2 = m_range[2].GetDouble();
    typed.dRangeY2 = m_range[3].GetDouble();
    typed.dGridPitchX = m_pitch[0].GetDouble();
    typed.dLabelPitchX = m_pitch[1].GetDouble();
    typed.dGridPitchY = m_pitch[2].GetDouble();
    typed.dLabelPitchY = m_pitch[3].GetDouble();
    const std::vector<CString> messages = CheckGridSettings(typed);
    if (!messages.empty()) {
        CErrorListDlg list(this);
        list.m_errors = messages;
        list.DoModal();
        // Returns without calling the base OnOK, so the dialog stays open with the entries as
        // typed.
        return;
    }
    m_grid.dMarginY = m_margin.GetDouble();
    // In read-only mode the stored range is kept as it is and not replaced by what the boxes hold.
    if (!m_bReadOnly) {
        OrderRange(typed.dRangeX1, typed.dRangeX2, m_grid.dRangeX1, m_grid.dRangeX2);
        OrderRange(typed.dRangeY1, typed.dRangeY2, m_grid.dRangeY1, m_grid.dRangeY2);
    }
    m_grid.dGridPitchX = typed.dGridPitchX;
    m_grid.dGridPitchY = typed.dGridPitchY;
    m_grid.dLabelPitchX = typed.dLabelPitchX;
    m_grid.dLabelPitchY = typed.dLabelPitchY;
    // The three radio ids are consecutive and in mode order, so the difference is the mode: 4245 -
    // 4243 = 2 for axes with grid lines.
    m_grid.nAxisMode = GetCheckedRadioButton(IDC_AXIS_NONE, IDC_AXIS_GRID) - IDC_AXIS_NONE;
    CCommandDlg::OnOK();
}
