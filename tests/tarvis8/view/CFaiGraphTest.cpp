// The C-tanφ graph of straight lines given by their intercepts: the lines,
// the values read off them, the crossings, the admissible region and what
// is drawn of it.
#include "dialogs/result/CFaiGraph.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A case of a linear formula whose line runs from (0, c0) to (t0, 0).
std::unique_ptr<arn::CCase> CFaiLineCase(double c0, double t0, int side = 0)
{
    auto c = std::make_unique<arn::CCase>();
    c->m_nCalcType = arn::CCase::kFellenius;
    c->m_revC0 = c0;
    c->m_revTanPhi0 = t0;
    c->m_nRelation = side;
    c->m_assumedFs = 1.0;
    return c;
}

double CFaiPolygonArea(const arn::CShape& s)
{
    double a = 0;
    for (int i = 0; i + 1 < s.GetSize(); ++i)
        a += s.GetAt(i)->x * s.GetAt(i + 1)->y - s.GetAt(i + 1)->x * s.GetAt(i)->y;
    return std::fabs(a) / 2;
}

} // namespace

TEST(CFaiGraph, ALinearCaseIsTheLineBetweenItsInterceptsAndReadsBothWays)
{
    auto c = CFaiLineCase(10, 0.5);
    CCFaiGraph graph;
    graph.CreateFromCases({c.get()}, nullptr, {1});
    ASSERT_EQ(graph.GetLines()->GetSize(), 1);
    const arn::CShape& line = *graph.GetLines()->GetAt(0);
    ASSERT_EQ(line.GetSize(), 2);
    EXPECT_EQ(line.GetAt(0)->x, 0);
    EXPECT_EQ(line.GetAt(0)->y, 10);
    EXPECT_EQ(line.GetAt(1)->x, 0.5);
    EXPECT_EQ(line.GetAt(1)->y, 0);
    EXPECT_EQ(graph.GetMaxC(), 10);
    EXPECT_EQ(graph.GetMaxTanFai(), 0.5);
    int ok = -1;
    EXPECT_DOUBLE_EQ(graph.KeisanTFFromC(*c, 1.0, 5, ok), 0.25);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(graph.KeisanCFromTF(*c, 1.0, 0.25, ok), 5);
    EXPECT_EQ(ok, 1);
    // Beyond the intercept: clipped to 0 and not usable.
    EXPECT_EQ(graph.KeisanTFFromC(*c, 1.0, 12, ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(graph.KeisanTFFromC(*c, 1.0, -9e32, ok), -9e32);

    // A zero intercept gives no value (it was divided by).
    auto flat = CFaiLineCase(0, 0.5);
    EXPECT_EQ(graph.KeisanTFFromC(*flat, 1.0, 5, ok), -9e32);
    EXPECT_EQ(ok, 0);
    auto upright = CFaiLineCase(10, 0);
    EXPECT_EQ(graph.KeisanCFromTF(*upright, 1.0, 0.1, ok), -9e32);
    EXPECT_EQ(ok, 0);

    // Unticked cases and cases without intercepts stay out.
    auto none = CFaiLineCase(-9e32, -9e32);
    graph.CreateFromCases({c.get(), none.get(), flat.get()}, nullptr, {0x10000, 1, 0});
    EXPECT_EQ(graph.GetLines()->GetSize(), 0);
}

TEST(CFaiGraph, CrossingsOfEveryPairAreMergedWhenLinesMeetInOnePoint)
{
    // Three lines through (1, 1): C = 2 - t, C = 3 - 2t, C = 1.5 - t/2.
    auto a = CFaiLineCase(2, 2), b = CFaiLineCase(3, 1.5), c = CFaiLineCase(1.5, 3);
    CCFaiGraph graph;
    graph.CreateFromCases({a.get(), b.get(), c.get()}, nullptr, {1, 1, 1});
    arn::CShape points(0);
    points.Add(9, 9); // replaced
    ASSERT_EQ(graph.GetCrossPoints(points), 1);
    EXPECT_NEAR(points.GetAt(0)->x, 1, 1e-9);
    EXPECT_NEAR(points.GetAt(0)->y, 1, 1e-9);
    // Parallel lines do not cross.
    auto p = CFaiLineCase(2, 2), q = CFaiLineCase(4, 4);
    graph.CreateFromCases({p.get(), q.get()}, nullptr, {1, 1});
    EXPECT_EQ(graph.GetCrossPoints(points), 0);
}

TEST(CFaiGraph, TheRegionIsWhatEverySideAllowsAndOnlyItIsFilled)
{
    const struct
    {
        double belowC0, aboveC0; // a case below its line and one above its own
        bool region;
        double area;
    } cases[] = {
        {3, 1, true, 4.5 - 0.5}, // between the two lines
        {1, 3, false, 0}, // below the lower, above the upper: nothing
    };
    for (const auto& k : cases) {
        auto below = CFaiLineCase(k.belowC0, k.belowC0, 0);
        auto above = CFaiLineCase(k.aboveC0, k.aboveC0, 1);
        CCFaiGraph graph;
        graph.m_bRegionWanted = 1;
        graph.CreateFromCases({below.get(), above.get()}, nullptr, {1, 1});
        ASSERT_EQ(graph.GetRegion() != nullptr, k.region) << k.belowC0;
        if (k.region) {
            EXPECT_NEAR(CFaiPolygonArea(*graph.GetRegion()), k.area, 1e-9);
        }

        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec, 96, 96, CSize(400, 300));
        graph.SetDrawArea(&dc, 0, 0, 400, 300, 1, 0);
        graph.SetAdoptValue(1, 1);
        graph.Draw();
        int filled = 0;
        for (const DCRecord& r : rec.OfKind(DCRecord::Polygon))
            if (r.brush.color == RGB(255, 255, 0))
                ++filled;
        EXPECT_EQ(filled, k.region ? 1 : 0) << k.belowC0;
        // The marked point (1, 1) joined to both axes in blue.
        int marks = 0;
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            if (r.pen.color == RGB(0, 0, 255))
                for (const CPoint& p : r.points)
                    marks += p.x == graph.m_left || p.y == graph.m_bottom ? 1 : 0;
        EXPECT_EQ(marks, 2) << k.belowC0;
        bool titled = false;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text))
            titled = titled || r.text == QStringLiteral("tanφ");
        EXPECT_TRUE(titled);
    }
}

TEST(CFaiGraph, ScaleStepsFollowTheTableAndStayBelowAHundredLabels)
{
    const struct
    {
        double r, maximum;
        bool cAxis;
        double step;
    } cases[] = {
        {0.3, 1.36, true, 0.2}, {300, 1363, true, 50}, {50, 227, true, 50}, {0.015, 0.07, false, 0.01},
        {0.005, 0.02, false, 1}, // below the table
        {3e6, 1.4e7, true, 500000}, // 50 would draw 280000 lines
    };
    for (const auto& k : cases)
        EXPECT_DOUBLE_EQ(CCFaiGraph::ScaleStep(k.r, k.maximum, k.cAxis), k.step) << k.r;
}
