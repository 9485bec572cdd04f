/*
 * Shows one boring point at a time, with its heading fields, an editable table of rows and the log
 * drawn beside it. FillPage carries the point to the screen and ReadPage carries the screen back
 * into the point; a change in a cell or a water level goes through ReadPage before the log is
 * redrawn, because the drawing is made from the point. The one flag m_nEditInspect decides whether
 * the investigated values can be typed, and ApplyEditInspect spreads it over the box, the water
 * field and the table.
 */
#include "dialogs/liquefaction/CmdLiquidBoringDlg.h"

#include "dialogs/liquefaction/LiquidBoringTable.h"
#include "dialogs/reference/RefBoringRealDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "model/reference/DataRef.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>
#include <algorithm>

using namespace boringtable;

namespace {

constexpr short kDeleteKey = 0x2E;
constexpr COLORREF kMagenta = 0xFF00FF;

void Label(CDialogTemplate& t, const char16_t* text, int x, int y, int cx)
{
    // Text 10 high goes 2 lower than its 14-high field: for a row at 7 it spans 9 to 19 beside 7
    // to 21, which centres it.
    t.Add(0, ControlKind::Static, CString(text), 0, x, y + 2, cx, 10);
}

} // namespace

CCmdLiquidBoringDlg::CCmdLiquidBoringDlg(CWnd* parent)
    : CCmdLiquidLogDlg(IDD, parent)
{
    SetCommandHandler(IDC_EDIT_INSPECT, [this] { OnEditInspect(); });
    SetCommandHandler(IDC_HELP, [] {
        CRefBoringRealDlg dlg;
        dlg.DoModal();
    });
    // Both water levels are read when the focus leaves them, not at each keystroke, so a
    // half-typed number does not reach the point.
    SetCommandHandler(
        IDC_WATER, [this] { OnWaterKillFocus(); }, EN_KILLFOCUS);
    SetCommandHandler(
        IDC_WATER_REAL, [this] { OnWaterKillFocus(); }, EN_KILLFOCUS);
}

CCmdLiquidBoringDlg::~CCmdLiquidBoringDlg() = default;

void CCmdLiquidBoringDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 400;
    const int cy = 380;
    t.SetCaption(CString(u"柱状図"));
    t.SetSize(cx, cy);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), WS_TABSTOP, 7, 7, 16, 14);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), WS_TABSTOP, 24, 7, 16, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 41, 7, 16, 14);
    Label(t, u"番号", 64, 7, 20);
    t.Add(IDC_NUMBER, ControlKind::Edit, CString(), WS_TABSTOP, 86, 7, 34, 14);
    Label(t, u"地点名", 128, 7, 28);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 158, 7, 150, 14);

    Label(t, u"北緯", 7, 26, 20);
    t.Add(IDC_LAT_DEG, ControlKind::Edit, CString(), WS_TABSTOP, 30, 26, 18, 14);
    Label(t, u"度", 50, 26, 10);
    t.Add(IDC_LAT_MIN, ControlKind::Edit, CString(), WS_TABSTOP, 60, 26, 16, 14);
    Label(t, u"分", 78, 26, 10);
    t.Add(IDC_LAT_SEC, ControlKind::Edit, CString(), WS_TABSTOP, 88, 26, 40, 14);
    Label(t, u"秒", 130, 26, 10);
    Label(t, u"東経", 150, 26, 20);
    t.Add(IDC_LON_DEG, ControlKind::Edit, CString(), WS_TABSTOP, 173, 26, 22, 14);
    Label(t, u"度", 197, 26, 10);
    t.Add(IDC_LON_MIN, ControlKind::Edit, CString(), WS_TABSTOP, 207, 26, 16, 14);
    Label(t, u"分", 225, 26, 10);
    t.Add(IDC_LON_SEC, ControlKind::Edit, CString(), WS_TABSTOP, 235, 26, 40, 14);
    Label(t, u"秒", 277, 26, 10);

    Label(t, u"調査期間", 7, 45, 36);
    Label(t, u"開始", 45, 45, 18);
    t.Add(IDC_START, ControlKind::Edit, CString(), WS_TABSTOP, 65, 45, 52, 14);
    Label(t, u"終了", 124, 45, 18);
    t.Add(IDC_END, ControlKind::Edit, CString(), WS_TABSTOP, 144, 45, 52, 14);

    Label(t, u"孔口標高", 7, 64, 36);
    t.Add(IDC_ELEVATION, ControlKind::Edit, CString(), WS_TABSTOP, 45, 64, 42, 14);
    Label(t, u"(m)", 89, 64, 14);
    Label(t, u"総掘進長", 124, 64, 36);
    t.Add(IDC_DRILLED, ControlKind::Edit, CString(), WS_TABSTOP, 162, 64, 42, 14);
    Label(t, u"(m)", 206, 64, 14);

    Label(t, u"地下水位", 7, 83, 36);
    Label(t, u"(調査)   GL-", 45, 83, 48);
    t.Add(IDC_WATER_REAL, ControlKind::Edit, CString(), WS_TABSTOP, 95, 83, 36, 14);
    Label(t, u"(m)", 133, 83, 14);
    t.Add(IDC_WATER_LABEL, ControlKind::Static, CString(u"(設計) h{_w} ="), 0, 152, 84, 50, 12);
    t.Add(IDC_WATER, ControlKind::Edit, CString(), WS_TABSTOP, 204, 83, 32, 14);
    Label(t, u"(m)", 238, 83, 14);

    t.Add(IDC_EDIT_INSPECT, ControlKind::CheckBox, CString(u"調査値を編集する"), WS_TABSTOP, 7, 104, 80, 10);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 90, 102, 14, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 120, 150, cy - 148);
    // Hidden, as it only lends its rectangle to m_log; with cx = 400 it is 210 wide, from 164 to
    // 374, just left of the scroll bar at 376.
    t.Add(IDC_DRAW, ControlKind::Static, CString(), 0, 164, 120, cx - 190, cy - 148)->hide();
    t.Add(IDC_SCROLL, ControlKind::ScrollBar, CString(), SBS_VERT, cx - 24, 120, 10, cy - 148);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 118, cy - 21, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 61, cy - 21, 54, 14);
}

void CCmdLiquidBoringDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NUMBER, m_number);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_LAT_DEG, m_latDeg);
    DDX_Control(dx, IDC_LAT_MIN, m_latMin);
    DDX_Control(dx, IDC_LAT_SEC, m_latSec);
    DDX_Control(dx, IDC_LON_DEG, m_lonDeg);
    DDX_Control(dx, IDC_LON_MIN, m_lonMin);
    DDX_Control(dx, IDC_LON_SEC, m_lonSec);
    DDX_Control(dx, IDC_START, m_start);
    DDX_Control(dx, IDC_END, m_end);
    DDX_Control(dx, IDC_ELEVATION, m_elevation);
    DDX_Control(dx, IDC_DRILLED, m_drilled);
    DDX_Control(dx, IDC_WATER_REAL, m_waterReal);
    DDX_Control(dx, IDC_WATER, m_water);
    DDX_Control(dx, IDC_WATER_LABEL, m_waterLabel);
    DDX_Control(dx, IDC_HELP, m_help);
    DDX_Control(dx, IDC_SCROLL, m_scroll);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CCmdLiquidBoringDlg::OnInitDialog()
{
    CCmdLiquidLogDlg::OnInitDialog();
    m_number.SetIntMode(5, 0, 99999, -1);
    m_name.SetTextMode(60);
    m_latDeg.SetIntMode(2, 0, 90, BLANK_INT);
    m_latMin.SetIntMode(2, 0, 59, BLANK_INT);
    // Seconds stop at 59.99999, the largest value five decimals allow below 60; 60 itself is the
    // next minute.
    m_latSec.SetDoubleMode(8, 5, 0, 59.99999, BLANK_DOUBLE);
    m_lonDeg.SetIntMode(3, 0, 180, BLANK_INT);
    m_lonMin.SetIntMode(2, 0, 59, BLANK_INT);
    m_lonSec.SetDoubleMode(8, 5, 0, 59.99999, BLANK_DOUBLE);
    m_start.SetTextMode(12);
    m_end.SetTextMode(12);
    m_elevation.SetDoubleMode(8, 3, -999.999, 9999.999, BLANK_DOUBLE);
    m_drilled.SetDoubleMode(8, 3, 0, 100, BLANK_DOUBLE);
    m_waterReal.SetDoubleMode(7, 3, -99.999, 99.999, BLANK_DOUBLE);
    m_water.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    // The two water levels are left out: the design level stays open to typing and the
    // investigated one follows the edit box through ApplyEditInspect.
    for (CExpEdit* e : {&m_number, &m_name, &m_latDeg, &m_latMin, &m_latSec, &m_lonDeg, &m_lonMin, &m_lonSec, &m_start,
             &m_end, &m_elevation, &m_drilled})
        e->SetReadOnlyMode(true);
    m_waterLabel.SetFontFrom(this);
    m_waterLabel.SetMarkup(1);
    m_waterLabel.SetText(CString(u"(設計) h{_w} ="));
    InitGrid(&m_grid);
    m_help.SetBitmaps(5073, 5072, false);
    m_log.Attach(this, IDC_DRAW, &m_scroll);

    // A typed depth keeps the log in depth order and within the hole: out
    // of order it would draw a zigzag, past the drilled length N values
    // that were never measured.
    m_grid.NumberRule = [this](long col, long row, double value) {
        // The rule speaks only for the depth column; for other columns, or with no point shown,
        // the empty text raises no objection.
        CPrmAnapack* p = Shown();
        return col == ColDepth && p ? DepthRefusal(&m_grid, row, value, p->digL()) : CString();
    };
    m_grid.OnChange = [this](long col, long row) { OnCellChange(col, row); };
    m_grid.OnKeyDown = [this](short& key, short) { OnKeyDown(key); };
    // Leaving a cell or selecting a block moves the marked rows, and DrawLog reads the selection
    // only while painting, so a redraw is needed.
    m_grid.OnLeaveCell = [this](long, long, long, long, BOOL&) { m_log.Redraw(); };
    m_grid.OnBlockSelected = [this](long, long, long, long) { m_log.Redraw(); };

    FillPage();
    UpdatePaging();
    // FillPage does this too, but returns early when no point is shown, and the locks have to be
    // set even then.
    ApplyEditInspect();
    FollowBottomEdge(m_grid);
    Invalidate();
    return TRUE;
}

