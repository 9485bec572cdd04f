// Stroked text paths (halos), constant-alpha blending, the stretching mode
// and painting a region with the brush in force, on images and recorded.
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/Rgn.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage Filled(QColor colour, int w = 100, int h = 100)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Counts exact matches; blended shades at smoothed edges are left out.
int CountColour(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == colour ? 1 : 0;
    return n;
}

TEST(DCPath, TextGathersIntoPathAndStrokesAsAHalo)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CFont font;
    font.CreatePointFont(240, CString(u"MS UI Gothic"));
    dc.SelectObject(&font);
    CPen halo(PS_SOLID, 5, RGB(255, 255, 255));
    CPen* old = dc.SelectObject(&halo);
    // Stroking without a finished path fails and, as the count of records below shows, adds no
    // record.
    EXPECT_FALSE(dc.StrokePath()); // no path yet
    dc.BeginPath();
    dc.TextOut(10, 10, CString(u"N"));
    dc.EndPath();
    EXPECT_TRUE(rec.records.empty()); // gathered, not drawn
    EXPECT_TRUE(dc.StrokePath());
    EXPECT_FALSE(dc.StrokePath()); // a path strokes once
    // The halo is stroked first and the text drawn afterwards, so the glyph ends up on top of its
    // outline.
    dc.SelectObject(old);
    dc.TextOut(10, 10, CString(u"N"));
    ASSERT_EQ(rec.records.size(), 2u);
    const DCRecord& stroke = rec.records[0];
    EXPECT_EQ(stroke.kind, DCRecord::StrokePath);
    EXPECT_EQ(stroke.pen.width, 5);
    EXPECT_EQ(stroke.pen.color, RGB(255, 255, 255));
    // Stroking does not fill, so the record carries a null brush whatever brush is selected.
    EXPECT_EQ(stroke.brush.style, BS_NULL);
    EXPECT_FALSE(stroke.path.isEmpty());
    // The outline lies on the glyph the second text draws.
    EXPECT_TRUE(rec.records[1].rect.PtInRect(
        CPoint(stroke.path.boundingRect().center().toPoint().x(), stroke.path.boundingRect().center().toPoint().y())));
}

TEST(DCPath, StrokedHaloPaintsAroundTheText)
{
    QImage img = Filled(Qt::black);
    {
        CDC dc;
        dc.AttachImage(&img);
        CFont font;
        font.CreatePointFont(200, CString(u"MS UI Gothic"));
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        CPen halo(PS_SOLID, 4, RGB(255, 255, 255));
        dc.SelectObject(&halo);
        dc.BeginPath();
        dc.TextOut(20, 20, CString(u"N"));
        dc.EndPath();
        dc.StrokePath();
    }
    // The text was gathered and not drawn, so on the black image white can come from the stroke
    // alone. The bound is low because the exact number depends on the font and on smoothing.
    EXPECT_GT(CountColour(img, qRgb(255, 255, 255)), 20);
}

TEST(DCBlend, ConstantAlphaMixesSourceAndTarget)
{
    for (const int alpha : {0, 128, 255}) {
        QImage target = Filled(Qt::white, 20, 20);
        CBitmap bmp;
        // Declared after the bitmap and so destroyed before it; the bitmap is then no longer
        // selected when its own turn comes.
        CDC mem;
        mem.CreateCompatibleDC(nullptr);
        bmp.CreateCompatibleBitmap(nullptr, 20, 20);
        mem.SelectObject(&bmp);
        CBrush blue(RGB(0, 0, 255));
        CRect all(0, 0, 20, 20);
        mem.FillRect(&all, &blue);
        {
            CDC dc;
            dc.AttachImage(&target);
            BLENDFUNCTION bf;
            bf.SourceConstantAlpha = BYTE(alpha);
            EXPECT_TRUE(dc.AlphaBlend(0, 0, 20, 20, &mem, 0, 0, 20, 20, bf));
        }
        const QColor px = target.pixelColor(10, 10);
        // Blue is 255 in both the white target and the blue source, so no alpha changes it; red
        // and green carry the test. At 128 they come to about 127, and the tolerance of 2 absorbs
        // rounding.
        EXPECT_EQ(px.blue(), 255) << alpha;
        // Red and green fall with the alpha: 255 at 0, 0 at 255.
        EXPECT_NEAR(px.red(), 255 - alpha, 2) << alpha;
    }
}

TEST(DCBlend, RefusesPerPixelAlphaAndRecordsModeAndAlpha)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CBitmap bmp;
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    bmp.CreateCompatibleBitmap(nullptr, 4, 4);
    mem.SelectObject(&bmp);
    BLENDFUNCTION perPixel;
    // Asks for the source's own alpha channel, which AlphaBlend does not support here; it answers
    // false and draws nothing.
    perPixel.AlphaFormat = AC_SRC_ALPHA;
    EXPECT_FALSE(dc.AlphaBlend(0, 0, 4, 4, &mem, 0, 0, 4, 4, perPixel));
    // The setter answers the previous mode, so this also shows what a new context starts with.
    EXPECT_EQ(dc.SetStretchBltMode(COLORONCOLOR), BLACKONWHITE);
    // The answer is still the mode in force, and the record below confirms that 99 did not replace
    // it.
    EXPECT_EQ(dc.SetStretchBltMode(99), COLORONCOLOR); // unknown modes are ignored
    BLENDFUNCTION bf;
    bf.SourceConstantAlpha = 77;
    EXPECT_TRUE(dc.AlphaBlend(0, 0, 8, 8, &mem, 0, 0, 4, 4, bf));
    // A count of one shows that the refused blend left no record.
    ASSERT_EQ(rec.Count(DCRecord::Blit), 1);
    EXPECT_EQ(rec.records[0].alpha, 77);
    EXPECT_EQ(rec.records[0].stretchMode, COLORONCOLOR);
    // The record holds the target rectangle, 8 by 8, and not the 4 by 4 source.
    EXPECT_EQ(rec.records[0].rect, CRect(0, 0, 8, 8));
}

TEST(DCRegion, PaintRgnUsesTheBrushInForceNotThePen)
{
    QImage img = Filled(Qt::white, 40, 40);
    CDCRecorder rec;
    {
        CDC dc;
        dc.AttachImage(&img);
        dc.SetRecorder(&rec);
        CBrush green(RGB(0, 255, 0));
        dc.SelectObject(&green);
        // Three pixels wide and red, so an outline drawn by mistake would show up in the colour
        // count.
        CPen red(PS_SOLID, 3, RGB(255, 0, 0));
        dc.SelectObject(&red);
        CRgn rgn;
        rgn.CreateRectRgn(5, 5, 15, 15);
        EXPECT_TRUE(dc.PaintRgn(&rgn));
        // This region was never created, so painting it fails, and the single FillRegion record
        // below shows that nothing was recorded for it.
        CRgn never;
        EXPECT_FALSE(dc.PaintRgn(&never));
    }
    // The region runs from 5 to 15 without its right and bottom edges: 10 by 10 pixels, 100 in
    // all.
    EXPECT_EQ(CountColour(img, qRgb(0, 255, 0)), 100);
    EXPECT_EQ(CountColour(img, qRgb(255, 0, 0)), 0);
    ASSERT_EQ(rec.Count(DCRecord::FillRegion), 1);
    EXPECT_EQ(rec.records[0].brush.color, RGB(0, 255, 0));
}

} // namespace
