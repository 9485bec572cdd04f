#pragma once
// A small stability case: a bank 4 m high on two strata (the upper one
// liquefiable, with an FL value), a water line 1 m down and a search of
// twelve circles on the left side.
#include "model/Case.h"

#include <initializer_list>
#include <utility>

namespace smallcase {

inline void Line(CDPolyM& poly, std::initializer_list<std::pair<double, double>> pts)
{
    for (const auto& [x, y] : pts)
        poly.AddNew(x, y, 0);
}

inline void Soil(CStratumProp& p, double c, double phi, int nonLiquid)
{
    p.gammaT1 = 18;
    p.gammaT2 = 19;
    p.cEff = c;
    p.phiEff = phi;
    p.kh = 0.2;
    p.nonLiquid = nonLiquid;
}

inline void Build(CCase& c)
{
    c.m_bUse = 1;
    CDanmenTikei& t = c.m_prmSection.danmenTikei;
    Line(t.ground, {{0, 0}, {10, 0}, {16, 4}, {24, 4}, {30, 0}, {40, 0}});
    CDPolyM boundary;
    Line(boundary, {{0, -3}, {40, -3}});
    t.strata.AddNew(&boundary, CString(u"境界"));
    c.m_prmSection.CreatePolygon(-8);
    Soil(t.blocks.GetAt(0)->stratumProp, 5, 25, 0);
    Soil(t.blocks.GetAt(1)->stratumProp, 30, 20, 1);
    Line(t.water, {{0, -1}, {40, -1}});
    t.RefreshFlArea();
    for (const auto& area : t.flArea.areaBlocks)
        area->stratumProp.fl = 0.8;

    c.m_prmCalc.dPlanFs = 1.2;
    for (int i = 0; i < t.water.GetSize(); ++i)
        c.m_prmCalc.soakLine[0].AddNew(t.water.GetPoint(i), CString());
    for (CPrmArc& arc : c.m_prmArc) {
        CArcPack& left = *arc.GetAreaSet(0);
        left.bUseSide = 1;
        CArcSet& set = left.setRadius;
        set.dCenterX1 = 14;
        set.dCenterX2 = 18;
        set.dCenterPitchX = 4;
        set.dCenterY1 = 8;
        set.dCenterY2 = 12;
        set.dCenterPitchY = 4;
        set.dRange1 = 6;
        set.dRange2 = 10;
        set.dRangePitch = 2;
    }
}

} // namespace smallcase
