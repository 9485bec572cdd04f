/*
 * Shows the gravel-drain design of the selected countermeasure and lets the user overrule its a/b
 * values. SetManageCore has to come before the dialog opens, because OnInitDialog takes its backup
 * and first results from the pointers bound there. An edit then runs in a loop: GetDlgData writes
 * the overrules into the countermeasure's gd, RecalcGd derives gdRes from gd, and SetDlgData shows
 * gdRes and redraws both charts. Edits act directly on the case's list, so m_backup is what Cancel
 * returns to. The report switch in the core stays on from SetManageCore until OnOK or OnCancel
 * clears it.
 */
#include "dialogs/countermeasure/CmdMeasureGdResultDlg.h"

#include "dialogs/countermeasure/GdResultForm.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/reference/RefGdResultGraphDlg.h"
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/WinUser.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cmath>

namespace {

// COLORREF holds blue, green, red from the high byte down: this is a pale cyan, the next a pale
// yellow.
constexpr COLORREF kSelBack = 0xffffdb;
constexpr COLORREF kLockBack = 0xcfffff;
// A blank in the a/b rows of the interpolation grids.
const char16_t* const kDash = u"－    ";

// With dash set, a blank value is given the dash as its text, otherwise an empty string.
void SetValue(CSpread7* g, long col, long row, double v, int decimals, bool dash)
{
    SprSetDouble(g, col, row, v, decimals, dash ? CString(kDash) : CString());
}

// Names the Rw curve a row of the Tl grid was read from: 0.25 gives "(Rw = 0.25)". An invalid Rw
// gives an empty note, not a formatted blank number.
CString RwNote(double rw)
{
    if (!IsValidValue(rw))
        return CString();
    CString text;
    text.Format(CString(u"(Rw = %.2f)"), rw);
    return text;
}

} // namespace

CCmdMeasureGdResultDlg::CCmdMeasureGdResultDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(IDC_EDIT_TL, [this] { OnEditCheck(IDC_EDIT_TL); });
    SetCommandHandler(IDC_EDIT_RW, [this] { OnEditCheck(IDC_EDIT_RW); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    // The chart viewer gets nothing from this dialog, so it needs no capture and can open without
    // a countermeasure.
    SetCommandHandler(IDC_CHARTS, [] {
        CRefGdResultGraphDlg dlg;
        dlg.DoModal();
    });
}

CCmdMeasureGdResultDlg::~CCmdMeasureGdResultDlg() = default;

// The core, the list and the points are borrowed, and m_pMeasure points into the list. Without a
// core or an active case the pointers stay null, and the methods that use them return early or
// skip that step.
void CCmdMeasureGdResultDlg::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    // Must follow the assignment above, since SetPrintSwitch writes through m_pManageCore.
    SetPrintSwitch(1);
    CCase* active = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_pMeasures = active ? &active->m_measures : nullptr;
    m_pPoints = core ? &core->m_Core.m_CoreLiquid.m_PrmAnalyzeArray : nullptr;
    m_pMeasure = m_pMeasures ? m_pMeasures->GetSelMeasure() : nullptr;
}

// The switch lives in the shared core and outlasts the dialog, so both ways of closing must set it
// back to 0.
void CCmdMeasureGdResultDlg::SetPrintSwitch(int on)
{
    if (m_pManageCore)
        m_pManageCore->m_Core.m_PrintInfo.bGD = on;
}

// Lets the GdOverruleCell entries name their grid by control id. An id not listed here yields the
// a/b grid for Rw, so a new grid needs its own case.
CSpread7& CCmdMeasureGdResultDlg::Grid(int id)
{
    switch (id) {
    case IDC_RW_GRID:
        return m_rwGrid;
    case IDC_TL_GRID:
        return m_tlGrid;
    case IDC_ABTL_GRID:
        return m_abTlGrid;
    default:
        return m_abRwGrid;
    }
}

void CCmdMeasureGdResultDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算結果"));
    t.SetFont(CString(u"MS Shell Dlg"), 9);
    t.SetSize(430, 420);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 36, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 46, 7, 200, 13);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 7, 25, 36, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 46, 23, 376, 13);

    t.Add(-1, ControlKind::GroupBox, CString(u"採用図表"), 0, 7, 40, 416, 186);
    // The {_w} and {_l} in these labels are markup, shown as subscripts once OnInitDialog has
    // called SetMarkup on them.
    t.Add(IDC_RW_LABEL, ControlKind::Static, CString(u"ウェルレジスタンス係数 R{_w}"), 0, 14, 52, 120, 12);
    t.Add(IDC_RW_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 14, 64, 150, 26);
    t.Add(IDC_TL_LABEL, ControlKind::Static, CString(u"時間係数 T{_l}"), 0, 176, 52, 100, 12);
    t.Add(IDC_TL_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 176, 64, 150, 26);
    t.Add(IDC_CHARTS, ControlKind::PushButton, CString(u"図表を確認"), WS_TABSTOP, 350, 70, 64, 14);
    t.Add(IDC_CAPTION1, ControlKind::Static, CString(u"Rw = "), 0, 14, 96, 200, 10);
    t.Add(IDC_CAPTION2, ControlKind::Static, CString(u"Rw = "), 0, 218, 96, 200, 10);
    // Both frames have the same size, so the two charts come out at the same scale and can be
    // compared.
    t.Add(IDC_FRAME1, ControlKind::Picture, CString(), 0, 14, 108, 198, 112);
    t.Add(IDC_FRAME2, ControlKind::Picture, CString(), 0, 218, 108, 198, 112);

    t.Add(-1, ControlKind::GroupBox, CString(u"a/b 算出"), 0, 7, 230, 416, 106);
    t.Add(IDC_ABTL_LABEL, ControlKind::Static, CString(u"a/b (T{_l} 補間)"), 0, 14, 242, 80, 12);
    t.Add(IDC_EDIT_TL, ControlKind::CheckBox, CString(u"a/bを編集する"), WS_TABSTOP, 100, 242, 80, 10);
    t.Add(IDC_ABTL_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 14, 254, 250, 48);
    t.Add(IDC_ABRW_LABEL, ControlKind::Static, CString(u"a/b (R{_w} 補間)"), 0, 272, 242, 80, 12);
    t.Add(IDC_EDIT_RW, ControlKind::CheckBox, CString(u"a/bを編集する"), WS_TABSTOP, 352, 242, 66, 10);
    t.Add(IDC_ABRW_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 272, 254, 144, 36);
    t.Add(-1, ControlKind::Static, CString(u"注）補間は比例配分で\n　　行います。"), 0, 272, 306, 144, 22);

    t.Add(-1, ControlKind::GroupBox, CString(u"打設間隔"), 0, 7, 340, 416, 56);
    t.Add(-1, ControlKind::Static, CString(u"ドレーンの等価有効円の半径："), 0, 14, 354, 120, 10);
    t.Add(-1, ControlKind::Static, CString(u"b = a/(a/b)  ="), 0, 136, 354, 60, 10);
    t.Add(IDC_B, ControlKind::Edit, CString(), 0, 198, 352, 40, 13);
    t.Add(-1, ControlKind::Static, CString(u"(mm)"), 0, 241, 354, 24, 10);
    t.Add(IDC_PITCH_LABEL, ControlKind::Static, CString(u"打設間隔："), 0, 14, 374, 120, 10);
    // Only a starting text: SetDlgData replaces it to suit the layout. With this one, a = 250 mm
    // and a/b = 0.25 give b = 1000 mm and S = 1.77 m before any rounding.
    t.Add(IDC_FORMULA, ControlKind::Static, CString(u"S = 1.77×b ="), 0, 136, 374, 60, 10);
    t.Add(IDC_S, ControlKind::Edit, CString(), 0, 198, 372, 40, 13);
    t.Add(-1, ControlKind::Static, CString(u"(m)"), 0, 241, 374, 24, 10);
    t.Add(-1, ControlKind::Static, CString(u"ドレーン半径："), 0, 284, 354, 60, 10);
    t.Add(IDC_A_LABEL, ControlKind::Static, CString(u"a ="), 0, 346, 354, 16, 10);
    t.Add(IDC_A, ControlKind::Edit, CString(), 0, 364, 352, 32, 13);
    t.Add(-1, ControlKind::Static, CString(u"(mm)"), 0, 399, 354, 22, 10);

    // Starts hidden; SetDlgData shows it while the results are not valid.
    t.Add(IDC_INCOMPLETE, ControlKind::Static, CString(u"グラフから読み取れない値が存在します。"), 0, 7, 403, 200, 10)
        ->hide();
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 254, 400, 52, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 312, 400, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 368, 400, 55, 14);
}

