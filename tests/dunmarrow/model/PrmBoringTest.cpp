/*
 * Pins down how a boring log interpolates and averages N over depth, how rows are found from a
 * depth, and how logs and laboratory test rows are compared, checked and archived. Most log tests
 * start from the same four-row log built by Log(), in which one row has no N, so that both the
 * skipping of blanks and the plain depth look-ups can be seen. Archive tests write bytes in
 * memory, either through Store or by hand in an older layout, and read them back through Load.
 */
#include "model/PrmBoring.h"
#include "model/PrmTest.h"

#include "RecordArchive.h"

#include <gtest/gtest.h>

using recordarchive::kCurrentVersion;

namespace {

// Test points at 1, 2 and 3 m; the row at 2.5 m has no design N and does not count.
CPrmBoring Log()
{
    // NInspect and N get the same value here, so a test that needs to tell them apart changes one
    // of them afterwards.
    CPrmBoring log;
    const double rows[][2] = {{1.0, 4.0}, {2.0, 10.0}, {2.5, BLANK_DOUBLE}, {3.0, 20.0}};
    for (const auto& r : rows) {
        tagBORING* row = log.AddNew();
        row->depth = r[0];
        row->NInspect = r[1];
        row->N = r[1];
    }
    return log;
}

} // namespace

