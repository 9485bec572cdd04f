// The project body: whole files written and opened again, damaged files
// refused with the open project untouched, and the migrations on opening.
#include "common/ArchiveBytes.h"
#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <memory>

using namespace testsupport;

namespace {

constexpr int kVersion = 101;

// A project as a new one starts, without touching the settings files.
std::unique_ptr<CManageCore> NewProject()
{
    auto m = std::make_unique<CManageCore>();
    m->DefaultData();
    m->m_Core.Init();
    m->m_Core.m_CoreCommon.AddGrid(m->m_Data.GetColor(1));
    return m;
}

void AddPoint(CManageCore& m, int id, const char16_t* name, double x, double y)
{
    CPrmAnapack* p = m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.AddNew(m.m_Core.GetType());
    p->AnaID() = id;
    p->ID() = id;
    p->SetName(name);
    p->hw() = 1.0;
    p->hwReal() = 1.0;
    for (int i = 1; i <= 3; ++i) {
        tagSOIL* l = p->SoilInspect().AddNew();
        l->depth = 4.0 * i;
        l->soilType = 1;
        l->gmt = 18.0;
        l->gmsat = 19.0;
    }
    p->SoilInspect().CalcH();
    for (int i = 1; i <= 12; ++i) {
        tagBORING* b = p->BoringInspect().AddNew();
        b->depth = i;
        b->NInspect = b->N = 3.0 + i;
    }
    p->UpdatePlan(true);
    m.m_Core.m_GeoMap.XYtoBL(CGeoMapXY(x, y), p->BL());
}

// Points, legends, zoning polygons, mesh and elements, a shape layer and
// the case, under the 2017 road standard.
std::unique_ptr<CManageCore> RichProject()
{
    auto m = NewProject();
    CCore& core = m->m_Core;
    core.m_CoreCommon.m_PrmJobsite.m_strJobName = u"護岸の液状化判定";
    core.m_CoreCommon.m_PrmMap.m_nZone = 8;
    core.m_GeoMap.PreCalc(8);
    CGeoMapImage* shape = core.m_CoreCommon.m_PrmMap.AddNew();
    shape->m_nType = CGeoMapImage::typeShape;
    CGeoMapXYPoly* poly = shape->m_Polys.AddNew();
    poly->AddNew(0, 0);
    poly->AddNew(300, 500);
    poly->AddNew(-200, 800);
    core.m_CoreCommon.m_PrmQuake.type = 8;
    core.m_CoreCommon.m_PrmQuake.ChangedDefault();
    AddPoint(*m, 1, u"No.1", 100, 100);
    AddPoint(*m, 2, u"No.2", 400, 300);
    core.m_CoreLiquid.m_DataLegend.m_nScaleShow = 0;
    CGeoMapXYPoly* zone = core.m_CoreHazard.m_PrmZoning.m_Polys.AddNew();
    zone->AddNew(0, 0);
    zone->AddNew(0, 500);
    zone->AddNew(-500, 500);
    zone->CalcInnerPoint(); // as the zoning editor leaves it
    CPrmMesh& mesh = core.m_CoreHazard.m_PrmMesh;
    mesh.m_dX1 = 500;
    mesh.m_dX2 = 0;
    mesh.m_dY1 = 0;
    mesh.m_dY2 = 500;
    mesh.m_dPitchX = mesh.m_dPitchY = 250;
    core.m_CoreHazard.CreateElement();
    core.CalcHazard(&m->m_Data);
    core.m_GeoMap.m_nScaleID = 9;
    core.m_GeoMap.m_Center.SetXY(120.5, 80.25);
    core.m_PrintInfo.nScale = 13;
    core.m_PrintInfo.SetCenter(10, 20);
    core.m_PrintItem.bItem[15] = 0;
    core.m_ShowInfo.SetQuakeLevel(8, 2);
    m->CalcLiquidAll(false, false);
    return m;
}

QByteArray SaveFile(CManageCore& m)
{
    return StoreBytes([&](CArchive& ar) { CProjectFile::Store(ar, m); });
}

// A file whose header claims another version over a current body.
QByteArray SaveFileAs(CManageCore& m, int version)
{
    return StoreBytes([&](CArchive& ar) {
        ar << CProjectFile::Magic() << int32_t(version) << CProjectFile::HeaderTitle();
        m.StoreCore(ar, kVersion);
    });
}

// Opens a whole file as a hand-over does (no old-version notice).
void OpenFile(CManageCore& m, const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    ASSERT_TRUE(CProjectFile::Load(ar, m, true));
}

} // namespace

