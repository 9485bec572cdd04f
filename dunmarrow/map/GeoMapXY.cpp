#include "map/GeoMapXY.h"

#include "framework/Archive.h"

#include <cmath>

void CGeoMapXY::Store(CArchive& ar) const { ar << m_dX << m_dY; }
void CGeoMapXY::Load(CArchive& ar) { ar >> m_dX >> m_dY; }

CGeoMapXY CGeoMapXY::operator*(double f) const
{
    if (f == 1.0)
        return *this;
    return CGeoMapXY(m_dX * f, m_dY * f);
}

double CGeoMapXY::Dist(const CGeoMapXY& o) const { return std::hypot(m_dX - o.m_dX, m_dY - o.m_dY); }

void CGeoMapBL::Store(CArchive& ar) const { ar << m_dBreit << m_dLange; }
void CGeoMapBL::Load(CArchive& ar) { ar >> m_dBreit >> m_dLange; }

double CGeoMapBL::Pack(int degrees, int minutes, double seconds)
{
    if (degrees == INT_MIN)
        return BLANK_DOUBLE;
    const double m = minutes == INT_MIN ? 0.0 : double(minutes);
    const double s = seconds == BLANK_DOUBLE ? 0.0 : seconds;
    return degrees * 10000.0 + m * 100.0 + s;
}
