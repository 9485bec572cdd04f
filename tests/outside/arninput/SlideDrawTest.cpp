// The drawing object of a slip line (arcs and vertices, cuts, the face it
// becomes) and the horizontal water line of a drawing.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpWaterLevel.h"
#include "outside/arninput/ViewInf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace arn;

namespace {

double Dist(const CDPoint& p, const CArc& a) { return std::hypot(p.x - a.center.x, p.y - a.center.y); }

} // namespace

TEST(SlideDrawObj, ASingleArcFaceGoesThroughTheObjectAndBack)
{
    CSpSlideFace face;
    face.SetName(CString(u"R10"));
    face.Add(2, 10);
    face.Add(18, 10);
    face.SetOR(10, 16, 10);
    ASSERT_TRUE(face.IsSingleArc());
    const auto obj = face.CreateDrawObj();
    ASSERT_EQ(obj->GetSize(), 2);
    const CArc* a = obj->GetFirstArc();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->center, CDPoint(10, 16));
    EXPECT_DOUBLE_EQ(a->r, 10);
    EXPECT_NEAR(a->start.y, 10, 1e-12); // the lower half at x 2: 16 − √(100 − 64)
    EXPECT_EQ(obj->GetArcFromPointIndex(1), nullptr); // the end point starts nothing

    const auto back = obj->TransSpSlide(-1);
    double ox, oy, r;
    ASSERT_TRUE(back->GetOR(ox, oy, r));
    EXPECT_EQ(CDPoint(ox, oy), CDPoint(10, 16));
    EXPECT_DOUBLE_EQ(r, 10);
    EXPECT_EQ(back->GetName(), CString(u"R10"));

    // A polyline face stays vertices.
    CSpSlideFace line;
    line.Add(0, 5);
    line.Add(10, 0);
    line.Add(20, 5);
    const auto plain = line.CreateDrawObj();
    EXPECT_EQ(plain->GetArcSize(), 0);
    EXPECT_EQ(plain->GetSize(), 3);
    EXPECT_FALSE(plain->TransSpSlide()->IsSingleArc());
}

