/*
 * Draws and fills a grid with one row per soil-layer entry and a group of R, FL and DE columns per
 * quake slot. The variant given to the constructor fixes the column count, the header depth and
 * the slot list, and the other methods take their layout from it. InitGrid must run before Fill,
 * which clears the grid, gathers the slots' entries for a row by index and hands them to
 * SetRowData. That method writes the values and, for the road variants, asks the slot 2 result for
 * the adopted DE.
 */
#include "dialogs/liquefaction/LiquidDeTable.h"

#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmResultDE.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace {

// COLORREF holds its bytes as 0x00BBGGRR, so this is a pale cyan and the lock colour below a pale
// yellow.
constexpr COLORREF kDeTableSelBack = 0xFFFFDB;
constexpr COLORREF kDeTableLockBack = 0xCFFFFF;
const char16_t* const kBlank5 = u"-    ";

void Text(CSpread7* g, long col, long row, const char16_t* text) { SprSetText(g, col, row, CString(text)); }

const char16_t* const kR = u"せん断\n強度比\nR";
const char16_t* const kFL = u"液状化\n抵抗率\nFL";
const char16_t* const kDE = u"低減\n係数\nDE";

} // namespace

COLORREF DeColor(const tagTYPEDE& de)
{
    // An undecided or invalid DE must leave before the comparison, or its placeholder number would
    // be coloured as a real factor. Exactly 1.0 counts as blue.
    if (de.IsNone() || !IsValidValue(de.dValue))
        return 0;
    return de.dValue < 1.0 ? 0x0000FF : 0xFF0000;
}

CLiquidDeTable::CLiquidDeTable(DeVariant variant)
    : m_variant(variant)
{
}

int CLiquidDeTable::Columns() const
{
    // Five fixed columns, three per slot, then the adopted ones: Road 5 + 6 + 2 = 13, RoadH24 5 +
    // 9 + 1 = 15, Water 5 + 6 = 11.
    switch (m_variant) {
    case DeVariant::Road:
        return 13;
    case DeVariant::RoadH24:
        return 15;
    default:
        return 11;
    }
}

int CLiquidDeTable::SlotCount() const { return m_variant == DeVariant::RoadH24 ? 3 : 2; }

// Turns a position in the table into the point's slot number. k must stay below SlotCount(), as
// the arrays are indexed without a check; for RoadH24, k = 1 gives slot 2.
int CLiquidDeTable::Slot(int k) const
{
    static const int road[] = {2, 3};
    static const int h24[] = {0, 2, 3};
    static const int water[] = {0, 1};
    switch (m_variant) {
    case DeVariant::Road:
        return road[k];
    case DeVariant::RoadH24:
        return h24[k];
    default:
        return water[k];
    }
}

