/*
 * Shows shear strain and horizontal displacement by depth for two levels, takes entered strains
 * back and fills a one-cell total. Results come from slots 0 and 1 of the point, and each level
 * has a block of four columns starting at 8 or 12. Refresh writes the rows and decides which
 * strain cells are open; GetGridInput must then see the same row list to store each strain with
 * its boring row. Only the strain is stored on the way back, so displacements and totals change
 * only when the point is calculated again.
 */
#include "dialogs/liquefaction/LiquidDcyTable.h"

#include "dialogs/liquefaction/LiquidAveFlTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "liquefaction/PrmLiquidStandards.h"
#include "model/PrmBoring.h"
#include "model/PrmJudge.h"
#include "model/PrmSoil.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace {

constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;
constexpr COLORREF kRed = 0x0000FF;
constexpr int kCols = 15;
constexpr int kFirstRows = 30;
const char16_t* const kDash = u"－   ";
const char16_t* const kLacking = u"条件不足";

void Text(CSpread7* g, long col, long row, const char16_t* text) { SprSetText(g, col, row, CString(text)); }

// Gives null when the slot is absent or its result is of another class, so callers need a single
// test.
const CPrmLiqResArch* ArchRow(const CPrmAnapack& p, int slot, int index)
{
    const CPrmLiquid* liquid = p.pLiquid(slot);
    return liquid ? dynamic_cast<const CPrmLiqResArch*>(liquid->GetAt(index)) : nullptr;
}

} // namespace

// Keeps a strain within 0 to 99.9, the largest one-decimal value that fits the four characters
// allowed in its cell. The blank test comes first because a blank is negative and would turn into
// 0.
double CLiquidDcyTable::ClampGmcy(double v)
{
    if (!IsValidValue(v))
        return v;
    if (v < 0)
        return 0.0;
    if (v >= 100)
        return 99.9;
    return v;
}

CLiquidDcyTable::CLiquidDcyTable(int type, const int bQuake[4])
    : m_type(type)
{
    std::copy(bQuake, bQuake + 4, m_bQuake);
}

void CLiquidDcyTable::InitGrid(CSpread7* g) const
{
    const bool y2019 = m_type == 9;
    g->SetReDraw(FALSE);
    g->SetMaxCols(kCols);
    g->SetMaxRows(kFirstRows);
    g->SetColHeaderRows(2);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    g->SetEditEnterAction(2);
    g->SetRowHeight(SS_HEADER, 14);
    g->SetRowHeight(SS_HEADER2, 52);
    Text(g, SS_HEADER, SS_HEADER, u"No");
    for (int c : {1, 2, 5, 6, 7})
        g->AddCellSpan(c, SS_HEADER, 1, 2);
    g->AddCellSpan(3, SS_HEADER, 2, 1);
    g->AddCellSpan(8, SS_HEADER, 4, 1);
    g->AddCellSpan(12, SS_HEADER, 4, 1);
    Text(g, 1, SS_HEADER, u"境界");
    Text(g, 2, SS_HEADER, u"地層\nNo");
    Text(g, 3, SS_HEADER, u"深度");
    Text(g, 3, SS_HEADER2, u"(地表)\nz\n(m)");
    Text(g, 4, SS_HEADER2, u"(調査)\nz\n(m)");
    Text(g, 5, SS_HEADER, u"層厚\nHi\n(m)");
    Text(g, 6, SS_HEADER, u"有効\n層厚\nWi\n(m)");
    Text(g, 7, SS_HEADER, u"補正\nN値\nNa");
    Text(g, 8, SS_HEADER, u"レベル1");
    Text(g, 12, SS_HEADER, u"レベル2");
    // Both levels share one order within their block: stress ratio, FL, strain, displacement. The
    // offsets base to base + 3 are relied on again in SetRowData and CrossLineValues.
    for (int base : {8, 12}) {
        Text(g, base, SS_HEADER2, u"せん断\n応力比\nτd/σ'z");
        Text(g, base + 1, SS_HEADER2, y2019 ? u"液状化\n安全率\nFL" : u"液状化\n安全率\nFl");
        Text(g, base + 2, SS_HEADER2, u"せん断\nひずみ\nγcy,εv\n(%)");
        Text(g, base + 3, SS_HEADER2, y2019 ? u"水平\n変位量\nDcy\n(m)" : u"水平\n変位量\nDcy\n(cm)");
    }
    const double widths[kCols] = {5, 5, 7.5, 7.5, 7.5, 6.5, 6.5, 6.5, 6, 7.5, 6, 6.5, 6, 7.5, 6};
    for (int c = 1; c <= kCols; ++c)
        g->SetColWidth(c, widths[c - 1]);
    SprSetCellFloat(g, 3, SS_ALL, 4, -9999.999, 9999.999);
    SprSetCellFloat(g, 4, SS_ALL, 4, -9999.999, 9999.999);
    SprSetCellFloat(g, 5, SS_ALL, 4, 0, 9999.999);
    // The strain columns are the only ones opened for entry; four characters hold up to 99.9.
    for (int c : {10, 14}) {
        g->SetCol(c);
        g->SetRow(SS_ALL);
        g->SetTypeMaxEditLen(4);
    }
    SprSetBlockLock(g, 1, 1, kCols, kFirstRows, true);
    g->SetReDraw(TRUE);
}

