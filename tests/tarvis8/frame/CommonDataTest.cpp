#include "ShellFixture.h"
#include "app/SiteState.h"
#include "common/TestSupport.h"
#include "doc/ARNwinDoc.h"
#include "framework/FileDialog.h"
#include "model/xml/VCmnStructure.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "view/ARNwinView.h"

#include <QFile>

namespace {

class CommonDataTest : public ShellTest
{
protected:
    // Terrain, a stratum line (recognised into two strata), a water level,
    // a slip surface with arc styles and a single arc, and two loads; the
    // case uses all of them.
    void MakeSection()
    {
        Start();
        arn::CConditionList& cl = Cl();
        cl.m_yMin = -20;
        cl.m_siteName = CString(u"現場A");
        auto add = [&cl](int kind, const char16_t* name, std::initializer_list<std::pair<double, double>> pts) {
            arn::CShape* s = cl.CreateShape(kind, CString(name));
            for (auto [x, y] : pts)
                s->Add(x, y);
            return s;
        };
        add(0, u"地形", {{0, 0}, {10, 0}, {30, 10}, {50, 10}});
        add(1, u"地層線", {{0, -5}, {50, -3}});
        add(2, u"水位", {{0, -1}, {50, 5}});
        auto* slip = static_cast<arn::CSpSlideFace*>(add(3, u"すべり", {{5, 0}, {20, -6}, {40, 10}}));
        slip->SetStyle(0, 0);
        slip->SetStyle(1, 4);
        slip->SetStrengthType(1, 2);
        slip->SetOR(20, 25, 31);
        auto* dist = static_cast<arn::CSpOverLoad*>(add(4, u"分布", {{35, 10}, {45, 10}}));
        dist->m_x1 = 35;
        dist->m_x2 = 45;
        dist->m_q1 = 10;
        dist->m_q2 = 12.5;
        dist->m_bSeismic = 0;
        auto* conc = static_cast<arn::CSpOverLoad*>(add(4, u"集中", {{40, 10}}));
        conc->m_nKind = arn::CSpOverLoad::kSyutyu;
        conc->m_x1 = 40;
        conc->m_q1 = 30;
        conc->m_nDirection = arn::CSpOverLoad::kGivenAngle;
        conc->m_angle = 15;
        conc->m_bAddResist = 0;
        ASSERT_EQ(cl.CreateTisoPoly(0), 2);
        cl.AddNewStratumProp(); // a new site has one already
        for (int i = 0; i < 2; ++i) {
            arn::CStratumProp* p = cl.GetStratumProp(i);
            p->m_name = i == 0 ? CString(u"盛土") : CString(u"基盤");
            p->m_gammaT = 17 + i;
            p->m_gammaSat = 18 + i;
            p->m_c = 10 + i;
            p->m_phi = 30 + i;
            p->m_color = 0x123456 + i;
        }
        cl.SetStratumPropOfTopograph(*static_cast<arn::CSpTopograph*>(cl.GetShape(0, 0)));
        arn::CCase* c = NewCase(CString(u"常時"), 0, 1, 1);
        ASSERT_NE(c, nullptr);
        c->SetActiveKaju({0, 1});
        c->m_Kh = 0.15;
        arn::CCase::SetGanmaW(9.81);
    }
};

TEST_F(CommonDataTest, ExportThenImportGivesBackTheSection)
{
    MakeSection();
    Cl().m_gridPitchX = 2;
    Cl().m_gridPitchY = 3;
    Cl().m_numPitchX = 10;
    Cl().m_numPitchY = 15;
    const QString path = m_dir.filePath(QStringLiteral("断面.xml"));
    const CString lastExport = m_app->GetSystemData().m_strLastExport;
    ASSERT_TRUE(m_app->ExportCommonData(CString(path), FALSE));
    EXPECT_TRUE(QFile::exists(path));
    // The hand-over form leaves the remembered folder alone.
    EXPECT_EQ(m_app->GetSystemData().m_strLastExport, lastExport);

    arn::CCase::SetGanmaW(10.0);
    m_app->GetSystemData().m_strLastImport = CString(path);
    ASSERT_TRUE(m_app->ImportCommonData());
    arn::CConditionList& cl = Cl();
    EXPECT_EQ(Docs().size(), 1u); // the new site's input screen
    EXPECT_EQ(cl.m_siteName, CString(u"現場A"));
    // Each axis keeps its own pitches.
    EXPECT_EQ(cl.m_gridPitchX, 2.0);
    EXPECT_EQ(cl.m_gridPitchY, 3.0);
    EXPECT_EQ(cl.m_numPitchX, 10.0);
    EXPECT_EQ(cl.m_numPitchY, 15.0);
    ASSERT_EQ(cl.GetShapeSize(0), 1);
    EXPECT_EQ(cl.GetShape(0, 0)->GetSize(), 4);
    EXPECT_EQ(cl.GetShapeSize(1), 1);
    const auto* polys = static_cast<arn::CSpTopograph*>(cl.GetShape(0, 0))->GetPolyArray();
    ASSERT_NE(polys, nullptr);
    ASSERT_EQ(polys->GetSize(), 2);
    ASSERT_EQ(cl.GetStratumPropSize(), 3); // the new site's own, then the file's
    const arn::CStratumProp* p = cl.GetStratumProp(polys->GetAt(1)->GetPropIndex());
    EXPECT_EQ(p->m_name, CString(u"基盤"));
    EXPECT_DOUBLE_EQ(p->m_gammaT, 18);
    EXPECT_DOUBLE_EQ(p->m_gammaSat, 19);
    EXPECT_DOUBLE_EQ(p->m_c, 11);
    EXPECT_DOUBLE_EQ(p->m_phi, 31);
    EXPECT_EQ(p->m_color, COLORREF(0x123457));
    ASSERT_EQ(cl.GetShapeSize(3), 1);
    const auto* slip = static_cast<arn::CSpSlideFace*>(cl.GetShape(3, 0));
    EXPECT_EQ(slip->GetStyle(1), 4);
    EXPECT_EQ(slip->GetStrengthType(1), 2);
    double ox = 0, oy = 0, r = 0;
    ASSERT_TRUE(slip->GetOR(ox, oy, r));
    EXPECT_DOUBLE_EQ(r, 31);
    EXPECT_EQ(cl.GetShapeSize(2), 1);
    EXPECT_DOUBLE_EQ(arn::CCase::GetGanmaW(), 9.81);
    ASSERT_EQ(cl.GetShapeSize(4), 2);
    const auto& d = *static_cast<arn::CSpOverLoad*>(cl.GetShape(4, 0));
    EXPECT_TRUE(d.IsBunpu());
    EXPECT_DOUBLE_EQ(d.m_q2, 12.5);
    EXPECT_EQ(d.m_bNormal, 1);
    EXPECT_EQ(d.m_bSeismic, 0);
    const auto& k = *static_cast<arn::CSpOverLoad*>(cl.GetShape(4, 1));
    EXPECT_TRUE(k.IsSyutyu());
    EXPECT_DOUBLE_EQ(k.m_q1, 30);
    EXPECT_EQ(k.m_nDirection, arn::CSpOverLoad::kGivenAngle);
    EXPECT_DOUBLE_EQ(k.GetSyutyuAngle(), 15);
    EXPECT_EQ(k.m_bAddResist, 0);
    EXPECT_EQ(k.m_bAddSlide, 1);
    // The folder of the file read is remembered.
    EXPECT_EQ(m_app->GetSystemData().m_strLastImport, CString(m_dir.path()));
}

TEST_F(CommonDataTest, LongLinesAreCutButStrataKeepEveryPoint)
{
    Start();
    CVCmnStructure doc;
    CVCmnFeature ground;
    ground.SetGround(CString(u"地形"), 0);
    CVCmnFeature slide;
    slide.SetSlide(CString(u"すべり"), 255);
    CVCmnFeature poly;
    poly.SetStratumPolygon(CString(u"層"), CString(), 0, 0xFF);
    for (int i = 0; i < 1500; ++i) {
        CVCmnShape s;
        s.SetVertexXY(i * 0.1, -1.0 - (i % 2));
        slide.AddNewShape(s);
        poly.AddNewShape(s);
        if (i < 2)
            ground.AddNewShape(s);
    }
    // A polygon before any ground is skipped.
    doc.AddNewFeature(poly);
    doc.AddNewFeature(ground);
    doc.AddNewFeature(slide);
    doc.AddNewFeature(poly);
    doc.MakeVertex();
    const QString path = m_dir.filePath(QStringLiteral("long.xml"));
    ASSERT_TRUE(doc.WriteXMLDirect(CString(path)));

    m_app->GetSystemData().m_strLastImport = CString(path);
    ASSERT_TRUE(m_app->ImportCommonData());
    EXPECT_EQ(Cl().GetShape(3, 0)->GetSize(), 1000);
    const auto* polys = static_cast<arn::CSpTopograph*>(Cl().GetShape(0, 0))->GetPolyArray();
    ASSERT_NE(polys, nullptr);
    ASSERT_EQ(polys->GetSize(), 1);
    EXPECT_EQ(polys->GetAt(0)->GetSize(), 1500);
}

// The menu's save proposes the site's name as the file's, in the folder of
// the site's file; a site not saved yet starts in the folder last written
// to; a name no file may hold is made safe; an unnamed site proposes no name.
TEST_F(CommonDataTest, TheMenuSaveProposesTheSitesName)
{
    MakeSection();
    std::vector<FileDialogRequest> asked;
    FileDialogHandler previous = SetFileDialogHandler([&asked](const FileDialogRequest& r, CString&) {
        asked.push_back(r);
        return IDCANCEL;
    });
    const QString siteFolder = m_dir.filePath(QStringLiteral("現場"));
    const QString last = m_dir.filePath(QStringLiteral("前回"));
    m_app->GetSystemData().m_strLastExport = CString(last);
    const struct
    {
        const char16_t* site;
        bool saved;
        QString expected;
    } cases[] = {
        {u"谷埋め盛土", true, siteFolder + QStringLiteral("/谷埋め盛土.xml")},
        {u"谷埋め盛土", false, last + QStringLiteral("/谷埋め盛土.xml")},
        {u"A/B", true, siteFolder + QStringLiteral("/A_B.xml")},
        {u"", true, siteFolder + QStringLiteral("/*.xml")},
    };
    for (const auto& c : cases) {
        Cl().m_siteName = CString(c.site);
        SiteState().strGenbaPath = c.saved ? CString(siteFolder + QStringLiteral("/谷.tv8")) : CString();
        asked.clear();
        m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_EXPORT_COMMON, 0);
        ASSERT_EQ(asked.size(), 1u) << c.expected.toStdString();
        EXPECT_FALSE(asked[0].open);
        EXPECT_EQ(asked[0].fileName.ToQString(), c.expected);
    }
    SetFileDialogHandler(previous);
    SiteState().strGenbaPath.Empty();
}

