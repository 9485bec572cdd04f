// The project body: whole files written and opened again, damaged files
// refused with the open project untouched, and the migrations on opening.
#include "common/ArchiveBytes.h"
#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <memory>

using namespace testsupport;

namespace {

// Has to equal the version CProjectFile::Store writes, since a header built here with this number
// is compared byte for byte with a saved file.
constexpr int kVersion = 101;

// A project as a new one starts, without touching the settings files.
std::unique_ptr<CManageCore> NewProject()
{
    auto m = std::make_unique<CManageCore>();
    m->DefaultData();
    m->m_Core.Init();
    // The colour is read from m_Data, so its defaults have to be set first. The grid is the single
    // map layer that the older-body test later finds at index 0.
    m->m_Core.m_CoreCommon.AddGrid(m->m_Data.GetColor(1));
    return m;
}

void AddPoint(CManageCore& m, int id, const char16_t* name, double x, double y)
{
    // The point belongs to the array; p serves only to fill it. The identifier is used for both
    // AnaID and ID, and countermeasures refer to points by such a number.
    CPrmAnapack* p = m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.AddNew(m.m_Core.GetType());
    p->AnaID() = id;
    p->ID() = id;
    p->SetName(name);
    p->hw() = 1.0;
    p->hwReal() = 1.0;
    // Three layers of 4 m, with bottoms at 4, 8 and 12.
    for (int i = 1; i <= 3; ++i) {
        tagSOIL* l = p->SoilInspect().AddNew();
        l->depth = 4.0 * i;
        l->soilType = 1;
        l->gmt = 18.0;
        l->gmsat = 19.0;
    }
    // Thickness is worked out from the depths, so it follows the loop that sets them.
    p->SoilInspect().CalcH();
    for (int i = 1; i <= 12; ++i) {
        tagBORING* b = p->BoringInspect().AddNew();
        b->depth = i;
        // N runs from 4 at 1 m to 15 at 12 m, a value for each metre of the three layers.
        b->NInspect = b->N = 3.0 + i;
    }
    // The planned side is made from the inspected layers and borings, so both have to be complete
    // by now.
    p->UpdatePlan(true);
    // Converts map coordinates to the position of the point. This goes through the map object, so
    // a project that picks a zone has to call PreCalc() before adding points.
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
    // Goes ahead of the AddPoint() calls below, which convert their coordinates through this map.
    core.m_GeoMap.PreCalc(8);
    CGeoMapImage* shape = core.m_CoreCommon.m_PrmMap.AddNew();
    shape->m_nType = CGeoMapImage::typeShape;
    CGeoMapXYPoly* poly = shape->m_Polys.AddNew();
    poly->AddNew(0, 0);
    poly->AddNew(300, 500);
    poly->AddNew(-200, 800);
    core.m_CoreCommon.m_PrmQuake.type = 8;
    // Brings the other conditions in line with the new type. Values meant to differ from those
    // defaults have to be set after this call, as the later tests do with gmw.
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
    // 500 by 500 with a pitch of 250 makes two cells each way.
    mesh.m_dPitchX = mesh.m_dPitchY = 250;
    // Elements are made from the mesh and then calculated, so zoning and mesh have to be set
    // before these two calls.
    core.m_CoreHazard.CreateElement();
    core.CalcHazard(&m->m_Data);
    core.m_GeoMap.m_nScaleID = 9;
    core.m_GeoMap.m_Center.SetXY(120.5, 80.25);
    core.m_PrintInfo.nScale = 13;
    core.m_PrintInfo.SetCenter(10, 20);
    core.m_PrintItem.bItem[15] = 0;
    core.m_ShowInfo.SetQuakeLevel(8, 2);
    // Calculates the points last, after their layers and the conditions are in place.
    m->CalcLiquidAll(false, false);
    return m;
}

QByteArray SaveFile(CManageCore& m)
{
    // Header and body as one byte array. The tests also use it as a snapshot: equal bytes before
    // and after a refused load mean that nothing a file stores has changed. Switches that aren't
    // stored need checks of their own.
    return StoreBytes([&](CArchive& ar) { CProjectFile::Store(ar, m); });
}

// A file whose header claims another version over a current body.
QByteArray SaveFileAs(CManageCore& m, int version)
{
    return StoreBytes([&](CArchive& ar) {
        ar << CProjectFile::Magic() << int32_t(version) << CProjectFile::HeaderTitle();
        // The body is written at kVersion whatever the header says, so only the version number can
        // cause a refusal.
        m.StoreCore(ar, kVersion);
    });
}

// Opens a whole file as a hand-over does (no old-version notice).
void OpenFile(CManageCore& m, const QByteArray& bytes)
{
    // QBuffer needs an array it may write to, and the copy must live as long as the archive reads
    // from it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    // An exception from Load() passes through to the caller, which is how the damage tests see it.
    // A plain false ends only this helper.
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
    // Placed before the opening, so that a message box raised while loading is counted.
    CMessageBoxRecorder boxes;
    OpenFile(*opened, first);
    EXPECT_EQ(boxes.Count(), 0);
    // Saving again and comparing bytes covers each stored field, including those that IsSame()
    // might pass over.
    EXPECT_EQ(SaveFile(*opened), first);
    const CCore& core = opened->m_Core;
    EXPECT_EQ(core.m_ShowInfo.bMesh, 0);
    EXPECT_EQ(core.m_PrintInfo.bJudge, 1);
    EXPECT_EQ(core.m_PrintInfo.bLevel[3], 0);
    // The shown level is stored in the file, unlike the switches above, so the 2 set in the source
    // replaces the level of the new project.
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
    // The header length is found by subtraction, the whole file less its body, so it needs no
    // fixed number here.
    const int header
        = SaveFile(*source).size() - StoreBytes([&](CArchive& ar) { source->StoreCore(ar, kVersion); }).size();
    const CCore& c = source->m_Core;
    const int printEnd = header + StoreBytes([&](CArchive& ar) { c.m_PrintInfo.Store(ar, kVersion); }).size();
    // The 88 bytes are the print items, 22 switches of four bytes, which lie between the print
    // record and the common core. The offsets build on each other in storage order: print record,
    // print items, common core, points, hazard core.
    const int commonEnd = printEnd + 88 + StoreBytes([&](CArchive& ar) { c.m_CoreCommon.Store(ar, kVersion); }).size();
    const int liquidEnd = commonEnd + StoreBytes([&](CArchive& ar) { c.m_CoreLiquid.Store(ar, kVersion); }).size();

    struct Cut
    {
        const char* where;
        QByteArray bytes;
    };
    // The body is whole; only the header claims version 102.
    const QByteArray newer = SaveFileAs(*source, kVersion + 1);
    // Each cut ends inside a different part, so by the time of the error a different amount has
    // already been read. The last one lacks a single byte.
    const Cut cuts[] = {{"in the print record", file.left(printEnd - 6)},
        {"in the points", file.left(commonEnd + (liquidEnd - commonEnd) / 2)},
        {"in the hazard core", file.left(liquidEnd + 40)}, {"at the last byte", file.left(file.size() - 1)},
        {"a newer version", newer}};
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.where);
        // A fresh project for each cut, with a point of its own, so that there is something to
        // lose and no case can affect the next.
        auto open = NewProject();
        AddPoint(*open, 7, u"開いている", 0, 0);
        const QByteArray before = SaveFile(*open);
        CMessageBoxRecorder boxes;
        // A try block instead of EXPECT_THROW, because the exception itself is needed:
        // ReportError() must raise the one message box checked below.
        try {
            OpenFile(*open, cut.bytes);
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            e.ReportError();
        }
        ASSERT_EQ(boxes.Count(), 1);
        // Find() giving 0 means that the message starts with this text; what follows it is left
        // open.
        EXPECT_TRUE(boxes.Entries()[0].text.Find(u"ファイルを読み込めませんでした。") == 0);
        EXPECT_EQ(SaveFile(*open), before);
    }
}

