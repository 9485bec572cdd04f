#pragma once
// CQrCmnArrange: an arrangement record of the transfer file; the slope
// program writes none and the tool reads none, but the list keeps its place.
#include "framework/String.h"
#include "model/transfer/QrCmnVertex.h"

class CQrCmnArrange
{
public:
    static constexpr int VALUE_COUNT = 7;

    int32_t m_nIndex;
    CString m_strText1;
    CString m_strText2;
    CQrCmnVertex m_point;
    double m_dValue[VALUE_COUNT];

    CQrCmnArrange();
    CQrCmnArrange(const CQrCmnArrange& other) { Copy(other); }
    CQrCmnArrange& operator=(const CQrCmnArrange& other);
    virtual ~CQrCmnArrange() = default;

    void Init();
    void Copy(const CQrCmnArrange& other);
    void Serialize(CArchive& ar, int version);
};
