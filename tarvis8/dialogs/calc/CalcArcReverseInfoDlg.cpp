/*
 * Shows one circle's details as a fixed table in a grid and copies the same table as tab-separated
 * text. A constant table holds each row's wording, units and item number, while SetData puts the
 * matching numbers into m_values under the same row index. OnInitDialog and ClipboardText both
 * build their cells from the row functions, so the values on screen and in the copy agree. SetData
 * has to run before the dialog opens, because the grid is filled once, in OnInitDialog.
 */
#include "dialogs/calc/CalcArcReverseInfoDlg.h"

#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/ClipboardText.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"

#include <QAbstractButton>
#include <QPixmap>

namespace {

struct CalcArcReverseInfoLine
{
    const char16_t* item;
    const char16_t* description;
    const char16_t* symbol;
    const char16_t* unit;
    const char16_t* unitSI; // null: the same as unit
    // Passed to CUnitFilter to round and format the value. Rows of the same kind share a number:
    // the adopted C in row 3 and C0 in row 12 both use 3.
    int itemNumber;
};

// The index is the row number, so entry 0 is a blank filler and the order must match the m_values
// indexes set in SetData. A group title may run over two rows: 決定した in row 3 continues as すべり面強度
// in row 4.
constexpr CalcArcReverseInfoLine kCalcArcReverseInfoLines[CCalcArcReverseInfoDlg::kRows + 1] = {
    {u"", u"", u"", u"", nullptr, 0},
    {u"安全率", u"仮定安全率", u"Fs0", u"-", nullptr, 14},
    {u"", u"安全率", u"Fs", u"-", nullptr, 13},
    {u"決定した", u"粘着力", u"C", u"tf/m2", u"kN/m2", 3},
    {u"すべり面強度", u"内部摩擦角", u"φ", u"°", nullptr, 10},
    {u"", u"tanφ", u"tanφ", u"-", nullptr, 11},
    {u"合計参考値", u"すべり面長", u"L", u"m", nullptr, 22},
    {u"", u"スライス面積", u"A", u"m2", nullptr, 1},
    {u"", u"すべり力", u"T", u"tf/m", u"kN/m", 29},
    {u"", u"すべり抵抗力", u"S", u"tf/m", u"kN/m", 28},
    {u"", u"法線力", u"N", u"tf/m", u"kN/m", 24},
    {u"", u"間隙水圧", u"U", u"tf/m", u"kN/m", 31},
    {u"逆算区間の", u"逆算値 (φ=0時)", u"C0", u"tf/m2", u"kN/m2", 3},
    {u"すべり面強度", u"逆算値 (C=0時)", u"φ0", u"°", nullptr, 10},
    {u"", u"逆算値 (C=0時)", u"tanφ0", u"-", nullptr, 11},
};

// A row outside 1 to kRows gets the blank entry 0, so callers receive empty texts and item number
// 0 instead of reading past the table.
const CalcArcReverseInfoLine& CalcArcReverseInfoAt(int row)
{
    return kCalcArcReverseInfoLines[row >= 1 && row <= CCalcArcReverseInfoDlg::kRows ? row : 0];
}

} // namespace

CCalcArcReverseInfoDlg::CCalcArcReverseInfoDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    // -9e32 stands for "no value".
    m_values.fill(-9e32);
    SetCommandHandler(IDC_COPY, [this] { arn::SetClipboardText(ClipboardText()); });
}

CCalcArcReverseInfoDlg::~CCalcArcReverseInfoDlg() = default;

CString CCalcArcReverseInfoDlg::ItemText(int row) { return CString(CalcArcReverseInfoAt(row).item); }
CString CCalcArcReverseInfoDlg::Description(int row) { return CString(CalcArcReverseInfoAt(row).description); }
CString CCalcArcReverseInfoDlg::Symbol(int row) { return CString(CalcArcReverseInfoAt(row).symbol); }
int CCalcArcReverseInfoDlg::ItemNumber(int row) { return CalcArcReverseInfoAt(row).itemNumber; }

CString CCalcArcReverseInfoDlg::Unit(int row, bool si)
{
    const CalcArcReverseInfoLine& line = CalcArcReverseInfoAt(row);
    // Only the label changes with si: row 3 gives kN/m2 or tf/m2, while row 7 has no SI text and
    // gives m2 both ways.
    return CString(si && line.unitSI ? line.unitSI : line.unit);
}

CString CCalcArcReverseInfoDlg::ValueHeader(int quake) { return CString(quake == 2 ? u"地震時" : u"常時"); }

CString CCalcArcReverseInfoDlg::ValueText(int row, const Values& values)
{
    if (row < 1 || row > kRows)
        return CString();
    // The totals in rows 6 to 11 also depend on the Fs in row 2: without a valid Fs they show
    // dashes, even if the slices gave numbers.
    const bool totals = row >= 6 && row <= 11;
    const double v = values[size_t(row)];
    if ((totals && !arn::isvalids(values[2])) || !arn::isvalids(v))
        return CString(u"---");
    const int item = ItemNumber(row);
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, item), item);
}

