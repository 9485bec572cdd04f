/*
 * Keeps the edited stratum properties in two places: m_props, one entry a row, and the grid, which
 * holds what was typed since. LoadProps has to run before the dialog opens, as OnInitDialog takes
 * the row count from m_props. ReadGrid brings the cells into m_props and FillGrid writes them
 * back, so code that changes m_props reads first and fills afterwards. m_order is swapped along
 * with m_props, which lets OnOK work out where each property went. m_nStartRow and m_nExtent
 * follow the grid's selection events and tell TakeReference which rows to change.
 */
#include "dialogs/input/InputTisoPropListDlg.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SoilValue.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arninput/InputGeologyDlg.h"

#include <QWidget>

#include <algorithm>

namespace {

constexpr COLORREF kTisoLockedBack = 0xD0D0D0;
constexpr COLORREF kTisoWhite = 0xFFFFFF;

// The decimals of the unit filter's items that the value columns show.
constexpr int kTisoDigitGammaT = 16;
constexpr int kTisoDigitGammaSat = 15;

// A stratum's colour lives in the background of its cell, so this is how it is read back. Block
// mode goes off first, so that the column and row address one cell and not a block. The call
// leaves the grid's current column and row on that cell.
COLORREF TisoCellBack(CSpread7& grid, long col, long row)
{
    grid.SetBlockMode(FALSE);
    grid.SetCol(col);
    grid.SetRow(row);
    return grid.GetBackColor();
}

} // namespace

CInputTisoPropListDlg::CInputTisoPropListDlg()
    : CDialog(IDD, nullptr)
{
}

CInputTisoPropListDlg::~CInputTisoPropListDlg() = default;

// Keeps the address of cl for OnOK, so the list has to outlive the dialog's use. m_order starts as
// the identity: three properties give {0, 1, 2}. A second call drops the copies and any edits in
// them.
int CInputTisoPropListDlg::LoadProps(arn::CConditionList& cl)
{
    m_pCl = &cl;
    m_props.clear();
    m_order.clear();
    for (int i = 0; i < cl.GetStratumPropSize(); ++i) {
        m_props.push_back(*cl.GetStratumProp(i));
        m_order.push_back(UINT(i));
    }
    return int(m_props.size());
}

void CInputTisoPropListDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地層の設定"));
    t.SetSize(470, 200);
    t.Add(IDC_REFERENCE, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 7, 7, 50, 14);
    t.Add(0xFFFF, ControlKind::Static, CString(u"参考値は複数選択可"), SS_LEFT, 61, 10, 90, 10);
    t.Add(IDC_UP, ControlKind::PushButton, CString(u"▲ 上へ"), WS_TABSTOP, 359, 7, 50, 14);
    t.Add(IDC_DOWN, ControlKind::PushButton, CString(u"▼ 下へ"), WS_TABSTOP, 413, 7, 50, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 25, 456, 132);
    t.Add(0xFFFF, ControlKind::Static, CString(u"(※C0は強度増加係数を考慮するときの基準値"), SS_LEFT, 7, 162, 250, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"※表示色をクリックすると変更することができます。"), SS_LEFT, 7, 174,
        250, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 359, 179, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 413, 179, 50, 14);
}

void CInputTisoPropListDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

