// The section figure of a stability case on the recording target.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "geometry/DrawSetM.h"
#include "model/Case.h"
#include "model/CaseFigure.h"
#include "SmallCase.h"
#include "common/PlacedScp.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Figure
{
    CDCRecorder rec;
    CDC dc;
    CDrawSetM set;

    explicit Figure(CCase& c)
    {
        dc.AttachRecorder(&rec);
        c.m_view._dc = &dc;
        c.m_view._rectD = CRect(0, 0, 400, 300);
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text))
            out.push_back(r.text.toStdString());
        return out;
    }
};

void ShowOnly(CCase& c, std::initializer_list<int> on)
{
    c.m_show.assign(CCase::kShowSwitches, false);
    for (int i : on)
        c.m_show[size_t(i)] = true;
}

// An improved-soil block of the check after liquefaction: a rectangle
// outline of n points (n >= 5) at x 2 to 6, y -1 to -3.
CSpBlock* AddMeasureBlock(CCase& c, int n, int kind)
{
    CSpBlock* b = c.m_spBlock[1].AddNew();
    for (int i = 0; i < n - 4; ++i)
        b->AddNew(2 + 4.0 * i / (n - 4), -1);
    smallcase::Line(*b, {{6, -1}, {6, -3}, {2, -3}, {2, -1}});
    b->measureKind = kind;
    b->stratumProp.nonLiquid = 1;
    b->CalcInnerPoint();
    return b;
}

} // namespace

TEST(CaseDraw, SwitchesNeverFilledDrawNothing)
{
    CCase c;
    smallcase::Build(c);
    Figure f(c);
    c.Draw(&f.set, nullptr);
    EXPECT_TRUE(f.rec.records.empty());

    // Filled but all off: the cleared area and the grid only.
    ShowOnly(c, {});
    c.Draw(&f.set, nullptr);
    ASSERT_FALSE(f.rec.records.empty());
    EXPECT_EQ(f.rec.records.front().kind, DCRecord::Rectangle);
    EXPECT_EQ(f.rec.records.front().pen.color, RGB(255, 255, 255));
    EXPECT_GT(f.rec.Count(DCRecord::Polyline), 0);

    f.rec.Clear();
    c.m_view._rectD = CRect(0, 0, 400, 0);
    c.Draw(&f.set, nullptr);
    EXPECT_TRUE(f.rec.records.empty());
}

TEST(CaseDraw, ImprovedSoilIsOutlinedAndHatchedBelow256Points)
{
    for (int n : {255, 256}) {
        CCase c;
        Figure f(c);
        ShowOnly(c, {16});
        c.Draw(&f.set, nullptr);
        const size_t gridOnly = f.rec.records.size();
        f.rec.Clear();
        AddMeasureBlock(c, n, 1);
        c.Draw(&f.set, nullptr);
        const std::vector<DCRecord> added(f.rec.records.begin() + long(gridOnly), f.rec.records.end());
        ASSERT_EQ(added.size(), n < 256 ? 2u : 1u) << n;
        EXPECT_EQ(added[0].kind, DCRecord::Polyline);
        EXPECT_EQ(added[0].pen.color, RGB(150, 150, 150));
        if (n < 256) {
            EXPECT_EQ(added[1].kind, DCRecord::Polygon);
            EXPECT_EQ(added[1].brush.style, BS_HATCHED);
            EXPECT_EQ(added[1].brush.hatch, HS_BDIAGONAL);
            EXPECT_EQ(added[1].brush.color, RGB(200, 200, 200));
        }
    }
}

TEST(CaseDraw, ValuesByFigureModeAndKind)
{
    CCase c;
    smallcase::Build(c);
    c.m_prmGrid.nAxisMode = 0; // no axis numerals among the texts
    Figure f(c);
    ShowOnly(c, {14});
    // Figure mode 0: the section writes the FL of its FL areas.
    c.Draw(&f.set, nullptr);
    EXPECT_EQ(f.Texts(), std::vector<std::string> {"0.800"});

    // Figure mode 3: the case writes the values of the blocks after
    // liquefaction; an improved block its own FL, in red; a blank RL nothing.
    c.m_prmSection.nFigureMode = 3;
    CSpBlock* improved = AddMeasureBlock(c, 5, 1);
    improved->stratumProp.fl = 1.25;
    improved->stratumProp.rl = 0.1;
    CSpBlock* plain = AddMeasureBlock(c, 5, 0);
    plain->stratumProp.fl = 0.5;
    plain->stratumProp.rl = -9e32;
    f.rec.Clear();
    c.Draw(&f.set, nullptr);
    EXPECT_EQ(f.Texts(), (std::vector<std::string> {"FL=1.250", "0.500"}));
    EXPECT_EQ(f.rec.OfKind(DCRecord::Text).front().textColor, RGB(255, 0, 0));
    EXPECT_EQ(f.rec.OfKind(DCRecord::Text).back().textColor, RGB(0, 0, 0));

    c.m_prmSection.flValueKind = 2;
    f.rec.Clear();
    c.Draw(&f.set, nullptr);
    EXPECT_EQ(f.Texts(), std::vector<std::string> {"FL=1.250"});

    c.m_prmSection.flValueKind = 5;
    f.rec.Clear();
    c.Draw(&f.set, nullptr);
    EXPECT_TRUE(f.Texts().empty());
}

