/*
 * Reads η for the chosen sheet-pile section off a chart and lets the user adjust the two readings.
 * Fill copies t1, t2 and α from the countermeasure, reads η at the two chart values of α around
 * it, and has Interpolate write the value between them. From then on the grid cells are the
 * working state: OnCellChanged and OnKeyDown update the interpolated cell, rebuild m_lines from
 * the readings and repaint the chart. The countermeasure is only read.
 */
#include "dialogs/reference/RefMeasureArwSelectDetailDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "countermeasure/PrmMeasure.h"
#include "dialogs/reference/RefFramePaint.h"
#include "dialogs/reference/RefMeasure.h"
#include "framework/DC.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/ViewInfo.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

namespace {

// The Windows virtual-key code VK_DELETE.
constexpr short kDelete = 46;

} // namespace

CRefMeasureArwSelectDetailDlg::CRefMeasureArwSelectDetailDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    m_grid.OnChange = [this](long col, long row) { OnCellChanged(col, row); };
    m_grid.OnKeyDown = [this](short& key, short) { OnKeyDown(key); };
}

CRefMeasureArwSelectDetailDlg::~CRefMeasureArwSelectDetailDlg() = default;

void CRefMeasureArwSelectDetailDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    m_pMeasure = RefSelectedMeasure(core);
}

void CRefMeasureArwSelectDetailDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"算定図詳細"));
    t.SetSize(480, 230);
    t.Add(0, ControlKind::Static, CString(u"前面の腐食代 t1"), 0, 7, 9, 82, 10);
    t.Add(IDC_T1, ControlKind::Edit, CString(), 0, 92, 7, 30, 14);
    t.Add(0, ControlKind::Static, CString(u"(mm)"), 0, 126, 9, 20, 10);
    t.Add(0, ControlKind::Static, CString(u"背面の腐食代 t2"), 0, 7, 27, 82, 10);
    t.Add(IDC_T2, ControlKind::Edit, CString(), 0, 92, 25, 30, 14);
    t.Add(0, ControlKind::Static, CString(u"(mm)"), 0, 126, 27, 20, 10);
    t.Add(0, ControlKind::Static, CString(u"腐食比 α = t2 / t1"), 0, 7, 45, 82, 10);
    t.Add(IDC_ALPHA, ControlKind::Edit, CString(), 0, 92, 43, 40, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 66, 236, 38);
    t.Add(0, ControlKind::Static, CString(u"注）補間は比例配分で行います。"), 0, 7, 110, 236, 10);
    t.Add(IDC_TITLE, ControlKind::Static, CString(u"腐食時の断面性能算定図(SP-)"), SS_CENTER, 253, 7, 220, 10);
    t.Add(IDC_CHART, ControlKind::Static, CString(), 0, 253, 20, 220, 180);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 366, 209, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 423, 209, 50, 14);
}

void CRefMeasureArwSelectDetailDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_T1, m_t1);
    DDX_Control(dx, IDC_T2, m_t2);
    DDX_Control(dx, IDC_ALPHA, m_alpha);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CRefMeasureArwSelectDetailDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CSpread7* g = &m_grid;
    g->SetMaxCols(5);
    g->SetMaxRows(2);
    g->SetColHeaderRows(1);
    g->SetRowHeaderCols(0);
    g->SetColWidth(SS_ALL, 9);
    g->SetColWidth(1, 5);
    g->SetColWidth(2, 5);
    RefSetGridColors(g);
    const char16_t* const headers[] = {u"記号", u"単位", u"読値1", u"読値2", u"補間値"};
    for (long c = 1; c <= 5; ++c)
        SprSetText(g, c, SS_HEADER, CString(headers[c - 1]));
    SprSetText(g, 1, 1, CString(u"α"));
    SprSetText(g, 1, 2, CString(u"η"));
    SprSetText(g, 2, 2, CString(u"(%)"));
    // All cells are locked first and the two η readings in row 2 are then opened again; in the
    // reverse order they would end up locked as well.
    SprSetBlockLock(g, 1, 1, 5, 2, true);
    for (long c : {3, 4}) {
        SprSetCellFloat(g, c, 2, 4, 0, 100);
        SprSetLock(g, c, 2, false);
    }

    m_t1.SetDoubleMode(3, 1, 0, 6, BLANK_DOUBLE);
    m_t2.SetDoubleMode(3, 1, 0, 6, BLANK_DOUBLE);
    m_alpha.SetDoubleMode(7, 3, 0, 999.999, BLANK_DOUBLE);
    for (CExpEdit* e : {&m_t1, &m_t2, &m_alpha})
        e->SetReadOnlyMode(true);
    // Fill has to come before BuildLines, which takes the two η readings from the cells that Fill
    // writes.
    Fill();
    BuildLines(false);
    return TRUE;
}

// Looked up anew on each call and not cached. A negative steelID counts as no choice and is caught
// before the catalogue is asked.
const tagMARW_STEEL* CRefMeasureArwSelectDetailDlg::Steel() const
{
    if (!m_pManageCore || !m_pMeasure || m_pMeasure->arw.steelID < 0)
        return nullptr;
    const CEstyJouken* jouken = m_pManageCore->m_Core.m_EstyManager.GetEstyJouken(1);
    return jouken ? jouken->m_arw.m_steel.GetAtArwID(m_pMeasure->arw.steelID) : nullptr;
}

