// Page layout of the print-layout object: breaks, markers, slots, pages.
#include "common/TestSupport.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/DevMode.h"
#include "outside/printlayout/InsAll3.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the tests that lay blocks of the .gfm forms in the test data folder. The layout
// keeps the address of values and reads slots through it, so a test may change or resize the array
// after SetUp and the next SetPage sees it. values is declared before layout and so is destroyed
// after it.
class Layout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Twenty slots cover the indices 2, 3 and 9 that the tests write; one test shrinks the
        // array again to reach past its end.
        values.SetSize(20);
        layout.SetStart(&values, CString(testsupport::DataDir() + QStringLiteral("/gfm\\")));
    }
    // Positions and page lengths run negative down the page, as in MM_TWIPS, so both are made
    // positive before subtracting: -16838 and -10000 leave 6838.
    int SpaceLeft() const { return std::abs(layout.m_nPageLength) - std::abs(layout.m_nPosition); }
    // Pages count from 1 but blocks from 0. A wrong block index throws from at(); the page pointer
    // is not checked, so the page must exist.
    const CPlacedBlock& Placed(int page, int i) { return layout.GetPage(page)->m_blocks.at(size_t(i)); }

    CStringArray values;
    CInsAll3 layout;
};

// The fit test is inclusive: "big" uses 10000 of 16838 twips, "rest" takes exactly the remaining
// 6838 and stays on page 1, while "rest+1" moves to page 2.
TEST_F(Layout, BlockFillingTheSpaceLeftFitsAndOneTwipMoreBreaks)
{
    layout.SetPage(CString("Fit.gfm"), 1, CString("big"));
    EXPECT_EQ(layout.m_nPageLength, -16838);
    EXPECT_EQ(layout.m_nPosition, -10000);
    EXPECT_EQ(SpaceLeft(), 6838);
    layout.SetPage(CString("Fit.gfm"), 1, CString("rest"));
    EXPECT_EQ(layout.m_nPage, 1);
    EXPECT_EQ(SpaceLeft(), 0);

    // A second layout is needed because the first page of the fixture's layout is now full. It
    // shares the same slot array.
    CInsAll3 other;
    other.SetStart(&values, CString(testsupport::DataDir() + QStringLiteral("/gfm/")));
    other.SetPage(CString("Fit.gfm"), 1, CString("big"));
    other.SetPage(CString("Fit.gfm"), 1, CString("rest+1"));
    EXPECT_EQ(other.m_nPage, 2);
    other.SetEnd();
    ASSERT_EQ(other.GetPageCount(), 2);
    EXPECT_EQ(other.GetPage(2)->m_blocks.at(0).y, 0);
}

TEST_F(Layout, SpaceOfEachPageAndOfTheNextPageOnly)
{
    // The first value is kept free at the top of each page, the second on the next page only. Page
    // 1 therefore starts at 1200 + 900 = 2100 and page 2 at 1200. Position is negative here, while
    // a placed block's y is positive.
    layout.SetSpace(1200, 900);
    EXPECT_EQ(layout.m_nPosition, -2100);
    layout.SetPage(CString("Fit.gfm"), 1, CString("big"));
    EXPECT_EQ(Placed(1, 0).y, 2100);
    layout.SetReturn();
    layout.SetPage(CString("Fit.gfm"), 1, CString("row"));
    EXPECT_EQ(Placed(2, 0).y, 1200);
    // Called while page 2 already holds a block, so the zeros show on page 3, whose first block
    // stands at 0.
    layout.SetSpace(0, 0);
    layout.SetReturn();
    layout.SetPage(CString("Fit.gfm"), 1, CString("row"));
    EXPECT_EQ(Placed(3, 0).y, 0);
}

TEST_F(Layout, MarkerFollowsItsRowToANewPage)
{
    layout.SetPage(CString("Fit.gfm"), 1, CString("big"));
    for (int i = 0; i < 3; ++i)
        layout.SetPage(CString("Fit.gfm"), 1, CString("row")); // 16000 used
    // The second argument 0 lays the block as a marker: it is placed at the current position and
    // belongs to the block that follows it.
    layout.SetPage(CString("Fit.gfm"), 0, CString("mark"));
    EXPECT_EQ(layout.m_nPosition, -16000); // a marker does not advance
    // 16838 - 16000 leaves 838 twips, too little for the row. The break takes the marker along, so
    // page 1 keeps "big" and three rows, and on page 2 marker and row share one y. Without that
    // the marker would stay alone at the foot of page 1.
    layout.SetPage(CString("Fit.gfm"), 1, CString("row")); // 2000 more: does not fit
    layout.SetEnd();
    ASSERT_EQ(layout.GetPageCount(), 2);
    const CLayoutPage* p2 = layout.GetPage(2);
    ASSERT_EQ(p2->m_blocks.size(), 2u);
    EXPECT_EQ(p2->m_blocks[0].Block().name, CString("mark"));
    EXPECT_EQ(p2->m_blocks[1].Block().name, CString("row"));
    EXPECT_EQ(p2->m_blocks[0].y, p2->m_blocks[1].y);
    EXPECT_EQ(layout.GetPage(1)->m_blocks.size(), 4u);
}

