/*
 * Holds the tension crack settings and moves them through the archive as a 60-byte block followed
 * by the crack-depth line. The setters only change memory; Serialize writes or reads the whole
 * record, and whatever fails inside it leaves as the generic archive error. A load that fails part
 * way keeps the fields it has already replaced.
 */
#include "model/transfer/QrCmnCrack.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnCrack::CQrCmnCrack() { Init(); }

CQrCmnCrack& CQrCmnCrack::operator=(const CQrCmnCrack& other)
{
    Copy(other);
    return *this;
}

void CQrCmnCrack::Init()
{
    m_nCrack = 0;
    m_nMethod = 0;
    m_shapeLine.Init();
    for (double& v : m_dValue)
        v = BLANK_DOUBLE;
    m_nSpare = 0;
    m_dSpare1 = BLANK_DOUBLE;
    m_dSpare2 = BLANK_DOUBLE;
}

void CQrCmnCrack::Copy(const CQrCmnCrack& other)
{
    // Assigning the object to itself ends here, before the shape is asked to copy from itself.
    if (&other == this)
        return;
    m_nCrack = other.m_nCrack;
    m_nMethod = other.m_nMethod;
    m_shapeLine.Copy(other.m_shapeLine);
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_dValue[i] = other.m_dValue[i];
    m_nSpare = other.m_nSpare;
    m_dSpare1 = other.m_dSpare1;
    m_dSpare2 = other.m_dSpare2;
}

void CQrCmnCrack::SetCrack(int crack, int method)
{
    // Both values are stored unchecked, so the caller keeps the pair consistent.
    m_nCrack = crack;
    m_nMethod = method;
}

void CQrCmnCrack::Serialize(CArchive& ar, int version)
{
    QrCmnGuard(ar, [&] {
        // Bytes 32 to 39 are reserved: always written zero, never read.
        CQrCmnBlock block(60);
        if (ar.IsStoring()) {
            block.PutInt(0, m_nCrack);
            block.PutInt(4, m_nMethod);
            block.PutDouble(8, m_dValue[0]);
            block.PutDouble(16, m_dValue[1]);
            block.PutDouble(24, m_dValue[2]);
            block.PutInt(40, m_nSpare);
            block.PutDouble(44, m_dSpare1);
            block.PutDouble(52, m_dSpare2);
            block.Write(ar);
        } else {
            block.Read(ar);
            m_nCrack = block.GetInt(0);
            m_nMethod = block.GetInt(4);
            m_dValue[0] = block.GetDouble(8);
            m_dValue[1] = block.GetDouble(16);
            // The fourth value has no place in the block, so after a load m_dValue[3] still holds
            // what it held before.
            m_dValue[2] = block.GetDouble(24);
            m_nSpare = block.GetInt(40);
            m_dSpare1 = block.GetDouble(44);
            m_dSpare2 = block.GetDouble(52);
        }
        m_shapeLine.Serialize(ar, version);
    });
}
