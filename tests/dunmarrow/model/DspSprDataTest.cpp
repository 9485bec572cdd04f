#include "model/DspExmDataCore.h"
#include "model/DspSprData.h"
#include "model/PrmBoring.h"
#include "model/PrmSigma.h"
#include "model/PrmSoil.h"

#include "RecordArchive.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using recordarchive::kCurrentVersion;

namespace {

CPrmJudge2 Judge(double level, int kind, int soilIndex = -1, int boringIndex = -1)
{
    CPrmJudge2 row;
    row.level = level;
    row.depth = level;
    row.kind = kind;
    row.soilIndex = soilIndex;
    row.boringIndex = boringIndex;
    row.bWater = kind == CPrmJudge2::KindWater;
    return row;
}

// An analysis point without plan: layers to 2, 5 and 8 m, test points every
// metre from 1 to 6 m, water at 1.5 m. Stresses exist down to 5 m.
class FakePoint : public IDspSource
{
public:
    CPrmSoil soil;
    CPrmBoring boring;
    CPrmJudge2Ary judge;
    CPrmSigmaAry sigma;
    std::set<double> soilDepths;
    bool result = true;
    double sigmaDepthAsked = BLANK_DOUBLE;

    FakePoint()
    {
        const char* labels[] = {"1層", "2層", "3層"};
        const double depths[] = {2.0, 5.0, 8.0};
        for (int i = 0; i < 3; ++i) {
            tagSOIL* layer = soil.AddNew();
            layer->depth = depths[i];
            layer->label = labels[i];
            layer->sumThick = 1.5 + i;
            layer->aveFL[0] = 0.8 + i;
            layer->aveRL = 0.3 + i;
        }
        const double n[] = {4, 10, 12, 20, 24, 30};
        const double svb[] = {15, 30, 45, 60, 75};
        for (int i = 0; i < 6; ++i) {
            tagBORING* row = boring.AddNew();
            row->depth = i + 1.0;
            row->N = n[i];
            if (i < 5) {
                CPrmSigma s;
                s.depth = i + 1.0;
                s.sigmaVb = svb[i];
                sigma.Add(s);
            }
        }
        for (const CPrmJudge2& row :
            {Judge(1.0, 1, 0, 0), Judge(1.5, 3), Judge(2.0, 1, 0, 1), Judge(2.0, 0, 0), Judge(3.0, 1, 1, 2),
                Judge(4.0, 1, 1, 3), Judge(5.0, 1, 1, 4), Judge(5.0, 0, 1), Judge(6.0, 1, 2, 5), Judge(8.0, 0, 2)})
            judge.Add(row);
    }

