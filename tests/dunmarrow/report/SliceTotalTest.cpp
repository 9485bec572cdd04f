// The slice summary table of the kept circle: the figure frame's name, the
// segments with their rows and subtotals and the page breaks on paper, the
// templates and the section end in Word, and a circle that is not there.
#include "ReportFixture.h"
#include "common/LeveeSection.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "geometry/DrawSetM.h"
#include "model/CaseFigure.h"
#include "stability/CalcDriver.h"
#include "stability/SliceList.h"

using namespace reportfixture;

namespace {

class SliceTotal : public StabilityReportTest
{
protected:
    // The levee computed on its left side with slices of at most `width`;
    // the kept circle is the critical one, at its row of the left display
    // list.
    CPrmResult& Levee(int index, double width)
    {
        CPrmResult& r = Case().m_prmResult[index];
        testsupport::BuildLevee(r, width);
        CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
        set.dCenterPitchX = set.dCenterPitchY = 6;
        set.dRangePitch = 4;
        EXPECT_TRUE(r.StartCalc());
        const CRepPointSerial& list = r.meshResult[0].serialShow[0];
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i) == r.meshResult[0].selectResult.GetSelect(0, 0))
                m_row = i;
        Case().SetPrintFlag(nullptr, 0, m_row + 1);
        return r;
    }
    // The slices of the kept circle, counted by a driver of the test's own.
    int SliceCount(const CPrmResult& r)
    {
        const CRepPoint* p = r.meshResult[0].serialShow[0].GetAt(m_row);
        CCalcDriver driver;
        driver.SetData(&r, &p->lineSlide[0], 0, p->ptCenter, 0);
        driver.CreateSliceList(0, 0);
        driver.KeisanFs(0, 0);
        return driver.pSliceList[0][0] ? driver.pSliceList[0][0]->GetSliceSize() : -1;
    }
    QString WordRun(const char* name)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 1);
        return DocumentXml(path);
    }
    int m_row = 0;
};

TEST_F(SliceTotal, FigureRowsSubtotalsAndPageBreaksOnPaper)
{
    CPrmResult& r = Levee(0, 0.5);
    const int slices = SliceCount(r);
    ASSERT_GT(slices, 30); // more than a page
    pr.core.PrintSliceTotalPrint(&pr.data, 0);
    EXPECT_FALSE(pr.core.m_bFirstSection);
    std::vector<QString> frames;
    for (int i = 1; i <= layout.GetPageCount(); ++i)
        for (const CLayoutItem& item : layout.GetPage(i)->m_items)
            if (item.kind == int(FormItemKind::Frame))
                frames.push_back(item.name.ToQString());
    EXPECT_EQ(frames, std::vector<QString> {QStringLiteral("スライス図_前左常0")});
    const auto pages = PageBlocks(layout);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[0], (std::vector<QString> {QStringLiteral("Gyokan.gfm:3"), QStringLiteral("断面図.gfm:3")}));
    EXPECT_EQ(pages[1].at(0), QStringLiteral("スライス集計表.gfm:0"));
    EXPECT_EQ(BlocksOf(layout, "スライス集計表.gfm", "0")[0]->SlotText(30), CString(u"( 液状化時 - 左側 )"));
    // A row per slice and a subtotal per segment.
    const auto rows = BlocksOf(layout, "スライス集計表.gfm", "11");
    const auto heads = BlocksOf(layout, "スライス集計表.gfm", "1");
    ASSERT_FALSE(heads.empty());
    EXPECT_EQ(int(rows.size()), slices + int(heads.size()));
    EXPECT_EQ(rows.back()->SlotText(10), CString(u"小計"));
    EXPECT_EQ(rows.back()->SlotText(11), CString(u"-  "));
    EXPECT_EQ(rows[0]->SlotText(10), CString("1"));
    EXPECT_EQ(heads[0]->SlotText(0), CString("1"));
    // After the title (2) and a segment head (6) a page takes 23 rows
    // before the line count passes 30; the next page repeats the heads.
    const std::vector<QString>& first = pages[1];
    EXPECT_EQ(Count(first, QStringLiteral("スライス集計表.gfm:11")), 23);
    EXPECT_EQ(pages[2].at(0), QStringLiteral("Gyokan.gfm:3"));
    EXPECT_EQ(pages[2].at(1), QStringLiteral("スライス集計表.gfm:10"));
}

