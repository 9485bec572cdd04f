// The parts of a slice (each layer above and below the water line) and the
// strength source of its slip-face segment, as the slice tables read them.
#include "SlopeFixture.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"

#include <gtest/gtest.h>

using namespace arn;

namespace {

// Flat ground at 10 over a boundary at 5 (upper stratum γt 16, γsat 19;
// lower γt 17, γsat 20) with the water at 7; the slip runs down to a flat
// base at 2 from x 4 to 16.
void SlicePartsSection(CConditionList& cl, CCase& c)
{
    slopefixture::Homogeneous(cl, c, {{0, 10}, {20, 10}}, 10, 30);
    CStratumProp* upper = cl.GetStratumProp(0);
    upper->m_name = CString(u"盛土");
    upper->m_geology = CString(u"砂質土");
    upper->m_gammaT = 16;
    upper->m_gammaSat = 19;
    CStratumProp* lower = cl.AddNewStratumProp();
    lower->m_name = CString(u"基盤");
    lower->m_geology = CString(u"粘性土");
    lower->m_gammaT = 17;
    lower->m_gammaSat = 20;
    CShape* line = cl.CreateShape(kStratumLine, CString(u"境界"));
    line->Add(0, 5);
    line->Add(20, 5);
    CShape* w = cl.CreateShape(kWaterLevel, CString(u"水位"));
    w->Add(0, 7);
    w->Add(20, 7);
    c.SetActive(kWaterLevel, 0);
    slopefixture::SetLine(cl, c, {{3, 12}, {4, 2}, {16, 2}, {17, 12}});
}

const CSlice* SlicePartsMiddle(const CSliceList& list)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice* s = list.GetSlicePtr(i);
        if (s->GetLeftX() >= 4 && s->GetRightX() <= 16)
            return s;
    }
    return nullptr;
}

} // namespace

TEST(SliceParts, ALayerIsDividedAtTheWaterLine)
{
    CConditionList cl;
    CCase c;
    SlicePartsSection(cl, c);
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    const CSlice* s = SlicePartsMiddle(list);
    ASSERT_NE(s, nullptr);
    const double b = s->GetWidth();

    // Upper stratum above the water (10 to 7) and below it (7 to 5), then the
    // lower stratum, all below the water (5 to 2).
    struct Row
    {
        const char16_t* name;
        const char16_t* soil;
        bool moist;
        double top, height, gamma;
    };
    const Row rows[] = {
        {u"盛土", u"砂質土", true, 10, 3, 16},
        {u"盛土", u"砂質土", false, 7, 2, 19},
        {u"基盤", u"粘性土", false, 5, 3, 20},
    };
    ASSERT_EQ(s->GetTisoCount(), 3);
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const Row& r = rows[j];
        EXPECT_EQ(s->GetTisoName(j), CString(r.name));
        EXPECT_EQ(s->GetTishituName(j), CString(r.soil));
        EXPECT_EQ(s->IsMoist(j), r.moist);
        EXPECT_DOUBLE_EQ(s->GetPointLeft(j).y, r.top);
        EXPECT_DOUBLE_EQ(s->GetPointRight(j).x, s->GetRightX());
        EXPECT_DOUBLE_EQ(s->GetTisoHtLeft(j), r.height);
        EXPECT_DOUBLE_EQ(s->GetTisoHtRight(j), r.height);
        EXPECT_DOUBLE_EQ(s->GetArea(j), r.height * b);
        EXPECT_DOUBLE_EQ(s->GetGanma(&c, j, 0), r.gamma);
        EXPECT_DOUBLE_EQ(s->GetWeight(&c, j), r.gamma * r.height * b);
    }
    double left, right;
    s->GetWaterLev(&left, &right);
    EXPECT_EQ(left, 7);
    EXPECT_EQ(right, 7);

    // Past the parts everything is blank.
    EXPECT_EQ(s->GetTisoHtLeft(3), -9e32);
    EXPECT_EQ(s->GetGanma(&c, -1, 0), -9e32);
    EXPECT_FALSE(s->GetPointLeft(3).IsValidPoint());
    EXPECT_EQ(s->GetTisoName(3), CString());
}

