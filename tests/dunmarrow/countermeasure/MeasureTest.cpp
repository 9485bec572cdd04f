// One countermeasure on the section: its input check, its rectangles, the
// improved-soil blocks of the list and its drawing on the recording target.
#include "countermeasure/PrmMeasureArray.h"
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/Array.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "geometry/DPolyM.h"
#include "geometry/ViewInfo.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/CoreCommon.h"
#include "model/Data.h"
#include "stability/SpBlock.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Serves both as an input left unset, such as the spacing given to Gd(), and as the expected value
// of a result that is not there.
constexpr double B = BLANK_DOUBLE;

// Each test builds its own, so points, quake settings and results of one test cannot leak into
// another.
struct Project
{
    CData data;
    CCoreCommon common;
    CPrmAnalyzeArray points;

    Project()
    {
        data.Default();
        common.m_PrmQuake.type = 5;
        common.m_PrmQuake.ChangedDefault();
        // Set after ChangedDefault, so that whatever the defaults of type 5 write, the judgement
        // runs with 7.5.
        common.m_PrmQuake.M = 7.5;
    }
    // Sand to 12 m, water at hw, a boring row and a soil test every metre
    // to 10 m, judged; the point's ground at elevation 10.
    CPrmAnapack* AddPoint(int id, double hw)
    {
        CPrmAnapack* p = points.AddNew(5);
        pointfixture::AddLayers(p->SoilInspect(), {{4.0, 18, 19, 0}, {8.0, 18, 19, 0}, {12.0, 18, 19, 0}});
        pointfixture::AddRows(p->BoringInspect(),
            {{1, 6}, {2, 8}, {3, 10}, {4, 12}, {5, 14}, {6, 16}, {7, 18}, {8, 20}, {9, 22}, {10, 24}});
        // FC rises with depth, 13 at 1 m to 24 at 12 m, so each row can be told apart. Index is
        // depth minus one: GetAt(3) is the row at 4 m.
        for (int i = 1; i <= 12; ++i) {
            tagTEST* t = p->test().AddNew();
            t->depth = i;
            t->FC = 12.0 + i;
            t->Ip = 5.0;
            t->D50 = 0.25;
            t->D10 = 0.02;
        }
        p->hw() = p->hwReal() = hw;
        p->SetH(10.0);
        p->SetName(CString(u"No.1"));
        p->AnaID() = id;
        // The layers, rows, tests and water level must be in place before these two calls; CalcAll
        // then leaves the judged rows that the countermeasure checks and designs read.
        p->UpdatePlan(true);
        p->CalcAll(&common, &data);
        return p;
    }
};

// A placed SCP countermeasure on point 1 at x 10, top 10, range top..bottom.
CPrmMeasure Scp(double top, double bottom)
{
    CPrmMeasure m;
    m.SetAnalyzeID(1);
    m.scp.depthUp = top;
    m.scp.depthDw = bottom;
    m.scp.ds = 700.0;
    m.scp.targetFL = 1.6;
    m.scp.haichiX = 10.0;
    m.scp.topType = 1;
    m.scp.spanCount = 2;
    return m;
}

// A placed GD countermeasure whose spacing is given without a design.
CPrmMeasure Gd(double x, double top, double bottom, double spacing)
{
    CPrmMeasure m;
    m.type = 2;
    m.SetAnalyzeID(1);
    m.gd.depthUp = top;
    m.gd.depthDw = bottom;
    m.gd.a = 200.0;
    m.gd.allowRatio = 0.5;
    m.gd.haichiX = x;
    m.gd.topType = 2;
    m.gd.topY = 9.0;
    m.gd.spanCount = 3;
    m.gdRes.S = spacing;
    return m;
}

// Adds one closed outline: the first corner is repeated at the end, giving five points, the same
// count the tests expect of outlines made by the countermeasure itself.
void AddRect(CDPolyMArray& rects, double x1, double y1, double x2, double y2)
{
    CDPolyM* p = rects.AddNew();
    for (auto [x, y] : {std::pair {x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}})
        p->AddNew(x, y);
}

} // namespace