TEST(ProjectBody, TheSewerStandardOf2006MovesTo2014)
{
    auto source = NewProject();
    source->m_Core.m_CoreCommon.m_PrmQuake.type = 1;
    source->m_Core.m_CoreCommon.m_PrmQuake.ChangedDefault();
    // Set after ChangedDefault(), which would otherwise replace it. The value has to survive the
    // change of standard on opening.
    source->m_Core.m_CoreCommon.m_PrmQuake.gmw = 9.8;
    AddPoint(*source, 1, u"No.1", 0, 0);
    AddPoint(*source, 2, u"指定あり", 0, 0);
    // Only the second point has a value given by hand, so only its name may appear in the second
    // message.
    source->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(1)->bInpFl() = 1;
    const QByteArray file = SaveFile(*source);

    auto opened = NewProject();
    CMessageBoxRecorder boxes;
    OpenFile(*opened, file);
    // Two messages in a fixed order: the change of standard first, then the list of points whose
    // given values are released.
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Entries()[0].text,
        CString(u"「下水道施設の耐震対策指針と解説 平成18年」は「平成26年」に変更されます。"
                u"読み込んだ後は設定の確認を行ってください。"));
    EXPECT_TRUE(boxes.Entries()[1].text.Find(u"以下の解析地点の指定値が解除されます。\n指定あり") == 0);
    const CPrmQuake& quake = opened->m_Core.m_CoreCommon.m_PrmQuake;
    EXPECT_EQ(quake.type, 7);
    EXPECT_EQ(quake.gmw, 9.8);
    // The standard has changed from the one in the file, so the project counts as modified as soon
    // as it is open.
    EXPECT_TRUE(opened->m_Core.IsModify());
    CPrmAnapack* p = opened->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(0);
    EXPECT_NE(p->pLiquid(0), nullptr);
    // The points are calculated again under the new standard, without a separate call.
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
    // The map is written in the current form, so an empty one keeps layer records of that form out
    // of the old body.
    c.m_CoreCommon.m_PrmMap.RemoveAll();
    const int v = kVersion;
    QByteArray quake = StoreBytes([&](CArchive& ar) { c.m_CoreCommon.m_PrmQuake.Store(ar, v); });
    // Cuts off the last three fields, two four-byte numbers and a double: 4 + 4 + 8 = 16 bytes.
    // The older-body writer below adds the same three from versions 69 and 70 on.
    quake.chop(16);
    const QByteArray points = StoreBytes([&](CArchive& ar) { c.m_CoreLiquid.m_PrmAnalyzeArray.Store(ar, v); });
    // The empty point list is five four-byte numbers. The slices below rely on that size: they
    // keep bytes 0 to 3, 8 to 11 and 16 to 19 and leave out the second and fourth number.
    ASSERT_EQ(points.size(), 20);
    // left(44) keeps the first 11 print items, 11 times 4 bytes; the rest came with version 52.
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
    // Level, case water weight and estimate get known values before loading, to show afterwards
    // which of them the old body leaves alone.
    opened->m_Core.m_ShowInfo.nQuakeLevel = 1;
    opened->m_Core.m_CoreMeasure.m_CaseArray.GetAt(0)->m_prmCalc.dGammaW = 12.0;
    const QByteArray estyBefore = StoreBytes([&](CArchive& ar) { opened->m_Core.m_EstyManager.Store(ar, v); });
    QByteArray copy = body;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    // LoadCore() starts at the body, so there is no header and the version comes from the caller.
    opened->LoadCore(ar, 51);
    const CCore& o = opened->m_Core;
    EXPECT_EQ(o.m_CoreCommon.m_PrmQuake.gmw, 9.5);
    // Item 11 is the first one beyond the 11 in the body, so it keeps the setting of the open
    // project.
    EXPECT_EQ(o.m_PrintItem.bItem[11], 1);
    EXPECT_EQ(o.m_ShowInfo.nQuakeLevel, 1);
    ASSERT_EQ(o.m_CoreMeasure.m_CaseArray.GetSize(), 1);
    EXPECT_EQ(o.m_CoreMeasure.m_CaseArray.GetAt(0)->m_bUse, 1);
    // The case isn't kept as it was: a body without a case list leaves one case in use, with the
    // water weight of the file, 9.5, in place of the 12.0 set above.
    EXPECT_EQ(o.m_CoreMeasure.m_CaseArray.GetAt(0)->m_prmCalc.dGammaW, 9.5);
    EXPECT_EQ(StoreBytes([&](CArchive& a) { o.m_EstyManager.Store(a, v); }), estyBefore);
}

