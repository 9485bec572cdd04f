/*
 * Draws the filled sample site into a recording device context and checks the recorded polygons,
 * polylines and texts against the condition list, first without a case and then with one. The
 * view's scale has to be calculated from the list before anything is drawn or picked, since
 * drawing and FindNearPoint both go through it. The second test uses the same scale to find a
 * terrain vertex from a point on the screen.
 */
#include "SiteFixture.h"

#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/ViewInf.h"

#include <gtest/gtest.h>

using namespace arn;

TEST(SectionFigure, StrataInTheirColoursAndTheCaseShapes)
{
    CConditionList cl;
    sitefixture::Fill(cl); // recognised terrain, two lines, water, slip, load, boring
    auto cases = sitefixture::Cases();
    ViewInf v;
    v.m_ptRB = CPoint(800, 400);
    ASSERT_TRUE(v.CalcScale(cl));
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);

    cl.Draw(&dc, v, nullptr);
    const auto polys = rec.OfKind(DCRecord::Polygon);
    const auto* terrain = static_cast<const CSpTopograph*>(cl.GetShape(kTerrain, 0));
    ASSERT_EQ(int(polys.size()), terrain->GetPolyArray()->GetSize());
    const int prop0 = terrain->GetPolyArray()->GetAt(0)->GetPropIndex();
    EXPECT_EQ(polys[0].brush.color, cl.GetStratumProp(prop0)->m_color);
    int shapes = 0;
    // Each shape of the six kinds is expected to give exactly one polyline, whether or not it is
    // active.
    for (int k = 0; k < 6; ++k)
        shapes += cl.GetShapeSize(k);
    EXPECT_EQ(rec.Count(DCRecord::Polyline), shapes);

    // A case hides what it does not show and draws its active shapes heavier.
    rec.Clear();
    CCase& c = *cases[0];
    c.SetVisible(kBoring, false);
    cl.Draw(&dc, v, &c);
    const auto lines = rec.OfKind(DCRecord::Polyline);
    EXPECT_EQ(int(lines.size()), shapes - cl.GetShapeSize(kBoring));
    EXPECT_EQ(lines[0].pen.width, 3); // the active terrain
    // Polylines come out in order of kind: the terrain is 0 and the two stratum lines are 1 and 2.
    EXPECT_EQ(lines[2].pen.width, 1); // the second stratum line, not active
    EXPECT_EQ(rec.Count(DCRecord::Text), 0);

    // The stratum names, each inside its own polygon, when asked for.
    rec.Clear();
    CSpStratum::m_bShowName = true;
    cl.Draw(&dc, v, &c);
    // The flag is static, so it is cleared right after drawing, before an assertion can leave the
    // test.
    CSpStratum::m_bShowName = false;
    const auto texts = rec.OfKind(DCRecord::Text);
    ASSERT_EQ(int(texts.size()), terrain->GetPolyArray()->GetSize());
    for (int i = 0; i < int(texts.size()); ++i) {
        const CSpStratum& poly = *terrain->GetPolyArray()->GetAt(i);
        EXPECT_EQ(CString(texts[size_t(i)].text), poly.GetPropString(0, cl));
        CDPoint in;
        ASSERT_TRUE(poly.CalcInnerPoint(in));
        EXPECT_EQ(texts[size_t(i)].start, v.DPtoLP(in));
    }
}

TEST(SectionFigure, TheNearestVertexWithinTheTolerance)
{
    CConditionList cl;
    sitefixture::Fill(cl);
    ViewInf v;
    v.m_ptRB = CPoint(800, 400);
    v.CalcScale(cl);
    const CPoint crest = v.DPtoLP(30, 10); // terrain vertex 2
    int kind = -1, index = -1, vertex = -1;
    // The offset of (2, -1) is about 2.2 from the vertex, within the tolerance of 4; the later one
    // of (20, -40) is about 45 away.
    ASSERT_TRUE(cl.FindNearPoint(v, CPoint(crest.x + 2, crest.y - 1), 4, kind, index, vertex));
    EXPECT_EQ(kind, kTerrain);
    EXPECT_EQ(vertex, 2);
    EXPECT_FALSE(cl.FindNearPoint(v, CPoint(crest.x + 20, crest.y - 40), 4, kind, index, vertex));
}
