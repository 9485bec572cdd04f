#pragma once
// CQrCmnJouken: the case's calculation conditions in the transfer file.
#include <cstdint>

class CArchive;

class CQrCmnJouken
{
public:
    int32_t m_nRoadFormula; // 1: the road formula's calculation method
    int32_t m_nMode; // condition mode of the repeated-arc key
    int32_t m_nNUZero; // 1: the slope program's negative N-U rule is 0
    int32_t m_nBunbo; // 1: the denominator setting is 0
    double m_dGammaW; // unit weight of water
    double m_dRegDist; // fixed slice width
    int32_t m_nUseRegDist; // 1: the fixed slice width is used
    int32_t m_nSpare;
    double m_dSpare1;
    double m_dSpare2;

    CQrCmnJouken();
    CQrCmnJouken(const CQrCmnJouken& other) { Copy(other); }
    CQrCmnJouken& operator=(const CQrCmnJouken& other);
    virtual ~CQrCmnJouken() = default;

    void Init();
    void Copy(const CQrCmnJouken& other);
    void SetJouken(int roadFormula, int mode, int nuZero, int bunbo, double gammaW);
    void SetRegDist(double width, int use);
    // Files before version 101 lack the spare block.
    void Serialize(CArchive& ar, int version);
};
