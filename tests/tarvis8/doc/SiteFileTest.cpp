#include "common/ArchiveBytes.h"
#include "common/DocVerBytes.h"
#include "common/TestSupport.h"
#include "doc/OlderVersionLosses.h"
#include "doc/OutsideStatics.h"
#include "doc/ResultInputs.h"
#include "doc/SiteFile.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::ReadAt;
using testsupport::StoreBytes;
using testsupport::StoredAt;

namespace {

// Terrain, a water level, an ordinary and an arbitrary load; the
// input-screen case first, then two ordinary cases (the second active) with
// countermeasure modes, a ponding state and a repeated-arc result.
std::unique_ptr<CSite> MakeSite()
{
    auto site = std::make_unique<CSite>(true);
    CConditionList& cl = *site->conditions;
    cl.m_siteName = CString(u"試験現場");
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10.0, 0.0}, {30.0, 10.0}, {50.0, 10.0}})
        t->Add(x, y);
    CShape* w = cl.CreateShape(kWaterLevel, CString(u"水位"));
    w->Add(0, -1);
    w->Add(50, 5);
    auto* q = static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"上載荷重")));
    q->Add(35, 10);
    q->m_x1 = 35;
    q->m_x2 = 45;
    q->m_q1 = q->m_q2 = 10;
    auto* arbit = static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"任意荷重")));
    arbit->Add(40, 10);
    arbit->m_nKind = CSpOverLoad::kArbit;
    arbit->m_x1 = 40;
    arbit->m_bArbitHead = 0;
    arbit->m_arbitS[1] = 50;
    arbit->m_arbitT[1] = 15;
    arbit->m_bNormal = 0;
    cl.AddNewStratumProp()->m_c = 10;

    site->cases.resize(3);
    site->cases[0].pCase->SetCaseName(CString(u"入力画面"));
    site->cases[0].pCase->m_bInputScreen = 1;
    site->cases[0].pCase->SetInActiveAll();
    for (int i = 1; i < 3; ++i) {
        CCase& c = *site->cases[size_t(i)].pCase;
        c.SetCaseName(i == 1 ? CString(u"常時") : CString(u"地震時"));
        c.SetActive(kTerrain, 0);
        c.SetActive(kWaterLevel, 0);
        c.SetActiveKaju({0, 1});
        site->cases[size_t(i)].pTaisakukou->SetMode(i + 2);
        site->cases[size_t(i)].pTansuiArc->SetQuake(i == 2);
    }
    auto mesh = std::make_unique<CRepMesh>();
    mesh->m_nx = 1;
    mesh->m_ny = 1;
    mesh->m_nr = 1;
    mesh->m_points.push_back({25, 30, 25, {1.25, 1.05}, {-9e32, 12.0}, 0, 5, 45});
    site->cases[2].pArcCase->SetResultMesh(std::move(mesh));
    site->cases[2].pArcCase->GetKey().m_nQuake = 2; // the seismic state only
    site->activeCase = 2;
    site->results->Add(*site->cases[1].pCase, &cl);
    site->danmen->SetSize(1);
    site->danmen->SetCaseParam(0, site->cases[2].pCase.get(), &cl);
    site->check->m_siteName = CString(u"盛土工区");
    CMoridokouCheckItem* item = site->check->AddItem();
    item->m_item = CString(u"重要度");
    item->m_nChosen = 2;
    site->picture.path = CString(u"C:\\現場\\写真.jpg");
    site->picture.show = 1;
    site->picture.scale = 0.5;
    site->picture.corner[2] = CDPoint(40, -3);
    site->cad.m_title = CString(u"断面図");
    site->cad.GetLayerSetting(CCadSetting::kLayerSlice)->m_nWidth = 5;
    return site;
}

QByteArray Store(CSite& site, int version)
{
    TarvSetDocVer(version);
    QByteArray bytes = StoreBytes([&](CArchive& ar) { CSiteFile::StoreSite(ar, site, version); });
    TarvSetDocVer(kCurrentDocVer);
    return bytes;
}

SiteLoadResult Load(const QByteArray& bytes, const CSite& current)
{
    SiteLoadResult r;
    LoadBytes(bytes, [&](CArchive& ar) { r = CSiteFile::LoadSite(ar, current, CString(u"/data/現場.tv8")); });
    return r;
}

