/*
 * Serves all five arc types with one class: the page table and the kind decide how the two grids
 * are shaped, filled, read and clicked. Set looks up the CArcSet of the current side and kind at
 * each call, so a new side counts from the next Fill or Read, and edits of the old one must be
 * read before the side changes. Fill and Read have to mirror each other cell by cell. A clicked
 * point is rounded, put into a grid and then stored by Read, which takes both grids whole.
 */
#include "dialogs/section/ArcTypeForm.h"

#include "dialogs/section/ArcGridCells.h"
#include "stability/PrmArc.h"
#include "stability/Rounding.h"
#include "stage/SpreadHelpers.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr COLORREF kSelection = 0xFFFFDB;
constexpr COLORREF kLocked = 0xCFCFCF;
// Item codes of the project's rounding: slip-circle centres, pass points.
constexpr int kItemCentre = 231;
constexpr int kItemPass = 993;

constexpr const char16_t* kCentreLabel = u"円弧中心範囲（画面上でマウス入力できます）";

// ArcTypePageOf uses the kind as index, so each row has to stand at the position of its kind. The
// three flags in a row are centre, polygon and target, in that order.
constexpr ArcTypePage kPages[5] = {
    {0, 5040, u"中心と半径", 1491, 15062, 252, true, true, false, 5228, kCentreLabel, 5233, u"円弧半径の範囲"},
    {1, 5041, u"中心と深度", 1492, 15063, 253, true, true, false, 5228, kCentreLabel, 5251, u"円弧深度の範囲"},
    {2, 5042, u"中心と通過点", 1493, 15064, 254, true, true, true, 5228, kCentreLabel, 5252,
        u"円弧通過点(画面上でマウス入力できます)"},
    {3, 5043, u"通過点と半径", 1494, 15067, 255, false, false, false, 5235, u"円弧通過点（画面上でマウス入力できます）",
        5233, u"円弧半径の範囲"},
    {4, 5044, u"中心と通過範囲", 1495, 15066, 256, true, true, true, 5228, kCentreLabel, 5235,
        u"円弧通過範囲 (画面上でマウス入力できます)"},
};

// The numbers of titles give the grid its size: three column and two row titles make 3 by 2 cells,
// all of them numbers with 4 decimals. Columns and rows count from 1, hence the start of i.
void Shape(CSpread7& grid, std::initializer_list<const char16_t*> cols, std::initializer_list<const char16_t*> rows)
{
    grid.SetMaxCols(long(cols.size()));
    grid.SetMaxRows(long(rows.size()));
    long i = 1;
    for (const char16_t* c : cols)
        SprSetText(&grid, i++, SS_HEADER, CString(c));
    i = 1;
    for (const char16_t* r : rows)
        SprSetText(&grid, SS_HEADER, i++, CString(r));
    arcgrid::SetCellType(grid, 1, 1, grid.GetMaxCols(), grid.GetMaxRows(), SS_CELL_TYPE_FLOAT, 4);
    grid.SetColWidth(SS_ALL, 10);
    grid.SetSelBackColor(kSelection);
}

void Put(CSpread7& grid, long col, long row, double v) { SprSetDouble(&grid, col, row, v, 4, CString()); }
double Get(CSpread7& grid, long col, long row) { return SprGetDouble(&grid, col, row); }

void PutRange(CSpread7& grid, long row, double start, double end, double pitch)
{
    Put(grid, 1, row, start);
    Put(grid, 2, row, end);
    Put(grid, 3, row, pitch);
}

// Start and end of a row, a start beyond its end swapped, and the pitch.
void GetRange(CSpread7& grid, long row, double& start, double& end, double& pitch)
{
    start = Get(grid, 1, row);
    end = Get(grid, 2, row);
    // Start 30, end 10, pitch 5 go into the set as 10, 30, 5. The grid itself is not rewritten and
    // shows 30 and 10 until the next Fill.
    if (start > end)
        std::swap(start, end);
    pitch = Get(grid, 3, row);
}

void PutPoint(CSpread7& grid, long col, const CDPointM& p)
{
    Put(grid, col, 1, p.x);
    Put(grid, col, 2, p.y);
}

void GetPoint(CSpread7& grid, long col, CDPointM& p)
{
    p.x = Get(grid, col, 1);
    p.y = Get(grid, col, 2);
}

} // namespace

// A kind outside 0 to 4, such as -1 or 7, gets the page of kind 0. The table is static, so the
// reference a form keeps stays valid.
const ArcTypePage& ArcTypePageOf(int kind) { return kPages[kind >= 0 && kind < 5 ? kind : 0]; }

CArcTypeForm::CArcTypeForm(int kind, CSpread7& first, CSpread7& second)
    : m_page(ArcTypePageOf(kind))
    , m_first(first)
    , m_second(second)
{
}

// Only stores its arguments; the grids change with the next Fill. The rounding rules are not owned
// and have to outlive their use by clicks.
void CArcTypeForm::SetArc(CPrmArc* arc, int side, const CRounding* rounding)
{
    m_arc = arc;
    m_side = side;
    m_rounding = rounding;
}

CArcSet* CArcTypeForm::Set() const { return m_arc ? m_arc->GetRange(m_side, m_page.kind) : nullptr; }