TEST_F(SliceTotal, WordTemplatesAndTheSectionEnd)
{
    Levee(1, 2.0);
    tagPRINTINFO& info = pr.core.m_PrintInfo;
    info = tagPRINTINFO();
    info.bSlice[1] = 1;
    for (int& item : info.bSliceItem)
        item = 0;
    info.bSliceItem[0] = 1;
    // The summary alone: its own template, landscape to the end.
    const QString only = WordRun("only.docx");
    EXPECT_TRUE(only.contains(QStringLiteral("スライス集計表 ( 液状化時 - 左側 )")));
    EXPECT_EQ(only.count(QStringLiteral("w:orient=\"landscape\"")), 1);
    EXPECT_FALSE(only.contains(QStringLiteral("w:orient=\"portrait\"")));
    EXPECT_TRUE(only.contains(QStringLiteral("小計")));
    // With another table chosen the summary ends its landscape section.
    info.bSliceItem[1] = 1;
    const QString with = WordRun("with.docx");
    EXPECT_EQ(with.count(QStringLiteral("w:orient=\"landscape\"")), 1);
    // The coordinates start on the page the section end gives them, with
    // no page break of their own.
    const qsizetype end = with.indexOf(QStringLiteral("w:orient=\"landscape\""));
    const qsizetype grid = with.indexOf(QStringLiteral("スライス座標一覧表"));
    ASSERT_GT(grid, end);
    EXPECT_FALSE(with.mid(end, grid - end).contains(QStringLiteral("w:type=\"page\"")));
    EXPECT_FALSE(pr.core.m_bFirstSection);
}

TEST_F(SliceTotal, TheFigureDrawsTheKeptCircleWhateverTheResultShows)
{
    CPrmResult& r = Levee(0, 1.0);
    const CRepPointSerial& list = r.meshResult[0].serialShow[0];
    Case().m_show.assign(CCase::kShowSwitches, true);
    const CDrawSetM set;
    auto draw = [&] {
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec);
        Case().DrawFigure(CCaseFigure::FromFrameName(CString(u"スライス図_前左常0")), &dc, CRect(0, 0, 800, 500), &set,
            &pr.core.m_CoreLiquid.m_PrmAnalyzeArray, nullptr);
        std::vector<std::vector<CPoint>> lines;
        for (const DCRecord& d : rec.OfKind(DCRecord::Polyline))
            lines.push_back(d.points);
        return lines;
    };
    const auto kept = draw();
    // The result showing another circle (an arc figure sets it) changes
    // nothing: the figure follows the tables' circle.
    int other = m_row == 0 ? 1 : 0;
    r.SetPointSlide(list.GetAt(other), nullptr);
    EXPECT_EQ(draw(), kept);
    // Keeping that other row draws another circle.
    Case().SetPrintFlag(nullptr, 0, other + 1);
    EXPECT_NE(draw(), kept);
}

TEST_F(SliceTotal, NoCircleAtTheKeptRowPrintsNothing)
{
    Levee(0, 2.0);
    Case().SetPrintFlag(nullptr, 0, 100000);
    pr.core.PrintSliceTotalPrint(&pr.data, 0);
    EXPECT_TRUE(layout.GetPage(1)->m_blocks.empty());
    EXPECT_TRUE(pr.core.m_bFirstSection);
    // The right side has no circles at all.
    Case().SetPrintFlag(nullptr, 1, 1);
    pr.core.PrintSliceTotalPrint(&pr.data, 0);
    EXPECT_TRUE(layout.GetPage(1)->m_blocks.empty());
}

} // namespace

