#pragma once
// The section the slope benchmarks compute on: a 10 m embankment (1:1.5)
// on three strata with a water line.
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/StratumProp.h"

#include <initializer_list>
#include <utility>

namespace benchsite {

inline arn::CShape* Line(arn::CConditionList& cl, int kind, std::initializer_list<std::pair<double, double>> pts)
{
    arn::CShape* s = cl.CreateShape(kind, CString(u"線"));
    for (auto [x, y] : pts)
        s->Add(x, y);
    return s;
}

inline void Shapes(arn::CConditionList& cl)
{
    Line(cl, arn::kTerrain, {{0, 0}, {20, 0}, {35, 10}, {60, 10}});
    Line(cl, arn::kStratumLine, {{0, 0}, {60, 0}});
    Line(cl, arn::kStratumLine, {{0, -6}, {60, -5}});
    Line(cl, arn::kWaterLevel, {{0, -1}, {30, 1}, {60, 3}});
}

// Unit weights, C and φ of the three strata from the top.
inline void Props(arn::CConditionList& cl)
{
    const double props[3][4] = {{19, 20, 10, 25}, {17, 17, 25, 5}, {19, 20, 0, 35}};
    for (int i = 0; i < 3; ++i) {
        arn::CStratumProp* p = i < cl.GetStratumPropSize() ? cl.GetStratumProp(i) : cl.AddNewStratumProp();
        p->m_gammaT = props[i][0];
        p->m_gammaSat = props[i][1];
        p->m_c = props[i][2];
        p->m_phi = props[i][3];
    }
}

} // namespace benchsite
