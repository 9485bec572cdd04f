// The plan map of the core on a recording context and on an image: legend
// placement, scale bar texts, edit marks, grid interval, mesh outlines,
// translucent zoning and the analysis points.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "geometry/DrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "map/PrmElement.h"
#include "model/Core.h"
#include "model/Data.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Records what the core draws on a 1000 by 500 pixel context at 96 dpi, so tests can check pens,
// points and texts without a screen. Positions are mostly compared through the same di that drew
// them, which keeps the expected values in step with the scale.
struct PlanMap : ::testing::Test
{
    CCore core;
    CData data;
    CDrawInfo di;
    CDCRecorder rec;
    CDC dc;

    void SetUp() override
    {
        core.Init();
        dc.AttachRecorder(&rec, 96, 96, CSize(1000, 500));
        di._drawDC = &dc;
        di._rect = CRect(0, 0, 1000, 500);
        di.BeginDraw();
        // The centre has to be set before Draw, which copies it into the origin of di. The tests
        // then call single drawing methods, which rely on that origin and scale; Clear drops the
        // records of the white view first.
        core.m_GeoMap.m_Center.SetXY(0, 0);
        core.Draw(&di, &data); // origin and scale; the case view is white
        rec.Clear();
    }
    QStringList Texts() const
    {
        QStringList out;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text))
            out << r.text;
        return out;
    }
    // Two-point polylines drawn in a colour.
    std::vector<DCRecord> Segments(COLORREF colour) const
    {
        std::vector<DCRecord> out;
        // A run of more than two points is left out, not split, so only lines drawn as single
        // segments are counted.
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            if (r.pen.color == colour && r.points.size() == 2)
                out.push_back(r);
        return out;
    }
};

} // namespace

TEST_F(PlanMap, ScaleBarLabelsFollowTheMapScale)
{
    struct Case
    {
        int scaleId;
        QStringList texts;
    };
    // Texts come in drawing order: three ticks, the scale, the unit. The last tick is 500 m at
    // 1:10,000 and 1 km at 1:20,000, 50 mm of paper both times; 4 km at 1:75,000 is about 53 mm.
    const Case cases[] = {
        {11, {"0", "250", "500", QStringLiteral("縮尺  1 : 10,000"), " m"}},
        {14, {"0", "0.5", "1", QStringLiteral("縮尺  1 : 20,000"), " km"}},
        {19, {"0", "2", "4", QStringLiteral("縮尺  1 : 75,000"), " km"}},
    };
    for (const Case& c : cases) {
        rec.Clear();
        core.m_GeoMap.m_nScaleID = c.scaleId;
        core.SetDIScale(&di);
        core.DrawLegendScale(&di, &data);
        EXPECT_EQ(Texts(), c.texts) << c.scaleId;
    }
    rec.Clear();
    core.m_ShowInfo.bScaleBar = 0;
    core.DrawLegendScale(&di, &data);
    EXPECT_TRUE(rec.records.empty());
}

TEST_F(PlanMap, LegendBoxesSitAlongTheChosenSide)
{
    const int m2 = di.ConvH(2);
    const int v2 = di.ConvV(2); // negative: y grows downwards on screen
    const int w = 200;
    // Heights carry the sign of ConvV, so -100 is a box 100 pixels tall that reaches up from its
    // bottom edge.
    const int h = -100;
    // Bottom, centred within the margins.
    const CRect bottom = core.GetLegendRect(&di, w, h, 3, 50);
    EXPECT_EQ(bottom.bottom, 500 + v2);
    EXPECT_EQ(bottom.top, bottom.bottom + h);
    // The margins cancel out: with m2 = 8 it is 8 + (1000 - 16 - 200) / 2 = 400, and the right
    // edge falls on 600.
    EXPECT_EQ(bottom.left, m2 + (1000 - 2 * m2 - w) / 2);
    EXPECT_EQ(bottom.left - m2, 1000 - m2 - bottom.right);
    // Left at the top and at the bottom.
    const CRect top = core.GetLegendRect(&di, w, h, 0, 0);
    EXPECT_EQ(top, CRect(m2, -v2, m2 + w, -v2 - h));
    // The last argument is a position along the side in percent, 0 at the top margin and 100 at
    // the bottom one.
    const CRect low = core.GetLegendRect(&di, w, h, 0, 100);
    EXPECT_EQ(low.bottom, 500 + v2);
    const CRect right = core.GetLegendRect(&di, w, h, 1, 0);
    EXPECT_EQ(right.right, 1000 - m2);
}

