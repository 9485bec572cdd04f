// The picture-window library: the element list it is handed, the placement
// that comes back unchanged, and its modeless window with the close
// procedure and the corners the user drags.
#include "framework/MessageBox.h"
#include "outside/ui/sectionpict/SectionPict.h"
#include "outside/ui/sectionpict/SectionPictModel.h"
#include "outside/ui/sectionpict/SectionPictWnd.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The close procedure is passed as a plain function pointer and cannot carry data of its own, so
// the count lives here and is set back to 0 before each test.
int g_closed = 0;
void CountClose() { ++g_closed; }

// The placement read back as the program's close procedure does.
void ReadBackAndClose()
{
    ++g_closed;
    V_SECTIONPICT_ClosePictWindow();
    V_SECTIONPICT_ClearObjects();
}

// The library's functions work on one element list, one placement and one window shared by the
// whole process. The fixture therefore brings them to a known state before each test and closes
// the window after it.
class SectionPictTest : public ::testing::Test
{
protected:
    // The window is closed before the elements are cleared, so it is gone when its contents are.
    // The placement and all four corners are then zeroed, since clearing the elements is not
    // relied on to reset them.
    void SetUp() override
    {
        g_closed = 0;
        V_SECTIONPICT_ClosePictWindow();
        V_SECTIONPICT_ClearObjects();
        V_SECTIONPICT_SetDrawParam(0, 0, 0, CString(), 0, 0);
        for (short i = 0; i < 4; ++i)
            V_SECTIONPICT_SetCornerPosition(i, 0, 0);
    }
    void TearDown() override
    {
        V_SECTIONPICT_ClosePictWindow();
        // Qt frees objects marked for later deletion when an event loop handles them. No loop runs
        // between the tests, so those deletions are carried out here and no window is left over
        // for the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A terrain line over a stratum and a water line.
    static void Section()
    {
        V_SECTIONPICT_CreateFillpolygon(1, 0, 0xFFFFFF, RGB(200, 160, 90));
        for (auto [x, y] : {std::pair {0.0, 0.0}, {0.0, 10.0}, {60.0, 4.0}, {60.0, 0.0}})
            V_SECTIONPICT_AddPoint(x, y);
        V_SECTIONPICT_Commit();
        V_SECTIONPICT_CreateLine(3, 0, 0xFFFFFF);
        V_SECTIONPICT_AddPoint(0, 10);
        V_SECTIONPICT_AddPoint(60, 4);
        V_SECTIONPICT_Commit();
        V_SECTIONPICT_CreateLine(1, 3, 0xFF5000);
        V_SECTIONPICT_AddPoint(0, 6);
        V_SECTIONPICT_AddPoint(60, 3);
        V_SECTIONPICT_Commit();
    }
    CMessageBoxRecorder m_boxes;
};

} // namespace

// Of three elements created two remain: the first line is committed by CreateArc, the arc by the
// second CreateLine, and the second line is dropped at Commit because it got no point. The point
// (9, 9) then has no open element to join.
TEST_F(SectionPictTest, ElementsAreTheCommittedOnesInOrder)
{
    CSectionPictModel model;
    model.CreateLine(3, 0, 255);
    model.AddPoint(0, 0);
    model.AddPoint(1, 1);
    // A new element commits the open one; one without points is dropped.
    model.CreateArc(3, 0, 255, {5, 5, 5, 180, 270}, 1);
    model.AddPoint(0, 5);
    model.CreateLine(1, 0, 0);
    model.Commit();
    model.AddPoint(9, 9); // nothing open
    ASSERT_EQ(model.Elements().size(), 2u);
    EXPECT_EQ(model.Elements()[0].kind, SectionPictElement::Line);
    EXPECT_EQ(model.Elements()[0].points.size(), 2u);
    EXPECT_EQ(model.Elements()[1].kind, SectionPictElement::Arc);
    EXPECT_EQ(model.Elements()[1].arcFlag, 1);
    EXPECT_FALSE(model.HasOpenElement());
    model.ClearObjects();
    EXPECT_TRUE(model.Elements().empty());
}