void CInputTisoPropListDlg::InitGrid(CSpread7& grid, long rows, bool si)
{
    grid.SetReDraw(FALSE);
    grid.SetMaxCols(ColCount);
    grid.SetMaxRows(rows);
    // The two header rows are needed for the strength increase: its columns 9 and 10 carry their
    // own labels in the lower row under one shared title in the upper row. The other columns merge
    // both rows into one heading.
    grid.SetColHeaderRows(2);
    grid.SetRowHeight(SS_HEADER2, 30);
    const double widths[ColCount] = {12, 4, 4, 12, 9, 9, 7, 9, 5, 7, 9, 7};
    for (long c = 1; c <= ColCount; ++c)
        grid.SetColWidth(c, widths[c - 1]);
    const char16_t* const weight = si ? u"(kN/m3)" : u"(tf/m3)";
    const char16_t* const stress = si ? u"(kN/m2)" : u"(tf/m2)";
    const CString heads[ColCount] = {CString(u"地層名"), CString(u"色コード"), CString(u"表示\n色"), CString(u"土質名"),
        CString(u"湿潤重量\nγt\n") + CString(weight), CString(u"飽和重量\nγsat\n") + CString(weight),
        CString(u"内部\n摩擦角\nφ(°)"), CString(u"粘着力\nC、C0\n") + CString(stress), CString(u"考慮"),
        CString(u"係数\nk"), CString(u"基準標高\nH(m)"), CString(u"地層別\n残留率\n(%)")};
    for (long c = 1; c <= ColCount; ++c) {
        if (c == ColUseCoef || c == ColCoef) {
            arn::SetText(&grid, c, SS_HEADER2, heads[c - 1]);
            continue;
        }
        grid.AddCellSpan(c, SS_HEADER, 1, 2);
        arn::SetText(&grid, c, SS_HEADER, heads[c - 1]);
    }
    grid.AddCellSpan(ColUseCoef, SS_HEADER, 2, 1);
    arn::SetText(&grid, ColUseCoef, SS_HEADER, CString(u"強度増加係数"));

    arn::SetColsDecPlaces(&grid, ColGammaT, arn::CUnitFilter::ValidDigit(kTisoDigitGammaT));
    arn::SetColsDecPlaces(&grid, ColGammaSat, arn::CUnitFilter::ValidDigit(kTisoDigitGammaSat));
    arn::SetColsDecPlaces(&grid, ColPhi, arn::CUnitFilter::ValidDigit(arn::CUnitFilter::Phi));
    arn::SetColsDecPlaces(&grid, ColC, arn::CUnitFilter::ValidDigit(arn::CUnitFilter::C));
    arn::SetColsDecPlaces(&grid, ColCoef, 4);
    arn::SetColsDecPlaces(&grid, ColBaseY, 4);
    arn::SetColsDecPlaces(&grid, ColResidual, 1);
    // SS_ALL as the row makes the cell type hold for the whole column. The row setting still
    // stands when the column moves on to ColUseCoef, so the check boxes are set for all its rows
    // too.
    grid.SetCol(ColColorCode);
    grid.SetRow(SS_ALL);
    grid.SetCellType(SS_CELL_TYPE_INTEGER);
    grid.SetCol(ColUseCoef);
    grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
    // Nothing can be typed into the colour cell; its background changes through the colour chooser
    // of OnGridClick or through a new number in the hidden column.
    arn::SetLock(&grid, ColColor, SS_ALL, true);
    arn::SetColHidden(&grid, ColColorCode, true);
    arn::SetColHidden(&grid, ColResidual, true);
    grid.NumberRule
        = arn::SoilColumnsRule({{ColGammaT, arn::SoilValue::UnitWeight}, {ColGammaSat, arn::SoilValue::UnitWeight},
            {ColPhi, arn::SoilValue::FrictionAngle}, {ColC, arn::SoilValue::Cohesion}});
    grid.SetReDraw(TRUE);
}

// Only the text "1" counts as checked, so an empty cell, as ClearSelection leaves it, locks the
// pair as well. Locking changes the back colour but not the texts: the coefficient and base level
// stay in their cells and SaveRow still reads them.
void CInputTisoPropListDlg::LockCoefCells(CSpread7& grid, long row)
{
    const bool use = arn::GetTextStr(&grid, ColUseCoef, row) == CString(u"1");
    for (long c : {ColCoef, ColBaseY}) {
        arn::SetLock(&grid, c, row, !use);
        arn::SetBackColor(&grid, c, row, use ? kTisoWhite : kTisoLockedBack);
    }
}

