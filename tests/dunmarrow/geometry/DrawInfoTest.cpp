// The plan-map transform: conversions, and the screen, print and Word passes.
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "geometry/DrawInfo.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A screen pass at the given resolution over an 800 x 600 client area.
struct ScreenPass
{
    // The context, rectangle, world origin and scale are set before BeginDraw, which works out the
    // pixel origin and resolution from them. The scale counts metres per millimetre on paper.
    CDCRecorder rec;
    CDC dc;
    CDrawInfo info;

    explicit ScreenPass(int dpi, double scale = 25, double ox = 1000, double oy = 2000)
    {
        dc.AttachRecorder(&rec, dpi, dpi, CSize(800, 600));
        info._drawDC = &dc;
        info._rect = CRect(0, 0, 800, 600);
        info._originLX = ox;
        info._originLY = oy;
        info._scale = scale;
        info.BeginDraw();
    }
};

TEST(DrawInfo, ConversionsAt96Dpi)
{
    ScreenPass p(96);
    const CDrawInfo& d = p.info;
    // The world origin (1000, 2000) falls on the centre of the 800 x 600 area.
    EXPECT_EQ(d._originD, CPoint(400, 300));
    EXPECT_EQ(d._dpiX, 96);

    // 96 dpi is 3.78 pixels per millimetre. 25 m at scale 25 is 1 mm, so 3.78 rounds to 4, added
    // along x and subtracted along y because pixels run downwards. ConvH and ConvV take paper
    // millimetres and skip the scale: 2 mm is 7.56, so 8. Nine points are 9 * 96 / 72 = 12 pixels.
    const struct
    {
        const char* what;
        int got;
        int expected;
    } ints[] = {
        {"ConvX", d.ConvX(1025), 404},
        {"ConvY", d.ConvY(2025), 296},
        {"ConvDX", d.ConvDX(25), 4},
        {"ConvDY", d.ConvDY(25), -4},
        {"ConvH", d.ConvH(2), 8},
        {"ConvV", d.ConvV(2), -8},
        {"FontPoint", d.FontPoint(9), 12},
        {"SignY", d.SignY(12), -12},
        {"ConvX left", d.ConvX(975), 396},
    };
    for (const auto& c : ints)
        EXPECT_EQ(c.got, c.expected) << c.what;

    // The way back starts from whole pixels, so it does not return 1025: 4 pixels are 1.0583 mm,
    // or 26.458 m at scale 25.
    EXPECT_NEAR(d.ReconvX(404), 1026.458, 1e-3);
    EXPECT_NEAR(d.ReconvY(296), 2026.458, 1e-3);
    EXPECT_NEAR(d.ReconvDX(4), 26.458, 1e-3);
    EXPECT_NEAR(d.ReconvDY(-4), 26.458, 1e-3);
    EXPECT_NEAR(d.ReconvH(8), 2.1167, 1e-4);
    EXPECT_NEAR(d.ReconvV(-8), 2.1167, 1e-4);
    EXPECT_DOUBLE_EQ(d.CadFontSize(10), 3.5);
    // The Cad coordinates are plain offsets from the world origin, without scale or rounding, and
    // y keeps pointing up.
    EXPECT_DOUBLE_EQ(d.CadX(1025), 25);
    EXPECT_DOUBLE_EQ(d.CadY(1990), -10);
}

TEST(DrawInfo, HalvesRoundAwayFromZero)
{
    // 254 dpi is 10 pixels per millimetre; at scale 1 a quarter metre is 2.5 px.
    ScreenPass p(254, 1, 0, 0);
    EXPECT_EQ(p.info.ConvX(0.25), 400 + 3);
    // The offset is rounded before the origin is added: -2.5 becomes -3 and gives 397, whereas
    // rounding the sum 397.5 would give 398.
    EXPECT_EQ(p.info.ConvX(-0.25), 400 - 3);
    EXPECT_EQ(p.info.ConvY(0.25), 300 - 3);
    EXPECT_EQ(p.info.ConvDX(-0.25), -3);
}

