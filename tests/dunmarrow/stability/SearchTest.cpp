// The circle search: centres, radii, the slip-line filter, the run, the
// contours and the stored result.
#include "common/ArchiveBytes.h"
#include "common/LeveeSection.h"
#include "framework/Wnd.h"
#include "geometry/CompoundLine.h"
#include "stability/CalcDriver.h"
#include "stability/ProgressInfo.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

using namespace testsupport;

TEST(CircleSearch, CentreGridAndRadii)
{
    CArcSetRadius set;
    set.dCenterX1 = 0;
    set.dCenterX2 = 10;
    set.dCenterPitchX = 3;
    set.dCenterY1 = set.dCenterY2 = 5;
    set.dCenterPitchY = 0;
    set.bRestrict = 1;
    for (auto [x, y] : {std::pair {1.0, 0.0}, {9.0, 0.0}, {9.0, 10.0}, {1.0, 10.0}})
        set.polyRestrict.AddNew(x, y, 0);
    CDPolyM centres;
    CRepGridInfo grid;
    set.CreateCenterPoint(centres, &grid);
    // Nodes 0, 3, 6, 9, 10; 0 and 10 lie outside, 9 on the outline.
    ASSERT_EQ(grid.nCountX, 5);
    ASSERT_EQ(grid.nCountY, 1);
    EXPECT_EQ(grid.aryID, (std::vector<int> {-1, 0, 1, 2, -1}));
    ASSERT_EQ(centres.GetSize(), 3);
    EXPECT_EQ(centres.GetPoint(2).x, 9);
    EXPECT_EQ(grid.GetID(7, 0), -1);
    EXPECT_EQ(grid.GetID(0, -1), -1);

    EXPECT_EQ(CArcSet::RadiusWalk(5, 12, 3), (std::vector<double> {5, 8, 11, 12}));
    EXPECT_EQ(CArcSet::RadiusWalk(5, 11, 3), (std::vector<double> {5, 8, 11}));
    EXPECT_TRUE(CArcSet::RadiusWalk(5, 11, 0).empty());
    EXPECT_TRUE(CArcSet::RadiusWalk(5, 11, -1).empty());

    CArcSetPass2 pass;
    pass.ptPass[0] = CDPointM(0, 0);
    pass.ptPass[1] = CDPointM(10, 0);
    pass.dRange1 = 4;
    pass.dRange2 = 6;
    pass.dRangePitch = 1;
    pass.CreateCenterPoint(centres, &grid);
    ASSERT_EQ(centres.GetSize(), 2);
    EXPECT_EQ(grid.nCountX, 0);
    EXPECT_NEAR(centres.GetPoint(0).y, 0, 1e-12);
    EXPECT_NEAR(centres.GetPoint(0).x, 5, 1e-12);
    EXPECT_NEAR(centres.GetPoint(1).y, std::sqrt(11.0), 1e-12);
}

TEST(CircleSearch, EffectiveRangeBoundaries)
{
    CPrmResult r;
    BuildLevee(r);
    CArcPack& pack = *r.prmArc.GetAreaSet(0);
    pack.bUseEffectX = 1;
    pack.dEffectY1 = pack.dEffectY2 = -9e32;
    // A circle of radius 5 about (30, 2) spans x 25 to 35.
    CCompoundLine circle;
    CreateSlideArc(CDPointM(30, 2), 5, &circle);
    CCompoundLine arc;
    circle.GetCutCompound(CDPointM(25, 2), CDPointM(35, 2), &arc);
    struct Case
    {
        double x1, x2;
        bool ok;
    };
    for (const Case& c : {Case {25, 35, true}, Case {20, 40, true}, Case {26, 40, false}, Case {20, 30, false}}) {
        pack.dEffectX1 = c.x1;
        pack.dEffectX2 = c.x2;
        EXPECT_EQ(r.IsSatisfySlideLine(&arc, 0), c.ok) << c.x1 << " " << c.x2;
    }
    pack.bUseEffectX = 0;
    // A slip line crossing the outline of a not-pass block twice is refused.
    pack.aryNotPassPolygon.push_back(r.tikei.blocks.GetAt(r.tikei.blocks.GetSize() - 1)->stratumProp.uniqueId);
    CCompoundLine deep;
    CreateSlideArc(CDPointM(35, 10), 20, &deep); // down to y = -10
    EXPECT_FALSE(r.IsSatisfySlideLine(&deep, 0));
    EXPECT_TRUE(r.IsSatisfySlideLine(&arc, 0));
    pack.aryNotPassPolygon = {CString(u"NOSUCH")};
    EXPECT_TRUE(r.IsSatisfySlideLine(&arc, 0));

    CDPolyM two;
    two.AddNew(0, 0, 0);
    two.AddNew(0.0009, 0, 0);
    CCompoundLine out;
    out.AddData(CDPointM(1, 1), 0);
    EXPECT_FALSE(r.GetPartSlideLine(&circle, &two, 0, &out));
    EXPECT_EQ(out.GetSize(), 0);
}

