// The case view's searches in section coordinates (nearest vertex, nearest
// point on a line, the shape and the stratum under a point), the rubber band
// of mouse input and the slip face corrected to the terrain; the shapes a
// case uses and its cracks on the terrain.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/SpWaterLevel.h"
#include "outside/arninput/ViewInf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace arn;

namespace {

// A terrain 0-20 at 0 rising to 10 at 35, a water level at 2, two strata.
void Site(CConditionList& cl)
{
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}})
        t->Add(x, y);
    CShape* l = cl.CreateShape(kStratumLine, CString(u"地層線"));
    l->Add(0, -4);
    l->Add(60, -4);
    CShape* w = cl.CreateShape(kWaterLevel, CString(u"水位"));
    w->Add(0, 2);
    w->Add(60, 2);
    cl.CreateTisoPoly(0);
}

} // namespace

TEST(Snapping, NearestVertexAndNearestPointOnALine)
{
    CConditionList cl;
    Site(cl);
    double d = 0; // no limit
    CDPoint p = cl.FindNearPoint(CDPoint(21, 1.5), nullptr, d);
    EXPECT_EQ(p, CDPoint(20, 0));
    EXPECT_DOUBLE_EQ(d, std::hypot(1.0, 1.5));
    d = 1.0; // nothing within 1 m
    EXPECT_FALSE(cl.FindNearPoint(CDPoint(21, 1.5), nullptr, d).IsValidPoint());
    EXPECT_EQ(d, 1.0);

    d = 0;
    p = cl.GetOnlineNear(CDPoint(10, 1.5), nullptr, d);
    EXPECT_EQ(p, CDPoint(10, 2)); // the water level is nearer than the ground
    EXPECT_DOUBLE_EQ(d, 0.5);
    // A case that hides water levels snaps to the ground.
    CCase c;
    c.SetVisible(kWaterLevel, false);
    d = 0;
    EXPECT_EQ(cl.GetOnlineNear(CDPoint(10, 1.5), &c, d), CDPoint(10, 0));

    // The shape's own search: one point is no line; ties go to the first segment.
    CShape one(kTerrain);
    one.Add(0, 0);
    int seg = 5;
    d = 7;
    EXPECT_FALSE(one.GetOnlineNear(CDPoint(1, 1), d, seg).IsValidPoint());
    EXPECT_EQ(seg, -1);
    EXPECT_EQ(d, 7);
    CShape vee(kTerrain);
    for (auto [x, y] : {std::pair {0.0, 2.0}, {2.0, 0.0}, {4.0, 2.0}})
        vee.Add(x, y);
    vee.GetOnlineNear(CDPoint(2, 3), d, seg);
    EXPECT_EQ(seg, 0);

    CDPoint r(1.23449, -2.0005);
    r.SetRound(0.001);
    EXPECT_NEAR(r.x, 1.234, 1e-12);
    EXPECT_NEAR(r.y, -2.001, 1e-12);
}

TEST(Snapping, TheShapeUnderAPointBecomesEditableAndTheStratumIsFound)
{
    CConditionList cl;
    Site(cl);
    cl.SetEditable(kTerrain, 0);
    cl.SetEditablePointId(2);
    EXPECT_TRUE(cl.Activate(CDPoint(30, 2.3), nullptr)); // 0.3 m above the water level
    EXPECT_EQ(cl.GetEditableType(), kWaterLevel);
    EXPECT_EQ(cl.GetEditableIndex(), 0);
    EXPECT_EQ(cl.GetEditablePointId(), -1); // a new shape starts without a current point
    EXPECT_FALSE(cl.Activate(CDPoint(30, 30), nullptr));
    EXPECT_EQ(cl.GetEditableType(), kWaterLevel);

    CSpStratum* upper = cl.GetPointedStratum(CDPoint(10, -1), 0);
    CSpStratum* lower = cl.GetPointedStratum(CDPoint(10, -6), 0);
    ASSERT_TRUE(upper && lower);
    EXPECT_NE(upper, lower);
    EXPECT_EQ(cl.GetPointedStratum(CDPoint(10, 1), 0), nullptr); // above the ground
    EXPECT_EQ(cl.GetPointedStratum(CDPoint(10, -1), 1), nullptr); // no such terrain
    // The input screen asks the terrain's polygons themselves.
    const auto* polys = static_cast<CSpTopograph*>(cl.GetShape(kTerrain, 0))->GetPolyArray();
    EXPECT_EQ(CShapeArray::Activate(polys, CDPoint(10, -6)), lower);
    EXPECT_EQ(CShapeArray::Activate(polys, CDPoint(10, 1)), nullptr);
    EXPECT_EQ(CShapeArray::Activate(polys, CDPoint()), nullptr); // no point
    EXPECT_EQ(CShapeArray::Activate(nullptr, CDPoint(10, -6)), nullptr); // not recognised
}