TEST(DrawInfo, ScreenPassWithoutContextChangesNothing)
{
    ScreenPass p(96);
    CDrawInfo info = p.info;
    info._drawDC = nullptr;
    info._rect = CRect(0, 0, 100, 100);
    info.BeginDraw();
    // The new rectangle would have put the centre at (50, 50). Without a context BeginDraw leaves
    // the earlier transform in place.
    EXPECT_EQ(info._originD, CPoint(400, 300));
    EXPECT_EQ(info.ConvX(1025), 404);
}

TEST(DrawInfo, ScreenPassClipsAndEndDrawKeepsTheOwnersBitmap)
{
    CDCRecorder rec;
    CDC screen;
    screen.AttachRecorder(&rec, 120, 120);
    CDC mem;
    mem.CreateCompatibleDC(&screen);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&mem, 300, 200);
    // The test owns this bitmap and its selection; the pass only borrows the context.
    CBitmap* old = mem.SelectObject(&bmp);
    mem.SetRecorder(&rec);

    CDrawInfo info;
    info._drawDC = &mem;
    info._rect = CRect(10, 10, 210, 110);
    info.BeginDraw();
    EXPECT_EQ(info._dpiX, 120);
    EXPECT_EQ(info._originD, CPoint(110, 60));
    info._drawDC->MoveTo(0, 0);
    // The line runs past the rectangle on both sides, but the clip recorded with it is just the
    // 200 x 100 pixels of the pass.
    info._drawDC->LineTo(300, 200);
    info.EndDraw();

    EXPECT_EQ(info._drawDC, nullptr);
    ASSERT_EQ(rec.records.size(), 1u);
    EXPECT_EQ(rec.records[0].clip.boundingRect(), QRect(10, 10, 200, 100));
    // SelectObject returns what was selected until now, which shows that EndDraw did not swap the
    // bitmap out. It also frees the bitmap before it is destroyed, which happens ahead of mem.
    EXPECT_EQ(mem.SelectObject(old), &bmp);
}

// A print target: 600 dpi in twips, a frame of 100 x 80 mm.
struct PrintPass
{
    // There are 1440 twips to the inch, so 100 mm is 5669 and 80 mm is 4535, negative because y
    // runs upwards in this mapping mode. BeginDraw is left to the test.
    CDCRecorder rec;
    CDC target;
    CDrawInfo info;

    PrintPass()
    {
        target.AttachRecorder(&rec, 600, 600, CSize(4000, 6000));
        target.SetMapMode(MM_TWIPS);
        info.ModePrint();
        info._targetDC = &target;
        info._logicalRect = CRect(0, 0, 5669, -4535);
        info._originLX = 0;
        info._originLY = 0;
        info._scale = 1;
    }
};

TEST(DrawInfo, PrintRendersAt600DpiAndStepsDownWhenTheBitmapFails)
{
    const long long limit = GetBitmapByteLimit();
    // At four bytes a pixel, 2362 x 1890 needs 17.9 million bytes and does not fit in 15 million,
    // while 2125 x 1701 needs 14.5 million and does. The smaller sizes are the 600 dpi size times
    // dpi / 600, cut to whole pixels: 2362 * 0.9 = 2125.8 gives 2125. With a limit of one byte
    // nothing fits, and the steps end at 180 dpi without a bitmap.
    const struct
    {
        long long bytes;
        int dpi;
        CRect rect;
        bool bitmap;
    } cases[] = {
        {limit, 600, CRect(0, 0, 2362, 1890), true},
        {15'000'000, 540, CRect(0, 0, 2125, 1701), true},
        {1, 180, CRect(0, 0, 708, 567), false},
    };
    for (const auto& c : cases) {
        SetBitmapByteLimit(c.bytes);
        PrintPass p;
        p.info.BeginDraw();
        EXPECT_EQ(p.info._dpiX, c.dpi);
        EXPECT_EQ(p.info._rect, c.rect);
        EXPECT_DOUBLE_EQ(p.info._ratioX, 600.0 / c.dpi);
        EXPECT_EQ(p.info._oldBitmap != nullptr, c.bitmap);
        // Even when no bitmap could be made there is a context to draw on, and it is not the
        // target itself.
        ASSERT_NE(p.info._drawDC, nullptr);
        EXPECT_NE(p.info._drawDC, &p.target);
        EXPECT_EQ(p.info._originD, c.rect.CenterPoint());

        p.info.EndDraw();
        EXPECT_EQ(p.info._targetDC, nullptr);
        EXPECT_EQ(p.info._drawDC, nullptr);
        EXPECT_EQ(p.info._bitmap, nullptr);
        EXPECT_EQ(p.target.GetMapMode(), MM_TWIPS);
        // The raster is stretched onto the frame; without one nothing lands.
        EXPECT_EQ(p.rec.Count(DCRecord::Blit), c.bitmap ? 1 : 0);
        if (c.bitmap) {
            // The target is a 600 dpi device, so the frame measures the same there whatever
            // resolution the figure was rendered at.
            EXPECT_EQ(p.rec.records.back().rect, CRect(0, 0, 2362, 1890));
        }
    }
    SetBitmapByteLimit(limit);
}