// Library settings of a site that differ from their defaults.
void SetSiteStatics()
{
    CCase::SetGanmaW(9.8123456);
    CCase::SetNU0(1);
    CCase::SetAnchorCondition(3, 2.5);
    CCase::SetGalUnit(981);
    CSliceList::m_regDist = 1.5;
    CSliceList::m_bEnRegDist = 1;
    CUnitFilter::EnableSIUnit(1);
    CConditionList::SetHMax(1);
    CSpSlideFace::m_nStretchLeft = 3;
}

class SiteFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll()
    {
        CCase::ResetStatics();
        CUnitFilter::SetDefault();
        CSliceList::m_regDist = 1.0;
        CSliceList::m_bEnRegDist = 0;
        CSliceList::m_regMinimumDist = 0.001;
        CConditionList::SetFitWtoG(0);
        CConditionList::SetHMax(0);
        CSpSlideFace::m_nStretchLeft = 0;
        CSpSlideFace::m_bDrawCorrect = true;
        TarvSetDocVer(kCurrentDocVer);
    }
};

TEST_F(SiteFileTest, StoreLoadStoreGivesTheSameBytesAndTheSameSite)
{
    SetSiteStatics();
    auto site = MakeSite();
    const QByteArray first = Store(*site, kCurrentDocVer);
    CSite current;
    SiteLoadResult r = Load(first, current);
    ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
    CSite& back = *r.site;
    ASSERT_EQ(back.cases.size(), 3u);
    EXPECT_TRUE(back.cases[0].IsInputScreen());
    EXPECT_EQ(back.cases[2].pCase->GetCaseName(), CString(u"地震時"));
    EXPECT_EQ(back.activeCase, 2);
    EXPECT_EQ(back.cases[2].pTaisakukou->GetMode(), 4);
    EXPECT_EQ(back.cases[2].pTansuiArc->GetQuake(), 1);
    EXPECT_EQ(back.picture, site->picture);
    EXPECT_TRUE(back.cad == site->cad);
    EXPECT_EQ(back.check->Compare(*site->check), 0);
    // The repeated-arc result is linked to the repeat list again.
    EXPECT_EQ(back.repeat->GetActiveArcCase(), back.cases[2].pArcCase.get());
    EXPECT_EQ(back.cases[2].serialResult, std::vector<int>({0}));
    EXPECT_TRUE(CSpSlideFace::m_bDrawCorrect);
    EXPECT_EQ(Store(back, kCurrentDocVer), first);
}

TEST_F(SiteFileTest, EveryVersionTheSaveOffersReopensAsItWasWritten)
{
    // The active case's works hold plans, Newmark data and report values,
    // and its ponding arc a level with the circles of a repeated-arc search.
    auto site = MakeSite();
    CTaisakukou& works = *site->cases[2].pTaisakukou;
    works.GetTika().m_parallel.m_pitch = 0.25;
    works.GetTansui().m_print[7] = 1;
    works.GetTakuchi().m_XO = 10;
    works.MakeNewmark(1);
    CTansui* level = site->cases[2].pTansuiArc->GetTansuiData().GetArrayUp().AddNew();
    level->m_WL = 6;
    level->m_mesh = std::make_shared<CRepMesh>();
    level->m_mesh->m_nx = level->m_mesh->m_ny = level->m_mesh->m_nr = 1;
    level->m_mesh->m_points.push_back({25, 30, 25, {1.4, 1.1}, {-9e32, 8.0}, 0, 5, 45});
    site->check->m_p3Pore = CString(u"浸透流解析");
    for (const int version : {104, 200, 302, 375, 412, 450, 452, kCurrentDocVer}) {
        SCOPED_TRACE(version);
        const QByteArray bytes = Store(*site, version);
        CSite current;
        SiteLoadResult r = Load(bytes, current);
        ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
        // Files before 435 do not say which case was active; with it active
        // again the site writes the same file.
        EXPECT_EQ(r.site->activeCase, version >= 435 ? 2 : -1);
        r.site->activeCase = 2;
        EXPECT_EQ(Store(*r.site, version), bytes);
        // The plans travel in every version; what this version added to the
        // plan records only in its own files.
        const bool current464 = version == kCurrentDocVer;
        const CSiteCase& back = r.site->cases[2];
        EXPECT_EQ(back.pTaisakukou->GetTika().m_parallel.m_pitch, 0.25);
        EXPECT_EQ(back.pTaisakukou->GetTakuchi().m_XO, 10);
        EXPECT_EQ(back.pTaisakukou->GetTansui().m_print[7], current464 ? 1 : 0);
        EXPECT_EQ(back.pTaisakukou->GetNewmark(1) != nullptr, current464);
        EXPECT_EQ(r.site->check->m_p3Pore == site->check->m_p3Pore, current464);
        const CTansuiData& ponding = back.pTansuiArc->GetTansuiData();
        ASSERT_EQ(ponding.GetArrayUpNum(), version >= 200 ? 1 : 0);
        if (version >= 200) {
            EXPECT_EQ(ponding.GetTansuiBase().m_up.GetAt(0)->m_WL, 6);
            EXPECT_EQ(ponding.GetTansuiBase().m_up.GetAt(0)->m_mesh != nullptr, current464);
        }
        TarvSetDocVer(kCurrentDocVer);
    }
}