// ---- the page

void CCmdLiquidBoringDlg::FillPage()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    m_number.SetInt(p->boringID());
    m_name.SetText(p->Name());
    m_start.SetText(FormatDate(p->timeStart()));
    m_end.SetText(FormatDate(p->timeEnd()));
    m_elevation.SetDouble(p->H());
    m_drilled.SetDouble(p->digL());
    m_waterReal.SetDouble(p->hwReal());
    m_water.SetDouble(p->hw());
    ShowWaterColour();
    int deg = 0, min = 0;
    double sec = 0;
    // GetBreit and GetLange fill the same three variables, so the latitude has to be on screen
    // before the second call.
    p->BL().GetBreit(deg, min, sec);
    m_latDeg.SetInt(deg);
    m_latMin.SetInt(min);
    m_latSec.SetDouble(sec);
    p->BL().GetLange(deg, min, sec);
    m_lonDeg.SetInt(deg);
    m_lonMin.SetInt(min);
    m_lonSec.SetDouble(sec);
    Fill(&m_grid, p->boring());
    // Rows a longer log added take the lock of the column.
    ApplyEditInspect();
}

void CCmdLiquidBoringDlg::ReadPage(bool)
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    m_nEditInspect = IsDlgButtonChecked(IDC_EDIT_INSPECT) == BST_CHECKED ? 1 : 0;
    // Number, name, dates, elevation and drilled length are not read back; their fields are
    // read-only and the point keeps its own values.
    p->hwReal() = m_waterReal.GetDouble();
    p->hw() = m_water.GetDouble();
    p->BL().SetBreit(m_latDeg.GetInt(), m_latMin.GetInt(), m_latSec.GetDouble());
    p->BL().SetLange(m_lonDeg.GetInt(), m_lonMin.GetInt(), m_lonSec.GetDouble());
    Read(&m_grid, p->boring());
}

bool CCmdLiquidBoringDlg::CheckPage()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return true;
    // Checks the point and not the table, so typed values have to be read into it first.
    const CString message = CheckBoring(p->boring());
    if (message.IsEmpty())
        return true;
    AfxMessageBox(message, MB_OK);
    return false;
}