TEST_F(PlanMap, NorthArrowHasAHaloAndAStrokedLetter)
{
    core.DrawLegendNorth(&di, &data);
    ASSERT_EQ(rec.Count(DCRecord::StrokePath), 1);
    const auto lines = rec.OfKind(DCRecord::Polyline);
    ASSERT_EQ(lines.size(), 8u); // four strokes, twice
    // The white halo has to be drawn before the black strokes or it would cover them, so record 0
    // belongs to the halo and record 7 to the arrow.
    EXPECT_EQ(lines[0].pen.color, RGB(255, 255, 255));
    EXPECT_EQ(lines[0].pen.width, di.ConvH(2));
    EXPECT_EQ(lines[7].pen.color, RGB(0, 0, 0));
    EXPECT_EQ(Texts(), QStringList("N"));
}

TEST_F(PlanMap, EditMarksCircleTheEditedRangeAndCrossTheRest)
{
    CGeoMapXYPoly poly;
    for (int i = 0; i < 6; ++i)
        poly.AddNew(100.0 * std::sin(i), 100.0 * std::cos(i));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    // The circles take the pen that is selected at the call, and DrawPoly must leave it selected
    // after using another colour for the crosses.
    dc.SelectObject(&pen);
    // Three of the six vertices lie in the edited range and get a circle; the other three get a
    // cross of two segments each, which gives the 6 counted below.
    core.DrawPoly(&di, &data, &poly, true, &poly, 2, 3);
    ASSERT_EQ(rec.Count(DCRecord::Polygon), 1);
    EXPECT_EQ(rec.OfKind(DCRecord::Polygon)[0].points.size(), 7u); // closed
    const auto circles = rec.OfKind(DCRecord::Ellipse);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].pen.color, RGB(0, 0, 255)); // the pen in force
    EXPECT_EQ(Segments(data.GetColor(51)).size(), 6u); // three crosses
    EXPECT_EQ(dc.GetCurrentPen(), &pen);
    // Not the selected polygon: no marks.
    rec.Clear();
    CGeoMapXYPoly other;
    core.DrawPoly(&di, &data, &poly, true, &other, 2, 3);
    EXPECT_EQ(rec.Count(DCRecord::Ellipse), 0);
}

TEST_F(PlanMap, PolygonsAndLinesWithBlankVerticesAndHoles)
{
    CGeoMapXYPoly open;
    open.AddNew(0, 0);
    open.AddNew(100, 0);
    open.AddNew(0, 0); // ends where it began: nothing appended
    core.DrawPolyLine(&di, &data, &open, false, nullptr, -1, 0);
    ASSERT_EQ(rec.Count(DCRecord::Polyline), 1);
    EXPECT_EQ(rec.records[0].points.size(), 3u);

    rec.Clear();
    CGeoMapXYPoly blank;
    blank.AddNew();
    blank.AddNew();
    CGeoMapXYPoly* hole = blank.AddChild();
    hole->AddNew(0, 0);
    hole->AddNew(50, 0);
    hole->AddNew(50, 50);
    core.DrawPoly(&di, &data, &blank, false, &blank, -1, 0);
    // No outer ring to draw, but the hole is drawn, closed, in the hole pen.
    ASSERT_EQ(rec.records.size(), 1u);
    EXPECT_EQ(rec.records[0].kind, DCRecord::Polyline);
    EXPECT_EQ(rec.records[0].points.size(), 4u);
    EXPECT_EQ(rec.records[0].pen.color, data.GetColor(52));

    rec.Clear();
    CGeoMapXYPoly ring;
    for (auto [x, y] : {std::pair {-200.0, -200.0}, {-200.0, 200.0}, {200.0, 200.0}, {200.0, -200.0}})
        ring.AddNew(x, y);
    // Ring and hole are listed in the same turning direction, so the hole must be cut out without
    // help from opposite winding.
    CGeoMapXYPoly* inner = ring.AddChild();
    for (auto [x, y] : {std::pair {-50.0, -50.0}, {-50.0, 50.0}, {50.0, 50.0}, {50.0, -50.0}})
        inner->AddNew(x, y);
    core.DrawPoly(&di, &data, &ring, false, nullptr, -1, 0);
    ASSERT_EQ(rec.Count(DCRecord::FillRegion), 1);
    const QRegion painted = rec.OfKind(DCRecord::FillRegion)[0].region;
    EXPECT_FALSE(painted.contains(QPoint(di.ConvX(0), di.ConvY(0)))); // the hole is cut out
    // 150 lies between the hole's edge at 50 and the ring's at 200.
    EXPECT_TRUE(painted.contains(QPoint(di.ConvX(150), di.ConvY(150))));
}

