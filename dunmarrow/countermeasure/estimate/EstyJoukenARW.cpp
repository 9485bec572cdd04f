/*
 * Holds the section catalogue and the wage sets of sheet-pile walls and hands storing, copying and
 * comparing on to these two tables. A record is the catalogue followed by the wages, and Load
 * depends on that order.
 */
#include "countermeasure/estimate/EstyJoukenARW.h"

CEstyJoukenARW::CEstyJoukenARW() { Init(); }

void CEstyJoukenARW::Init()
{
    // Emptied before the rows are added, so that a repeated Init does not append the ten sections
    // a second time.
    m_steel.Init();
    // The second argument runs from 0 to 9 in step with the order of the calls.
    m_steel.AddSteel(u"U形鋼矢板 SP-Ⅱ", 0, 400, 100, 10.5, 120, 100, 8740, 874, 48.0, 129000);
    m_steel.AddSteel(u"U形鋼矢板 SP-Ⅲ", 1, 400, 125, 13.0, 150, 125, 16800, 1340, 60.0, 129000);
    m_steel.AddSteel(u"U形鋼矢板 SP-Ⅳ", 2, 400, 170, 15.5, 190, 170, 38600, 2270, 76.1, 129000);
    m_steel.AddSteel(u"U形鋼矢板 SP-ⅤL", 3, 500, 200, 24.3, 210, 200, 63000, 3150, 105.0, 134000);
    m_steel.AddSteel(u"U形鋼矢板 SP-ⅥL", 4, 500, 225, 27.6, 240, 225, 86000, 3820, 120.0, 134000);
    m_steel.AddSteel(u"U形鋼矢板 SP-ⅡW", 5, 600, 130, 10.3, 103, 130, 13000, 1000, 61.8, 129000);
    m_steel.AddSteel(u"U形鋼矢板 SP-ⅢW", 6, 600, 180, 13.4, 136, 180, 32400, 1800, 81.6, 129000);
    m_steel.AddSteel(u"U形鋼矢板 SP-ⅣW", 7, 600, 210, 18.0, 177, 210, 56700, 2700, 106.0, 129000);
    m_steel.AddSteel(u"ハット形鋼矢板 SP-10H", 8, 900, 230, 10.8, 96, 115, 10500, 902, 86.4, 129000);
    m_steel.AddSteel(u"ハット形鋼矢板 SP-25H", 9, 900, 300, 13.2, 126, 150, 24400, 1610, 113.0, 129000);
    m_wages.RemoveAll();
}

void CEstyJoukenARW::Store(CArchive& ar, int version) const
{
    m_steel.Store(ar, version);
    m_wages.Store(ar, version);
}

void CEstyJoukenARW::Load(CArchive& ar, int version)
{
    CEstyArwSteel steel;
    CEstyArwWagesArray wages;
    steel.Load(ar, version);
    wages.Load(ar, version);
    // Reached only when both reads succeeded, so the catalogue and the wages change together or
    // not at all.
    m_steel = steel;
    m_wages = wages;
}

void CEstyJoukenARW::Copy(const CEstyJoukenARW* other)
{
    m_steel = other->m_steel;
    m_wages = other->m_wages;
}

bool CEstyJoukenARW::IsSame(const CEstyJoukenARW* other) const
{
    return !(m_steel != other->m_steel) && !(m_wages != other->m_wages);
}
