/*
 * Fills a read-only grid and a row of total edits from a CRefLiquidResultPLTable, which decides
 * every text, colour and visible level, while this dialog only places them. OnInitDialog builds
 * the table once and runs SetupGrid, FillGrid, ShowTotals and Layout with it. The order matters:
 * the columns must exist before they are filled, and Layout reads the m_bNote that FillGrid sets.
 * All levels are laid out first, and Layout then hides the ones the quake settings leave out and
 * narrows the window.
 */
#include "dialogs/reference/RefLiquidResultPLDlg.h"

#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefDlgSupport.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

namespace {

// Indexed like kTotals, so that one k addresses the label and the edit of the same total.
constexpr int kTotalLabels[3] = {CRefLiquidResultPLDlg::IDC_TOTAL_LABEL1, CRefLiquidResultPLDlg::IDC_TOTAL_LABEL2,
    CRefLiquidResultPLDlg::IDC_TOTAL_LABEL3};
constexpr int kTotals[3]
    = {CRefLiquidResultPLDlg::IDC_TOTAL1, CRefLiquidResultPLDlg::IDC_TOTAL2, CRefLiquidResultPLDlg::IDC_TOTAL3};
constexpr int kMinRows = 100;
// A level's three columns in dialog units, and the first total's move when
// the point has no planned ground.
constexpr int kLevelUnits = 88;
constexpr int kNoPlanShift = 44;
const char16_t* const kNoTotal = u"  - ";

} // namespace

CRefLiquidResultPLDlg::CRefLiquidResultPLDlg(CWnd* parent)
    : CRefLiquidResultPLDlg(IDD, false, parent)
{
}

// The level count is fixed here because LayoutDialog, the data exchange and the table all size
// themselves by it.
CRefLiquidResultPLDlg::CRefLiquidResultPLDlg(UINT idd, bool threeLevels, CWnd* parent)
    : CCommandDlg(idd, parent)
    , m_bThree(threeLevels)
{
    SetCommandHandler(IDC_HELP, [] {
        CRefCommonDlg dlg;
        dlg.SetBitmap(IDB_HELP, FALSE);
        dlg.DoModal();
    });
}

CRefLiquidResultPLDlg::~CRefLiquidResultPLDlg() = default;

// Without a core the type falls back to 0, so the captions are then those of type 0.
int CRefLiquidResultPLDlg::Type() const { return m_pManageCore ? m_pManageCore->m_Core.GetType() : 0; }

void CRefLiquidResultPLDlg::LayoutDialog(CDialogTemplate& t)
{
    const int n = LevelCount();
    // Two levels give 176 + 176 + 14 = 366 units, three give 454.
    const int cx = 176 + n * kLevelUnits + 14;
    const int cy = 300;
    t.SetCaption(CString(u"PL表"));
    t.SetSize(cx, cy);
    t.Add(-1, ControlKind::Static, CString(u"地点名"), 0, 7, 9, 28, 8);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 38, 7, 130, 12);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 174, 6, 14, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 24, cx - 14, cy - 72);
    for (int k = 0; k < n; ++k) {
        // Counted back from the right margin, so that the totals end at the grid's right edge:
        // with two levels x is 183 and 271.
        const int x = cx - 7 - (n - k) * kLevelUnits;
        t.Add(kTotalLabels[k], ControlKind::Static, CString(u"合計"), 0, x + 6, cy - 42, 24, 8);
        t.Add(kTotals[k], ControlKind::Edit, CString(), 0, x + 32, cy - 44, 52, 12);
    }
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"※地下水位のFLは直下深度と同等にした"), 0, 7, cy - 26, 250, 8);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, cx - 59, cy - 21, 52, 14);
}

void CRefLiquidResultPLDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_HELP, m_help);
    // In the two-level dialog the third edit has no control and stays unbound, which is why the
    // loops over m_totals stop at LevelCount().
    for (int k = 0; k < LevelCount(); ++k)
        DDX_Control(dx, kTotals[k], m_totals[size_t(k)]);
}

BOOL CRefLiquidResultPLDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const CRefLiquidResultPLTable table(Type(), m_bThree);
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    if (m_pAnapack)
        m_name.SetText(m_pAnapack->Name());
    for (int k = 0; k < LevelCount(); ++k) {
        CExpEdit& total = m_totals[size_t(k)];
        total.SetDoubleMode(8, 3, 0.0, 9999.999, BLANK_DOUBLE);
        total.SetReadOnlyMode(true);
        // The dash is what remains when ShowTotals has no value for this edit.
        total.SetText(CString(kNoTotal));
    }
    m_help.SetBitmaps(5073, 5072, false);
    SetupGrid(table);
    FillGrid(table);
    ShowTotals(table);
    Layout(table);
    return TRUE;
}