TEST(ProjectBody, AWholeFileReadsBackToTheSameBytes)
{
    auto source = RichProject();
    const QByteArray first = SaveFile(*source);

    auto opened = NewProject();
    opened->m_Core.m_ShowInfo.bMesh = 0; // unstored switches stay
    opened->m_Core.m_PrintInfo.bJudge = 1;
    opened->m_Core.m_PrintInfo.bLevel[3] = 0;
    CMessageBoxRecorder boxes;
    OpenFile(*opened, first);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(SaveFile(*opened), first);
    const CCore& core = opened->m_Core;
    EXPECT_EQ(core.m_ShowInfo.bMesh, 0);
    EXPECT_EQ(core.m_PrintInfo.bJudge, 1);
    EXPECT_EQ(core.m_PrintInfo.bLevel[3], 0);
    EXPECT_EQ(core.m_ShowInfo.nQuakeLevel, 2);
    EXPECT_EQ(core.m_CoreLiquid.m_PrmAnalyzeArray.GetSize(), 2);
    EXPECT_EQ(core.m_CoreMeasure.m_CaseArray.GetSize(), 1);
    EXPECT_TRUE(core.IsSame(&source->m_Core));
    // Opening recalculates: the points carry results.
    EXPECT_GT(core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(0)->pLiquid(0)->GetSize(), 0);
}

TEST(ProjectBody, DamagedOrNewerFilesLeaveTheOpenProjectAsItWas)
{
    auto source = RichProject();
    const QByteArray file = SaveFile(*source);
    const int header
        = SaveFile(*source).size() - StoreBytes([&](CArchive& ar) { source->StoreCore(ar, kVersion); }).size();
    const CCore& c = source->m_Core;
    const int printEnd = header + StoreBytes([&](CArchive& ar) { c.m_PrintInfo.Store(ar, kVersion); }).size();
    const int commonEnd = printEnd + 88 + StoreBytes([&](CArchive& ar) { c.m_CoreCommon.Store(ar, kVersion); }).size();
    const int liquidEnd = commonEnd + StoreBytes([&](CArchive& ar) { c.m_CoreLiquid.Store(ar, kVersion); }).size();

    struct Cut
    {
        const char* where;
        QByteArray bytes;
    };
    const QByteArray newer = SaveFileAs(*source, kVersion + 1);
    const Cut cuts[] = {{"in the print record", file.left(printEnd - 6)},
        {"in the points", file.left(commonEnd + (liquidEnd - commonEnd) / 2)},
        {"in the hazard core", file.left(liquidEnd + 40)}, {"at the last byte", file.left(file.size() - 1)},
        {"a newer version", newer}};
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.where);
        auto open = NewProject();
        AddPoint(*open, 7, u"開いている", 0, 0);
        const QByteArray before = SaveFile(*open);
        CMessageBoxRecorder boxes;
        try {
            OpenFile(*open, cut.bytes);
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            e.ReportError();
        }
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_TRUE(boxes.Entries()[0].text.Find(u"File Load Failed.") == 0);
        EXPECT_EQ(SaveFile(*open), before);
    }
}

