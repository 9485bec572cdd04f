#pragma once
// CQrCmnUnit: the rounding settings of the slope program in the transfer
// file (only in files of version 201 and later).
#include <cstdint>

class CArchive;

class CQrCmnUnit
{
public:
    int32_t m_nRoundOn; // rounding enabled
    int32_t m_nRoundType;
    int32_t m_nRoundTypeFs;
    int32_t m_nRoundTypePr;
    int32_t m_nDigitFs; // decimals of Fs
    int32_t m_nDigitPr; // decimals of Pr
    int32_t m_nDigit3; // decimals of item 3
    int32_t m_nDigit10; // decimals of item 10
    int32_t m_nSameDigit; // same-digit decimals

    CQrCmnUnit();
    CQrCmnUnit(const CQrCmnUnit& other) { Copy(other); }
    CQrCmnUnit& operator=(const CQrCmnUnit& other);
    virtual ~CQrCmnUnit() = default;

    void Init();
    void Copy(const CQrCmnUnit& other);
    void SetRound(int on, int type);
    void SetFs(int type, int digits);
    void SetPr(int type, int digits);
    void SetDigit3(int digits) { m_nDigit3 = digits; }
    void SetDigit10(int digits) { m_nDigit10 = digits; }
    void SetSameDigit(int digits) { m_nSameDigit = digits; }
    void Serialize(CArchive& ar, int version);
};