TEST_F(CommonDataTest, TheInputScreenIsNotExportedAndTheMenuImportAsksInTheCurrentFolder)
{
    Start();
    m_boxes.Clear();
    const QString path = m_dir.filePath(QStringLiteral("x.xml"));
    EXPECT_FALSE(m_app->ExportCommonData(CString(path), TRUE));
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(
        m_boxes.LastText(), CString(u"[入力画面]タブでは、保存できません。\nケースを選択してから実行してください。"));
    EXPECT_FALSE(QFile::exists(path));

    // A batch run left a whole file path: the menu import forgets it and
    // asks in the current folder; cancelling leaves the site.
    std::vector<FileDialogRequest> asked;
    FileDialogHandler previous = SetFileDialogHandler([&asked](const FileDialogRequest& r, CString&) {
        asked.push_back(r);
        return IDCANCEL;
    });
    AddShapes();
    m_app->GetSystemData().m_strLastImport = CString(m_dir.filePath(QStringLiteral("batch/site.XML")));
    m_frame->SendMessage(WM_COMMAND, CARNwinApp::ID_IMPORT_COMMON, 0);
    SetFileDialogHandler(previous);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fileName, CString(QDir::currentPath() + QStringLiteral("/*.xml")));
    EXPECT_TRUE(m_app->GetSystemData().m_strLastImport.IsEmpty());
    EXPECT_EQ(Cl().GetShapeSize(0), 1);
}