TEST(CaseDraw, GridFirstCirclesAndContoursLast)
{
    CCase c;
    smallcase::Build(c);
    c.StartCalc(0);
    Figure f(c);
    ShowOnly(c, {});
    c.Draw(&f.set, nullptr);
    const std::vector<DCRecord> grid = f.rec.records;

    std::vector<int> section;
    for (int i = 0; i < CCase::kShowSwitches; ++i)
        if (i < 7 || i > 12)
            section.push_back(i);
    f.rec.Clear();
    c.m_show.assign(CCase::kShowSwitches, false);
    for (int i : section)
        c.m_show[size_t(i)] = true;
    c.Draw(&f.set, nullptr);
    const std::vector<DCRecord> withSection = f.rec.records;

    f.rec.Clear();
    c.m_show.assign(CCase::kShowSwitches, true);
    c.Draw(&f.set, nullptr);
    const std::vector<DCRecord>& all = f.rec.records;
    ASSERT_GT(withSection.size(), grid.size());
    ASSERT_GT(all.size(), withSection.size());
    EXPECT_TRUE(std::equal(grid.begin(), grid.end(), withSection.begin()));
    EXPECT_TRUE(std::equal(withSection.begin(), withSection.end(), all.begin()));
}

// The x axis's numbers stand upright below the axis, each centred on its
// tick, in the case's view and in a printed figure (twips) alike.
TEST(CaseDraw, AxisNumbersStandUprightBelowTheAxisCentredOnTheirTicks)
{
    CCase c;
    smallcase::Build(c);
    c.m_prmGrid.nAxisMode = 1;
    Figure f(c);
    ShowOnly(c, {});
    for (const bool paper : {false, true}) {
        SCOPED_TRACE(paper ? "paper" : "screen");
        f.rec.Clear();
        if (paper) {
            f.dc.SetMapMode(MM_TWIPS);
            CRect frame(0, 0, 400, 300);
            f.dc.DPtoLP(&frame);
            c.DrawFigure(CCaseFigure {CCaseFigure::Section}, &f.dc, frame, &f.set, nullptr, nullptr);
        } else {
            c.Draw(&f.set, nullptr);
        }
        // The axis is the first grey line drawn; its ticks hang below it.
        std::vector<DCRecord> axis, ticks;
        for (const DCRecord& r : f.rec.OfKind(DCRecord::Polyline))
            if (r.pen.color == RGB(192, 192, 192) && r.points.size() == 2)
                (r.points[0].x == r.points[1].x ? ticks : axis).push_back(r);
        ASSERT_FALSE(axis.empty());
        const int axisY = axis.front().points[0].y;
        std::vector<DCRecord> labels;
        for (const DCRecord& r : f.rec.OfKind(DCRecord::Text))
            if (bool number = false; r.rect.top > axisY && (r.text.toInt(&number), number))
                labels.push_back(r);
        ASSERT_EQ(labels.size(), 11u); // 0, 10, ..., 100
        std::vector<int> tickX;
        for (const DCRecord& t : ticks)
            if (std::max(t.points[0].y, t.points[1].y) > axisY)
                tickX.push_back(t.points[0].x);
        ASSERT_EQ(tickX.size(), labels.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            const CRect box = labels[i].rect;
            SCOPED_TRACE(labels[i].text.toStdString());
            EXPECT_EQ(labels[i].escapement, 0);
            EXPECT_GT(box.top, axisY);
            EXPECT_LT(box.left, tickX[i]);
            EXPECT_GT(box.right, tickX[i]);
            EXPECT_LE(std::abs((box.left + box.right) / 2 - tickX[i]), 2);
        }
    }
}

// The countermeasure layout is the printed figure of where the sand piles
// stand: it draws their centres (four spans: five circles) beside the
// placement mark; the circle figures after liquefaction leave them out.
TEST(CaseDraw, TheLayoutFigureDrawsThePileCentres)
{
    CCase c;
    smallcase::Build(c);
    CPrmAnalyzeArray points;
    CPrmAnapack* point = points.AddNew(1);
    point->AnaID() = 1;
    testsupport::AddPlacedScp(c, CString(u"SCP-1"), 2, 2, 700).GetMes()->anaID = point->AnaID();
    const struct
    {
        CCaseFigure figure;
        int circles; // red: the mark, then the piles
    } figures[] = {
        {CCaseFigure {CCaseFigure::MeasureLayout}, 6},
        {CCaseFigure {CCaseFigure::Arc, CCaseFigure::kLeft, CCaseFigure::kAfter}, 1},
    };
    for (const auto& f : figures) {
        SCOPED_TRACE(int(f.figure.kind));
        Figure out(c);
        out.dc.SetMapMode(MM_TWIPS);
        CRect frame(0, 0, 400, 300);
        out.dc.DPtoLP(&frame);
        c.DrawFigure(f.figure, &out.dc, frame, &out.set, &points, nullptr);
        int red = 0;
        for (const DCRecord& r : out.rec.OfKind(DCRecord::Ellipse))
            red += r.pen.color == RGB(255, 0, 0) ? 1 : 0;
        EXPECT_EQ(red, f.circles);
    }
}