    const CPrmSoil& SoilPlan() override { return soil; }
    const CPrmBoring& BoringPlan() override { return boring; }
    void MakeRecordNew2Ex(CPrmJudge2Ary& rows, int showN, int showSoil) override
    {
        EXPECT_EQ(showN, 1);
        EXPECT_EQ(showSoil, 1);
        rows = judge;
    }
    bool IsExistSoilDepth(double depth) override { return soilDepths.count(depth) > 0; }
    bool HasResult() override { return result; }
    void MakeSigma(CPrmSigmaAry& rows, double depth) override
    {
        sigmaDepthAsked = depth;
        rows = sigma;
    }
};

// A point class with the analysis point's own member names, as the
// template forms take it.
struct PointLike
{
    FakePoint& fake;
    const CPrmSoil& SoilPlan() { return fake.soil; }
    const CPrmBoring& BoringPlan() { return fake.boring; }
    void MakeRecordNew2Ex(CPrmJudge2Ary& rows, int showN, int showSoil)
    {
        fake.MakeRecordNew2Ex(rows, showN, showSoil);
    }
    bool IsExistSoilDepth(double depth) { return fake.IsExistSoilDepth(depth); }
    const void* pLiquid(int slot) { return slot == 0 && fake.result ? this : nullptr; }
    void MakeSigma(CPrmSigmaAry& rows, double depth) { fake.MakeSigma(rows, depth); }
};

struct RowView
{
    double depth;
    int kind;
    const char* name;
};

void ExpectRows(const COwnArray<CDspSpr>& rows, const std::vector<RowView>& expected)
{
    ASSERT_EQ(rows.GetSize(), int(expected.size()));
    for (int i = 0; i < rows.GetSize(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(rows[i]->depth, expected[i].depth);
        EXPECT_EQ(rows[i]->kind, expected[i].kind);
        EXPECT_EQ(rows[i]->name, CString(expected[i].name));
    }
}

} // namespace

TEST(DspExmDataCore, CorrectedN)
{
    struct Case
    {
        double N, sigma;
        bool limit;
        double N1;
    } const cases[] = {
        {10, 30, true, 14.167},
        {10, 30, false, 17.0},
        {10, 50, true, 14.167},
        {10, 80, true, 11.333},
        {BLANK_DOUBLE, 30, true, BLANK_DOUBLE},
        {10, BLANK_DOUBLE, true, BLANK_DOUBLE},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CDspExmDataCore::CalcN1(c.N, c.sigma, c.limit), c.N1) << c.N << " " << c.sigma;
}

TEST(DspExmDataCore, ImprovementDepthsInTheJudgementList)
{
    FakePoint point;
    point.soil.GetAt(0)->label.Empty(); // the first layer has no label: its points belong to the next
    CPrmJudge2Ary rows = point.judge;
    PointLike pointLike {point};
    CDspExmDataCore::AddMeasureDepth(rows, 1.5, 4.5, &pointLike);

    // The top takes over the water-level row; the bottom is a new row.
    ASSERT_EQ(rows.GetSize(), 11);
    EXPECT_EQ(rows[1].name, CString(u"上面"));
    EXPECT_TRUE(rows[1].bMeasure);
    EXPECT_FALSE(rows[1].bWater);
    EXPECT_EQ(rows[6].name, CString(u"下面"));
    EXPECT_DOUBLE_EQ(rows[6].level, 4.5);
    EXPECT_DOUBLE_EQ(rows[6].depth, 4.5);
    EXPECT_EQ(rows[0].soilIndex, 1); // boring point in the unlabelled layer
    EXPECT_EQ(rows[3].soilIndex, 0); // a layer row keeps its layer
    EXPECT_EQ(rows[4].soilIndex, 1); // a point in a labelled layer stays
    const bool inRange[] = {false, true, true, true, true, true, true, false, false, false, false};
    for (int i = 0; i < rows.GetSize(); ++i)
        EXPECT_EQ(rows[i].bInRange, inRange[i]) << i;
    EXPECT_TRUE(rows[1].bRangeStart);
    EXPECT_TRUE(rows[6].bRangeEnd);
    EXPECT_FALSE(rows[6].bRangeStart);

    CPrmJudge2Ary range;
    range.Add(CPrmJudge2());
    CDspExmDataCore::GetMeasureRange(rows, range);
    ASSERT_EQ(range.GetSize(), 6);
    EXPECT_EQ(range[0], rows[1]);
    EXPECT_EQ(range[5], rows[6]);

    // A top at a boring point goes in after it; a top at a layer row of an
    // unlabelled layer drops the layer; with a fill the surveyed depth shifts.
    CPrmSoil filled;
    int baseIndex = -1;
    point.soil.MakeAddSoil(filled, point.soil, baseIndex); // offset 8
    filled.GetAt(0)->label.Empty();
    rows = point.judge;
    CDspExmDataCore::AddMeasureDepth(rows, 1.0, 2.0, filled);
    EXPECT_EQ(rows[0].kind, CPrmJudge2::KindBoring);
    EXPECT_EQ(rows[1].name, CString(u"上面"));
    EXPECT_DOUBLE_EQ(rows[1].depth, -7.0);
    EXPECT_EQ(rows[4].name, CString(u"下面"));
    EXPECT_EQ(rows[4].soilIndex, 0); // only the top drops its layer
    rows = point.judge;
    CDspExmDataCore::AddMeasureDepth(rows, 2.0, 3.0, filled);
    EXPECT_EQ(rows[3].name, CString(u"上面"));
    EXPECT_EQ(rows[3].soilIndex, -1);

    rows = point.judge;
    CDspExmDataCore::AddMeasureDepth(rows, BLANK_DOUBLE, 3.0, point.soil);
    EXPECT_EQ(rows, point.judge);
    FakePoint* none = nullptr;
    CDspExmDataCore::AddMeasureDepth(rows, 1.0, 3.0, none);
    EXPECT_EQ(rows, point.judge);
}

TEST(DspSprData, RowsAveragesAndDerivedListsOfAnImprovement)
{
    FakePoint point;
    PointLike pointLike {point};
    CDspSprData data;
    data.CreateDspData(&pointLike, 0, 1.5, 5.0);

    ExpectRows(data,
        {{1.0, 5, ""}, {1.5, 6, "上面"}, {2.0, 5, ""}, {2.0, 4, ""}, {3.0, 5, ""}, {4.0, 5, ""}, {5.0, 5, ""},
            {5.0, 7, "下面"}, {6.0, 5, ""}, {8.0, 4, ""}});
    EXPECT_EQ(data[0]->pointLayerName, CString(u"1層"));
    EXPECT_EQ(data[3]->layerName, CString(u"1層"));
    EXPECT_EQ(data[7]->index, 1);
    EXPECT_TRUE(data.CheckDepthRange());

    // Layer values on layer and bottom rows.
    EXPECT_EQ(data[3]->sumWi, 1.5);
    EXPECT_EQ(data[7]->aveFL, 1.8);
    EXPECT_EQ(data[7]->aveRL, 1.3);
    EXPECT_EQ(data[9]->aveRL, 2.3);

    // N1 from the surveyed-ground effective stress, at least 50.
    EXPECT_DOUBLE_EQ(point.sigmaDepthAsked, 6.0);
    const double n1[] = {5.667, 14.167, 17.0, 26.154, 28.138};
    const int boringRows[] = {0, 2, 4, 5, 6};
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(data[boringRows[k]]->N1, n1[k]) << k;
    EXPECT_EQ(data[8]->N1, BLANK_DOUBLE); // no stress row at 6 m

    // Section averages from the top to each layer boundary and to the bottom.
    EXPECT_DOUBLE_EQ(data[3]->aveN, 8.5);
    EXPECT_DOUBLE_EQ(data[7]->aveN, 16.3);
    EXPECT_DOUBLE_EQ(data[3]->aveN1, 12.0);
    EXPECT_DOUBLE_EQ(data[7]->aveN1, 21.4);
    EXPECT_EQ(data[9]->aveN, BLANK_DOUBLE);

    // A layer boundary less than a millimetre below the top closes no section.
    CDspSprData nearTop;
    nearTop.CreateDspData(&point, 0, 1.9995, 5.0);
    ASSERT_EQ(nearTop[2]->kind, CDspSpr::KindTop);
    ASSERT_EQ(nearTop[4]->kind, CDspSpr::KindSoil);
    EXPECT_EQ(nearTop[4]->aveN, BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(nearTop[8]->aveN, 16.3);

    data.GetSoilData();
    ExpectRows(data.m_aSoil, {{2.0, 4, ""}, {5.0, 4, "下面"}});
    EXPECT_DOUBLE_EQ(data.m_aSoil[0]->thickness, 0.5);
    EXPECT_DOUBLE_EQ(data.m_aSoil[1]->thickness, 3.0);
    data.GetRangeData();
    EXPECT_EQ(data.m_aRange.GetSize(), 7);
    EXPECT_EQ(data.m_aRange[0]->kind, CDspSpr::KindTop);
    data.GetFaiData();
    EXPECT_EQ(data.m_aFai.GetSize(), 8); // from the point above the top; the bottom is at a point

    // A bottom between points: the friction-angle rows reach the next point.
    CDspSprData between;
    between.CreateDspData(&point, 0, 1.5, 4.5);
    EXPECT_EQ(between[6]->kind, CDspSpr::KindBottom);
    between.GetFaiData();
    ASSERT_EQ(between.m_aFai.GetSize(), 8);
    EXPECT_DOUBLE_EQ(between.m_aFai[7]->depth, 5.0);
    EXPECT_EQ(between.m_aFai[7]->kind, CDspSpr::KindBoring);
}

TEST(DspSprData, SurfaceRowsAndMissingResults)
{
    FakePoint point;
    point.result = false;
    CPrmJudge2 surface = Judge(0.0, 4, 0);
    surface.bSurface = true;
    point.judge.InsertAt(0, surface);
    CPrmJudge2 layerSurface = Judge(3.5, 4, 1);
    layerSurface.bSurface = true;
    point.judge.InsertAt(6, layerSurface);
    point.soilDepths = {3.5};

    CDspSprData data;
    data.CreateDspData(static_cast<IDspSource&>(point), 0, 1.0, 4.0);
    EXPECT_EQ(data[0]->kind, CDspSpr::KindSurface);
    EXPECT_EQ(data[0]->name, CString(u"地表"));
    EXPECT_EQ(data[7]->kind, CDspSpr::KindSoil);
    EXPECT_EQ(data[7]->name, CString(u"地表"));
    EXPECT_EQ(data[7]->layerName, CString(u"2層"));
    // The top and bottom lie at boring points: rows of their own after them.
    EXPECT_EQ(data[1]->kind, CDspSpr::KindBoring);
    EXPECT_EQ(data[2]->kind, CDspSpr::KindTop);
    EXPECT_EQ(data[8]->kind, CDspSpr::KindBoring);
    EXPECT_EQ(data[9]->kind, CDspSpr::KindBottom);

    // Without a result only the N averages are made.
    EXPECT_EQ(data[5]->sumWi, BLANK_DOUBLE);
    EXPECT_EQ(data[1]->N1, BLANK_DOUBLE);
    EXPECT_EQ(point.sigmaDepthAsked, BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(data[5]->aveN, 7.0); // from the top at 1 m to the layer at 2 m
    EXPECT_DOUBLE_EQ(data[7]->aveN, 12.0); // 2 m to 3.5 m: 11 + 7 over 1.5 m
    EXPECT_DOUBLE_EQ(data[9]->aveN, 18.0); // 3.5 m to 4 m
    EXPECT_EQ(data[5]->aveN1, BLANK_DOUBLE);
}

TEST(DspSprData, NoBoringPointInTheRangeMeansNoAverages)
{
    FakePoint point;
    CDspSprData data;
    data.CreateDspData(&point, 0, 2.2, 2.8);
    EXPECT_FALSE(data.CheckDepthRange());
    for (const auto& row : data) {
        EXPECT_EQ(row->aveN, BLANK_DOUBLE);
        EXPECT_EQ(row->N1, BLANK_DOUBLE);
        EXPECT_EQ(row->sumWi, BLANK_DOUBLE);
    }

    // Only a top: no range to average, and no friction-angle rows.
    CDspSprData topOnly;
    topOnly.CreateDspData(&point, 0, 1.5, BLANK_DOUBLE);
    EXPECT_TRUE(topOnly.CheckDepthRange());
    EXPECT_EQ(topOnly[3]->aveN, BLANK_DOUBLE);
    topOnly.GetFaiData();
    EXPECT_EQ(topOnly.m_aFai.GetSize(), 0);

    CDspSprData none;
    none.CreateDspData(&point, 0, BLANK_DOUBLE, BLANK_DOUBLE);
    EXPECT_FALSE(none.CheckDepthRange());
    none.GetSoilData();
    none.GetRangeData();
    none.GetFaiData();
    EXPECT_EQ(none.m_aSoil.GetSize() + none.m_aRange.GetSize() + none.m_aFai.GetSize(), 0);
    FakePoint* noPoint = nullptr;
    none.Init();
    none.CreateDspData(noPoint, 0, 1.0, 2.0);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST(DspSprData, LayerRowsDropAZeroThicknessBottom)
{
    CDspSprData data;
    const std::vector<std::pair<double, int>> rows = {{0.5, 5}, {1.0, 6}, {3.0, 4}, {5.0, 4}, {5.0, 7}, {6.0, 4}};
    for (const auto& [depth, kind] : rows) {
        CDspSpr* row = data.AddNew();
        row->depth = depth;
        row->kind = kind;
    }
    data.GetSoilData();
    ExpectRows(data.m_aSoil, {{3.0, 4, ""}, {5.0, 4, ""}});
    EXPECT_DOUBLE_EQ(data.m_aSoil[1]->thickness, 2.0);
}

TEST(DspSprData, ArchiveCopyAndComparison)
{
    FakePoint point;
    CDspSprData data;
    data.CreateDspData(&point, 0, 1.5, 5.0);
    data.GetSoilData();
    data[2]->fai = 33.5;

    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { data.Store(ar, kCurrentVersion); });
    CDspSprData loaded;
    loaded.AddNew();
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { loaded.Load(ar, kCurrentVersion); }));
    EXPECT_EQ(loaded, data);

    // Version 56 files hold no N1.
    const QByteArray old = testsupport::StoreBytes([&](CArchive& ar) { data.Store(ar, 56); });
    EXPECT_EQ(old.size(), bytes.size() - data.GetSize() * 8);
    EXPECT_TRUE(testsupport::LoadBytes(old, [&](CArchive& ar) { loaded.Load(ar, 56); }));
    EXPECT_EQ(loaded[0]->N1, BLANK_DOUBLE);
    EXPECT_EQ(loaded[2]->fai, 33.5);
    EXPECT_NE(loaded, data);

    // Before version 52 nothing is stored.
    EXPECT_FALSE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { loaded.Load(ar, 51); }));
    EXPECT_EQ(loaded.GetSize(), data.GetSize());

    EXPECT_THROW(
        testsupport::LoadBytes(bytes.left(bytes.size() - 5), [&](CArchive& ar) { loaded.Load(ar, kCurrentVersion); }),
        CArchiveException);
    EXPECT_EQ(loaded[0]->N1, BLANK_DOUBLE);

    CDspSprData copy(data);
    EXPECT_EQ(copy, data);
    EXPECT_EQ(copy.m_aSoil.GetSize(), 0); // derived lists are not copied
    copy[9]->layerName = u"x";
    EXPECT_NE(copy, data);
    copy = data;
    EXPECT_EQ(copy, data);
}