TEST(Measure, InputCheck)
{
    Project project;
    CPrmAnapack* p = project.AddPoint(1, 1.0);
    using Edit = std::function<void(CPrmMeasure&)>;
    // Each edit changes one thing on a valid input. The rows lie at whole metres, so 2.2 to 2.8
    // falls between those at 2 and 3 and holds none. The top of -0.5 is refused when entered but
    // passes with depthType 1, where the entered top is not checked. Mixing passes even with a top
    // of -5.
    struct Case
    {
        const char* name;
        int type;
        Edit edit;
        bool ok;
        const char16_t* start;
    } cases[] = {
        {"valid", 1, [](CPrmMeasure&) {}, true, u""},
        {"mixing", 3, [](CPrmMeasure& m) { m.mix.depthUp = -5.0; }, true, u""},
        {"wall", 4, [](CPrmMeasure&) {}, true, u""},
        {"top above the surface", 1, [](CPrmMeasure& m) { m.scp.depthUp = -0.5; }, false,
            u"改良深度の設定に誤りがあります。\n上面深度"},
        {"no FL row in the range", 2, [](CPrmMeasure& m) { m.gd.depthUp = 2.2, m.gd.depthDw = 2.8; }, false,
            u"改良深度の設定に誤りがあります。\n改良深度には"},
        {"automatic depth skips the top", 1,
            [](CPrmMeasure& m) { m.scp.depthType = 1, m.scp.autoDepthFL = 1.5, m.scp.depthUp = -0.5; }, true, u""},
    };
    for (const Case& c : cases) {
        CPrmMeasure m = Scp(2.5, 6.5);
        m.type = c.type;
        // Both parameter sets get the valid range, so a case may switch the type without failing
        // for a range it never meant to test.
        m.gd.depthUp = 2.5;
        m.gd.depthDw = 6.5;
        c.edit(m);
        // Starts non-empty, so a check that succeeds without clearing the message is caught by
        // IsEmpty below.
        CString message(u"x");
        EXPECT_EQ(m.CheckMeasure(p, message), c.ok) << c.name;
        // Only the beginning is compared, as the refusals carry further text. An empty start
        // matches anything, which is why the accepted cases also need the IsEmpty test.
        EXPECT_TRUE(message.Left(CString(c.start).GetLength()) == CString(c.start)) << c.name;
        if (c.ok) {
            EXPECT_TRUE(message.IsEmpty()) << c.name;
        }
    }
    CString message;
    CPrmMeasure m = Scp(2.5, 6.5);
    EXPECT_FALSE(m.CheckMeasure(nullptr, message));
    EXPECT_EQ(message, CString(u"解析地点が見つかりません。"));

    // FC 0 in the range stops a pile design but not a drain.
    p->test().GetAt(3)->FC = 0.0;
    // The row just changed lies at 4 m, inside 2.5 to 6.5, so the pile check meets it. The message
    // must end with the name of the point, the last 8 characters here.
    EXPECT_FALSE(m.CheckMeasure(p, message));
    EXPECT_TRUE(message.Right(8) == CString(u"地点名=No.1"));
    m.type = 2;
    m.gd.depthUp = 2.5;
    m.gd.depthDw = 6.5;
    EXPECT_TRUE(m.CheckMeasure(p, message));

    // A point the judgement could not run on.
    CPrmAnapack* bare = project.points.AddNew(5);
    bare->SetName(CString(u"B"));
    pointfixture::AddRows(bare->BoringInspect(), {{3.0, 5}});
    bare->UpdatePlan(true);
    // Emptied after UpdatePlan, so that nothing refills the judgement before the check reads it.
    // The entered row at 3 m does lie in the range, so the refusal comes from the missing
    // judgement.
    bare->pLiquid(0)->SetSize(0);
    EXPECT_FALSE(m.CheckMeasure(bare, message));
    EXPECT_TRUE(message.Right(4) == CString(u"地点名B"));
}