TEST_F(PlanMap, GridIntervalWidensToOneMillimetreOfPaper)
{
    // At 1:500,000 an interval of 100 m would be 0.2 mm of paper; one millimetre is 500 m.
    core.m_CoreCommon.m_PrmMap.m_nGridInterval = 100;
    core.m_GeoMap.m_nScaleID = 26; // 1:500000
    core.SetDIScale(&di);
    core.DrawGrid(&di);
    std::vector<int> xs;
    for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
        if (r.points[0].x == r.points[1].x)
            xs.push_back(r.points[0].x);
    // About 264 lines across the view; their mean spacing is the interval.
    ASSERT_GE(xs.size(), 100u);
    // One pixel is about 132 m here, so single gaps are 3 or 4 pixels and none is exactly 500 m.
    // Averaged over some 263 gaps, a pixel of rounding at the ends costs about half a metre,
    // within the tolerance of 1.
    EXPECT_NEAR((di.ReconvX(xs.back()) - di.ReconvX(xs.front())) / double(xs.size() - 1), 500.0, 1.0);
}

TEST_F(PlanMap, OneOutlineAroundCellsOfOnePoint)
{
    // X runs north and Y runs east, so X1 is the larger value: two rows of 100 m from north to
    // south, three columns from west to east.
    CPrmMesh& mesh = core.m_CoreHazard.m_PrmMesh;
    mesh.m_dX1 = 200;
    mesh.m_dX2 = 0;
    mesh.m_dY1 = 0;
    mesh.m_dY2 = 300;
    mesh.m_dPitchX = 100;
    mesh.m_dPitchY = 100;
    CPrmElementArray& elements = core.m_CoreHazard.m_PrmElementArray;
    elements.m_nRowCount = 2;
    elements.m_nColCount = 3;
    // Point 0 on the 2 x 2 block at the west, the east column without one.
    for (int k = 0; k < 6; ++k) {
        CPrmElement* e = elements.AddNew();
        // Cells are stored row by row: k = 4 is row 1, column 1, with X from 100 to 0 and Y from
        // 100 to 200.
        const int i = k / 3;
        const int j = k % 3;
        e->m_dX1 = 200 - 100 * i;
        e->m_dX2 = 100 - 100 * i;
        e->m_dY1 = 100 * j;
        e->m_dY2 = 100 * (j + 1);
        e->m_nAnalyzeID = j < 2 ? 0 : -1;
    }
    core.m_CoreLiquid.m_PrmAnalyzeArray.AddNew(0);
    core.m_CoreHazard.m_DataZoning.m_Info[3].nFillNo = 0;
    for (auto& c : core.m_CoreHazard.m_DataZoning.m_Influence)
        c.nUse = 1;
    core.DrawElement(&di, &data);
    const auto lines = Segments(data.GetColor(202));
    ASSERT_EQ(lines.size(), 8u); // two outer edges of each block cell
    // Screen x follows the map's Y, so 100 is the border between the two columns of point 0, where
    // a vertical line would split the block.
    const int middleX = di.ConvX(100);
    for (const DCRecord& r : lines)
        EXPECT_FALSE(r.points[0].x == middleX && r.points[1].x == middleX);

    // The valid-cell outlines: every edge once, merged into runs.
    rec.Clear();
    core.DrawMeshUse(&di, &data);
    const auto runs = Segments(data.GetColor(202));
    // Unmerged, the six cells would give 3 x 3 + 4 x 2 = 17 edges.
    EXPECT_EQ(runs.size(), 7u); // 3 rows of nodes, 4 columns of nodes
}

