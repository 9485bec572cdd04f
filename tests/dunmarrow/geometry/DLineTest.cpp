/*
 * Checks the segment types CDLineM and CDLine and the list CDLineMArray. A CDLineM holds a start
 * point and a vector rather than two end points, and the end, middle, normal and coordinate
 * lookups are worked out from those. The tests pin down where the two segment types part ways,
 * chiefly on zero or tiny lengths, and how unset points and blank coordinates pass through.
 * Archive tests store into a byte array and load it back, fixing the record layout as well as the
 * values.
 */
#include "common/ArchiveBytes.h"
#include "geometry/DLine.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// Failures are reported at these lines and not at the caller's, so the coordinates in the message
// are the clue to which call failed.
void ExpectPoint(const CDPointM& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
}

} // namespace

TEST(DLineM, DerivedPointsOfASegment)
{
    CDLineM l(CDPointM(0, 0), CDPointM(3, 4));
    ExpectPoint(l.vector, 3, 4);
    ExpectPoint(l.GetEndPoint(), 3, 4);
    EXPECT_DOUBLE_EQ(l.GetLength(), 5);
    ExpectPoint(l.GetMiddlePoint(), 1.5, 2);
    // The distance is measured from the start along the direction and is not limited to the
    // segment: 10 is twice the length 5 and gives (6, 8), while a negative distance goes back
    // behind the start.
    ExpectPoint(l.GetDistancePoint(10), 6, 8);
    ExpectPoint(l.GetDistancePoint(-5), -3, -4);
    ExpectPoint(l.GetParameterPoint(0.5), 1.5, 2);

    CDLineM h(CDPointM(0, 0), CDPointM(2, 0));
    // The normal starts at the given point, which need not lie on the line, and its vector has
    // length 1: (2, 0) turned a quarter left becomes (0, 1).
    CDLineM n = h.GetNormalLines(CDPointM(5, 5));
    ExpectPoint(n.start, 5, 5);
    ExpectPoint(n.vector, 0, 1);
}

TEST(DLineM, SetLinePointKeepsStartFlagAndIgnoresUnsetPoints)
{
    CDPointM a(1, 1);
    a.flag = 7;
    CDPointM b(2, 3);
    b.flag = 9;
    CDLineM l(a, b);
    EXPECT_EQ(l.start.flag, 7);
    // The end point's flag 9 does not pass into the vector.
    EXPECT_EQ(l.vector.flag, 0);

    // An unset start makes the whole call do nothing; the valid end (9, 9) is not taken either.
    l.SetLinePoint(CDPointM(), CDPointM(9, 9));
    ExpectPoint(l.start, 1, 1);
    ExpectPoint(l.vector, 1, 2);
    // An unset end still moves the start but keeps the vector, so the segment is shifted and now
    // ends at (6, 7).
    l.SetLinePoint(CDPointM(5, 5), CDPointM());
    ExpectPoint(l.start, 5, 5);
    ExpectPoint(l.vector, 1, 2);

    // The pointer constructor takes coordinates only.
    CDLineM p(&a, &b);
    EXPECT_EQ(p.start.flag, 0);
}

TEST(DLine, ZeroLengthSegmentsDifferBetweenTheTypes)
{
    // A CDLineM without length is invalid and has no middle or normal, yet length, angle and end
    // point still give usable answers.
    CDLineM m(CDPointM(1, 1), CDPointM(1, 1));
    EXPECT_FALSE(m.IsValid());
    EXPECT_EQ(m.GetLength(), 0);
    EXPECT_EQ(m.GetAngle(), 0);
    ExpectPoint(m.GetEndPoint(), 1, 1);
    EXPECT_FALSE(m.GetMiddlePoint().IsValid());
    EXPECT_FALSE(m.GetNormalLines(CDPointM(0, 0)).start.IsValid());

    CDLine d(CDPoint(1, 1), CDPoint(1, 1));
    // CDLine counts as valid even without length, so IsValid() on it does not promise a direction.
    EXPECT_TRUE(d.IsValid());
    EXPECT_EQ(d.GetLength(), 0);
    EXPECT_EQ(d.GetAngle(), 0);
    // No direction: nothing to walk along or to turn.
    EXPECT_FALSE(d.GetDistancePoint(1).IsValid());
    EXPECT_FALSE(d.GetNormalLines(CDPoint(0, 0)).IsValid());

    CDLine shortLine(CDPoint(0, 0), CDPoint(5e-6, 0));
    // CDLine reports lengths this small as 0, while CDLineM reports the same 5e-6 as it is.
    EXPECT_EQ(shortLine.GetLength(), 0);
    CDLineM shortM(CDPointM(0, 0), CDPointM(5e-6, 0));
    EXPECT_DOUBLE_EQ(shortM.GetLength(), 5e-6);
}