namespace {

// A project body in the layout a program of that version wrote, element by
// element: what each version added is written only from that version on.
QByteArray OldBody(const CManageCore& m, int v)
{
    const CCore& c = m.m_Core;
    return StoreBytes([&](CArchive& ar) {
        // A version below 36 has no print record at all, 36 to 38 have three numbers, and 39 adds
        // the rest. The PL map switch joins in the middle of it from 42 on, so later fields move
        // by four bytes.
        if (v >= 36) {
            const tagPRINTINFO& p = c.m_PrintInfo;
            ar << int32_t(p.nScale) << int32_t(p.nSheetSize) << int32_t(p.nHoukou);
            if (v >= 39) {
                ar << int32_t(p.bGamen);
                if (v >= 42)
                    ar << int32_t(p.bPLMap);
                for (int h : p.bHazard)
                    ar << int32_t(h);
                p.ptCenter.Store(ar);
                for (int k : p.bKaisekiItem)
                    ar << int32_t(k);
            }
        }
        // Eleven items from version 46, all of them from 52.
        if (v >= 46)
            for (int i = 0; i < (v >= 52 ? tagPRINTITEM::COUNT : 11); ++i)
                ar << int32_t(c.m_PrintItem.bItem[i]);

        c.m_CoreCommon.m_PrmJobsite.Store(ar, v);
        const CPrmMap& map = c.m_CoreCommon.m_PrmMap;
        // The map is written field by field, because the coordinate kind at the end of each layer
        // belongs only to versions after 46: a body of version 46 lacks it and one of 47 has it.
        ar << int32_t(map.m_nGridInterval) << int32_t(map.m_nZone) << int32_t(map.GetSize());
        for (int i = 0; i < map.GetSize(); ++i) {
            const CGeoMapImage* l = map.GetAt(i);
            ar << l->m_strPath;
            l->m_Corner1.Store(ar);
            l->m_Corner2.Store(ar);
            ar << int32_t(l->m_nShow) << int32_t(l->m_nType) << int32_t(l->m_nLevel) << int32_t(l->m_nPenStyle)
               << l->m_dLineWidth << uint32_t(l->m_crColor);
            if (v > 46)
                ar << int32_t(l->m_nCoordKind);
        }
        const CPrmQuake& q = c.m_CoreCommon.m_PrmQuake;
        ar << int32_t(q.type) << q.gmw;
        for (int s : q.bQuake)
            ar << int32_t(s);
        ar << int32_t(q.epoch) << int32_t(q.bClay);
        for (const tagTYPEGROUND& g : q.typeGround)
            ar << g.dValue[0] << g.dValue[1];
        ar << int32_t(q.area) << int32_t(q.bInpArea) << q.areaValue;
        // These fields lie between areaValue and PLmethod, not at the end, so an older record
        // can't be had by shortening a current one.
        if (v >= 48) {
            ar << int32_t(q.areaH24) << int32_t(q.bInpAreaH24);
            for (double d : q.typeAreaH24.dValue)
                ar << d;
            ar << int32_t(q.bDECalc);
        }
        ar << int32_t(q.PLmethod) << q.M;
        if (v >= 69)
            ar << int32_t(q.bDcyCalc) << int32_t(q.DcyHokan);
        if (v >= 70)
            ar << q.DcyFLLimit;

        // An empty point list: its selection, next identifier, XML settings.
        ar << int32_t(-1);
        if (v >= 52)
            ar << int32_t(1);
        if (v >= 43)
            ar << int32_t(0);
        // The number of points, 0; no point records follow.
        ar << int32_t(0);
        const CDataLegend& lg = c.m_CoreLiquid.m_DataLegend;
        // Below version 37 the point legend is missing altogether. The comment and map title come
        // ahead of the title, from 42 on.
        if (v >= 37) {
            if (v > 41)
                ar << lg.m_Info.strComment << lg.m_Info.strMapTitle;
            ar << lg.m_Info.strTitle << int32_t(lg.m_Info.nPosition) << int32_t(lg.m_Info.nAdjust)
               << int32_t(lg.m_Info.nDescend) << int32_t(lg.m_Info.nGrade3);
            if (v >= 40)
                ar << int32_t(lg.m_Info.nText);
            ar << int32_t(lg.m_nSingle0) << int32_t(lg.m_nNorthPosition) << int32_t(lg.m_nNorthAdjust)
               << int32_t(lg.m_nScalePosition) << int32_t(lg.m_nScaleAdjust) << int32_t(lg.m_nScaleShow);
            // No legend rows follow.
            ar << int32_t(0);
        }

        const CCoreHazard& h = c.m_CoreHazard;
        h.m_PrmZoning.Store(ar, v);
        h.m_PrmMesh.Store(ar, v);
        // Row and column counts, then 0 for the number of elements written.
        ar << int32_t(h.m_PrmElementArray.m_nRowCount) << int32_t(h.m_PrmElementArray.m_nColCount) << int32_t(0);
        if (v >= 38)
            h.m_PrmElementArray.m_Territory.Store(ar, v);
        if (v >= 37) {
            h.m_DataZoning.Store(ar, v);
        } else {
            // One legend header of the short form, no legend rows.
            const tagZONINGINFO& info = h.m_DataZoning.m_Info[0];
            // The short form has no field for nBackMesh, so in version 35 the setting of the open
            // project stays.
            ar << int32_t(1) << info.strComment << info.strTitle << int32_t(info.nAlpha);
            ar << int32_t(0) << int32_t(0) << int32_t(0) << int32_t(0);
        }

        if (v >= 52)
            c.m_CoreMeasure.m_CaseArray.Store(ar, v);
        // Part of every version and placed after the hazard core, so a wrong length in an earlier
        // element shows up here as a wrong map scale.
        c.m_GeoMap.Store(ar, v);
        if (v >= 52)
            c.m_EstyManager.Store(ar, v);
        if (v >= 60)
            ar << int32_t(c.m_ShowInfo.nQuakeLevel);
        // The reference options belong to m_Data and follow all of the core.
        if (v >= 65)
            m.m_Data.m_refArch.m_option.Store(ar, v);
        if (v >= 71)
            m.m_Data.m_refArch2019.m_option.Store(ar, v);
    });
}

void LoadBody(CManageCore& m, const QByteArray& body, int version)
{
    QByteArray copy = body;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The body has no header, so the version is the caller's word for the layout. Exceptions pass
    // through to the caller.
    CArchive ar(&buffer, CArchive::load);
    m.LoadCore(ar, version);
}

} // namespace