TEST_F(SectionPictTest, AnArcRunsTheShortWayRoundItsCircle)
{
    SectionPictElement arc;
    arc.kind = SectionPictElement::Arc;
    arc.arc = {0, 10, 10, 180, 0};
    arc.points = {{-10, 10}, {10, 10}};
    // Half a circle is ambiguous; a point just below the chord decides.
    arc.points.back() = {10, 9.99};
    const std::vector<SectionPictPoint> outline = SectionPictOutline(arc);
    // The number of points also supports the tolerance below: 80 even steps over half a circle are
    // 2.25 degrees each, so the lowest point is at most about 0.002 above the true bottom.
    ASSERT_GT(outline.size(), 80u);
    double lowest = 1e9;
    for (const SectionPictPoint& p : outline)
        lowest = std::min(lowest, p.y);
    EXPECT_NEAR(lowest, 0.0, 0.01);
    // The ends are compared exactly: they must be the points handed in, not positions recalculated
    // from the circle, or the arc would not quite meet its neighbours.
    EXPECT_EQ(outline.front(), arc.points.front());
    EXPECT_EQ(outline.back(), arc.points.back());
}

// Numbers are compared without a tolerance, and -1e-7 is among them because rounding or a passage
// through text with few digits would lose it. The values are read after the window was shown, so
// showing must not adjust them either.
TEST_F(SectionPictTest, ThePlacementComesBackAsItWasHandedIn)
{
    V_SECTIONPICT_SetDrawParam(40, 2, 1.5, CString(u"C:\\写真\\現場.jpg"), 1, 1);
    V_SECTIONPICT_SetCornerPosition(0, -5.5, 20.25);
    V_SECTIONPICT_SetCornerPosition(3, -5.5, -1e-7);
    V_SECTIONPICT_SetCornerPosition(4, 99, 99); // no such corner
    Section();
    ASSERT_TRUE(V_SECTIONPICT_ShowPictWindow(nullptr, &CountClose));
    int opacity = 0, mode = 0;
    double scale = 0;
    CString file;
    short show = 0, lock = 0;
    V_SECTIONPICT_GetDrawParam(&opacity, &mode, &scale, &file, &show, &lock);
    EXPECT_EQ(opacity, 40);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(scale, 1.5);
    EXPECT_EQ(file, CString(u"C:\\写真\\現場.jpg"));
    EXPECT_EQ(show, 1);
    EXPECT_EQ(lock, 1);
    // Both start at 1, which is not an expected value, so a function that failed to write its
    // results would be noticed.
    double x = 1, y = 1;
    V_SECTIONPICT_GetCornerPosition(0, &x, &y);
    EXPECT_EQ(x, -5.5);
    EXPECT_EQ(y, 20.25);
    V_SECTIONPICT_GetCornerPosition(3, &x, &y);
    EXPECT_EQ(y, -1e-7);
    // A picture that cannot be read is not shown and changes nothing.
    EXPECT_TRUE(SectionPictWindow()->Picture().isNull());
}

// Separates the two ways to close. A close by the user runs the procedure once, even though the
// procedure itself closes the window; a close by the program leaves the count where it was.
TEST_F(SectionPictTest, TheUserClosingRunsTheCloseProcedureOnce)
{
    Section();
    V_SECTIONPICT_ShowPictWindow(nullptr, &ReadBackAndClose);
    ASSERT_NE(SectionPictWindow(), nullptr);
    // Showing again keeps the one window.
    CSectionPictWnd* first = SectionPictWindow();
    V_SECTIONPICT_ShowPictWindow(nullptr, &ReadBackAndClose);
    EXPECT_EQ(SectionPictWindow(), first);
    // The pointer must not be used after this call: the procedure lets go of the window, and
    // SectionPictWindow returns null from here on.
    first->close();
    EXPECT_EQ(g_closed, 1);
    EXPECT_EQ(SectionPictWindow(), nullptr);
    EXPECT_TRUE(SectionPictModel().Elements().empty());

    // Closing by the program runs nothing.
    V_SECTIONPICT_ShowPictWindow(nullptr, &CountClose);
    V_SECTIONPICT_ClosePictWindow();
    EXPECT_EQ(g_closed, 1);
}