// A segment is valid from a length of NEAREQUAL() on; the test takes the
// root only near that length, and must answer as the length itself does.
TEST(DLineM, ValidFromALengthOfNearEqual)
{
    const double nan = std::nan("");
    // The lengths crowd around 1e-9, including its two neighbouring doubles, because a shortcut
    // would go wrong there first. Infinity and NaN must also give the same answer as the length.
    for (double len : {0.0, 1e-12, 4.9e-10, 5.1e-10, 9.999999e-10, std::nextafter(1e-9, 0.0), 1e-9,
             std::nextafter(1e-9, 1.0), 1.0000001e-9, 1.99e-9, 2.01e-9, 1.0, HUGE_VAL, nan}) {
        for (double angle : {0.0, 0.3, 1.0, M_PI / 2}) {
            const CDLineM l(CDPointM(5, -2), CDPointM(5 + len * std::cos(angle), -2 + len * std::sin(angle)));
            CDLineM m;
            // Near 5 doubles are about 9e-16 apart, so the vector taken from two end points is
            // slightly rounded. Setting it directly keeps the tiny lengths as intended, and both
            // forms are checked.
            m.SetLineVector(CDPointM(5, -2), CDPointM(len * std::cos(angle), len * std::sin(angle)));
            const CDLineM* lines[] = {&l, &m};
            for (const CDLineM* line : lines)
                EXPECT_EQ(line->IsValid(), line->vector.GetVecSize() > 0) << len << " " << angle;
        }
    }
}

// The angle must come from the signs of both components, as the slope alone can't tell (1, 0) from
// (-1, 0). Directions below the axis give negative angles, and straight left gives +pi.
TEST(DLine, AnglesCoverTheWholeTurn)
{
    struct Case
    {
        double x, y, angle;
    } cases[] = {{1, 0, 0}, {-1, 0, M_PI}, {0, -1, -M_PI / 2}, {0, 1, M_PI / 2}, {-1, -1, -3 * M_PI / 4}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CDLineM(CDPointM(0, 0), CDPointM(c.x, c.y)).GetAngle(), c.angle, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(CDLine(CDPoint(0, 0), CDPoint(c.x, c.y)).GetAngle(), c.angle, 1e-12) << c.x << "," << c.y;
    }
}

TEST(DLine, CoordinatesOnTheLine)
{
    CDLineM l(CDPointM(0, 0), CDPointM(2, 4));
    EXPECT_DOUBLE_EQ(l.GetX(3), 1.5);
    EXPECT_DOUBLE_EQ(l.GetY(-1), -2); // the infinite line, not only the segment
    EXPECT_EQ(l.GetY(BLANK_DOUBLE), BLANK_DOUBLE);
    EXPECT_EQ(l.GetX(BLANK_DOUBLE), BLANK_DOUBLE);
    CDLineM h(CDPointM(0, 1), CDPointM(5, 1));
    // A horizontal line has no single x for a height, so the answer is blank even for the line's
    // own y.
    EXPECT_EQ(h.GetX(1), BLANK_DOUBLE);
    EXPECT_TRUE(h.IsHorizon());
    EXPECT_FALSE(h.IsVertical());

    // The plain segment treats anything below 1e-5 as parallel.
    CDLine nearFlat(CDPoint(0, 0), CDPoint(10, 5e-6));
    EXPECT_EQ(nearFlat.GetX(1), BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(CDLine(CDPoint(0, 0), CDPoint(2, 4)).GetX(3), 1.5);
}

// On horizontal and vertical segments the tolerance is a plain distance, also past the ends:
// 10.0005 passes with 0.001. A tolerance of 0 still forgives 1e-10 but not 1e-8. On the oblique
// segment, (5, 5.009) has parameters 0.5 and 0.5009, which are close enough.
TEST(DLineM, IsOnline)
{
    const CDLineM h(CDPointM(0, 0), CDPointM(10, 0));
    const CDLineM v(CDPointM(0, 10), CDPointM(0, 0));
    const CDLineM o(CDPointM(0, 0), CDPointM(10, 10));
    struct Case
    {
        const CDLineM* line;
        double x, y, tol;
        bool on;
    } cases[] = {
        {&h, 5, 0.0005, 0.001, true},
        {&h, 10.0005, 0, 0.001, true},
        {&h, -0.01, 0, 0.001, false},
        {&h, 5, 1e-10, 0, true},
        {&h, 5, 1e-8, 0, false},
        {&v, 0, 10.0005, 0.001, true},
        {&v, 0.002, 5, 0.001, false},
        {&v, 0, -0.002, 0.001, false},
        {&o, 5, 5, 0, true},
        {&o, 0, 0, 0, true},
        {&o, 10, 10, 0, true},
        {&o, 11, 11, 0, false},
        {&o, 5, 5.01, 0.001, false},
        // On oblique segments the tolerance bounds parameters: 0.001 of 10 is 0.01.
        {&o, 5, 5.009, 0.001, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line->IsOnline(CDPointM(c.x, c.y), c.tol), c.on) << c.x << "," << c.y << " tol " << c.tol;

    // An unset segment or point is never on line, however near the tolerance would make it.
    EXPECT_FALSE(CDLineM().IsOnline(CDPointM(0, 0), 1));
    EXPECT_FALSE(h.IsOnline(CDPointM(), 1));
}

TEST(DLineM, RecordIsFortyBytesAndRoundTrips)
{
    CDLineM l(CDPointM(1.5, -2), CDPointM(4, 2));
    l.start.flag = 3;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { l.Store(ar); });
    // Two points of 20 bytes each: two doubles and a 4-byte flag. Changing this size would make
    // stored records unreadable.
    ASSERT_EQ(bytes.size(), 40);
    // The vector is stored, not the end point.
    double vx = 0;
    // Offset 20 is the start of the second point, so this reads the vector's x, 4 - 1.5 = 2.5; the
    // end point's x would be 4.
    memcpy(&vx, bytes.constData() + 20, 8);
    EXPECT_EQ(vx, 2.5);

    CDLineM back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar); });
    EXPECT_TRUE(back.IsSameA(l));
    EXPECT_EQ(back.start.flag, 3);

    CDLineM other(CDPointM(1.5, -2), CDPointM(4, 2.001));
    EXPECT_FALSE(other.IsSame(&l));
}