// The work case must already be set to this circle and the adopted strength, since the slice
// totals are calculated from it, while Fs and the back-calculated values come from the circle
// itself.
void CCalcArcReverseInfoDlg::SetData(
    arn::CCase* work, arn::CConditionList* cl, arn::CArcCase* arcCase, const arn::CRepMeshPoint* circle)
{
    // Clearing first means that a null argument leaves a table without values, not the previous
    // circle's numbers.
    m_values.fill(-9e32);
    if (!work || !cl || !arcCase || !circle)
        return;
    m_nQuake = work->GetQuake();
    m_values[1] = arcCase->GetKey().m_assumedFs;
    m_values[2] = circle->refFs;
    m_values[3] = arcCase->m_adoptC;
    m_values[4] = arcCase->m_adoptPhi;
    m_values[5] = arcCase->m_adoptTanPhi;
    // The circle's slices and their forces under the adopted strength.
    arn::CCalcDriver driver;
    driver.SetDataPtr(work, cl);
    arn::CSliceList* list = driver.CreateCalc(*work) ? driver.CreateSliceList() : nullptr;
    double fs = -9e32, fsq = -9e32;
    // The totals are read only after KeisanFs has returned 0 on a non-empty list. Otherwise rows 6
    // to 11 stay unset and the other rows are still filled. fs and fsq are not shown, as row 2
    // takes the circle's refFs.
    if (list && driver.KeisanFs(fs, fsq, list) == 0 && list->GetSize() > 0) {
        // Quake 2 selects the seismic sums for T, S and N. L, A and U are the same in both cases.
        const bool seismic = m_nQuake == 2;
        m_values[6] = list->GetTotalL();
        m_values[7] = list->GetTotalA();
        m_values[8] = seismic ? list->GetTotalTTe() : list->GetTotalT();
        m_values[9] = seismic ? list->GetTotalSe() : list->GetTotalS();
        m_values[10] = seismic ? list->GetTotalNNe() : list->GetTotalN();
        m_values[11] = list->GetTotalU();
    }
    m_values[12] = circle->c0;
    m_values[13] = circle->phi0;
    m_values[14] = circle->tanPhi0;
}

void CCalcArcReverseInfoDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"詳細情報"));
    t.SetSize(300, 226);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 286, 190);
    if (auto* copy = qobject_cast<QAbstractButton*>(
            t.Add(IDC_COPY, ControlKind::PushButton, CString(), WS_TABSTOP, 7, 204, 16, 16)))
        copy->setIcon(QPixmap(QStringLiteral(":/tarvis8/355.png")));
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 243, 205, 50, 14);
}

void CCalcArcReverseInfoDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CCalcArcReverseInfoDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds m_grid to its control, so it must come before
    // the grid is used.
    CDialog::OnInitDialog();
    m_tip.Create(this);
    m_tip.AddTool(GetDlgItem(IDC_COPY), CString(u"データをクリップボードにコピー"));
    const bool si = m_bSIUnit != 0;
    m_grid.SetMaxCols(5);
    m_grid.SetMaxRows(kRows);
    m_grid.SetRowHeaderCols(0);
    m_grid.SetProtect(TRUE);
    const char16_t* const heads[4] = {u"項目", u"説明", u"記号", u"単位"};
    // Indexed by column number, so entry 0 is unused; heads starts at 0 and is read with col - 1.
    static constexpr double widths[6] = {0, 13, 17, 7, 7, 12};
    for (long col = 1; col <= 5; ++col) {
        arn::SetText(&m_grid, col, SS_HEADER, col <= 4 ? CString(heads[col - 1]) : ValueHeader(m_nQuake));
        m_grid.SetColWidth(col, widths[col]);
    }
    for (int row = 1; row <= kRows; ++row) {
        arn::SetText(&m_grid, 1, row, ItemText(row));
        arn::SetText(&m_grid, 2, row, Description(row));
        arn::SetText(&m_grid, 3, row, Symbol(row));
        arn::SetText(&m_grid, 4, row, Unit(row, si));
        arn::SetTextAlign(&m_grid, 4, row, SS_ALIGN_CENTER);
        const CString value = ValueText(row, m_values);
        arn::SetText(&m_grid, 5, row, value);
        // This compares with the exact placeholder ValueText returns, so a change to that text
        // must be made in both places.
        arn::SetTextAlign(&m_grid, 5, row, value == CString(u"---") ? SS_ALIGN_CENTER : SS_ALIGN_RIGHT);
    }
    return TRUE;
}

CString CCalcArcReverseInfoDlg::ClipboardText() const
{
    CString text(u"項目 \t 説明 \t 記号 \t 単位 \t");
    text += CString(m_nQuake == 2 ? u" 地震時 \t" : u" 常時 \t");
    text += CString(u"\n");
    const bool si = m_bSIUnit != 0;
    for (int row = 1; row <= kRows; ++row) {
        // The copy writes a group's whole title on its first row, where the grid splits it over
        // two. Other rows get an empty title but keep the tab, so row 7 starts with " \t" and its
        // description stays in the second column.
        const char16_t* item = row == 1 ? u"安全率"
            : row == 3                  ? u"決定したすべり面強度"
            : row == 6                  ? u"合計参考値"
            : row == 12                 ? u"逆算区間のすべり面強度"
                                        : u"";
        text += CString(item) + CString(u" \t");
        const CString cells[4] = {Description(row), Symbol(row), Unit(row, si), ValueText(row, m_values)};
        for (const CString& cell : cells)
            text += cell + CString(u" \t");
        text += CString(u"\n");
    }
    return text;
}
