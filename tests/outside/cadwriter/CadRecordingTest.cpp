// What a device context recorded, as figures of the CAD-writer control, and
// the fills those figures carry into DXF and SXF files.
#include "cadwriter/CadRecording.h"
#include "cadwriter/CadWriter.h"
#include "common/TestSupport.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <numbers>

namespace {

// 100 device pixels a millimetre; a model unit is a millimetre, y upwards.
struct Recorded
{
    // Declared before the context that writes to it, so it is destroyed after the context.
    CDCRecorder rec;
    CDC dc;
    CV_Zl5Gen7 cad;

    // 2540 dots per inch over 25.4 mm is 100 pixels a millimetre, and 5000 pixels make a 50 mm
    // square.
    Recorded() { dc.AttachRecorder(&rec, 2540, 2540, CSize(5000, 5000)); }
    const std::vector<CadFigure>& Convert()
    {
        // Scales pixels to millimetres and turns y over, so pixel (500, 500) becomes (5, -5). All
        // records so far are converted, so drawing has to be finished first. The returned list
        // belongs to cad and lasts as long as this object.
        CadRecording::Transform t;
        t.ax = 0.01;
        t.by = -0.01;
        CadRecording out(cad, t, 100.0);
        out.Add(rec.records);
        return cad.Figures();
    }
};

} // namespace

TEST(CadRecording, PensFillsAndHatchesOfTheShapes)
{
    Recorded r;
    CPen dashed(PS_DASH, 35, RGB(255, 0, 0));
    r.dc.SelectObject(&dashed);
    r.dc.MoveTo(0, 0);
    r.dc.LineTo(1000, 0);
    // Filled without an outline: the figure has the fill and no line.
    CPen none(PS_NULL, 1, RGB(0, 0, 0));
    CBrush green(RGB(0, 200, 0));
    r.dc.SelectObject(&none);
    r.dc.SelectObject(&green);
    const CPoint triangle[] = {CPoint(0, 0), CPoint(500, 0), CPoint(0, 500)};
    r.dc.Polygon(triangle, 3);
    // A horizontal hatch of 10 mm by 10 mm: a line every 2 mm.
    CBrush hatch(HS_HORIZONTAL, RGB(200, 200, 200));
    r.dc.SelectObject(&hatch);
    // The right and bottom edges are exclusive, so 1001 gives a side of 1000 pixels or 10 mm. The
    // null pen is still selected, so the hatch lines are all that comes out.
    r.dc.Rectangle(0, 0, 1001, 1001);

    const auto& figures = r.Convert();
    // One dashed line, one filled triangle and five hatch lines, at 0, 2, 4, 6 and 8 mm down; none
    // falls on the far edge at 10.
    ASSERT_EQ(figures.size(), 7u);
    const CadPen* line = r.cad.PenOf(figures[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->lineType, 1);
    EXPECT_EQ(line->widthCode, 4); // 0.35 mm
    EXPECT_EQ(line->colour, RGB(255, 0, 0));
    EXPECT_DOUBLE_EQ(figures[0].points[1].x, 10.0);
    EXPECT_EQ(figures[1].fill, long(RGB(0, 200, 0)));
    // A fill without outline still has a pen, one whose line type says that no line is drawn.
    EXPECT_EQ(r.cad.PenOf(figures[1])->lineType, CadPen::kNoLine);
    ASSERT_EQ(figures[1].points.size(), 4u) << "closed";
    EXPECT_DOUBLE_EQ(figures[1].points[2].y, -5.0) << "y upwards";
    for (size_t i = 2; i < figures.size(); ++i) {
        ASSERT_EQ(figures[i].points.size(), 2u);
        // The hatch figures start at index 2 and go downwards, so index 4 lies at y = -4.
        EXPECT_DOUBLE_EQ(figures[i].points[0].y, -2.0 * double(i - 2));
        EXPECT_DOUBLE_EQ(figures[i].points[1].x - figures[i].points[0].x, 10.0);
        EXPECT_EQ(r.cad.PenOf(figures[i])->colour, RGB(200, 200, 200));
    }
    // The red dashed pen, the pen without a line and the grey hatch pen, which all five hatch
    // lines share.
    EXPECT_EQ(r.cad.Pens().size(), 3u) << "one pen a line pattern";
}

TEST(CadRecording, CirclesArcsAndTexts)
{
    Recorded r;
    // The exclusive edge makes the box 400 pixels wide about the origin, a radius of 2 mm.
    r.dc.Ellipse(-200, -200, 201, 201);
    // Counter-clockwise as seen, from the right to the top.
    r.dc.Arc(-200, -200, 201, 201, 300, 0, 0, -300);
    CFont font;
    // A negative height is the character height itself: 350 pixels are 3.5 mm. The escapement is
    // in tenths of a degree, so 900 is a quarter turn, π/2 in the figure.
    font.CreateFont(-350, 0, 900, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, CString(u"IPAGothic"));
    r.dc.SelectObject(&font);
    r.dc.SetTextAlign(TA_BASELINE | TA_CENTER);
    r.dc.SetTextColor(RGB(0, 0, 255));
    r.dc.TextOut(100, -100, CString(u"FL=0.800"));

    const auto& figures = r.Convert();
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].kind, CadFigure::Circle);
    EXPECT_NEAR(figures[0].radius, 2.0, 1e-9);
    EXPECT_EQ(figures[1].kind, CadFigure::Arc);
    // The arc's end point (0, -300) is above the centre on the device, and with y turned over it
    // lies at π/2.
    EXPECT_NEAR(figures[1].start, 0.0, 1e-9);
    EXPECT_NEAR(figures[1].end, std::numbers::pi / 2, 1e-9);
    const CadFigure& text = figures[2];
    EXPECT_EQ(text.kind, CadFigure::Text);
    EXPECT_EQ(text.text, CString(u"FL=0.800"));
    EXPECT_NEAR(text.charHeight, 3.5, 1e-9);
    EXPECT_NEAR(text.angle, std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(text.align, 6 | 8);
    EXPECT_DOUBLE_EQ(text.points[0].y, 1.0);
    EXPECT_EQ(r.cad.PenOf(text)->colour, RGB(0, 0, 255));
}