void CCmdLiquidBoringDlg::ShowWaterColour()
{
    const double real = m_waterReal.GetDouble();
    const double design = m_water.GetDouble();
    // A blank on either side counts as no difference. Investigated 2.500 against design 2.300
    // shows magenta; 2.500 against 2.500 gives colour 0, which is black.
    const bool differs = IsValidValue(real) && IsValidValue(design) && std::fabs(real - design) > 1e-9;
    m_water.SetTextColor(differs ? kMagenta : 0);
}

// ---- events

void CCmdLiquidBoringDlg::OnCellChange(long col, long row)
{
    if (row < 1)
        return;
    if (col == ColNInspect || col == ColN) {
        // A typed N is kept within range; an emptied cell stays blank.
        const double n = SprGetDouble(&m_grid, col, row);
        // Clamped and formatted in the cell itself before ReadPage below, so the point receives
        // the limited value and not the typed one.
        SprSetText(&m_grid, col, row, FormatN(ClampN(n)));
        // A typed investigated N is the design N too until one is given:
        // the judgement reads the design N.
        if (col == ColNInspect && IsValidValue(n) && !IsValidValue(SprGetDouble(&m_grid, ColN, row)))
            SprSetText(&m_grid, ColN, row, FormatN(ClampN(n)));
    }
    // The point has to be up to date before Redraw, which paints at once.
    ReadPage(false);
    m_log.Redraw();
    CPrmAnapack* p = Shown();
    // Row 1 is index 0, and a row past the end of the boring has nothing to write back. For the
    // others the table shows the row as the point now holds it.
    if (p && col >= ColNInspect && row <= p->boring().GetSize())
        WriteRow(&m_grid, row, *p->boring().GetAt(int(row) - 1));
}

void CCmdLiquidBoringDlg::OnKeyDown(short& key)
{
    if (key != kDeleteKey || m_grid.GetEditMode())
        return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    SprClearRangeUnlocked(&m_grid, c1, r1, c2, r2);
    // The cleared cells go into the point and the page is filled again from it, so table and point
    // agree before the log is painted.
    ReadPage(false);
    FillPage();
    m_log.Redraw();
    key = 0;
}

void CCmdLiquidBoringDlg::OnWaterKillFocus()
{
    ReadPage(false);
    m_log.Redraw();
    ShowWaterColour();
    if (CPrmAnapack* p = Shown()) {
        // Setting the fields from the point again shows what was stored, in the field's own number
        // format.
        m_waterReal.SetDouble(p->hwReal());
        m_water.SetDouble(p->hw());
    }
}

void CCmdLiquidBoringDlg::OnEditInspect()
{
    // Only the flag changes; values already typed stay in the point when the box is cleared.
    m_nEditInspect = IsDlgButtonChecked(IDC_EDIT_INSPECT) == BST_CHECKED ? 1 : 0;
    ApplyEditInspect();
}

void CCmdLiquidBoringDlg::ApplyEditInspect()
{
    CheckDlgButton(IDC_EDIT_INSPECT, m_nEditInspect ? BST_CHECKED : BST_UNCHECKED);
    // A flag of 1 means editable, and both calls here take the opposite sense.
    m_waterReal.SetReadOnlyMode(!m_nEditInspect);
    LockInspect(&m_grid, !m_nEditInspect);
}

void CCmdLiquidBoringDlg::OnCancel()
{
    // Cancel (a second Escape too) throws away the rows typed on the shown
    // point unless a point was written already; the user says so first.
    if (MayDiscardShownEdits())
        CCmdLiquidLogDlg::OnCancel();
}

BOOL CCmdLiquidBoringDlg::PreTranslateMessage(MSG* msg)
{
    // Enter is tried first, before the base dialog could take it as a press of the default button.
    if (EnterMovesFocus(msg, m_grid))
        return TRUE;
    return CCmdLiquidLogDlg::PreTranslateMessage(msg);
}

// ---- the drawing

void CCmdLiquidBoringDlg::DrawLog(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info, CPrmAnapack& point)
{
    // The marks must be in info before DrawBoring draws from it; the selection is read afresh for
    // each painting.
    MarkSelectedRows(info, m_grid);
    point.DrawBoring(dc, area, info, 0, 0, 1);
}
