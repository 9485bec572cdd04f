#include "common/ArchiveBytes.h"
#include "geometry/ArcEnd.h"
#include "geometry/CommonFunc.h"
#include "geometry/DLine.h"
#include "geometry/LineCross.h"
#include "geometry/QuadCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

CQuadCurve Circle(double cx, double cy, double r, int branch)
{
    CQuadCurve c;
    c.SetCircle(cx, cy, r, branch);
    return c;
}

void ExpectPointNear(const CDPointM& p, double x, double y, double eps = 1e-9)
{
    ASSERT_TRUE(p.IsValid());
    EXPECT_NEAR(p.x, x, eps);
    EXPECT_NEAR(p.y, y, eps);
}

} // namespace

TEST(QuadCurve, FreshCurveIsAStraightSegment)
{
    CQuadCurve c;
    EXPECT_FALSE(c.IsCurve());
    EXPECT_TRUE(c.IsValid());
    EXPECT_EQ(c.GetY(1, true), BLANK_DOUBLE);
    EXPECT_EQ(c.GetLength(CDPointM(0, 0), CDPointM(1, 1)), BLANK_DOUBLE);
}

TEST(QuadCurve, CoordinatesOnACircle)
{
    CQuadCurve lower = Circle(0, 0, 5, CQuadCurve::BranchLower);
    EXPECT_DOUBLE_EQ(lower.GetY(3, true), -4); // the branch wins over the flag
    EXPECT_DOUBLE_EQ(Circle(0, 0, 5, 1).GetY(3, false), 4);
    EXPECT_DOUBLE_EQ(Circle(0, 0, 5, 0).GetY(3, true), 4);
    EXPECT_DOUBLE_EQ(Circle(0, 0, 5, 0).GetY(3, false), -4);
    // Just outside the horizontal diameter's ends the centre's height holds.
    EXPECT_EQ(lower.GetY(5.0000000001, true), 0);
    EXPECT_EQ(Circle(1, 2, 5, 2).GetY(-4.0000000001, true), 2);
    EXPECT_EQ(lower.GetY(5.001, true), BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(Circle(0, 0, 5, 0).GetX(4, false), -3);

    double cx = 0, cy = 0, r = 0;
    Circle(2, -3, 4, 0).GetCircleInfo(cx, cy, r);
    EXPECT_DOUBLE_EQ(cx, 2);
    EXPECT_DOUBLE_EQ(cy, -3);
    EXPECT_DOUBLE_EQ(r, 4);
    CDPointM left, right;
    Circle(2, -3, 4, 0).GetKeyPoint(left, right);
    ExpectPointNear(left, -2, -3);
    ExpectPointNear(right, 6, -3);
}

// A height is the root of the quadratic in y that the branch picks, to the
// bit, on every path of the solving: two roots, one double root, none, a
// vanishing linear term (the parabola's vertex at y = 0), a negative square
// term and the rounding just outside a circle's diameter ends.
TEST(QuadCurve, HeightIsTheBranchsRootOfTheQuadratic)
{
    CQuadCurve parabolaAtZero;
    parabolaAtZero.SetParabolaX(2, 1, 0, true, CQuadCurve::BranchLower);
    CQuadCurve parabola;
    parabola.SetParabolaX(0.5, -3, 1.25, false, CQuadCurve::BranchWhole);
    // The same circle written with the opposite signs: its roots swap.
    CQuadCurve negated = Circle(1.5, -0.75, 6, CQuadCurve::BranchLower);
    for (double* k : {&negated.A, &negated.B, &negated.C, &negated.D, &negated.E, &negated.F})
        *k = -*k;
    const CQuadCurve curves[]
        = {Circle(0, 0, 5, CQuadCurve::BranchLower), Circle(10.125, -3.5, 7.3, CQuadCurve::BranchUpper),
            Circle(-2, 1, 3, CQuadCurve::BranchWhole), parabolaAtZero, parabola, negated};
    for (const CQuadCurve& c : curves) {
        for (double x = -20; x <= 20; x += 0.0625) {
            for (const bool upper : {true, false}) {
                double y1 = 0, y2 = 0;
                SolveQuadratic(c.B, c.C * x + c.E, c.A * x * x + c.D * x + c.F, y1, y2);
                double expected = c.branch == CQuadCurve::BranchUpper ? y1
                    : c.branch == CQuadCurve::BranchLower             ? y2
                    : upper                                           ? y1
                                                                      : y2;
                if (!IsValidValue(y1) && c.kind == CQuadCurve::KindCircle) {
                    CDPointM left, right;
                    c.GetKeyPoint(left, right);
                    if (std::fabs(x - left.x) < NEAREQUAL() || std::fabs(x - right.x) < NEAREQUAL())
                        expected = left.y;
                }
                EXPECT_EQ(c.GetY(x, upper), expected) << "x " << x << " kind " << c.kind << " branch " << c.branch;
            }
        }
    }
    EXPECT_EQ(parabolaAtZero.GetY(1, false), 0);
    EXPECT_EQ(Circle(0, 0, 5, CQuadCurve::BranchLower).GetY(5 + 1e-10, false), 0);
}

TEST(QuadCurve, TangentAngles)
{
    CQuadCurve c = Circle(0, 0, 5, 2);
    EXPECT_NEAR(c.GetAngle(-5, true), M_PI / 2, 1e-12);
    EXPECT_NEAR(c.GetAngle(0, true), 0, 1e-12);
    // Lower arc, left of the bottom: the tangent falls to the right.
    EXPECT_NEAR(c.GetAngle(-3, true), std::atan2(-3, 4), 1e-12);
    EXPECT_EQ(c.GetAngle(9, true), BLANK_DOUBLE);
}

TEST(QuadCurve, OnTheCurveAndItsBranch)
{
    CQuadCurve lower = Circle(0, 0, 5, 2);
    CQuadCurve upper = Circle(0, 0, 5, 1);
    EXPECT_FALSE(lower.IsOnline(CDPointM(3, 4), 0));
    EXPECT_TRUE(upper.IsOnline(CDPointM(3, 4), 0));
    EXPECT_TRUE(lower.IsOnline(CDPointM(3, -4), 0));
    for (double x : {-5.0, 5.0}) {
        EXPECT_TRUE(lower.IsOnline(CDPointM(x, 0), 0));
        EXPECT_TRUE(upper.IsOnline(CDPointM(x, 0), 0));
    }
    // The tolerance argument takes no part.
    CQuadCurve unit = Circle(0, 0, 1, 0);
    EXPECT_FALSE(unit.IsOnline(CDPointM(1.001, 0), 1.0));
    EXPECT_TRUE(unit.IsOnline(CDPointM(0, -1), 0));

    // Between two points of the lower arc.
    EXPECT_TRUE(lower.IsOnline(CDPointM(-5, 0), CDPointM(0, -5), CDPointM(-3, -4), 0));
    EXPECT_FALSE(lower.IsOnline(CDPointM(-5, 0), CDPointM(0, -5), CDPointM(3, -4), 0));
    EXPECT_TRUE(lower.IsOnline(CDPointM(-5, 0), CDPointM(5, 0), CDPointM(3, -4), 0));

    CQuadCurve para;
    para.SetParabolaX(1, 0, 0, true, 1); // y^2 = x, upper arm
    EXPECT_TRUE(para.IsOnline(CDPointM(4, 2), 0));
    EXPECT_FALSE(para.IsOnline(CDPointM(4, -2), 0));
    EXPECT_TRUE(para.IsOnline(CDPointM(0, 0), CDPointM(9, 3), CDPointM(4, 2), 0));
    EXPECT_FALSE(para.IsOnline(CDPointM(0, 0), CDPointM(1, 1), CDPointM(4, 2), 0));
    EXPECT_DOUBLE_EQ(para.GetX(3, true), 9);

    CQuadCurve mirrored;
    mirrored.SetParabolaX(1, 2, 1, false, 0); // (y-1)^2 = -(x-2)
    EXPECT_TRUE(mirrored.IsOnline(CDPointM(1, 0), 0));
    EXPECT_TRUE(mirrored.IsOnline(CDPointM(-2, 3), 0));
}

// The branch of a circle point is told without the arc cosine of its
// direction; it must agree with the direction's own test (off the half by
// more than NEAREQUAL()) also just beside the diameter's ends and the centre.
TEST(QuadCurve, BranchOfACirclePointAsItsDirectionTellsIt)
{
    const double r = 7.3;
    std::vector<double> angles;
    for (int k = -36; k <= 36; ++k)
        angles.push_back(k * M_PI / 36);
    for (double tiny : {1e-16, 1e-13, 5e-10, 1e-9, 2e-9, 1e-8, 3e-8})
        for (double at : {0.0, M_PI, -M_PI})
            for (double side : {-1.0, 1.0})
                angles.push_back(at + side * tiny);
    for (int branch : {1, 2}) {
        const CQuadCurve c = Circle(2.5, -1.25, r, branch);
        for (double a : angles) {
            // Points on the curve up to rounding, as a search meets them.
            const CDPointM p(2.5 + r * std::cos(a), -1.25 + r * std::sin(a));
            const double v = c.A * p.x * p.x + c.B * p.y * p.y + c.C * p.x * p.y + c.D * p.x + c.E * p.y + c.F;
            if (!(v * v < 1e-13))
                continue;
            const CDPointM centre(2.5, -1.25);
            const double dir = CArcEnd::AngleFrom(centre, p);
            const bool expected = std::fabs(centre.y - p.y) < 1e-13
                || (!(branch == 1 && dir < -NEAREQUAL()) && !(branch == 2 && dir > NEAREQUAL()));
            EXPECT_EQ(c.IsOnline(p, 0), expected) << branch << " " << a;
        }
        EXPECT_TRUE(c.IsOnline(CDPointM(2.5 + r, -1.25), 0));
        EXPECT_TRUE(c.IsOnline(CDPointM(2.5 - r, -1.25), 0));
    }
}

TEST(QuadCurve, ArcMeasures)
{
    CQuadCurve lower = Circle(0, 0, 5, 2);
    EXPECT_NEAR(lower.GetLength(CDPointM(-5, 0), CDPointM(5, 0)), 5 * M_PI, 1e-12);
    EXPECT_NEAR(lower.GetLength(CDPointM(-5, 0), CDPointM(0, -5)), 2.5 * M_PI, 1e-12);
    EXPECT_NEAR(lower.GetKoArea(CDPointM(-5, 0), CDPointM(0, -5)), 25 * M_PI / 4 - 12.5, 1e-12);
    // The whole lower half: its centroid lies below the centre.
    const CDPointM half = lower.GetKoCenterBalance(CDPointM(-5, 0), CDPointM(5, 0));
    ExpectPointNear(half, 0, -20 / (3 * M_PI));
    const CDPointM g = lower.GetKoCenterBalance(CDPointM(-5, 0), CDPointM(0, -5));
    ASSERT_TRUE(g.IsValid());
    EXPECT_NEAR(std::atan2(g.y, g.x), -3 * M_PI / 4, 1e-12);
    // The centroid of a quarter segment lies between chord and arc.
    EXPECT_GT(std::hypot(g.x, g.y), 5 / std::sqrt(2.0));
    EXPECT_LT(std::hypot(g.x, g.y), 5);
    // A point off the circle, or not a circle: no answer.
    EXPECT_EQ(lower.GetLength(CDPointM(-5, 0), CDPointM(0, -4)), BLANK_DOUBLE);
    EXPECT_FALSE(lower.GetKoCenterBalance(CDPointM(0, -5), CDPointM(0, -5)).IsValid());

    ExpectPointNear(lower.GetLengthPoint(CDPointM(0, -5), 2.5 * M_PI, true), 5, 0);
    ExpectPointNear(lower.GetLengthPoint(CDPointM(0, -5), 2.5 * M_PI, false), -5, 0);
}

TEST(QuadCurve, ClassifyingCoefficients)
{
    struct Case
    {
        double A, B, D, E, F;
        int kind;
    } cases[] = {
        {1, 1, 0, 0, -25, 0}, // circle
        {1, 1, 0, 0, 25, -1}, // x^2 + y^2 = -25
        {0, 0, 1, 1, 0, -1}, // a straight line
        {0, 1, 0, 0, -1, -1}, // y^2 = 1 without x
        {0, 1, -1, 0, 0, 0}, // parabola
    };
    for (const Case& c : cases) {
        CQuadCurve q;
        q.A = c.A;
        q.B = c.B;
        q.D = c.D;
        q.E = c.E;
        q.F = c.F;
        q.kind = 2;
        q.SetValid();
        EXPECT_EQ(q.kind, c.kind) << c.A << " " << c.B << " " << c.D << " " << c.E << " " << c.F;
    }
}

TEST(QuadCurveArray, StoreLoadAndAccess)
{
    CQuadCurveArray a;
    EXPECT_FALSE(a.IsValid());
    CQuadCurve straight;
    CQuadCurve arc = Circle(1, 2, 3, 2);
    a.AddCurve(&arc);
    a.InsertCurve(0, &straight);
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(a.GetCurve(-1), nullptr);
    EXPECT_EQ(a.GetCurve(2), nullptr);
    EXPECT_EQ(a.GetY(5, 1, true), BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(a.GetY(1, 1, true), -1);

    // A straight entry stores kind and branch only.
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { a.Store(ar); });
    EXPECT_EQ(bytes.size(), 4 + 8 + (8 + 6 * 8));

    CQuadCurveArray b;
    b.AddCurve(&arc);
    LoadBytes(bytes, [&](CArchive& ar) { b.Load(ar); });
    ASSERT_EQ(b.GetSize(), 3);
    EXPECT_TRUE(b.GetCurve(2)->IsSame(&arc));
    EXPECT_FALSE(b.GetCurve(1)->IsCurve());

    CQuadCurveArray copy(a);
    EXPECT_TRUE(copy.IsSame(&a));
    copy.GetCurve(1)->F += 1e-12;
    EXPECT_FALSE(copy.IsSame(&a));
    copy.Copy(&b);
    EXPECT_TRUE(copy.IsSame(&b));
}

TEST(LineCross, Determinant)
{
    EXPECT_EQ(Det(CDPointM(1, 0), CDPointM(0, 1)), 1);
    EXPECT_EQ(Det(CDPointM(2, 2), CDPointM(1, 1)), 0);
    EXPECT_EQ(Det(CDPointM(), CDPointM(1, 1)), BLANK_DOUBLE);
}

TEST(LineCross, TwoLines)
{
    CDLineM a(CDPointM(0, 0), CDPointM(2, 2));
    CDLineM b(CDPointM(0, 2), CDPointM(2, 0));
    ExpectPointNear(GetLineCross(&a, &b), 1, 1);
    // The infinite lines: off the first segment.
    CDLineM h(CDPointM(0, 0), CDPointM(1, 0));
    CDLineM v(CDPointM(5, -1), CDPointM(5, 1));
    const CDPointM x = GetLineCross(&h, &v);
    ExpectPointNear(x, 5, 0);
    EXPECT_EQ(x.flag, 0);
    EXPECT_FALSE(h.IsOnline(x, 0));

    CDLineM parallel(CDPointM(0, 1), CDPointM(3, 4));
    EXPECT_FALSE(GetLineCross(&a, &parallel).IsValid());
    CDLineM tiny1(CDPointM(0, 0), CDPointM(1e-7, 0));
    CDLineM tiny2(CDPointM(0, 0), CDPointM(0, 1e-7));
    EXPECT_FALSE(GetLineCross(&tiny1, &tiny2).IsValid());
    const CDLineM unset;
    EXPECT_FALSE(GetLineCross(&a, &unset).IsValid());
}

TEST(LineCross, LineAndConic)
{
    CDLineM across(CDPointM(-10, 3), CDPointM(10, 3));
    CDPointM p1, p2;
    CQuadCurve whole = Circle(0, 0, 5, 0);
    GetLineCross(&across, &whole, p1, p2);
    ExpectPointNear(p1, 4, 3);
    ExpectPointNear(p2, -4, 3);

    CQuadCurve lower = Circle(0, 0, 5, 2);
    GetLineCross(&across, &lower, p1, p2);
    EXPECT_FALSE(p1.IsValid());
    EXPECT_FALSE(p2.IsValid());
    CQuadCurve upper = Circle(0, 0, 5, 1);
    GetLineCross(&across, &upper, p1, p2);
    EXPECT_TRUE(p1.IsValid());
    EXPECT_TRUE(p2.IsValid());

    CDLineM touching(CDPointM(-10, 5), CDPointM(10, 5));
    GetLineCross(&touching, &whole, p1, p2);
    ExpectPointNear(p1, 0, 5);
    ExpectPointNear(p2, 0, 5);

    CDLineM missing(CDPointM(-10, 6), CDPointM(10, 6.5));
    GetLineCross(&missing, &whole, p1, p2);
    EXPECT_FALSE(p1.IsValid());
    EXPECT_FALSE(p2.IsValid());

    // A line along the parabola's axis meets it once.
    CQuadCurve para;
    para.SetParabolaX(1, 0, 0, true, 0);
    CDLineM axisParallel(CDPointM(0, 2), CDPointM(1, 2));
    GetLineCross(&axisParallel, &para, p1, p2);
    ExpectPointNear(p1, 4, 2);
    ExpectPointNear(p2, 4, 2);

    // A slanted line through a lower arc: only the lower crossing stays.
    CDLineM slanted(CDPointM(-5, -5), CDPointM(5, 5));
    GetLineCross(&slanted, &lower, p1, p2);
    EXPECT_FALSE(p1.IsValid());
    ExpectPointNear(p2, -5 / std::sqrt(2.0), -5 / std::sqrt(2.0));
}
