// The section figure of a stability case on the recording target.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "geometry/DrawSetM.h"
#include "model/Case.h"
#include "SmallCase.h"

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