void CRefLiquidResultPLDlg::SetupGrid(const CRefLiquidResultPLTable& table)
{
    CSpread7* g = &m_grid;
    // Four fixed columns and three per level: 10 for two levels, 13 for three. Level::firstCol
    // relies on this layout.
    const long cols = 4 + 3 * long(table.Levels().size());
    g->SetReDraw(FALSE);
    g->SetMaxCols(cols);
    g->SetMaxRows(kMinRows);
    g->SetColHeaderRows(3);
    SetRefGridColors(m_grid);
    g->SetColWidth(SS_HEADER, 4);
    g->SetColWidth(1, 8);
    // A level's three columns take the width the window loses without it.
    for (long c = 2; c <= cols; ++c)
        g->SetColWidth(c, c <= 4 ? 8 : 6.4);
    g->SetRowHeight(SS_HEADER2, 40);
    // Type 3 writes z for the depth and Fl for the factor, where the others write x and FL; the
    // flag also selects the note's wording below.
    const bool arch = Type() == 3;
    SprSetText(g, SS_HEADER, SS_HEADER, CString(u"No"));
    SprSetText(g, 1, SS_HEADER, CString(u"境界"));
    g->AddCellSpan(1, SS_HEADER, 1, 3);
    SprSetText(g, 2, SS_HEADER, CString(u"深度"));
    g->AddCellSpan(2, SS_HEADER, 2, 1);
    SprSetText(g, 2, SS_HEADER2, CString(arch ? u"(地表)\nz\n(m)" : u"(地表)\nx\n(m)"));
    SprSetText(g, 3, SS_HEADER2, CString(arch ? u"(調査)\nz\n(m)" : u"(調査)\nx\n(m)"));
    g->AddCellSpan(2, SS_HEADER2, 1, 2);
    g->AddCellSpan(3, SS_HEADER2, 1, 2);
    SprSetText(g, 4, SS_HEADER, CString(u"層厚\nHi\n(m)"));
    g->AddCellSpan(4, SS_HEADER, 1, 3);
    for (const CRefLiquidResultPLTable::Level& level : table.Levels()) {
        const long c = level.firstCol;
        SprSetText(g, c, SS_HEADER, CString(level.caption));
        // The caption spans the level's three columns; below it FL covers two header rows, while
        // pLi and PL share a heading and have a row each.
        g->AddCellSpan(c, SS_HEADER, 3, 1);
        SprSetText(g, c, SS_HEADER2, CString(arch ? u"液状化\n安全率\nFl" : u"液状化\n抵抗率\nFL"));
        g->AddCellSpan(c, SS_HEADER2, 1, 2);
        SprSetText(g, c + 1, SS_HEADER2, CString(u"液状化指数"));
        g->AddCellSpan(c + 1, SS_HEADER2, 2, 1);
        SprSetText(g, c + 1, SS_HEADER3, CString(u"pLi(m)"));
        SprSetText(g, c + 2, SS_HEADER3, CString(u"PL(m2)"));
    }
    g->SetReDraw(TRUE);

    CString note(u"※地下水位のFLは直下深度と同等にした");
    // Model 2 adds the ground surface to the wording. The text is set in any case; Layout decides
    // whether it is seen.
    const int model = m_pAnapack ? m_pAnapack->Model() : 0;
    if (arch)
        note = model == 2 ? CString(u"※地下水位(または地表)のFlは直下深度と同等にした")
                          : CString(u"※地下水位のFlは直下深度と同等にした");
    else if (model == 2)
        note = CString(u"※地下水位(または地表)のFLは直下深度と同等にした");
    SetDlgItemText(IDC_NOTE, note);
}

void CRefLiquidResultPLDlg::FillGrid(const CRefLiquidResultPLTable& table)
{
    // Cleared ahead of the early return, and because BuildRows only ever sets it to true.
    m_bNote = false;
    if (!m_pAnapack || !m_pManageCore)
        return;
    const CPrmQuake& quake = m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake;
    const std::vector<CRefLiquidResultPLTable::Row> rows
        = table.BuildRows(*m_pAnapack, quake, m_pManageCore->GetDataRef(), m_bNote);
    CSpread7* g = &m_grid;
    g->SetReDraw(FALSE);
    // Short tables keep 100 rows, so the grid shows empty lines below the data; 130 records would
    // give 130 rows.
    g->SetMaxRows(std::max<long>(kMinRows, long(rows.size())));
    for (size_t i = 0; i < rows.size(); ++i) {
        const long r = long(i) + 1;
        const CRefLiquidResultPLTable::Row& row = rows[i];
        SprSetText(g, 1, r, row.name);
        for (long c = 0; c < 3; ++c)
            SprSetText(g, 2 + c, r, row.depths[c]);
        for (size_t k = 0; k < table.Levels().size(); ++k) {
            const long c = table.Levels()[k].firstCol;
            // The cells lie flat, three per level: for k = 1 they are cells 3 to 5 and go to
            // columns 8 to 10. Only the FL carries a colour.
            const CRefLiquidResultPLTable::Cell& fl = row.cells[k * 3];
            SprSetTextColor(g, c, r, fl.color, fl.text);
            SprSetText(g, c + 1, r, row.cells[k * 3 + 1].text);
            SprSetText(g, c + 2, r, row.cells[k * 3 + 2].text);
        }
    }
    // Locked last, over the final row count, so that rows added beyond the minimum are covered
    // too.
    SprSetBlockLock(g, 1, 1, g->GetMaxCols(), g->GetMaxRows(), true);
    g->SetReDraw(TRUE);
}