TEST(Measure, RectanglesAndImprovedSoilBlocks)
{
    Project project;
    project.AddPoint(1, 1.0);
    CSpBlockArray section;
    CSpBlock* s = section.AddNew();
    for (auto [x, y] : {std::pair {0.0, 10.0}, {30.0, 10.0}, {30.0, -5.0}, {0.0, -5.0}})
        s->AddNew(x, y);
    s->stratumProp.uniqueId = CString(u"S");

    CPrmMeasureArray list;
    *list.AddNew() = Scp(2.5, 6.5);
    *list.AddNew() = Gd(20.0, 1.0, 3.0, 1.5);
    CPrmMeasure* lost = list.AddNew();
    *lost = Gd(25.0, 1.0, 3.0, 1.5);
    // No point has the id 9. The list still calculates and builds its blocks with success, but
    // this countermeasure adds neither a rectangle nor a block: two rectangles come from three
    // entries.
    lost->SetAnalyzeID(9);
    EXPECT_TRUE(list.CalcMeasure(0, &project.points, &project.common, &project.data, nullptr));
    // Entered again after the calculation, so the width of the drain below does not depend on what
    // the design left in its results.
    list.GetAt(1)->gdRes.S = 1.5;

    CPrmMeasure& scp = *list.GetAt(0);
    const double x1 = scp.scpRes.dasetuX1;
    // The width is a multiple of this spacing; a blank one would make the comparisons below
    // meaningless, so the test stops here.
    ASSERT_TRUE(IsValidValue(x1));
    double a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(scp.GetMeasureRect(project.points.GetAt(0), a, b, c, d));
    // From the first pile's face: 2 spacings wide, from 10 - 2.5 down by 4.
    EXPECT_DOUBLE_EQ(a, 10.0);
    EXPECT_DOUBLE_EQ(c, 10.0 + 2 * x1);
    EXPECT_DOUBLE_EQ(b, 7.5);
    EXPECT_DOUBLE_EQ(d, 3.5);
    ASSERT_TRUE(scp.GetMeasureCheckRect(project.points.GetAt(0), a, b, c, d));
    // The check rectangle reaches half a pile further on both sides: ds 700 mm gives 0.35 m, so 10
    // - 0.35 = 9.65 on the left and 0.35 more on the right.
    EXPECT_DOUBLE_EQ(a, 9.65);
    EXPECT_DOUBLE_EQ(c, 10.35 + 2 * x1);

    CSpBlockArray blocks;
    EXPECT_TRUE(list.GetMeasureSpBlock(blocks, section, &project.points, nullptr, nullptr));
    EXPECT_EQ(list.measureRects.GetSize(), 2);
    EXPECT_EQ(list.checkRects.GetSize(), 2);
    // Two SCP layers (7.5..6 and 6..3.5), the GD block, then the section.
    ASSERT_EQ(blocks.GetSize(), 4);
    const CSpBlock& top = *blocks.GetAt(0);
    EXPECT_EQ(top.measureKind, 1);
    EXPECT_EQ(top.GetSize(), 5);
    // Point 2 is a lower corner. The block is cut at the bottom of the first soil layer, 4 m below
    // the ground at 10, which gives 6.0.
    EXPECT_DOUBLE_EQ(top.GetPoint(2).y, 6.0);
    EXPECT_DOUBLE_EQ(blocks.GetAt(1)->GetPoint(2).y, 3.5);
    // The first design row belongs to the upper block. The name shows FL rounded to three
    // decimals, while the property keeps the full value.
    const tagSCPSOIL& row = *scp.scpRes.scpSoil.GetAt(0);
    EXPECT_EQ(top.stratumProp.name, CString(u"SCP FL=") + FormatDouble(row.FL, 3));
    EXPECT_EQ(top.stratumProp.fl, row.FL);
    EXPECT_EQ(top.stratumProp.phiEff, row.fai);
    EXPECT_EQ(top.stratumProp.rl, row.value2);
    EXPECT_TRUE(top.GetInnerPoint().IsValid());
    EXPECT_EQ(blocks.GetAt(2)->measureKind, 2);
    EXPECT_EQ(blocks.GetAt(2)->stratumProp.name, CString(u"GD ru=0.500"));
    EXPECT_EQ(blocks.GetAt(2)->stratumProp.ru, 0.5);
    EXPECT_EQ(blocks.GetAt(3)->stratumProp.uniqueId, CString(u"S"));

    CStringArray messages;
    // Uses the rectangles the list holds by now, and takes the section's own block as the ground
    // outline.
    EXPECT_TRUE(list.CheckMeasureRects(*s, section, &messages));
    EXPECT_EQ(messages.GetSize(), 0);

    // An entered width without a design: a rectangle but no layer.
    CPrmMeasure plain = Scp(2.5, 6.5);
    // With widthBySpan 0 the width is the entered 3.0, so the rectangle needs no spacing from a
    // design. The layers come from design rows, and there are none.
    plain.scp.widthBySpan = 0;
    plain.scp.width = 3.0;
    CSpBlockArray none;
    EXPECT_TRUE(plain.GetMeasureSpBlock(project.points.GetAt(0), none, section));
    EXPECT_EQ(none.GetSize(), 0);
    plain.scp.haichiEnabled = 0;
    EXPECT_FALSE(plain.GetMeasureRect(project.points.GetAt(0), a, b, c, d));

    // A range above the water: the layer is not judged and its block is
    // non-liquefied.
    Project dry;
    dry.AddPoint(1, 6.0);
    CPrmMeasure high = Scp(1.5, 3.5);
    high.scp.bDasetuByChikan = 0;
    // With the flag at 0 the spacing is entered, so the block gets a width although the dry range
    // has nothing to judge.
    high.scp.dasetuX1 = 1.2;
    ASSERT_TRUE(high.CalcMeasure(0, &dry.points, &dry.common, &dry.data, nullptr));
    CSpBlockArray highBlocks;
    EXPECT_TRUE(high.GetMeasureSpBlock(dry.points.GetAt(0), highBlocks, section));
    ASSERT_GE(highBlocks.GetSize(), 1);
    // Without a judgement there is no FL to print: the name says so in words, nonLiquid is set,
    // and fl and ru stay blank instead of holding a number that could be read as a result.
    EXPECT_EQ(highBlocks.GetAt(0)->stratumProp.name, CString(u"SCP 非液状化"));
    EXPECT_EQ(highBlocks.GetAt(0)->stratumProp.nonLiquid, 1);
    EXPECT_EQ(highBlocks.GetAt(0)->stratumProp.fl, B);
    EXPECT_EQ(highBlocks.GetAt(0)->stratumProp.ru, B);
}