void CLiquidDeTable::InitGrid(CSpread7* g) const
{
    const int cols = Columns();
    const bool water = m_variant == DeVariant::Water;
    // The R, FL and DE titles go in the lowest header row, which is the second for Water and the
    // third for the road variants.
    const long last = water ? SS_HEADER2 : SS_HEADER3;
    const long rows = water ? 2 : 3;
    g->SetReDraw(FALSE);
    g->SetMaxCols(cols);
    g->SetMaxRows(kDeTableRows);
    g->SetColHeaderRows(rows);
    g->SetSelBackColor(kDeTableSelBack);
    g->SetLockBackColor(kDeTableLockBack);
    g->SetRowHeight(SS_HEADER, 14);
    g->SetRowHeight(SS_HEADER2, water ? 40 : 14);
    if (!water)
        g->SetRowHeight(SS_HEADER3, 40);
    for (int c : {1, 2, 5})
        g->AddCellSpan(c, SS_HEADER, 1, rows);
    Text(g, 1, SS_HEADER, u"地層\nNo");
    Text(g, 2, SS_HEADER, u"境界");
    Text(g, 5, SS_HEADER, u"層厚\nHi\n(m)");
    g->AddCellSpan(3, SS_HEADER, 2, 1);
    Text(g, 3, SS_HEADER, u"深度");
    // With three header rows the two x titles must reach down over the third; with two they
    // already sit at the bottom.
    if (!water) {
        g->AddCellSpan(3, SS_HEADER2, 1, 2);
        g->AddCellSpan(4, SS_HEADER2, 1, 2);
    }
    Text(g, 3, SS_HEADER2, u"(地表)\nx\n(m)");
    Text(g, 4, SS_HEADER2, u"(調査)\nx\n(m)");
    auto group = [&](int col) {
        Text(g, col, last, kR);
        Text(g, col + 1, last, kFL);
        Text(g, col + 2, last, kDE);
    };
    switch (m_variant) {
    case DeVariant::Road:
        g->AddCellSpan(6, SS_HEADER, 6, 1);
        Text(g, 6, SS_HEADER, u"レベル2 地震動");
        g->AddCellSpan(6, SS_HEADER2, 3, 1);
        Text(g, 6, SS_HEADER2, u"タイプⅠ");
        g->AddCellSpan(9, SS_HEADER2, 3, 1);
        Text(g, 9, SS_HEADER2, u"タイプⅡ");
        group(6);
        group(9);
        g->AddCellSpan(12, SS_HEADER, 2, 2);
        Text(g, 12, SS_HEADER, u"低減係数\n(採用)");
        Text(g, 12, SS_HEADER3, u"レベル1\n地震動\nDE");
        Text(g, 13, SS_HEADER3, u"レベル2\n地震動\nDE");
        break;
    case DeVariant::RoadH24:
        g->AddCellSpan(6, SS_HEADER, 3, 2);
        Text(g, 6, SS_HEADER, u"レベル1 地震動");
        g->AddCellSpan(9, SS_HEADER, 7, 1);
        Text(g, 9, SS_HEADER, u"レベル2 地震動");
        g->AddCellSpan(9, SS_HEADER2, 3, 1);
        Text(g, 9, SS_HEADER2, u"タイプⅠ");
        g->AddCellSpan(12, SS_HEADER2, 3, 1);
        Text(g, 12, SS_HEADER2, u"タイプⅡ");
        group(6);
        group(9);
        group(12);
        g->AddCellSpan(15, SS_HEADER2, 1, 2);
        Text(g, 15, SS_HEADER2, u"低減\n係数\n(採用)");
        break;
    case DeVariant::Water:
        g->AddCellSpan(6, SS_HEADER, 3, 1);
        Text(g, 6, SS_HEADER, u"レベル1");
        g->AddCellSpan(9, SS_HEADER, 3, 1);
        Text(g, 9, SS_HEADER, u"レベル2");
        group(6);
        group(9);
        break;
    }
    // Widths in characters of the grid font; RoadH24 has narrower DE columns.
    const double road[] = {4, 5, 5, 6.5, 6.5, 6, 6.5, 6.5, 5.5, 6.5, 6.5, 5.5, 6.5, 6.5};
    // Index 0 is the row header. The array ends at column 13, so the bound keeps RoadH24 with its
    // 15 columns inside it.
    for (int c = 0; c <= std::min(cols, 13); ++c)
        g->SetColWidth(c == 0 ? SS_HEADER : c, road[c]);
    if (m_variant == DeVariant::RoadH24) {
        for (int c : {12, 13})
            g->SetColWidth(c, 6.5);
        // These are the three DE columns and the adopted one; 14 and 15 get their width nowhere
        // else.
        for (int c : {8, 11, 14, 15})
            g->SetColWidth(c, 5.5);
    }
    SprSetBlockLock(g, 1, 1, cols, kDeTableRows, true);
    g->SetReDraw(TRUE);
}