// A cut of three strata: 崩積土 between the ground and the upper line,
// 風化岩 between the lines, 基岩 below the lower line, each a polygon of the
// file with its own constants.
class ImportedStrataTest : public CommonDataTest
{
protected:
    void ImportCut()
    {
        Start();
        m_app->GetSystemData().m_strLastImport
            = CString(testsupport::DataDir() + QStringLiteral("/common-terrain/cut_three_strata.xml"));
        ASSERT_TRUE(m_app->ImportCommonData());
    }
    // The recognition as the menu runs it, the terrain offered confirmed.
    void Recognise()
    {
        m_script = [](CDialog& d) {
            if (d.GetTemplateId() == 9030)
                d.SendMessage(WM_COMMAND, IDOK, 0);
            if (d.GetModalResult() < 0)
                d.EndDialog(IDCANCEL);
        };
        m_frame->GetActiveCaseView()->OnStratumRecognition();
        m_script = nullptr;
    }
    arn::CSpTopograph& Ground() { return *static_cast<arn::CSpTopograph*>(Cl().GetShape(0, 0)); }
    // The property of the recognised stratum whose inner point is at x = 35
    // nearest to y.
    const arn::CStratumProp* PropAt(double y)
    {
        const auto* polys = Ground().GetPolyArray();
        const arn::CSpStratum* best = nullptr;
        for (int k = 0; polys && k < polys->GetSize(); ++k)
            if (!best || std::abs(polys->GetAt(k)->GetInnerPoint().y - y) < std::abs(best->GetInnerPoint().y - y))
                best = polys->GetAt(k);
        return best ? Cl().GetStratumProp(best->GetPropIndex()) : nullptr;
    }
};

