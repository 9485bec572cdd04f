// Objects, saved states, fonts and targets of the device context.
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/Rgn.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

TEST(DCState, SelectObjectReturnsThePreviousObject)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    CPen blue(PS_DASH, 0, RGB(0, 0, 255));
    // Selecting hands back the object that was in force. Code that selects its own local pen keeps
    // this pointer and selects it again before the pen is destroyed.
    CPen* first = dc.SelectObject(&red);
    ASSERT_NE(first, nullptr); // the context's own black pen
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    EXPECT_EQ(dc.SelectObject(first), &blue);
    dc.LineTo(10, 0);
    // Back on the default pen. The record holds the pen as drawn, in device pixels.
    EXPECT_EQ(rec.records.back().pen, (DCPen {PS_SOLID, 1, RGB(0, 0, 0)}));

    CBrush hatch(HS_CROSS, RGB(1, 2, 3));
    CBrush* oldBrush = dc.SelectObject(&hatch);
    dc.Rectangle(0, 0, 5, 5);
    // The record's fields are style, hatch and colour; a solid brush has 0 for the hatch.
    EXPECT_EQ(rec.records.back().brush, (DCBrush {BS_HATCHED, HS_CROSS, RGB(1, 2, 3)}));
    dc.SelectObject(oldBrush);
    dc.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(rec.records.back().brush, (DCBrush {BS_SOLID, 0, RGB(255, 255, 255)}));

    // An object that was never created is not selected.
    CPen unmade;
    EXPECT_EQ(dc.SelectObject(&unmade), nullptr);
    // A bitmap goes only into a memory context.
    CBitmap bmp;
    // The bitmap itself is valid, so the refusal below is due to the kind of context and not to a
    // failed creation.
    bmp.CreateCompatibleBitmap(&dc, 4, 4);
    EXPECT_EQ(dc.SelectObject(&bmp), nullptr);
}

TEST(DCState, PenWidthIsInLogicalUnits)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96);
    dc.SetMapMode(MM_HIMETRIC);
    CPen wide(PS_SOLID, 254, 0); // 0.1 inch
    CPen thin(PS_DOT, 0, 0);
    dc.SelectObject(&wide);
    dc.LineTo(1000, 0);
    dc.SelectObject(&thin);
    dc.LineTo(0, 0);
    // 254 units at 2540 per inch and 96 dpi are 9.6 pixels, rounded to 10. A width of 0 means the
    // thinnest line and is recorded as 1 in any mapping.
    EXPECT_EQ(rec.records[0].pen.width, 10);
    EXPECT_EQ(rec.records[1].pen, (DCPen {PS_DOT, 1, 0}));
}

TEST(DCState, RestoreDCBringsBackMappingObjectsAndClip)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    // The answer is the level of the saved state, counted from 1; RestoreDC takes it to return to
    // exactly this state.
    const int saved = dc.SaveDC();
    EXPECT_EQ(saved, 1);
    dc.SetMapMode(MM_TWIPS);
    dc.SelectObject(&red);
    dc.SetTextAlign(TA_BASELINE | TA_CENTER);
    // MM_TWIPS has y pointing up, so the area below the origin has negative y values.
    dc.IntersectClipRect(0, 0, 10, -10);
    dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);

    // -1 means the most recent save, so just the background mode is undone; the mapping set before
    // that save stays.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetMapMode(), MM_TWIPS);
    // Goes back to the first save and takes with it the mapping, pen, alignment and clip changed
    // since.
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetTextAlign(), UINT(TA_LEFT | TA_TOP));
    dc.LineTo(5, 5);
    EXPECT_FALSE(rec.records.back().clipped);
    EXPECT_EQ(rec.records.back().pen.color, RGB(0, 0, 0));
    // Nothing left to restore.
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(DCState, FacesMapToTheInstalledJapaneseFonts)
{
    // Full-width and ASCII spellings of a face must lead to the same family, and an empty name
    // falls back to the proportional gothic.
    const struct
    {
        const char16_t* face;
        const char* family;
    } cases[] = {
        {u"ＭＳ ゴシック", "IPAGothic"},
        {u"MS Gothic", "IPAGothic"},
        {u"ＭＳ 明朝", "IPAMincho"},
        {u"ＭＳ Ｐゴシック", "IPAPGothic"},
        {u"MS UI Gothic", "IPAPGothic"},
        {u"", "IPAPGothic"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontFamilyFor(CString(c.face)), QString::fromLatin1(c.family))
            << QString::fromUtf16(c.face).toStdString();

    // The family is really there: text is not drawn in a fallback font.
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CFont font;
    font.CreateFont(-20, 0, 0, 0, FW_BOLD, 1, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FIXED_PITCH, CString(u"ＭＳ 明朝"));
    dc.SelectObject(&font);
    dc.TextOut(0, 0, CString(u"地層"));
    // QFont holds the request, while QFontInfo tells which font was really found; comparing the
    // request alone would pass even when the font is not installed.
    const QFont& f = rec.records.back().font;
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(f.pixelSize(), 20);
    EXPECT_TRUE(f.italic());
}

TEST(DCState, FontHeightSignAndMappingGiveThePixelSize)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec, 96, 96);
    dc.SetMapMode(MM_HIMETRIC);
    CFont chars, cell;
    // 5 mm of character height at 96 dpi: 18.9 pixels.
    chars.CreateFont(-500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CString(u"ＭＳ ゴシック"));
    // The same height with the opposite sign, so any difference between the two records comes from
    // the sign.
    cell.CreateFont(500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CString(u"ＭＳ ゴシック"));
    dc.SelectObject(&chars);
    dc.TextOut(0, 0, CString("A"));
    // Measured while the first font is still selected; after the next SelectObject it would
    // describe the other one.
    const CSize extent = dc.GetTextExtent(CString("AAAA"));
    dc.SelectObject(&cell);
    dc.TextOut(0, 0, CString("A"));
    EXPECT_EQ(rec.records[0].font.pixelSize(), 19);
    // A positive height is the whole cell, so the characters are no larger.
    EXPECT_LE(rec.records[1].font.pixelSize(), 19);
    // Here the 19 pixels apply to the whole cell, so the recorded text rectangle has about that
    // height.
    EXPECT_NEAR(rec.records[1].rect.Height(), 19, 1);
    // Extents come back in logical units: four half-width characters of a
    // fixed-pitch face are two character heights wide.
    EXPECT_NEAR(extent.cx, 1000, 60);
    EXPECT_GT(extent.cy, 450);
}