namespace {

class SliceTables : public StabilityReportTest
{
protected:
    void SetUp() override
    {
        StabilityReportTest::SetUp();
        CPrmResult& r = Case().m_prmResult[0];
        testsupport::BuildLevee(r, 0.5);
        CArcSet& set = r.prmArc.GetAreaSet(0)->setRadius;
        set.dCenterPitchX = set.dCenterPitchY = 6;
        set.dRangePitch = 4;
        ASSERT_TRUE(r.StartCalc());
        const CRepPointSerial& list = r.meshResult[0].serialShow[0];
        int row = 0;
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i) == r.meshResult[0].selectResult.GetSelect(0, 0))
                row = i;
        Case().SetPrintFlag(nullptr, 0, row + 1);
    }
};

TEST_F(SliceTables, CoordinateTableBoundariesAndTheLastOne)
{
    pr.core.PrintSliceGridPrint(&pr.data, 0);
    const auto first = BlocksOf(layout, "スライス座標一覧表.gfm", "2");
    ASSERT_GT(first.size(), 36u); // more than the first page holds
    EXPECT_EQ(first[0]->SlotText(0), CString("1"));
    EXPECT_FALSE(first[0]->SlotText(6).IsEmpty());
    // The last boundary: its x and heights, no number or centroid.
    EXPECT_EQ(first.back()->SlotText(0), CString());
    EXPECT_EQ(first.back()->SlotText(6), CString());
    EXPECT_FALSE(first.back()->SlotText(1).IsEmpty());
    EXPECT_FALSE(first.back()->SlotText(5).IsEmpty());
    // Every boundary line but the first of its boundary is a "3" line, and
    // the page breaks after line 36 of the first page.
    const auto pages = PageBlocks(layout);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(Count(pages[0], QStringLiteral("スライス座標一覧表.gfm:2"))
            + Count(pages[0], QStringLiteral("スライス座標一覧表.gfm:3")),
        36);
    EXPECT_EQ(pages[1].at(0), QStringLiteral("Gyokan.gfm:3"));
    EXPECT_EQ(pages[1].at(1), QStringLiteral("スライス座標一覧表.gfm:1"));
}

TEST_F(SliceTables, DetailTablePartsTotalsAndTheEndPage)
{
    pr.core.PrintSliceInfoPrint(&pr.data, 0);
    const auto totals = BlocksOf(layout, "スライス詳細集計表.gfm", "4");
    const auto firsts = BlocksOf(layout, "スライス詳細集計表.gfm", "2");
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.size(), firsts.size());
    EXPECT_EQ(totals[0]->SlotText(1), CString(u"集計"));
    EXPECT_EQ(totals[0]->SlotText(2), CString(u"       -"));
    EXPECT_EQ(totals[0]->SlotText(7), CString(u"-   "));
    EXPECT_EQ(firsts[0]->SlotText(0), CString("1"));
    EXPECT_EQ(firsts[0]->SlotText(5), CString(u"-   "));
    // The last part of a slice lies on the arc.
    const auto all = PageBlocks(layout);
    const auto others = BlocksOf(layout, "スライス詳細集計表.gfm", "3");
    const CPlacedBlock* lastPart = others.empty() ? firsts[0] : others.back();
    EXPECT_EQ(lastPart->SlotText(9), CString(u"円弧"));
    // The call ends on a page of its own holding block 13.
    EXPECT_EQ(all.back(), std::vector<QString> {QStringLiteral("スライス詳細集計表.gfm:13")});

    // Word: the last boundary of the coordinates shows "-".
    tagPRINTINFO& info = pr.core.m_PrintInfo;
    info = tagPRINTINFO();
    info.bSlice[0] = 1;
    const QString path = dir.filePath(QStringLiteral("slices.docx"));
    ASSERT_EQ(pr.core.PrintWord(&pr.data, CString(path)), 1);
    const QStringList text = Paragraphs(DocumentXml(path));
    EXPECT_TRUE(text.contains(QStringLiteral("スライス座標一覧表 ( 液状化時 - 左側 )")));
    EXPECT_TRUE(text.contains(QStringLiteral("スライス詳細集計表 ( 液状化時 - 左側 )")));
    EXPECT_TRUE(text.contains(QStringLiteral("集計")));
    EXPECT_TRUE(text.contains(QStringLiteral("円弧")));
    EXPECT_GE(text.count(QStringLiteral("-")), 2);
}

} // namespace

