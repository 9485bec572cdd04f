#pragma once
// The section most plan tests compute: a 10 m slope (1:1) on one stratum
// (γt 18, γsat 20, c 10, φ 25) and the circle about (20, 22) of radius
// 22.5 through its toe region, in a case with Kh 0.15 in both states.
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"

#include <initializer_list>
#include <utility>
#include <vector>

inline void MakePlanSlope(arn::CConditionList& cl, arn::CCase& c)
{
    using namespace arn;
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {30.0, 10.0}, {60.0, 10.0}})
        t->Add(x, y);
    CStratumProp* p = cl.GetStratumProp(0);
    p->m_gammaT = 18;
    p->m_gammaSat = 20;
    p->m_c = 10;
    p->m_phi = 25;
    auto* f = static_cast<CSpSlideFace*>(cl.CreateShape(kSlideFace, CString(u"すべり面")));
    f->SetOR(20, 22, 22.5);
    c.SetActive(kTerrain, 0);
    c.SetActive(kSlideFace, 0);
    c.SetQuake(1);
    c.m_Kh = 0.15;
}

// A water line inside the slope, active in the case.
inline void AddPlanWater(arn::CConditionList& cl, arn::CCase& c)
{
    using namespace arn;
    CShape* w = cl.CreateShape(kWaterLevel, CString(u"水位"));
    for (auto [x, y] : {std::pair {0.0, -1.0}, {30.0, 2.0}, {60.0, 4.0}})
        w->Add(x, y);
    c.SetActive(kWaterLevel, 0);
}

// Fs of the case computed with the site's first water level replaced by
// these points; the site keeps its own water afterwards.
inline double PlanFsWith(
    arn::CConditionList& cl, std::initializer_list<std::pair<double, double>> water, arn::CCase work)
{
    using namespace arn;
    CShape* w = cl.GetShape(kWaterLevel, 0);
    std::vector<std::pair<double, double>> keep;
    for (int i = 0; i < w->GetSize(); ++i)
        keep.emplace_back(w->GetAt(i)->x, w->GetAt(i)->y);
    w->RemoveAll();
    for (auto [x, y] : water)
        w->Add(x, y);
    CCalcDriver d;
    d.CreateCalc(work);
    d.SetDataPtr(&work, &cl);
    double fs, fsq;
    d.KeisanFs(fs, fsq);
    w->RemoveAll();
    for (auto [x, y] : keep)
        w->Add(x, y);
    return fs;
}
