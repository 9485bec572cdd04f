// The countermeasure reports of a real project: a point judged by the engine, a gravel drain, a sand-compaction pile
// and a sheet-pile wall designed by their own calculations, saved and opened again, then each report family on paper
// (with the figure step) and in Word.
#include "ReportFixture.h"
#include "common/FreshSettingsTest.h"
#include "common/LiquefactionSample.h"
#include "countermeasure/PrmMeasure.h"
#include "countermeasure/sheetpile/TornvikSettings.h"
#include "dunmarrow/sheetpile/DesignableWall.h"
#include "framework/MessageBox.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"
#include "model/settings/SystemConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace reportfixture;

namespace {

class MeasureProjectReports : public testsupport::FreshSettingsTest
{
protected:
    // The project as the user builds it, designed and saved.
    void BuildAndSave(const CString& path)
    {
        CManageCore m;
        m.DefaultData();
        m.m_Core.Init();
        CPrmQuake& q = m.m_Core.m_CoreCommon.m_PrmQuake;
        // The sewer standard: its level 1 is the one the pile design judges.
        q.type = 1;
        q.ChangedDefault();
        q.M = 7.5;
        std::vector<Boring> loose;
        for (int i = 0; i < 36; ++i)
            loose.push_back({1.0 + 0.25 * i, 3.0 + (i % 4)});
        CPrmAnapack& point = AddJudgedPoint(m.m_Core, m.m_Data, CString("P1"), 1.0, {});
        for (const Boring& r : loose) {
            tagBORING* b = point.BoringInspect().AddNew();
            b->depth = r.depth;
            b->NInspect = b->N = r.N;
        }
        point.SetAmax(0, 400.0);
        point.UpdatePlan(true);
        m.CalcLiquidAll(true, false);

        CCaseArray& cases = m.m_Core.m_CoreMeasure.m_CaseArray;
        CCase* active = cases.GetActiveCase();
        ASSERT_NE(active, nullptr);
        CPrmMeasure& drain = *active->m_measures.AddNew();
        drain.type = 2;
        drain.name = CString(u"GD-1");
        CPrmMesGd& gd = drain.gd;
        FillDrainInputs(gd, point.AnaID());
        gd.mv = 0.0002;
        gd.td = 10;
        gd.Neq = 10;
        CPrmMeasure& pile = *active->m_measures.AddNew();
        pile.type = 1;
        pile.name = CString(u"SCP-1");
        CPrmMesScp& scp = pile.scp;
        scp.anaID = point.AnaID();
        scp.depthType = 0;
        scp.depthUp = 2.0;
        scp.depthDw = 9.0;
        scp.ds = 700.0;
        scp.bDasetuByChikan = 1;
        scp.bChikanByTarget = 1;
        scp.targetFL = 1.0;
        scp.roundX1 = 0.1;
        CPrmMeasure& wall = *active->m_measures.AddNew();
        wall.type = 4;
        wall.name = CString(u"矢板-1");
        FillDesignableWall(wall.arw);
        CPrmAnalyzeArray& points = m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
        ASSERT_TRUE(drain.CalcMeasure(0, &points, &m.m_Core.m_CoreCommon, &m.m_Data, nullptr));
        ASSERT_TRUE(pile.CalcMeasure(0, &points, &m.m_Core.m_CoreCommon, &m.m_Data, nullptr));
        ASSERT_TRUE(CProjectFile::Save(path, m));
    }

    // The wall's result is never stored: it is designed again, as its result
    // dialog does, with the catalogue's section.
    static void DesignWall(CPrmMeasure& wall)
    {
        CEstyArwSteel catalogue;
        wall.arw.steelID = catalogue.AddSteel(u"SP-Ⅲ", 1, 400, 125, 13, 190, 250, 16800, 1340, 60, 100000)->nID;
        ASSERT_TRUE(wall.arwRes.CalcArw(0, wall.arw, 10, catalogue))
            << (wall.arwRes.messages.GetSize() ? wall.arwRes.messages[0].ToUtf8() : std::string());
    }

    // With VELKO_GRAB_DIR set the files are kept there to look at.
    static void Keep(const QString& file)
    {
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            QFile::copy(file, QString::fromLocal8Bit(dir) + QLatin1Char('/') + QFileInfo(file).fileName());
    }

