#pragma once
// The sites the Newmark, seepage and countermeasure report tests compute.
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/arnplan/seepage/SauseProp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

// The case's designated slip made one from the terrain of the shell's
// section at x 5 down to y 1 and up to it at x 40.
inline void SlipBelowTerrain(arn::CConditionList& cl, arn::CCase& c)
{
    arn::CShape* slip = c.GetActiveShape(arn::kSlideFace, cl);
    ASSERT_NE(slip, nullptr);
    slip->RemoveAll();
    for (auto [x, y] : {std::pair {5.0, 9.0}, {15.0, 3.0}, {25.0, 1.0}, {40.0, 2.0}})
        slip->Add(x, y);
}

// That slip through the section's one stratum (γ 18, c 5, φ 25).
inline void DesignatedSlip(arn::CConditionList& cl, arn::CCase& c)
{
    arn::CStratumProp* soil = cl.GetStratumProp(0);
    ASSERT_NE(soil, nullptr);
    soil->m_gammaT = soil->m_gammaSat = 18;
    soil->m_c = 5;
    soil->m_phi = 25;
    SlipBelowTerrain(cl, c);
}

// The designated slip computed in both states with Kh 0.15 and planned Fs
// 1.2 and 1.0.
inline void DesignatedSlipCase(arn::CConditionList& cl, arn::CCase& c)
{
    c.SetQuake(1);
    c.m_PFs = {1.2, 1.0};
    c.m_Kh = 0.15;
    DesignatedSlip(cl, c);
}

// A level stratum boundary at y from x0 to x1 over a stiffer stratum (c 20,
// φ 30) with the top stratum's unit weights.
inline void StiffStratumBelow(arn::CConditionList& cl, double y, double x0, double x1)
{
    arn::CShape* line = cl.CreateShape(arn::kStratumLine, CString(u"境界"));
    line->Add(x0, y);
    line->Add(x1, y);
    arn::CStratumProp* stiff = cl.AddNewStratumProp();
    *stiff = *cl.GetStratumProp(0);
    stiff->m_c = 20;
    stiff->m_phi = 30;
}

// The slice-table site: terrain (0, 10) (10, 10) (20, 5) (40, 5), one
// stratum boundary at y = 4, no water level, a slip (5, 10) (8, 4) (10, 3)
// (20, 3) (22.5, 4) (25, 5) through the stratum (γ 18, c 5, φ 25) and
// slices at most 5 m wide: boundaries at x 5, 8, 10, 15, 20, 22.5 and 25.
// Fellenius, normal state only. The slice width setting wants
// CSliceList::SetDefault after.
inline void SliceTableSite(arn::CConditionList& cl, arn::CCase& c)
{
    arn::CShape* terrain = c.GetActiveShape(arn::kTerrain, cl);
    arn::CShape* slip = c.GetActiveShape(arn::kSlideFace, cl);
    ASSERT_TRUE(terrain && slip);
    terrain->RemoveAll();
    for (auto [x, y] : {std::pair {0.0, 10.0}, {10.0, 10.0}, {20.0, 5.0}, {40.0, 5.0}})
        terrain->Add(x, y);
    slip->RemoveAll();
    for (auto [x, y] : {std::pair {5.0, 10.0}, {8.0, 4.0}, {10.0, 3.0}, {20.0, 3.0}, {22.5, 4.0}, {25.0, 5.0}})
        slip->Add(x, y);
    arn::CShape* line = cl.CreateShape(arn::kStratumLine, CString(u"境界"));
    line->Add(0.0, 4.0);
    line->Add(40.0, 4.0);
    c.SetActive(arn::kWaterLevel, -1, true);
    arn::CStratumProp* soil = cl.GetStratumProp(0);
    ASSERT_NE(soil, nullptr);
    soil->m_gammaT = soil->m_gammaSat = 18;
    soil->m_c = 5;
    soil->m_phi = 25;
    c.m_nCalcType = arn::CCase::kFellenius;
    c.SetQuake(0);
    arn::CSliceList::m_bEnRegDist = 1;
    arn::CSliceList::m_regDist = 5;
}