// Only binds the controls. The values move through SetDlgData and GetDlgData.
void CCmdMeasureGdResultDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
    DDX_Control(dx, IDC_B, m_b);
    DDX_Control(dx, IDC_S, m_s);
    DDX_Control(dx, IDC_A, m_a);
    DDX_Control(dx, IDC_RW_GRID, m_rwGrid);
    DDX_Control(dx, IDC_TL_GRID, m_tlGrid);
    DDX_Control(dx, IDC_ABTL_GRID, m_abTlGrid);
    DDX_Control(dx, IDC_ABRW_GRID, m_abRwGrid);
    DDX_Control(dx, IDC_RW_LABEL, m_labels[0]);
    DDX_Control(dx, IDC_TL_LABEL, m_labels[1]);
    DDX_Control(dx, IDC_ABTL_LABEL, m_labels[2]);
    DDX_Control(dx, IDC_ABRW_LABEL, m_labels[3]);
    DDX_Control(dx, IDC_INCOMPLETE, m_incomplete);
}

// Leaves every cell locked; UpdateLock later opens just the cells that may be overruled. Redrawing
// is off meanwhile, so the grid is painted once, when complete.
void CCmdMeasureGdResultDlg::SetupGrid(CSpread7& g, std::initializer_list<const char16_t*> headers, long rows)
{
    g.SetReDraw(FALSE);
    g.SetMaxCols(long(headers.size()));
    g.SetMaxRows(rows);
    g.SetSelBackColor(kSelBack);
    g.SetLockBackColor(kLockBack);
    g.SetColWidth(SS_HEADER, 1);
    long c = 1;
    for (const char16_t* h : headers) {
        SprSetText(&g, c, SS_HEADER, CString(h));
        // Only the Tl grid has a fifth column, which is wider to hold the Rw note.
        g.SetColWidth(c, c == 5 ? 11 : 7);
        ++c;
    }
    SprSetBlockLock(&g, 1, 1, long(headers.size()), rows, true);
    g.SetReDraw(TRUE);
}

BOOL CCmdMeasureGdResultDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // Taken before RecalcGd touches gdRes, so the backup holds the list as it was when the dialog
    // opened.
    if (m_pMeasures)
        m_backup.Copy(m_pMeasures);
    SetupGrid(m_rwGrid, {u"計算値", u"読値1", u"読値2"}, 1);
    SetupGrid(m_tlGrid, {u"計算値", u"読値1", u"読値2"}, 1);
    SetupGrid(m_abTlGrid, {u"記号", u"読値1", u"読値2", u"補間値", u"備考"}, 3);
    SetupGrid(m_abRwGrid, {u"記号", u"読値1", u"読値2", u"補間値"}, 2);
    SprSetText(&m_abTlGrid, 1, 1, CString(u"Tl"));
    SprSetText(&m_abTlGrid, 1, 2, CString(u"a/b"));
    SprSetText(&m_abTlGrid, 1, 3, CString(u"a/b"));
    SprSetText(&m_abRwGrid, 1, 1, CString(u"Rw"));
    SprSetText(&m_abRwGrid, 1, 2, CString(u"a/b"));
    // The overrule cells take three decimals from 0.001 to 9.999. Zero is left out, as b = a/(a/b)
    // would divide by it.
    for (const GdOverruleCell& cell : {kGdTlCells[0], kGdTlCells[1], kGdRwCell})
        SprSetCellFloat(&Grid(cell.grid), cell.col, cell.row, 3, 0.001, 9.999);
    m_abTlGrid.OnChange = [this](long, long) { OnCellEdited(); };
    m_abRwGrid.OnChange = [this](long, long) { OnCellEdited(); };

    for (CExpEdit* e : {&m_name, &m_remark, &m_b, &m_s, &m_a})
        e->SetReadOnlyMode(true);
    m_b.SetIntMode(5, 0, 99999, BLANK_INT);
    m_s.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_a.SetDoubleMode(4, 0, 0, 9999, BLANK_DOUBLE);
    for (CExpStatic& label : m_labels) {
        label.SetFontFrom(this);
        label.SetMarkup(1);
    }
    // 255 is pure red in a COLORREF.
    m_incomplete.SetTextColor(255);
    m_chart.Init();
    m_graphRect = GetDlgItemRect(this, IDC_FRAME1);

    // The order matters: SetDlgData shows what RecalcGd leaves in gdRes, and UpdateLock reads the
    // check boxes that SetDlgData sets.
    RecalcGd();
    SetDlgData();
    UpdateLock();
    return TRUE;
}

