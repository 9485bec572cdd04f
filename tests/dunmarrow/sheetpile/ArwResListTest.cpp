/*
 * Checks the result rows of the wall: the search for extremes, the insertion by depth and the
 * comparison. The searches by value and by pointer pick the same row, but the value is rounded for
 * output. The last test covers the offset and comparison of the value record.
 */
#include "countermeasure/sheetpile/ArwResList.h"
#include "countermeasure/sheetpile/ArwResValue.h"

#include <gtest/gtest.h>

TEST(ArwResList, Maxima)
{
    CPrmMesArwResList list;
    double v = 0;
    int i = 0;
    list.GetMaxY(v, i);
    EXPECT_EQ(v, BLANK_DOUBLE);
    EXPECT_EQ(i, BLANK_INT);
    EXPECT_EQ(list.GetMaxM(), nullptr);

    for (int k = 0; k < 3; ++k)
        list.AddNew()->y = 0;
    EXPECT_EQ(list.GetMaxY(), nullptr); // zero displacements never count

    list.GetAt(1)->y = -12.34;
    list.GetAt(2)->y = 12.34;
    list.GetAt(0)->M = 5.556;
    list.GetAt(2)->M = -5.556;
    list.GetMaxY(v, i);
    // The size decides and the sign is kept. Of two equal sizes the first row wins. y is rounded
    // to one decimal, M to two.
    EXPECT_DOUBLE_EQ(v, -12.3);
    EXPECT_EQ(i, 1);
    list.GetMaxM(v, i);
    EXPECT_DOUBLE_EQ(v, 5.56);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(list.GetMaxY(), list.GetAt(1));
}

TEST(ArwResList, InsertByDepth)
{
    CPrmMesArwResList list;
    for (double z : {1.0, 2.0, 3.0})
        list.AddNew()->Z = z;
    // 2.0005 counts as the depth 2.0 that is already there, so no row is made.
    EXPECT_EQ(list.InsertZAtNew(2.0005), nullptr);
    tagMARW_RESLIST* r = list.InsertZAtNew(2.5);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(list.GetAt(2), r);
    EXPECT_EQ(r->Z, BLANK_DOUBLE); // the caller fills it
    EXPECT_EQ(r->upperEnd, 1);
    const tagMARW_RESLIST* last = list.InsertZAtNew(9);
    EXPECT_EQ(last, list.GetAt(4));
    const tagMARW_RESLIST* byGZ = list.InsertGZAtNew(0); // no row has a GZ yet: appended
    EXPECT_EQ(byGZ, list.GetAt(5));

    CPrmMesArwResList copy(list);
    EXPECT_TRUE(copy == list);
    copy.GetAt(1)->upperEnd = 0; // the end flag does not count
    EXPECT_TRUE(copy == list);
    copy.GetAt(1)->S = 1;
    EXPECT_TRUE(copy != list);
}

TEST(ArwResValue, DrawOffsetAndCompare)
{
    CPrmMesArwResValue v;
    v.la = -0.5;
    v.lb = 1.0;
    // The negative la takes nothing off: the result is 1.0, not the sum 0.5.
    EXPECT_EQ(v.GetDrawOfsY(), 1.0);
    CPrmMesArwResValue w(v);
    EXPECT_TRUE(w == v);
    w.deltaText = u"OK";
    EXPECT_TRUE(w != v);
    w.Init();
    EXPECT_EQ(w.la, BLANK_DOUBLE);
    EXPECT_EQ(w.deltaText, CString());
}