TEST(ProjectBody, OlderBodiesReadWhatTheirVersionCarries)
{
    // Every value the file carries differs from what the open project holds.
    auto source = NewProject();
    CCore& s = source->m_Core;
    s.m_PrintInfo.nScale = 13;
    s.m_PrintInfo.bGamen = 0;
    s.m_PrintInfo.bPLMap = 1;
    // All items go to 0 while a new project has them at 1, so each item read from the file can be
    // told from one that was kept.
    for (int& item : s.m_PrintItem.bItem)
        item = 0;
    s.m_CoreCommon.m_PrmJobsite.m_strJobName = u"旧版の業務";
    s.m_CoreCommon.m_PrmMap.GetAt(0)->m_nCoordKind = 1;
    CPrmQuake& q = s.m_CoreCommon.m_PrmQuake;
    q.type = 2;
    // Has to come before the single values below, which it would otherwise set back.
    q.ChangedDefault();
    q.gmw = 9.6;
    q.areaH24 = 2;
    q.bDECalc = 0;
    q.bDcyCalc = 1;
    q.DcyFLLimit = 0.9;
    s.m_CoreLiquid.m_DataLegend.m_Info.strTitle = u"PL値の凡例";
    s.m_CoreLiquid.m_DataLegend.m_Info.strComment = u"注記";
    s.m_CoreHazard.m_DataZoning.m_Info[0].strTitle = u"微地形区分";
    s.m_CoreHazard.m_DataZoning.m_Info[0].nBackMesh = 0;
    s.m_CoreHazard.m_PrmElementArray.m_Territory.AddNew()->AddNew(1, 2);
    s.m_CoreMeasure.m_CaseArray.GetAt(0)->m_prmCalc.dGammaW = 10.5;
    s.m_GeoMap.m_nScaleID = 9;
    s.m_EstyManager.GetEstyJouken(1)->m_strComment = u"単価の注記";
    s.m_ShowInfo.nQuakeLevel = 1;
    source->m_Data.m_refArch.m_option.m_bCsb = 0;
    source->m_Data.m_refArch2019.m_option.m_bCsb = 0;

    struct Row
    {
        // Each of the other fields holds what the project must show after loading a body of this
        // version: the file's value where the version carries it, otherwise what the project has
        // kept or been given.
        int version;
        int scale; // print record
        int background;
        int plMap;
        int item0, item11; // print-item switches
        int coordKind; // of the map layer
        int areaH24, deCalc; // earthquake conditions
        int dcy;
        double dcyLimit;
        bool legendTitle, legendComment;
        int backMesh; // zoning legend
        int territories;
        double caseGammaW;
        bool estyComment;
        int level; // shown earthquake level
        int csb, csb2019; // reference options
    };
    // The open project: scale 15, background 1, PL map 1, items 1, level 0,
    // case water weight 12, both options 1.
    const Row rows[] = {
        {35, 15, 1, 1, 1, 1, 0, 0, 1, 0, 1.0, false, false, 1, 0, 9.6, false, 0, 1, 1},
        {38, 13, 1, 0, 1, 1, 0, 0, 1, 0, 1.0, true, false, 0, 1, 9.6, false, 0, 1, 1},
        {46, 13, 0, 1, 0, 1, 0, 0, 1, 0, 1.0, true, true, 0, 1, 9.6, false, 0, 1, 1},
        {47, 13, 0, 1, 0, 1, 1, 0, 1, 0, 1.0, true, true, 0, 1, 9.6, false, 0, 1, 1},
        {48, 13, 0, 1, 0, 1, 1, 2, 0, 0, 1.0, true, true, 0, 1, 9.6, false, 0, 1, 1},
        {49, 13, 0, 1, 0, 1, 1, 2, 0, 0, 1.0, true, true, 0, 1, 9.6, false, 0, 1, 1},
        {50, 13, 0, 1, 0, 1, 1, 2, 0, 0, 1.0, true, true, 0, 1, 9.6, false, 0, 1, 1},
        {60, 13, 0, 1, 0, 0, 1, 2, 0, 0, 1.0, true, true, 0, 1, 10.5, true, 1, 1, 1},
        {65, 13, 0, 1, 0, 0, 1, 2, 0, 0, 1.0, true, true, 0, 1, 10.5, true, 1, 0, 1},
        {71, 13, 0, 1, 0, 0, 1, 2, 0, 1, 0.9, true, true, 0, 1, 10.5, true, 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.version);
        const QByteArray body = OldBody(*source, r.version);

        auto open = NewProject();
        CCore& o = open->m_Core;
        o.m_PrintInfo.nScale = 15;
        o.m_PrintInfo.bGamen = 1;
        o.m_PrintInfo.bPLMap = 1;
        o.m_CoreMeasure.m_CaseArray.GetAt(0)->m_prmCalc.dGammaW = 12.0;
        o.m_ShowInfo.nQuakeLevel = 0;
        // The source has 0 for both options, so a starting value of 1 is needed for a read to
        // show.
        ASSERT_EQ(open->m_Data.m_refArch.m_option.m_bCsb, 1);
        ASSERT_EQ(open->m_Data.m_refArch2019.m_option.m_bCsb, 1);

        // Cut short, the body is refused and the project stays as it was.
        const QByteArray before = SaveFile(*open);
        // The missing byte belongs to the last element of that version, so all before it has been
        // read when the error comes. None of it may reach the project, which is loaded again below
        // in full.
        EXPECT_THROW(LoadBody(*open, body.left(body.size() - 1), r.version), CArchiveException);
        EXPECT_EQ(SaveFile(*open), before);

        CMessageBoxRecorder boxes;
        LoadBody(*open, body, r.version);
        // Standard 2 needs no change on opening, so the user isn't asked or told anything.
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_EQ(o.m_PrintInfo.nScale, r.scale);
        EXPECT_EQ(o.m_PrintInfo.bGamen, r.background);
        EXPECT_EQ(o.m_PrintInfo.bPLMap, r.plMap);
        EXPECT_EQ(o.m_PrintItem.bItem[0], r.item0);
        EXPECT_EQ(o.m_PrintItem.bItem[11], r.item11);
        // Item 21 came with the same version as item 11, so both follow one expected value.
        EXPECT_EQ(o.m_PrintItem.bItem[21], r.item11);
        EXPECT_EQ(o.m_CoreCommon.m_PrmJobsite.m_strJobName, CString(u"旧版の業務"));
        ASSERT_EQ(o.m_CoreCommon.m_PrmMap.GetSize(), 1);
        EXPECT_EQ(o.m_CoreCommon.m_PrmMap.GetAt(0)->m_nCoordKind, r.coordKind);
        const CPrmQuake& oq = o.m_CoreCommon.m_PrmQuake;
        EXPECT_EQ(oq.type, 2);
        EXPECT_EQ(oq.gmw, 9.6);
        EXPECT_EQ(oq.areaH24, r.areaH24);
        EXPECT_EQ(oq.bDECalc, r.deCalc);
        EXPECT_EQ(oq.bDcyCalc, r.dcy);
        EXPECT_EQ(oq.DcyFLLimit, r.dcyLimit);
        EXPECT_EQ(o.m_CoreLiquid.m_DataLegend.m_Info.strTitle == CString(u"PL値の凡例"), r.legendTitle);
        EXPECT_EQ(o.m_CoreLiquid.m_DataLegend.m_Info.strComment == CString(u"注記"), r.legendComment);
        EXPECT_EQ(o.m_CoreHazard.m_DataZoning.m_Info[0].strTitle, CString(u"微地形区分"));
        EXPECT_EQ(o.m_CoreHazard.m_DataZoning.m_Info[0].nBackMesh, r.backMesh);
        EXPECT_EQ(o.m_CoreHazard.m_PrmElementArray.m_Territory.GetSize(), r.territories);
        ASSERT_EQ(o.m_CoreMeasure.m_CaseArray.GetSize(), 1);
        EXPECT_EQ(o.m_CoreMeasure.m_CaseArray.GetAt(0)->m_prmCalc.dGammaW, r.caseGammaW);
        EXPECT_EQ(o.m_GeoMap.m_nScaleID, 9); // the elements before it were read in full
        EXPECT_EQ(o.m_EstyManager.GetEstyJouken(1)->m_strComment == CString(u"単価の注記"), r.estyComment);
        EXPECT_EQ(o.m_ShowInfo.nQuakeLevel, r.level);
        EXPECT_EQ(open->m_Data.m_refArch.m_option.m_bCsb, r.csb);
        EXPECT_EQ(open->m_Data.m_refArch2019.m_option.m_bCsb, r.csb2019);
    }
}

