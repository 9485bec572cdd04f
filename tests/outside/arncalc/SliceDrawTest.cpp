// The slice figure and the section transform of the case view.
#include "SlopeFixture.h"

#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ViewInf.h"

#include <gtest/gtest.h>

using namespace arn;

TEST(SectionTransform, FitsTheSectionAndMapsBothWays)
{
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {40, 10}}, 10, 20);
    ViewInf v;
    v.m_ptRB = CPoint(1000, 500);
    ASSERT_TRUE(v.CalcScale(cl));
    // 40 m across 85 % of 1000 units; 10 m would allow more: the width decides.
    EXPECT_DOUBLE_EQ(v.m_scale, 850.0 / 40);
    const CPoint left = v.DPtoLP(0, 0), right = v.DPtoLP(40, 10);
    EXPECT_EQ(left.x, 75);
    EXPECT_EQ(right.x, 925);
    EXPECT_GT(left.y, right.y); // y runs upwards on the section
    EXPECT_EQ((left.y + right.y) / 2, 250); // centred
    v.m_ptScroll = CPoint(30, -20);
    const CDPoint back = v.LPtoDP(v.DPtoLP(12.5, 3.25));
    EXPECT_NEAR(back.x, 12.5, 0.5 / v.m_scale);
    EXPECT_NEAR(back.y, 3.25, 0.5 / v.m_scale);
    CConditionList empty;
    EXPECT_FALSE(v.CalcScale(empty));
}

TEST(SliceFigure, OutlinesAndTheChosenValues)
{
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {40, 10}}, 10, 20);
    slopefixture::SetCircle(cl, c, 15, 18, 16);
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    ViewInf v;
    v.m_ptRB = CPoint(1000, 500);
    v.CalcScale(cl);

    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    SHOWINFO info;
    list.Draw(&dc, v, info); // the figure starts hidden
    EXPECT_TRUE(rec.records.empty());

    info.flag[SHOWINFO::kShown] = 1;
    info.flag[SHOWINFO::kWeight] = 1;
    info.flag[SHOWINFO::kCentroid] = 1;
    list.Draw(&dc, v, info);
    const int n = list.GetSize();
    EXPECT_EQ(rec.Count(DCRecord::Polyline), n);
    EXPECT_EQ(rec.Count(DCRecord::Ellipse), n);
    // Slices narrower than their texts leave out a neighbour's texts
    // rather than write over them: number and W of every slice written,
    // clear of the other slices' texts.
    const auto texts = rec.OfKind(DCRecord::Text);
    ASSERT_GE(texts.size(), 2u);
    ASSERT_LT(int(texts.size()), 2 * n);
    ASSERT_EQ(texts.size() % 2, 0u);
    EXPECT_EQ(texts[0].text, QStringLiteral("1"));
    EXPECT_TRUE(texts[1].text.startsWith(QStringLiteral("W=")));
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = (i / 2 + 1) * 2; j < texts.size(); ++j)
            EXPECT_FALSE(CRect().IntersectRect(texts[i].rect, texts[j].rect))
                << texts[i].text.toStdString() << " " << texts[j].text.toStdString();
    // The last slice closes the figure with its right edge.
    EXPECT_EQ(rec.OfKind(DCRecord::Polyline).back().points.size(), 4u);
    EXPECT_EQ(rec.OfKind(DCRecord::Polyline).front().points.size(), 3u);

    // Drawn wide enough every slice has its texts (on a target that wide:
    // texts off the target are left out).
    v.m_ptRB = CPoint(40000, 20000);
    v.CalcScale(cl);
    rec.Clear();
    CDC wideDc;
    wideDc.AttachRecorder(&rec, 96, 96, CSize(40000, 20000));
    list.Draw(&wideDc, v, info);
    const auto wide = rec.OfKind(DCRecord::Text);
    ASSERT_EQ(int(wide.size()), 2 * n);
    EXPECT_EQ(wide[2 * n - 2].text, QString::number(n));
}

TEST(SliceFigure, DrawOptionInitHidesTheSlicesAndShowsOnlyTheirNumbers)
{
    CDrawOption option;
    for (int& f : option.flag)
        f = 7;
    option.Init();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(option.flag[i], i == 4 ? 1 : 0) << i;
    EXPECT_EQ(CDrawOption::kShowSlices, 0);
}
