// What the condition list does for a case taking its shapes, for a section
// that came from outside, the marks of the shape being edited and the site
// grid.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/ViewInf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace arn;

namespace {

CShape* CaseEntryShape(CConditionList& cl, int kind, std::initializer_list<std::pair<double, double>> pts)
{
    CShape* s = cl.CreateShape(kind, CString(u"形"));
    for (auto [x, y] : pts)
        s->Add(x, y);
    return s;
}

} // namespace

TEST(CaseEntry, TheCaseSlipCircleAndWaterLevelComeToItsTerrain)
{
    CConditionList cl;
    CaseEntryShape(cl, kTerrain, {{0, 10}, {50, 0}}); // y = 10 - x / 5
    // A circle entered from right to left, a polyline, a water level above
    // the toe and running from right to left.
    auto* arc = static_cast<CSpSlideFace*>(CaseEntryShape(cl, kSlideFace, {{35, 3}, {15, 3}}));
    arc->SetStyle(0, 2);
    arc->SetOR(25, 20, 18);
    CaseEntryShape(cl, kSlideFace, {{5, 12}, {25, -2}, {45, 5}});
    CaseEntryShape(cl, kWaterLevel, {{40, 5}, {10, 5}});
    CCase c;
    c.SetActive(kTerrain, 0, true);
    c.SetActive(kSlideFace, 0, true);
    c.SetActive(kWaterLevel, 0, true);

    ASSERT_TRUE(cl.EntryCutSlide(c));
    const CDPoint first = *arc->GetAt(0), last = *arc->GetAt(1);
    EXPECT_GT(first.x, 25); // still from right to left
    EXPECT_LT(last.x, 25);
    for (const CDPoint& p : {first, last}) {
        EXPECT_NEAR(p.y, 10 - p.x / 5, 1e-6); // on the ground
        EXPECT_NEAR(std::hypot(p.x - 25, p.y - 20), 18, 1e-6); // on the circle
    }
    // A polyline is cut by the calculation itself and stays as entered.
    c.SetActive(kSlideFace, 1, true);
    EXPECT_FALSE(cl.EntryCutSlide(c));
    EXPECT_EQ(cl.GetShape(kSlideFace, 1)->GetAt(0)->x, 5);

    const int fit = CConditionList::GetFitWtoG();
    CConditionList::SetFitWtoG(1);
    ASSERT_TRUE(cl.EntryFitWater(c, {&c}));
    CConditionList::SetFitWtoG(fit);
    const CShape& water = *cl.GetShape(kWaterLevel, 0);
    // Over the terrain's width, carried level, lowered to the ground below
    // the crossing at x 25.
    const std::vector<std::pair<double, double>> want {{0, 5}, {10, 5}, {25, 5}, {40, 2}, {50, 0}};
    ASSERT_EQ(water.GetSize(), int(want.size()));
    for (int i = 0; i < water.GetSize(); ++i) {
        EXPECT_NEAR(water.GetAt(i)->x, want[size_t(i)].first, 1e-9) << i;
        EXPECT_NEAR(water.GetAt(i)->y, want[size_t(i)].second, 1e-9) << i;
    }

    // Without the shapes nothing changes.
    CCase none;
    EXPECT_FALSE(cl.EntryCutSlide(none));
    EXPECT_FALSE(cl.EntryFitWater(none, {}));
}

TEST(CaseEntry, FittingACasesWaterLeavesTheOtherCasesWaterAsItWas)
{
    // Two terrains, a high one and a low one, and one water level at 5.
    CConditionList cl;
    CaseEntryShape(cl, kTerrain, {{0, 10}, {50, 10}});
    CaseEntryShape(cl, kTerrain, {{0, 2}, {50, 2}});
    CShape* water = CaseEntryShape(cl, kWaterLevel, {{0, 5}, {50, 5}});
    water->SetName(CString(u"水位"));
    const int fit = CConditionList::GetFitWtoG();
    CConditionList::SetFitWtoG(1);

    // Case 1 on the high terrain: the water lies below its ground and its
    // fit keeps the points.
    CCase one, two;
    one.SetActive(kTerrain, 0, true);
    one.SetActive(kWaterLevel, 0, true);
    ASSERT_TRUE(cl.EntryFitWater(one, {&one}));
    EXPECT_EQ(cl.GetShapeSize(kWaterLevel), 1);
    const std::vector<CDPoint> before({*cl.GetShape(kWaterLevel, 0)->GetAt(0), *cl.GetShape(kWaterLevel, 0)->GetAt(1)});

    // Case 2 takes the same water on the low terrain: its fit lowers the
    // water to 2, on a copy of its own; case 1 keeps its water at 5.
    two.SetActive(kTerrain, 1, true);
    two.SetActive(kWaterLevel, 0, true);
    two.SetVisible(kWaterLevel, 0, true);
    ASSERT_TRUE(cl.EntryFitWater(two, {&one, &two}));
    ASSERT_EQ(cl.GetShapeSize(kWaterLevel), 2);
    EXPECT_EQ(one.GetActive(kWaterLevel), 0);
    EXPECT_EQ(two.GetActive(kWaterLevel), 1);
    EXPECT_TRUE(two.IsVisible(kWaterLevel, 1));
    EXPECT_FALSE(two.IsVisible(kWaterLevel, 0));
    const CShape& kept = *cl.GetShape(kWaterLevel, 0);
    ASSERT_EQ(kept.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(kept.GetAt(i)->x, before[size_t(i)].x);
        EXPECT_EQ(kept.GetAt(i)->y, 5.0);
    }
    const CShape& own = *cl.GetShape(kWaterLevel, 1);
    EXPECT_EQ(own.GetName(), CString(u"水位(2)"));
    ASSERT_GE(own.GetSize(), 2);
    for (int i = 0; i < own.GetSize(); ++i)
        EXPECT_EQ(own.GetAt(i)->y, 2.0) << i;

    // A water level no other case uses is fitted where it is.
    ASSERT_TRUE(cl.EntryFitWater(two, {&one, &two}));
    EXPECT_EQ(cl.GetShapeSize(kWaterLevel), 2);
    EXPECT_EQ(two.GetActive(kWaterLevel), 1);
    CConditionList::SetFitWtoG(fit);
}