// A ponded calculation draws each level's circles with their own Fs
// contours; those are not in the file, so a reopened site makes them again
// from the stored circles, as the case's own search contours are.
TEST_F(SiteFileTest, AReopenedPondedLevelDrawsItsContoursAgain)
{
    auto site = MakeSite();
    site->cases[2].pArcCase->GetKey().m_nQuake = 0;
    CTansui* level = site->cases[2].pTansuiArc->GetTansuiData().GetArrayUp().AddNew();
    level->m_WL = 6;
    // Two by two centres of one circle each, Fs 1.05 to 1.35: the contours
    // at the pitch of 0.1 are the levels 1.1, 1.2 and 1.3.
    level->m_mesh = std::make_shared<CRepMesh>();
    level->m_mesh->m_nx = level->m_mesh->m_ny = 2;
    level->m_mesh->m_nr = 1;
    for (auto [x, y, fs] : {std::tuple {20.0, 30.0, 1.05}, {24.0, 30.0, 1.15}, {20.0, 34.0, 1.25}, {24.0, 34.0, 1.35}})
        level->m_mesh->m_points.push_back({x, y, y, {fs, fs}, {-9e32, -9e32}, 0, 5, 45});
    const CRepeateKey& key = site->cases[2].pArcCase->GetKey();
    ASSERT_TRUE(key.m_bContour);
    ASSERT_DOUBLE_EQ(key.m_contourPitch, 0.1);
    CSite current;
    SiteLoadResult r = Load(Store(*site, kCurrentDocVer), current);
    ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
    const CTansui* back = r.site->cases[2].pTansuiArc->GetTansuiData().GetTansuiBase().m_up.GetAt(0);
    ASSERT_TRUE(back && back->m_mesh);
    std::set<int> levels;
    for (const CContourLine& l : back->m_mesh->GetContourArray())
        levels.insert(int(std::lround(l.level * 10)));
    EXPECT_EQ(levels, std::set<int>({11, 12, 13}));
}

TEST_F(SiteFileTest, RefusedFilesLeaveTheLibrarySettingsAndReportTheFormat)
{
    SetSiteStatics();
    auto site = MakeSite();
    const QByteArray good = Store(*site, kCurrentDocVer);
    CSite current;
    const COutsideStatics before = COutsideStatics::Capture();

    QByteArray future = good;
    future[0] = char(0xD1); // 465 = 0x01D1
    std::vector<QByteArray> refused {future};
    for (int i = 0; i < 12; ++i) {
        QByteArray magic = good;
        magic[5 + i] = char(magic[5 + i] ^ 0x20); // after int32 V and the length byte
        refused.push_back(magic);
    }
    for (const QByteArray& bytes : refused) {
        SiteLoadResult r = Load(bytes, current);
        EXPECT_EQ(r.status, SiteLoadStatus::Refused);
        EXPECT_EQ(r.message,
            CString(u"'/data/現場.tv8'を開くことができません。\nTarviscoが読み込めるファイル形式ではありません。"));
        EXPECT_EQ(TarvGetDocVer(), kCurrentDocVer);
        EXPECT_TRUE(COutsideStatics::Capture() == before);
    }
    EXPECT_EQ(Load(QByteArray(), current).status, SiteLoadStatus::Empty);
}