TEST(ProjectBody, TheSewerStandardOf2006MovesTo2014)
{
    auto source = NewProject();
    source->m_Core.m_CoreCommon.m_PrmQuake.type = 1;
    source->m_Core.m_CoreCommon.m_PrmQuake.ChangedDefault();
    source->m_Core.m_CoreCommon.m_PrmQuake.gmw = 9.8;
    AddPoint(*source, 1, u"No.1", 0, 0);
    AddPoint(*source, 2, u"指定あり", 0, 0);
    source->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(1)->bInpFl() = 1;
    const QByteArray file = SaveFile(*source);

    auto opened = NewProject();
    CMessageBoxRecorder boxes;
    OpenFile(*opened, file);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Entries()[0].text,
        CString(u"「下水道施設の耐震対策指針と解説 平成18年」は「平成26年」に変更されます。"
                u"読み込んだ後は設定の確認を行ってください。"));
    EXPECT_TRUE(boxes.Entries()[1].text.Find(u"以下の解析地点の指定値が解除されます。\n指定あり") == 0);
    const CPrmQuake& quake = opened->m_Core.m_CoreCommon.m_PrmQuake;
    EXPECT_EQ(quake.type, 7);
    EXPECT_EQ(quake.gmw, 9.8);
    EXPECT_TRUE(opened->m_Core.IsModify());
    CPrmAnapack* p = opened->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(0);
    EXPECT_NE(p->pLiquid(0), nullptr);
    EXPECT_GT(p->pLiquid(0)->GetSize(), 0);
}

TEST(ProjectBody, AVersion51BodyKeepsWhatItDoesNotCarry)
{
    // Written as version 51 wrote it: no second half of the print items, no
    // later fields of the earthquake conditions and the point list, no case
    // list, estimate, shown level or reference curves.
    auto source = NewProject();
    CCore& c = source->m_Core;
    c.m_CoreCommon.m_PrmQuake.type = 0;
    c.m_CoreCommon.m_PrmQuake.ChangedDefault();
    c.m_CoreCommon.m_PrmQuake.gmw = 9.5;
    c.m_CoreCommon.m_PrmMap.RemoveAll();
    const int v = kVersion;
    QByteArray quake = StoreBytes([&](CArchive& ar) { c.m_CoreCommon.m_PrmQuake.Store(ar, v); });
    quake.chop(16);
    const QByteArray points = StoreBytes([&](CArchive& ar) { c.m_CoreLiquid.m_PrmAnalyzeArray.Store(ar, v); });
    ASSERT_EQ(points.size(), 20);
    const QByteArray body = StoreBytes([&](CArchive& ar) { c.m_PrintInfo.Store(ar, v); })
        + StoreBytes([&](CArchive& ar) { c.m_PrintItem.Store(ar, v); }).left(44) + StoreBytes([&](CArchive& ar) {
              c.m_CoreCommon.m_PrmJobsite.Store(ar, v);
              c.m_CoreCommon.m_PrmMap.Store(ar, v);
          })
        + quake + points.mid(0, 4) + points.mid(8, 4) + points.mid(16, 4) + StoreBytes([&](CArchive& ar) {
              c.m_CoreLiquid.m_DataLegend.Store(ar, v);
              c.m_CoreHazard.Store(ar, v);
              c.m_GeoMap.Store(ar, v);
          });

    auto opened = NewProject();
    opened->m_Core.m_ShowInfo.nQuakeLevel = 1;
    opened->m_Core.m_CoreMeasure.m_CaseArray.GetAt(0)->m_prmCalc.dGammaW = 12.0;
    const QByteArray estyBefore = StoreBytes([&](CArchive& ar) { opened->m_Core.m_EstyManager.Store(ar, v); });
    QByteArray copy = body;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    opened->LoadCore(ar, 51);
    const CCore& o = opened->m_Core;
    EXPECT_EQ(o.m_CoreCommon.m_PrmQuake.gmw, 9.5);
    EXPECT_EQ(o.m_PrintItem.bItem[11], 1);
    EXPECT_EQ(o.m_ShowInfo.nQuakeLevel, 1);
    ASSERT_EQ(o.m_CoreMeasure.m_CaseArray.GetSize(), 1);
    EXPECT_EQ(o.m_CoreMeasure.m_CaseArray.GetAt(0)->m_bUse, 1);
    EXPECT_EQ(o.m_CoreMeasure.m_CaseArray.GetAt(0)->m_prmCalc.dGammaW, 9.5);
    EXPECT_EQ(StoreBytes([&](CArchive& a) { o.m_EstyManager.Store(a, v); }), estyBefore);
}