TEST_F(Layout, SlotsChangedAfterSetPageLeaveTheBlockAsLaid)
{
    // Slot texts are taken when SetPage runs, not when the page is drawn. A caller can therefore
    // refill the same array for each row, and row 0 still reads "1.50" after slot 2 has become
    // "2.00".
    values[2] = CString("1.50");
    values[9] = CString("液状化する");
    layout.SetPage(CString("Fit.gfm"), 1, CString("row"));
    values[2] = CString("2.00");
    values[9] = CString();
    layout.SetPage(CString("Fit.gfm"), 1, CString("row"));
    layout.SetEnd();
    EXPECT_EQ(Placed(1, 0).SlotText(2), CString("1.50"));
    EXPECT_EQ(Placed(1, 0).SlotText(9), CString("液状化する"));
    EXPECT_EQ(Placed(1, 1).SlotText(2), CString("2.00"));
    EXPECT_EQ(Placed(1, 1).SlotText(9), CString());
}

TEST_F(Layout, SlotBeyondTheArrayIsEmpty)
{
    // The array now ends at index 2, yet the row also names slot 9. The missing slot reads as
    // empty text instead of failing, and laying goes on.
    values.SetSize(3);
    values[2] = CString("x");
    layout.SetPage(CString("Fit.gfm"), 1, CString("row"));
    EXPECT_EQ(Placed(1, 0).SlotText(2), CString("x"));
    EXPECT_EQ(Placed(1, 0).SlotText(9), CString());
}

TEST_F(Layout, CommaListLaysEveryBlockAndUnknownNamesAreRecorded)
{
    // The blank after the comma is not part of the name, so "mark" is found and two blocks are
    // laid by one call.
    layout.SetPage(CString("Fit.gfm"), 1, CString("row, mark"));
    EXPECT_EQ(layout.GetPage(1)->m_blocks.size(), 2u);
    // Unknown block, empty block name, unknown form, a form name with a folder in it, and empty
    // form name. The fourth is refused although its path leads back to the existing Fit.gfm, so a
    // form must be given by its bare file name.
    const struct
    {
        const char* form;
        const char* block;
    } bad[] = {{"Fit.gfm", "nothing"}, {"Fit.gfm", ""}, {"Missing.gfm", "0"}, {"../gfm/Fit.gfm", "row"}, {"", "0"}};
    for (const auto& b : bad) {
        // The count is taken anew for each case, because errors add up over the calls and each bad
        // call must add exactly one.
        const size_t errors = layout.GetLayoutErrors().size();
        layout.SetPage(CString(b.form), 1, CString(b.block));
        EXPECT_EQ(layout.GetPage(1)->m_blocks.size(), 2u) << b.form << " " << b.block;
        EXPECT_EQ(layout.GetLayoutErrors().size(), errors + 1) << b.form << " " << b.block;
    }
}

TEST_F(Layout, ReturnOnAnEmptyPageAndASecondEndDoNothing)
{
    layout.SetReturn();
    EXPECT_EQ(layout.m_nPage, 1);
    layout.SetPage(CString("Fit.gfm"), 1, CString("row"));
    // This break counts because page 1 now holds a row; the next one finds page 2 empty and leaves
    // the page number at 2.
    layout.SetReturn();
    EXPECT_EQ(layout.m_nPage, 2);
    layout.SetReturn();
    EXPECT_EQ(layout.m_nPage, 2);
    layout.SetEnd();
    EXPECT_EQ(layout.m_nPage, 1); // the empty last page is not a page
    // Laying after the end and ending once more keep both the page number and the count at 1.
    layout.SetPage(CString("Fit.gfm"), 1, CString("row"));
    layout.SetEnd();
    EXPECT_EQ(layout.m_nPage, 1);
    EXPECT_EQ(layout.GetPageCount(), 1);
}

