// A published referee problem for slope-stability programs: the homogeneous
// slope of the ACADS study (Giam and Donald 1989, problem 1(a)): 2:1 slope
// 10 m high, c' 3.0 kPa, φ' 19.6°, γ 20 kN/m³, no water; the referee factor
// of safety is 1.00 (Bishop's simplified method). The critical circle is
// searched over a grid of centres and radii.
#include "SlopeFixture.h"

#include "outside/arncalc/ArcSetRadius.h"

#include <gtest/gtest.h>

using namespace arn;

TEST(Published, HomogeneousSlopeOfTheReferee)
{
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{20, 25}, {30, 25}, {50, 35}, {70, 35}}, 3.0, 19.6);
    cl.GetStratumProp(0)->m_gammaT = cl.GetStratumProp(0)->m_gammaSat = 20;
    c.m_nCalcType = CCase::kBishop;
    CArcSetRadius set;
    set.m_x0 = 30;
    set.m_x1 = 55;
    set.m_nx = 26;
    set.m_y0 = 35;
    set.m_y1 = 60;
    set.m_ny = 26;
    set.m_r0 = 10;
    set.m_r1 = 40;
    set.m_nr = 31;
    set.SetDataPtr(&c, &cl);
    auto mesh = set.Calculate(4);
    ASSERT_TRUE(mesh);
    const int i = mesh->GetMinIndex(0);
    ASSERT_GE(i, 0);
    const CRepMeshPoint& p = mesh->m_points[size_t(i)];
    EXPECT_NEAR(p.fs[0], 1.00, 0.02);
}