// The colour goes in twice, as the hidden number and as the background. The locks come last
// because LockCoefCells reads the check text written just before.
void CInputTisoPropListDlg::FillRow(CSpread7& grid, long row, const arn::CStratumProp& p)
{
    arn::SetText(&grid, ColName, row, p.m_name);
    arn::SetText(&grid, ColColorCode, row, int(p.m_color));
    arn::SetBackColor(&grid, ColColor, row, p.m_color);
    arn::SetText(&grid, ColSoil, row, p.m_geology);
    arn::SetText(&grid, ColGammaT, row, p.m_gammaT, 4);
    arn::SetText(&grid, ColGammaSat, row, p.m_gammaSat, 4);
    arn::SetText(&grid, ColPhi, row, p.m_phi, 4);
    arn::SetText(&grid, ColC, row, p.m_c, 4);
    arn::SetText(&grid, ColUseCoef, row, CString(p.m_bUseCoef ? u"1" : u"0"));
    arn::SetText(&grid, ColCoef, row, p.m_coef, 4);
    arn::SetText(&grid, ColBaseY, row, p.m_coefBaseY, 4);
    LockCoefCells(grid, row);
}

// Takes the colour from the background and not from the hidden number. The residual column is
// neither filled nor read, and the fields not assigned here keep what p already held, so p should
// be the row's own property and not a blank one.
void CInputTisoPropListDlg::SaveRow(CSpread7& grid, long row, arn::CStratumProp& p)
{
    p.m_name = arn::GetTextStr(&grid, ColName, row);
    p.m_color = TisoCellBack(grid, ColColor, row);
    p.m_geology = arn::GetTextStr(&grid, ColSoil, row);
    p.m_gammaT = arn::GetText(&grid, ColGammaT, row);
    p.m_gammaSat = arn::GetText(&grid, ColGammaSat, row);
    p.m_phi = arn::GetText(&grid, ColPhi, row);
    p.m_c = arn::GetText(&grid, ColC, row);
    p.m_bUseCoef = arn::GetTextStr(&grid, ColUseCoef, row) == CString(u"1") ? 1 : 0;
    p.m_coef = arn::GetText(&grid, ColCoef, row);
    p.m_coefBaseY = arn::GetText(&grid, ColBaseY, row);
}

// The base call comes first, since its data exchange ties m_grid to the control that the next
// lines set up. The grid is laid out and filled before any of its handlers is attached.
BOOL CInputTisoPropListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitGrid(m_grid, long(m_props.size()), arn::CUnitFilter::IsEnableSIUnit() != 0);
    FillGrid();
    m_nStartRow = 1;
    m_nExtent = 0;
    // Entering another data row makes it the whole selection, with extent 0. A new row of 0 or
    // less is no data row and leaves the selection as it was.
    m_grid.OnLeaveCell = [this](long, long, long newCol, long newRow, BOOL&) {
        if (newRow > 0) {
            m_nStartRow = newRow;
            m_nExtent = 0;
        }
        UpdateButtons(newCol, newRow);
    };
    // The extent is signed and counted from the start row. With start row 4, a block of rows 4 to
    // 6 gives 6 - 4 = 2; a block of rows 2 to 4 does not begin at the start row and gives 2 - 4 =
    // -2.
    m_grid.OnBlockSelected
        = [this](long, long row, long, long row2) { m_nExtent = row == m_nStartRow ? row2 - row : row - row2; };
    SetCommandHandler(IDC_UP, [this] { MoveRow(-1); });
    SetCommandHandler(IDC_DOWN, [this] { MoveRow(+1); });
    SetCommandHandler(IDC_REFERENCE, [this] { OnReference(); });
    UpdateButtons(m_grid.GetActiveCol(), m_grid.GetActiveRow());
    m_grid.OnClick = [this](long col, long row) { OnGridClick(col, row); };
    m_grid.OnButtonClicked = [this](long col, long row, short) {
        if (col == ColUseCoef)
            LockCoefCells(m_grid, row);
    };
    // A number that changes in the hidden column must reach the background, since SaveRow takes
    // the colour from there.
    m_grid.OnChange = [this](long col, long row) {
        if (col == ColUseCoef)
            LockCoefCells(m_grid, row);
        else if (col == ColColorCode)
            arn::SetBackColor(&m_grid, ColColor, row, COLORREF(arn::GetText(&m_grid, ColColorCode, row, 0)));
    };
    m_grid.OnKeyDown = [this](short& key, short) { OnGridKeyDown(key); };
    return TRUE;
}

