#pragma once
// The sites the Newmark and seepage report tests compute.
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/seepage/SauseProp.h"

#include <utility>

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
