/*
 * Keeps the chosen map scale and view centre, stores and compares them, and passes coordinate
 * conversions on to m_Conv. The scale is held as an index into a fixed table of denominators and
 * bar lengths. The index is not checked on loading, so the lookups test it themselves and answer 1
 * when it is out of range.
 */
#include "map/GeoMap.h"

#include "framework/Archive.h"

namespace {

struct Scale
{
    int denominator;
    int bar;
};

// Must stay in ascending order for GetFitScaleID, and saved projects hold indices into it.
const Scale kScales[CGeoMap::SCALE_COUNT] = {
    {500, 20},
    {750, 40},
    {1000, 50},
    {1250, 50},
    {1500, 50},
    {2000, 100},
    {2500, 100},
    {3000, 100},
    {5000, 200},
    {6000, 200},
    {7500, 400},
    {10000, 500},
    {12500, 500},
    {15000, 500},
    {20000, 1000},
    {25000, 1000},
    {30000, 1000},
    {50000, 2000},
    {60000, 2000},
    {75000, 4000},
    {100000, 5000},
    {125000, 5000},
    {150000, 5000},
    {200000, 10000},
    {250000, 10000},
    {300000, 10000},
    {500000, 20000},
    {600000, 20000},
    {750000, 40000},
    {1000000, 50000},
    {1250000, 50000},
    {1500000, 50000},
    {2000000, 100000},
    {2500000, 100000},
    {3000000, 100000},
    {5000000, 200000},
};

} // namespace

void CGeoMap::Init()
{
    // Index 11 is 1:10000 with a 500 m bar.
    m_nScaleID = 11;
    m_Center.SetXY(0.0, 0.0);
    m_Conv.DefaultBaseBL();
}

void CGeoMap::Store(CArchive& ar, int) const
{
    ar << m_nScaleID;
    m_Center.Store(ar);
}

void CGeoMap::Load(CArchive& ar, int)
{
    int id = 0;
    CGeoMapXY center;
    ar >> id;
    center.Load(ar);
    m_nScaleID = id;
    m_Center = center;
}

// The converter is not copied, so the target keeps its own prepared zone.
void CGeoMap::Copy(const CGeoMap* other)
{
    m_nScaleID = other->m_nScaleID;
    m_Center = other->m_Center;
}

bool CGeoMap::IsSame(const CGeoMap* other) const
{
    return m_nScaleID == other->m_nScaleID && m_Center.IsSame(&other->m_Center);
}

int CGeoMap::GetScaleRaito(int id)
{
    if (id < 0 || id >= SCALE_COUNT)
        return 1;
    return kScales[id].denominator;
}

int CGeoMap::GetScaleNum() const
{
    if (m_nScaleID < 0 || m_nScaleID >= SCALE_COUNT)
        return 1;
    return kScales[m_nScaleID].bar;
}

int CGeoMap::GetFitScaleID(double denominator)
{
    // The comparison is strict: 1000 gives id 3 (1:1250), not id 2.
    for (int i = 0; i < SCALE_COUNT; ++i)
        if (kScales[i].denominator > denominator)
            return i;
    return SCALE_COUNT - 1;
}

void CGeoMap::BLtoXY(CGeoMapBL bl, CGeoMapXY& xy) const
{
    double convergence = 0.0;
    double scale = 0.0;
    m_Conv.BLtoXY(&bl, &xy, &convergence, &scale);
}

void CGeoMap::XYtoBL(CGeoMapXY xy, CGeoMapBL& bl) const
{
    double convergence = 0.0;
    double scale = 0.0;
    m_Conv.XYtoBL(&xy, &bl, &convergence, &scale);
}
