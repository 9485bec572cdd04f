#pragma once
// Two rows of one anchor each on the slope of a terrain, at 45 % and 60 %
// of its width; the upper row's design force is checked on its tendon
// alone. The calculation anchors are made from the areas.
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/Shape.h"

inline void AddTwoAnchorRows(arn::CAnchorData& data, const arn::CShape& ground)
{
    for (double t : {0.45, 0.6}) {
        arn::CAnchorHaitiArea* area = data.GetAreas().AddNew();
        const arn::CDPoint a = *ground.GetAt(0), b = *ground.GetAt(ground.GetSize() - 1);
        area->m_x1 = area->m_x2 = a.x + t * (b.x - a.x);
        area->m_y1 = area->m_y2 = ground.GetY(area->m_x1);
        area->m_x2 += 1e-6;
        area->m_nCount = 1;
        area->m_theta = 20;
        area->m_Td = 150;
        area->m_pitch = 2;
        area->m_Lf = 8;
        area->m_La = 4;
        if (t < 0.5) {
            area->m_tendon.m_bTdCalc = area->m_tendon.m_bBy = 1;
            area->m_tendon.m_Tus = 200;
        }
    }
    data.MakeCalcAnchors();
}