namespace {

// One countermeasure of each method on the case, the mixing one third and
// selected. Every countermeasure carries mixing parameters of its own (a
// type switched back finds them again); the mixing one has its point, range,
// placement and values set.
void AddEveryMethod(CManageCore& m, int methods = 4)
{
    // The countermeasures are added to the first case, which a new project already has.
    CPrmMeasureArray& list = m.m_Core.m_CoreMeasure.m_CaseArray.GetAt(0)->m_measures;
    const char16_t* names[] = {u"SCP改良", u"GD改良", u"深層混合", u"鋼矢板"};
    for (int type = 1; type <= methods; ++type) {
        CPrmMeasure* c = list.AddNew();
        c->name = names[type - 1];
        c->remark = u"備考";
        c->type = type;
        // Puts types 1 and 3 on point 2 and types 2 and 4 on point 1, so the project needs points
        // with both identifiers.
        c->SetAnalyzeID(type % 2 + 1);
        // GetMes() gives the parameters that go with the type, so the type has to be set before
        // this call.
        CPrmMes* p = c->GetMes();
        p->depthUp = 1.0 + type;
        p->depthDw = 6.0 + type;
        p->haichiX = 10.0 * type;
        p->spanCount = type + 1;
        // Written whatever the type is, so that mixing values of a countermeasure of another type
        // are also put to the test.
        c->mix.doubles[0] = 0.5 * type;
        c->mix.ints[4] = type;
    }
    // With fewer than three methods there is no mixing countermeasure at index 2. These values
    // replace those the loop gave it.
    if (methods >= 3) {
        CPrmMesMix& mix = list.GetAt(2)->mix;
        mix.depthUp = 1.5;
        mix.depthDw = 7.25;
        mix.haichiX = 42.0;
        mix.haichiLeft = 1;
        mix.topType = 2;
        mix.topY = 3.5;
        mix.widthBySpan = 0;
        mix.width = 6.0;
        // Rising values, 0.25, 0.5, 0.75 and so on, so that a shifted or swapped entry can't pass
        // unnoticed.
        for (int i = 0; i < CPrmMesMix::kDoubleCount; ++i)
            mix.doubles[size_t(i)] = 0.25 * (i + 1);
        for (int i = 0; i < CPrmMesMix::kIntCount; ++i)
            mix.ints[size_t(i)] = i + 1;
        list.sel = 2;
    }
}

const CPrmMeasureArray& Measures(const CManageCore& m)
{
    return m.m_Core.m_CoreMeasure.m_CaseArray.GetAt(0)->m_measures;
}

// The header and the body as the project's records give them, nothing after.
QByteArray SpecifiedRecords(CManageCore& m)
{
    return StoreBytes([&](CArchive& ar) {
        ar << CProjectFile::Magic() << int32_t(kVersion) << CProjectFile::HeaderTitle();
        // Calls the two records directly instead of StoreCore(), so the mixing block isn't
        // included. The tests below take the difference in length as the place of the block.
        m.m_Core.Store(ar, kVersion);
        m.m_Data.Store(ar, kVersion);
    });
}

} // namespace