void CLiquidDcyTable::InitTotalGrid(CSpread7* g) const
{
    g->SetMaxCols(1);
    g->SetMaxRows(1);
    g->SetColHeaderRows(0);
    g->SetColWidth(SS_HEADER, 4);
    g->SetColWidth(1, 7);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    Text(g, SS_HEADER, 1, u"計");
    SprSetLock(g, 1, 1, true);
}

// Both strain columns are opened or closed as a whole first, and SetRowData then locks single
// cells; the reverse order would undo those locks.
void CLiquidDcyTable::Refresh(CSpread7* g, CPrmAnapack& p, bool inpGmcy) const
{
    CPrmJudgeAry rows;
    MakeJudgeRows(p, p.bDispSoil(), p.bDispNfl(), rows);
    g->SetReDraw(FALSE);
    const long n = rows.GetSize();
    ResetJudgeTable(g, kCols, n);
    SprSetBlockLock(g, 10, 1, 10, n, !inpGmcy);
    SprSetBlockLock(g, 14, 1, 14, n, !inpGmcy);
    for (long r = 1; r <= n; ++r)
        SetRowData(g, r, rows.GetAt(r - 1), p, inpGmcy);
    g->SetReDraw(TRUE);
}

void CLiquidDcyTable::SetRowData(CSpread7* g, long row, const CPrmJudge& j, CPrmAnapack& p, bool inpGmcy) const
{
    WriteJudgeRowHead(g, row, j, kCols, 3);
    CPrmSoil& soils = p.SoilPlan();
    if (j.bSoil && j.soilIndex >= 0 && j.soilIndex < soils.GetSize())
        SprSetText(g, 2, row, soils.GetAt(j.soilIndex)->label);

    CPrmBoring& boring = p.BoringPlan();
    // Boundary and other non-boring rows have no strain to enter, so both cells are locked
    // whatever the entry mode.
    if (j.kind != CPrmJudge2::KindBoring || j.boringIndex < 0 || j.boringIndex >= boring.GetSize()) {
        SprSetLock(g, 10, row, true);
        SprSetLock(g, 14, row, true);
        return;
    }
    const int b = j.boringIndex;
    Text(g, 6, row, kDash);
    const CString dash(kDash);
    // Level 0 fills columns 8 to 11 and level 1 columns 12 to 15. Thickness and Na are common to
    // both, so either level with a result is enough to show them.
    for (int level = 0; level < 2; ++level) {
        const CPrmLiqResArch* r = ArchRow(p, level, b);
        if (!r)
            continue;
        const int base = level == 0 ? 8 : 12;
        SprSetDouble(g, 6, row, boring.GetAt(b)->thickness, 3, dash);
        SprSetDouble(g, 7, row, r->Na, 3, dash);
        SprSetDouble(g, base, row, r->tauD, 3, dash);
        // FL is red where the judgement is 1; the colour follows the stored judgement and is not
        // worked out from the FL shown.
        SprSetDoubleColor(g, base + 1, row, r->judge == 1 ? kRed : 0, r->FL, 3, dash);
        SprSetDouble(g, base + 2, row, r->Gmcy, 1, dash);
        // Type 9 shows metres with three decimals through GetDcy, the others centimetres with one,
        // in line with the units in the headers.
        if (m_type == 9)
            SprSetDouble(g, base + 3, row, r->GetDcy(), 3, dash);
        else
            SprSetDouble(g, base + 3, row, r->Dcy, 1, dash);
        if (inpGmcy && !IsValidValue(r->FL))
            SprSetLock(g, base + 2, row, true);
    }
    // A strain can be entered only if its level is switched on and a number stands in its FL cell.
    // Reading the cell back also covers a level that the loop skipped for want of a result. It
    // works because FL is written with three decimals and so holds the point ReadEntryCell needs.
    if (inpGmcy) {
        if (!m_bQuake[0] || !IsValidValue(ReadEntryCell(g, 9, row)))
            SprSetLock(g, 10, row, true);
        if (!m_bQuake[1] || !IsValidValue(ReadEntryCell(g, 13, row)))
            SprSetLock(g, 14, row, true);
    }
}