TEST(SliceParts, PartsAddUpToTheSliceOnEverySlice)
{
    // The slices at the ends cut the layers and the water line at a slant:
    // there the parts still make up the slice's area and weight. So they
    // do beside a stretch where a circle runs above the ground (a bench it
    // touches at its lowest point before it cuts the slope).
    const auto expectParts = [](const CConditionList& cl, const CCase& c) {
        CSliceList list;
        ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
        for (int i = 0; i < list.GetSize(); ++i) {
            SCOPED_TRACE(i);
            const CSlice& s = *list.GetSlicePtr(i);
            double area = 0, weight = 0, hl = 0, hr = 0;
            for (int j = 0; j < s.GetTisoCount(); ++j) {
                area += s.GetArea(j);
                weight += s.GetWeight(&c, j);
                hl += s.GetTisoHtLeft(j);
                hr += s.GetTisoHtRight(j);
            }
            EXPECT_NEAR(area, s.GetArea(-1), 1e-9);
            EXPECT_NEAR(weight, s.GetWeight(&c, -1), 1e-9);
            EXPECT_NEAR(hl, s.GetDepthLeft(), 1e-9);
            EXPECT_NEAR(hr, s.GetDepthRight(), 1e-9);
        }
    };
    {
        CConditionList cl;
        CCase c;
        SlicePartsSection(cl, c);
        expectParts(cl, c);
    }
    {
        CConditionList cl;
        CCase c;
        slopefixture::Homogeneous(cl, c, {{-5, 10}, {20, 10}, {26, 16}, {28, 16}, {34, 22}, {65, 22}}, 5, 25);
        slopefixture::SetCircle(cl, c, 26, 27, 11);
        expectParts(cl, c);
    }
}

TEST(SliceParts, NoWaterLevelLeavesEachLayerWholeAndTheWaterBlank)
{
    CConditionList cl;
    CCase c;
    SlicePartsSection(cl, c);
    c.SetActive(kWaterLevel, -1);
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    const CSlice* s = SlicePartsMiddle(list);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetTisoCount(), 2);
    EXPECT_TRUE(s->IsMoist(0));
    EXPECT_TRUE(s->IsMoist(1));
    EXPECT_DOUBLE_EQ(s->GetTisoHtLeft(0), 5);
    double left = 0, right = 0;
    s->GetWaterLev(&left, &right);
    EXPECT_EQ(left, -9e32);
    EXPECT_EQ(right, -9e32);
}

TEST(SliceParts, BackCalculatedSegmentsMarkTheirSlices)
{
    // Segment 0 (down to the base) takes the case's back-calculated values,
    // the base keeps the stratum's, segment 2 takes back-calculated values
    // the case does not have after all.
    CConditionList cl;
    CCase c;
    SlicePartsSection(cl, c);
    auto& face = *static_cast<CSpSlideFace*>(cl.GetShape(kSlideFace, 0));
    face.SetStrengthType(0, 0);
    face.SetStrengthType(1, 2);
    face.SetStrengthType(2, 1);
    c.m_revC = 8;
    c.m_revPhi = 22;
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice& s = *list.GetSlicePtr(i);
        const double mid = (s.GetLeftX() + s.GetRightX()) / 2;
        const int type = mid < 4 ? 0 : mid < 16 ? 2 : 1;
        SCOPED_TRACE(mid);
        EXPECT_EQ(s.m_nStrengthType, type);
        EXPECT_EQ(s.IsGyaku(), type == 2 ? 0 : 1);
    }
    // Without back-calculated values every segment takes the stratum's
    // strength, and its slices say so.
    c.m_revC = -9e32;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    for (int i = 0; i < list.GetSize(); ++i) {
        EXPECT_EQ(list.GetSlicePtr(i)->IsGyaku(), 0);
        EXPECT_EQ(list.GetSlicePtr(i)->m_nStrengthType, 2) << i;
    }
    // So does a designated set that is not given; one without cohesion
    // keeps its own name.
    face.SetStrengthType(0, 4);
    face.SetStrengthType(2, 3);
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice& s = *list.GetSlicePtr(i);
        const double mid = (s.GetLeftX() + s.GetRightX()) / 2;
        EXPECT_EQ(s.m_nStrengthType, mid < 16 ? 2 : 3) << mid;
    }
}