TEST(ProjectBody, EveryCountermeasureReopensAsSavedMixingIncluded)
{
    auto source = RichProject();
    AddEveryMethod(*source);
    const QByteArray file = SaveFile(*source);

    auto opened = NewProject();
    OpenFile(*opened, file);
    const CPrmMeasureArray& saved = Measures(*source);
    const CPrmMeasureArray& back = Measures(*opened);
    ASSERT_EQ(back.GetSize(), 4);
    EXPECT_TRUE(back.IsSame(&saved));
    for (int i = 0; i < back.GetSize(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(*back.GetAt(i) == *saved.GetAt(i));
        // The mixing parameters are compared on their own as well, for the countermeasures of
        // other types too.
        EXPECT_TRUE(back.GetAt(i)->mix == saved.GetAt(i)->mix);
    }
    // 2 comes from 3 % 2 + 1, so SetAnalyzeID() on a countermeasure of type 3 reaches the mixing
    // parameters.
    EXPECT_EQ(back.GetAt(2)->mix.anaID, 2);
    EXPECT_EQ(back.GetAt(2)->mix.depthDw, 7.25);
    EXPECT_EQ(back.GetAt(2)->mix.haichiX, 42.0);
    EXPECT_EQ(SaveFile(*opened), file);
}

TEST(ProjectBody, TheMixingBlockFollowsTheRecordsAReaderStopsAt)
{
    auto source = RichProject();
    AddEveryMethod(*source);
    const QByteArray file = SaveFile(*source);
    const QByteArray specified = SpecifiedRecords(*source);
    // The records before the block are those of the record layout, byte for
    // byte, so a reader that stops at them reads the whole project.
    ASSERT_GT(file.size(), specified.size());
    EXPECT_EQ(file.left(specified.size()), specified);

    // Without the block, or with other bytes after the records, the file
    // opens as before: every mixing parameter at its default.
    const CPrmMesMix fresh;
    // One file ends right after the records, the other goes on with 24 zero bytes. Neither may be
    // taken for a mixing block or refused as damage.
    for (const QByteArray& bytes : {specified, specified + QByteArray(24, '\0')}) {
        auto opened = NewProject();
        OpenFile(*opened, bytes);
        const CPrmMeasureArray& back = Measures(*opened);
        ASSERT_EQ(back.GetSize(), 4);
        // Holds even though the mixing values are gone, so this comparison doesn't look at them;
        // the loop below does.
        EXPECT_TRUE(back.IsSameCalcParam(&Measures(*source)));
        for (int i = 0; i < back.GetSize(); ++i)
            EXPECT_TRUE(back.GetAt(i)->mix == fresh) << i;
    }

    // A block that does not fit the countermeasures read is damage: the file
    // is refused and the open project stays as it was.
    auto three = RichProject();
    AddEveryMethod(*three, 3);
    // What follows the records of a project with three countermeasures is the block alone. Put
    // after the records of four, it no longer fits the number read before it.
    const QByteArray otherBlock = SaveFile(*three).mid(SpecifiedRecords(*three).size());
    auto open = NewProject();
    AddPoint(*open, 7, u"開いている", 0, 0);
    const QByteArray before = SaveFile(*open);
    // The records themselves are complete here, so the refusal comes only once they have been
    // read, and still nothing may have reached the open project.
    EXPECT_THROW(OpenFile(*open, specified + otherBlock), CArchiveException);
    EXPECT_EQ(SaveFile(*open), before);
}
