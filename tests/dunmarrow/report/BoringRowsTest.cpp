// The rows a table of the liquefaction report lists: the depth limit, the
// page breaks by the rows counted, and the Word table's row numbers, which
// restart at a break and count the rows left out.
#include "model/PrmBoring.h"
#include "report/liquefaction/BoringRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A log with the given depths, top first.
void BoringRowsLog(CPrmBoring& log, std::initializer_list<double> depths)
{
    for (double d : depths)
        log.AddNew()->depth = d;
}

} // namespace

TEST(BoringRows, ListsDownToTheDepthAndBreaksBeforeTheCountedRows)
{
    CPrmBoring log;
    // Row 2 is deeper than the limit (an unsorted log); rows 6 and 7 below
    // it; row 8 at the limit.
    BoringRowsLog(log, {1, 2, 9, 3, 4, 5, 8, 9, 5});
    std::string seen;
    report::ListBoringRows(
        log, 5.0, {3, 4}, [&](int listed) { seen += "|" + std::to_string(listed); },
        [&](int i, const tagBORING& row, int listed, int wordRow) {
            EXPECT_EQ(row.depth, log.GetAt(i)->depth);
            seen += " " + std::to_string(i) + ":" + std::to_string(listed) + ":" + std::to_string(wordRow);
        });
    // Index in the log : rows counted before : row of the Word table.
    EXPECT_EQ(seen, " 0:0:0 1:1:1 3:2:3|3 4:3:0|4 5:4:0 8:5:3");
}

TEST(BoringRows, ARowLeftUncountedMovesTheBreakButKeepsItsWordRow)
{
    CPrmBoring log;
    BoringRowsLog(log, {1, 2, 3, 4, 5});
    std::string seen;
    report::ListBoringRows(
        log, 10.0, report::BreakEvery(2), [&](int listed) { seen += "|" + std::to_string(listed); },
        [&](int i, const tagBORING&, int listed, int wordRow) {
            seen += " " + std::to_string(i) + ":" + std::to_string(listed) + ":" + std::to_string(wordRow);
            return i != 1; // row 1 has nothing to list
        });
    EXPECT_EQ(seen, " 0:0:0 1:1:1 2:1:2|2 3:2:0 4:3:1");
}

// The last row never stands alone on a page: seven rows three a page give
// 3, 2 and 2; six give 3 and 3 as they are; with a row past the depth
// limit the rows listed count, not the log's.
TEST(BoringRows, TheLastRowNeverStandsAlone)
{
    struct Case
    {
        std::initializer_list<double> depths;
        std::string pages;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, "0 1 2|3 4|5 6"},
        {{1, 2, 3, 4, 5, 6}, "0 1 2|3 4 5"},
        {{1, 2, 3, 4, 5, 6, 7, 99}, "0 1 2|3 4|5 6"},
    };
    for (const Case& c : cases) {
        CPrmBoring log;
        BoringRowsLog(log, c.depths);
        std::string seen;
        report::ListBoringRows(
            log, 10.0, report::BreakEvery(3), [&](int) { seen += "|"; },
            [&](int i, const tagBORING&, int, int) {
                seen += (seen.empty() || seen.back() == '|' ? "" : " ") + std::to_string(i);
            });
        EXPECT_EQ(seen, c.pages);
    }
}
