// Drawing on a QImage: the ink lands where the mapping says, text anchors,
// clipping, turned text, hatches, arcs and rubber bands.
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/Rgn.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// RGB32 has no transparency, so pixels compare directly with qRgb values. The resolution is stored
// per metre: 3780 * 0.0254 is 96.01, which the context reports as 96.
QImage WhiteImage(int w = 200, int h = 200)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(3780); // 96 dpi
    img.setDotsPerMeterY(3780);
    return img;
}

// Any shade other than pure white counts, so the grey edge pixels of smoothed text are ink too.
// The point must lie inside the image.
bool Ink(const QImage& img, int x, int y) { return img.pixel(x, y) != qRgb(255, 255, 255); }

// Bounding box of every pixel that is not white; null when there is none.
QRect InkBox(const QImage& img)
{
    // A null rectangle united with another gives the other one, so the first ink pixel sets the
    // box and no starting value is needed.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Ink(img, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The caller owns the font and must keep it alive while it is selected. A negative height asks for
// a character height, a positive one for the height of the whole cell; the escapement is in tenths
// of a degree.
void SelectFont(CDC& dc, CFont& font, int height, int escapement = 0)
{
    font.CreateFont(height, 0, escapement, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, CString(u"ＭＳ ゴシック"));
    dc.SelectObject(&font);
}

TEST(DCImage, RectangleInkFollowsTheMetricMapping)
{
    QImage img = WhiteImage();
    {
        // The context lives in a block of its own, so it is finished with the image before the
        // pixels are read.
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&img));
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
        dc.SetMapMode(MM_HIMETRIC);
        dc.SetViewportOrg(0, 200); // y up from the bottom edge
        CBrush black(RGB(0, 0, 0));
        dc.SelectObject(&black);
        // One inch square from the logical origin: device x 0..95, y 104..199.
        dc.Rectangle(0, 2540, 2540, 0);
    }
    // 2540 units are 96 pixels, so the edges fall on x 0 and 96 and on y 200 - 96 = 104 and 200.
    // The right and bottom edges are not painted, which leaves 95 and 199 as the last ink.
    EXPECT_EQ(InkBox(img), QRect(QPoint(0, 104), QPoint(95, 199)));
}

TEST(DCImage, FillRectExcludesRightAndBottomEdges)
{
    QImage img = WhiteImage(20, 20);
    {
        CDC dc;
        dc.AttachImage(&img);
        CBrush red(RGB(255, 0, 0));
        // Covers x 2 to 11 and y 3 to 7. The checks below take the first and last painted pixels
        // and the neighbours just outside.
        CRect r(2, 3, 12, 8);
        dc.FillRect(&r, &red);
        CRect frame(14, 14, 18, 18);
        dc.FrameRect(&frame, &red);
    }
    EXPECT_EQ(img.pixel(2, 3), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(11, 7), qRgb(255, 0, 0));
    EXPECT_FALSE(Ink(img, 12, 7));
    EXPECT_FALSE(Ink(img, 11, 8));
    // A frame is one pixel wide, inside the rectangle.
    EXPECT_TRUE(Ink(img, 14, 14));
    EXPECT_TRUE(Ink(img, 17, 17));
    EXPECT_FALSE(Ink(img, 15, 15));
    EXPECT_FALSE(Ink(img, 18, 18));
}

// One text alignment with the place where the anchor should then lie, horizontally and vertically,
// relative to the ink.
struct AnchorCase
{
    UINT align;
    // Where the anchor (100, 100) lies in the ink box of "HHHH".
    enum { Left, Centre, Right } h;
    enum { Top, Baseline } v;
};

TEST(DCImage, TextAlignmentAnchors)
{
    const AnchorCase cases[] = {
        {TA_LEFT | TA_TOP, AnchorCase::Left, AnchorCase::Top},
        {TA_CENTER | TA_BASELINE, AnchorCase::Centre, AnchorCase::Baseline},
        {TA_RIGHT | TA_BASELINE, AnchorCase::Right, AnchorCase::Baseline},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh image, since ink left from another alignment would widen the box.
        QImage img = WhiteImage();
        {
            CDC dc;
            dc.AttachImage(&img);
            dc.SetBkMode(TRANSPARENT);
            CFont font;
            SelectFont(dc, font, -24);
            dc.SetTextAlign(c.align);
            dc.TextOut(100, 100, CString("HHHH"));
        }
        const QRect ink = InkBox(img);
        ASSERT_FALSE(ink.isNull()) << c.align;
        switch (c.h) {
        case AnchorCase::Left:
            // The tolerance allows for the blank margin that a glyph has beside its strokes.
            EXPECT_NEAR(ink.left(), 100, 3) << c.align;
            break;
        case AnchorCase::Centre:
            EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 100, 2) << c.align;
            break;
        case AnchorCase::Right:
            EXPECT_NEAR(ink.right(), 100, 3) << c.align;
            break;
        }
        if (c.v == AnchorCase::Baseline) {
            // Capitals stand on the baseline.
            EXPECT_NEAR(ink.bottom(), 99, 1) << c.align;
        } else {
            // Below the top of the cell by the internal leading at most.
            EXPECT_GE(ink.top(), 100) << c.align;
            EXPECT_LE(ink.top(), 110) << c.align;
        }
    }
}

