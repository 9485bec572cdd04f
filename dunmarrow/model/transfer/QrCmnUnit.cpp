/*
 * Keeps the rounding settings and stores them as one fixed block of nine 32-bit integers. Init
 * supplies the values that stay in force when a transfer file is too old to contain this record.
 * The setters store what they are given without a range check.
 */
#include "model/transfer/QrCmnUnit.h"

#include "framework/Archive.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnUnit::CQrCmnUnit() { Init(); }

CQrCmnUnit& CQrCmnUnit::operator=(const CQrCmnUnit& other)
{
    Copy(other);
    return *this;
}

void CQrCmnUnit::Init()
{
    m_nRoundOn = 0;
    m_nRoundType = 2;
    m_nRoundTypeFs = 2;
    m_nRoundTypePr = 0;
    m_nDigitFs = 3;
    m_nDigitPr = 1;
    m_nDigit3 = 2;
    m_nDigit10 = 4;
    m_nSameDigit = 2;
}

void CQrCmnUnit::Copy(const CQrCmnUnit& other)
{
    m_nRoundOn = other.m_nRoundOn;
    m_nRoundType = other.m_nRoundType;
    m_nRoundTypeFs = other.m_nRoundTypeFs;
    m_nRoundTypePr = other.m_nRoundTypePr;
    m_nDigitFs = other.m_nDigitFs;
    m_nDigitPr = other.m_nDigitPr;
    m_nDigit3 = other.m_nDigit3;
    m_nDigit10 = other.m_nDigit10;
    m_nSameDigit = other.m_nSameDigit;
}

void CQrCmnUnit::SetRound(int on, int type)
{
    m_nRoundOn = on;
    m_nRoundType = type;
}

void CQrCmnUnit::SetFs(int type, int digits)
{
    m_nRoundTypeFs = type;
    m_nDigitFs = digits;
}

void CQrCmnUnit::SetPr(int type, int digits)
{
    m_nRoundTypePr = type;
    m_nDigitPr = digits;
}

void CQrCmnUnit::Serialize(CArchive& ar, int /*version*/)
{
    QrCmnGuard(ar, [&] {
        // The order of this table is the file layout: entry i lies at byte 4 * i, so m_nDigitFs,
        // entry 4, is at byte 16, and nine entries fill the 36 bytes. Reordering it would break
        // existing files.
        int32_t* const fields[] = {&m_nRoundOn, &m_nRoundType, &m_nRoundTypeFs, &m_nRoundTypePr, &m_nDigitFs,
            &m_nDigitPr, &m_nDigit3, &m_nDigit10, &m_nSameDigit};
        CQrCmnBlock block(36);
        if (ar.IsStoring()) {
            for (int i = 0; i < 9; ++i)
                block.PutInt(4 * i, *fields[i]);
            block.Write(ar);
        } else {
            block.Read(ar);
            for (int i = 0; i < 9; ++i)
                *fields[i] = block.GetInt(4 * i);
        }
    });
}