// The cut site: a bench at y 16 from x 26 to 28 between slopes of 1:1,
// ground (-5, 10) (20, 10) (26, 16) (28, 16) (34, 22) (65, 22), no water
// level, one stratum (γ 18, c 5, φ 25) and the circle (26, 27) r 11 that
// touches the bench at its lowest point and cuts the upper slope from x
// 28.228 to 35.798 (its ends, as the face keeps them). Both states, Kh
// 0.15, planned Fs 1.2 and 1.0.
inline void BenchCircleSite(arn::CConditionList& cl, arn::CCase& c, int kind)
{
    arn::CShape* terrain = c.GetActiveShape(arn::kTerrain, cl);
    auto* face = dynamic_cast<arn::CSpSlideFace*>(c.GetActiveShape(arn::kSlideFace, cl));
    ASSERT_TRUE(terrain && face);
    terrain->RemoveAll();
    for (auto [x, y] : {std::pair {-5.0, 10.0}, {20.0, 10.0}, {26.0, 16.0}, {28.0, 16.0}, {34.0, 22.0}, {65.0, 22.0}})
        terrain->Add(x, y);
    face->RemoveAll();
    face->Add(28.228, 16.228);
    face->Add(35.798, 22.0);
    face->SetOR(26, 27, 11);
    c.SetActive(arn::kWaterLevel, -1, true);
    arn::CStratumProp* soil = cl.GetStratumProp(0);
    ASSERT_NE(soil, nullptr);
    soil->m_gammaT = soil->m_gammaSat = 18;
    soil->m_c = 5;
    soil->m_phi = 25;
    c.m_nCalcType = kind;
    c.SetQuake(1);
    c.m_Kh = 0.15;
    c.m_PFs = {1.2, 1.0};
}

// The case made one over repeated arcs whose circle, centre (15, 20) and
// R 14, is the one the search left: its two ends, centre and radius, and
// no name of its own (it is no shape of the site).
inline void SliceTableCircleCase(arn::CCase& c)
{
    arn::CSpSlideFace circle;
    circle.Add(3, 20 - std::sqrt(14.0 * 14 - 12 * 12));
    circle.Add(27, 20 - std::sqrt(14.0 * 14 - 12 * 12));
    circle.SetOR(15, 20, 14);
    c.m_bRepeat = 1;
    c.SetRepSlideFace(&circle);
}

// A load of the site made active in the case: kind, x range and intensity.
inline arn::CSpOverLoad* AddSiteLoad(
    arn::CConditionList& cl, arn::CCase& c, const char16_t* name, int kind, double x1, double x2, double q)
{
    auto* load = static_cast<arn::CSpOverLoad*>(cl.CreateShape(arn::kOverLoad, CString(name)));
    load->m_nKind = kind;
    load->m_x1 = x1;
    load->m_x2 = x2;
    load->m_q1 = load->m_q2 = q;
    c.SetActive(arn::kOverLoad, cl.GetShapeSize(arn::kOverLoad) - 1, false);
    return load;
}

// An arbitrary restraining force at x: the normal amounts given, the
// seismic ones 10 less.
inline arn::CSpOverLoad* AddSiteForce(
    arn::CConditionList& cl, arn::CCase& c, const char16_t* name, double x, double addS, double decT)
{
    arn::CSpOverLoad* f = AddSiteLoad(cl, c, name, arn::CSpOverLoad::kArbit, x, x, -9e32);
    f->m_bArbitHead = 0;
    f->m_arbitS[0] = addS;
    f->m_arbitS[1] = addS - 10;
    f->m_arbitT[0] = decT;
    f->m_arbitT[1] = decT - 10;
    return f;
}

// A 10 m slope (1:1) of one stratum (γt 18, c 10, φ 25) and a circle
// about (20, 22) of radius 22.5 through it, made the case's own.
inline void NewmarkReportSlope(arn::CConditionList& cl, arn::CCase& c)
{
    arn::CShape* t = cl.CreateShape(arn::kTerrain, CString(u"斜面"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {30.0, 10.0}, {60.0, 10.0}})
        t->Add(x, y);
    arn::CStratumProp* p = cl.GetStratumProp(0);
    p->m_gammaT = 18;
    p->m_gammaSat = 20;
    p->m_c = 10;
    p->m_phi = 25;
    cl.CreateTisoPoly(cl.GetShapeSize(arn::kTerrain) - 1);
    cl.SetStratumPropOfTopograph(*static_cast<arn::CSpTopograph*>(t));
    auto* f = static_cast<arn::CSpSlideFace*>(cl.CreateShape(arn::kSlideFace, CString(u"円弧")));
    f->SetOR(20, 22, 22.5);
    c.SetActive(arn::kTerrain, cl.GetShapeSize(arn::kTerrain) - 1, true);
    c.SetActive(arn::kSlideFace, cl.GetShapeSize(arn::kSlideFace) - 1, true);
    c.SetActive(arn::kWaterLevel, -1, true);
    c.SetQuake(1);
    c.m_Kh = 0.15;
}

// The Newmark slope's circle cut into slices at most 0.45 m wide: some
// fifty slices, each a stratum piece above its arc part, in the normal
// state only. The slice width setting wants CSliceList::SetDefault after.
inline void ManySliceCircleSite(arn::CConditionList& cl, arn::CCase& c)
{
    NewmarkReportSlope(cl, c);
    c.SetQuake(0);
    arn::CSliceList::m_bEnRegDist = 1;
    arn::CSliceList::m_regDist = 0.45;
}