TEST(PrmBoring, DesignNByDepth)
{
    // The two index results name the rows used for interpolation, with -1 on a side that has none.
    // At 2.75 the rows are 1 and 3, since row 2 has no N: 10 + 0.75 * (20 - 10) = 17.5. A depth
    // within a tiny distance of a point counts as that point, and both indexes then name it.
    const CPrmBoring log = Log();
    struct Case
    {
        double x;
        int upper, lower;
        double n;
    } const cases[] = {
        {1.5, 0, 1, 7.0}, // between two points: interpolated
        {0.5, -1, 0, 4.0}, // above the first point
        {4.0, 3, -1, 20.0}, // below the last point
        {2.0, 1, 1, 10.0}, // at a point
        {2.75, 1, 3, 17.5}, // the row without N is passed over
        {3.0 + 5e-14, 3, 3, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Starting at 99, which is no row of this log, shows that both indexes are written in each
        // case, including the -1 results.
        int upper = 99, lower = 99;
        EXPECT_DOUBLE_EQ(log.GetPosN(c.x, upper, lower), c.n);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
        // The offset is taken off the depth before the look-up, so shifting both by 1.0 must give
        // the same N.
        EXPECT_DOUBLE_EQ(log.GetPosNOffset(1.0, c.x + 1.0), c.n);
    }
    int upper = 0, lower = 0;
    EXPECT_EQ(CPrmBoring().GetPosN(1.0, upper, lower), BLANK_DOUBLE);
    EXPECT_EQ(upper, -1);
    EXPECT_EQ(lower, -1);
}

TEST(PrmBoring, AverageNOverADepthRange)
{
    // The average is the area under the interpolated N line divided by the length of the range.
    // For 1.5 to 4.0 the parts are 0.5 * 8.5 = 4.25, then 1.0 * 15 = 15, then 1.0 * 20 = 20, and
    // 39.25 / 2.5 = 15.7. A range of zero length has nothing to divide by and takes the value at
    // that depth.
    const CPrmBoring log = Log();
    struct Case
    {
        double top, bottom, n;
    } const cases[] = {
        {1.2, 1.8, 7.0}, // inside one pair of points: mean of the ends
        {1.1, 1.25, 5.1}, // (4.6 + 5.5) / 2 rounded to 0.1
        {0.0, 2.0, 5.5}, // above the first point counts with N at the top
        {1.5, 4.0, 15.7}, // below the last point counts with N at the bottom
        {1.5, 1.5, 7.0}, // a single depth
        {5.0, 6.0, 20.0}, // entirely below the log
        {-1.0, 0.5, 4.0}, // entirely above the log
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        EXPECT_DOUBLE_EQ(log.GetAveN(c.top, c.bottom), c.n);
        // A negative offset works the same way: top - 0.5 minus -0.5 is top again.
        EXPECT_DOUBLE_EQ(log.GetAveNOffset(-0.5, c.top - 0.5, c.bottom - 0.5), c.n);
    }
    EXPECT_EQ(CPrmBoring().GetAveN(0.0, 3.0), BLANK_DOUBLE);
}

TEST(PrmBoring, DepthLookUps)
{
    // Here a row stands for the interval that ends at its depth, and the row at 2.5 m counts
    // although it has no N. A depth up to about half a millimetre below a row still belongs to it:
    // 2.0004 gives row 1, 2.0006 gives row 2.
    const CPrmBoring log = Log();
    EXPECT_EQ(log.IndexFromDepth(-0.1), -1);
    EXPECT_EQ(log.IndexFromDepth(2.0004), 1);
    EXPECT_EQ(log.IndexFromDepth(2.0006), 2);
    EXPECT_EQ(log.IndexFromDepth(3.1), -1);
    int index = 0;
    // The step starts from the row that holds the depth. 2.0004 belongs to row 1, so the next one
    // is row 2 at 2.5; after the last row the index becomes -1.
    EXPECT_DOUBLE_EQ(log.NextDepth(index, 2.0004), 2.5);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(log.NextDepth(index, 3.0), BLANK_DOUBLE);
    EXPECT_EQ(index, -1);

    EXPECT_EQ(log.IndexFromDepthUpper(-1.0), -1);
    EXPECT_EQ(log.IndexFromDepthUpper(1.5), 1);
    // Unlike IndexFromDepth, a depth below the log gives the last row instead of -1.
    EXPECT_EQ(log.IndexFromDepthUpper(9.0), 3);
    // This look-up goes by the top of the interval: row 2 starts where row 1 ends, at 2.0, and no
    // row starts at 3.0.
    EXPECT_EQ(log.IndexFromTopDepth(2.0), 2);
    EXPECT_EQ(log.IndexFromTopDepth(3.0), -1);

    // The height is measured from the top of the interval that holds the depth, and the first
    // interval starts at 0: 0.4 - 0 = 0.4 and 1.5 - 1.0 = 0.5.
    EXPECT_DOUBLE_EQ(log.UpperHeight(0.4), 0.4);
    EXPECT_DOUBLE_EQ(log.UpperHeight(1.5), 0.5);
    EXPECT_EQ(log.UpperHeight(9.0), BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(log.Height(3), 0.5);
    EXPECT_EQ(log.Height(4), BLANK_DOUBLE);
}

TEST(PrmBoring, JudgedFlagsAndNecessity)
{
    CPrmBoring log = Log();
    log.FillNecessity(8, false, true);
    for (int i = 0; i < log.GetSize(); ++i) {
        EXPECT_EQ(log.GetAt(i)->ness, 8);
        EXPECT_EQ(log.GetAt(i)->bJudge, 1);
    }
    log.GetAt(0)->bJudge = 0;
    // With these arguments the judged flags stay as they are: row 0 keeps its 0 and row 1 its 1,
    // while the necessity of row 1 changes to 13.
    log.FillNecessity(13, true, false);
    EXPECT_EQ(log.GetAt(0)->bJudge, 0);
    EXPECT_EQ(log.GetAt(1)->bJudge, 1);
    EXPECT_EQ(log.GetAt(1)->ness, 13);

    // Flags go to the rows of this log that hold the other log's depths.
    CPrmBoring other;
    // 1.9 lies in the interval that ends at 2.0, so its flag goes to row 1 and replaces the 1 set
    // there. 7.0 is below the target log and has to be passed over.
    other.AddNew()->depth = 1.9;
    other.AddNew()->depth = 7.0;
    CPrmBoring target = Log();
    target.GetAt(1)->bJudge = 1;
    target.CopyFrag(other);
    EXPECT_EQ(target.GetAt(1)->bJudge, 0);

    EXPECT_EQ(CPrmBoring::MakeNessString(0), CString(u"条件不足"));
    EXPECT_EQ(CPrmBoring::MakeNessString(10), CString(u"なし(FC>35, Ip>15, Co>10)"));
    EXPECT_EQ(CPrmBoring::MakeNessString(13), CString(u"判定が必要"));
    EXPECT_EQ(CPrmBoring::MakeNessString(14), CString(u"未対応の必要性"));
    EXPECT_EQ(CPrmBoring::MakeNessString(-1), CString(u"未対応の必要性"));
}

TEST(PrmBoring, ComparisonAndValidity)
{
    const CPrmBoring log = Log();
    CPrmBoring copy;
    copy.Copy(log);
    // The soil index and the PL terms do not take part in the comparison, but the thickness does.
    copy.GetAt(0)->soilIndex = 4;
    copy.GetAt(0)->PLi[2] = 1.0;
    EXPECT_TRUE(copy.IsSame(log));
    copy.GetAt(0)->thickness = 0.5;
    EXPECT_FALSE(copy.IsSame(log));

    EXPECT_FALSE(log.IsValid()); // the row at 2.5 m has no N
    copy.Copy(log);
    copy.RemoveAt(2);
    EXPECT_TRUE(copy.IsValid());
    // A missing NInspect alone makes the log invalid, even where N is present.
    copy.GetAt(0)->NInspect = BLANK_DOUBLE;
    EXPECT_FALSE(copy.IsValid());
}

TEST(PrmBoring, ArchiveRoundTripAndOlderVersions)
{
    CPrmBoring log = Log();
    tagBORING* row = log.GetAt(1);
    row->NInspect = 12.0;
    row->bJudge = 1;
    row->soilIndex = 2;
    row->ness = 13;
    row->thickness = 0.75;
    row->bImproved = 1;
    for (int k = 0; k < 4; ++k) {
        row->PLi[k] = 1.0 + k;
        row->PLinc[k] = 0.1 * k;
    }
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { log.Store(ar, kCurrentVersion); });
    CPrmBoring loaded;
    // The row added beforehand must be gone after loading, since Load replaces the rows and does
    // not append to them.
    loaded.AddNew();
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { loaded.Load(ar, kCurrentVersion); }));
    EXPECT_TRUE(loaded.IsSame(log));
    EXPECT_EQ(loaded.GetAt(1)->bImproved, 0); // not stored
    // IsSame ignores some stored fields, such as soilIndex and PLi, so storing again and comparing
    // the bytes is what covers them.
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { loaded.Store(ar, kCurrentVersion); }), bytes);

    // Before version 52 N values were integers (INT_MIN for none) and the
    // judged flag, necessity and Wi were not stored; before 41 no PL terms.
    for (int version : {51, 40}) {
        SCOPED_TRACE(version);
        const QByteArray old = testsupport::StoreBytes([&](CArchive& ar) {
            // The layout is the row count, then for each row the depth, NInspect, N and soil
            // index. The casts fix the width of each number, and Load would lose its place in the
            // stream with another width.
            ar << int32_t(2);
            ar << 1.0 << int32_t(5) << int32_t(INT_MIN) << int32_t(0);
            if (version >= 41)
                for (int k = 0; k < 8; ++k)
                    ar << 0.5;
            ar << 2.0 << int32_t(INT_MIN) << int32_t(7) << int32_t(1);
            if (version >= 41)
                for (int k = 0; k < 8; ++k)
                    ar << 0.5;
        });
        CPrmBoring oldLog;
        EXPECT_TRUE(testsupport::LoadBytes(old, [&](CArchive& ar) { oldLog.Load(ar, version); }));
        ASSERT_EQ(oldLog.GetSize(), 2);
        EXPECT_EQ(oldLog.GetAt(0)->NInspect, 5.0);
        EXPECT_EQ(oldLog.GetAt(0)->N, BLANK_DOUBLE);
        EXPECT_EQ(oldLog.GetAt(1)->NInspect, BLANK_DOUBLE);
        EXPECT_EQ(oldLog.GetAt(1)->N, 7.0);
        EXPECT_EQ(oldLog.GetAt(1)->soilIndex, 1);
        EXPECT_EQ(oldLog.GetAt(1)->bJudge, 0);
        EXPECT_EQ(oldLog.GetAt(1)->ness, 0);
        EXPECT_EQ(oldLog.GetAt(1)->thickness, BLANK_DOUBLE);
        EXPECT_EQ(oldLog.GetAt(1)->PLi[3], version >= 41 ? 0.5 : BLANK_DOUBLE);
    }

    EXPECT_THROW(
        testsupport::LoadBytes(bytes.left(bytes.size() - 1), [&](CArchive& ar) { loaded.Load(ar, kCurrentVersion); }),
        CArchiveException);
    // A load that fails part way must leave the previous rows in place.
    EXPECT_TRUE(loaded.IsSame(log));
}