namespace {

class RedrawCounter : public CWnd
{
public:
    int redraws = 0;
    int ends = 0;
    RedrawCounter()
    {
        SetMessageHandler(0x800E, [this](WPARAM, LPARAM) { return LRESULT(++redraws); });
        SetMessageHandler(0x83EE, [this](WPARAM w, LPARAM) { return LRESULT(w == 0 ? ++ends : 0); });
        AfxSetMainWnd(this);
    }
    ~RedrawCounter() override { AfxSetMainWnd(nullptr); }
};

// The levee with a coarser search: 5 x 5 centres and 13 radii.
void BuildCoarseLevee(CPrmResult& r)
{
    BuildLevee(r);
    CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
    set.dCenterPitchX = set.dCenterPitchY = 4;
    set.dRangePitch = 2;
}

QByteArray Stored(const CPrmResult& r)
{
    return StoreBytes([&](CArchive& ar) { r.Store(ar, 101); });
}

// Every contour piece of both sides as raw bytes: level, colour, closed
// flag, points; "N" marks a pattern and case without contours.
QByteArray ContourBytes(const CPrmResult& r, int& pieces)
{
    QByteArray out;
    auto raw = [&](const auto& v) { out.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    pieces = 0;
    for (const auto& mesh : r.meshResult)
        for (const auto& row : mesh.pContour)
            for (const auto& contours : row) {
                out.append(contours ? "A" : "N");
                if (!contours)
                    continue;
                for (const auto& c : *contours) {
                    ++pieces;
                    raw(c->dLevelValue);
                    raw(c->colorContour);
                    raw(c->poly.m_bClose);
                    for (int i = 0; i < c->poly.GetSize(); ++i) {
                        const CDPointM q = c->poly.GetPoint(i);
                        raw(q.x);
                        raw(q.y);
                        raw(q.flag);
                    }
                }
            }
    return out;
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

TEST(StabilityRun, LeveeSearchStoreAndThreads)
{
    RedrawCounter main;
    CPrmResult one;
    BuildCoarseLevee(one);
    one.nThreads = 1;
    CProgressInfo progress;
    one.SetProgressInfo(&progress);
    EXPECT_TRUE(one.StartCalc());
    const int n = progress.stepCount;
    EXPECT_GT(n, 100);
    EXPECT_EQ(progress.stepDone, n);
    EXPECT_EQ(progress.text2, CString(u"結果出力準備中..."));
    EXPECT_EQ(progress.text1, CString(u"等値線 液状化時"));
    EXPECT_EQ(main.redraws, n + 1);
    EXPECT_EQ(main.ends, 1);

    CResultInfo info;
    one.GetMinFs(0, 0, info);
    ASSERT_NE(info.point[0], nullptr);
    EXPECT_GT(info.minFs[0], 0.3);
    EXPECT_LT(info.minFs[0], 3.0);
    EXPECT_EQ(info.point[0]->nMinMark[0][0], 1);
    EXPECT_EQ(one.meshResult[0].selectResult.GetSelect(0, 0), info.point[0]);
    EXPECT_EQ(info.point[1], nullptr); // the seismic case is off
    ASSERT_NE(one.meshResult[0].pContour[0][0], nullptr);
    EXPECT_GT(one.meshResult[0].pContour[0][0]->GetSize(), 0);

    // Stored, loaded and stored again identically; the selection comes back.
    const QByteArray bytes = Stored(one);
    CPrmResult back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_EQ(Stored(back), bytes);
    ASSERT_NE(back.meshResult[0].selectResult.GetSelect(0, 0), nullptr);
    EXPECT_EQ(back.meshResult[0].selectResult.fs[0][0], info.minFs[0]);
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() / 3), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
    EXPECT_EQ(Stored(back), bytes);

    // Four workers give the same record and the same contours.
    CPrmResult four;
    BuildCoarseLevee(four);
    four.nThreads = 4;
    four.StartCalc();
    EXPECT_EQ(Stored(four), bytes);
    int pieces = 0, piecesFour = 0;
    const QByteArray contours = ContourBytes(one, pieces);
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(ContourBytes(four, piecesFour), contours);
}

// The search stores the seismic case without making its slices: what it
// stores must be what its full list gives, with or without liquefaction.
TEST(StabilityRun, SeismicCaseStoresWhatItsFullListGives)
{
    for (int seismic : {1, 2}) {
        CPrmResult r;
        BuildLevee(r);
        CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
        set.dCenterPitchX = set.dCenterPitchY = 9; // 3 x 3 centres
        set.dRangePitch = 6; // 5 radii
        r.prmCalc.pattern[0].nCase1 = seismic;
        r.nThreads = 1;
        r.StartCalc();
        int full = 0;
        for (const auto& centre : r.meshResult[0].aryCenter) {
            for (const auto& p : *centre) {
                CCalcDriver driver;
                driver.SetData(&r, &p->lineSlide[0], 0, centre->ptCenter, 0);
                EXPECT_TRUE(driver.GivesForces(0));
                EXPECT_FALSE(driver.GivesForces(1));
                driver.CreateSliceList(0, 1);
                if (driver.KeisanFs(0, 1) && driver.pSliceList[0][1]->GetSliceSize() > 0)
                    ++full;
                const CSlice* total = driver.GetTotalData(0, 1);
                ASSERT_NE(total, nullptr);
                const double T = IsValidValue(total->T) ? total->T + total->Te : BLANK_DOUBLE;
                for (auto [stored, computed] : {std::pair {p->dW[0][1], total->W}, {p->dN[0][1], total->N},
                         {p->dS[0][1], total->S}, {p->dT[0][1], T}, {p->dFs[0][1], driver.GetFs(0, 1)}}) {
                    EXPECT_EQ(stored, computed);
                    EXPECT_EQ(stored, BLANK_DOUBLE);
                }
            }
        }
        EXPECT_GT(full, 20) << seismic; // most circles cut the levee into slices
    }
}

TEST(StabilityRun, NoCircleAndCancel)
{
    CPrmResult none;
    BuildLevee(none);
    CArcSet& set = none.prmArc.GetAreaSet(0)->setRadius;
    set.dRange1 = set.dRange2 = 0.5; // too small to reach the ground
    CProgressInfo progress;
    none.SetProgressInfo(&progress);
    EXPECT_TRUE(none.StartCalc());
    EXPECT_EQ(progress.stepCount, 0);
    EXPECT_EQ(progress.text2, CString(u"結果出力準備中..."));
    EXPECT_EQ(none.meshResult[0].selectResult.GetSelect(0, 0), nullptr);

    for (int threads : {1, 3}) {
        CPrmResult r;
        BuildLevee(r);
        r.nThreads = threads;
        CProgressInfo cancel;
        cancel.cancel = 1;
        r.SetProgressInfo(&cancel);
        r.StartCalc();
        EXPECT_EQ(cancel.text2, CString(u"計算を中止しました。結果出力準備中..."));
        if (threads == 1) {
            // Stopped after the first circle's text, before its calculation.
            EXPECT_EQ(cancel.stepDone, 1);
            EXPECT_EQ(r.meshResult[0].serialShow[0].GetSize(), 0);
        }
        EXPECT_LT(r.meshResult[0].serialShow[0].GetSize(), cancel.stepCount);
    }
}

TEST(StabilityRun, ALargeRunCancelledAfterItsStartEndsWithinASecond)
{
    // 37 x 37 centres by 0.5 with 37 radii from 8 to 32: 50,653 circles.
    CPrmResult r;
    BuildLevee(r);
    CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
    set.dCenterPitchX = set.dCenterPitchY = 0.5;
    set.dRangePitch = 24.0 / 36;
    ASSERT_NEAR(set.CircleCount(), 50653, 0.5);
    CProgressInfo progress;
    r.SetProgressInfo(&progress);
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> pressed {0};
    // The button pressed a moment after the circles began, as a user would.
    std::thread user([&] {
        const Clock::time_point start = Clock::now();
        while (std::atomic_ref<int>(progress.stepCount).load() == 0 && Clock::now() - start < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pressed.store(Clock::now().time_since_epoch().count());
        std::atomic_ref<int>(progress.cancel).store(1);
    });
    r.StartCalc();
    const Clock::time_point ended = Clock::now();
    user.join();
    const auto waited = ended - Clock::time_point(Clock::duration(pressed.load()));
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 1000);
    EXPECT_EQ(progress.text2, CString(u"計算を中止しました。結果出力準備中..."));
    EXPECT_LT(progress.stepDone, progress.stepCount) << "the run was over before the cancel";
}

namespace {

// The user's cancel, waiting in the queue until the run lets the windows
// take their messages.
class CancelWhenDelivered : public CWnd
{
public:
    explicit CancelWhenDelivered(CProgressInfo& progress)
        : m_progress(progress)
    {
    }
    std::vector<int> seenCounts; // the reporter's total when it came

protected:
    LRESULT WindowProc(UINT, WPARAM, LPARAM) override
    {
        seenCounts.push_back(m_progress.stepCount);
        m_progress.cancel = 1;
        return 0;
    }

private:
    CProgressInfo& m_progress;
};

} // namespace

// The circles of a large search are made on several threads while this one
// keeps the progress window: a cancel waiting when they begin is taken
// while they are made, and the run computes only the circles made by then.
TEST(StabilityRun, ACancelWhileTheCirclesAreMadeStopsMakingThem)
{
    auto build = [](CPrmResult& r) {
        BuildLevee(r);
        CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
        set.dCenterPitchX = set.dCenterPitchY = 0.5;
        set.dRangePitch = 24.0 / 36;
        r.nThreads = 4;
    };
    // Every circle of the search, made without a reporter.
    CPrmResult all;
    build(all);
    CRepMesh& mesh = all.meshResult[0];
    all.prmArc.GetCurrentKindRange(0)->CreateCenterPoint(mesh.polyCenter, &mesh.gridInfo);
    for (int i = 0; i < mesh.polyCenter.GetSize(); ++i)
        mesh.AddCenter(mesh.polyCenter.GetPoint(i));
    all.MakeRadiusData1(0);
    int made = 0;
    for (const auto& centre : mesh.aryCenter)
        made += centre->GetSize();
    ASSERT_GT(made, 20000);

    CPrmResult r;
    build(r);
    CProgressInfo progress;
    r.SetProgressInfo(&progress);
    CancelWhenDelivered user(progress);
    user.PostMessage(WM_APP + 1, 0, 0);
    r.StartCalc();
    ASSERT_EQ(user.seenCounts.size(), 1u);
    EXPECT_EQ(user.seenCounts[0], 0) << "taken before the circles were counted";
    EXPECT_GT(progress.stepCount, 0);
    EXPECT_LT(progress.stepCount, made);
    EXPECT_EQ(progress.text2, CString(u"計算を中止しました。結果出力準備中..."));
}

namespace {

// A 2 x 2 grid of centres with one circle each and the given Fs of case 0.
void Cell(CRepMesh& mesh, const double fs[4])
{
    mesh.gridInfo.SetSize(2, 2);
    const CDPointM pos[4] = {CDPointM(0, 0), CDPointM(1, 0), CDPointM(1, 1), CDPointM(0, 1)};
    const int node[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int c = 0; c < 4; ++c) {
        CRepPointArray* a = mesh.AddCenter(pos[c]);
        mesh.polyCenter.AddNew(pos[c], 0);
        CRepPoint* p = a->AddNew();
        p->ptCenter = pos[c];
        p->lineSlide[0].AddData(CDPointM(0, 0), 0);
        p->lineSlide[0].AddData(CDPointM(1, 1), 0);
        p->dFs[0][0] = fs[c];
        a->pTypical[0][0] = p;
        mesh.gridInfo.SetID(node[c][0], node[c][1], c);
    }
}

} // namespace

TEST(Contours, LinesSaddlesAndIntervals)
{
    CResultShowKey key;
    key.nPaintMode = 0;
    key.dInterval = 0.1;
    {
        CRepMesh mesh;
        const double fs[4] = {1.0, 1.0, 1.2, 1.2};
        Cell(mesh, fs);
        mesh.CreateContour(0, 0, &key);
        const CRepContourArray& c = *mesh.pContour[0][0];
        ASSERT_EQ(c.GetSize(), 1);
        EXPECT_NEAR(c.GetAt(0)->dLevelValue, 1.1, 1e-12);
        EXPECT_NEAR(c.GetAt(0)->poly.GetPoint(0).y, 0.5, 1e-9);
        EXPECT_NEAR(c.GetAt(0)->poly.GetPoint(1).y, 0.5, 1e-9);
    }
    for (int side : {0, 1}) {
        CRepMesh mesh;
        const double fs[4] = {1.2, 1.0, 1.2, 1.0}; // a saddle
        Cell(mesh, fs);
        mesh.CreateContour(0, side, &key);
        const CRepContourArray& c = *mesh.pContour[0][0];
        ASSERT_EQ(c.GetSize(), 2);
        // Crossings in edge order: (0.5, 0), (1, 0.5), (0.5, 1), (0, 0.5).
        const CDPointM end = c.GetAt(0)->poly.GetPoint(1);
        if (side == 0)
            EXPECT_NEAR(end.x, 0, 1e-9);
        else
            EXPECT_NEAR(end.x, 1, 1e-9);
    }
    {
        CRepMesh mesh;
        const double fs[4] = {1.0, 1.0, 1.2, 1.2};
        Cell(mesh, fs);
        key.dInterval = -0.1;
        mesh.CreateContour(0, 0, &key);
        EXPECT_EQ(mesh.pContour[0][0], nullptr);
        key.dInterval = 0.1;
        key.nPaintMode = 1;
        mesh.CreateContour(0, 0, &key);
        ASSERT_NE(mesh.pContour[0][0], nullptr);
        EXPECT_GE(mesh.pContour[0][0]->GetSize(), 1);
        for (const auto& band : *mesh.pContour[0][0])
            EXPECT_EQ(band->poly.m_bClose, 1);
        // A grid whose IDs do not fit its size gives no cells.
        mesh.gridInfo.aryID.pop_back();
        mesh.CreateContour(0, 0, &key);
        EXPECT_EQ(mesh.pContour[0][0]->GetSize(), 0);
    }
}

TEST(StabilityRun, BoundingBoxesGiveTheReferenceAnswers)
{
    auto run = [](bool index) {
        CPrmResult r;
        BuildLevee(r);
        CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
        set.dCenterPitchX = set.dCenterPitchY = 6; // 4 x 4 centres
        set.dRangePitch = 4; // 7 radii
        r.bBlockIndex = index;
        r.nThreads = 1;
        r.StartCalc();
        return Stored(r);
    };
    EXPECT_EQ(run(true), run(false));
}

// A search leaves unmade what of a circle's slices feeds none of its totals:
// each circle's record is still what the whole calculation of its slices
// gives, with FL taken from the areas, ru from the areas and FL computed
// from the depth and stresses of every slice.
TEST(StabilityRun, SearchRecordsWhatTheWholeCalculationGives)
{
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (int method : {0, 1, 2}) {
        CPrmResult r;
        BuildLevee(r);
        CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
        set.dCenterPitchX = set.dCenterPitchY = 6;
        set.dRangePitch = 4;
        r.prmCalc.nDuMethod = method;
        for (const auto& block : r.tikei.blocks)
            block->stratumProp.ru = 0.4;
        r.nThreads = 1;
        r.StartCalc();
        CCalcDriver driver;
        int circles = 0, liquefied = 0;
        for (const auto& centre : r.meshResult[0].aryCenter) {
            for (const auto& p : *centre) {
                driver.SetData(&r, &p->lineSlide[0], 0, centre->ptCenter, 0);
                driver.CreateSliceList(0, 0);
                if (!driver.KeisanFs(0, 0))
                    continue;
                const CSliceList& list = *driver.pSliceList[0][0];
                const CSlice& total = list.total;
                const double T
                    = IsValidValue(total.T) ? total.T + (IsValidValue(total.Te) ? total.Te : 0) : BLANK_DOUBLE;
                EXPECT_EQ(bits(p->dW[0][0]), bits(total.W)) << method << " " << circles;
                EXPECT_EQ(bits(p->dN[0][0]), bits(total.N)) << method << " " << circles;
                EXPECT_EQ(bits(p->dS[0][0]), bits(total.S)) << method << " " << circles;
                EXPECT_EQ(bits(p->dT[0][0]), bits(T)) << method << " " << circles;
                EXPECT_EQ(bits(p->dFs[0][0]), bits(list.Fs)) << method << " " << circles;
                for (const auto& s : list.slices)
                    liquefied += IsValidValue(s->total.liquid.ru) && s->total.liquid.ru > 0;
                ++circles;
            }
        }
        EXPECT_GT(circles, 50);
        EXPECT_GT(liquefied, 0) << method;
    }
}

// The whole benchmark search (2,500 circles, slices of 0.5 m) meets far more
// verticals than the small search above, among them the bounds of the
// index's slabs and the block vertices: both paths give the same record.
TEST(StabilityRun, BenchmarkSectionGivesTheReferenceAnswers)
{
    auto run = [](bool index) {
        CPrmResult r;
        BuildLevee(r);
        r.bBlockIndex = index;
        r.nThreads = 4;
        r.StartCalc();
        return Stored(r);
    };
    EXPECT_EQ(run(true), run(false));
}

// The record and the contours of a levee search, as the search gave them
// before its profiles, look-ups and contours were made fast (with the width
// steps of circles over a ground falling to the right taken from their
// right ends, and the circles whose ends lie at one height on the level
// ground beyond both toes sliding to the left, the way of their side):
// the fast paths must give every bit of the same answers.
TEST(StabilityRun, LeveeSearchKeepsItsKnownResults)
{
    CPrmResult r;
    BuildCoarseLevee(r);
    r.nThreads = 1;
    r.StartCalc();
    const QByteArray record = Stored(r);
    EXPECT_EQ(record.size(), 84096);
    EXPECT_EQ(Sha256(record).toStdString(), "d4937233efb12f54a3787ab9aa5f7add900c885e98ee5802be0890888a1463e0");
    int pieces = 0;
    const QByteArray contours = ContourBytes(r, pieces);
    EXPECT_EQ(pieces, 62);
    EXPECT_EQ(Sha256(contours).toStdString(), "784ca2f78efcdc972d7d8005146807ea1805390c2a36b96c2a6ae6a6506333df");
}

// The levee is symmetric about x = 35 once its FL areas carry one value:
// searched on both sides with mirrored centre grids, each side finds its own
// least circle, the mirror image of the other's, with the same factor.
TEST(StabilityRun, BothSidesOfASymmetricLeveeGiveMirroredLeastCircles)
{
    CPrmResult r;
    BuildLevee(r);
    for (const auto& block : r.tikei.blocks)
        if (!block->stratumProp.nonLiquid)
            block->stratumProp.fl = 0.8;
    r.prmCalc.pattern[0].bSide[1] = 1;
    CArcPack& left = *r.prmArc.GetAreaSet(0);
    CArcPack& right = *r.prmArc.GetAreaSet(1);
    right.bUseSide = 1;
    right.nChoiceKind = 0;
    CArcSet& l = left.setRadius;
    CArcSet& m = right.setRadius;
    RadiusSearch(l, 21, 33, 3, 8, 16, 4, 8, 20, 3);
    RadiusSearch(m, 70 - 33, 70 - 21, 3, 8, 16, 4, 8, 20, 3);
    r.nThreads = 4;
    r.StartCalc();

    CResultInfo least[2];
    for (int side : {0, 1}) {
        r.GetMinFs(side, 0, least[side]);
        ASSERT_NE(least[side].point[0], nullptr) << side;
        // The list of a side holds the circles of its own centres only.
        const CArcSet& own = side == 0 ? l : m;
        for (const CRepPoint* p : r.meshResult[side].serialShow[0]) {
            EXPECT_GE(p->ptCenter.x, own.dCenterX1 - 1e-9) << side;
            EXPECT_LE(p->ptCenter.x, own.dCenterX2 + 1e-9) << side;
        }
    }
    const CRepPoint& a = *least[0].point[0];
    const CRepPoint& b = *least[1].point[0];
    EXPECT_NEAR(least[0].minFs[0], least[1].minFs[0], 1e-9);
    EXPECT_NEAR(a.ptCenter.x, 70 - b.ptCenter.x, 1e-9);
    EXPECT_NEAR(a.ptCenter.y, b.ptCenter.y, 1e-9);
    EXPECT_NEAR(a.dRadius[0], b.dRadius[0], 1e-9);
    // The left circle slides to the left: its right end is the higher.
    EXPECT_TRUE(a.lineSlide[0].IsRightUpper());
    EXPECT_FALSE(b.lineSlide[0].IsRightUpper());
}
