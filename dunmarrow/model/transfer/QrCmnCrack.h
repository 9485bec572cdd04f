#pragma once
// CQrCmnCrack: the tension crack of the case in the transfer file.
#include "model/transfer/QrCmnShape.h"

class CQrCmnCrack
{
public:
    static constexpr int VALUE_COUNT = 4;

    int32_t m_nCrack; // 1: a crack is considered (method 0 or 1)
    int32_t m_nMethod; // 0 by the crack-depth line, 1 constant depth, 2 no crack
    CQrCmnShape m_shapeLine; // crack-depth line
    // [0] constant crack depth Zt (m); [1], [2] spare; [3] is never stored.
    double m_dValue[VALUE_COUNT];
    int32_t m_nSpare;
    double m_dSpare1;
    double m_dSpare2;

    CQrCmnCrack();
    CQrCmnCrack(const CQrCmnCrack& other) { Copy(other); }
    CQrCmnCrack& operator=(const CQrCmnCrack& other);
    virtual ~CQrCmnCrack() = default;

    void Init();
    void Copy(const CQrCmnCrack& other);
    void SetCrack(int crack, int method);
    void SetCrackLine(const CQrCmnShape& line) { m_shapeLine.Copy(line); }
    void SetDepth(double zt) { m_dValue[0] = zt; }
    void Serialize(CArchive& ar, int version);
};