TEST(DCImage, OpaqueTextFillsItsCellWithTheBackground)
{
    QImage img = WhiteImage();
    // The recorder runs alongside the image and notes the text cell, so the test needs no
    // knowledge of the font's metrics.
    CDCRecorder rec;
    {
        CDC dc;
        dc.AttachImage(&img);
        dc.SetRecorder(&rec);
        CFont font;
        SelectFont(dc, font, -20);
        // The background mode is left as it starts, which is opaque; the other text tests switch
        // it to TRANSPARENT to get the bare glyphs.
        dc.SetBkColor(RGB(0, 0, 255));
        dc.TextOut(10, 10, CString("a b"));
    }
    ASSERT_EQ(rec.Count(DCRecord::Text), 1);
    const CRect cell = rec.records[0].rect;
    // One pixel in from the corner is inside the cell but clear of the letters. In the default
    // mapping, logical and device points are the same, so the recorded rectangle indexes the image
    // directly.
    EXPECT_EQ(img.pixel(cell.left + 1, cell.top + 1), qRgb(0, 0, 255));
    EXPECT_NEAR(cell.Height(), 20, 2);
}

TEST(DCImage, EscapementOf900DrawsUpwards)
{
    QImage img = WhiteImage();
    {
        CDC dc;
        dc.AttachImage(&img);
        dc.SetBkMode(TRANSPARENT);
        CFont font;
        SelectFont(dc, font, -20, 900);
        dc.SetTextAlign(TA_LEFT | TA_BASELINE);
        dc.TextOut(100, 150, CString("WWWWW"));
    }
    const QRect ink = InkBox(img);
    ASSERT_FALSE(ink.isNull());
    // Five letters side by side are much wider than high, so a tall box shows that the whole line
    // was turned and not just moved.
    EXPECT_GT(ink.height(), 2 * ink.width());
    // The text runs up from the anchor; its baseline is on the right.
    EXPECT_LE(ink.bottom(), 150);
    // Half-width letters of a 20-pixel face advance about 10 pixels each, 50 in all; 60 leaves
    // some slack.
    EXPECT_GE(ink.top(), 150 - 60);
    EXPECT_LE(ink.right(), 100);
    EXPECT_GE(ink.left(), 100 - 20);
}

TEST(DCImage, ClipRegionCutsDrawing)
{
    QImage img = WhiteImage(100, 100);
    {
        CDC dc;
        dc.AttachImage(&img);
        CRgn clip;
        clip.CreateEllipticRgn(0, 0, 100, 100);
        dc.SelectClipRgn(&clip);
        // Comes after SelectClipRgn, because selecting a region replaces the clip while this call
        // narrows the one in force. What remains is the left half of the ellipse.
        dc.IntersectClipRect(0, 0, 50, 100);
        CBrush black(RGB(0, 0, 0));
        CRect all(0, 0, 100, 100);
        dc.FillRect(&all, &black);
    }
    // This point lies in both shapes. Each of the next two lies in just one of them, so a clip
    // that was dropped would show.
    EXPECT_TRUE(Ink(img, 25, 50));
    EXPECT_FALSE(Ink(img, 75, 50)); // outside the clip rectangle
    EXPECT_FALSE(Ink(img, 2, 2)); // outside the ellipse
}

TEST(DCImage, DiagonalHatchesLeanTheWayTheirNamesSay)
{
    // Backward diagonal rises to the right (////), forward falls (\\\\).
    for (int hatch : {HS_BDIAGONAL, HS_FDIAGONAL}) {
        QImage img = WhiteImage(32, 32);
        {
            CDC dc;
            dc.AttachImage(&img);
            dc.SetBkMode(TRANSPARENT);
            CBrush brush(hatch, RGB(0, 0, 0));
            CRect r(0, 0, 32, 32);
            dc.FillRect(&r, &brush);
        }
        int rising = 0, falling = 0;
        // The outermost pixels are skipped so that the neighbours at x + 1, y - 1 and y + 1 stay
        // inside the image.
        for (int y = 1; y < 31; ++y)
            for (int x = 1; x < 31; ++x)
                if (Ink(img, x, y)) {
                    rising += Ink(img, x + 1, y - 1) ? 1 : 0;
                    falling += Ink(img, x + 1, y + 1) ? 1 : 0;
                }
        // Counts diagonal neighbours: a //// line has ink up and to the right of its pixels. The +
        // 1 keeps the threshold at 10 when the other direction has no hits, so an empty image
        // fails.
        if (hatch == HS_BDIAGONAL)
            EXPECT_GT(rising, 10 * (falling + 1));
        else
            EXPECT_GT(falling, 10 * (rising + 1));
    }
}