TEST_F(Layout, BlockTallerThanAPageIsClippedOnAFreshOne)
{
    layout.SetPage(CString("Fit.gfm"), 1, CString("row"));
    // The tall block cannot fit on any page. It gets a fresh page instead of being cut below the
    // row, and is clipped at the page length, 16838. That page is then full, so the next row opens
    // page 3.
    layout.SetPage(CString("Fit.gfm"), 1, CString("tall"));
    layout.SetPage(CString("Fit.gfm"), 1, CString("row"));
    layout.SetEnd();
    ASSERT_EQ(layout.GetPageCount(), 3);
    const CPlacedBlock& tall = Placed(2, 0);
    EXPECT_EQ(tall.y, 0);
    EXPECT_EQ(tall.clipBottom, 16838);
    EXPECT_EQ(layout.GetPage(3)->m_blocks.size(), 1u);
}

TEST_F(Layout, FramesAreItemsOfKind9WithTheirRectangles)
{
    layout.SetPage(CString("Report.gfm"), 1, CString("0,4"));
    CLayoutPage* page = layout.m_pCurPage;
    EXPECT_EQ(page->m_nContent, 1);
    const CLayoutItem* frame = nullptr;
    // Frames lie among the page's other items and are told apart by kind alone, which is how a
    // caller finds where to draw a figure.
    for (const CLayoutItem& item : page->m_items) {
        if (item.kind == 9)
            frame = &item;
    }
    ASSERT_NE(frame, nullptr);
    // In the rectangle below, the top is -(850 + 907 + 113) = -1870 and the bottom -1870 - 4819 =
    // -6689. The y values are negative because they go down the page, and bottom is therefore less
    // than top.
    EXPECT_EQ(frame->name, CString("FL図"));
    // Margins 20 mm left and 15 mm top, block 0 is 16 mm, the frame 2 mm down.
    EXPECT_EQ(frame->rect, CRect(1134, -(850 + 907 + 113), 1134 + 9638, -(850 + 907 + 113 + 4819)));
}

TEST_F(Layout, PaperAndOrientationComeFromTheFirstBlocksForm)
{
    struct Case
    {
        const char* form;
        short paper;
        short orientation;
        CSize size;
    };
    // Each case opens one page, in this order, and the order matters: "Any.gfm" names no paper of
    // its own and takes that of the page before, so it is A4 landscape in third place but A3
    // portrait in fifth.
    const Case cases[] = {
        {"Report.gfm", DMPAPER_A4, DMORIENT_PORTRAIT, CSize(11906, -16838)},
        {"Land.gfm", DMPAPER_A4, DMORIENT_LANDSCAPE, CSize(16838, -11906)},
        {"Any.gfm", DMPAPER_A4, DMORIENT_LANDSCAPE, CSize(16838, -11906)}, // the page before it
        {"A3.gfm", DMPAPER_A3, DMORIENT_PORTRAIT, CSize(16838, -23811)},
        {"Any.gfm", DMPAPER_A3, DMORIENT_PORTRAIT, CSize(16838, -23811)},
    };
    for (const Case& c : cases) {
        layout.SetPage(CString(c.form), 1, CString("0"));
        layout.SetPage(CString("Any.gfm"), 1, CString("0")); // a later block changes nothing
        // The break after the last case opens a sixth page, which stays empty and is dropped by
        // SetEnd, leaving five.
        layout.SetReturn();
    }
    layout.SetEnd();
    ASSERT_EQ(layout.GetPageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        DEVMODE dm;
        layout.SetDrawPaper(&dm, UINT(i + 1));
        // The fields are compared as a whole, so SetDrawPaper must set these two flags and no
        // others.
        EXPECT_EQ(dm.dmFields, DM_ORIENTATION | DM_PAPERSIZE);
        EXPECT_EQ(dm.dmPaperSize, cases[i].paper) << i;
        EXPECT_EQ(dm.dmOrientation, cases[i].orientation) << i;
        CDCRecorder recorder;
        CDC dc;
        dc.AttachRecorder(&recorder);
        // DrawPage makes the page current, and GetPaperSize answers for the current page. It takes
        // the paper from that page but the orientation from m_nOrientation, so the call must come
        // first.
        layout.DrawPage(&dc, UINT(i + 1), UINT(i + 1));
        layout.m_nOrientation = cases[i].orientation;
        EXPECT_EQ(layout.GetPaperSize(), cases[i].size) << i;
    }
    // The orientation set last decides, whatever the page was laid in.
    layout.m_nOrientation = DMORIENT_PORTRAIT;
    // With a null DC the call does not change the current page; had page 2 become current, the
    // size would be that of A4.
    layout.DrawPage(nullptr, 2, 2);
    EXPECT_EQ(layout.GetPaperSize(), CSize(16838, -23811)); // page 5 stays current: A3
}

