// The circles each kind of repeated-arc setting makes, and its record.
#include "SlopeFixture.h"
#include "common/ArchiveBytes.h"

#include "outside/arncalc/ArcSetRadius.h"

#include <QBuffer>
#include <cmath>
#include <gtest/gtest.h>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// Shared setting for the tests: 5 × 3 centres over x 15–35 and y 20–30, four radius steps from 1
// to 4, and two pass points. Each test changes only what its case needs, and the expected counts
// below depend on these numbers.
CArcSetRadius Centres(int kind)
{
    CArcSetRadius set;
    set.m_nKind = kind;
    set.m_x0 = 15;
    set.m_x1 = 35;
    set.m_nx = 5;
    set.m_y0 = 20;
    set.m_y1 = 30;
    set.m_ny = 3;
    set.m_r0 = 1;
    set.m_r1 = 4;
    set.m_nr = 4;
    set.m_pass = {CDPoint(18, 1.2), CDPoint(45, 10)};
    return set;
}

double Dist(double x, double y, const CDPoint& p) { return std::hypot(p.x - x, p.y - y); }

// Distance from a point to the embankment's ground line.
double GroundDist(double x, double y)
{
    const double pts[4][2] = {{0, 0}, {20, 0}, {35, 10}, {60, 10}};
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        const double ax = pts[i][0], ay = pts[i][1], dx = pts[i + 1][0] - ax, dy = pts[i + 1][1] - ay;
        // The clamp keeps the foot of the perpendicular on the segment, so a point beyond an end
        // is measured to that end and not to the extended line.
        const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
    }
    return best;
}

} // namespace

TEST(ArcKinds, EachKindMakesItsCircles)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    for (int kind : {CArcSetRadius::kDepth, CArcSetRadius::kPass1, CArcSetRadius::kPass2, CArcSetRadius::kLine}) {
        SCOPED_TRACE(kind);
        CArcSetRadius set = Centres(kind);
        if (kind == CArcSetRadius::kPass2) {
            // The steps give radii 10, 20, 30 and 40, so only the first circle fails.
            set.m_r0 = 10; // below half the chord (14.1): no circle
            set.m_r1 = 40;
        }
        set.SetDataPtr(&c, &cl);
        ASSERT_EQ(set.CheckSet(), CArcSetRadius::kCheckOk);
        auto mesh = set.Calculate(2);
        ASSERT_TRUE(mesh);
        ASSERT_EQ(mesh->GetSize(), mesh->m_nx * mesh->m_ny * mesh->m_nr);
        // Indexed by kind. 60 is 5 × 3 × 4; 15 is one circle per centre, since the pass point
        // fixes the radius; 4 is one circle per radius, since two points and a radius fix the
        // centre.
        const int expected[] = {0, 60, 15, 4, 60};
        EXPECT_EQ(mesh->GetSize(), expected[kind]);
        int computed = 0;
        for (int i = 0; i < mesh->GetSize(); ++i) {
            const CRepMeshPoint& p = *mesh->GetAt(i);
            computed += p.status == 0;
            switch (kind) {
            case CArcSetRadius::kDepth:
                // The radius index runs fastest in the mesh, so i % 4 gives the depths 1 to 4
                // below the ground line.
                EXPECT_NEAR(p.r - GroundDist(p.xc, p.yc), 1.0 + i % 4, 1e-9);
                break;
            case CArcSetRadius::kPass1:
                EXPECT_NEAR(Dist(p.xc, p.yc, set.m_pass[0]), p.r, 1e-9);
                break;
            case CArcSetRadius::kPass2:
                if (i == 0) {
                    // The impossible circle keeps its place in the mesh and is marked by a nonzero
                    // status.
                    EXPECT_NE(p.status, 0);
                    break;
                }
                EXPECT_NEAR(Dist(p.xc, p.yc, set.m_pass[0]), p.r, 1e-9);
                EXPECT_NEAR(Dist(p.xc, p.yc, set.m_pass[1]), p.r, 1e-9);
                // Two centres fit a chord and a radius; 5.6 is the height of the chord's midpoint,
                // (1.2 + 10) / 2.
                EXPECT_GT(p.yc, 5.6); // above the chord
                break;
            case CArcSetRadius::kLine: {
                const double d0 = Dist(p.xc, p.yc, set.m_pass[0]), d1 = Dist(p.xc, p.yc, set.m_pass[1]);
                // Radii run evenly from the nearer pass point to the farther one. For the centre
                // (15, 20) the distances are about 19.04 and 31.62, giving 19.04, 23.23, 27.43 and
                // 31.62.
                const double expectedR = std::min(d0, d1) + (std::max(d0, d1) - std::min(d0, d1)) * (i % 4) / 3;
                EXPECT_NEAR(p.r, expectedR, 1e-9);
                break;
            }
            }
        }
        EXPECT_GT(computed, 0);
    }
}

TEST(ArcKinds, PassKindsNeedTheirPoints)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    for (int kind : {CArcSetRadius::kPass1, CArcSetRadius::kPass2, CArcSetRadius::kLine}) {
        CArcSetRadius set = Centres(kind);
        set.SetDataPtr(&c, &cl);
        // A default-constructed point counts as not given.
        set.m_pass[kind == CArcSetRadius::kPass1 ? 0 : 1] = CDPoint();
        EXPECT_EQ(set.CheckSet(), CArcSetRadius::kRangeInsufficient) << kind;
    }
    CArcSetRadius same = Centres(CArcSetRadius::kPass2);
    // Coincident points leave no chord to place a centre from.
    same.m_pass[1] = same.m_pass[0];
    same.SetDataPtr(&c, &cl);
    EXPECT_EQ(same.CheckSet(), CArcSetRadius::kRangeInsufficient);
}

TEST(ArcKinds, RecordKeepsKindAndPassPointsAndReadsTheFirstLayout)
{
    CArcSetRadius set = Centres(CArcSetRadius::kLine);
    set.m_name = CString(u"通過範囲");
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { set.Serialize(ar); });
    CArcSetRadius back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    EXPECT_EQ(back.WhatKind(), CArcSetRadius::kLine);

    // Layout 1 had no kind: a centre-and-radius setting.
    QByteArray first = bytes.left(bytes.size() - 4 - 32);
    // The first byte holds the layout number; the tail cut off above is the 4-byte kind and two
    // points of two doubles.
    first[0] = 1;
    // Starts with another kind, so the result shows that loading resets it.
    CArcSetRadius old = Centres(CArcSetRadius::kPass1);
    EXPECT_TRUE(LoadBytes(first, [&](CArchive& ar) { old.Serialize(ar); }));
    EXPECT_EQ(old.WhatKind(), CArcSetRadius::kRadius);
    EXPECT_EQ(old.m_nr, 4);

    QByteArray badKind = bytes;
    // Low byte of the stored kind, just before the 32 bytes of points.
    badKind[bytes.size() - 36] = 9;
    CArcSetRadius keep = Centres(CArcSetRadius::kDepth);
    EXPECT_THROW(LoadBytes(badKind, [&](CArchive& ar) { keep.Serialize(ar); }), CArchiveException);
    // A failed load must leave the object's kind as it was.
    EXPECT_EQ(keep.WhatKind(), CArcSetRadius::kDepth);
}