TEST(SliceParts, ListTotalsOfTheDetailTable)
{
    // The soil below the water (y 2 to 7) is a trapezoid 12 wide at the
    // base and 13 at the water line; the mass is 13.6 wide at the ground.
    CConditionList cl;
    CCase c;
    SlicePartsSection(cl, c);
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    EXPECT_NEAR(list.GetTotalWwater(), 62.5 * CCase::GetGanmaW(), 1e-9);
    EXPECT_NEAR(list.GetTotalD(), 13.6, 1e-9);
    int rows = 0;
    for (int i = 0; i < list.GetSize(); ++i)
        rows += list.GetSlicePtr(i)->GetTisoCount();
    EXPECT_EQ(list.GetSliceDetailCount(), rows);

    // Each of the three straight pieces of the slip heads its slices.
    std::vector<double> heads;
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.IsGroupHead(i))
            heads.push_back(list.GetSlicePtr(i)->GetLeftX());
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_NEAR(heads[0], 3.2, 1e-9);
    EXPECT_NEAR(heads[1], 4, 1e-9);
    EXPECT_NEAR(heads[2], 16, 1e-9);
    EXPECT_FALSE(list.IsGroupHead(-1));
    EXPECT_FALSE(list.IsGroupHead(list.GetSize()));
}

TEST(SliceParts, CustomLoadSelectionCountsOnlyItsActiveLoads)
{
    CConditionList cl;
    CCase c;
    SlicePartsSection(cl, c);
    auto addLoad = [&](int kind, double x1, double x2, double q, bool seismic) {
        auto& l = *static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"荷重")));
        l.m_nKind = kind;
        l.m_x1 = x1, l.m_x2 = x2, l.m_q1 = l.m_q2 = q;
        l.m_bSeismic = seismic;
        return &l;
    };
    CShape* a = addLoad(CSpOverLoad::kBunpu, 6, 8, 10, true); // 20 in both states
    CShape* b = addLoad(CSpOverLoad::kBunpu, 10, 14, 5, false); // 20 in the normal state
    CShape* f = addLoad(CSpOverLoad::kArbit, 8, 8, 0, true);
    addLoad(CSpOverLoad::kBunpu, 12, 13, 100, true); // not active in the case
    static_cast<CSpOverLoad*>(f)->m_arbitS[0] = 50;
    c.SetActiveKaju({0, 1, 2});

    std::vector<CShape*> shapes;
    EXPECT_EQ(c.GetCustomActiveLoadList(cl, shapes, 0, nullptr), 2);
    EXPECT_EQ(shapes, (std::vector<CShape*> {a, b}));
    EXPECT_EQ(c.GetCustomActiveLoadList(cl, shapes, 1, nullptr), 3);
    const std::vector<int> pick {1, 2, 3};
    EXPECT_EQ(c.GetCustomActiveLoadList(cl, shapes, 1, &pick), 2);
    EXPECT_EQ(shapes, (std::vector<CShape*> {b, f}));

    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    list.CalcKaju2(cl, c, 0, nullptr);
    EXPECT_NEAR(list.GetTotalKajuQ(false), 40, 1e-9);
    EXPECT_NEAR(list.GetTotalKajuQ(true), 20, 1e-9);
    list.CalcKaju2(cl, c, 0, &pick);
    EXPECT_NEAR(list.GetTotalKajuQ(false), 20, 1e-9);
    EXPECT_NEAR(list.GetTotalKajuQ(true), 0, 1e-9);
    EXPECT_FALSE(list.IsKajuExist(2));
}