// Each recognised stratum takes the constants of the file's polygon it lies
// in, not those of the property with its position in the list.
TEST_F(ImportedStrataTest, RecognisedStrataKeepTheConstantsOfTheirPolygons)
{
    ImportCut();
    m_boxes.Clear();
    Recognise();
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"3個の地層を認識しました。"));
    ASSERT_EQ(Ground().GetPolyArray()->GetSize(), 3);
    // At x = 35 the ground is at 20, the upper line at 14 and the lower one
    // at 2.75: inner points near 17, 8.4 and below 2.75.
    const struct
    {
        double y;
        const char16_t* name;
        double c, phi, gammaT;
    } strata[] = {
        {17.0, u"崩積土", 10, 25, 18},
        {8.4, u"風化岩", 30, 30, 20},
        {-3.6, u"基岩", 100, 35, 22},
    };
    for (const auto& s : strata) {
        const arn::CStratumProp* p = PropAt(s.y);
        ASSERT_NE(p, nullptr) << s.y;
        EXPECT_EQ(p->m_name, CString(s.name)) << s.y;
        EXPECT_DOUBLE_EQ(p->m_c, s.c) << s.y;
        EXPECT_DOUBLE_EQ(p->m_phi, s.phi) << s.y;
        EXPECT_DOUBLE_EQ(p->m_gammaT, s.gammaT) << s.y;
    }
}

// A stratum that no polygon of the file covers gets a new property and the
// user is told that it has none yet.
TEST_F(ImportedStrataTest, AStratumNoPolygonCoversIsReported)
{
    ImportCut();
    Ground().GetPolyArray()->RemoveAt(2); // the file without 基岩
    m_boxes.Clear();
    m_boxes.QueueAnswer(IDCANCEL);
    Recognise();
    ASSERT_GE(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Entries()[0].text,
        CString(u"3個の地層を認識しました。\nまだ属性が設定されていない地層が "
                u"1個あります。\n\n今すぐ地層の設定を行いますか？"));
    EXPECT_DOUBLE_EQ(PropAt(17.0)->m_c, 10);
    EXPECT_DOUBLE_EQ(PropAt(8.4)->m_c, 30);
    const arn::CStratumProp* bottom = PropAt(-3.6);
    ASSERT_NE(bottom, nullptr);
    EXPECT_NE(bottom->m_name, CString(u"風化岩"));
    EXPECT_NE(bottom->m_name, CString(u"崩積土"));
}

// The file's seismic state, Kh and planned safety factors reach the input
// screen and every case made from it; a seismic state without a seismic
// force is not taken.
TEST_F(CommonDataTest, TheFilesConditionsReachTheCases)
{
    const struct
    {
        int quake;
        double kh, fsp, fspQ;
        int expectedQuake;
        double expectedKh, expectedFsp, expectedFspQ;
    } cases[] = {
        {1, 0.15, 1.25, 1.05, 1, 0.15, 1.25, 1.05},
        {0, 0.15, 1.3, 1.1, 0, 0.15, 1.3, 1.1},
        // No Kh: normal state only; blank factors keep the defaults.
        {1, -9e32, -9e32, -9e32, 0, 0.0, 1.2, 1.0},
    };
    for (const auto& k : cases) {
        Start();
        CVCmnStructure doc;
        CVCmnFeature ground;
        ground.SetGround(CString(u"地形"), 0);
        for (auto [x, y] : {std::pair {0.0, 10.0}, {50.0, 0.0}}) {
            CVCmnShape s;
            s.SetVertexXY(x, y);
            ground.AddNewShape(s);
        }
        doc.AddNewFeature(ground);
        CVCmnCondition cond;
        cond.SetQuake(k.quake);
        cond.SetKh(k.kh);
        cond.SetFsp(k.fsp);
        cond.SetFspQ(k.fspQ);
        doc.SetCond(cond);
        doc.MakeVertex();
        const QString path = m_dir.filePath(QStringLiteral("cond.xml"));
        ASSERT_TRUE(doc.WriteXMLDirect(CString(path)));
        m_app->GetSystemData().m_strLastImport = CString(path);
        ASSERT_TRUE(m_app->ImportCommonData());
        arn::CCase* c = NewCase(CString(u"検討"), 0, 0, 0);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetQuake(), k.expectedQuake) << k.quake << " " << k.kh;
        EXPECT_DOUBLE_EQ(c->m_Kh, k.expectedKh) << k.quake << " " << k.kh;
        EXPECT_DOUBLE_EQ(c->m_PFs[0], k.expectedFsp) << k.fsp;
        EXPECT_DOUBLE_EQ(c->m_PFs[1], k.expectedFspQ) << k.fspQ;
        m_app->ExitInstance();
        m_app.reset();
    }
}

} // namespace