void CRefLiquidResultPLDlg::ShowTotals(const CRefLiquidResultPLTable& table)
{
    if (!m_pAnapack || !m_pManageCore)
        return;
    const std::vector<std::optional<double>> totals
        = table.Totals(*m_pAnapack, m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake);
    // The totals are packed by shown level, not by level index: if only the second level is shown,
    // its PL goes into the first edit. Layout matches this by hiding the edits from the end.
    for (size_t k = 0; k < totals.size() && k < m_totals.size(); ++k)
        if (totals[k])
            m_totals[k].SetDouble(*totals[k]);
}

void CRefLiquidResultPLDlg::Layout(const CRefLiquidResultPLTable& table)
{
    CPrmQuake none;
    const CPrmQuake& quake = m_pManageCore ? m_pManageCore->m_Core.m_CoreCommon.m_PrmQuake : none;
    const int shown = int(table.ShownLevels(quake).size());
    // With one level shown out of three, edits 1 and 2 disappear and edit 0 holds the single
    // total.
    for (int k = shown; k < LevelCount(); ++k)
        for (int id : {kTotals[k], kTotalLabels[k]})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    for (long c : table.HiddenColumns(quake))
        SprSetColHidden(&m_grid, c, true);
    // The note explains an FL given to a boundary row, so it needs both such an FL and PLmethod 0,
    // the only method for which BuildRows writes one.
    GetDlgItem(IDC_NOTE)->ShowWindow(m_bNote && quake.PLmethod == 0 ? SW_SHOW : SW_HIDE);

    if (m_pAnapack && m_pAnapack->Model() == 0)
        for (int id : {kTotals[0], kTotalLabels[0]}) {
            CRect r = GetDlgItemRect(this, id);
            r.OffsetRect(-kNoPlanShift, 0);
            GetDlgItem(id)->MoveWindow(r);
        }

    // The grid keeps to the right edge, and so do the later totals and the
    // button; the window loses the hidden levels' width and keeps its size.
    CRect window;
    GetWindowRect(&window);
    // One hidden level takes 132 pixels off, two take 264; 0 leaves the window as it is.
    const int narrowing = table.Narrowing(quake);
    const CRect size(window.left, window.top, window.right - narrowing, window.bottom);
    m_resize.RemoveAll();
    // The base is the full window as created, from which the controls' shifts are reckoned;
    // passing the narrowed size twice is what fixes the window's size.
    m_resize.SetBaseRect(
        window.left, window.top, window.right, window.bottom, size.Width(), size.Height(), size.Width(), size.Height());
    m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
    // Starts at 1: the first total is not registered, so narrowing leaves it in its place on the
    // left.
    for (int k = 1; k < LevelCount(); ++k)
        for (int id : {kTotals[k], kTotalLabels[k]})
            m_resize.AddCtrl(this, GetDlgItem(id), true, false, false, false, true);
    m_resize.AddCtrl(this, GetDlgItem(IDCANCEL), true, false, false, false, true);
    if (narrowing > 0) {
        m_resize.Resize(size);
        // SWP_NOMOVE makes the two zeros irrelevant; only the size changes.
        SetWindowPos(nullptr, 0, 0, size.Width(), size.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }
}

// The limits come from m_resize, as Layout set them.
void CRefLiquidResultPLDlg::OnGetMinMaxInfo(MINMAXINFO* info) { RefTrackSizes(m_resize, info); }

BOOL CRefLiquidResultPLDlg::PreTranslateMessage(MSG* msg)
{
    // TRUE marks the message as handled, so it is neither translated nor dispatched and the
    // default button does not see the Enter.
    if (RefEnterMovesFocus(*this, msg, &m_grid, kEnterStaysOnOk | kEnterStaysOnGrid))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}