// The record computed for the case under a constant motion of steps of
// 0.01 s.
inline void ComputeNewmarkUnder(
    arn::CNewmarkCommon& nm, arn::CConditionList& cl, arn::CCase& c, const char16_t* name, int steps, double gal)
{
    arn::CNewmarkWave wave;
    wave.m_name = CString(name);
    wave.m_dt = 0.01;
    wave.m_acc.assign(size_t(steps), gal);
    nm.m_waves.push_back(wave);
    CString why;
    EXPECT_TRUE(nm.Keisan(cl, c, why)) << why.ToUtf8();
}

// A rectangular input motion of 400 gal for 0.75 s, computed on the
// document's first Newmark record for the case.
inline arn::CNewmarkCommon& ComputedNewmark(arn::CTaisakukou& works, arn::CConditionList& cl, arn::CCase& c)
{
    arn::CNewmarkCommon& nm = works.MakeNewmark(1);
    ComputeNewmarkUnder(nm, cl, c, u"矩形波", 75, 400.0);
    return nm;
}

// A repeated-arc Newmark record of the case computed over circles about
// (20, 22) of radii 21 to 24 (four unless told) under a constant 300 gal
// for 0.2 s; residual: strengths of 0 for every stratum.
inline arn::CNewmark& RepeatedNewmark(
    arn::CTaisakukou& works, arn::CConditionList& cl, arn::CCase& c, bool residual = false, int circles = 4)
{
    c.m_bRepeat = 1;
    auto& nm = static_cast<arn::CNewmark&>(works.MakeNewmark(0));
    nm.m_x0 = 20;
    nm.m_y0 = 22;
    nm.m_r0 = 21;
    nm.m_r1 = 24;
    nm.m_nr = circles;
    if (residual) {
        nm.m_bResidual = 1;
        nm.m_resStrength.assign(size_t(cl.GetStratumPropSize()), {0.0, 0.0});
    }
    ComputeNewmarkUnder(nm, cl, c, u"一定波", 20, 300.0);
    return nm;
}

// A new arc set of the repeat list, made the arc case's active one for
// the case.
inline arn::CArcSetRadius* ActiveNewmarkArcSet(
    arn::CRepeatList& arcs, arn::CArcCase& arcCase, arn::CConditionList& cl, arn::CCase& c)
{
    arn::CArcSetRadius* arcSet = arcs.Sets().AddNew();
    arcSet->m_name = CString(u"中心範囲1");
    arcs.SetActiveIndex(arcs.Sets().GetSize() - 1);
    arcCase.SetActive(0, arcs.Sets().GetSize() - 1, true);
    arcSet->SetDataPtr(&c, &cl, &arcCase, &arcs);
    return arcSet;
}

// A road 6 m wide at the fixed height moved from the lower to the upper
// end of the range in steps of 5 m, cut 1:1 and filled 1:1.5 on both sides
// with a fill of γt 18, γsat 20, c 10, φ 25, computed for the case.
inline void ComputedRoadCut(
    arn::CTaisakukou& works, arn::CConditionList& cl, arn::CCase& c, double fixed, double from, double to)
{
    arn::CKiriMoriData& road = works.GetKiriMori();
    road.m_nMode = 0;
    arn::CRoadSection& r = road.m_road[0];
    r.m_fixed = fixed;
    r.m_leftW = r.m_rightW = 3;
    r.m_leftSlope = r.m_rightSlope = 0;
    r.m_min = from;
    r.m_max = to;
    r.m_pitch = 5;
    for (size_t side = 0; side < 2; ++side) {
        road.m_steps[side * 3] = {1, -9e32, -9e32, -9e32, 1, 0};
        road.m_steps[side * 3 + 1] = {1.5, -9e32, -9e32, -9e32, 1, 1};
    }
    road.m_material.m_name = CString(u"盛土材");
    road.m_material.m_gammaT = 18;
    road.m_material.m_gammaSat = 20;
    road.m_material.m_c = 10;
    road.m_material.m_phi = 25;
    road.Keisan(cl, c);
    ASSERT_GT(road.GetResults().GetSize(), 0);
}

// A soil's seepage values with both characteristic lists of mode 0.
inline void SauseReportSoil(arn::CSauseProp& s)
{
    s.m_name = CString(u"砂質土");
    s.m_sauName = CString(u"砂");
    s.m_kx = 1e-5;
    s.m_ky = 2.5e-2;
    s.m_ss = 1e-4;
    s.m_meshX = 1;
    s.m_meshY = 0.5;
    s.m_sau[0] = {arn::CDPoint(0.01, 0.40), arn::CDPoint(0.1, 0.38), arn::CDPoint(1, 0.30), arn::CDPoint(10, 0.15),
        arn::CDPoint(100, 0.08)};
    s.m_sau[1] = {arn::CDPoint(0.01, 1.0), arn::CDPoint(0.1, 0.5), arn::CDPoint(1, 0.05), arn::CDPoint(10, 1e-3),
        arn::CDPoint(100, 1e-5)};
}