TEST(Snapping, TheRubberBandIsErasedBeforeTheNextOne)
{
    ViewInf v;
    v.m_ptRB = CPoint(400, 200);
    v.CalcScale(0, 20, 40, 0);
    CShape s(kTerrain);
    s.Add(0, 0);
    s.Add(10, 0);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CShape::bMovCap = false;
    s.OnMouseMove(&dc, &v, 0, CDPoint(5, 5));
    s.OnMouseMove(&dc, &v, 0, CDPoint(6, 5));
    auto lines = rec.OfKind(DCRecord::Polyline);
    ASSERT_EQ(lines.size(), 3u); // drawn, erased, drawn
    EXPECT_EQ(lines[0].points, lines[1].points);
    EXPECT_EQ(lines[2].points, (std::vector<CPoint> {v.DPtoLP(0, 0), v.DPtoLP(6, 5)}));
    for (const auto& l : lines)
        EXPECT_EQ(l.rop2, R2_NOTXORPEN);
    // After a click the band is not erased again; a current point out of
    // range starts from the last point.
    s.OnLButtonDown(&dc, &v, 0, CDPoint(6, 5));
    rec.Clear();
    s.OnMouseMove(&dc, &v, 9, CDPoint(12, 3));
    lines = rec.OfKind(DCRecord::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points.front(), v.DPtoLP(10, 0));
    // There is one band on the screen, whichever shape drew it: another
    // shape's move erases it first.
    CShape other(kWaterLevel);
    other.Add(0, 2);
    rec.Clear();
    other.OnMouseMove(&dc, &v, 0, CDPoint(4, 4));
    lines = rec.OfKind(DCRecord::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<CPoint> {v.DPtoLP(10, 0), v.DPtoLP(12, 3)}));
    // A repaint wipes the band and clears the flag: nothing is erased.
    CShape::bMovCap = false;
    rec.Clear();
    s.OnMouseMove(&dc, &v, 0, CDPoint(5, 5));
    EXPECT_EQ(rec.OfKind(DCRecord::Polyline).size(), 1u);
    CShape::bMovCap = false;
}