    // The family's pages through the figure step, as the preview prints them.
    QString PdfOf(CManageCore& m, const char* name)
    {
        CInsAll3 layout;
        m.m_Core.SetInsAll(&layout);
        m.m_Core.Print(&m.m_Data);
        m.m_Core.SetInsAll(nullptr);
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
        const QString pdf = Path(name);
        CString error;
        EXPECT_TRUE(CPdfRun::Write(
            layout, CString(pdf), [&m](CInsAll3& l, CDC& dc, UINT) { m.DrawPageFigures(l, dc); }, &error))
            << error.ToUtf8();
        Keep(pdf);
        QByteArray out;
        QString why;
        EXPECT_TRUE(testsupport::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &out, &why))
            << why.toStdString();
        return QString::fromUtf8(out);
    }
    QString WordOf(CManageCore& m, const char* name)
    {
        EXPECT_EQ(m.m_Core.PrintWord(&m.m_Data, CString(Path(name))), 1) << m_boxes.LastText().ToUtf8();
        Keep(Path(name));
        return DocumentXml(Path(name));
    }
};

} // namespace

TEST_F(MeasureProjectReports, EachFamilyPrintsAndWritesTheDesignedValuesAfterReopening)
{
    const CString path(Path("対策.tvlq1"));
    BuildAndSave(path);
    CManageCore m;
    m.DefaultData();
    m.m_Core.Init();
    ASSERT_TRUE(CProjectFile::Open(path, m, false));
    CCase* active = m.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(active->m_measures.GetSize(), 3);
    tagPRINTINFO& info = m.m_Core.m_PrintInfo;

    // The gravel drain, designed again as the project opens (its result is
    // not stored): its spacing b in mm.
    active->m_measures.sel = 0;
    CPrmMeasure& drain = *active->m_measures.GetAt(0);
    const CPrmMesGdRes& gd = drain.gdRes;
    ASSERT_NE(gd.b, BLANK_INT) << gd.Tl << " " << gd.Rw;
    info = tagPRINTINFO();
    info.bGD = 1;
    const QString b = FormatDouble(gd.b, 0).ToQString();
    const QString gdPdf = PdfOf(m, "gd.pdf");
    EXPECT_TRUE(gdPdf.contains(QStringLiteral("グラベルドレーン工法の設計計算書"))) << gdPdf.toStdString();
    EXPECT_TRUE(gdPdf.contains(b)) << b.toStdString();
    EXPECT_TRUE(Paragraphs(WordOf(m, "gd.docx")).join(u'\n').contains(b));

    // The sand-compaction pile, as stored: its rounded pitch x1.
    active->m_measures.sel = 1;
    const CPrmMesScpRes& scp = active->m_measures.GetAt(1)->scpRes;
    ASSERT_TRUE(IsValidValue(scp.dasetuX1));
    info = tagPRINTINFO();
    info.bSCP = 1;
    const QString x1 = FormatDouble(scp.dasetuX1, 3).ToQString();
    const QString scpPdf = PdfOf(m, "scp.pdf");
    EXPECT_TRUE(scpPdf.contains(QStringLiteral("サンドコンパクションパイル工法の設計計算書"))) << scpPdf.toStdString();
    EXPECT_TRUE(scpPdf.contains(QStringLiteral("x1 = √(As/as) ="))) << scpPdf.toStdString();
    EXPECT_TRUE(scpPdf.contains(x1)) << x1.toStdString();
    EXPECT_TRUE(Paragraphs(WordOf(m, "scp.docx")).join(u'\n').contains(x1));

    // The sheet-pile wall with its frame analysis: its length L, the five
    // figures of the report and the three of the frame analysis.
    active->m_measures.sel = 2;
    CPrmMeasure& wall = *active->m_measures.GetAt(2);
    DesignWall(wall);
    info = tagPRINTINFO();
    info.bArw = 1;
    info.bArwStress = 1;
    info.bArwFrame = 1;
    const QString L = FormatDouble(wall.arwRes.values.L, 3).ToQString();
    const QString arwPdf = PdfOf(m, "arw.pdf");
    for (const char* text : {"鋼矢板工法の設計計算書", "5. 必要根入れ長", "6. 照査", "フレーム解析"})
        EXPECT_TRUE(arwPdf.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(arwPdf.contains(L)) << L.toStdString();
    const QString xml = WordOf(m, "arw.docx");
    EXPECT_TRUE(Paragraphs(xml).join(u'\n').contains(L));
    EXPECT_EQ(xml.count(QStringLiteral("<w:drawing>")), 8);
}
