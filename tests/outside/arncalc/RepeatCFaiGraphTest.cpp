// The repeated-arc C-φ graph: each back-calculated circle is its line from
// C0 to tanφ0 on the frame's scale, the selected one drawn bold.
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatCFaiGraph.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace arn;

TEST(RepeatCFaiGraph, EachCircleIsItsStrengthLine)
{
    CArcCase arc;
    auto mesh = std::make_unique<CRepMesh>();
    const double c0[] = {12, 20, -9e32}, tan0[] = {0.5, 0.4, 0.3};
    for (int i = 0; i < 3; ++i) {
        CRepMeshPoint p;
        p.c0 = c0[i];
        p.tanPhi0 = tan0[i];
        mesh->m_points.push_back(p);
    }
    mesh->SetSelected(0, 1);
    arc.SetResultMesh(std::move(mesh));
    CRepeatCFaiGraph g;
    const CRect frame(0, 0, 500, 400);
    g.SetClientArea(nullptr, frame, 0.5, 20);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    g.PaintFrame(&dc);
    g.PaintData(&dc, &arc);
    std::vector<DCRecord> lines, bold;
    for (const DCRecord& r : rec.OfKind(DCRecord::Polyline)) {
        if (r.pen.color == RGB(0, 90, 200))
            lines.push_back(r);
        if (r.pen.color == RGB(220, 0, 0))
            bold.push_back(r);
    }
    ASSERT_EQ(lines.size(), 2u); // the circle without C0 has no line
    EXPECT_EQ(lines[0].points.front(), g.ToDevice(0, 12));
    EXPECT_EQ(lines[0].points.back(), g.ToDevice(0.5, 0));
    ASSERT_EQ(bold.size(), 1u);
    EXPECT_EQ(bold[0].points.back(), g.ToDevice(0.4, 0));
    // The largest values stay inside the plot, the origin at its lower left.
    EXPECT_GT(g.ToDevice(0.5, 0).x, g.ToDevice(0, 0).x);
    EXPECT_LT(g.ToDevice(0.5, 0).x, frame.right);
    EXPECT_GT(g.ToDevice(0, 20).y, frame.top);
    EXPECT_LT(g.ToDevice(0, 20).y, g.ToDevice(0, 0).y);

    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty()) {
        QImage image(510, 410, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC painter;
        painter.AttachImage(&image);
        g.PaintFrame(&painter);
        g.PaintData(&painter, &arc);
        painter.Detach();
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/repeat-cfai-graph.png"));
    }
}
