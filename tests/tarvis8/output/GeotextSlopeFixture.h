#pragma once
// A slope the calculations can run on, and geotextile layers on it.
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/Taisakukou.h"

// A slope the calculations can compute: a 10 m rise from x 20 to 30 on one
// stratum (γ 18, c 5, φ 30), the water far below and a circle through it.
inline void MakeComputableSlope(arn::CConditionList& cl)
{
    arn::CShape* ground = cl.GetShape(arn::kTerrain, 0);
    ground->RemoveAll();
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {30.0, 10.0}, {60.0, 10.0}})
        ground->Add(x, y);
    arn::CShape* water = cl.GetShape(arn::kWaterLevel, 0);
    water->RemoveAll();
    water->Add(0, -50);
    water->Add(60, -50);
    arn::CStratumProp* soil = cl.GetStratumProp(0);
    soil->m_gammaT = soil->m_gammaSat = 18;
    soil->m_c = 5;
    soil->m_phi = 30;
    static_cast<arn::CSpSlideFace*>(cl.GetShape(arn::kSlideFace, 0))->SetOR(20, 20, 18);
}

// A level geotextile layer from (x, y) on the face, `length` long with the
// design strength `ta` in both states.
inline void AddGeotextLayer(arn::CAnchorData& data, double x, double y, double length, double ta)
{
    arn::CAnchorHaitiArea* area = data.GetAreas().AddNew();
    area->m_x1 = area->m_x2 = x;
    area->m_y1 = area->m_y2 = y;
    area->m_x2 += 1e-3;
    area->m_nRefEnd = 1;
    area->m_nCount = 1;
    area->m_hanare = 0;
    area->m_theta = 0;
    area->m_L = length;
    area->m_TA = {ta, ta};
}

// A geotextile layer at y 5 from the slope face 20 m into the slope, its
// anchorage from where it leaves the circle (x = 20 + √99) to x = 45, and a
// second layer left out of the calculation.
inline arn::CAnchorData& MakeAnchoredGeotext(arn::CTaisakukou& works)
{
    works.SetMode(24);
    arn::CAnchorData& data = works.GetGeotext();
    for (double y : {5.0, 7.0})
        AddGeotextLayer(data, y + 20, y, 20, 40);
    data.MakeCalcAnchors();
    for (int i = 0; i < data.GetArrayAnchor().GetSize(); ++i)
        if (data.GetArrayAnchor().GetAt(i)->m_y == 7)
            data.GetArrayAnchor().GetAt(i)->m_nState = 1;
    return data;
}
