/*
 * Lists the beam analysis node by node and marks the largest displacement and moment in red. The
 * base class is constructed for the beam pitch, is given the single grid, and receives core and
 * countermeasure through BindMeasure. The PrepareGrids and FillGrids overrides pass m_grid on to
 * static functions, which work on whatever grid they are given and need no dialog.
 */
#include "dialogs/reference/RefMeasureArwResultGraphResultlistDlg.h"

#include "countermeasure/PrmMeasure.h"
#include "dialogs/reference/RefMeasure.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

namespace {

constexpr COLORREF kMaximumRed = RGB(255, 0, 0);
constexpr int kColumns = 9;

// FillGrid relies on this order: its values array runs parallel to it, and its column numbers 2,
// 3, 6 and 8 refer to it.
const char16_t* const kHeaders[kColumns] = {u"地表面深度\n(受働側)\nz\n(m)", u"矢板頭部\nからの深度\nz\n(m)",
    u"部材\n番号", u"変形係数\n(地盤)\nEs\n(kN/m2/m)", u"節点から\nの深度\nx\n(m)", u"変位\ny\n(mm)",
    u"たわみ角\ni\n(rad)", u"曲げ\nモーメント\nM\n(kN･m/m)", u"せん断\nS\n(kN/m)"};

} // namespace

CRefMeasureArwResultGraphResultlistDlg::CRefMeasureArwResultGraphResultlistDlg(CWnd* parent)
    : CRefArwPitchDlg(IDD, parent, CRefArwPitch::Beam)
{
    SetGrids({&m_grid});
}

CRefMeasureArwResultGraphResultlistDlg::~CRefMeasureArwResultGraphResultlistDlg() = default;

void CRefMeasureArwResultGraphResultlistDlg::SetManageCore(CManageCore* core)
{
    BindMeasure(core, RefSelectedMeasure(core));
}

void CRefMeasureArwResultGraphResultlistDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"応力解析結果一覧表"));
    t.SetSize(460, 214);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 446, 178);
    LayoutPitchRow(t, 460, 193);
}

void CRefMeasureArwResultGraphResultlistDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    CRefArwPitchDlg::DoDataExchange(dx);
}

void CRefMeasureArwResultGraphResultlistDlg::PrepareGrid(CSpread7* g)
{
    RefPrepareListGrid(g, std::vector<const char16_t*>(kHeaders, kHeaders + kColumns));
}

void CRefMeasureArwResultGraphResultlistDlg::FillGrid(CSpread7* g, const CPrmMesArwResList& rows)
{
    const long n = rows.GetSize();
    g->SetMaxRows(n);
    // A refill can move the maxima to other rows, so the whole block goes back to black first;
    // otherwise red from an earlier fill would remain. With no rows there is no block to colour.
    if (n > 0)
        SprSetBlockForeColor(g, 1, 1, g->GetMaxCols(), n, 0);
    const CString blank;
    for (long r = 1; r <= n; ++r) {
        const tagMARW_RESLIST& row = *rows.GetAt(int(r - 1));
        // The 0 in third place only keeps values[c - 1] in step with column c; the member number
        // is an integer and is written separately in the loop.
        const double values[kColumns] = {row.GZ, row.Z, 0, row.Es, row.x, row.y, row.i, row.M, row.S};
        for (int c = 1; c <= kColumns; ++c) {
            if (c == 3)
                SprSetInt(g, c, r, row.member, blank);
            else
                SprSetDouble(g, c, r, values[c - 1], 4, blank);
        }
    }
    double value = 0;
    int index = 0;
    rows.GetMaxY(value, index);
    // BLANK_INT leaves the table without a red displacement. Otherwise the index counts from 0 and
    // the grid from 1, so index 4 reddens row 5.
    if (index != BLANK_INT)
        for (int c : {2, 6})
            SprSetForeColor(g, c, index + 1, kMaximumRed);
    rows.GetMaxM(value, index);
    if (index != BLANK_INT)
        for (int c : {2, 8})
            SprSetForeColor(g, c, index + 1, kMaximumRed);
}

void CRefMeasureArwResultGraphResultlistDlg::FillGrids(CPrmMeasure& measure)
{
    FillGrid(&m_grid, measure.arwRes.buzai.results);
}