TEST_F(SiteFileTest, EveryShortFileIsRefusedAndTheSettingsStay)
{
    SetSiteStatics();
    auto site = MakeSite();
    const QByteArray good = Store(*site, kCurrentDocVer);
    // The settings in force before the load differ from the file's.
    ResetAll();
    const COutsideStatics before = COutsideStatics::Capture();
    CSite current;
    // A file cut inside its head (version and magic string) is of another
    // kind; one cut after it was not written to its end.
    const int head = 4 + 1 + 12;
    const CString path(u"/data/現場.tv8");
    for (int cut = 1; cut < good.size(); ++cut) {
        SiteLoadResult r = Load(good.left(cut), current);
        ASSERT_EQ(r.status, SiteLoadStatus::Refused) << cut;
        ASSERT_FALSE(r.site);
        ASSERT_TRUE(COutsideStatics::Capture() == before) << cut;
        ASSERT_EQ(r.message, cut < head ? CSiteFile::RefusedMessage(path) : CSiteFile::TruncatedMessage(path)) << cut;
    }
    EXPECT_EQ(CSiteFile::TruncatedMessage(path),
        CString(u"'/data/"
                u"現場.tv8'"
                u"を開くことができません。\nファイルが途中で切れています。最後まで保存されていない可能性があります。"));
    // A file the program cannot open is not called one of another kind.
    const SiteLoadResult unreadable = CSiteFile::OpenSiteFile(CString(u"/nonexistent/現場.tv8"), current);
    EXPECT_EQ(unreadable.status, SiteLoadStatus::Refused);
    EXPECT_EQ(unreadable.message,
        CString(u"'/nonexistent/"
                u"現場.tv8'を開くことができません。\nこのファイルを読み取る権限があるかを確認してください。"));
}

TEST_F(SiteFileTest, VersionGatedRecords)
{
    auto site = MakeSite();
    CSite current;
    current.picture.path = CString(u"keep.png");
    current.cad.m_title = CString(u"既存");
    struct Case
    {
        int version;
        double storedGammaW;
        int activeCase; // after loading
        bool picture; // the file's picture settings
        bool cad; // the file's CAD settings
    };
    for (const Case& c :
        {Case {464, 9.8123456, 2, true, true}, Case {455, 9.8123456, 2, true, false}, Case {450, 9.812, 2, true, false},
            Case {434, 9.812, -1, true, false}, Case {349, 9.812, -1, false, false}}) {
        SCOPED_TRACE(c.version);
        SetSiteStatics();
        CSliceList::m_regMinimumDist = 0.5;
        CCase::SetNoCalcUoverGeo(1);
        const QByteArray bytes = Store(*site, c.version);
        SiteLoadResult r = Load(bytes, current);
        ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
        EXPECT_EQ(TarvGetDocVer(), c.version);
        EXPECT_DOUBLE_EQ(CCase::GetGanmaW(), c.storedGammaW);
        EXPECT_EQ(r.site->activeCase, c.activeCase);
        EXPECT_EQ(r.site->picture.path, c.picture ? site->picture.path : current.picture.path);
        EXPECT_EQ(r.site->cad.m_title, c.cad ? site->cad.m_title : current.cad.m_title);
        // Stored 0.5 or absent, the minimum distance is 0.001 after a load,
        // and U above the ground is computed again.
        EXPECT_EQ(CSliceList::m_regMinimumDist, 0.001);
        EXPECT_EQ(CCase::GetNoCalcUoverGeo(), 0);
        EXPECT_EQ(CUnitFilter::IsEnableSIUnit(), 1);
        // Writing changed nothing of the site.
        EXPECT_EQ(site->cases[1].pCase->GetActiveKaju(), std::vector<int>({0, 1}));
        TarvSetDocVer(kCurrentDocVer);
    }
}