// Brings gdRes up to date with gd. With no analysis point chosen (anaID -1), or one that is no
// longer in the list, it returns early and gdRes keeps its previous contents.
void CCmdMeasureGdResultDlg::RecalcGd()
{
    if (!m_pMeasure || !m_pPoints || m_pMeasure->gd.anaID == -1)
        return;
    CPrmAnapack* point = m_pPoints->GetAtAnaID(m_pMeasure->gd.anaID);
    if (!point)
        return;
    const double gammaW = m_pManageCore ? m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake.gmw : 10.0;
    m_pMeasure->gdRes.CalcGd(m_pMeasure->gd, point, gammaW);
}

// Fills the whole form from gd and gdRes, without calculating. Call RecalcGd first when gd has
// changed, or the old results are shown again.
void CCmdMeasureGdResultDlg::SetDlgData()
{
    if (!m_pMeasure)
        return;
    const CPrmMesGd& gd = m_pMeasure->gd;
    const CPrmMesGdRes& res = m_pMeasure->gdRes;
    m_name.SetText(m_pMeasure->name);
    m_remark.SetText(m_pMeasure->remark);
    CheckDlgButton(IDC_EDIT_TL, gd.editAbTl ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_EDIT_RW, gd.editAbRw ? BST_CHECKED : BST_UNCHECKED);

    SetValue(&m_rwGrid, 1, 1, res.Rw, 2, false);
    SetValue(&m_rwGrid, 2, 1, res.RwLow, 2, false);
    SetValue(&m_rwGrid, 3, 1, res.RwHigh, 2, false);
    SetValue(&m_tlGrid, 1, 1, res.Tl, 4, false);
    SprSetInt(&m_tlGrid, 2, 1, res.TlLow, CString());
    SprSetInt(&m_tlGrid, 3, 1, res.TlHigh, CString());

    // Columns 2 and 3 stand for the lower and upper tabled Tl, rows 2 and 3 for the lower and
    // upper tabled Rw. Column 4 is interpolated along the row: with Tl = 12.5 between 10 and 20,
    // a/b of 0.30 and 0.34 would give 0.31.
    SprSetInt(&m_abTlGrid, 2, 1, res.TlLow, CString());
    SprSetInt(&m_abTlGrid, 3, 1, res.TlHigh, CString());
    SetValue(&m_abTlGrid, 4, 1, res.Tl, 4, false);
    SetValue(&m_abTlGrid, 2, 2, res.abLowLow, 3, true);
    SetValue(&m_abTlGrid, 3, 2, res.abLowHigh, 3, true);
    SetValue(&m_abTlGrid, 4, 2, res.abRwLow, 3, true);
    SetValue(&m_abTlGrid, 2, 3, res.abHighLow, 3, true);
    SetValue(&m_abTlGrid, 3, 3, res.abHighHigh, 3, true);
    SetValue(&m_abTlGrid, 4, 3, res.abRwHigh, 3, true);
    SprSetText(&m_abTlGrid, 5, 2, RwNote(res.RwLow));
    SprSetText(&m_abTlGrid, 5, 3, RwNote(res.RwHigh));

    // The second interpolation starts from the two results in column 4 of the Tl grid. With 0.31
    // at Rw = 0.20 and 0.35 at Rw = 0.40, an Rw of 0.30 would give a/b = 0.33.
    SetValue(&m_abRwGrid, 2, 1, res.RwLow, 2, true);
    SetValue(&m_abRwGrid, 3, 1, res.RwHigh, 2, true);
    SetValue(&m_abRwGrid, 4, 1, res.Rw, 2, true);
    SetValue(&m_abRwGrid, 2, 2, res.abRwLow, 3, true);
    SetValue(&m_abRwGrid, 3, 2, res.abRwHigh, 3, true);
    SetValue(&m_abRwGrid, 4, 2, res.ab, 3, true);

    m_b.SetInt(res.b);
    m_s.SetDouble(res.S);
    m_a.SetDouble(gd.a);
    SetDlgItemText(IDC_PITCH_LABEL, GdSpacingLabel(gd.pitchRound));
    SetDlgItemText(IDC_FORMULA, GdSpacingFormula(gd.layout));
    SetDlgItemText(IDC_CAPTION1, GdChartCaption(res.RwLow, res.Tl));
    SetDlgItemText(IDC_CAPTION2, GdChartCaption(res.RwHigh, res.Tl));
    m_incomplete.ShowWindow(res.IsValid() ? SW_HIDE : SW_SHOW);

    // The charts follow the results, so their data is rebuilt before they are painted.
    MakeGraphData();
    InvalidateGraphs();
}