// One figure with every kind of primitive.
void DrawFigure(CDC& dc)
{
    // Set first, because the extents are ignored in a mode that fixes its own.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    // 1000 units become 300 pixels and y points up: with the origin at (20, 320), logical (1000,
    // 1000) lands on (320, 20).
    dc.SetViewportExt(300, -300);
    dc.SetViewportOrg(20, 320);
    CPen pen(PS_DASHDOT, 0, RGB(0, 128, 0));
    CBrush brush(HS_DIAGCROSS, RGB(200, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    const CPoint tri[] = {CPoint(0, 0), CPoint(500, 900), CPoint(900, 100)};
    dc.Polygon(tri, 3);
    dc.Ellipse(100, 100, 400, 300);
    // The last four numbers are two points that give the start and end directions from the centre
    // (700, 700): to the right and straight up. Counter-clockwise, that is the upper right
    // quarter.
    dc.Pie(500, 500, 900, 900, 900, 700, 700, 900);
    // Placed in the middle so that the line and the text are recorded as clipped and the shapes
    // before them are not.
    dc.IntersectClipRect(0, 0, 800, 800);
    dc.MoveTo(0, 1000);
    dc.LineTo(1000, 0);
    CFont font;
    font.CreateFont(-60, 0, 450, 0, FW_NORMAL, 0, 1, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, CString(u"ＭＳ ゴシック"));
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.TextOut(500, 500, CString(u"安全率 1.25"));
    // The selected objects are locals of this function and the context outlives it, so the
    // caller's objects must be back in force before they are destroyed.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);

    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dc, 8, 8);
    CBitmap* oldBmp = mem.SelectObject(&bmp);
    CBrush blue(RGB(0, 0, 255));
    CRect r(0, 0, 4, 8);
    mem.FillRect(&r, &blue);
    // The bitmap is placed in plain device pixels, so the mode, the origin and the clip are all
    // reset first.
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    dc.SelectClipRgn(nullptr);
    // Enlarged four times: the blue half covers x 10 to 25, and the half that was not painted
    // covers x 26 to 41.
    dc.StretchBlt(10, 10, 32, 32, &mem, 0, 0, 8, 8, SRCCOPY);
    mem.SelectObject(oldBmp);
}

TEST(DCState, ImageAndPdfAreGivenTheSameFigure)
{
    CDCRecorder onImage, onPdf;
    QImage img(400, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        CDC dc;
        // The resolution is given outright and equals the PDF writer's; otherwise the recorded
        // device positions would differ.
        dc.AttachImage(&img, 96, 96);
        dc.SetRecorder(&onImage);
        DrawFigure(dc);
    }

    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        QPainter painter(&writer);
        CDC dc;
        // The last argument marks the target as a printer, which IsPrinting then reports.
        ASSERT_TRUE(dc.AttachPainter(&painter, writer.resolution(), writer.resolution(), true));
        EXPECT_TRUE(dc.IsPrinting());
        dc.SetRecorder(&onPdf);
        DrawFigure(dc);
        // The context draws through the painter, so it lets go of it before the painter ends;
        // ending the painter completes the PDF that is checked below.
        dc.Detach();
        painter.end();
    }

    // Polygon, ellipse, pie, line, text and blit make six. Mapping, clip and selection calls add
    // no records, nor does the fill in the memory context, which has no recorder.
    ASSERT_EQ(onImage.records.size(), 6u);
    EXPECT_TRUE(onImage.records == onPdf.records);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
    // And the image really carries the figure: the blitted bitmap's blue half.
    EXPECT_EQ(img.pixel(12, 20), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(30, 20), qRgb(255, 255, 255)); // the white half
}

} // namespace