TEST_F(SiteFileTest, OldFilesKeepOneCountermeasureRecordAndNoArbitraryLoads)
{
    auto site = MakeSite();
    const QByteArray bytes = Store(*site, 199);
    CSite current;
    SiteLoadResult r = Load(bytes, current);
    ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
    // The active case's works serve every ordinary case; the input screen has none.
    EXPECT_EQ(r.site->cases[0].pTaisakukou->GetMode(), -1);
    EXPECT_EQ(r.site->cases[1].pTaisakukou->GetMode(), 4);
    EXPECT_EQ(r.site->cases[2].pTaisakukou->GetMode(), 4);
    // The ponding arc takes its state from the arc case.
    EXPECT_EQ(r.site->cases[1].pTansuiArc->GetQuake(), 0);
    EXPECT_EQ(r.site->cases[2].pTansuiArc->GetQuake(), 1);
    EXPECT_EQ(r.site->cases[1].pCase->GetActiveKaju(), std::vector<int>({0}));
    TarvSetDocVer(kCurrentDocVer);
    r = Load(Store(*site, 453), current);
    ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
    EXPECT_EQ(r.site->cases[1].pCase->GetActiveKaju(), std::vector<int>({0, 1}));
    TarvSetDocVer(kCurrentDocVer);
    // A version-439 site keeps the plans once, in the site record: every
    // ordinary case gets the active case's plans with their results.
    site->cases[2].pTaisakukou->GetTika().m_parallel.m_pitch = 0.25;
    site->cases[2].pTaisakukou->GetTansui().GetArrayUp().AddNew()->m_WL = 3.5;
    r = Load(Store(*site, 439), current);
    ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
    for (int i : {1, 2}) {
        EXPECT_EQ(r.site->cases[size_t(i)].pTaisakukou->GetTika().m_parallel.m_pitch, 0.25) << i;
        ASSERT_EQ(r.site->cases[size_t(i)].pTaisakukou->GetTansui().GetArrayUpNum(), 1) << i;
        EXPECT_EQ(r.site->cases[size_t(i)].pTaisakukou->GetTansui().GetArrayUp().GetAt(0)->m_WL, 3.5);
    }
    EXPECT_EQ(r.site->cases[0].pTaisakukou->GetTika().m_parallel.m_pitch, 0.5);
    TarvSetDocVer(kCurrentDocVer);
}

TEST_F(SiteFileTest, APicturePathLongerThanItsBufferIsRefused)
{
    auto site = MakeSite();
    CSite current;
    for (auto [chars, loads] : {std::pair {129, true}, {130, false}}) {
        site->picture.path = CString(QString(chars, QChar(u'写')) + QStringLiteral("a").repeated(chars == 129 ? 1 : 0));
        SiteLoadResult r = Load(Store(*site, kCurrentDocVer), current);
        EXPECT_EQ(r.status == SiteLoadStatus::Loaded, loads) << chars;
    }
}

