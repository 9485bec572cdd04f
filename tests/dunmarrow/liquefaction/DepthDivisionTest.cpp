// Sublayer thicknesses of the boring rows and the layout of DE by depth.
#include "PointFixture.h"

#include "../model/RecordArchive.h"
#include "liquefaction/PrmLiquidStandards.h"
#include "liquefaction/PrmResultFL.h"
#include "model/reference/DataRefRoadH24.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace pointfixture;

namespace {

constexpr double B = BLANK_DOUBLE;

struct Column
{
    CPrmBoring boring;
    CPrmSoil soil;

    Column(std::initializer_list<double> rows, std::initializer_list<double> bottoms)
    {
        for (double d : rows)
            boring.AddNew()->depth = d;
        for (double d : bottoms) {
            tagSOIL* s = soil.AddNew();
            s->depth = d;
            s->label.Format(u"%d層", soil.GetSize());
            s->number = soil.GetSize();
        }
    }
};

std::vector<double> RowThicknesses(const CPrmResultFL& fl)
{
    std::vector<double> t;
    for (int i = 0; i < fl.GetSizeAllDepth(); ++i)
        if (fl.GetAtAllDepth(i)->kind == tagRESFL::kindBoring)
            t.push_back(fl.GetAtAllDepth(i)->thickness);
    return t;
}

} // namespace

TEST(DepthDivision, SublayerThicknesses)
{
    struct Case
    {
        const char* name;
        std::initializer_list<double> rows, bottoms;
        double water;
        std::vector<double> thickness;
        int entries;
    } cases[] = {
        {"midpoints and boundaries", {1.0, 2.0, 3.0}, {2.5, 4.0}, B, {1.5, 1.0, 1.5}, 5},
        {"water level ends a sublayer", {1.0, 2.0}, {3.0}, 1.8, {1.8, 1.2}, 4},
        {"water below everything has no entry", {1.0, 2.0}, {3.0}, 5.0, {1.5, 1.5}, 3},
        {"row before a boundary at its depth", {1.0, 2.0}, {2.0, 3.0}, B, {1.5, 0.5}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Column col(c.rows, c.bottoms);
        CPrmResultFL fl;
        fl.SetData(&col.boring, &col.soil, c.water, B, 0, 1, 0.0);
        fl.CalcAllDepth();
        EXPECT_EQ(fl.GetSizeAllDepth(), c.entries);
        const std::vector<double> t = RowThicknesses(fl);
        ASSERT_EQ(t.size(), c.thickness.size());
        for (size_t i = 0; i < t.size(); ++i)
            EXPECT_NEAR(t[i], c.thickness[i], 1e-12) << i;
    }
}

TEST(DepthDivision, OrderNamesAndIntervals)
{
    // Water and a boundary at a row's depth: row, boundary, water.
    Column col({2.0}, {2.0, 4.0});
    CPrmResultFL fl;
    fl.SetData(&col.boring, &col.soil, 2.0, B, 0, 1, 0.0);
    fl.CalcAllDepth();
    ASSERT_EQ(fl.GetSizeAllDepth(), 4);
    EXPECT_EQ(fl.GetAtAllDepth(0)->kind, tagRESFL::kindBoring);
    EXPECT_EQ(fl.GetAtAllDepth(1)->name, "1層");
    EXPECT_EQ(fl.GetAtAllDepth(2)->name, "水位");
    EXPECT_EQ(fl.GetAtAllDepth(2)->interval, B);
    EXPECT_DOUBLE_EQ(fl.GetAtAllDepth(3)->interval, 2.0);

    // A fill: the first boundary lies at the surveyed surface and its
    // interval counts from the top of the fill.
    Column fill({1.0}, {1.0, 6.0});
    fl.SetData(&fill.boring, &fill.soil, B, B, 1, 1, 1.0);
    fl.CalcAllDepth();
    EXPECT_DOUBLE_EQ(fl.GetAtAllDepth(0)->depth, 0.0);
    EXPECT_DOUBLE_EQ(fl.GetAtAllDepth(0)->interval, 1.0);
    EXPECT_DOUBLE_EQ(fl.GetAtAllDepth(1)->level, 2.0);

    // A cut: the planned surface is an entry of its own, below the removed part.
    Column cut({1.0, 2.0}, {-0.5, 0.0, 3.0});
    fl.SetData(&cut.boring, &cut.soil, B, B, 2, 1, -1.0);
    fl.CalcAllDepth();
    ASSERT_EQ(fl.GetSizeAllDepth(), 6);
    EXPECT_EQ(fl.GetAtAllDepth(0)->name, "1層"); // inside the removed part, at 0.5
    // At 1.0: the row, the boundary at the planned surface, the surface.
    EXPECT_EQ(fl.GetAtAllDepth(2)->kind, tagRESFL::kindLayer);
    EXPECT_EQ(fl.GetAtAllDepth(3)->kind, tagRESFL::kindSurface);
    EXPECT_DOUBLE_EQ(fl.GetAtAllDepth(3)->level, 0.0);
    // The sublayer below the planned surface starts there.
    EXPECT_DOUBLE_EQ(fl.GetAtAllDepth(1)->thickness, 0.5);
    EXPECT_DOUBLE_EQ(fl.GetAtAllDepth(4)->thickness, 3.0);

    Column none({}, {});
    fl.SetData(nullptr, &none.soil, B, B, 0, 1, 0.0);
    fl.CalcAllDepth();
    EXPECT_EQ(fl.GetSizeAllDepth(), 0);
}

namespace {

struct DEFixture : ::testing::Test
{
    CDataRefRoadH24 ref;
    CPrmLiquidRoadH24 liquid;
    Column col {{0.5, 1.5, 5.0}, {4.0, 6.0}};
    CPrmResultDE de;

    DEFixture()
    {
        ref.Default();
        // Rows 0 and 1 judged; row 2 below the analysis depth.
        SetRow(liquid.AddNew(), 0.2, 0.5);
        SetRow(liquid.AddNew(), 0.4, 0.9);
        liquid.CalcDE(&ref, &col.boring, &col.soil, 2, 0.0);
    }
    static void SetRow(CPrmLiqRes* r, double R, double FL)
    {
        r->R = R;
        r->FL = FL;
    }
    std::vector<const tagRESULTDE*> Rows() const
    {
        std::vector<const tagRESULTDE*> out;
        for (int i = 0; i < de.GetSizeAllDepth(); ++i)
            if (de.GetAtAllDepth(i)->kind == tagRESULTDE::kindRow)
                out.push_back(de.GetAtAllDepth(i));
        return out;
    }
};

} // namespace

TEST_F(DEFixture, LayerAveragesWeightedByThickness)
{
    de.SetData(&liquid, &col.boring, &col.soil, B, B, 0, 1, 0.0);
    de.CalcAveSoilDE(&ref, 2);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0]->thickness, 1.0);
    EXPECT_DOUBLE_EQ(rows[1]->thickness, 3.0);
    // Below the analysis depth: no reduction, no thickness.
    EXPECT_EQ(rows[2]->DE.strValue, "1");
    EXPECT_EQ(rows[2]->R, B);
    EXPECT_EQ(rows[2]->thickness, B);

    ASSERT_EQ(de.GetSizeAveSoil(), 2);
    const tagRESULTDE* first = de.GetAtAveSoil(0);
    EXPECT_DOUBLE_EQ(first->FL, 0.8); // (0.5 x 1 + 0.9 x 3) / 4
    EXPECT_DOUBLE_EQ(first->R, 0.35);
    // R above 0.3, FL up to 1, within 10 m: no reduction.
    EXPECT_EQ(first->DE.strValue, "1");
    // The lower layer holds only the unjudged row: its averages stay blank.
    const tagRESULTDE* second = de.GetAtAveSoil(1);
    EXPECT_EQ(second->FL, B);
    EXPECT_EQ(second->DE.strValue, "1");
    EXPECT_DOUBLE_EQ(second->interval, 2.0);
}