TEST(Measure, PlacementChecks)
{
    CDPolyM ground;
    ground.AddNew(0, 10);
    ground.AddNew(30, 10);
    CSpBlockArray section;
    CSpBlock* s = section.AddNew();
    for (auto [x, y] : {std::pair {0.0, 10.0}, {30.0, 10.0}, {30.0, -5.0}, {0.0, -5.0}})
        s->AddNew(x, y);
    // Each rectangle is left, top, right, bottom with y upwards. A null message means the
    // placement is accepted. One rectangle inside another has no crossing edges, so containment
    // must be found separately. A bottom exactly at the ground, 10, already counts as above it.
    // Reaching over the left edge, -2 to 3, is accepted; lying wholly outside, -5 to -1 or below
    // -5, is not.
    struct Case
    {
        const char* name;
        std::vector<std::array<double, 4>> checks, measures;
        const char16_t* message;
    } cases[] = {
        {"apart", {{1, 9, 3, 5}, {4, 9, 6, 5}}, {{1, 9, 3, 5}}, nullptr},
        {"crossing", {{1, 9, 3, 5}, {2, 8, 6, 4}}, {}, u"対策工が重なっています。対策工の配置を見直してください。"},
        {"inside another", {{1, 9, 8, 2}, {3, 7, 4, 5}}, {},
            u"対策工が重なっています。対策工の配置を見直してください。"},
        {"bottom on the ground", {}, {{1, 12, 3, 10}},
            u"対策工が地表面より上にあります。対策工の配置を見直してください。"},
        {"across the left edge", {}, {{-2, 9, 3, 5}}, nullptr},
        {"left of the section", {}, {{-5, 9, -1, 5}},
            u"対策工が断面図より外にあります。対策工の配置を見直してください。"},
        {"below the section", {}, {{5, -6, 8, -9}},
            u"対策工が断面図より外にあります。対策工の配置を見直してください。"},
    };
    // The two lists are filled by hand, without points or designs: overlap is judged on
    // checkRects, and the position against ground and section on measureRects.
    for (const Case& c : cases) {
        CPrmMeasureArray list;
        for (const auto& r : c.checks)
            AddRect(list.checkRects, r[0], r[1], r[2], r[3]);
        for (const auto& r : c.measures)
            AddRect(list.measureRects, r[0], r[1], r[2], r[3]);
        CStringArray messages;
        EXPECT_EQ(list.CheckMeasureRects(ground, section, &messages), c.message == nullptr) << c.name;
        if (c.message) {
            ASSERT_EQ(messages.GetSize(), 1) << c.name;
            EXPECT_EQ(messages[0], CString(c.message)) << c.name;
        }
    }
}

