// The countermeasure placement of the overall stability report: the room
// each countermeasure needs on a page, the check range of a pile placed to
// the left, the wall and what a refused placement prints.
#include "ReportFixture.h"
#include "common/PlacedScp.h"
#include "countermeasure/PrmMeasure.h"

using namespace reportfixture;

namespace {

class AnteiMeasurePos : public StabilityReportTest
{
protected:
    // A placed sand compaction pile 700 mm wide, four spacings of 1.5 m
    // from x = 10, its top at y = 0.
    CPrmMeasure& AddScp(const char16_t* name, int includeFace)
    {
        CPrmMeasure& m = testsupport::AddPlacedScp(Case(), CString(name), 10, 5, 700.8);
        m.GetMes()->includeFace = includeFace;
        return m;
    }
    QString WordBody(const char* name)
    {
        pr.core.m_pWord = std::make_unique<CWordServer>();
        pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString("LiqAntei.docx"), TRUE);
        pr.core.m_bFirstSection = true;
        pr.core.PrintAnteiAllMeasurePosWord(&pr.data);
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_NE(pr.core.m_pWord->SaveAs(CString(path)), 0) << pr.core.m_pWord->GetLastError().ToUtf8();
        return DocumentXml(path);
    }
};

TEST_F(AnteiMeasurePos, PilesCountNineLinesOnPaperElevenInWord)
{
    AddScp(u"SCP-1", 1);
    CPrmMeasure& unplaced = AddScp(u"未配置", 1);
    unplaced.GetMes()->haichiEnabled = 0;
    AddScp(u"SCP-2", 1);
    AddScp(u"SCP-3", 1);
    pr.core.PrintAnteiAllMeasurePos(&pr.data);
    // 25 + 9 = 34 and 34 + 9 = 43 fit; 43 + 9 reaches 45: the third starts
    // page 2.
    ASSERT_EQ(layout.GetPageCount(), 2);
    const auto pages = PageBlocks(layout);
    EXPECT_EQ(pages[0].front(), QStringLiteral("LiqAnteiAllMeasurePos.gfm:0"));
    EXPECT_EQ(Count(pages[0], QStringLiteral("LiqAnteiAllMeasurePos2.gfm:2")), 2);
    EXPECT_EQ(pages[1].front(), QStringLiteral("LiqAnteiAllMeasurePos2.gfm:2"));
    const auto names = BlocksOf(layout, "LiqAnteiAllMeasurePos2.gfm", "2");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1]->SlotText(0), CString(u"改良仕様名：SCP-2"));
    EXPECT_EQ(names[1]->SlotText(21), CString("700"));
    EXPECT_EQ(BlocksOf(layout, "LiqAnteiAllMeasurePos2.gfm", "3")[0]->SlotText(23), CString("4"));
    EXPECT_EQ(BlocksOf(layout, "LiqAnteiAllMeasurePos2.gfm", "5").size(), 3u);

    // In Word each counts 11 and a spacer 2: 36, then 38 on the same page
    // and 49; the third starts a new page.
    const QString xml = WordBody("three.docx");
    EXPECT_EQ(xml.count(QStringLiteral("w:type=\"page\"")), 1);
    const qsizetype pageBreak = xml.indexOf(QStringLiteral("w:type=\"page\""));
    EXPECT_LT(xml.indexOf(QStringLiteral("改良仕様名：SCP-2")), pageBreak);
    EXPECT_GT(xml.indexOf(QStringLiteral("改良仕様名：SCP-3")), pageBreak);
    EXPECT_TRUE(xml.contains(QStringLiteral("改良仕様名：SCP-2")));
    EXPECT_FALSE(xml.contains(QStringLiteral("未配置")));
}

TEST_F(AnteiMeasurePos, LeftPlacedPileWithoutItsFacePrintsTheLargerCheckXFirst)
{
    CPrmMeasure& m = AddScp(u"左", 0);
    m.GetMes()->haichiLeft = 1;
    pr.core.PrintAnteiAllMeasurePos(&pr.data);
    const auto checks = BlocksOf(layout, "LiqAnteiAllMeasurePos2.gfm", "6");
    ASSERT_EQ(checks.size(), 1u);
    const double x1 = checks[0]->SlotText(27).ToQString().toDouble();
    const double x2 = checks[0]->SlotText(28).ToQString().toDouble();
    EXPECT_FALSE(checks[0]->SlotText(27).IsEmpty());
    EXPECT_GT(x1, x2);
    EXPECT_EQ(BlocksOf(layout, "LiqAnteiAllMeasurePos2.gfm", "8").size(), 1u);

    // A refused placement (no x) has no rectangle: its corners print empty.
    m.GetMes()->haichiX = BLANK_DOUBLE;
    CInsAll3 fresh;
    StartStabilityLayout(pr, fresh);
    pr.core.SetPrintStr(24, CString("stale"));
    pr.core.SetPrintStr(27, CString("stale"));
    pr.core.PrintAnteiAllMeasurePos(&pr.data);
    const auto refused = BlocksOf(fresh, "LiqAnteiAllMeasurePos2.gfm", "6");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0]->SlotText(24), CString());
    EXPECT_EQ(refused[0]->SlotText(27), CString());
    pr.core.SetInsAll(&layout);
}

TEST_F(AnteiMeasurePos, WallWithItsProtrusionNeedsSixteenLines)
{
    for (int i = 0; i < 2; ++i) {
        CPrmMeasure* m = Case().m_measures.AddNew();
        m->type = 4;
        m->name = FormatString(u"矢板%d", i + 1);
        m->arw.haichiEnabled = 1;
        m->arw.driveX = 20;
        m->arw.driveY = 1.5;
        m->arw.lbFlag = 1;
        m->arw.lbValue = 2;
        m->arwRes.wallLine = CDLineM(CDPointM(20, 3.5), CDPointM(20, -8.5));
        m->arwRes.values.L = 12;
    }
    pr.core.PrintAnteiAllMeasurePos(&pr.data);
    // 25 + 16 = 41 fits; 41 + 16 does not.
    ASSERT_EQ(layout.GetPageCount(), 2);
    const auto walls = BlocksOf(layout, "LiqAnteiAllMeasurePos2.gfm", "1");
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0]->SlotText(16), CString("3.500"));
    EXPECT_EQ(walls[0]->SlotText(18), CString("-8.500"));
    EXPECT_EQ(walls[0]->SlotText(13), CString("12.000"));
    EXPECT_EQ(walls[0]->SlotText(19), CString("2.000"));
    EXPECT_EQ(pr.core.m_PrintStr.GetAt(12), CString());
}

} // namespace