TEST(PlanMapImage, ZoningIsBlendedWithItsAlpha)
{
    auto render = [](int alpha) {
        QImage img(200, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        CCore core;
        core.Init();
        CData data;
        CDC dc;
        dc.AttachImage(&img);
        CDrawInfo di;
        di._drawDC = &dc;
        di._rect = CRect(0, 0, 200, 200);
        di.BeginDraw();
        // Draw sets origin and scale and wipes the view, so it has to come before the zoning.
        core.Draw(&di, &data);
        CDataZoning& zoning = core.m_CoreHazard.m_DataZoning;
        zoning.m_Info[0].nAlpha = alpha;
        zoning.m_Topo[0].nUse = 1;
        zoning.m_Topo[0].crColor = RGB(0, 0, 255);
        CGeoMapXYPoly* poly = core.m_CoreHazard.m_PrmZoning.m_Polys.AddNew();
        poly->m_nTopoIndex = 0;
        for (auto [x, y] : {std::pair {-200.0, -200.0}, {-200.0, 200.0}, {200.0, 200.0}, {200.0, -200.0}})
            poly->AddNew(x, y);
        core.DrawZoningTopo(&di, &data);
        dc.Detach();
        return img;
    };
    const QImage none = render(0);
    QImage white(200, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(none, white);
    const QImage full = render(255);
    EXPECT_EQ(full.pixelColor(100, 100), QColor(0, 0, 255));
    const QImage half = render(128);
    // At alpha 128 the white's red falls to 255 x (1 - 128 / 255) = 127; blue is 255 in both
    // colours and so stays.
    EXPECT_NEAR(half.pixelColor(100, 100).red(), 127, 2);
    EXPECT_EQ(half.pixelColor(100, 100).blue(), 255);
}

TEST_F(PlanMap, AnalysisPointsTheirTextsAndTheSelectedOne)
{
    CPrmAnalyzeArray& points = core.m_CoreLiquid.m_PrmAnalyzeArray;
    for (int i = 0; i < 3; ++i) {
        CPrmAnapack* p = points.AddNew(0);
        p->SetName(CString(u"P") + CString(QString::number(i)));
        p->boringID() = i == 1 ? -1 : 10 + i;
        p->BL().SetBL(360000 + i * 10, 1400000);
    }
    points.GetAt(2)->bInvalid() = 1;
    points.SetSelAnalyze(2);
    core.m_ShowInfo.bInvalid = 0;
    core.m_CoreLiquid.m_DataLegend.m_Info.nText = 1; // boring IDs
    core.DrawPlace(&di, &data);
    // Point 1 has no boring ID and so no text; the excluded selected point
    // is drawn although excluded points are hidden.
    EXPECT_EQ(Texts(), QStringList({"10", "12"}));
    const auto dots = rec.OfKind(DCRecord::Ellipse);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[2].pen.color, RGB(255, 0, 0)); // selected outline
    EXPECT_EQ(dots[2].brush.color, data.GetColor(103));
    // Widths are twice a radius: 1.5 mm for the selected point, 1 mm for an ordinary one.
    EXPECT_EQ(dots[2].rect.Width(), 2 * di.ConvH(1.5));
    EXPECT_EQ(dots[0].rect.Width(), 2 * di.ConvH(1));
    // Text 1 is the label of point 2, since point 1 gave none; an excluded point has its text in
    // grey.
    EXPECT_EQ(rec.OfKind(DCRecord::Text)[1].textColor, RGB(128, 128, 128));
    EXPECT_EQ(rec.Count(DCRecord::StrokePath), 2); // one halo per text
}

// Close points: a label below its point would lie over the next point's
// mark; each label takes a place clear of every mark and of the others.
TEST_F(PlanMap, PointLabelsStandClearOfTheMarksAndOfEachOther)
{
    CPrmAnalyzeArray& points = core.m_CoreLiquid.m_PrmAnalyzeArray;
    CGeoMapBL first;
    first.SetBL(360000, 1400000);
    CGeoMapXY xy;
    core.m_GeoMap.BLtoXY(first, xy);
    // 3 mm of the map apart, north to south and west to east: inside the
    // 2 mm gap and 9 point text of a label below.
    const double mm = std::abs(di.ReconvDY(di.ConvV(1)));
    const double offsets[][2] = {{0, 0}, {-3, 0}, {-3, 4}, {0, 4}};
    const char16_t* names[] = {u"P-1", u"P-2", u"P-3 盛土端部", u"P-4"};
    for (int i = 0; i < 4; ++i) {
        CPrmAnapack* p = points.AddNew(0);
        p->SetName(CString(names[i]));
        CGeoMapBL bl;
        // Points store BL, so the shifted XY is converted back; X is north, so an offset of -3
        // moves south.
        core.m_GeoMap.XYtoBL(CGeoMapXY(xy.m_dX + offsets[i][0] * mm, xy.m_dY + offsets[i][1] * mm), bl);
        p->BL() = bl;
    }
    points.SetSelAnalyze(1);
    core.m_CoreLiquid.m_DataLegend.m_Info.nText = 2; // names
    core.DrawPlace(&di, &data);
    const auto marks = rec.OfKind(DCRecord::Ellipse);
    const auto texts = rec.OfKind(DCRecord::Text);
    ASSERT_EQ(marks.size(), 4u);
    ASSERT_EQ(texts.size(), 4u);
    // Strict comparison: rectangles that only share an edge, such as right 10 and left 10, do not
    // meet.
    auto meets = [](const CRect& a, const CRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const DCRecord& t : texts) {
        SCOPED_TRACE(t.text.toStdString());
        for (const DCRecord& m : marks)
            EXPECT_FALSE(meets(t.rect, m.rect)) << m.rect.left << "," << m.rect.top;
        for (const DCRecord& o : texts)
            if (&o != &t) {
                EXPECT_FALSE(meets(t.rect, o.rect)) << o.text.toStdString();
            }
    }
}

TEST_F(PlanMap, ZoningListLegendsShowTitleAndOneSwatchedRowPerClass)
{
    CDataZoning& z = *core.m_CoreHazard.m_pDataZoning;
    z.DefaultExam();
    z.InfluenceFormat_Osaka();
    core.m_ShowInfo.bHazardLegend = 1;
    struct Case
    {
        int kind;
        // A pointer to member lets both legends run through the same checks; kind is also the
        // index for the title.
        void (CCore::*draw)(CDrawInfo*, CData*);
    };
    for (const Case& c : {Case {1, &CCore::DrawLegendZoningExam}, Case {3, &CCore::DrawLegendZoningInfluence}}) {
        rec.Clear();
        (core.*c.draw)(&di, &data);
        CUIntArray list;
        std::vector<COLORREF> colours;
        QStringList names;
        if (c.kind == 1) {
            z.GetZoningListExam(list);
            for (int i = 0; i < list.GetSize(); ++i) {
                colours.push_back(z.GetZoningExam(int(list.GetAt(i))).crColor);
                names << z.GetZoningExam(int(list.GetAt(i))).strName.ToQString();
            }
        } else {
            // For kind 3 only the colours are collected; its row texts are not compared.
            z.GetZoningListInfluence(list);
            for (int i = 0; i < list.GetSize(); ++i)
                colours.push_back(z.GetZoningInfluence(int(list.GetAt(i))).crColor);
        }
        // The checks below read fills 1 and 2, which exist only with two classes or more.
        ASSERT_GT(list.GetSize(), 1) << c.kind;
        const QStringList texts = Texts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.front(), z.GetZoningInfo(c.kind).strTitle.ToQString()) << c.kind;
        if (c.kind == 1) {
            EXPECT_EQ(texts.mid(1), names);
        }
        // The white box first, then a swatch per row one line step apart,
        // each left of its row's text.
        const auto fills = rec.OfKind(DCRecord::FillRegion);
        ASSERT_EQ(fills.size(), size_t(list.GetSize()) + 1) << c.kind;
        EXPECT_EQ(fills[0].brush.color, RGB(255, 255, 255));
        const auto textRecs = rec.OfKind(DCRecord::Text);
        for (size_t i = 1; i < fills.size(); ++i) {
            EXPECT_EQ(fills[i].brush.color, colours[i - 1]) << c.kind << " row " << i;
            EXPECT_EQ(fills[i].region.boundingRect().left(), fills[1].region.boundingRect().left());
            if (i > 1) {
                EXPECT_EQ(fills[i].region.boundingRect().top() - fills[i - 1].region.boundingRect().top(),
                    fills[2].region.boundingRect().top() - fills[1].region.boundingRect().top());
            }
        }
        // Equal steps alone would also pass with the rows on one line, so the first step must go
        // down as well.
        EXPECT_GT(fills[2].region.boundingRect().top(), fills[1].region.boundingRect().top());
        EXPECT_GT(textRecs.back().start.x, fills.back().region.boundingRect().right());
    }
}
