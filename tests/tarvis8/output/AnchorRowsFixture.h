#pragma once
// Two rows of one anchor each on the slope of a terrain, at 45 % and 60 %
// of its width; the upper row's design force (150 kN) is checked on its
// tendon alone, which allows 0.65 × 300 = 195 kN. The calculation anchors
// are made from the areas.
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/Taisakukou.h"
#include "tarvis8/output/KindReportSites.h"

#include <gtest/gtest.h>

#include <functional>

// An arrangement line of `count` anchors or layers along the slope face,
// counted from its toe (20, 0) to its crest (30, 10).
inline arn::CAnchorHaitiArea* FaceArea(arn::CAnchorData& data, int count)
{
    arn::CAnchorHaitiArea* area = data.GetAreas().AddNew();
    area->m_x1 = 20;
    area->m_y1 = 0;
    area->m_x2 = 30;
    area->m_y2 = 10;
    area->m_nRefEnd = 1;
    area->m_nCount = count;
    return area;
}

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
            area->m_tendon.m_Tus = 300;
        }
    }
    data.MakeCalcAnchors();
}

// The works in the anchor mode with the two rows on the case's designated
// slip through one stratum, `adjust` changing the calculation anchors
// first, computed by the anchor check bound to them.
inline void ComputeTwoAnchorRows(arn::CTaisakukou& works, arn::CConditionList& cl, arn::CCase& c,
    const std::function<void(arn::CAnchor&)>& adjust = {})
{
    works.SetMode(22);
    ASSERT_NO_FATAL_FAILURE(DesignatedSlip(cl, c));
    const arn::CShape* ground = c.GetActiveShape(arn::kTerrain, cl);
    ASSERT_NE(ground, nullptr);
    ASSERT_GE(ground->GetSize(), 2);
    arn::CAnchorData& data = works.GetAnchor();
    AddTwoAnchorRows(data, *ground);
    for (int i = 0; adjust && i < data.GetArrayAnchor().GetSize(); ++i)
        adjust(*data.GetArrayAnchor().GetAt(i));
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    driver.m_nKind = arn::CAnchorDriver::kCheck;
    driver.SetData(&data, &c, &cl);
    ASSERT_EQ(arn::CAnchorDriver::KeisanAnchor(cl, c, data), arn::kCalcOk);
}