TEST(CaseEntry, CasesOnTheSameGroundShareTheWaterAsTyped)
{
    CConditionList cl;
    CaseEntryShape(cl, kTerrain, {{0, 20}, {20, 20}, {40, 5}, {60, 5}});
    CaseEntryShape(cl, kTerrain, {{0, 3}, {60, 3}});
    // Below the ground, where the fit only adds points on it.
    CaseEntryShape(cl, kWaterLevel, {{0, 12}, {60, 0}});
    const int fit = CConditionList::GetFitWtoG();
    CConditionList::SetFitWtoG(1);
    CCase cases[4];
    std::vector<CCase*> all;
    for (CCase& c : cases) {
        all.push_back(&c);
        c.SetActive(kTerrain, &c < &cases[2] ? 0 : 1, true);
        c.SetActive(kWaterLevel, 0, true);
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(cl.EntryFitWater(cases[i], all)) << i;
        EXPECT_EQ(cases[i].GetActive(kWaterLevel), 0) << i;
    }
    ASSERT_EQ(cl.GetShapeSize(kWaterLevel), 1);
    const CShape& typed = *cl.GetShape(kWaterLevel, 0);
    ASSERT_EQ(typed.GetSize(), 2);
    EXPECT_EQ(typed.GetAt(0)->y, 12.0);
    EXPECT_EQ(typed.GetAt(1)->x, 60.0);
    EXPECT_EQ(typed.GetAt(1)->y, 0.0);
    // On the low ground the water is lowered: the first case there takes a
    // copy, the next one shares that copy.
    for (int i = 2; i < 4; ++i) {
        ASSERT_TRUE(cl.EntryFitWater(cases[i], all)) << i;
        EXPECT_EQ(cases[i].GetActive(kWaterLevel), 1) << i;
    }
    EXPECT_EQ(cl.GetShapeSize(kWaterLevel), 2);
    EXPECT_EQ(cases[0].GetActive(kWaterLevel), 0);
    CConditionList::SetFitWtoG(fit);
}

