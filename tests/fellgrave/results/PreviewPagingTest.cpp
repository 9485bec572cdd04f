// The print preview's paging, zoom and scrolling, and the mapping that
// fits a page into the page area.
#include "dialogs/countermeasure/PreviewPaging.h"
#include "framework/WinUser.h"

#include <gtest/gtest.h>

TEST(PreviewPaging, OnePageLeavesNothingToTurn)
{
    CPreviewPaging p;
    p.SetPageCount(1);
    EXPECT_FALSE(p.CanNext());
    EXPECT_FALSE(p.CanPrev());
    EXPECT_FALSE(p.Next());
    for (int typed : {0, 2, -1, int(0x80000000)})
        EXPECT_FALSE(p.GoTo(typed)) << typed;
    EXPECT_EQ(p.Page(), 1);

    p.SetPageCount(4);
    EXPECT_TRUE(p.GoTo(4));
    EXPECT_FALSE(p.CanNext());
    EXPECT_TRUE(p.Prev());
    EXPECT_EQ(p.Page(), 3);
}

TEST(PreviewPaging, ZoomStepsAndScrollRanges)
{
    CPreviewPaging p;
    p.SetPageCount(2);
    // At 1.0 there is nothing to scroll.
    EXPECT_EQ(p.ScrollMax(), 0);
    p.Scroll(true, SB_PAGEDOWN, 0);
    EXPECT_EQ(p.HPos(), 0);
    EXPECT_FALSE(p.ZoomOut());

    const struct
    {
        int zoom;
        int max;
    } steps[] = {{1, 2}, {2, 4}};
    for (const auto& s : steps) {
        EXPECT_TRUE(p.ZoomIn());
        EXPECT_EQ(p.ZoomIndex(), s.zoom);
        EXPECT_EQ(p.ScrollMax(), s.max);
    }
    EXPECT_FALSE(p.ZoomIn());
    EXPECT_FALSE(p.CanZoomIn());

    // Lines by 1, pages by 2, the thumb where it is put, all within range.
    p.Scroll(true, SB_LINEDOWN, 0);
    p.Scroll(false, SB_PAGEDOWN, 0);
    p.Scroll(false, SB_PAGEDOWN, 0);
    p.Scroll(false, SB_PAGEDOWN, 0);
    EXPECT_EQ(p.HPos(), 1);
    EXPECT_EQ(p.VPos(), 4);
    p.Scroll(true, SB_THUMBTRACK, 3);
    EXPECT_EQ(p.HPos(), 3);
    p.Scroll(true, SB_ENDSCROLL, 0);
    EXPECT_EQ(p.HPos(), 3);
    // Zooming out clamps the positions to the smaller range.
    EXPECT_TRUE(p.ZoomOut());
    EXPECT_EQ(p.HPos(), 2);
    EXPECT_EQ(p.VPos(), 2);

    // Clicks on the page cycle the zoom back to 1.0.
    p.CycleZoom();
    p.CycleZoom();
    EXPECT_EQ(p.ZoomIndex(), 0);
    EXPECT_EQ(p.HPos(), 0);
}

TEST(PreviewPaging, ThePageFitsTheAreaWithItsMargin)
{
    // A4 portrait in twips into a 600 x 600 area at (10, 40).
    const CSize a4(11906, -16838);
    const CRect area(10, 40, 610, 640);
    CPreviewPaging p;
    p.SetPageCount(1);
    const CPreviewPaging::Mapping whole = p.MapPage(a4, area);
    EXPECT_EQ(whole.windowOrg, CPoint(-3027, 1420));
    EXPECT_EQ(whole.windowExt, CSize(17400, 17438));
    EXPECT_EQ(whole.viewportExt, CSize(600, -600));

    // At 1.5, scrolled one step right and two down: a quarter of the
    // zoomed page per step.
    p.ZoomIn();
    p.SetScroll(1, 2);
    const CPreviewPaging::Mapping zoomed = p.MapPage(a4, area);
    EXPECT_EQ(zoomed.windowOrg, CPoint(73, -4592));
    EXPECT_EQ(zoomed.windowExt, CSize(11400, 11825));
}

TEST(PreviewPaging, TruncationForgivesAHairBelowAWholeNumber)
{
    EXPECT_EQ(TruncNudged(1.99999), 1);
    EXPECT_EQ(TruncNudged(2.0 - 1e-15), 2);
    EXPECT_EQ(TruncNudged(-2.0 + 1e-15), -2);
    EXPECT_EQ(TruncNudged(-7.6), -7);
}