TEST(DrawInfo, PrintedFigureLandsInTheFrameOnThePage)
{
    // A 96 dpi page image; the figure is rendered at 600 dpi and scaled down.
    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    CDC target;
    target.AttachImage(&page, 96, 96);
    target.SetMapMode(MM_TWIPS);
    target.SetViewportOrg(0, 0);

    CDrawInfo info;
    info.ModePrint();
    info._targetDC = &target;
    info._logicalRect = CRect(1440, -1440, 4320, -4320); // (96, 96) to (288, 288) px
    info._scale = 1;
    info.BeginDraw();
    // A world square of 10 m at the centre: 10 mm on paper.
    CBrush black(RGB(0, 0, 0));
    CBrush* old = info._drawDC->SelectObject(&black);
    // World y runs up, so (-5, 5) is the upper left corner in pixels.
    const CPoint a = info.ConvXY(-5, 5);
    const CPoint b = info.ConvXY(5, -5);
    info._drawDC->Rectangle(a.x, a.y, b.x, b.y);
    // The brush is taken out while the drawing context still exists, since EndDraw ends the pass
    // and the brush is local.
    info._drawDC->SelectObject(old);
    info.EndDraw();
    target.Detach();

    // Centre of the frame is (192, 192); 10 mm at 96 dpi is 37.8 px.
    EXPECT_EQ(page.pixel(192, 192), qRgb(0, 0, 0));
    // Half the square is 18.9 pixels. The probes at 17 and 21 stay about two pixels clear of the
    // edge, where scaling down may mix black and white.
    EXPECT_EQ(page.pixel(192 - 17, 192 + 17), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(192 - 21, 192), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(192, 192 + 21), qRgb(255, 255, 255));
}

TEST(DrawInfo, WordPictureUses108DpiInPixelMapping)
{
    CDCRecorder rec;
    CDC target;
    target.AttachRecorder(&rec, 96, 96);
    target.SetMapMode(MM_TWIPS);
    CDrawInfo info;
    info.ModeWord();
    info._targetDC = &target;
    info._logicalRect = CRect(0, 0, 5760, -4320);
    info.BeginDraw();

    EXPECT_TRUE(info.IsWord());
    EXPECT_EQ(info._drawDC, &target);
    // The frame shrinks by 50 twips on each side. At 15 twips to a pixel of the 96 dpi target, 50
    // becomes 3 and 5710 becomes 381.
    EXPECT_EQ(info._logicalRect, CRect(50, -50, 5710, -4270));
    EXPECT_EQ(info._rect, CRect(3, 3, 381, 285));
    EXPECT_EQ(target.GetMapMode(), MM_TEXT);
    // Only the drawing scale uses 108 dpi, or 108 / 25.4 = 4.252 pixels per millimetre; the
    // rectangle above stays in the target's own pixels.
    EXPECT_EQ(info._dpiX, 108);
    EXPECT_NEAR(info._pxPerMmX, 4.2520, 1e-4);

    info.EndDraw();
    EXPECT_EQ(target.GetMapMode(), MM_TWIPS);
    EXPECT_EQ(info._drawDC, nullptr);
}

} // namespace
