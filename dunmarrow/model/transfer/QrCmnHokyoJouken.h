#pragma once
// CQrCmnHokyoJouken: reinforcement conditions of the transfer file; the
// hand-over writes them with their initial values and the tool does not read
// them, but their widths and order stay.
#include <cstdint>

class CArchive;

class CQrCmnHokyoJouken
{
public:
    static constexpr int VALUE_COUNT = 8;
    static constexpr int INT_COUNT = 3;

    double m_dValue[VALUE_COUNT];
    int32_t m_nFlag;
    double m_dValue2;
    int32_t m_nInt[INT_COUNT];

    CQrCmnHokyoJouken();
    CQrCmnHokyoJouken(const CQrCmnHokyoJouken& other) { Copy(other); }
    CQrCmnHokyoJouken& operator=(const CQrCmnHokyoJouken& other);
    virtual ~CQrCmnHokyoJouken() = default;

    void Init();
    void Copy(const CQrCmnHokyoJouken& other);
    void Serialize(CArchive& ar, int version);
};