TEST(CadRecording, FillsGoIntoTheFiles)
{
    CV_Zl5Gen7 cad;
    cad.SetScale(100);
    cad.DefineLayer(1, CString(u"STRATUM"), CString());
    cad.SetCurrentLayer(1);
    const short none = cad.DefinePen(CString(), CadPen::kNoLine, 1, RGB(0, 200, 0), RGB(0, 200, 0));
    const short solid = cad.DefinePen(CString(), 0, 1, RGB(0, 0, 0), RGB(0, 0, 0));
    cad.SetPen(none);
    // Pen and fill colour are current state, so they are set before the figure they apply to is
    // begun.
    cad.SetFillColor(RGB(0, 200, 0));
    cad.BeginPolyline();
    // The last vertex repeats the first, which closes the triangle into a ring that can be filled.
    for (const CadPoint& p : {CadPoint {0, 0}, CadPoint {10, 0}, CadPoint {10, 5}, CadPoint {0, 0}})
        cad.AddVertex(p.x, p.y);
    cad.EndFigure();
    cad.SetPen(solid);
    cad.SetFillColor(RGB(10, 20, 30));
    cad.AddCircle(20, 0, 1);
    cad.EndFigure();
    // -1 switches the fill off again.
    cad.SetFillColor(-1);

    QTemporaryDir dir;
    const QString dxf = dir.filePath(QStringLiteral("fill.dxf"));
    ASSERT_EQ(cad.SaveFile(CString(dxf)), 0);
    std::map<QByteArray, int> entities;
    // Group code 0 carries the type name that opens each entity, so counting its values counts the
    // entities. A type that never occurs reads as 0 from the map.
    for (const auto& [code, value] : testsupport::DxfPairs(testsupport::ReadFile(dxf)))
        if (code == 0)
            ++entities[value];
    // One hatch for the triangle and one for the circle; the circle also keeps its outline as an
    // entity of its own.
    EXPECT_EQ(entities["HATCH"], 2);
    EXPECT_EQ(entities["LWPOLYLINE"], 0) << "the fill has no outline";
    EXPECT_EQ(entities["CIRCLE"], 1);

    const QString sfc = dir.filePath(QStringLiteral("fill.sfc"));
    ASSERT_EQ(cad.SaveFile(CString(sfc)), 0);
    const QByteArray body = testsupport::ReadFile(sfc);
    EXPECT_EQ(body.count("composite_curve_org_feature"), 2);
    EXPECT_EQ(body.count("fill_area_style_colour_feature"), 2);
    EXPECT_EQ(body.count("polyline_feature"), 2) << "the outlines' rings only";
    // The circle's outline stays a true circle, while the ring bounding its fill is among the two
    // polylines.
    EXPECT_EQ(body.count("circle_feature"), 1);
    // The components come out in the order red, green, blue, as given to RGB.
    EXPECT_TRUE(body.contains("user_defined_colour_feature('10','20','30')"));
}
