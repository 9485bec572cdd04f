/*
 * Keeps a group of numbers and moves them through the archive as one 88-byte block. Init, Copy and
 * Serialize each cover every field, so a change to the fields has to reach all three. The layout
 * is the same for every file version.
 */
#include "model/transfer/QrCmnHokyoJouken.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnHokyoJouken::CQrCmnHokyoJouken() { Init(); }

CQrCmnHokyoJouken& CQrCmnHokyoJouken::operator=(const CQrCmnHokyoJouken& other)
{
    Copy(other);
    return *this;
}

void CQrCmnHokyoJouken::Init()
{
    for (double& v : m_dValue)
        v = BLANK_DOUBLE;
    m_nFlag = 0;
    m_dValue2 = BLANK_DOUBLE;
    for (int32_t& n : m_nInt)
        n = 0;
}

void CQrCmnHokyoJouken::Copy(const CQrCmnHokyoJouken& other)
{
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_dValue[i] = other.m_dValue[i];
    m_nFlag = other.m_nFlag;
    m_dValue2 = other.m_dValue2;
    for (int i = 0; i < INT_COUNT; ++i)
        m_nInt[i] = other.m_nInt[i];
}

void CQrCmnHokyoJouken::Serialize(CArchive& ar, int /*version*/)
{
    QrCmnGuard(ar, [&] {
        // The size is the sum of the fields: 8 doubles (64), the flag (4), one double (8) and 3
        // integers (12) make 88.
        CQrCmnBlock block(88);
        if (ar.IsStoring()) {
            for (int i = 0; i < VALUE_COUNT; ++i)
                block.PutDouble(8 * i, m_dValue[i]);
            block.PutInt(64, m_nFlag);
            block.PutDouble(68, m_dValue2);
            for (int i = 0; i < INT_COUNT; ++i)
                block.PutInt(76 + 4 * i, m_nInt[i]);
            block.Write(ar);
        } else {
            // The whole block arrives before any field changes, so an archive that ends too early
            // leaves the object as it was.
            block.Read(ar);
            for (int i = 0; i < VALUE_COUNT; ++i)
                m_dValue[i] = block.GetDouble(8 * i);
            m_nFlag = block.GetInt(64);
            m_dValue2 = block.GetDouble(68);
            for (int i = 0; i < INT_COUNT; ++i)
                m_nInt[i] = block.GetInt(76 + 4 * i);
        }
    });
}
