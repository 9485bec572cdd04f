/*
 * Holds the points of one strain curve in the order they were added; clearing them leaves the
 * strain level as it is.
 */
#include "model/GammaCY.h"

#include "geometry/CommonFunc.h"

CGammaCY::CGammaCY()
    : m_dGammaCY(BLANK_DOUBLE)
{
}

CGammaCY::~CGammaCY() { RemoveAll(); }

void CGammaCY::Init() { RemoveAll(); }

GMCY* CGammaCY::Add(double na, double ratio)
{
    GMCY* point = m_aPoint.AddNew();
    point->dNa = na;
    point->dRatio = ratio;
    return point;
}

GMCY* CGammaCY::GetAt(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return m_aPoint.GetAt(index);
}

void CGammaCY::RemoveAll() { m_aPoint.RemoveAll(true); }

CString CGammaCY::GetName() const
{
    CString name;
    // The fraction is cut, not rounded: 7.5 gives "7%", while 0.5 gives "0.5%".
    if (m_dGammaCY < 1.0)
        name.Format("%.1lf", m_dGammaCY);
    else
        name.Format("%d", int(m_dGammaCY));
    return name + "%";
}
