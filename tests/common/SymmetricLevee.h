#pragma once
// A levee symmetric about x = 30 as a user enters it in a case: ground
// from x 0 to 60 with a crest 4.5 m above the toes, five strata under it
// down to -11.5, a water line at 2.0, FL values per stratum and a search by
// radius on both sides whose centre grids mirror each other. The tests of
// the stability run and of its result list use it.
#include "model/Case.h"

#include <initializer_list>
#include <utility>

namespace testsupport {

inline void SymmetricLeveeLine(CDPolyM& poly, std::initializer_list<std::pair<double, double>> pts)
{
    for (const auto& [x, y] : pts)
        poly.AddNew(x, y, 0);
}

// The mirror of a centre range of the left side through x = 30.
inline void MirrorCentres(const CArcSet& left, CArcSet& right)
{
    right.Copy(&left);
    right.dCenterX1 = 60 - left.dCenterX2;
    right.dCenterX2 = 60 - left.dCenterX1;
}

// Centres x 28 to 29 and y 13 to 14 by 1 with radii 15.5 to 16.5 by 1 on
// the left, their mirror on the right.
inline void BuildSymmetricLevee(CCase& c)
{
    c.m_bUse = 1;
    CDanmenTikei& t = c.m_prmSection.danmenTikei;
    SymmetricLeveeLine(t.ground, {{0, 3.5}, {20, 3.5}, {26, 8}, {34, 8}, {40, 3.5}, {60, 3.5}});
    CDPolyM body;
    SymmetricLeveeLine(body, {{20, 3.5}, {40, 3.5}});
    t.strata.AddNew(&body, CString(u"堤体"));
    for (double y : {0.5, -2.5, -5.5, -8.5}) {
        CDPolyM l;
        SymmetricLeveeLine(l, {{0, y}, {60, y}});
        t.strata.AddNew(&l, CString(u"境界"));
    }
    c.m_prmSection.CreatePolygon(-11.5);
    // From the top down: the body, then the five strata.
    struct Soil
    {
        double c, phi;
        int nonLiquid;
    };
    const Soil soils[] = {{10, 25, 1}, {0, 30, 0}, {0, 30, 0}, {0, 32, 0}, {0, 33, 0}, {20, 30, 1}};
    for (int i = 0; i < t.blocks.GetSize() && i < int(std::size(soils)); ++i) {
        CStratumProp& p = t.blocks.GetAt(i)->stratumProp;
        p.gammaT1 = 18;
        p.gammaT2 = 19;
        p.cEff = soils[i].c;
        p.phiEff = soils[i].phi;
        p.kh = 0.2;
        p.nonLiquid = soils[i].nonLiquid;
    }
    SymmetricLeveeLine(t.water, {{0, 2.0}, {60, 2.0}});
    t.RefreshFlArea();
    const double fl[] = {0.6, 0.5, 0.45, 1.5};
    int i = 0;
    for (const auto& area : t.flArea.areaBlocks)
        area->stratumProp.fl = fl[size_t(i++) % std::size(fl)];

    c.m_prmCalc.dPlanFs = 1.0;
    for (int k = 0; k < t.water.GetSize(); ++k)
        c.m_prmCalc.soakLine[0].AddNew(t.water.GetPoint(k), CString());
    for (CPrmArc& arc : c.m_prmArc) {
        CArcPack& left = *arc.GetAreaSet(0);
        CArcPack& right = *arc.GetAreaSet(1);
        left.bUseSide = right.bUseSide = 1;
        left.nChoiceKind = right.nChoiceKind = 0;
        CArcSet& set = left.setRadius;
        set.dCenterX1 = 28;
        set.dCenterX2 = 29;
        set.dCenterPitchX = 1;
        set.dCenterY1 = 13;
        set.dCenterY2 = 14;
        set.dCenterPitchY = 1;
        set.dRange1 = 15.5;
        set.dRange2 = 16.5;
        set.dRangePitch = 1;
        MirrorCentres(set, right.setRadius);
    }
}

} // namespace testsupport
