#pragma once
// The rows of a boring log that a table of the liquefaction report lists,
// with the table's page breaks.
#include "model/PrmBoring.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>

namespace report {

// The breaks of a table of `total` rows moved so that its last row never
// stands alone on a page: the break before it comes one row earlier, and
// the head of the last page stands over two rows.
template <class BreaksAt> auto KeepingLastTwo(int total, BreaksAt breaksAt)
{
    return [total, breaksAt](int listed) {
        if (total > 2 && listed == total - 1 && breaksAt(listed))
            return false;
        if (total > 2 && listed == total - 2 && breaksAt(total - 1))
            return true;
        return breaksAt(listed);
    };
}

// Visits the rows of `rows` that are not deeper than maxDepth, in order.
// Before a row at which breaksAt(listed) holds, listed being the rows
// counted so far, pageBreak(listed) runs. row(i, boring, listed, wordRow)
// gets the row's index in the log, the row, the count before it and its row
// in a Word table, which counts from the row of the last break on and, as
// those tables do, counts the rows left out too. A row body that returns
// false leaves its row uncounted. When every row within the depth is
// listed, the last one never stands alone on a page (KeepingLastTwo).
template <class Rows, class BreaksAt, class PageBreak, class Row>
void ListBoringRows(const Rows& rows, double maxDepth, BreaksAt breaksAt, PageBreak pageBreak, Row row)
{
    // The rows a table lists are known beforehand only when each row within
    // the depth is listed.
    constexpr bool everyRow = std::is_void_v<std::invoke_result_t<Row&, int, const tagBORING&, int, int>>;
    int total = 0;
    for (int i = 0; everyRow && i < rows.GetSize(); ++i)
        total += rows.GetAt(i)->depth > maxDepth ? 0 : 1;
    const auto breaks = KeepingLastTwo(total, breaksAt);
    int listed = 0;
    int first = 0;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const tagBORING& b = *rows.GetAt(i);
        if (b.depth > maxDepth)
            continue;
        if (breaks(listed)) {
            pageBreak(listed);
            first = i;
        }
        if constexpr (everyRow) {
            row(i, b, listed, i - first);
            ++listed;
        } else if (row(i, b, listed, i - first)) {
            ++listed;
        }
    }
}

// The breaks of a table of `rows` rows a page: before every rows-th row but
// the first.
inline auto BreakEvery(int rows)
{
    return [rows](int listed) { return listed != 0 && listed % rows == 0; };
}

// A table that follows its section's heading and formulas on their page
// has room there for 40 of the 45 rows a page holds.
constexpr int kRowsBelowHeading = 40;

// The breaks of a table that starts below its section's heading: `first`
// rows on that page, then `rows` a page.
inline auto BreakEvery(int first, int rows)
{
    return [first, rows](int listed) { return listed == first || (listed > first && (listed - first) % rows == 0); };
}

// The same with the page breaking before the rows counted in `breaks`.
template <class Rows, class PageBreak, class Row>
void ListBoringRows(const Rows& rows, double maxDepth, std::initializer_list<int> breaks, PageBreak pageBreak, Row row)
{
    ListBoringRows(
        rows, maxDepth,
        [breaks](int listed) { return std::find(breaks.begin(), breaks.end(), listed) != breaks.end(); }, pageBreak,
        row);
}

} // namespace report