void CArcTypeForm::SetupGrids()
{
    if (m_page.centre)
        Shape(m_first, {u"開始", u"終了", u"ピッチ"}, {u"X座標", u"Y座標"});
    else
        Shape(m_first, {u"通過点 1", u"通過点 2"}, {u"X座標", u"Y座標"});
    switch (m_page.kind) {
    case 1:
        Shape(m_second, {u"開始", u"終了", u"ピッチ"}, {u"深度"});
        break;
    case 2:
        Shape(m_second, {u"通過点"}, {u"X座標", u"Y座標"});
        break;
    case 4:
        Shape(m_second, {u"通過点 1", u"通過点 2", u"半径ピッチ"}, {u"X座標", u"Y座標"});
        // The radius pitch is one value: its second row holds nothing.
        m_second.SetLockBackColor(kLocked);
        SprSetLock(&m_second, 3, 2, true);
        break;
    default:
        // Kinds 0 and 3 both end here: each has a radius range in the second grid, and they differ
        // in the first one.
        Shape(m_second, {u"開始", u"終了", u"ピッチ"}, {u"半径"});
        break;
    }
}

void CArcTypeForm::Fill()
{
    const CArcSet* set = Set();
    if (!set)
        return;
    if (m_page.centre) {
        PutRange(m_first, 1, set->dCenterX1, set->dCenterX2, set->dCenterPitchX);
        PutRange(m_first, 2, set->dCenterY1, set->dCenterY2, set->dCenterPitchY);
    } else {
        PutPoint(m_first, 1, set->ptPass[0]);
        // The same ptPass array appears in the first grid for kind 3 and in the second for kinds 2
        // and 4; kind 2 uses its first point only.
        PutPoint(m_first, 2, set->ptPass[1]);
    }
    switch (m_page.kind) {
    case 2:
        PutPoint(m_second, 1, set->ptPass[0]);
        break;
    case 4:
        PutPoint(m_second, 1, set->ptPass[0]);
        PutPoint(m_second, 2, set->ptPass[1]);
        Put(m_second, 3, 1, set->dRangePitch);
        break;
    default:
        PutRange(m_second, 1, set->dRange1, set->dRange2, set->dRangePitch);
        break;
    }
}

void CArcTypeForm::Read()
{
    CArcSet* set = Set();
    if (!set)
        return;
    if (m_page.centre) {
        GetRange(m_first, 1, set->dCenterX1, set->dCenterX2, set->dCenterPitchX);
        GetRange(m_first, 2, set->dCenterY1, set->dCenterY2, set->dCenterPitchY);
    } else {
        // Two pass points keep their order.
        GetPoint(m_first, 1, set->ptPass[0]);
        GetPoint(m_first, 2, set->ptPass[1]);
    }
    switch (m_page.kind) {
    case 2:
        GetPoint(m_second, 1, set->ptPass[0]);
        break;
    case 4:
        GetPoint(m_second, 1, set->ptPass[0]);
        GetPoint(m_second, 2, set->ptPass[1]);
        // Kind 4 has no start and end of a range, so dRange1 and dRange2 keep their values. Kind 2
        // leaves all three range values alone.
        set->dRangePitch = Get(m_second, 3, 1);
        break;
    default:
        GetRange(m_second, 1, set->dRange1, set->dRange2, set->dRangePitch);
        break;
    }
}

void CArcTypeForm::SetTarget(int target)
{
    // Pages without a target ignore the call and m_target stays 0.
    if (m_page.target)
        m_target = target;
}

double CArcTypeForm::Round(double v, int item) const { return m_rounding ? m_rounding->Round2(v, item) : v; }

// One click fills a whole column: x in row 1 and y in row 2.
void CArcTypeForm::PassClick(CSpread7& grid, long col, double x, double y)
{
    SprSetDouble(&grid, col, 1, Round(x, kItemPass), 3, CString());
    SprSetDouble(&grid, col, 2, Round(y, kItemPass), 3, CString());
}

void CArcTypeForm::CentreClick(CSpread7& grid, double x, double y)
{
    // Only the start and end columns take a click; the last column (the
    // pitch) is typed.
    const long c = grid.GetActiveCol();
    if (c != 1 && c != 2)
        return;
    SprSetDouble(&grid, c, 1, Round(x, kItemCentre), 3, CString());
    SprSetDouble(&grid, c, 2, Round(y, kItemCentre), 3, CString());
    // With 3 columns, column 1 moves on to 2, and column 2 fails 2 < 2 and goes back to 1. Two
    // clicks thus give start and end, and the cursor stays off the pitch.
    grid.SetActiveCell(c < grid.GetMaxCols() - 1 ? c + 1 : 1, 1);
}

void CArcTypeForm::SetCmdPos(double x, double y)
{
    switch (m_page.kind) {
    case 2:
        if (m_target == 1)
            PassClick(m_second, 1, x, y);
        else
            CentreClick(m_first, x, y);
        break;
    case 3: {
        const long c = m_first.GetActiveCol();
        // Without an active column there is nowhere to put the point, and nothing is read back
        // either.
        if (c < 1)
            return;
        PassClick(m_first, c, x, y);
        Read();
        // Both columns are points here, so the last one counts too: 1 goes to 2 and 2 goes to 1.
        m_first.SetActiveCell(c < m_first.GetMaxCols() ? c + 1 : 1, 1);
        return;
    }
    case 4:
        if (m_target != 1) {
            // A click while the radius pitch in column 3 is active changes no cell.
            CentreClick(m_first, x, y);
        } else if (const long c = m_second.GetActiveCol(); c == 1 || c == 2) {
            PassClick(m_second, c, x, y);
            m_second.SetActiveCell(c < m_second.GetMaxCols() - 1 ? c + 1 : 1, 1);
        }
        break;
    default:
        CentreClick(m_first, x, y);
        break;
    }
    // Values typed in other cells are stored along with the click. An end clicked left of its
    // start is stored swapped, though the grid keeps the order of the clicks.
    Read();
}
