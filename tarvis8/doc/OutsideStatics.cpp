/*
 * Takes a snapshot of global library settings and can write it back or compare it with another.
 * Settings that the libraries serialize themselves are kept as one byte block, and the others are
 * copied one by one through getters or static members. Capture, Restore and the comparison must
 * cover the same fields, so a setting added to one belongs in all three.
 */
#include "doc/OutsideStatics.h"

#include "framework/Archive.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"

#include <QBuffer>

namespace {

// Used for both storing and loading, so the records are read back in the order they were written;
// the archive's mode decides the direction.
void SerializeRecords(CArchive& ar)
{
    arn::CUnitFilter::Serialize(ar);
    arn::CSpSlideFace::SerializeStrechStatus(ar);
    arn::CCase::SerializeStatic(ar);
}

} // namespace

COutsideStatics COutsideStatics::Capture()
{
    COutsideStatics s;
    {
        QBuffer buffer(&s.m_records);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        SerializeRecords(ar);
    }
    s.m_ganmaW = arn::CCase::GetGanmaW();
    s.m_galUnit = arn::CCase::GetGalUnit();
    s.m_nu0 = arn::CCase::GetNU0();
    s.m_noU = arn::CCase::GetNoCalcUoverGeo();
    s.m_kyMinus = arn::CCase::GetKyMinusTo0();
    for (int i = 0; i < 6; ++i)
        s.m_anchor[size_t(i)] = arn::CCase::GetAnchorCondition(i);
    s.m_regDist = arn::CSliceList::m_regDist;
    s.m_enRegDist = arn::CSliceList::m_bEnRegDist;
    s.m_regMinimumDist = arn::CSliceList::m_regMinimumDist;
    s.m_fitWtoG = arn::CConditionList::GetFitWtoG();
    s.m_hMax = arn::CConditionList::GetHMax();
    s.m_si = arn::CUnitFilter::IsEnableSIUnit();
    s.m_drawCorrect = arn::CSpSlideFace::m_bDrawCorrect;
    return s;
}

void COutsideStatics::Restore() const
{
    // Set before the records are read, so that a reader which looks at the version doesn't see the
    // one left by a failed load.
    arn::TarvSetDocVer(arn::kCurrentDocVer);
    {
        // QBuffer takes a pointer to a non-const array, while m_records is const in this method.
        QByteArray copy = m_records;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        SerializeRecords(ar);
    }
    // The single values follow the records, so they win if reading the records changed one of
    // them.
    arn::CCase::SetGanmaW(m_ganmaW);
    arn::CCase::SetGalUnit(m_galUnit);
    arn::CCase::SetNU0(m_nu0);
    arn::CCase::SetNoCalcUoverGeo(m_noU);
    arn::CCase::SetKyMinusTo0(m_kyMinus);
    for (int i = 0; i < 6; ++i)
        arn::CCase::SetAnchorCondition(i, m_anchor[size_t(i)]);
    arn::CSliceList::m_regDist = m_regDist;
    arn::CSliceList::m_bEnRegDist = m_enRegDist;
    arn::CSliceList::m_regMinimumDist = m_regMinimumDist;
    arn::CConditionList::SetFitWtoG(m_fitWtoG);
    arn::CConditionList::SetHMax(m_hMax);
    arn::CUnitFilter::EnableSIUnit(m_si);
    arn::CSpSlideFace::m_bDrawCorrect = m_drawCorrect;
}

bool COutsideStatics::operator==(const COutsideStatics& o) const
{
    // The doubles are compared exactly, without a tolerance. The document version isn't part of
    // the snapshot or of this test.
    return m_records == o.m_records && m_ganmaW == o.m_ganmaW && m_galUnit == o.m_galUnit && m_nu0 == o.m_nu0
        && m_noU == o.m_noU && m_kyMinus == o.m_kyMinus && m_anchor == o.m_anchor && m_regDist == o.m_regDist
        && m_enRegDist == o.m_enRegDist && m_regMinimumDist == o.m_regMinimumDist && m_fitWtoG == o.m_fitWtoG
        && m_hMax == o.m_hMax && m_si == o.m_si && m_drawCorrect == o.m_drawCorrect;
}