TEST_F(DEFixture, SoftLayerRemovesTheSoilConstantsAbove)
{
    de.SetData(&liquid, &col.boring, &col.soil, B, 3.0, 0, 1, 0.0);
    de.CalcAveSoilDE(&ref, 2);
    const auto rows = Rows();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows[i]->DE.strValue, "0") << i;
        EXPECT_EQ(rows[i]->FL, B) << i;
    }
    ASSERT_EQ(de.GetSizeAveSoil(), 3);
    EXPECT_EQ(de.GetAtAveSoil(0)->name, "軟弱");
    EXPECT_EQ(de.GetAtAveSoil(0)->DE.strValue, "0");
    EXPECT_EQ(de.GetAtAveSoil(1)->DE.strValue, "1");
}

TEST_F(DEFixture, EachAverageDividesByTheRowsThatGaveIt)
{
    // The lower row has FL but no R: R averages over the upper row alone.
    liquid.GetAt(1)->R = B;
    de.SetData(&liquid, &col.boring, &col.soil, B, B, 0, 1, 0.0);
    de.CalcAveSoilDE(&ref, 2);
    const tagRESULTDE* first = de.GetAtAveSoil(0);
    EXPECT_DOUBLE_EQ(first->R, 0.2);
    EXPECT_DOUBLE_EQ(first->FL, 0.8);
    // R up to 0.3, FL between 2/3 and 1, within 10 m.
    EXPECT_EQ(first->DE.strValue, "2/3");

    // Rows with R but no FL (no seismic load): nothing is reduced.
    liquid.GetAt(0)->FL = B;
    liquid.GetAt(1)->FL = B;
    liquid.GetAt(1)->R = 0.4;
    liquid.CalcDE(&ref, &col.boring, &col.soil, 2, 0.0);
    de.CalcAveSoilDE(&ref, 2);
    first = de.GetAtAveSoil(0);
    EXPECT_DOUBLE_EQ(first->R, 0.35);
    EXPECT_EQ(first->FL, B);
    EXPECT_EQ(first->DE.strValue, "1");
    EXPECT_EQ(liquid.GetAt(0)->DE.strValue, "1");
}

