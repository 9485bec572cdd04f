// The extremes of a repeated-arc result list and the circle an anchor or
// geotextile search reports from it.
#include "outside/arncalc/MeshDataMinMaxInfo.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/AnchorDriver.h"

#include <gtest/gtest.h>

#include <vector>

using namespace arn;

namespace {

CRepMeshPoint MeshDataPoint(double fs, double fsq, double pr, double prq, double anc, double ancq)
{
    CRepMeshPoint p;
    p.fs[0] = fs;
    p.fs[1] = fsq;
    p.pr[0] = pr;
    p.pr[1] = prq;
    p.ancFs[0] = anc;
    p.ancFs[1] = ancq;
    return p;
}

} // namespace

TEST(MeshDataMinMaxInfo, BlanksAreSkippedAndAnEqualLaterValueDoesNotReplaceTheFirst)
{
    const std::vector<CRepMeshPoint> pts {
        MeshDataPoint(1.30, -9e32, -9e32, -9e32, 1.50, -9e32),
        MeshDataPoint(9e32, 0.95, -20.0, 35.0, 1.45, 1.10),
        MeshDataPoint(1.10, 0.95, -20.0, 35.0, 1.45, 1.05),
        MeshDataPoint(1.10, 1.20, -30.0, 10.0, 1.60, 1.05),
    };
    std::vector<const CRepMeshPoint*> list;
    for (const CRepMeshPoint& p : pts)
        list.push_back(&p);
    list.insert(list.begin() + 1, nullptr); // a gap in the list is passed over

    sMeshDataMinMaxInfo info;
    info.Init();
    info.Collect(list);
    const struct
    {
        const sPointValue& got;
        double value;
        int index;
    } cases[] = {
        {info.minFs[0], 1.10, 3}, // 9e32 is blank, the later 1.10 ties
        {info.minFs[1], 0.95, 2},
        {info.maxPr[0], -20.0, 2}, // a negative force counts, -9e32 does not
        {info.maxPr[1], 35.0, 2},
        {info.minAncFs[0], 1.45, 2},
        {info.minAncFs[1], 1.05, 3},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.got.value, k.value);
        EXPECT_EQ(k.got.index, k.index);
        EXPECT_EQ(k.got.point, list[size_t(k.index)]);
    }
}

TEST(MeshDataMinMaxInfo, TheReportedCircleIsTheLeastFsWithTheWorksNormalFirst)
{
    CRepMesh mesh;
    mesh.m_nx = 4;
    mesh.m_ny = mesh.m_nr = 1;
    mesh.m_points = {
        MeshDataPoint(0.5, 0.4, 9, 9, 1.00, 0.50), // least of all, but not computed
        MeshDataPoint(0.9, 0.7, 6, 8, 1.20, 1.15),
        MeshDataPoint(1.1, 0.6, 4, 7, 1.30, 1.00),
        MeshDataPoint(0.8, 0.5, 3, 6, 1.20, 0.90),
    };
    mesh.m_points[0].status = 1;
    const std::vector<const CRepMeshPoint*> serial = mesh.GetComputedPoints();
    ASSERT_EQ(serial.size(), 3u);
    EXPECT_EQ(mesh.IndexOf(serial[0]), 1);

    sMeshDataMinMaxInfo info;
    info.minFs[0].SetData(&mesh.m_points[0], -1, 7); // a used record is initialised first
    EXPECT_EQ(CAnchorDriver::FindMinMaxResult(serial, info), 0) << "1.20 first, in list order";
    EXPECT_EQ(info.minFs[0].index, 2);
    EXPECT_EQ(info.minAncFs[1].index, 2);
    // The mesh overload agrees and gives the mesh index.
    EXPECT_EQ(CAnchorDriver::FindMinMaxResult(&mesh, 0), 1);
    EXPECT_EQ(CAnchorDriver::FindMinMaxResult(&mesh, 1), 3);

    // A seismic-only search has no normal Fs with the works.
    for (CRepMeshPoint& p : mesh.m_points)
        p.ancFs[0] = -9e32;
    EXPECT_EQ(CAnchorDriver::FindMinMaxResult(serial, info), 2);
    for (CRepMeshPoint& p : mesh.m_points)
        p.ancFs[1] = -9e32;
    EXPECT_EQ(CAnchorDriver::FindMinMaxResult(serial, info), -1);
    EXPECT_EQ(CAnchorDriver::FindMinMaxResult(std::vector<const CRepMeshPoint*>(), info), -1);
    EXPECT_EQ(mesh.IndexOf(nullptr), -1);
    const CRepMeshPoint other;
    EXPECT_EQ(mesh.IndexOf(&other), -1);
}
