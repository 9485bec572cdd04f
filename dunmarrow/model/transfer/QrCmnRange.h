#pragma once
// CQrCmnRange: a range record of the transfer file; the hand-over writes the
// ten of them with their initial values and the tool does not read them.
#include "framework/String.h"
#include "model/transfer/QrCmnVertex.h"

class CQrCmnRange
{
public:
    CString m_strName;
    int32_t m_nIndex; // 0 to 9 in the transfer object, -1 for a range made alone
    int32_t m_nValue;
    CQrCmnVertex m_point1;
    CQrCmnVertex m_point2;
    int32_t m_nKind;
    double m_dValue1;
    double m_dValue2;
    int32_t m_nInt1;
    int32_t m_nInt2;
    double m_dValue3;
    int32_t m_nInt3;
    double m_dValue4;
    double m_dValue5;
    double m_dValue6;

    CQrCmnRange();
    CQrCmnRange(const CQrCmnRange& other) { Copy(other); }
    CQrCmnRange& operator=(const CQrCmnRange& other);
    virtual ~CQrCmnRange() = default;

    // Restores the initial values; the index becomes the one given.
    void Init(int index = -1);
    void Copy(const CQrCmnRange& other);
    void Serialize(CArchive& ar, int version);
};