TEST_F(SiteFileTest, FilesAreWrittenWholeOrNotAtAll)
{
    auto site = MakeSite();
    QTemporaryDir dir;
    const CString path(dir.filePath(QStringLiteral("現場.tv8")));
    CString message;
    ASSERT_TRUE(CSiteFile::SaveSiteFile(path, *site, kCurrentDocVer, message));
    EXPECT_EQ(TarvGetDocVer(), kCurrentDocVer);
    CSite current;
    SiteLoadResult r = CSiteFile::OpenSiteFile(path, current);
    ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
    EXPECT_EQ(r.site->cases.size(), 3u);

    const CString missing(dir.filePath(QStringLiteral("無い/現場.tv8")));
    EXPECT_FALSE(CSiteFile::SaveSiteFile(missing, *site, kCurrentDocVer, message));
    EXPECT_FALSE(message.IsEmpty());
    EXPECT_FALSE(QFile::exists(missing.ToQString()));

    QFile empty(dir.filePath(QStringLiteral("空.tv8")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(CSiteFile::OpenSiteFile(CString(empty.fileName()), current).status, SiteLoadStatus::Empty);
}

} // namespace

// A site file kept as written (its cases in the first case layout): every
// record still reads, and what it reads writes and reads back unchanged.
TEST_F(SiteFileTest, TheStoredFixtureStillReads)
{
    const QByteArray bytes = testsupport::ReadData(QStringLiteral("tv8/site_v464.tv8"));
    ASSERT_FALSE(bytes.isEmpty());
    CSite current;
    SiteLoadResult r = Load(bytes, current);
    ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
    ASSERT_EQ(r.site->cases.size(), 3u);
    EXPECT_EQ(r.site->cases[1].pCase->GetCaseName(), CString(u"常時"));
    EXPECT_EQ(r.site->cases[1].pCase->m_shinZw[0], -9e32);
    EXPECT_EQ(r.site->conditions->m_siteName, CString(u"試験現場"));
    EXPECT_EQ(r.site->cad.m_title, CString(u"断面図"));
    EXPECT_EQ(CCase::GetGanmaW(), 9.81);
    EXPECT_EQ(CUnitFilter::IsEnableSIUnit(), 1);
    EXPECT_EQ(CSliceList::m_regDist, 2.0);
    const QByteArray again = Store(*r.site, kCurrentDocVer);
    SiteLoadResult back = Load(again, current);
    ASSERT_EQ(back.status, SiteLoadStatus::Loaded);
    EXPECT_EQ(Store(*back.site, kCurrentDocVer), again);
}

namespace {

QByteArray Int32(int v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

} // namespace

TEST_F(SiteFileTest, EachOlderVersionHoldsTheCaseAndArcRecordsInTheLayoutItsReaderTakes)
{
    // Records holding values of every later layout.
    CCase c;
    c.SetCaseName(CString(u"地震時"));
    c.m_Kh = 0.15;
    c.m_shinTheta = {12, 14};
    c.SetIsBunbo(1);
    c.m_nRelation = 1;
    c.m_revC0 = 4.5;
    CRepeateKey key;
    key.m_title = CString(u"常時");
    key.m_fsMin = 0.5;
    key.m_nCalcType = 3;
    key.m_rangeLeft = 2;
    key.m_rangeBottom = 1.5;
    key.m_rangeTop = 9;
    key.m_nGraphX = 1;
    CRepMesh mesh;
    mesh.m_nx = mesh.m_ny = 1;
    mesh.m_nr = 2;
    mesh.m_points.push_back({25, 30, 25, {1.25, 1.05}, {-9e32, 12.0}, 0, 5, 45});
    mesh.m_points.push_back({25, 30, 26, {1.3, 1.1}, {-9e32, 10.0}, 0, 4, 46});
    mesh.m_points[0].S[0] = 80;
    mesh.m_points[1].ancFs[0] = 1.4;
    mesh.SetSelected(0, 1);
    CArcCase arc;
    arc.GetKey() = key;
    arc.GetChildReps().push_back(key);
    arc.SetResultMesh(std::make_unique<CRepMesh>(mesh));
    arc.m_nWeakType = CArcCase::kWeakDepth;
    arc.m_weakDepth = 1.5;
    arc.m_weakLine = {CDPoint(0, 1), CDPoint(10, 2)};
    arc.SetStrengthType(4);
    arc.m_adoptC = 7;
    arc.m_resultInputs = "digest";

    // The layouts of every version before this one: the case's first layout
    // (the newest record without the SHIN-Janbu values, the shapes shown
    // otherwise than their kind, the Pr formula, the side of the assumed Fs
    // and the back-calculation intercepts), the key's and the mesh's first
    // ones, the arc case's second (its crack-depth line, which the reader
    // of those versions converts below 420).
    QByteArray caseOlder = StoredAt(c, kCurrentDocVer);
    caseOlder[0] = 1;
    caseOlder.chop(7 * 8 + 6 * 4 + 4 + 4 + 2 * 8);
    QByteArray keyOlder = StoredAt(key, kCurrentDocVer);
    keyOlder[0] = 1;
    keyOlder.chop(4 + 2 * 8 + 28 + 5 * 20 + 36 + 20 + 2 * 8);
    for (const int version : {104, 200, 302, 375, 412, 450, 452}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(StoredAt(c, version), caseOlder);
        EXPECT_EQ(StoredAt(key, version), keyOlder);
        // Each circle's centre, radius, factors, forces, code and ends.
        const QByteArray meshBytes = StoredAt(mesh, version);
        EXPECT_EQ(meshBytes.left(4), Int32(1));
        EXPECT_EQ(meshBytes.size(), 4 + 16 + 2 * 76);
        QByteArray crack = Int32(CArcCase::kWeakDepth) + StoreBytes([](CArchive& ar) { ar << 1.5; }) + Int32(2);
        for (const CDPoint& p : arc.m_weakLine)
            crack += StoreBytes([&p](CArchive& ar) { ar << p.x << p.y; });
        EXPECT_EQ(StoredAt(arc, version), Int32(2) + keyOlder + Int32(1) + keyOlder + Int32(1) + meshBytes + crack);

        // What the records of that layout give back.
        CCase caseBack;
        ReadAt(caseOlder, version, caseBack);
        CArcCase arcBack;
        ReadAt(StoredAt(arc, version), version, arcBack);
        EXPECT_EQ(caseBack.GetCaseName(), c.GetCaseName());
        EXPECT_EQ(caseBack.m_Kh, 0.15);
        EXPECT_EQ(caseBack.GetIsBunbo(), 0);
        EXPECT_EQ(caseBack.m_revC0, -9e32);
        EXPECT_EQ(arcBack.GetKey().m_title, CString(u"常時"));
        EXPECT_EQ(arcBack.GetKey().m_nCalcType, -1);
        EXPECT_EQ(arcBack.m_weakDepth, 1.5);
        EXPECT_EQ(arcBack.GetStrengthType(), 2);
        EXPECT_EQ(arcBack.m_adoptC, -9e32);
        EXPECT_TRUE(arcBack.m_resultInputs.empty());
        ASSERT_NE(arcBack.GetResultMesh(), nullptr);
        ASSERT_EQ(arcBack.GetResultMesh()->m_points.size(), 2u);
        EXPECT_EQ(arcBack.GetResultMesh()->m_points[1].fs[1], 1.1);
        EXPECT_EQ(arcBack.GetResultMesh()->m_points[0].S[0], -9e32);
    }

    // The seismic state of a search is said the older way (1) in those
    // layouts; a search of both states keeps the state its filters read.
    for (const auto& [mode, back] : {std::pair {2, 2}, {1, 0}, {0, 0}}) {
        key.m_nQuake = mode;
        CRepeateKey read;
        ASSERT_TRUE(LoadBytes(StoredAt(key, 452), [&](CArchive& ar) { read.Serialize(ar); }));
        EXPECT_EQ(read.m_nQuake, back) << mode;
    }
    // A key written before the elevation range (its sixth layout) reads
    // with the range open and everything else kept.
    QByteArray keySixth = StoredAt(key, kCurrentDocVer);
    keySixth[0] = 6;
    keySixth.chop(2 * 8);
    CRepeateKey sixth;
    ASSERT_TRUE(LoadBytes(keySixth, [&](CArchive& ar) { sixth.Serialize(ar); }));
    EXPECT_EQ(sixth.m_rangeLeft, 2);
    EXPECT_EQ(sixth.m_nGraphX, 1);
    EXPECT_EQ(sixth.m_rangeBottom, -9e32);
    EXPECT_EQ(sixth.m_rangeTop, -9e32);
    // This version's own records keep everything.
    CArcCase whole;
    ASSERT_TRUE(LoadBytes(StoredAt(arc, kCurrentDocVer), [&](CArchive& ar) { whole.Serialize(ar); }));
    EXPECT_EQ(whole.GetKey().m_nGraphX, 1);
    EXPECT_EQ(whole.GetKey().m_rangeBottom, 1.5);
    EXPECT_EQ(whole.GetKey().m_rangeTop, 9);
    EXPECT_EQ(whole.m_adoptC, 7);
    EXPECT_EQ(whole.m_resultInputs, "digest");
    EXPECT_EQ(whole.GetResultMesh()->m_points[1].ancFs[0], 1.4);
    EXPECT_EQ(StoredAt(whole, kCurrentDocVer), StoredAt(arc, kCurrentDocVer));
}

// What an older file cannot hold of the site's results, version by version:
// the circles' later values, all of them where the file does not link them
// again on reading, and the other cases' countermeasure works where only the
// active case's go in.
TEST_F(SiteFileTest, AnOlderVersionNamesTheResultsItCannotHold)
{
    auto site = MakeSite();
    site->cases[2].pArcCase->m_bReverseCalc = 1;
    const CString partial(
        u"繰り返し円弧計算の結果のうち、円弧ごとの滑動力・抵抗力・深度・強度、表示の設定と選んだ円弧");
    const CString reverse(u"繰り返し円弧によるCφ逆算の採用値");
    const CString works(u"アクティブなケース以外の対策工とその計算結果");
    const CString sections(u"安全断面の登録");
    const struct
    {
        int version;
        std::vector<CString> lines;
    } rows[] = {
        {kCurrentDocVer, {}},
        {452, {partial, reverse}},
        {412, {partial, reverse, works}},
        {302, {CString(u"繰り返し円弧計算の結果"), reverse, works, sections}},
        {104, {CString(u"繰り返し円弧計算の結果"), reverse, works, sections}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(OlderVersionLosses(site->Ref(), row.version), row.lines) << row.version;
    // Without results an older file loses none.
    site->cases[2].pArcCase->SetResultMesh(nullptr);
    site->cases[1].pTaisakukou->SetMode(-1);
    site->danmen->RemoveAll();
    EXPECT_TRUE(OlderVersionLosses(site->Ref(), 302).empty());
    EXPECT_EQ(OlderVersionLossQuestion(CString(u"Version3"), {reverse}),
        CString(u"Version3 形式のファイルには、次の内容は保存されません。\n\n・繰り返し円弧によるCφ逆算の採用値\n\n"
                u"このまま保存しますか？"));
}

TEST_F(SiteFileTest, AResultThatOutlivedItsInputIsFoundAfterAReopen)
{
    auto site = MakeSite();
    const auto cases = [](CSite& s) {
        std::vector<CSiteCase*> list;
        for (CSiteCase& sc : s.cases)
            list.push_back(&sc);
        return list;
    };
    // The result was computed on this input; then the terrain changed and
    // the file was written before any check saw it.
    EXPECT_EQ(DropOutdatedResults(cases(*site), *site->conditions, *site->repeat), 0);
    site->conditions->GetShape(kTerrain, 0)->GetAt(1)->y = 1.0;
    ASSERT_TRUE(HasArcResults(site->cases[2]));
    struct Row
    {
        int version;
        int dropped; // by the first check after the reopen
    };
    // Files of older versions do not hold what the results rest on: their
    // results are taken as they stand.
    for (const Row row : {Row {kCurrentDocVer, 1}, Row {452, 0}}) {
        SCOPED_TRACE(row.version);
        CSite current;
        SiteLoadResult r = Load(Store(*site, row.version), current);
        ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
        TarvSetDocVer(kCurrentDocVer);
        ASSERT_TRUE(HasArcResults(r.site->cases[2]));
        EXPECT_EQ(DropOutdatedResults(cases(*r.site), *r.site->conditions, *r.site->repeat), row.dropped);
        EXPECT_EQ(HasArcResults(r.site->cases[2]), row.dropped == 0);
    }
    // A build that writes the input's records otherwise (a later layout of
    // a shape, say) would digest the same input otherwise: its digest is
    // taken afresh, and the results stay.
    CSite current;
    SiteLoadResult r = Load(Store(*site, kCurrentDocVer), current);
    ASSERT_EQ(r.status, SiteLoadStatus::Loaded);
    std::string& kept = r.site->cases[2].pArcCase->m_resultInputs;
    ASSERT_FALSE(kept.empty());
    kept[0] = char(kept[0] ^ 1);
    EXPECT_EQ(DropOutdatedResults(cases(*r.site), *r.site->conditions, *r.site->repeat), 0);
    EXPECT_TRUE(HasArcResults(r.site->cases[2]));
    // From then on it is compared.
    r.site->conditions->GetShape(kTerrain, 0)->GetAt(1)->y = 2.0;
    EXPECT_EQ(DropOutdatedResults(cases(*r.site), *r.site->conditions, *r.site->repeat), 1);
}
