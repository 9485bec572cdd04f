/*
 * Offers tabled drain values and hands the adopted radius and permeability back. A click on a row
 * copies its values into the two fields, where they can still be changed. OnOK takes what the
 * fields hold, not the selected row, so a typed value needs no matching row in the table.
 */
#include "dialogs/reference/RefGdSpecDrainDlg.h"

#include "dialogs/reference/RefDlgSupport.h"
#include "dialogs/reference/RefGdSpecValues.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

namespace {

constexpr int kSourceLabel = 1423;
constexpr int kSourceText = 1424;

} // namespace

CRefGdSpecDrainDlg::CRefGdSpecDrainDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
}

CRefGdSpecDrainDlg::~CRefGdSpecDrainDlg() = default;

void CRefGdSpecDrainDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"参考値 (ドレーンの条件)"));
    t.SetSize(270, 178);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 256, 80);
    t.Add(-1, ControlKind::Static, CString(u"※ 透水係数は動水勾配 i = 0.25の値"), 0, 7, 90, 200, 8);
    t.Add(-1, ControlKind::Static, CString(u"ドレーン半径の採用値 : a ="), 0, 7, 107, 100, 8);
    t.Add(IDC_RADIUS, ControlKind::Edit, CString(), WS_TABSTOP, 110, 105, 44, 12);
    t.Add(-1, ControlKind::Static, CString(u"(mm)"), 0, 158, 107, 30, 8);
    t.Add(IDC_KD_LABEL, ControlKind::Static, CString(u"透水係数の採用値 : k{_d} ="), 0, 7, 123, 100, 10);
    t.Add(IDC_KD, ControlKind::Edit, CString(), WS_TABSTOP, 110, 121, 44, 12);
    t.Add(-1, ControlKind::Static, CString(u"(cm/s)"), 0, 158, 123, 30, 8);
    AddGdManualSource(t, kSourceLabel, kSourceText, u"p.144", 7, 139, 256);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, 155, 159, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 211, 159, 52, 14);
}

void CRefGdSpecDrainDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_RADIUS, m_radius);
    DDX_Control(dx, IDC_KD, m_kd);
    DDX_Control(dx, IDC_KD_LABEL, m_kdLabel);
}

BOOL CRefGdSpecDrainDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const std::vector<CRefGdSpecValues::DrainRow>& rows = CRefGdSpecValues::DrainTable();
    CSpread7* g = &m_grid;
    // Redrawing stays off until the table is filled and locked, so the grid is not redrawn for
    // each cell.
    g->SetReDraw(FALSE);
    g->SetMaxCols(2);
    g->SetMaxRows(long(rows.size()));
    g->SetColHeaderRows(1);
    // SS_HEADER and SS_HEADER2 serve below as the two row header columns, for kind and method, and
    // SS_HEADER also as the column header row.
    g->SetRowHeaderCols(2);
    SetRefGridColors(m_grid);
    g->SetColWidth(SS_HEADER, 16);
    g->SetColWidth(SS_HEADER2, 7);
    g->SetColWidth(1, 11);
    g->SetColWidth(2, 14);
    g->SetRowHeight(SS_HEADER, 24);
    SprSetText(g, 1, SS_HEADER, CString(u"直径(2a)\n(mm)"));
    SprSetText(g, 2, SS_HEADER, CString(u"透水係数(kd)\n(cm/s)"));
    // The spans are fixed: row 1 joins both header columns, and rows 2 to 4 share one kind cell.
    // They depend on the order of the rows in DrainTable, so a row added or moved there needs a
    // change here.
    g->AddCellSpan(SS_HEADER, 1, 2, 1);
    g->AddCellSpan(SS_HEADER, 2, 1, 3);
    for (size_t i = 0; i < rows.size(); ++i) {
        const long r = long(i) + 1;
        // Tests the first character, so an empty kind writes nothing into a cell that a span may
        // cover.
        if (*rows[i].kind)
            SprSetText(g, SS_HEADER, r, CString(rows[i].kind));
        SprSetText(g, SS_HEADER2, r, CString(rows[i].method));
        SprSetTextAlign(g, 1, r, CString(rows[i].diameter), SS_ALIGN_CENTER);
        SprSetTextAlign(g, 2, r, CString(rows[i].kd), SS_ALIGN_CENTER);
    }
    SprSetBlockLock(g, 1, 1, 2, long(rows.size()), true);
    g->SetReDraw(TRUE);
    // The handler captures this, which holds as long as the grid lives, since the grid is a member
    // of the dialog.
    g->OnClick = [this](long col, long row) { OnCellClick(col, row); };

    // The radius field is set up for whole numbers from 0 to 99999, the permeability field for one
    // decimal from 0.1 to 9999.9.
    m_radius.SetDoubleMode(5, 0, 0.0, 99999.0, BLANK_DOUBLE);
    m_kd.SetDoubleMode(6, 1, 0.1, 9999.9, BLANK_DOUBLE);
    SetMarkupLabels(*this, {&m_kdLabel});
    return TRUE;
}

void CRefGdSpecDrainDlg::OnCellClick(long col, long row)
{
    double radius = BLANK_DOUBLE, kd = BLANK_DOUBLE;
    // Clicks on the row headers are passed over, and a row for which DrainValues returns false
    // leaves both fields as they were.
    if (col < 1 || !CRefGdSpecValues::DrainValues(int(row), radius, kd))
        return;
    m_radius.SetDouble(radius);
    m_kd.SetDouble(kd);
}

BOOL CRefGdSpecDrainDlg::PreTranslateMessage(MSG* msg)
{
    // Escape outside a cell editor is swallowed, so it does not cancel the dialog. With 0 for the
    // exceptions, Enter moves on even from the OK button or the grid, so it does not confirm the
    // values by accident.
    if (RefKeepsEscape(msg, &m_grid) || RefEnterMovesFocus(*this, msg, &m_grid, 0))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefGdSpecDrainDlg::OnOK()
{
    // Both fields are read while their controls still exist, before EndDialog closes the dialog;
    // the caller takes the values from the members afterwards.
    m_dRadius = m_radius.GetDouble();
    m_dPermeability = m_kd.GetDouble();
    EndDialog(IDOK);
}