TEST(CaseEntry, ImportedSettingsAndShapesAreMadeUsable)
{
    CConditionList cl;
    struct Row
    {
        int mode;
        double pitch, number, xmin, xmax;
        int wantMode;
        double wantPitch, wantNumber;
        bool range;
    };
    for (const Row& r : {Row {2, 2.0, 10.0, 0, 50, 2, 2.0, 10.0, true}, Row {7, 0.0, -1.0, 50, 0, 0, 1.0, 5.0, false},
             Row {1, NAN, INFINITY, -9e32, 50, 1, 1.0, 5.0, false}}) {
        cl.m_gridMode = r.mode;
        cl.m_gridPitchX = cl.m_gridPitchY = r.pitch;
        cl.m_numPitchX = cl.m_numPitchY = r.number;
        cl.m_xMin = r.xmin;
        cl.m_xMax = r.xmax;
        cl.m_yMin = -10;
        cl.m_yMax = 20;
        cl.ChangeValidGrid();
        EXPECT_EQ(cl.m_gridMode, r.wantMode) << r.mode;
        EXPECT_EQ(cl.m_gridPitchY, r.wantPitch) << r.mode;
        EXPECT_EQ(cl.m_numPitchY, r.wantNumber) << r.mode;
        EXPECT_EQ(cl.m_yMax == 20, r.range) << r.mode;
    }

    CaseEntryShape(cl, kTerrain, {{50, 0}, {0, 10}});
    auto* slip = static_cast<CSpSlideFace*>(CaseEntryShape(cl, kSlideFace, {{5, 9}, {25, 0}, {45, 1}}));
    slip->SetStyle(4, 1); // a setting past its points
    slip->SetStrengthType(1, 4);
    cl.ChangeValidShape();
    EXPECT_EQ(cl.GetShape(kTerrain, 0)->GetAt(0)->x, 0);
    EXPECT_EQ(slip->GetAt(0)->x, 5); // a slip face keeps its order
    EXPECT_EQ(slip->GetStyle(4), 0);
    EXPECT_EQ(slip->GetStrengthType(1), 4);

    // The input screen shows everything, another case what it uses.
    CCase input;
    input.m_bInputScreen = 1;
    input.SetVisible(kTerrain, false);
    cl.SetVisibleFlag(input);
    EXPECT_TRUE(input.IsVisible(kTerrain, 0));
    CCase c;
    c.SetVisible(kTerrain, false);
    c.SetVisible(kSlideFace, false);
    c.SetActive(kTerrain, 0, true);
    cl.SetVisibleFlag(c);
    EXPECT_TRUE(c.IsVisible(kTerrain, 0));
    EXPECT_FALSE(c.IsVisible(kSlideFace, 0));
}

TEST(CaseEntry, TheEditedShapeIsMarkedAndTheGridDrawnOnRequest)
{
    CConditionList cl;
    CaseEntryShape(cl, kTerrain, {{0, 10}, {20, 10}, {50, 0}});
    cl.SetEditable(kTerrain, 0);
    cl.SetEditablePointId(1);
    ViewInf v;
    v.m_ptRB = CPoint(500, 200);
    ASSERT_TRUE(v.CalcScale(cl));
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);

    cl.Draw(&dc, v, nullptr);
    EXPECT_EQ(rec.Count(DCRecord::Rectangle), 0);
    cl.SetHilight(true);
    rec.Clear();
    cl.Draw(&dc, v, nullptr);
    const auto marks = rec.OfKind(DCRecord::Rectangle);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_LE(std::abs(marks[1].rect.CenterPoint().x - v.DPtoLP(20, 10).x), 1);
    EXPECT_LE(std::abs(marks[1].rect.CenterPoint().y - v.DPtoLP(20, 10).y), 1);
    EXPECT_EQ(marks[1].brush.style, BS_SOLID); // the current point
    EXPECT_EQ(marks[0].brush.style, BS_NULL);

    // The grid over the site's range: mode 0 nothing; mode 2 a line at
    // every metre from 0 to 50 and 0 to 10, the frame, numbers every 5 m.
    rec.Clear();
    cl.m_gridMode = 0;
    v.DispGrid(&dc, cl);
    EXPECT_EQ(rec.Count(DCRecord::Polyline) + rec.Count(DCRecord::Text), 0);
    cl.m_gridMode = 2;
    v.DispGrid(&dc, cl);
    EXPECT_EQ(rec.Count(DCRecord::Polyline), 51 + 11);
    EXPECT_EQ(rec.Count(DCRecord::Rectangle), 1);
    EXPECT_EQ(rec.Count(DCRecord::Text), 11 + 3);
    EXPECT_EQ(rec.OfKind(DCRecord::Polyline).front().pen.color, COLORREF(0xC8C8C8));

    // Each axis its own pitches: grid 10 across and 5 up over 0-50 x 0-20
    // gives six verticals (0 to 50) and five horizontals (0 to 20); numbers
    // every 25 across (0, 25, 50) and 20 up (0, 20).
    rec.Clear();
    cl.m_xMin = 0;
    cl.m_xMax = 50;
    cl.m_yMin = 0;
    cl.m_yMax = 20;
    cl.m_gridPitchX = 10;
    cl.m_gridPitchY = 5;
    cl.m_numPitchX = 25;
    cl.m_numPitchY = 20;
    v.DispGrid(&dc, cl);
    int vertical = 0, horizontal = 0;
    for (const DCRecord& r : rec.OfKind(DCRecord::Polyline)) {
        ASSERT_EQ(r.points.size(), 2u);
        vertical += r.points[0].x == r.points[1].x;
        horizontal += r.points[0].y == r.points[1].y;
    }
    EXPECT_EQ(vertical, 6);
    EXPECT_EQ(horizontal, 5);
    EXPECT_EQ(rec.Count(DCRecord::Text), 3 + 2);
    // A pitch of 0 on one axis draws nothing.
    rec.Clear();
    cl.m_gridPitchY = 0;
    v.DispGrid(&dc, cl);
    EXPECT_EQ(rec.Count(DCRecord::Polyline) + rec.Count(DCRecord::Text), 0);
}