TEST_F(DEFixture, LimitsWaterAndSurfaceBoundary)
{
    // Deep column: both depth limits of the table appear, named by the value.
    Column deep({0.5, 12.0, 22.0}, {0.0, 25.0});
    de.SetData(&liquid, &deep.boring, &deep.soil, 1.0, B, 0, 1, 0.0);
    de.CalcAllDepthDE(&ref, 2);
    std::vector<CString> names;
    for (int i = 0; i < de.GetSizeAllDepth(); ++i)
        names.push_back(de.GetAtAllDepth(i)->name);
    // The boundary at the surface has no entry.
    EXPECT_EQ(names, (std::vector<CString> {"1", "水位", "10m", "2", "20m", "3", "2層"}));
}

TEST_F(DEFixture, CutRemovesTheDEOfTheRemovedPart)
{
    Column cut({0.5, 1.5, 5.0}, {-1.0, 0.0, 3.0});
    de.SetData(&liquid, &cut.boring, &cut.soil, B, B, 2, 1, -1.0);
    de.CalcAveSoilDE(&ref, 2);
    ASSERT_EQ(de.GetSizeAveSoil(), 2);
    EXPECT_TRUE(de.GetAtAveSoil(0)->DE.IsNone()); // level 0: the planned surface
    EXPECT_FALSE(de.GetAtAveSoil(1)->DE.IsNone());
    EXPECT_TRUE(Rows()[0]->DE.IsNone()); // row at level -0.5
}

TEST_F(DEFixture, DecideAndRecord)
{
    tagRESULTDE third, twoThirds;
    third.DE.strValue = u"1/3";
    third.DE.dValue = 1.0 / 3.0;
    twoThirds.DE.strValue = u"2/3";
    twoThirds.DE.dValue = 2.0 / 3.0;
    EXPECT_EQ(de.GetDecide(&ref, 1, &third, &twoThirds).strValue, "1/3");
    EXPECT_EQ(de.GetDecide(&ref, 1, &twoThirds, &third).strValue, "1/3");
    EXPECT_EQ(de.GetDecide(&ref, 1, nullptr, nullptr).strValue, "-");

    // Mode 0 looks the smaller values up; two undefined entries stay undefined.
    third.R = 0.2;
    third.FL = 0.5;
    third.depth = 4.0;
    twoThirds.R = 0.4;
    twoThirds.FL = 0.3;
    twoThirds.depth = 8.0;
    // The smaller R and FL (0.2, 0.3) within 10 m: the strongest reduction.
    EXPECT_EQ(de.GetDecide(&ref, 0, &third, &twoThirds).strValue, "0");
    tagRESULTDE none1, none2;
    EXPECT_EQ(de.GetDecide(&ref, 0, &none1, &none2).strValue, "-");

    // Only the per-layer entries are stored.
    de.SetData(&liquid, &col.boring, &col.soil, 2.0, B, 0, 1, 0.0);
    de.CalcAveSoilDE(&ref, 2);
    const QByteArray bytes
        = testsupport::StoreBytes([&](CArchive& ar) { de.Store(ar, recordarchive::kCurrentVersion); });
    CPrmResultDE back;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, recordarchive::kCurrentVersion); }));
    ASSERT_EQ(back.GetSizeAveSoil(), de.GetSizeAveSoil());
    EXPECT_EQ(back.GetSizeAllDepth(), de.GetSizeAllDepth());
    EXPECT_EQ(back.GetAtAllDepth(0)->kind, tagRESULTDE::kindNone);
    for (int i = 0; i < back.GetSizeAveSoil(); ++i) {
        EXPECT_EQ(back.GetAtAveSoil(i)->name, de.GetAtAveSoil(i)->name);
        EXPECT_EQ(back.GetAtAveSoil(i)->FL, de.GetAtAveSoil(i)->FL);
        EXPECT_EQ(back.GetAtAveSoil(i)->level, B);
    }
    EXPECT_DOUBLE_EQ(back.WaterDepth(), 2.0);

    // The depth entries are only counted: a count beyond any boring log is
    // refused before a placeholder is made, and the record stays as it was.
    for (int32_t count : {-1, 5001, 1000000}) {
        QByteArray damaged = bytes;
        std::memcpy(damaged.data() + 16, &count, 4);
        EXPECT_THROW(
            testsupport::LoadBytes(damaged, [&](CArchive& ar) { back.Load(ar, recordarchive::kCurrentVersion); }),
            CArchiveException)
            << count;
        EXPECT_EQ(back.GetSizeAllDepth(), de.GetSizeAllDepth());
    }

    // Empty only with neither list.
    EXPECT_TRUE(CPrmResultDE().IsEmpty());
    back.RemoveAveSoil();
    EXPECT_FALSE(back.IsEmpty());
    back.RemoveAllDepth();
    EXPECT_TRUE(back.IsEmpty());
}