TEST_F(Layout, SpacingBeforeTheFirstContentTakesThePaperOfTheContent)
{
    // After a portrait page, a page that opens with a text of any paper
    // stays portrait; one that opens with empty spacing of any paper is
    // turned by the landscape table after it, which stands below the spacing.
    layout.SetPage(CString("Report.gfm"), 1, CString("0"));
    // Page 2 opens with a text, which fixes it as portrait, so the landscape block after it cannot
    // turn the page.
    layout.SetReturn();
    layout.SetPage(CString("Any.gfm"), 1, CString("0"));
    layout.SetPage(CString("Land.gfm"), 1, CString("0"));
    layout.SetReturn();
    layout.SetPage(CString("Any.gfm"), 1, CString("gap"));
    layout.SetPage(CString("Land.gfm"), 1, CString("0"));
    // The spacing showed nothing, so the landscape block could still turn the page: 11906 less two
    // margins of 567 gives 10772. The block itself stands at 567 + 283 = 850, below margin and
    // spacing.
    EXPECT_EQ(layout.m_nPageLength, -(11906 - 2 * 567));
    layout.SetEnd();
    ASSERT_EQ(layout.GetPageCount(), 3);
    EXPECT_EQ(layout.GetPage(2)->m_nOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(layout.GetPage(3)->m_nOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(Placed(3, 1).y, 567 + 283);
}

TEST_F(Layout, ABreakOnAPageThatShowsNothingLeavesNoBlankPage)
{
    // Spacing alone shows nothing: the break after it keeps the page, and
    // such a page at the end is dropped.
    layout.SetPage(CString("Report.gfm"), 1, CString("0"));
    layout.SetReturn();
    layout.SetPage(CString("Any.gfm"), 1, CString("gap"));
    // This break does nothing, so the next report block lands on page 2 below the spacing. The
    // last page holds only a gap and is dropped, which leaves two.
    layout.SetReturn();
    layout.SetPage(CString("Report.gfm"), 1, CString("0"));
    layout.SetReturn();
    layout.SetPage(CString("Any.gfm"), 1, CString("gap"));
    layout.SetEnd();
    EXPECT_EQ(layout.GetPageCount(), 2);
}

TEST_F(Layout, LandscapePageLengthIsThePaperWidth)
{
    layout.SetPage(CString("Land.gfm"), 1, CString("0"));
    EXPECT_EQ(layout.m_nPageLength, -(11906 - 2 * 567));
}

TEST(LayoutRun, BeginPrintingFailsOnlyWhileARunIsOpen)
{
    CInsAll3 layout;
    EXPECT_TRUE(layout.BeginPrinting());
    EXPECT_FALSE(layout.BeginPrinting());
    // Each successful BeginPrinting needs its EndPrinting; until then a further BeginPrinting is
    // refused, and afterwards a new run can open.
    layout.EndPrinting();
    EXPECT_TRUE(layout.BeginPrinting());
}

TEST(LayoutRun, GraphDCIsRestoredAfterTheFigure)
{
    CInsAll3 layout;
    QImage image(200, 200, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&image);
    dc.SetMapMode(MM_TWIPS);
    // The graph DC is the page's own DC, not a copy, so what a figure sets would leak into the
    // page without DeleteGraphDC. The test sets a mapping mode and a background mode that differ
    // from the earlier ones, so that the restoring shows.
    CDC* graph = layout.GetGraphDC(&dc);
    ASSERT_EQ(graph, &dc);
    graph->SetMapMode(MM_HIMETRIC);
    graph->SetBkMode(TRANSPARENT);
    layout.DeleteGraphDC();
    EXPECT_EQ(dc.GetMapMode(), MM_TWIPS);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

} // namespace

namespace {

// A text that names a slot within its words is drawn as one string with the
// slot's text where it stands, so that a formula reads whole whatever the
// widths of its characters.
TEST_F(Layout, TextWithSlotsInItsWordsIsDrawnAsOneString)
{
    values[3] = CString("z");
    layout.SetPage(CString("Formula.gfm"), 1, CString("0"));
    layout.SetEnd();
    // The message is built only when the check fails, so indexing the first error never touches an
    // empty list.
    ASSERT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
    CDCRecorder recorder;
    CDC dc;
    dc.AttachRecorder(&recorder, 1440, 1440, CSize(20000, 20000));
    dc.SetMapMode(MM_TWIPS);
    layout.DrawPage(&dc, 1, 1);
    const std::vector<DCRecord> texts = recorder.OfKind(DCRecord::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("PL = ∫(1−FL)(10−0.5z)dz"));
}

} // namespace