// Overwrites the cells from m_props, so entries not yet taken over by ReadGrid would be lost.
// Property i goes to row i + 1, as row 0 is the header.
void CInputTisoPropListDlg::FillGrid()
{
    m_grid.SetReDraw(FALSE);
    m_grid.SetMaxRows(long(m_props.size()));
    for (size_t i = 0; i < m_props.size(); ++i)
        FillRow(m_grid, long(i) + 1, m_props[i]);
    m_grid.SetReDraw(TRUE);
}

// The reference button is live only from the soil name to the cohesion, the span of columns that
// TakeReference fills. Up is off on row 1 and down on the last row, the same limits MoveRow
// checks.
void CInputTisoPropListDlg::UpdateButtons(long col, long row)
{
    if (CWnd* w = GetDlgItem(IDC_REFERENCE))
        w->EnableWindow(col >= ColSoil && col <= ColC ? TRUE : FALSE);
    if (CWnd* w = GetDlgItem(IDC_UP))
        w->EnableWindow(row > 1 ? TRUE : FALSE);
    if (CWnd* w = GetDlgItem(IDC_DOWN))
        w->EnableWindow(row < m_grid.GetMaxRows() ? TRUE : FALSE);
}

void CInputTisoPropListDlg::SelectRows(long start, long extent)
{
    m_nStartRow = start;
    m_nExtent = extent;
}

// Typed values are read first, because FillGrid redraws both rows from m_props. m_order has to be
// swapped with m_props: moving row 3 of three up turns {0, 1, 2} into {0, 2, 1}.
void CInputTisoPropListDlg::MoveRow(int step)
{
    const long row = m_grid.GetActiveRow();
    const long other = row + step;
    // Both rows must exist before they are used as unsigned indexes. A move past either end, or
    // with no row active, does nothing.
    if (row < 1 || other < 1 || row > long(m_props.size()) || other > long(m_props.size()))
        return;
    ReadGrid();
    std::swap(m_props[size_t(row - 1)], m_props[size_t(other - 1)]);
    std::swap(m_order[size_t(row - 1)], m_order[size_t(other - 1)]);
    FillGrid();
    // The active cell goes along with the moved property, so pressing the button again moves the
    // same stratum further.
    m_grid.SetActiveCell(m_grid.GetActiveCol(), other);
    m_nStartRow = other;
    m_nExtent = 0;
    UpdateButtons(m_grid.GetActiveCol(), other);
}

// The preset's name becomes the soil name; the stratum keeps its own name, colour and strength
// increase.
void CInputTisoPropListDlg::TakeReference(const arn::CStratumProp& preset)
{
    ReadGrid();
    // A selection made upwards has a negative extent, so the ends are put in order: start 4 and
    // extent -2 give rows 2 to 4. The loop then cuts the range to rows that exist.
    const long first = std::min(m_nStartRow, m_nStartRow + m_nExtent);
    const long last = std::max(m_nStartRow, m_nStartRow + m_nExtent);
    for (long r = std::max(first, 1L); r <= last && r <= long(m_props.size()); ++r) {
        arn::CStratumProp& p = m_props[size_t(r - 1)];
        p.m_geology = preset.m_name;
        p.m_gammaT = preset.m_gammaT;
        p.m_gammaSat = preset.m_gammaSat;
        p.m_phi = preset.m_phi;
        p.m_c = preset.m_c;
    }
    FillGrid();
}