TEST(CorrectSlideObj, TheFaceIsCutAndExtendedToTheGround)
{
    CShape terrain(kTerrain);
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}})
        terrain.Add(x, y);
    std::vector<std::unique_ptr<CSlideDrawObj>> out;

    // A circle: from where it enters the ground to where it leaves it,
    // whatever its own ends were.
    CSpSlideFace arc;
    arc.Add(14, 0);
    arc.Add(40, 10);
    arc.SetOR(24, 18, 20);
    ASSERT_EQ(arc.CorrectSlideObj(&terrain, out, false), 1);
    const CArc* a = out[0]->GetFirstArc();
    ASSERT_NE(a, nullptr);
    double g;
    for (const CDPoint& e : {a->start, a->end}) {
        ASSERT_TRUE(terrain.GetYAt(e.x, g));
        EXPECT_NEAR(e.y, g, 1e-9);
        EXPECT_NEAR(std::hypot(e.x - 24, e.y - 18), 20, 1e-9);
    }
    EXPECT_LT(a->start.x, 20);
    EXPECT_GT(a->end.x, 35);

    // A polyline whose ends lie below the ground: extended along its end
    // segments to the ground, then kept below it.
    CSpSlideFace line;
    for (auto [x, y] : {std::pair {16.0, -1.0}, {25.0, -3.0}, {38.0, 6.0}})
        line.Add(x, y);
    ASSERT_EQ(line.CorrectSlideObj(&terrain, out, false), 1);
    const CSlideDrawObj& o = *out[0];
    ASSERT_EQ(o.GetSize(), 5);
    for (int i : {0, 4}) {
        ASSERT_TRUE(terrain.GetYAt(o.GetAt(i)->x, g));
        EXPECT_NEAR(o.GetAt(i)->y, g, 1e-6) << i;
    }
    EXPECT_LT(o.GetAt(0)->x, 16);
    EXPECT_GT(o.GetAt(4)->x, 38);
    EXPECT_EQ(*o.GetAt(2), CDPoint(25, -3, -1));

    // Without extension the line starts where it is, below the ground.
    CSpSlideFace::m_nStretchLeft = 0;
    ASSERT_EQ(line.CorrectSlideObj(&terrain, out, false), 1);
    EXPECT_EQ(out[0]->GetAt(0)->x, 16);
    CSpSlideFace::m_nStretchLeft = 1;
    // While a site is loaded, or without terrain: the face as drawn.
    CSpSlideFace::m_bDrawCorrect = false;
    ASSERT_EQ(line.CorrectSlideObj(&terrain, out, false), 1);
    EXPECT_EQ(out[0]->GetSize(), 3);
    CSpSlideFace::m_bDrawCorrect = true;
    ASSERT_EQ(line.CorrectSlideObj(nullptr, out, false), 1);
    EXPECT_EQ(out[0]->GetSize(), 3);
}

TEST(CaseShapes, TheCaseListsItsShapesAndPlacesItsCracksOnTheTerrain)
{
    CConditionList cl;
    Site(cl);
    for (int i = 0; i < 3; ++i)
        cl.CreateShape(kOverLoad, CString(QStringLiteral("荷重%1").arg(i)));
    cl.CreateShape(kBoring, CString(u"B-1"));
    CCase c;
    std::vector<CShape*> list;
    EXPECT_EQ(c.GetShapeActiveList(kTerrain, cl, list), 0);
    EXPECT_FALSE(c.IsRightUpper(cl));
    c.SetActive(kTerrain, 0);
    c.SetActiveKaju({2, 0, 7});
    ASSERT_EQ(c.GetShapeActiveList(kOverLoad, cl, list), 2);
    EXPECT_EQ(list[0], cl.GetShape(kOverLoad, 2));
    EXPECT_EQ(c.GetShapeActiveList(kBoring, cl, list), 1);
    EXPECT_EQ(c.GetShapeActiveList(kTerrain, cl, list), 1);
    EXPECT_TRUE(c.IsRightUpper(cl));

    // The second crack alone; a crack beyond the terrain has no points.
    CDPoint top, bottom;
    EXPECT_FALSE(c.GetCrackCoordinates(cl, top, bottom));
    c.m_crackX[1] = 27.5;
    c.m_crackDepth[1] = 2;
    EXPECT_TRUE(c.GetCrackCoordinates(cl, top, bottom));
    EXPECT_EQ(top, CDPoint(27.5, 5));
    EXPECT_EQ(bottom, CDPoint(27.5, 3));
    EXPECT_FALSE(c.GetCrackCoordinates(cl, top, bottom, 0));
    c.m_crackX[1] = 70;
    EXPECT_FALSE(c.GetCrackCoordinates(cl, top, bottom, 1));
    EXPECT_FALSE(top.IsValidPoint());

    // The highest height of a polyline folding back over itself.
    CShape fold(kTerrain);
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10.0, 2.0}, {5.0, 6.0}, {12.0, 6.0}})
        fold.Add(x, y);
    EXPECT_DOUBLE_EQ(fold.GetMaxY(6), 6);
    EXPECT_DOUBLE_EQ(fold.GetMaxY(0), 0);
    EXPECT_FALSE(isvalids(fold.GetMaxY(13)));
}

