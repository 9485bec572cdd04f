/*
 * Edits a site's coordinate range, spacings and axis display mode through eight number fields and
 * three radio buttons. Load copies the condition list into a Values record that OnInitDialog
 * spreads over the fields, and OnOK gathers the fields into a new record for Apply to store. Both
 * directions go by field position, so the id table, the field array and the two local value arrays
 * must keep one order. Load, Apply and WidthText are static and touch no window, so their rules
 * hold without an open dialog. While it is open, each committed range field refreshes the widths.
 */
#include "dialogs/input/ShowGridDlg.h"

#include "app/SiteState.h"
#include "dialogs/input/RangeRows.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"

#include <algorithm>
#include <cmath>

namespace {

// Position in this table is the index into m_fields: 0 to 3 are the range ends, 4 to 7 the
// spacings. OnInitDialog relies on that split when it picks the limits and the commit handlers.
constexpr int kShowGridIds[8]
    = {CShowGridDlg::IDC_X_FROM, CShowGridDlg::IDC_X_TO, CShowGridDlg::IDC_Y_FROM, CShowGridDlg::IDC_Y_TO,
        CShowGridDlg::IDC_GRID_X, CShowGridDlg::IDC_GRID_Y, CShowGridDlg::IDC_NUM_X, CShowGridDlg::IDC_NUM_Y};

// The threshold lies between the blank mark and any real coordinate: -9e32 is not above -1e32 and
// counts as blank, while -1000 is a value. Writing the test as a negated comparison makes NaN
// blank too.
bool ShowGridBlank(double v) { return !(v > -1e32); }

// A field's value, or the stored one when the field was emptied.
double ShowGridOr(double field, double stored) { return ShowGridBlank(field) ? stored : field; }

} // namespace

CShowGridDlg::CShowGridDlg()
    : CDialog(IDD, nullptr)
{
}

CShowGridDlg::~CShowGridDlg() = default;

// The mode is clamped because OnInitDialog adds it to IDC_MODE_NONE to find a radio button. A
// stored 5 becomes 2, which gives 1088 + 2 = 1090, the last of the three.
CShowGridDlg::Values CShowGridDlg::Load(const arn::CConditionList& cl)
{
    Values v;
    v.xFrom = cl.m_xMin;
    v.xTo = cl.m_xMax;
    v.yFrom = cl.m_yMin;
    v.yTo = cl.m_yMax;
    v.gridX = cl.m_gridPitchX;
    v.gridY = cl.m_gridPitchY;
    v.numX = cl.m_numPitchX;
    v.numY = cl.m_numPitchY;
    v.mode = std::clamp(cl.m_gridMode, 0, 2);
    return v;
}

// Blanks are filled in before the ends are ordered, so one typed end can change places with a
// stored one. With 0 to 100 stored, typing 120 as the start and emptying the end gives 120 and
// 100, stored as minimum 100 and maximum 120.
bool CShowGridDlg::Apply(const Values& v, arn::CConditionList& cl)
{
    const double xFrom = ShowGridOr(v.xFrom, cl.m_xMin), xTo = ShowGridOr(v.xTo, cl.m_xMax);
    const double yFrom = ShowGridOr(v.yFrom, cl.m_yMin), yTo = ShowGridOr(v.yTo, cl.m_yMax);
    const double gridX = ShowGridOr(v.gridX, cl.m_gridPitchX), gridY = ShowGridOr(v.gridY, cl.m_gridPitchY);
    const double numX = ShowGridOr(v.numX, cl.m_numPitchX), numY = ShowGridOr(v.numY, cl.m_numPitchY);
    // This must stay ahead of the assignments below, which overwrite the old numbers it compares
    // with. The mode is left out of the comparison but is still stored.
    const bool changed = xFrom != cl.m_xMin || xTo != cl.m_xMax || yFrom != cl.m_yMin || yTo != cl.m_yMax
        || gridX != cl.m_gridPitchX || gridY != cl.m_gridPitchY || numX != cl.m_numPitchX || numY != cl.m_numPitchY;
    cl.m_gridPitchX = gridX;
    cl.m_gridPitchY = gridY;
    cl.m_numPitchX = numX;
    cl.m_numPitchY = numY;
    cl.m_xMax = std::max(xFrom, xTo);
    cl.m_xMin = std::min(xFrom, xTo);
    cl.m_yMax = std::max(yFrom, yTo);
    cl.m_yMin = std::min(yFrom, yTo);
    cl.m_gridMode = std::clamp(v.mode, 0, 2);
    return changed;
}

bool CShowGridDlg::WidthText(double from, double to, CString& text)
{
    if (ShowGridBlank(from) || ShowGridBlank(to))
        return false;
    // The absolute difference makes the typing order irrelevant: -5 to 20 and 20 to -5 both give
    // "25.0".
    text.Format(u"%.1lf", std::fabs(to - from));
    return true;
}

void CShowGridDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"グリッドの設定"));
    t.SetSize(296, 214);
    t.Add(-1, ControlKind::GroupBox, CString(u"座標軸の表示"), 0, 7, 5, 282, 48);
    t.Add(IDC_MODE_NONE, ControlKind::RadioButton, CString(u"表示しない"), WS_GROUP | WS_TABSTOP, 14, 16, 120, 10);
    t.Add(IDC_MODE_AXES, ControlKind::RadioButton, CString(u"座標軸を表示"), 0, 14, 27, 120, 10);
    t.Add(IDC_MODE_GRID, ControlKind::RadioButton, CString(u"座標軸とグリッドを表示"), 0, 14, 38, 140, 10);

    t.Add(-1, ControlKind::GroupBox, CString(u"座標軸の範囲"), 0, 7, 58, 282, 52);
    AddRangeRows(t, {IDC_X_FROM, IDC_X_TO, IDC_X_WIDTH, IDC_Y_FROM, IDC_Y_TO, IDC_Y_WIDTH}, 71, 19);

    const struct
    {
        const char16_t* group;
        int x, y;
        int y0;
    } pitches[] = {{u"グリッドの間隔", IDC_GRID_X, IDC_GRID_Y, 115}, {u"数値の間隔", IDC_NUM_X, IDC_NUM_Y, 151}};
    // Each pass builds one spacing group from its top edge. The first spans 115 to 147 and the
    // second starts at 151, with the edits 13 units below each top.
    for (const auto& p : pitches) {
        t.Add(-1, ControlKind::GroupBox, CString(p.group), 0, 7, p.y0, 282, 32);
        t.Add(-1, ControlKind::Static, CString(u"X 間隔"), SS_LEFT, 14, p.y0 + 15, 30, 10);
        t.Add(p.x, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 46, p.y0 + 13, 44, 14);
        t.Add(-1, ControlKind::Static, CString(u"(m)"), SS_LEFT, 92, p.y0 + 15, 14, 10);
        t.Add(-1, ControlKind::Static, CString(u"Y 間隔"), SS_LEFT, 130, p.y0 + 15, 30, 10);
        t.Add(p.y, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 162, p.y0 + 13, 44, 14);
        t.Add(-1, ControlKind::Static, CString(u"(m)"), SS_LEFT, 208, p.y0 + 15, 14, 10);
    }
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 183, 193, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 239, 193, 50, 14);
}

// An id that is not in the table yields the first field, so callers must pass one of the eight
// ids.
CV_Edit& CShowGridDlg::Field(int id)
{
    for (int i = 0; i < 8; ++i)
        if (kShowGridIds[i] == id)
            return m_fields[i];
    return m_fields[0];
}

void CShowGridDlg::DoDataExchange(CDataExchange* dx)
{
    for (int id : kShowGridIds)
        DDX_Control(dx, id, Field(id));
}

BOOL CShowGridDlg::OnInitDialog()
{
    // The base call comes first so that the fields are attached to their controls through
    // DoDataExchange before they are configured and filled.
    CDialog::OnInitDialog();
    for (int i = 0; i < 8; ++i) {
        // The range reaches below the origin; a spacing cannot.
        m_fields[i].SetNumberMode(1, i < 4 ? -1000.0 : 0.0, 10000.0);
        if (i < 4)
            m_fields[i].OnCommitted = [this] { ShowWidths(); };
    }
    // Without a condition list the defaults apply: eight blank fields and mode 0.
    const Values v = m_pCl ? Load(*m_pCl) : Values();
    const double values[8] = {v.xFrom, v.xTo, v.yFrom, v.yTo, v.gridX, v.gridY, v.numX, v.numY};
    for (int i = 0; i < 8; ++i)
        m_fields[i].SetValue(values[i]);
    CheckRadioButton(IDC_MODE_NONE, IDC_MODE_GRID, IDC_MODE_NONE + v.mode);
    ShowWidths();
    return TRUE;
}

// Each axis is handled separately, so a blank end on X does not stop the Y width from being
// updated.
void CShowGridDlg::ShowWidths()
{
    CString text;
    if (WidthText(Field(IDC_X_FROM).GetValue(), Field(IDC_X_TO).GetValue(), text))
        SetDlgItemText(IDC_X_WIDTH, text);
    if (WidthText(Field(IDC_Y_FROM).GetValue(), Field(IDC_Y_TO).GetValue(), text))
        SetDlgItemText(IDC_Y_WIDTH, text);
}

void CShowGridDlg::OnOK()
{
    // What is typed but not yet committed counts.
    for (CV_Edit& e : m_fields)
        e.Commit();
    if (m_pCl) {
        Values v;
        double* out[8] = {&v.xFrom, &v.xTo, &v.yFrom, &v.yTo, &v.gridX, &v.gridY, &v.numX, &v.numY};
        for (int i = 0; i < 8; ++i)
            *out[i] = m_fields[i].GetValue();
        // GetCheckedRadioButton returns 0 when none is checked, which is stored as mode 0.
        // Otherwise the offset from the first id is the mode, for example 1089 - 1088 = 1.
        const int checked = GetCheckedRadioButton(IDC_MODE_NONE, IDC_MODE_GRID);
        v.mode = checked ? checked - IDC_MODE_NONE : 0;
        // Apply has already written to the list by the time its result is tested; the result only
        // decides whether the site is marked modified.
        if (Apply(v, *m_pCl))
            SetGenbaModified(TRUE);
    }
    CDialog::OnOK();
}

BOOL CShowGridDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