// Column 4 shows computed and overruled values alike, so it is read only while its box is ticked;
// otherwise computed values would be stored as overrules. Ticking the Tl box takes over both of
// its cells, even if just one is then edited.
void CCmdMeasureGdResultDlg::GetDlgData()
{
    if (!m_pMeasure)
        return;
    CPrmMesGd& gd = m_pMeasure->gd;
    gd.editAbTl = IsDlgButtonChecked(IDC_EDIT_TL) == BST_CHECKED ? 1 : 0;
    if (gd.editAbTl) {
        gd.abTl1 = SprGetDouble(&m_abTlGrid, 4, 2);
        gd.abTl2 = SprGetDouble(&m_abTlGrid, 4, 3);
    }
    gd.editAbRw = IsDlgButtonChecked(IDC_EDIT_RW) == BST_CHECKED ? 1 : 0;
    if (gd.editAbRw)
        gd.abRw = SprGetDouble(&m_abRwGrid, 4, 2);
}

// Goes by the check boxes, not by gd, so it can run before GetDlgData has stored a new tick. The
// two boxes work independently.
void CCmdMeasureGdResultDlg::UpdateLock()
{
    const bool tl = IsDlgButtonChecked(IDC_EDIT_TL) == BST_CHECKED;
    const bool rw = IsDlgButtonChecked(IDC_EDIT_RW) == BST_CHECKED;
    for (const GdOverruleCell& cell : kGdTlCells)
        SprSetLock(&Grid(cell.grid), cell.col, cell.row, !tl);
    SprSetLock(&Grid(kGdRwCell.grid), kGdRwCell.col, kGdRwCell.row, !rw);
}

// Ticking a box only unlocks its cells, which keep the computed values as a starting point; gd
// learns of it at the next GetDlgData. Unticking clears the flag in gd at once and recalculates.
// The overrules last stored stay in gd.
void CCmdMeasureGdResultDlg::OnEditCheck(int id)
{
    UpdateLock();
    if (IsDlgButtonChecked(id) == BST_CHECKED)
        return;
    GetDlgData();
    RecalcGd();
    SetDlgData();
}

void CCmdMeasureGdResultDlg::OnCellEdited()
{
    GetDlgData();
    RecalcGd();
    SetDlgData();
}

// The cells are cleared before GetDlgData, so that what it reads is the emptied state.
void CCmdMeasureGdResultDlg::OnDeleteKey(CSpread7& grid, bool refill)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&grid, c1, r1, c2, r2);
    SprClearRangeUnlocked(&grid, c1, r1, c2, r2);
    GetDlgData();
    if (refill)
        SetDlgData();
}

// Panel 0 belongs to the lower tabled Rw and panel 1 to the upper, as in the captions. Each
// rectangle is fetched anew, because the figure is built to fit its frame.
void CCmdMeasureGdResultDlg::MakeGraphData()
{
    if (!m_pMeasure)
        return;
    m_graphRect = GetDlgItemRect(this, IDC_FRAME1);
    MakeGdGraphData(m_chart, *m_pMeasure, 0, m_graphRect, m_graph1);
    m_graphRect = GetDlgItemRect(this, IDC_FRAME2);
    MakeGdGraphData(m_chart, *m_pMeasure, 1, m_graphRect, m_graph2);
}

