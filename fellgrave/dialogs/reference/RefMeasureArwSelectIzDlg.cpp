/*
 * Presents a fixed table of corrosion and joint-efficiency settings and hands values from it back
 * as numbers. CRefArwIzTable holds just a grid pointer and the hat flag, so the dialog makes a
 * short-lived one whenever it has to fill, mark or read the grid. Grid events move the marking,
 * and OnOK reads the efficiencies out of the cells into the public members. m_nHatType has to be
 * set before DoModal, since Init colours the rows by it.
 */
#include "dialogs/reference/RefMeasureArwSelectIzDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace {

constexpr COLORREF kGrey = 0xC0C0C0;
constexpr COLORREF kMarked = 0xFFC0FF;
constexpr long kRows = 4;
constexpr long kCols = 5;

} // namespace

void CRefArwIzTable::Init()
{
    CSpread7* g = m_grid;
    g->SetMaxCols(kCols);
    g->SetMaxRows(kRows);
    g->SetColHeaderRows(2);
    g->SetRowHeaderCols(0);
    const double widths[kCols] = {30, 7, 46, 13, 13};
    for (long c = 1; c <= kCols; ++c)
        g->SetColWidth(c, widths[c - 1]);
    // Each entry gives column, row and text, then a span in columns and rows if it has one: the
    // entry at (2,2) with 1, 3 covers column 2 over rows 2 to 4. The efficiency texts are more
    // than labels, because OnOK reads them back as numbers; a changed text changes the result.
    RefSetCells(g,
        {
            {1, SS_HEADER, u"項目", 1, 2},
            {2, SS_HEADER, u"腐食代", 1, 2},
            {3, SS_HEADER, u"継手効率", 3, 1},
            {4, SS_HEADER2, u"(Iに関して)"},
            {5, SS_HEADER2, u"(Zに関して)"},
            {1, 1, u"漸増・振動荷重、根入れ計算"},
            {2, 1, u"無視"},
            {4, 1, u"1.0"},
            {5, 1, u"-"},
            {1, 2, u"断面力・変位、応力度計算", 1, 2},
            {2, 2, u"考慮", 1, 3},
            {3, 2, u"笠コンクリート無し      (頭部拘束しない)"},
            {4, 2, u"0.6"},
            {5, 2, u"0.6"},
            {3, 3, u"笠コンクリート有り"},
            {4, 3, u"0.8"},
            {5, 3, u"1.0"},
            {1, 4, u"断面力・変位、応力度計算"},
            {3, 4, u"ハット形矢板"},
            {4, 4, u"1.0"},
            {5, 4, u"1.0"},
        });
    // The efficiencies stand centred under their headings.
    RefSetBlockAlign(g, 4, 1, 5, kRows, SS_ALIGN_CENTER);

    g->SetSelBackColor(refgrid::kSelBack);
    SprSetBlockLock(g, 1, 1, g->GetMaxCols(), g->GetMaxRows(), true);
    const COLORREF backs[kCols]
        = {refgrid::kSelBack, refgrid::kLockBack, refgrid::kSelBack, refgrid::kLockBack, refgrid::kLockBack};
    for (long c = 1; c <= kCols; ++c)
        SprSetBlockBackColor(g, c, 1, c, g->GetMaxRows(), backs[c - 1]);
    // Grey stands for cells that do not apply: (5,1), which holds only a dash, and with the hat
    // flag also the efficiencies of rows 2 and 3. It has to follow the column colours, which would
    // otherwise cover it, and the marking comes last for the same reason.
    SprSetBackColor(g, 5, 1, kGrey);
    SprSetBlockBackColor(g, 4, 2, 5, 3, m_hat ? kGrey : refgrid::kLockBack);
    Highlight(m_hat ? 4 : 2);
}

