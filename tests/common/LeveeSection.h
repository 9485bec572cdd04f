#pragma once
// A levee 6 m high on three strata with a water line, FL areas with FL
// values and a crest load, set up in a stability result as a case's
// calculation start leaves it: the tests of the stability run and its
// benchmark use it.
#include "stability/PrmResult.h"
#include "stability/PrmSection.h"

#include <initializer_list>
#include <utility>

namespace testsupport {

inline void LeveeLine(CDPolyM& poly, std::initializer_list<std::pair<double, double>> pts)
{
    for (const auto& [x, y] : pts)
        poly.AddNew(x, y, 0);
}

inline void SetStratum(CStratumProp& p, double g1, double g2, double c, double phi, int nonLiquid, double fl)
{
    p.gammaT1 = g1;
    p.gammaT2 = g2;
    p.cEff = c;
    p.phiEff = phi;
    p.kh = 0.2;
    p.nonLiquid = nonLiquid;
    p.fl = fl;
    p.rl = 0.3;
}

// A search by radius: centres from x1 to x2 and y1 to y2 at their pitches,
// radii from r1 to r2 at theirs.
inline void RadiusSearch(CArcSet& set, double x1, double x2, double pitchX, double y1, double y2, double pitchY,
    double r1, double r2, double pitchR)
{
    set.dCenterX1 = x1;
    set.dCenterX2 = x2;
    set.dCenterPitchX = pitchX;
    set.dCenterY1 = y1;
    set.dCenterY2 = y2;
    set.dCenterPitchY = pitchY;
    set.dRange1 = r1;
    set.dRange2 = r2;
    set.dRangePitch = pitchR;
}

// Centres 10 x 10 from (25, 10) by 2, radii 8 to 32 by 1 on the left side.
inline void BuildLevee(CPrmResult& r, double maxSliceWidth = 0.5)
{
    CPrmSection section;
    CDanmenTikei& t = section.danmenTikei;
    LeveeLine(t.ground, {{0, 0}, {20, 0}, {32, 6}, {38, 6}, {50, 0}, {70, 0}});
    CDPolyM line;
    LeveeLine(line, {{20, 0}, {50, 0}});
    t.strata.AddNew(&line, CString(u"堤体"));
    for (double y : {-3.0, -8.0}) {
        CDPolyM l;
        LeveeLine(l, {{0, y}, {70, y}});
        t.strata.AddNew(&l, CString(u"境界"));
    }
    section.CreatePolygon(-15);
    // From the top down: levee body, then the three strata.
    SetStratum(t.blocks.GetAt(0)->stratumProp, 18, 19, 5, 28, 1, -9e32);
    SetStratum(t.blocks.GetAt(1)->stratumProp, 17, 19, 0, 30, 0, 0.8);
    SetStratum(t.blocks.GetAt(2)->stratumProp, 18, 20, 0, 33, 0, 1.2);
    SetStratum(t.blocks.GetAt(3)->stratumProp, 19, 20, 30, 20, 1, -9e32);
    LeveeLine(t.water, {{0, -1}, {70, -1}});
    CSpLoad* load = t.loads.AddNew(CString(u"天端荷重"));
    load->dX1 = 32;
    load->dX2 = 38;
    load->dQ1 = load->dQ2 = 10;
    load->CreateDrawPoly(&t.ground, 0);

    // FL areas: the liquefiable strata cut at x = 35, with FL values.
    double top = 0, bottom = 0;
    CDPolyMArray polygons;
    t.GetFlAreaPoly(top, bottom, polygons);
    t.flArea.AddFlXPos(35, top, bottom, polygons);
    t.RefreshFlArea();
    double fl = 0.7;
    for (const auto& area : t.flArea.areaBlocks) {
        area->stratumProp.fl = fl;
        fl += 0.15;
    }

    // The calculation blocks: the FL areas and the non-liquefied blocks.
    r.tikei.Copy(&t);
    r.tikei.blocks.Init();
    for (const auto& area : t.flArea.areaBlocks)
        r.tikei.blocks.AddBlock(area.get());
    for (const auto& block : t.blocks)
        if (block->stratumProp.nonLiquid)
            r.tikei.blocks.AddBlock(block.get());
    r.tikei.blocks.RenameStratumUniqueID(CString(u"LIQBEFORE"));
    r.tikei.blocks.NormalizeParameter();
    r.prmSection.Copy(&section);

    CPrmCalc& calc = r.prmCalc;
    calc.dMaxSliceWidth = maxSliceWidth;
    calc.pattern[0].bSide[1] = 0;
    for (int i = 0; i < t.water.GetSize(); ++i)
        calc.soakLine[0].AddNew(t.water.GetPoint(i), CString());

    CArcPack& left = *r.prmArc.GetAreaSet(0);
    left.bUseSide = 1;
    left.nChoiceKind = 0;
    RadiusSearch(left.setRadius, 25, 43, 2, 10, 28, 2, 8, 32, 1);
}

} // namespace testsupport