// Paints the stored figure and puts it into the frame's QLabel as a pixmap. A missing label or an
// empty frame is passed over.
void CCmdMeasureGdResultDlg::DrawGraph(int panel)
{
    const int id = panel == 0 ? IDC_FRAME1 : IDC_FRAME2;
    CWnd* frame = GetDlgItem(id);
    auto* label = qobject_cast<QLabel*>(frame ? CWidgetPeer::WidgetOf(frame) : nullptr);
    const CRect r = GetDlgItemRect(this, id);
    m_graphRect = r;
    if (!label || r.IsRectEmpty())
        return;
    // Drawn off-screen in the dialog's coordinates, then the frame's part
    // is shown, so the panel never flickers.
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    // Sized to the frame's right and bottom edges, because drawing uses dialog coordinates from
    // 0,0. A frame from (20,160) to (320,340) needs 320 by 340 pixels, of which 300 by 180 are
    // shown.
    if (!bitmap.CreateCompatibleBitmap(&memory, r.right, r.bottom))
        return;
    CBitmap* old = memory.SelectObject(&bitmap);
    CBrush white(0xffffff);
    memory.FillRect(&r, &white);
    const GdChartFigure& figure = Graph(panel);
    // A chart that was never panned has a blank offset: it starts at 0.
    const auto pixels = [](double v) { return std::isfinite(v) && std::abs(v) < 1e6 ? int(v) : 0; };
    // An offset that is not finite, or is 1e6 or more in size, counts as 0: converting a double
    // outside the range of int is undefined.
    const CDPoint pan = figure.axes.ptOffset;
    // Moving the origin one way shifts the drawing the other way: 11 pixels right and 11 up, plus
    // the pan. With a pan of (5,3) the origin is (-16,8), and a point at (100,100) lands on
    // (116,92).
    memory.SetWindowOrg(-(pixels(pan.x) + 11), 11 - pixels(pan.y));
    memory.IntersectClipRect(&r);
    const UINT align = memory.SetTextAlign(TA_LEFT);
    m_chart.Draw(&memory, figure);
    memory.SetTextAlign(align);
    memory.SelectClipRgn(nullptr);
    memory.SetWindowOrg(0, 0);
    // The bitmap must be out of the DC before it is destroyed, which happens ahead of the DC at
    // the end of the function.
    memory.SelectObject(old);
    // The label gets its own copy of the pixels, so nothing refers to the local bitmap afterwards.
    if (QImage* image = bitmap.Image())
        label->setPixmap(QPixmap::fromImage(image->copy(r.left, r.top, r.Width(), r.Height())));
}

void CCmdMeasureGdResultDlg::InvalidateGraphs()
{
    DrawGraph(0);
    DrawGraph(1);
}

// Pending overrules and both figures go into the countermeasure before the preview opens, so that
// it can find them there. They remain in gd after the preview closes.
void CCmdMeasureGdResultDlg::OnPrint()
{
    GetDlgData();
    if (m_pMeasure) {
        m_pMeasure->gd.figure1 = m_graph1;
        m_pMeasure->gd.figure2 = m_graph2;
    }
    RunPrintPreview(*this, m_pManageCore);
}

// If nothing differs from the backup, OK ends as Cancel does, so the caller gets IDCANCEL and sees
// no change to deal with. GetDlgData comes first, so that the comparison includes the form's
// current state.
void CCmdMeasureGdResultDlg::OnOK()
{
    GetDlgData();
    if (!m_pMeasures || m_pMeasures->IsSame(&m_backup)) {
        OnCancel();
        return;
    }
    SetPrintSwitch(0);
    RecalcGd();
    EndAndClose(IDOK, 1);
}

// Also reached from OnOK when nothing has changed. A pointer obtained earlier from GetMeasure must
// not be used after this.
void CCmdMeasureGdResultDlg::OnCancel()
{
    if (m_pMeasures)
        m_pMeasures->Copy(&m_backup);
    // The list copied back holds new objects: the selection is found again.
    m_pMeasure = m_pMeasures ? m_pMeasures->GetSelMeasure() : nullptr;
    SetPrintSwitch(0);
    // Works on the newly found selection, so the restored countermeasure has results that match
    // its restored input.
    RecalcGd();
    EndAndClose(IDCANCEL, 2);
}

BOOL CCmdMeasureGdResultDlg::PreTranslateMessage(MSG* msg)
{
    // Escape is swallowed, so it can't close the dialog and discard the edits.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    CWnd* focus = GetFocus();
    CSpread7* grid = dynamic_cast<CSpread7*>(focus);
    // While a cell is being edited the focus may be on an editor inside the grid, so the parent is
    // tried too.
    if (!grid && focus && focus->GetParent())
        grid = dynamic_cast<CSpread7*>(focus->GetParent());
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_DELETE && (grid == &m_abTlGrid || grid == &m_abRwGrid)) {
        // Delete clears the selected cells, in column 4 even while a cell is being edited. During
        // editing in another column the key goes on to the editor.
        if (!grid->GetEditMode() || grid->GetActiveCol() == 4) {
            OnDeleteKey(*grid, grid == &m_abTlGrid);
            return TRUE;
        }
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        // FALSE lets the grid handle Enter itself and skips the base class. Elsewhere Enter moves
        // to the next control instead of pressing the default button, OK.
        if (grid)
            return FALSE;
        NextDlgCtrl();
        return TRUE;
    }
    return CCommandDlg::PreTranslateMessage(msg);
}
