/*
 * Archives the two coordinate records and converts angles between packed, split and decimal form;
 * the packed form is the one held, and the conversions go through Pack and Unpack.
 */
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

void CGeoMapBL::Unpack(double v, int& degrees, int& minutes, double& seconds)
{
    if (v == BLANK_DOUBLE) {
        degrees = INT_MIN;
        minutes = INT_MIN;
        seconds = BLANK_DOUBLE;
        return;
    }
    // Each part is taken off before the next is read: 353015.5 gives 35, then 3015.5 / 100 gives
    // 30, and 15.5 seconds remain.
    degrees = RoundToInt(v / 10000.0, 1e-13);
    minutes = RoundToInt((v - degrees * 10000.0) / 100.0, 1e-13);
    seconds = RoundToPitch(v - degrees * 10000.0 - minutes * 100.0, 0.00001);
}

double CGeoMapBL::PackDD(double x)
{
    int d = RoundToInt(x, 1e-13);
    int m = RoundToInt((x - d) * 60.0, 1e-13);
    double s = RoundToPitch((x - d - m / 60.0) * 3600.0, 0.00001);
    // Seconds carry before minutes, so that one overflow can run through both: 35 degrees 59
    // minutes 60 seconds becomes 36 0 0, packed as 360000.
    if (std::fabs(s - 60.0) < 1e-13) {
        s = 0.0;
        ++m;
    }
    if (m == 60) {
        m = 0;
        ++d;
    }
    return Pack(d, m, s);
}

double CGeoMapBL::ToDD(double v)
{
    int d = 0;
    int m = 0;
    double s = 0.0;
    Unpack(v, d, m, s);
    return d + m / 60.0 + s / 3600.0;
}