TEST(PrmTest, ValuesOfTheIntervalThatHoldsADepth)
{
    // A row's values hold from the row above down to its own depth, so 3.0 reads the row at 4.0.
    // The columns get different numbers (40, 5, 6, 7 and 8 in that row), so an accessor that reads
    // the wrong one fails.
    CPrmTest tests;
    for (double depth : {2.0, 4.0}) {
        tagTEST* row = tests.AddNew();
        row->depth = depth;
        row->FC = depth * 10;
        row->Cc = depth + 1;
        row->Ip = depth + 2;
        row->D50 = depth + 3;
        row->D10 = depth + 4;
    }
    EXPECT_EQ(tests.FC(1.0), 20.0);
    EXPECT_EQ(tests.FC(2.0004), 20.0);
    EXPECT_EQ(tests.FC(3.0), 40.0);
    EXPECT_EQ(tests.Cc(3.0), 5.0);
    EXPECT_EQ(tests.Ip(3.0), 6.0);
    EXPECT_EQ(tests.D50(3.0), 7.0);
    EXPECT_EQ(tests.D10(3.0), 8.0);
    EXPECT_EQ(tests.FC(4.1), BLANK_DOUBLE);
    EXPECT_EQ(tests.FC(-0.5), BLANK_DOUBLE);
    EXPECT_EQ(tests.GetAtDepth(4.1), nullptr);

    // IsDepth is stricter than the value look-ups: 2.0002 is no longer a row depth, while FC above
    // still accepts 2.0004 for the row at 2.0.
    EXPECT_TRUE(tests.IsDepth(2.00005));
    EXPECT_FALSE(tests.IsDepth(2.0002));
    EXPECT_TRUE(tests.IsAllAuto());
    EXPECT_FALSE(tests.IsValid()); // RL missing
    for (int i = 0; i < 2; ++i)
        tests.GetAt(i)->RL = 0.3;
    EXPECT_TRUE(tests.IsValid());
    tests.GetAt(1)->bInpRL = 1;
    EXPECT_FALSE(tests.IsAllAuto());

    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { tests.Store(ar, kCurrentVersion); });
    CPrmTest loaded;
    // Bytes stored for the current version are read as version 30 and must give the same rows, so
    // the layout of these rows has to be the same for both.
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { loaded.Load(ar, 30); }));
    EXPECT_TRUE(loaded.IsSame(tests));
    loaded.GetAt(0)->D10 = 1.0;
    EXPECT_FALSE(loaded.IsSame(tests));
}
