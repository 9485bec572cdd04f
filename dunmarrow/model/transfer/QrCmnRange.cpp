/*
 * Moves one range record through the archive as a 72-byte block, a counted name and two points.
 * The order in the file differs from the order of the members, so Serialize alone defines the
 * layout. Its two branches must match offset for offset, while the points are handled by one
 * shared pair of calls after them.
 */
#include "model/transfer/QrCmnRange.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnRange::CQrCmnRange() { Init(); }

CQrCmnRange& CQrCmnRange::operator=(const CQrCmnRange& other)
{
    Copy(other);
    return *this;
}

// The constructor calls this without an argument and gets index -1; an owner that numbers its
// ranges passes the position, which is kept until a copy or a load replaces it.
void CQrCmnRange::Init(int index)
{
    m_strName.Empty();
    m_nIndex = index;
    m_nValue = 0;
    m_point1.Init();
    m_point2.Init();
    m_nKind = 2;
    m_dValue1 = BLANK_DOUBLE;
    m_dValue2 = BLANK_DOUBLE;
    m_nInt1 = 0;
    m_nInt2 = 0;
    m_dValue3 = BLANK_DOUBLE;
    m_nInt3 = 0;
    m_dValue4 = BLANK_DOUBLE;
    m_dValue5 = BLANK_DOUBLE;
    m_dValue6 = BLANK_DOUBLE;
}

void CQrCmnRange::Copy(const CQrCmnRange& other)
{
    m_strName = other.m_strName;
    // The index travels with the other values, so a range copied into another position carries the
    // source's number.
    m_nIndex = other.m_nIndex;
    m_nValue = other.m_nValue;
    m_point1.Copy(other.m_point1);
    m_point2.Copy(other.m_point2);
    m_nKind = other.m_nKind;
    m_dValue1 = other.m_dValue1;
    m_dValue2 = other.m_dValue2;
    m_nInt1 = other.m_nInt1;
    m_nInt2 = other.m_nInt2;
    m_dValue3 = other.m_dValue3;
    m_nInt3 = other.m_nInt3;
    m_dValue4 = other.m_dValue4;
    m_dValue5 = other.m_dValue5;
    m_dValue6 = other.m_dValue6;
}

void CQrCmnRange::Serialize(CArchive& ar, int version)
{
    QrCmnGuard(ar, [&] {
        CQrCmnBlock block(72);
        if (ar.IsStoring()) {
            block.PutInt(0, m_nIndex);
            block.PutInt(4, m_nValue);
            block.PutInt(8, m_nKind);
            block.PutDouble(12, m_dValue1);
            block.PutDouble(20, m_dValue2);
            block.PutInt(28, m_nInt1);
            block.PutInt(32, m_nInt2);
            block.PutDouble(36, m_dValue3);
            // This integer sits between doubles: it fills 44 to 47, and the next double starts at
            // 48. Widening or moving one field shifts everything behind it and makes existing
            // files unreadable.
            block.PutInt(44, m_nInt3);
            block.PutDouble(48, m_dValue4);
            block.PutDouble(56, m_dValue5);
            block.PutDouble(64, m_dValue6);
            block.Write(ar);
            if (!QrCmnWriteText(ar, m_strName))
                QrCmnFail(ar);
        } else {
            block.Read(ar);
            m_nIndex = block.GetInt(0);
            m_nValue = block.GetInt(4);
            m_nKind = block.GetInt(8);
            m_dValue1 = block.GetDouble(12);
            m_dValue2 = block.GetDouble(20);
            m_nInt1 = block.GetInt(28);
            m_nInt2 = block.GetInt(32);
            m_dValue3 = block.GetDouble(36);
            m_nInt3 = block.GetInt(44);
            m_dValue4 = block.GetDouble(48);
            m_dValue5 = block.GetDouble(56);
            m_dValue6 = block.GetDouble(64);
            // QrCmnReadText reports failure by its result instead of throwing, so the result has
            // to be turned into an error here; otherwise the points would be read from the wrong
            // place.
            if (!QrCmnReadText(ar, m_strName))
                QrCmnFail(ar);
        }
        // The points stand outside the branches, which keeps their order the same for writing and
        // reading.
        m_point1.Serialize(ar, version);
        m_point2.Serialize(ar, version);
    });
}