// Without a countermeasure nothing is written. Without a catalogue row the edits and the α cell
// are still filled, but the title, the readings and the interpolated η are left as they were.
void CRefMeasureArwSelectDetailDlg::Fill()
{
    if (!m_pMeasure)
        return;
    const CPrmMesArw& arw = m_pMeasure->arw;
    m_t1.SetDouble(arw.t1);
    m_t2.SetDouble(arw.t2);
    m_alpha.SetDouble(arw.GetAlpha());
    SprSetDouble(&m_grid, 5, 1, arw.GetAlpha(), 4, CString());
    const tagMARW_STEEL* steel = Steel();
    if (!steel)
        return;
    SetDlgItemText(IDC_TITLE, CString(u"腐食時の断面性能算定図(SP－") + steel->GetTypeName() + CString(u")"));
    double lo = 0, hi = 0;
    // α is read back from the cell written above, so the bracket is chosen for the same number
    // that Interpolate uses later.
    m_chart.GetReadAlpha(SprGetDouble(&m_grid, 5, 1), lo, hi);
    SprSetDouble(&m_grid, 3, 1, lo, 4, CString());
    SprSetDouble(&m_grid, 4, 1, hi, 4, CString());
    SprSetDouble(&m_grid, 3, 2, m_chart.GetEta(steel->nType, arw.t1, lo), 4, CString());
    SprSetDouble(&m_grid, 4, 2, m_chart.GetEta(steel->nType, arw.t1, hi), 4, CString());
    Interpolate();
}

void CRefMeasureArwSelectDetailDlg::Interpolate()
{
    CSpread7* g = &m_grid;
    // The arguments are α, the two α values around it, and then the η reading at each. In
    // proportion, α 0.6 between 0.5 with η 80 and 1.0 with η 70 gives 78.
    const double eta = RefCorrosionEta(SprGetDouble(g, 5, 1), SprGetDouble(g, 3, 1), SprGetDouble(g, 4, 1),
        SprGetDouble(g, 3, 2), SprGetDouble(g, 4, 2));
    SprSetDouble(g, 5, 2, eta, 4, CString());
}

void CRefMeasureArwSelectDetailDlg::BuildLines(bool force)
{
    const tagMARW_STEEL* steel = Steel();
    if (!steel)
        return;
    // Steel() returns a row only when there is a countermeasure, so m_pMeasure can be dereferenced
    // here without a check of its own.
    m_lines.Build(
        m_chart, steel->nType, m_pMeasure->arw.t1, SprGetDouble(&m_grid, 3, 2), SprGetDouble(&m_grid, 4, 2), force);
}

void CRefMeasureArwSelectDetailDlg::RedrawChart()
{
    const CRect frame = GetDlgItemRect(this, IDC_CHART);
    // Only the chart's rectangle is invalidated, without erasing its background, and UpdateWindow
    // paints it at once instead of waiting for the message queue to run empty.
    InvalidateRect(&frame, FALSE);
    UpdateWindow();
}

void CRefMeasureArwSelectDetailDlg::OnCellChanged(long col, long row)
{
    // Only the readings in (3,2) and (4,2) feed the interpolation and the lines; a change
    // elsewhere just repaints. The result cell (5,2) is left out, so a change event for it would
    // not start another calculation.
    if (row == 2 && (col == 3 || col == 4)) {
        Interpolate();
        BuildLines(true);
    }
    RedrawChart();
}

void CRefMeasureArwSelectDetailDlg::OnKeyDown(short& key)
{
    // While a cell is being edited, Delete belongs to the editor and removes characters there, so
    // the key is left alone.
    if (key != kDelete || m_grid.GetEditMode())
        return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&m_grid, c1, r1, c2, r2);
    SprClearRangeUnlocked(&m_grid, c1, r1, c2, r2);
    // The interpolated η is blanked and not recalculated, whatever range was selected, and it
    // stays blank until a reading changes again.
    SprSetDouble(&m_grid, 5, 2, BLANK_DOUBLE, 4, CString());
    BuildLines(true);
    RedrawChart();
}

void CRefMeasureArwSelectDetailDlg::OnPaint()
{
    if (!Widget())
        return;
    CPaintDC dc(Widget());
    const ArwGraphChart lines = m_lines.Chart();
    RefPaintFrame(*this, dc, IDC_CHART, [&](CDC& memory, const CRect& rect) {
        CViewInfo view;
        view._dc = &memory;
        view._rectD = rect;
        // MM_HIMETRIC counts in 0.01 mm with y pointing up, so the view needs the frame both in
        // pixels and in logical units. DPtoLP converts with the mode in force and therefore has to
        // follow SetMapMode: at 96 dpi, y from 0 to 96 pixels becomes 0 to -2540.
        const int oldMode = memory.SetMapMode(MM_HIMETRIC);
        CRect logical = rect;
        memory.DPtoLP(&logical);
        view._rectL = logical;
        m_chart.Draw(view, lines);
        // The memory DC belongs to RefPaintFrame, which gets it back in the mapping mode it handed
        // over.
        memory.SetMapMode(oldMode);
    });
}
