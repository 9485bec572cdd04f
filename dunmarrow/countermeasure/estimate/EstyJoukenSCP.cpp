/*
 * Prices sand compaction piles: it picks a labour price by pile length and works out a fill volume
 * enlarged by the loss rate. The labour rows are searched in list order, so their lengths have to
 * ascend for the classes to hold.
 */
#include "countermeasure/estimate/EstyJoukenSCP.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/Rounding.h"

// Leaves the loss rate unset; the factory values come from Init, which the constructor of
// CEstyJouken runs through its own Init.
CEstyJoukenSCP::CEstyJoukenSCP()
    : m_dK(BLANK_DOUBLE)
{
}

void CEstyJoukenSCP::Init()
{
    m_material.SetData(u"単粒度砕石3号", u"", u"円/m3", 4000, BLANK_DOUBLE);
    m_dK = 0.41;
    m_labour.Init();
    m_labour.AddTanka(u"", u"L<10m", u"", 2500, 10);
    m_labour.AddTanka(u"", u"L<20m", u"", 2360, 20);
    m_labour.AddTanka(u"", u"L<35m", u"", 3450, 35);
}

double CEstyJoukenSCP::GetSCPtanka(double length) const
{
    if (!IsValidValue(length))
        return BLANK_DOUBLE;
    // With the factory rows a length of 9.5 gets 2500, a length of 10 is no longer below the first
    // limit and gets 2360, and 35 or more finds no row.
    for (const auto& row : m_labour)
        if (IsLess(length, row->m_dLength, 1e-13))
            return row->m_dPrice;
    return BLANK_DOUBLE;
}

double CEstyJoukenSCP::GetVolume(double area, double length) const
{
    if (!IsValidValue(area) || !IsValidValue(length))
        return BLANK_DOUBLE;
    // With K = 0.41, an area of 0.5 and a length of 10 give 0.5 x 10 x 1.41 = 7.05.
    return RoundOff(area * length * (1 + m_dK), 0.001);
}

void CEstyJoukenSCP::Store(CArchive& ar, int version) const
{
    m_material.Store(ar, version);
    m_labour.Store(ar, version);
    ar << m_dK;
}

void CEstyJoukenSCP::Load(CArchive& ar, int version)
{
    CEstyTanka material;
    CEstyTankaArray labour;
    double k = 0;
    material.Load(ar, version);
    labour.Load(ar, version);
    ar >> k;
    m_material = material;
    m_labour.Copy(&labour);
    m_dK = k;
}

void CEstyJoukenSCP::Copy(const CEstyJoukenSCP* other)
{
    m_material.Copy(&other->m_material);
    m_labour.Copy(&other->m_labour);
    m_dK = other->m_dK;
}

bool CEstyJoukenSCP::IsSame(const CEstyJoukenSCP* other) const
{
    return m_material.IsSame(&other->m_material) && m_labour.IsSame(&other->m_labour) && m_dK == other->m_dK;
}
