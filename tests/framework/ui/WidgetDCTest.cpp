// Widget device contexts: drawing in a paint event, and rubber bands drawn
// outside it through the overlay.
#include "framework/GdiObject.h"
#include "framework/ui/DrawOverlay.h"
#include "framework/ui/WidgetDC.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A view that paints itself red through a device context.
class RedView : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        CPaintDC dc(this);
        CBrush red(RGB(255, 0, 0));
        CRect all(0, 0, width(), height());
        dc.FillRect(&all, &red);
    }
};

QRgb At(QWidget& w, int x, int y) { return w.grab().toImage().pixel(x, y); }

void Band(QWidget& view, int rop)
{
    CClientDC dc(&view);
    CPen pen(PS_SOLID, 0, RGB(128, 128, 128));
    dc.SelectObject(&pen);
    dc.SelectStockObject(NULL_BRUSH);
    dc.SetROP2(rop);
    dc.Rectangle(10, 10, 50, 40);
}

TEST(WidgetDC, PaintEventDrawsThroughTheContext)
{
    RedView view;
    view.resize(80, 60);
    EXPECT_EQ(At(view, 40, 30), qRgb(255, 0, 0));
}

TEST(WidgetDC, InvertingBandShowsOnTheOverlayAndVanishesWhenDrawnAgain)
{
    RedView view;
    view.resize(80, 60);
    Band(view, R2_NOT);
    EXPECT_EQ(At(view, 30, 10), qRgb(0, 255, 255)); // red inverted
    EXPECT_EQ(At(view, 30, 20), qRgb(255, 0, 0)); // inside the frame
    Band(view, R2_NOT);
    EXPECT_EQ(At(view, 30, 10), qRgb(255, 0, 0));

    // A not-xor pen in grey looks like the platform's: close to the colour
    // the raster operation gives on red, ~(grey ^ red).
    Band(view, R2_NOTXORPEN);
    const QRgb p = At(view, 30, 10);
    EXPECT_NEAR(qRed(p), 128, 2);
    EXPECT_NEAR(qGreen(p), 128, 2);
    Band(view, R2_NOTXORPEN);
    EXPECT_EQ(At(view, 30, 10), qRgb(255, 0, 0));
}

TEST(WidgetDC, PlainDrawingStaysUntilTheOverlayIsCleared)
{
    RedView view;
    view.resize(80, 60);
    Band(view, R2_COPYPEN);
    EXPECT_EQ(At(view, 30, 10), qRgb(128, 128, 128));
    view.resize(100, 70); // a new size starts empty
    EXPECT_EQ(At(view, 30, 10), qRgb(255, 0, 0));
    Band(view, R2_COPYPEN);
    CDrawOverlay::Clear(&view);
    EXPECT_EQ(At(view, 30, 10), qRgb(255, 0, 0));
}

} // namespace
