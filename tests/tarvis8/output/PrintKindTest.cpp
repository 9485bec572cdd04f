// The report kind of a case view's state, as one table.
#include "view/PrintKind.h"

#include <gtest/gtest.h>

// Rows carry both the state and the expected kind, so a new mode or a changed precedence needs
// only a row here.
TEST(PrintKindTest, KindOfEveryState)
{
    struct Row
    {
        int mode;
        // At mode -1 results outrank ponded: both set give 10, not 11. Reply is set in one row
        // only, where it turns mode 16 from 18 to 10.
        bool results, ponded, reply;
        int kind;
    };
    // Kind follows no single offset from mode: modes 0 to 4 give mode + 1, 10 to 15 give mode + 2,
    // and 18 shares 17 with mode 15.
    const Row rows[] = {
        {-1, false, false, false, 0},
        {-1, true, false, false, 10},
        {-1, false, true, false, 11},
        {-1, true, true, false, 10},
        {0, false, false, false, 1},
        {1, false, false, false, 2},
        {2, false, false, false, 3},
        {3, false, false, false, 4},
        {4, false, false, false, 5},
        {5, false, false, false, 7},
        {6, false, false, false, 0}, // kind 6 never comes
        {6, true, false, false, 10},
        {7, false, false, false, 8},
        {8, false, false, false, 9},
        {9, false, true, false, 11},
        {10, false, false, false, 12},
        {11, false, false, false, 13},
        {12, false, false, false, 14},
        {13, false, false, false, 15},
        {14, false, false, false, 16},
        {15, false, false, false, 17},
        {18, false, false, false, 17},
        {16, false, false, true, 10},
        {16, false, false, false, 18},
        {16, true, true, false, 18}, // the mode's own kind comes first
        {17, false, false, false, 0},
        {22, false, false, false, 10},
        {24, false, false, false, 10},
        {23, false, false, false, 19},
        {23, false, true, false, 11},
        {23, true, false, false, 10},
        {25, false, false, false, 0},
    };
    // The braces fill the argument by position, so swapping two of the bools would still compile.
    // EXPECT lets the remaining rows run after a mismatch, and the message names the row's state
    // because every row fails at the same source line.
    for (const Row& r : rows)
        EXPECT_EQ(PrintKindOf({r.mode, r.results, r.ponded, r.reply}), r.kind)
            << "mode " << r.mode << " results " << r.results << " ponded " << r.ponded << " reply " << r.reply;
}