void CLiquidDeTable::Fill(CSpread7* g, CPrmAnapack& point, CDataRef* ref) const
{
    // The longest list sets the row count; a slot without results adds nothing.
    long n = 0;
    for (int k = 0; k < SlotCount(); ++k)
        if (const CPrmResultDE* de = point.pResDE(Slot(k)))
            n = std::max<long>(n, de->GetSizeAveSoil());
    g->SetReDraw(FALSE);
    // Added rows start unlocked, so the lock is laid again over the enlarged table.
    if (g->GetMaxRows() < n) {
        g->SetMaxRows(n);
        SprSetBlockLock(g, 1, 1, Columns(), n, true);
    }
    // Clears to the grid's last row, not to n, so that rows of a point with more layers do not
    // stay behind.
    SprClearRange(g, 1, 1, Columns(), g->GetMaxRows());
    for (long r = 1; r <= n; ++r) {
        // A slot whose list ends before this row keeps nullptr. With lists of 5 and 3 entries, row
        // 4 has an entry for the first slot and none for the second.
        const tagRESULTDE* entries[3] = {nullptr, nullptr, nullptr};
        for (int k = 0; k < SlotCount(); ++k)
            if (const CPrmResultDE* de = point.pResDE(Slot(k)); de && r - 1 < de->GetSizeAveSoil())
                entries[k] = de->GetAtAveSoil(int(r - 1));
        SetRowData(g, r, point, entries, ref);
    }
    g->SetReDraw(TRUE);
}

void CLiquidDeTable::SetRowData(
    CSpread7* g, long row, CPrmAnapack& point, const tagRESULTDE* const* entries, CDataRef* ref) const
{
    SprSetText(g, SS_HEADER, row, CString(QString::number(row)));
    // Name, depths and thickness come from the first slot that has the row, so the slots' lists
    // must run over the same layers in the same order.
    const tagRESULTDE* first = nullptr;
    for (int k = 0; k < SlotCount() && !first; ++k)
        first = entries[k];
    if (!first)
        return;
    // Layer names go in column 1, names of other kinds of row in the boundary column 2.
    SprSetText(g, first->kind == tagRESULTDE::kindLayer ? 1 : 2, row, first->name);
    SprSetDouble(g, 3, row, first->level, 3, CString());
    SprSetDouble(g, 4, row, first->depth, 3, CString());
    SprSetDouble(g, 5, row, first->interval, 3, CString(kBlank5));
    for (int k = 0; k < SlotCount(); ++k) {
        const tagRESULTDE* e = entries[k];
        if (!e)
            continue;
        // Matches the groups placed by InitGrid: k = 2 starts at column 12.
        const int col = 6 + 3 * k;
        SprSetDouble(g, col, row, e->R, 3, CString(kBlank5));
        SprSetDouble(g, col + 1, row, e->FL, 3, CString(kBlank5));
        // DE is coloured here where no adopted column follows for it: both Water slots and level 1
        // of RoadH24. The other slots stay plain because the colour goes to the adopted value.
        const bool own = m_variant == DeVariant::Water || (m_variant == DeVariant::RoadH24 && k == 0);
        if (own)
            SprSetTextColor(g, col + 2, row, DeColor(e->DE), e->DE.strValue);
        else
            SprSetText(g, col + 2, row, e->DE.strValue);
    }
    if (m_variant == DeVariant::Water)
        return;
    // Slot 2's result makes the decision for both types; without it the adopted columns stay
    // empty.
    const CPrmResultDE* typeI = point.pResDE(2);
    if (!typeI)
        return;
    // Entries are indexed by position, not slot number. Slots 2 and 3 are at 0 and 1 for Road, but
    // at 1 and 2 for RoadH24, where slot 0 comes first.
    const tagRESULTDE* t1 = entries[m_variant == DeVariant::Road ? 0 : 1];
    const tagRESULTDE* t2 = entries[m_variant == DeVariant::Road ? 1 : 2];
    auto adopted = [&](int col, int level) {
        const tagTYPEDE de = typeI->GetDecide(ref, level, t1, t2);
        SprSetTextColor(g, col, row, DeColor(de), de.strValue);
    };
    if (m_variant == DeVariant::Road) {
        adopted(12, 0);
        adopted(13, 1);
    } else if (t1 || t2) {
        // A RoadH24 row may exist in slot 0 alone, and then there is nothing to adopt. Road needs
        // no such test, since a row that got this far has t1 or t2.
        adopted(15, 1);
    }
}