TEST_F(SectionPictTest, AnOpenedPictureIsPlacedOverTheSectionAndItsCornersDrag)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.png"));
    QImage plan(200, 100, QImage::Format_RGB32);
    plan.fill(QColor(90, 140, 200));
    // White stripes are drawn at every twentieth column. The colour check at the end has to read a
    // place between two of them.
    for (int x = 0; x < 200; x += 20)
        for (int y = 0; y < 100; ++y)
            plan.setPixel(x, y, qRgb(255, 255, 255));
    ASSERT_TRUE(plan.save(path));

    Section();
    V_SECTIONPICT_ShowPictWindow(nullptr, &CountClose);
    CSectionPictWnd& wnd = *SectionPictWindow();
    // A fixed size makes the pixel positions used for dragging the same on each run.
    wnd.resize(640, 480);
    // A file that is not there gives one message and false. The next call then succeeds on the
    // same window, so the failure leaves it usable.
    EXPECT_FALSE(wnd.OpenPicture(CString(dir.filePath(QStringLiteral("none.png")))));
    EXPECT_EQ(m_boxes.Count(), 1);
    ASSERT_TRUE(wnd.OpenPicture(CString(path)));
    // Over the section's width, half as high, centred on it.
    const auto& c = SectionPictModel().Corners();
    // The picture is 200 by 100 pixels, so over a width of 60 it is 30 high. The section's middle
    // height is 5, which puts the top at 5 + 15 = 20 and the bottom at 5 - 15 = -10.
    EXPECT_EQ(c[0], (SectionPictPoint {0, 20}));
    EXPECT_EQ(c[2], (SectionPictPoint {60, -10}));
    CString file;
    short show = 0;
    // Values that are not wanted may be passed as null.
    V_SECTIONPICT_GetDrawParam(nullptr, nullptr, nullptr, &file, &show, nullptr);
    EXPECT_EQ(file, CString(path));
    EXPECT_EQ(show, 1);

    const QTransform toWindow = wnd.SectionToWindow();
    const QPoint corner = toWindow.map(QPointF(60, -10)).toPoint();
    ASSERT_TRUE(wnd.DragCorner(corner, corner + QPoint(30, 20)));
    // The corner must land where the mouse was released, so the expected place is the release
    // pixel turned back into section coordinates. The start was rounded to a whole pixel and does
    // not enter the result.
    const QPointF moved = toWindow.inverted().map(QPointF(corner + QPoint(30, 20)));
    EXPECT_NEAR(c[2].x, moved.x(), 1e-9);
    EXPECT_NEAR(c[2].y, moved.y(), 1e-9);
    EXPECT_FALSE(wnd.DragCorner(QPoint(1, 1), QPoint(5, 5)));

    // Locked, the corners stay.
    V_SECTIONPICT_SetDrawParam(0, 0, 0, CString(path), 1, 1);
    wnd.Reload();
    const QPoint at = wnd.SectionToWindow().map(QPointF(c[0].x, c[0].y)).toPoint();
    EXPECT_FALSE(wnd.DragCorner(at, at + QPoint(10, 10)));

    // The picture lies under the section, its corners where they were put.
    wnd.show();
    const QImage shown = wnd.grab().toImage();
    // The point (5, -5) lies below the section's base at y = 0, so no element covers it. It is
    // about a twelfth of the way across the picture, near column 16, between the white stripes at
    // 0 and 20.
    const QPointF inside = wnd.SectionToWindow().map(QPointF(5, -5));
    EXPECT_EQ(shown.pixelColor(inside.toPoint()), QColor(90, 140, 200));
    const QByteArray shots = qgetenv("VELKO_SHOT_DIR");
    if (!shots.isEmpty()) {
        wnd.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/sectionpict.png"));
    }
}