TEST(Measure, DrawingOnTheSection)
{
    Project project;
    project.AddPoint(1, 1.0);
    // Declared before the dc that keeps a pointer to it, so it is destroyed after it.
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CViewInfo view;
    view._dc = &dc;
    view._rectD = CRect(0, 0, 500, 400);
    // The logical height is negative because y runs upwards. Both directions have two logical
    // units per device unit, so shapes are not distorted.
    view._rectL = CRect(0, 0, 1000, -800);
    view.SetRange(0, -10, 40, 20);
    view.SetStandardRect();
    view.SetGridRect();

    // Without a spacing: the mark and a dotted line down to the first y
    // bound, no rectangle.
    CPrmMeasure m = Gd(10.0, 1.0, 3.0, B);
    m.Draw(&view, &project.points, false, true);
    EXPECT_EQ(rec.Count(DCRecord::Ellipse), 1);
    EXPECT_EQ(rec.Count(DCRecord::Rectangle), 0);
    ASSERT_EQ(rec.Count(DCRecord::Polyline), 1);
    const DCRecord line = rec.OfKind(DCRecord::Polyline)[0];
    EXPECT_EQ(line.pen.style, PS_DOT);
    EXPECT_EQ(line.points.back(), view.RPtoLP(10.0, -10.0));

    // Spacing given: four piles for three spans, the check rectangle dotted
    // and the improvement solid; selected on the screen with the wide pen.
    rec.Clear();
    m.gdRes.S = 1.5;
    m.Draw(&view, &project.points, true, true);
    // One ellipse is the mark, the other four are the piles: three spans need one pile more than
    // spans.
    EXPECT_EQ(rec.Count(DCRecord::Ellipse), 5);
    const auto rects = rec.OfKind(DCRecord::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].pen.style, PS_DOT);
    EXPECT_EQ(rects[1].pen.width, 100);
    // A null brush leaves the inside unpainted, so the soil drawn beneath stays visible.
    EXPECT_EQ(rects[1].brush.style, BS_NULL);
    // Records add up over draws, so each count starts from an emptied recorder.
    rec.Clear();
    m.gd.widthBySpan = 0;
    m.gd.width = 4.0;
    m.Draw(&view, &project.points, false, true);
    // An entered width says nothing about spans, so the piles go and just the mark is left.
    EXPECT_EQ(rec.Count(DCRecord::Ellipse), 1);
    // Printed or in Word the selected one keeps the thin pen.
    for (int mode : {1, 2}) {
        rec.Clear();
        view._mode = mode;
        m.Draw(&view, &project.points, true, false);
        ASSERT_EQ(rec.Count(DCRecord::Rectangle), 2);
        EXPECT_EQ(rec.OfKind(DCRecord::Rectangle)[1].pen.width, 1);
    }

    // The outline for the section's CAD model.
    CDPolyM poly;
    m.GetMeasurePoly(poly, &project.points, false);
    EXPECT_EQ(poly.GetSize(), 5);
    CPrmMeasure mix = m;
    mix.type = 3;
    mix.GetMeasurePoly(poly, &project.points, true);
    // The outline came in with five points from the call before; a mixing countermeasure has none
    // and must empty it, not leave the old one standing.
    EXPECT_EQ(poly.GetSize(), 0);
    rec.Clear();
    mix.Draw(&view, &project.points, true, true);
    EXPECT_TRUE(rec.records.empty());
    EXPECT_EQ(m.GetDepthName(), CString(u"改良高さ"));
}