TEST(SlideDrawObj, CutAtXSplitsRunsAndArcs)
{
    // A straight run into an arc: (0, 10) to (4, 8), then the lower arc of
    // the circle (10, 16) r 10 from x 4 to x 18.
    CSlideDrawObj obj;
    obj.AddVertex(0, 10);
    const auto circle = CSlideDrawObj::FromCircle(10, 16, 10, 4, 18);
    obj.AddArc(*circle->GetFirstArc());
    obj.AddVertex(18, circle->GetFirstArc()->end.y);
    ASSERT_EQ(obj.GetSize(), 3);

    std::vector<std::unique_ptr<CSlideDrawObj>> pieces;
    const struct
    {
        double x;
        int pieces;
        int leftArcs, rightArcs;
    } cases[] = {{2, 2, 0, 1}, {12, 2, 1, 1}, {0, 1, 1, 0}, {30, 1, 1, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(obj.CutAtX(c.x, pieces), c.pieces) << c.x;
        EXPECT_EQ(pieces[0]->GetArcSize(), c.leftArcs) << c.x;
        if (c.pieces == 1)
            continue;
        EXPECT_EQ(pieces[1]->GetArcSize(), c.rightArcs) << c.x;
        const CSlideDrawObj& l = *pieces[0];
        const CSlideDrawObj& r = *pieces[1];
        // The pieces meet at x on the line.
        EXPECT_EQ(*l.GetAt(l.GetSize() - 1), CDPoint(c.x, l.GetAt(l.GetSize() - 1)->y, -1)) << c.x;
        EXPECT_DOUBLE_EQ(r.GetAt(0)->x, c.x);
        EXPECT_DOUBLE_EQ(r.GetAt(0)->y, l.GetAt(l.GetSize() - 1)->y);
        EXPECT_EQ(l.GetAt(0)->x, 0);
        EXPECT_EQ(r.GetAt(r.GetSize() - 1)->x, 18);
    }
    // Cut inside the arc: two arcs of the one circle, their shared end on it.
    obj.CutAtX(12, pieces);
    const CArc* a = pieces[0]->GetArcFromPointIndex(1);
    const CArc* b = pieces[1]->GetArcFromPointIndex(0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->end, b->start);
    EXPECT_NEAR(Dist(a->end, *a), 10, 1e-12);
    EXPECT_EQ(b->end, circle->GetFirstArc()->end);
    // On a straight run: the height between its vertices.
    obj.CutAtX(2, pieces);
    EXPECT_DOUBLE_EQ(pieces[0]->GetAt(1)->y, 9);

    // The face of the mixed line keeps the arc as vertices on the circle,
    // no more than 2° apart.
    const auto face = obj.TransSpSlide();
    EXPECT_FALSE(face->IsSingleArc());
    const CArc& arc = *circle->GetFirstArc();
    ASSERT_GT(face->GetSize(), 3);
    for (int i = 1; i < face->GetSize(); ++i)
        EXPECT_NEAR(Dist(*face->GetAt(i), arc), 10, 1e-9) << i;
    for (int i = 2; i < face->GetSize(); ++i)
        EXPECT_LE(std::hypot(face->GetAt(i)->x - face->GetAt(i - 1)->x, face->GetAt(i)->y - face->GetAt(i - 1)->y),
            10 * 2 * 3.14159265 / 180 + 1e-9);
}

TEST(WaterLine, DrawnWithItsMarkOnTheUpperSide)
{
    ViewInf v;
    v.m_ptRB = CPoint(400, 200);
    v.CalcScale(0, 20, 40, 0);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    for (const bool rightUpper : {true, false}) {
        rec.Clear();
        CSpWaterLevel::LineWaterLev(&dc, v, rightUpper, 0, 5, 40, 5);
        const auto lines = rec.OfKind(DCRecord::Polyline);
        ASSERT_EQ(lines.size(), 2u);
        const CPoint a = v.DPtoLP(0, 5), b = v.DPtoLP(40, 5);
        EXPECT_EQ(lines[0].points, (std::vector<CPoint> {a, b}));
        EXPECT_EQ(lines[0].pen.style, PS_DASH);
        const int tipX = a.x + int((b.x - a.x) * (rightUpper ? 0.75 : 0.25));
        EXPECT_EQ(lines[1].points.front(), CPoint(tipX, a.y)) << rightUpper;
        EXPECT_LT(lines[1].points[1].y, a.y); // the triangle stands above the line
    }
    rec.Clear();
    CSpWaterLevel::LineWaterLev(&dc, v, true, 0, -9e32, 40, 5); // a blank level draws nothing
    EXPECT_TRUE(rec.records.empty());
}

TEST(SlideFace, ThePointListsTakeTheSizeGivenAndNameTheSegmentShapes)
{
    CSpSlideFace f;
    for (int i = 0; i < 4; ++i)
        f.Add(i, -i);
    f.SetStyle(3, 2);
    f.SetStrengthType(3, 5);
    f.SetStrengthSize(3); // the entries past 3 go
    EXPECT_EQ(f.GetStyle(3), 0);
    EXPECT_EQ(f.GetStrengthType(3), int(CSpSlideFace::kStrengthStratum));
    f.SetStyle(1, 4);
    f.SetStrengthSize(5); // new entries are straight on the stratum's strength
    EXPECT_EQ(f.GetStyle(1), 4);
    EXPECT_EQ(f.GetStyle(4), 0);
    EXPECT_EQ(f.GetStrengthType(4), int(CSpSlideFace::kStrengthStratum));
    EXPECT_EQ(f.GetStyleString(0), CString(u"直線"));
    EXPECT_EQ(f.GetStyleString(1), CString(u"円弧"));
}

TEST(SlideArc, TheMidPointAndTheCrossingsLieOnTheHangingArc)
{
    CArc half {CDPoint(0, 10), 10, CDPoint(-10, 10), CDPoint(10, 10)};
    EXPECT_NEAR(half.GetMid().x, 0, 1e-12);
    EXPECT_NEAR(half.GetMid().y, 0, 1e-12);
    CArc a {CDPoint(0, 10), 10, CDPoint(-6, 2), CDPoint(8, 4)};
    EXPECT_EQ(a.GetStart(), CDPoint(-6, 2));
    EXPECT_EQ(a.GetEnd(), CDPoint(8, 4));
    const double t = (std::atan2(-8.0, -6.0) + std::atan2(-6.0, 8.0)) / 2;
    EXPECT_NEAR(a.GetMid().x, 10 * std::cos(t), 1e-12);
    EXPECT_NEAR(a.GetMid().y, 10 + 10 * std::sin(t), 1e-12);
    // The same arc given from its other end.
    CArc back {a.center, a.r, a.end, a.start};
    EXPECT_NEAR(back.GetMid().y, a.GetMid().y, 1e-12);

    const double x1 = std::sqrt(19.0);
    const struct
    {
        CDPoint from, to;
        double tol;
        int n;
        double firstX;
    } cuts[] = {
        {CDPoint(-20, 1), CDPoint(20, 1), 0, 2, -x1}, // both on the arc, from the left
        {CDPoint(20, 1), CDPoint(-20, 1), 0, 2, x1}, // in order from the segment's start
        {CDPoint(-20, 5), CDPoint(20, 5), 0, 0, 0}, // the circle, but past the arc's ends
        {CDPoint(0, -5), CDPoint(0, 1), 0, 1, 0}, // one crossing within the segment
        {CDPoint(-20, 1), CDPoint(-4.5, 1), 0, 0, 0}, // stops short
        {CDPoint(-20, 1), CDPoint(-4.5, 1), 0.01, 1, -x1}, // reaches it with the tolerance
    };
    for (const auto& c : cuts) {
        CDPoint c1, c2;
        ASSERT_EQ(a.CrossAL(c.from, c.to, c.tol, c1, c2), c.n) << c.from.x << " " << c.from.y;
        if (c.n > 0) {
            EXPECT_NEAR(c1.x, c.firstX, 1e-9);
            EXPECT_NEAR(std::hypot(c1.x - a.center.x, c1.y - a.center.y), a.r, 1e-9);
        }
        if (c.n > 1) {
            EXPECT_NEAR(c2.x, -c.firstX, 1e-9);
        }
    }
}

TEST(SlideFaceForms, EachStyleMakesItsArcOrStaysStraight)
{
    const struct
    {
        const char* what;
        std::vector<CDPoint> pts;
        int at, style;
        bool arc;
        CDPoint centre, start, end;
        int vertices; // of the drawn line
    } cases[] = {
        // The circle through three points: one arc over both segments.
        {"three points", {{0, 10}, {10, 0}, {20, 10}}, 0, 1, true, {10, 10}, {0, 10}, {20, 10}, 2},
        // Three points bulging upwards give no hanging arc.
        {"three points up", {{0, 0}, {10, 10}, {20, 0}}, 0, 1, false, {}, {}, {}, 3},
        {"on a line", {{0, 0}, {10, 5}, {20, 10}}, 0, 1, false, {}, {}, {}, 3},
        // Touching the level segment after it at (10, 0): centre above it.
        {"point + tangent", {{0, 10}, {10, 0}, {20, 0}}, 0, 2, true, {10, 10}, {0, 10}, {10, 0}, 3},
        // Touching the level segment before it at (0, 0).
        {"tangent + point", {{-10, 0}, {0, 0}, {10, 10}}, 1, 3, true, {0, 10}, {0, 0}, {10, 10}, 3},
        // Touching y = 0 at (0, 0) and the line x = 10, which runs on from
        // the touching point (10, 10).
        {"tangent + tangent 1", {{-10, 0}, {0, 0}, {10, 5}, {10, 20}}, 1, 4, true, {0, 10}, {0, 0}, {10, 10}, 4},
        // The mirror: touching x = -10 at (-10, 10) and y = 0 at (0, 0).
        {"tangent + tangent 2", {{-10, 20}, {-10, 5}, {0, 0}, {10, 0}}, 1, 5, true, {0, 10}, {-10, 10}, {0, 0}, 4},
        // A corner bending downwards has no fillet inside it.
        {"tangent + tangent down", {{-10, 0}, {0, 0}, {10, -5}, {10, -20}}, 1, 4, false, {}, {}, {}, 4},
        // The touching point would lie past the point after it.
        {"tangent past the end", {{-10, 0}, {0, 0}, {10, 5}, {10, 8}}, 1, 4, false, {}, {}, {}, 4},
        // A style that needs a neighbour it lacks.
        {"no previous point", {{0, 0}, {10, 10}}, 0, 3, false, {}, {}, {}, 2},
    };
    for (const auto& c : cases) {
        CSpSlideFace f;
        for (const CDPoint& p : c.pts)
            f.Add(p.x, p.y);
        f.SetStrengthSize(f.GetSize());
        f.SetStyle(c.at, c.style);
        const auto obj = f.CreateDrawObj();
        EXPECT_EQ(obj->GetSize(), c.vertices) << c.what;
        ASSERT_EQ(obj->GetArcSize(), c.arc ? 1 : 0) << c.what;
        if (!c.arc)
            continue;
        const CArc& a = *obj->GetFirstArc();
        EXPECT_NEAR(a.center.x, c.centre.x, 1e-9) << c.what;
        EXPECT_NEAR(a.center.y, c.centre.y, 1e-9) << c.what;
        EXPECT_NEAR(a.r, 10, 1e-9) << c.what;
        EXPECT_NEAR(a.start.x, c.start.x, 1e-9) << c.what;
        EXPECT_NEAR(a.start.y, c.start.y, 1e-9) << c.what;
        EXPECT_NEAR(a.end.x, c.end.x, 1e-9) << c.what;
        EXPECT_NEAR(a.end.y, c.end.y, 1e-9) << c.what;
        // The arc hangs: its middle lies below its centre.
        EXPECT_LT(a.GetMid().y, a.center.y) << c.what;
        // The drawn line follows it in steps of at most 1°, on the circle.
        const std::vector<CDPoint> line = f.StretchedLine(nullptr);
        int onCircle = 0;
        for (size_t i = 1; i < line.size(); ++i) {
            if (std::fabs(Dist(line[i], a) - 10) > 1e-9 || std::fabs(Dist(line[i - 1], a) - 10) > 1e-9)
                continue;
            ++onCircle;
            const double step = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
            EXPECT_LE(step, 2 * 10 * std::sin(3.14159265358979 / 360) + 1e-9) << c.what;
        }
        EXPECT_GE(onCircle, 45) << c.what; // a quarter circle at least
    }
}

TEST(SlideFaceForms, AnArcEndGoesOnAlongItsCircleOrItsTangent)
{
    // Ground at y 15; the arc of centre (0, 20), r 15 from -150° to -30°
    // ends at y 12.5 on both sides, below the ground.
    CShape terrain(kTerrain);
    terrain.Add(-40, 15);
    terrain.Add(40, 15);
    const double c30 = 15 * std::cos(3.14159265358979 / 6);
    CSpSlideFace f;
    f.Add(-c30, 12.5);
    f.Add(0, 5);
    f.Add(c30, 12.5);
    f.SetStrengthSize(3);
    f.SetStyle(0, 1);
    const int oldTail = CSpSlideFace::stretchTypeTail, oldHead = CSpSlideFace::stretchTypeHead;
    // On its circle the line reaches y 15 at x ±√(15² − 5²).
    CSpSlideFace::stretchTypeTail = CSpSlideFace::stretchTypeHead = 0;
    std::vector<CDPoint> line = f.StretchedLine(&terrain);
    EXPECT_NEAR(line.front().x, -std::sqrt(200.0), 1e-6);
    EXPECT_NEAR(line.front().y, 15, 1e-6);
    EXPECT_NEAR(line.back().x, std::sqrt(200.0), 1e-6);
    EXPECT_NEAR(line.back().y, 15, 1e-6);
    for (const CDPoint& p : line)
        EXPECT_NEAR(std::hypot(p.x, p.y - 20), 15, 1e-6);
    // On its tangent (rising at 60°) it reaches y 15 2.5·tan 30° further out.
    CSpSlideFace::stretchTypeTail = CSpSlideFace::stretchTypeHead = 1;
    line = f.StretchedLine(&terrain);
    const double out = c30 + 2.5 * std::tan(3.14159265358979 / 6);
    EXPECT_NEAR(line.front().x, -out, 1e-6);
    EXPECT_NEAR(line.back().x, out, 1e-6);
    EXPECT_NEAR(line.back().y, 15, 1e-6);
    CSpSlideFace::stretchTypeTail = oldTail;
    CSpSlideFace::stretchTypeHead = oldHead;
}
