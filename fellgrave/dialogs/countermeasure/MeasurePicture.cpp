#include "dialogs/countermeasure/MeasurePicture.h"

#include "dialogs/countermeasure/ArwFillPicture.h"
#include "dialogs/countermeasure/ArwResultPicture.h"
#include "dialogs/reference/RefSketch.h"
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

using namespace refsketch;

namespace {

constexpr COLORREF kPile = RGB(235, 215, 140);
constexpr COLORREF kDrain = RGB(170, 170, 170);
constexpr COLORREF kMixed = RGB(190, 190, 215);
constexpr COLORREF kSteel = RGB(60, 80, 120);

// The ground of a method picture with its name; returns the surface's y.
int Ground(CRefSketch& s, int w, int h, const char16_t* name)
{
    s.Text(4, 2, name, 12, kTitle, true);
    const int surface = h / 3;
    s.Box(CRect(0, surface, w, h), kSand, kSand);
    s.Line(0, surface, w, surface, kBlack, 2);
    return surface;
}

void DrawColumns(CRefSketch& s, int w, int h, int surface, COLORREF fill, int width)
{
    const int bottom = h - h / 8;
    for (int i = 1; i <= 4; ++i) {
        const int x = w * i / 5;
        s.Box(CRect(x - width / 2, surface, x + width / 2, bottom), fill);
    }
}

void DrawScp(CRefSketch& s, int w, int h)
{
    const int surface = Ground(s, w, h, u"SCP");
    DrawColumns(s, w, h, surface, kPile, std::max(6, w / 14));
    // The piles compact the sand around them.
    for (int i = 1; i <= 4; ++i) {
        const int x = w * i / 5, y = (surface + h) / 2;
        s.Line(x - w / 10 + 2, y, x - w / 28 - 2, y, kMark);
        s.Line(x + w / 28 + 2, y, x + w / 10 - 2, y, kMark);
    }
}

void DrawGd(CRefSketch& s, int w, int h)
{
    const int surface = Ground(s, w, h, u"GD");
    DrawColumns(s, w, h, surface, kDrain, std::max(6, w / 14));
    // The pore water escapes up the drains.
    for (int i = 1; i <= 4; ++i) {
        const int x = w * i / 5;
        s.Line(x, h - h / 4, x, surface + 6, kWater, 2);
        s.Line(x - 3, surface + 10, x, surface + 6, kWater, 2);
        s.Line(x + 3, surface + 10, x, surface + 6, kWater, 2);
    }
}

void DrawMixing(CRefSketch& s, int w, int h)
{
    const int surface = Ground(s, w, h, u"深層混合");
    s.Box(CRect(w / 6, surface, w - w / 6, h - h / 8), kMixed);
}

void DrawSheetPile(CRefSketch& s, int w, int h)
{
    const int surface = Ground(s, w, h, u"矢板");
    // A fill on the left held by the wall.
    s.Shape(
        {CPoint(0, surface), CPoint(w / 4, surface - h / 6), CPoint(w / 2, surface - h / 6), CPoint(w / 2, surface)},
        kFill);
    const int x = w / 2;
    s.Line(x, surface - h / 6 - 4, x, h - h / 10, kSteel, std::max(3, w / 30));
}

// The plan of the piles: circles at the corners of the pattern with the
// spacings named.
void DrawLayout(CRefSketch& s, int w, int h, UINT id)
{
    const int r = std::max(4, std::min(w, h) / 14);
    const int x0 = w / 4, y0 = h / 4, dx = w / 4, dy = h / 4;
    auto pile = [&](int x, int y) { s.Dot(x, y, r, kPile); };
    if (id == kPictureLayoutSquare) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                pile(x0 + i * dx, y0 + j * dy);
        s.Text(x0 + dx / 3, y0 - r - 14, u"x1", 11);
        s.Text(x0 - r - 16, y0 + dy / 3, u"x1", 11);
    } else if (id == kPictureLayoutTriangle) {
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                pile(x0 + i * dx + (j % 2) * dx / 2 - dx / 4, y0 + j * dy);
        s.Text(x0, y0 - r - 14, u"x1", 11);
    } else {
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                pile(x0 + i * dx + (j % 2) * dx / 2 - dx / 4, y0 + j * dy);
        s.Text(x0, y0 - r - 14, u"x1", 11);
        s.Text(x0 - r - 18, y0 + dy / 3, u"x2", 11);
    }
}

bool Draw(CRefSketch& s, UINT id, int w, int h)
{
    switch (id) {
    case kPictureMethodScp:
        DrawScp(s, w, h);
        return true;
    case kPictureMethodGd:
        DrawGd(s, w, h);
        return true;
    case kPictureMethodMixing:
        DrawMixing(s, w, h);
        return true;
    case kPictureMethodSheetPile:
        DrawSheetPile(s, w, h);
        return true;
    case kPictureLayoutSquare:
    case kPictureLayoutTriangle:
    case kPictureLayoutDiamond:
        DrawLayout(s, w, h, id);
        return true;
    case kArwPictureResult:
        DrawArwResultPicture(s, w, h);
        return true;
    case kPictureArwFill:
    case kPictureArwFillSurcharge:
        DrawArwFillPicture(s, w, h, id == kPictureArwFillSurcharge);
        return true;
    default:
        return false;
    }
}

} // namespace

BOOL DrawMeasurePicture(CBitmap& bitmap, UINT id, int width, int height, bool dimmed)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    if (!bitmap.CreateCompatibleBitmap(&memory, width, height))
        return FALSE;
    CBitmap* old = memory.SelectObject(&bitmap);
    CRefSketch sketch(memory);
    const bool drawn = Draw(sketch, id, width, height);
    memory.SelectObject(old);
    if (!drawn)
        return FALSE;
    if (dimmed && bitmap.Image()) {
        // Black at a third of full cover leaves each colour byte at 1/1.5.
        QPainter painter(bitmap.Image());
        painter.fillRect(0, 0, width, height, QColor(0, 0, 0, 85));
    }
    return TRUE;
}

void ShowMeasurePicture(CWnd* dialog, int id, UINT picture, bool dimmed)
{
    CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
    auto* label = qobject_cast<QLabel*>(item ? CWidgetPeer::WidgetOf(item) : nullptr);
    if (!label)
        return;
    CBitmap bitmap;
    if (DrawMeasurePicture(bitmap, picture, label->width(), label->height(), dimmed) && bitmap.Image())
        label->setPixmap(QPixmap::fromImage(*bitmap.Image()));
}