namespace {

TEST_F(SliceTables, LoadTableRowsOfTheLoadedSlicesOnly)
{
    pr.core.PrintSliceLoadPrint(&pr.data, 0);
    const auto rows = BlocksOf(layout, "上載荷重集計表.gfm", "2");
    ASSERT_FALSE(rows.empty()); // the crest load lies over the circle
    EXPECT_EQ(BlocksOf(layout, "上載荷重集計表.gfm", "0").size(), 1u);
    // One distributed load a slice: its row, then the group's end, no total.
    EXPECT_EQ(BlocksOf(layout, "上載荷重集計表.gfm", "4").size(), rows.size());
    EXPECT_TRUE(BlocksOf(layout, "上載荷重集計表.gfm", "3").empty());
    EXPECT_EQ(rows[0]->SlotText(4), CString("10.00"));
    EXPECT_EQ(rows[0]->SlotText(3), CString(u"-   "));
    EXPECT_EQ(PageBlocks(layout).back(), std::vector<QString> {QStringLiteral("上載荷重集計表.gfm:7")});

    // Without loads nothing prints and the flag stays.
    Case().m_prmResult[0].tikei.loads.Init();
    CInsAll3 fresh;
    StartStabilityLayout(pr, fresh);
    pr.core.PrintSliceLoadPrint(&pr.data, 0);
    EXPECT_TRUE(fresh.GetPage(1)->m_blocks.empty());
    EXPECT_TRUE(pr.core.m_bFirstSection);
    pr.core.SetInsAll(&layout);
}

TEST_F(SliceTables, LiquefactionShareFollowsTheStoredMethodInBothSinks)
{
    // Computed by FL per slice; the case's conditions changed since.
    Case().m_prmResult[0].prmCalc.nDuMethod = 2;
    Case().m_prmCalc.nDuMethod = 0;
    pr.core.PrintSliceLiquidPrint(&pr.data, 0);
    EXPECT_EQ(BlocksOf(layout, "液状化考慮分集計表.gfm", "10").size(), 1u);
    EXPECT_TRUE(BlocksOf(layout, "液状化考慮分集計表.gfm", "13").empty());
    const auto rows = BlocksOf(layout, "液状化考慮分集計表.gfm", "11");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(BlocksOf(layout, "液状化考慮分集計表.gfm", "0")[0]->SlotText(20), CString(u"( 左側 )"));

    pr.core.m_pWord = std::make_unique<CWordServer>();
    pr.core.m_pWord->Open(pr.core.GetPrnFolder() + CString("Slice.docx"), TRUE);
    pr.core.m_bFirstSection = true;
    pr.core.PrintSliceLiquidPrintWord(&pr.data, 0);
    const QString path = dir.filePath(QStringLiteral("liquid.docx"));
    ASSERT_NE(pr.core.m_pWord->SaveAs(CString(path)), 0) << pr.core.m_pWord->GetLastError().ToUtf8();
    const QStringList text = Paragraphs(DocumentXml(path));
    EXPECT_TRUE(text.contains(QStringLiteral("σ'v"))); // the per-slice table
    EXPECT_FALSE(text.contains(QStringLiteral("N-U (kN/m)")));
    EXPECT_TRUE(pr.core.m_bFirstSection);
}

} // namespace