// Without an application object, without a library or after a cancel the rows stay as they are,
// and so they do when GetAt returns no preset for the chosen index.
void CInputTisoPropListDlg::OnReference()
{
    const CARNwinApp* app = GetARNwinApp();
    const arn::CGeologyArray* library = app ? app->GetGeologyArray() : nullptr;
    if (!library)
        return;
    arn::CInputGeologyDlg dlg(this);
    dlg.SetData(*library);
    if (dlg.DoModal() != IDOK)
        return;
    if (const arn::CStratumProp* preset = library->GetAt(dlg.GetSelect()))
        TakeReference(*preset);
}

// Any click reduces the selection to its start row, even outside the colour column. Only a click
// on a colour cell of a data row opens the chooser, which starts from the present background.
void CInputTisoPropListDlg::OnGridClick(long col, long row)
{
    m_nExtent = 0;
    if (col != ColColor || row < 1 || row > m_grid.GetMaxRows())
        return;
    CColorDialog chooser(TisoCellBack(m_grid, ColColor, row), CC_RGBINIT | CC_FULLOPEN, this);
    if (chooser.DoModal() != IDOK)
        return;
    const COLORREF color = chooser.GetColor();
    // Background and hidden number are set together to keep them equal.
    arn::SetBackColor(&m_grid, ColColor, row, color);
    arn::SetText(&m_grid, ColColorCode, row, int(color));
}

// While a cell is being edited, Delete belongs to its text and passes through. Otherwise the key
// is set to 0, so the grid does not act on it a second time.
void CInputTisoPropListDlg::OnGridKeyDown(short& key)
{
    if (key != VK_DELETE || m_grid.GetEditMode())
        return;
    ClearSelection(m_grid);
    key = 0;
}

void CInputTisoPropListDlg::ClearSelection(CSpread7& grid)
{
    // The values of the block go; the colours, kept as the backgrounds,
    // stay, and the locks follow the cleared checks.
    long r1 = grid.GetSelBlockRow(), r2 = grid.GetSelBlockRow2();
    // SS_ALL marks a block of whole columns, which has no row numbers of its own; it becomes row 1
    // to the last one.
    if (r1 == SS_ALL || r2 == SS_ALL) {
        r1 = 1;
        r2 = grid.GetMaxRows();
    }
    grid.ClearRange(grid.GetSelBlockCol(), std::min(r1, r2), grid.GetSelBlockCol2(), std::max(r1, r2));
    // The block may have covered the hidden colour numbers or the checks. Both are restored from
    // what is left: the number from the background, the locks from the check text.
    for (long r = 1; r <= grid.GetMaxRows(); ++r) {
        arn::SetText(&grid, ColColorCode, r, int(TisoCellBack(grid, ColColor, r)));
        LockCoefCells(grid, r);
    }
}

// Stops at the shorter of the two counts, so neither a missing row nor a missing property is
// touched.
void CInputTisoPropListDlg::ReadGrid()
{
    for (size_t i = 0; i < m_props.size() && long(i) < m_grid.GetMaxRows(); ++i)
        SaveRow(m_grid, long(i) + 1, m_props[i]);
}

// The names are checked before anything is written: one empty name leaves the condition list
// untouched and the dialog open, with the entries already in m_props.
void CInputTisoPropListDlg::OnOK()
{
    ReadGrid();
    for (const arn::CStratumProp& p : m_props)
        if (p.m_name.IsEmpty()) {
            AfxMessageBox(CString(u"地層名を入力してください。"), MB_OK | MB_ICONWARNING);
            return;
        }
    // The rows in their order become the properties; each old index is
    // mapped to its row.
    if (m_pCl)
        for (int i = 0; i < m_pCl->GetStratumPropSize() && i < int(m_props.size()); ++i)
            *m_pCl->GetStratumProp(i) = m_props[size_t(i)];
    // Inverts m_order, which gives the old index for each row. With m_order {2, 0, 1}, old 2 is
    // now 0, old 0 is 1 and old 1 is 2, so m_map becomes {1, 2, 0}.
    m_map.assign(m_order.size(), 0);
    for (size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i] < m_map.size())
            m_map[m_order[i]] = UINT(i);
    // Set on every accepted OK, whether or not a value differs.
    SetGenbaModified(TRUE);
    CDialog::OnOK();
}
