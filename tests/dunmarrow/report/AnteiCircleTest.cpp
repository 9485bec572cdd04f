// The critical circles of the two stability results: which sides print, the
// page break and spacers between them, the values with the slices computed
// once more, the "_ATR" frames of the overall calculation and Word.
#include "ReportFixture.h"
#include "common/LeveeSection.h"
#include "model/Case.h"

using namespace reportfixture;

namespace {

class AnteiCircle : public StabilityReportTest
{
protected:
    // The levee computed on its left side, coarsely.
    CPrmResult& Levee(int index)
    {
        CPrmResult& r = Case().m_prmResult[index];
        testsupport::BuildLevee(r);
        CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
        set.dCenterPitchX = set.dCenterPitchY = 4;
        set.dRangePitch = 2;
        EXPECT_TRUE(r.StartCalc());
        return r;
    }
    // A circle on the right side chosen by hand, without a slip line: the
    // slices computed again build no list for it.
    static CRepPoint& HandCircle(CPrmResult& r, int calcCase = 0)
    {
        r.prmCalc.pattern[0].bSide[1] = 1;
        CRepPoint* p = r.meshResult[1].AddCenter(CDPointM(60, 12))->AddNew();
        p->ptCenter = CDPointM(60, 12);
        p->dRadius[0] = 14.5;
        p->dS[0][0] = 120.456;
        p->dT[0][0] = 100;
        r.meshResult[1].selectResult.SetSelect(0, calcCase, p);
        r.meshResult[1].selectResult.fs[0][0] = 1.20449;
        return *p;
    }
};

TEST_F(AnteiCircle, BothSidesTheRightOnANewPage)
{
    CPrmResult& r = Levee(0);
    HandCircle(r);
    pr.core.PrintAntei0Calc(&pr.data);
    EXPECT_FALSE(pr.core.m_bFirstSection);
    ASSERT_EQ(layout.GetPageCount(), 2);
    const auto pages = PageBlocks(layout);
    EXPECT_EQ(pages[0],
        (std::vector<QString> {QStringLiteral("LiqAntei0Arc.gfm:0"), QStringLiteral("Gyokan.gfm:0"),
            QStringLiteral("LiqAntei0Arc.gfm:1"), QStringLiteral("LiqAntei0Arc.gfm:3"),
            QStringLiteral("LiqAntei0Arc.gfm:2")}));
    EXPECT_EQ(pages[1],
        (std::vector<QString> {QStringLiteral("Gyokan.gfm:3"), QStringLiteral("LiqAntei0Arc.gfm:1"),
            QStringLiteral("LiqAntei0Arc.gfm:4"), QStringLiteral("LiqAntei0Arc.gfm:2")}));
    const auto tables = BlocksOf(layout, "LiqAntei0Arc.gfm", "2");
    // The left circle: its safety factor as selected, rounded to 3 places,
    // and a length and area from its slices.
    const CRepPoint* left = r.meshResult[0].selectResult.GetSelect(0, 0);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(tables[0]->SlotText(113), FormatDouble(left->ptCenter.x, 3));
    const QString fs = tables[0]->SlotText(118).ToQString();
    EXPECT_EQ(fs.size() - fs.indexOf(u'.'), 4) << fs.toStdString();
    EXPECT_NEAR(fs.toDouble(), r.meshResult[0].selectResult.fs[0][0], 0.0005);
    EXPECT_FALSE(tables[0]->SlotText(119).IsEmpty());
    EXPECT_FALSE(tables[0]->SlotText(120).IsEmpty());
    // The hand-made right circle: 1.20449 rounds to 1.204; no slices.
    EXPECT_EQ(tables[1]->SlotText(115), CString("14.500"));
    EXPECT_EQ(tables[1]->SlotText(116), CString("120.46"));
    EXPECT_EQ(tables[1]->SlotText(118), CString("1.204"));
    EXPECT_EQ(tables[1]->SlotText(119), CString());
    EXPECT_EQ(tables[1]->SlotText(120), CString());
    EXPECT_EQ(BlocksOf(layout, "LiqAntei0Arc.gfm", "1")[1]->SlotText(0), CString(u"右側"));
}

TEST_F(AnteiCircle, WhichSidesPrint)
{
    struct Setup
    {
        const char* what;
        int case0;
        int drawMode;
        int selectCase;
        std::vector<QString> first; // blocks of the first page; empty: nothing
    };
    const std::vector<QString> rightAlone {QStringLiteral("LiqAntei0Arc.gfm:0"), QStringLiteral("Gyokan.gfm:0"),
        QStringLiteral("LiqAntei0Arc.gfm:1"), QStringLiteral("LiqAntei0Arc.gfm:4"),
        QStringLiteral("LiqAntei0Arc.gfm:2")};
    const Setup setups[] = {
        {"right only", 1, 0, 0, rightAlone},
        {"normal case off", 0, 0, 0, {}},
        {"draw mode 1, nothing selected for it", 1, 1, 0, {}},
        {"draw mode 1 with its circle", 1, 1, 1, rightAlone},
    };
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.what);
        CInsAll3 fresh;
        StartStabilityLayout(pr, fresh);
        CPrmResult& r = Case().m_prmResult[0];
        r.meshResult[1].Init();
        r.prmCalc.pattern[0].nCase0 = s.case0;
        r.keyShow.nDrawMode = s.drawMode;
        HandCircle(r, s.selectCase);
        pr.core.PrintAntei0Calc(&pr.data);
        if (s.first.empty()) {
            EXPECT_EQ(fresh.GetPage(1)->m_blocks.size(), 0u);
            EXPECT_TRUE(pr.core.m_bFirstSection);
        } else {
            EXPECT_EQ(PageBlocks(fresh)[0], s.first);
            // Forces of the normal case, the Fs of the normal selection.
            EXPECT_EQ(BlocksOf(fresh, "LiqAntei0Arc.gfm", "2")[0]->SlotText(118), CString("1.204"));
        }
    }
    pr.core.SetInsAll(&layout);
}

TEST_F(AnteiCircle, OverallResultRenamesItsFramesAndWordGetsBothSides)
{
    CPrmResult& r = Levee(1);
    HandCircle(r);
    pr.core.PrintAnteiAllResult(&pr.data);
    std::vector<QString> frames;
    for (int i = 1; i <= layout.GetPageCount(); ++i)
        for (const CLayoutItem& item : layout.GetPage(i)->m_items)
            if (item.kind == int(FormItemKind::Frame))
                frames.push_back(item.name.ToQString());
    EXPECT_EQ(frames, (std::vector<QString> {QStringLiteral("円弧_左_ATR"), QStringLiteral("円弧_右_ATR")}));

    pr.core.m_pWord = std::make_unique<CWordServer>();
    pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString("LiqAntei.docx"), TRUE);
    pr.core.m_bFirstSection = true;
    pr.core.PrintAnteiAllResultWord(&pr.data);
    const QString path = dir.filePath(QStringLiteral("circles.docx"));
    ASSERT_NE(pr.core.m_pWord->SaveAs(CString(path)), 0) << pr.core.m_pWord->GetLastError().ToUtf8();
    const QStringList text = Paragraphs(DocumentXml(path));
    EXPECT_EQ(text.count(QStringLiteral("円弧すべり計算結果")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("左側")));
    EXPECT_TRUE(text.contains(QStringLiteral("右側")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.204")));
}

} // namespace