TEST(DLineMArray, StoreLoadAppendsAndDropsFlags)
{
    CDLineMArray a;
    a.AddLine(0, 0, 1, 1);
    a.AddLine(CDPointM(1, 1), CDPointM(5, 1));
    a.GetAt(1)->start.flag = 4;
    a.GetAt(1)->vector.flag = 4;

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { a.Store(ar); });
    // A 4-byte count comes first, then 40 bytes for each line.
    EXPECT_EQ(bytes.size(), 4 + 2 * 40);

    CDLineMArray b;
    b.AddLine(9, 9, 10, 10);
    LoadBytes(bytes, [&](CArchive& ar) { b.Load(ar); });
    // Loading adds to what is there: one line before plus two from the record. A caller who wants
    // only the record must begin with an empty array.
    ASSERT_EQ(b.GetSize(), 3);
    EXPECT_TRUE(b.GetLine(1).IsSameA(a.GetLine(0)));
    EXPECT_TRUE(b.GetLine(2).IsSameA(a.GetLine(1)));
    // Unlike a single CDLineM, which keeps its start flag over a round trip, lines in an array
    // come back with both flags 0.
    EXPECT_EQ(b.GetLine(2).start.flag, 0);
    EXPECT_EQ(b.GetLine(2).vector.flag, 0);

    // A cut-off record fails as an archive error.
    CDLineMArray c;
    // 50 bytes hold the count, the first line and only 6 bytes of the second.
    EXPECT_THROW(LoadBytes(bytes.left(50), [&](CArchive& ar) { c.Load(ar); }), CArchiveException);
}

TEST(DLineMArray, ListOperations)
{
    CDLineMArray a;
    EXPECT_TRUE(a.IsValid());
    a.AddLine(0, 0, 1, 0);
    a.AddLine(&a); // appending itself doubles it once
    EXPECT_EQ(a.GetSize(), 2);
    // An index outside the list, -1 or the count itself, gives an unset line.
    EXPECT_FALSE(a.GetLine(-1).start.IsValid());
    EXPECT_FALSE(a.GetLine(2).start.IsValid());

    CDLineMArray copy(&a);
    EXPECT_TRUE(copy.IsSame(&a));
    copy.AddLine(0, 0, 0, 1);
    EXPECT_FALSE(copy.IsSame(&a));
    copy.AddLine(3, 3, 3, 3);
    // One line without length makes the whole array invalid, while an empty array is valid.
    EXPECT_FALSE(copy.IsValid());
    // Copy replaces the contents: the four lines held here become the two of the source.
    copy.Copy(&a);
    EXPECT_TRUE(copy.IsSame(&a));
}