TEST(DCImage, ArcFromLeftToRightRunsCounterClockwiseThroughTheBottom)
{
    // The same visual arc in a y-down and a y-up mapping.
    for (int mode : {MM_TEXT, MM_HIMETRIC}) {
        QImage img = WhiteImage();
        {
            CDC dc;
            dc.AttachImage(&img);
            dc.SetMapMode(mode);
            CPoint c(100, 100);
            // Starting from device points makes the expected ink equal in both modes. In
            // MM_HIMETRIC the centre gets a negative y, while the radius, converted as a size,
            // stays positive.
            dc.DPtoLP(&c);
            CSize r(50, 50);
            dc.DPtoLP(&r);
            // With y up, the smaller y is the lower edge on the image, so the box is upside down
            // there; the arc must come out the same.
            CRect box(c.x - r.cx, c.y - r.cy, c.x + r.cx, c.y + r.cy);
            CPoint left(c.x - r.cx, c.y), right(c.x + r.cx, c.y);
            dc.Arc(&box, left, right);
        }
        const QRect ink = InkBox(img);
        ASSERT_FALSE(ink.isNull()) << mode;
        // The upper half of the circle would reach up to y 50, so ink starting near the centre
        // line at 100 shows that the lower half was drawn.
        EXPECT_GE(ink.top(), 97) << mode;
        EXPECT_NEAR(ink.bottom(), 149, 2) << mode;
        EXPECT_NEAR(ink.width(), 100, 2) << mode;
    }
}

TEST(DCImage, NotXorPenDrawnTwiceLeavesNoTrace)
{
    QImage img = WhiteImage(50, 50);
    // Not in a block of its own, because the image is examined between the two passes; Detach ends
    // the drawing before the last look.
    CDC dc;
    dc.AttachImage(&img);
    CPen pen(PS_SOLID, 1, RGB(128, 128, 128));
    dc.SelectObject(&pen);
    // Without a fill, the rectangle touches the image with its outline alone.
    dc.SelectStockObject(NULL_BRUSH);
    dc.SetROP2(R2_NOTXORPEN);
    auto band = [&] {
        dc.MoveTo(5, 5);
        dc.LineTo(40, 30);
        dc.Rectangle(10, 10, 30, 30);
    };
    band();
    // The mode stores NOT (pen XOR target). On white that is NOT (128 XOR 255) = 128, and the
    // second pass gives NOT (128 XOR 128) = 255, which is white again. The point lies on the
    // rectangle's top edge, away from the line, so it is drawn once per pass.
    EXPECT_EQ(img.pixel(20, 10), qRgb(128, 128, 128));
    band();
    dc.Detach();
    EXPECT_TRUE(InkBox(img).isNull());
}

TEST(DCImage, MemoryBitmapStretchesOntoTheTarget)
{
    QImage img = WhiteImage(60, 60);
    CDC dc;
    dc.AttachImage(&img);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dc, 10, 10));
    // The earlier bitmap is kept so that it can be selected again before bmp is destroyed, which
    // happens before mem goes.
    CBitmap* old = mem.SelectObject(&bmp);
    ASSERT_NE(old, nullptr);
    CBrush red(RGB(255, 0, 0));
    CRect left(0, 0, 5, 10);
    // Paints the left five columns. The rest is not touched, and the checks expect it to be white.
    mem.FillRect(&left, &red);

    EXPECT_TRUE(dc.BitBlt(0, 0, 10, 10, &mem, 0, 0, SRCCOPY));
    // Enlarges four times: the five red columns become x 20 to 39, so (39, 59) is the last red
    // pixel and (40, 20) the first white one.
    EXPECT_TRUE(dc.StretchBlt(20, 20, 40, 40, &mem, 0, 0, 10, 10, SRCCOPY));
    EXPECT_EQ(mem.SelectObject(old), &bmp);
    dc.Detach();

    EXPECT_EQ(img.pixel(4, 9), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(5, 9), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(39, 59), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(40, 20), qRgb(255, 255, 255));
}

TEST(DCImage, BitmapsBeyondTheMemoryLimitAreRefused)
{
    // The limit is shared by all bitmaps, so it is saved here and put back at the end. The checks
    // between are EXPECT and not ASSERT, which would leave early and skip that.
    const long long limit = GetBitmapByteLimit();
    // 40000 bytes at four per pixel: 100 by 100 fits exactly and is allowed, while 101 by 100
    // needs 40400 and is refused.
    SetBitmapByteLimit(100 * 100 * 4);
    CBitmap small, large;
    EXPECT_TRUE(small.CreateCompatibleBitmap(nullptr, 100, 100));
    EXPECT_FALSE(large.CreateCompatibleBitmap(nullptr, 101, 100));
    EXPECT_FALSE(large.CreateCompatibleBitmap(nullptr, 0, 10));
    SetBitmapByteLimit(limit);
}

TEST(DCImage, BitmapDestroyedWhileSelectedStopsTheDrawing)
{
    // Outlives the bitmap on purpose: the inner block destroys bmp while it is still selected
    // here.
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    {
        CBitmap bmp;
        bmp.CreateCompatibleBitmap(&mem, 8, 8);
        mem.SelectObject(&bmp);
        EXPECT_FALSE(bmp.DeleteObject()); // selected: refused
    }
    // Nothing to draw into any more; drawing is harmless.
    EXPECT_TRUE(mem.Rectangle(0, 0, 5, 5));
}

} // namespace