TEST(WaterFit, TheWaterLineSpansTheTerrainAndStaysBelowTheGround)
{
    // Ground 0-20 at 0, rising to 10 at 35, level to 60; water from x 10
    // at 5 to x 50 at 5.
    CConditionList cl;
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}})
        t->Add(x, y);
    const std::vector<CDPoint> line {CDPoint(10.0, 5.0), CDPoint(50.0, 5.0)};
    CSpWaterLevel water;
    const int previous = CConditionList::GetFitWtoG();
    CConditionList::SetFitWtoG(1);
    water.CreateFitSuii(*t, line);
    const std::vector<std::pair<double, double>> expected {
        {0.0, 0.0}, {10.0, 0.0}, {20.0, 0.0}, {27.5, 5.0}, {35.0, 5.0}, {50.0, 5.0}, {60.0, 5.0}};
    ASSERT_EQ(water.GetSize(), int(expected.size()));
    for (int i = 0; i < water.GetSize(); ++i) {
        EXPECT_NEAR(water.GetAt(i)->x, expected[size_t(i)].first, 1e-9) << i;
        EXPECT_NEAR(water.GetAt(i)->y, expected[size_t(i)].second, 1e-9) << i;
    }

    // Left where it is: only spread over the terrain's range.
    CConditionList::SetFitWtoG(0);
    water.CreateFitSuii(*t, line);
    ASSERT_GE(water.GetSize(), 2);
    EXPECT_EQ(water.GetAt(0)->x, 0.0);
    EXPECT_EQ(water.GetAt(0)->y, 5.0);
    EXPECT_EQ(water.GetAt(water.GetSize() - 1)->x, 60.0);

    // Points beyond the terrain's ends stay as they were: there is no
    // ground there to fit them to.
    CConditionList::SetFitWtoG(1);
    water.CreateFitSuii(*t, {CDPoint(-10.0, 5.0), CDPoint(30.0, 5.0), CDPoint(70.0, 6.0)});
    const std::vector<std::pair<double, double>> beyond {
        {-10.0, 5.0}, {0.0, 0.0}, {20.0, 0.0}, {27.5, 5.0}, {30.0, 5.0}, {35.0, 5.125}, {60.0, 5.75}, {70.0, 6.0}};
    ASSERT_EQ(water.GetSize(), int(beyond.size()));
    for (int i = 0; i < water.GetSize(); ++i) {
        EXPECT_NEAR(water.GetAt(i)->x, beyond[size_t(i)].first, 1e-9) << i;
        EXPECT_NEAR(water.GetAt(i)->y, beyond[size_t(i)].second, 1e-9) << i;
    }
    CConditionList::SetFitWtoG(0);

    // The line's own points keep their levels as typed, not a hair off.
    water.CreateFitSuii(*t, {CDPoint(0.0, 14.0), CDPoint(45.0, 3.9), CDPoint(60.0, 2.0)});
    ASSERT_GE(water.GetSize(), 3);
    for (int i = 0; i < water.GetSize(); ++i) {
        if (water.GetAt(i)->x == 45.0) {
            EXPECT_EQ(water.GetAt(i)->y, 3.9);
        }
    }

    // A line of one point is taken as it is.
    water.CreateFitSuii(*t, {CDPoint(3.0, 4.0)});
    ASSERT_EQ(water.GetSize(), 1);
    EXPECT_EQ(water.GetAt(0)->x, 3.0);
    CConditionList::SetFitWtoG(previous);
}