// A slot that is absent or has no rows leaves the cell as it was.
void CLiquidDcyTable::FillTotal(CSpread7* g, CPrmAnapack& p, int slot) const
{
    const CPrmLiquid* liquid = p.pLiquid(slot);
    if (!liquid || liquid->GetSize() == 0)
        return;
    // The slot's sum counts 0 for a slot without any Dcy; shown, that would
    // read as no displacement. A total of nothing computed stays blank, or
    // says that inputs are missing when they are.
    bool computed = false;
    // One valid displacement is enough for a total, so the search ends at the first.
    for (int i = 0; i < liquid->GetSize() && !computed; ++i)
        if (const auto* r = dynamic_cast<const CPrmLiqResArch*>(liquid->GetAt(i)))
            computed = IsValidValue(r->GetDcy());
    if (!computed) {
        SprSetText(g, 1, 1, liquid->IsExistInputError() ? CString(kLacking) : CString());
        return;
    }
    // The two result sets each have their own sum; a slot of neither class leaves the total blank.
    double sum = BLANK_DOUBLE;
    if (const auto* arch = dynamic_cast<const CPrmLiquidArch*>(liquid))
        sum = arch->GetDcySum();
    else if (const auto* arch2019 = dynamic_cast<const CPrmLiquidArch2019*>(liquid))
        sum = arch2019->GetDcySum();
    SprSetDouble(g, 1, 1, sum, m_type == 9 ? 3 : 1, CString());
}

// layerState is the layer switch the grid was filled with, passed in because the point's own
// switch may have changed since. The switch for the boring rows is read from the point, so it must
// still hold the value used for the fill.
void CLiquidDcyTable::GetGridInput(CSpread7* g, CPrmAnapack& p, int layerState) const
{
    // The same switches as Refresh: row r read back is row r shown.
    CPrmJudgeAry rows;
    MakeJudgeRows(p, layerState, p.bDispNfl(), rows);
    for (int i = 0; i < rows.GetSize() && i < g->GetMaxRows(); ++i) {
        const CPrmJudge& j = rows.GetAt(i);
        if (j.kind != CPrmJudge2::KindBoring || j.boringIndex < 0)
            continue;
        for (int level = 0; level < 2; ++level) {
            const CPrmLiquid* liquid = p.pLiquid(level);
            auto* r = liquid ? dynamic_cast<CPrmLiqResArch*>(liquid->GetAt(j.boringIndex)) : nullptr;
            // A dash or an empty cell stores a blank strain. Both levels are written, including
            // one whose cell was locked.
            if (r)
                r->Gmcy = ReadEntryCell(g, level == 0 ? 10 : 14, i + 1);
        }
    }
}

// A cell anywhere in a level's block selects that level: column 10 gives Na from column 7 and the
// ratio from column 8, column 13 the ratio from column 12. Columns outside 8 to 15 give two
// blanks, and a cell showing a dash blanks its own value, so callers must test both.
void CLiquidDcyTable::CrossLineValues(CSpread7* g, long col, long row, double& na, double& ratio) const
{
    na = ratio = BLANK_DOUBLE;
    if (col >= 8 && col <= 11) {
        na = ReadEntryCell(g, 7, row);
        ratio = ReadEntryCell(g, 8, row);
    } else if (col >= 12 && col <= 15) {
        na = ReadEntryCell(g, 7, row);
        ratio = ReadEntryCell(g, 12, row);
    }
}