void CRefArwIzTable::Highlight(long row)
{
    // With the hat flag the row passed in is ignored. No colours are reset either, since row 4 is
    // the only one marked and rows 2 and 3 have to keep their grey.
    if (m_hat) {
        row = 4;
    } else {
        row = std::clamp(row, 2L, 3L);
        // Both candidate rows go back to the plain colour before one is marked, so a mark does not
        // stay behind when the choice moves from row 2 to row 3.
        SprSetBlockBackColor(m_grid, 4, 2, 5, 3, refgrid::kLockBack);
    }
    SprSetBlockBackColor(m_grid, 4, row, 5, row, kMarked);
}

long CRefArwIzTable::ChosenRow(long activeRow) const
{
    if (m_hat)
        return 4;
    return activeRow == 2 || activeRow == 3 ? activeRow : 2;
}

double CRefArwIzTable::Value(long col, long row) const { return SprGetDouble(m_grid, col, row); }

// The efficiencies stay BLANK_DOUBLE until OnOK runs, so after a cancelled first run they hold no
// usable value.
CRefMeasureArwSelectIzDlg::CRefMeasureArwSelectIzDlg(CWnd* parent)
    : CDialog(IDD, parent)
    , m_dEff1(BLANK_DOUBLE)
    , m_dEffI(BLANK_DOUBLE)
    , m_dEffZ(BLANK_DOUBLE)
{
    // Captures the dialog and not the flag, so m_nHatType is read at each event and a value set
    // after construction counts.
    auto highlight = [this](long row) { CRefArwIzTable(&m_grid, m_nHatType).Highlight(row); };
    m_grid.OnChange = [highlight](long, long row) { highlight(row); };
    m_grid.OnClick = [highlight](long, long row) { highlight(row); };
    // Uses the row being entered and not the one being left, so that the marking follows the
    // cursor.
    m_grid.OnLeaveCell = [highlight](long, long, long, long newRow, BOOL&) { highlight(newRow); };
}

CRefMeasureArwSelectIzDlg::~CRefMeasureArwSelectIzDlg() = default;

void CRefMeasureArwSelectIzDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"腐食代、継手効率"));
    t.SetSize(490, 182);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 476, 72);
    t.Add(0, ControlKind::Static,
        CString(u"※ 漸増・振動荷重、根入れ計算の腐食代や継手効率の低減を考慮すると、荷重や根入れ長が\n"
                u"　　小さくなるため、考慮しないのが通例です。"),
        0, 7, 84, 476, 20);
    t.Add(0, ControlKind::Static,
        CString(u"※ ハット形矢板（10H、25H）は、壁体構築後と鋼矢板1枚当たりの中立軸が一致するため、継手\n"
                u"     効率の低減は考慮しません。"),
        0, 7, 106, 476, 20);
    t.Add(0, ControlKind::Static, CString(u"出典"), 0, 7, 130, 20, 10);
    t.Add(0, ControlKind::Static,
        CString(u"災害復旧工事の設計要領（平成26年版）　(社)全国防災協会　平成26年7月\n"
                u"鋼矢板 -設計から施工まで- 2014　(社)鋼管杭・鋼矢板技術協会　2014年10月"),
        0, 30, 130, 453, 20);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, 376, 161, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 433, 161, 50, 14);
}

void CRefMeasureArwSelectIzDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CRefMeasureArwSelectIzDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRefArwIzTable(&m_grid, m_nHatType).Init();
    return TRUE;
}

void CRefMeasureArwSelectIzDlg::OnOK()
{
    const CRefArwIzTable table(&m_grid, m_nHatType);
    m_nCorrosion1 = 0;
    // The first group takes only the efficiency for I; the cell for Z in this row holds a dash and
    // no number.
    m_dEff1 = table.Value(4, 1);
    m_nCorrosion2 = 1;
    const long row = table.ChosenRow(m_grid.GetActiveRow());
    m_dEffI = table.Value(4, row);
    m_dEffZ = table.Value(5, row);
    CDialog::OnOK();
}
