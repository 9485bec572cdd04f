/*
 * One routine builds the frame of a grid from a list of column widths and a list of heading
 * groups, and the exported functions supply those lists. The number of widths is the number of
 * columns, and groups name their columns counted from 1. Putting in or taking out a column
 * therefore also means moving the groups behind it.
 */
#include "dialogs/reference/RefSoilGridLayout.h"

#include "framework/ui/grid/Spread7.h"
#include "stage/SpreadHelpers.h"

#include <initializer_list>
#include <vector>

namespace {

// A heading over columns col..col + cols - 1 of the first header row.
struct Group
{
    long col;
    long cols;
    const char16_t* text;
};

void Layout(CSpread7* g, std::initializer_list<double> widths, std::initializer_list<Group> groups)
{
    const long n = long(widths.size());
    g->SetMaxCols(n);
    g->SetColHeaderRows(2);
    g->SetRowHeaderCols(1);
    g->SetRowHeight(SS_HEADER, 18);
    g->SetRowHeight(SS_HEADER2, 52);
    long c = 1;
    for (double w : widths)
        g->SetColWidth(c++, w);
    // Slot 0 stays unused, so the 1-based column number is the index.
    std::vector<bool> grouped(size_t(n) + 1, false);
    for (const Group& group : groups) {
        // A null text only skips the heading; the span below is still made.
        if (group.text)
            SprSetText(g, group.col, SS_HEADER, CString(group.text));
        if (group.cols > 1)
            g->AddCellSpan(group.col, SS_HEADER, group.cols, 1);
        for (long i = group.col; i < group.col + group.cols && i <= n; ++i)
            grouped[size_t(i)] = true;
    }
    // With 13 columns and groups over 4-5 and 11-12, columns 1-3, 6-10 and 13 get the two-row
    // span.
    for (long col = 1; col <= n; ++col)
        if (!grouped[size_t(col)])
            g->AddCellSpan(col, SS_HEADER, 1, 2);
    SprSetBlockLock(g, SS_ALL, SS_ALL, SS_ALL, SS_ALL, true);
}

} // namespace

void RefLayoutExmGrid(CSpread7* g)
{
    Layout(g, {6, 4, 5, 7, 7, 7, 6, 8, 8, 8, 6, 6, 8}, {{4, 2, nullptr}, {11, 2, nullptr}});
}

void RefLayoutDetailGrid(CSpread7* g)
{
    Layout(g, {6, 4, 5, 7, 7, 7, 6, 9, 9, 9, 6, 7, 7, 7, 7, 7, 7, 9, 9},
        {{4, 2, nullptr}, {9, 2, nullptr}, {14, 2, u"補正係数"}});
    // The group over 14 and 15 takes up the first header row only, which leaves the second free
    // for these two.
    SprSetText(g, 14, SS_HEADER2, CString(u"c1"));
    SprSetText(g, 15, SS_HEADER2, CString(u"c2"));
}

void RefLayoutExmResultGrid(CSpread7* g)
{
    Layout(g, {6, 4, 5, 7, 7, 7, 8, 8, 8, 8, 6, 6, 8, 8, 8, 7},
        {{4, 2, nullptr}, {11, 2, u"有効層厚"}, {14, 3, u"改良後"}});
}

void RefLayoutChikanGrid(CSpread7* g)
{
    Layout(g, {6, 4, 5, 7, 7, 8, 8, 8, 8, 6, 6, 6, 8, 6, 8, 9, 8, 6, 7},
        {{4, 2, nullptr}, {6, 2, u"N値"}, {11, 2, u"間隙比"}, {13, 2, u"改良前"}, {15, 4, u"改良後"}});
}
