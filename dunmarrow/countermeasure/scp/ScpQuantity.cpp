// The quantities of a designed sand-compaction-pile countermeasure: the
// driving length of a pile, the piles of one square metre of construction
// area at the adopted pitch and the fill material of one pile.
#include "countermeasure/scp/PrmMesScpRes.h"

#include "countermeasure/estimate/EstyJoukenSCP.h"
#include "geometry/CommonFunc.h"
#include "geometry/Tolerance.h"

#include <cmath>

double CPrmMesScpRes::GetSecondPitch() const
{
    if (!IsValidValue(dasetuX1) || !IsGreater(dasetuX1, 0.0, kEps))
        return BLANK_DOUBLE;
    switch (haichi) {
    case 0:
        return dasetuX1;
    case 1:
        // The rows of an equilateral triangle lie its height apart.
        return RoundToPitch(std::sqrt(3.0) / 2.0 * dasetuX1, 0.001);
    case 2:
        return IsValidValue(x2) && IsGreater(x2, 0.0, kEps) ? x2 : BLANK_DOUBLE;
    default:
        return BLANK_DOUBLE;
    }
}

double CPrmMesScpRes::GetPilesPerM2() const
{
    if (!bCalc || !IsValidValue(dasetuX1) || !IsGreater(dasetuX1, 0.0, kEps))
        return BLANK_DOUBLE;
    double area = BLANK_DOUBLE; // construction area of one pile, m2
    switch (haichi) {
    case 0:
        area = dasetuX1 * dasetuX1;
        break;
    case 1:
        area = std::sqrt(3.0) / 2.0 * dasetuX1 * dasetuX1;
        break;
    case 2:
        if (IsValidValue(x2) && IsGreater(x2, 0.0, kEps))
            area = dasetuX1 * x2;
        break;
    default:
        break;
    }
    return IsValidValue(area) ? RoundToPitch(1.0 / area, 0.0001) : BLANK_DOUBLE;
}

tagMSCP_ESTY CPrmMesScpRes::GetQuantities(const CEstyJoukenSCP* conditions) const
{
    tagMSCP_ESTY q = estimate;
    if (!bCalc)
        return q;
    q.length = scpHeight();
    q.pilesPerM2 = GetPilesPerM2();
    if (conditions) {
        q.itemName = conditions->m_material.m_strName;
        q.itemSpec = conditions->m_material.m_strSpec;
        q.itemUnit = CString(u"m3");
        q.itemQuantity = conditions->GetVolume(CalcCrsSecAs(prm.ds), q.length);
    }
    return q;
}
