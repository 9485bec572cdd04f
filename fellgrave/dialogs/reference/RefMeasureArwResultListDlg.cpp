/*
 * Shows two tables for one countermeasure: loads by depth, and soil layers with their reaction
 * coefficients. The base class is constructed for the soil pitch and is given both grids.
 * SetManageCore binds the countermeasure and collects the soil layers, so it has to run before the
 * grids are filled. FillGrids then takes the loads from the countermeasure's present results, but
 * the layers from the collected list.
 */
#include "dialogs/reference/RefMeasureArwResultListDlg.h"

#include "countermeasure/PrmMeasure.h"
#include "dialogs/reference/RefMeasure.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "stage/SpreadHelpers.h"

namespace {

// A value the row does not have: a full-width dash and five spaces.
const char16_t* const kNone = u"－     ";

} // namespace

CRefMeasureArwResultListDlg::CRefMeasureArwResultListDlg(CWnd* parent)
    : CRefArwPitchDlg(IDD, parent, CRefArwPitch::Soil)
{
    SetGrids({&m_loadGrid, &m_soilGrid});
}

CRefMeasureArwResultListDlg::~CRefMeasureArwResultListDlg() = default;

void CRefMeasureArwResultListDlg::SetManageCore(CManageCore* core)
{
    CPrmMeasure* measure = RefSelectedMeasure(core);
    BindMeasure(core, measure);
    // Emptied before the null check, so that a call without a countermeasure leaves no pointers
    // from an earlier one. The rows are not owned here: the countermeasure's soil table has to
    // stay in place for as long as this list is used.
    m_soilRows.RemoveAll();
    if (measure)
        measure->arw.soil.GetHanryokuSoil(m_soilRows);
}

void CRefMeasureArwResultListDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算結果一覧表"));
    t.SetSize(570, 214);
    t.Add(0, ControlKind::Static, CString(u"荷重"), 0, 7, 7, 60, 10);
    t.Add(IDC_LOAD_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 18, 248, 167);
    t.Add(0, ControlKind::Static, CString(u"地盤反力係数"), 0, 261, 7, 80, 10);
    t.Add(IDC_SOIL_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 261, 18, 302, 167);
    // The 570 repeats the dialog width, and 193 lies 8 units below the grids, which end at 18 +
    // 167 = 185. A change to the size or the grid height has to be carried over here.
    LayoutPitchRow(t, 570, 193);
}

void CRefMeasureArwResultListDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_LOAD_GRID, m_loadGrid);
    DDX_Control(dx, IDC_SOIL_GRID, m_soilGrid);
    // The base class has an exchange of its own, so this override has to pass the call on.
    CRefArwPitchDlg::DoDataExchange(dx);
}

void CRefMeasureArwResultListDlg::PrepareLoadGrid(CSpread7* g)
{
    RefPrepareListGrid(g,
        {u"地表面深度\n(受働側)\nz\n(m)", u"地層", u"漸増荷重\nPs\n(kN/m2)", u"振動土圧\nPd\n(kN/m2)",
            u"荷重合計\nP\n(kN/m2)"});
}

void CRefMeasureArwResultListDlg::PrepareSoilGrid(CSpread7* g)
{
    RefPrepareListGrid(g,
        {u"支持\n深度\n(上層)", u"地盤\n反力", u"地層", u"深度\nz\n(m)", u"層厚\nHi\n(m)",
            u"水平方向地\n盤反力係数\nkH\n(kN/m3)", u"準液状化層\n地盤反力\nkH'\n(kN/m3)"});
    // The first two columns hold only short integers and are narrowed, which leaves more width for
    // the coefficient columns.
    g->SetColWidth(1, 6);
    g->SetColWidth(2, 6);
}

void CRefMeasureArwResultListDlg::PrepareGrids()
{
    PrepareLoadGrid(&m_loadGrid);
    PrepareSoilGrid(&m_soilGrid);
}

void CRefMeasureArwResultListDlg::FillLoadGrid(CSpread7* g, const CPrmMesArwLoad& rows)
{
    SprClearCellUnlocked(g, SS_ALL, SS_ALL);
    const long n = rows.GetSize();
    g->SetMaxRows(n);
    const CString none(kNone);
    for (long r = 1; r <= n; ++r) {
        const tagMARW_LOAD& row = *rows.GetAt(int(r - 1));
        // A missing depth leaves its cell empty, while a missing load in columns 3 to 5 shows the
        // dash.
        SprSetDouble(g, 1, r, row.z, 4, CString());
        SprSetTextColor(g, 2, r, row.GetLiqColor(), row.GetLiqLayerStr(false));
        SprSetDouble(g, 3, r, row.Ps, 3, none);
        SprSetDouble(g, 4, r, row.Pd, 3, none);
        SprSetDouble(g, 5, r, row.P, 3, none);
    }
}

void CRefMeasureArwResultListDlg::FillSoilGrid(CSpread7* g, const CArray<tagMARW_SOIL*>& rows)
{
    const long n = rows.GetSize();
    g->SetMaxRows(n);
    const CString blank;
    const CString none(kNone);
    for (long r = 1; r <= n; ++r) {
        const tagMARW_SOIL& row = *rows.GetAt(int(r - 1));
        SprSetInt(g, 1, r, row.support, blank);
        SprSetInt(g, 2, r, row.reaction, blank);
        SprSetTextColor(g, 3, r, row.GetLiqColor(), row.GetLiqLayerStr(false));
        SprSetDouble(g, 4, r, row.z, 4, blank);
        SprSetDouble(g, 5, r, row.Hi, 4, blank);
        // A layer whose reaction is 0 gets the dash in both coefficient columns, and GetKh and
        // GetKhL are not called for it. The else branch has to write the dashes explicitly, since
        // a refill may reuse a row that held numbers before.
        if (row.reaction) {
            SprSetDouble(g, 6, r, row.GetKh(), 3, none);
            SprSetDouble(g, 7, r, row.GetKhL(), 3, none);
        } else {
            SprSetText(g, 6, r, none);
            SprSetText(g, 7, r, none);
        }
    }
}

void CRefMeasureArwResultListDlg::FillGrids(CPrmMeasure& measure)
{
    FillLoadGrid(&m_loadGrid, measure.arwRes.loads);
    FillSoilGrid(&m_soilGrid, m_soilRows);
}
