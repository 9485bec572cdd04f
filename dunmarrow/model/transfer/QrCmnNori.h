#pragma once
// CQrCmnNori: the slope-face record of the transfer file; written with its
// initial values and not read by the tool.
#include "framework/String.h"

#include <cstdint>

class CArchive;

class CQrCmnNori
{
public:
    static constexpr int FACE_COUNT = 3;

    int32_t m_nInt1;
    int32_t m_nInt2;
    CString m_strName[FACE_COUNT];
    double m_dA[FACE_COUNT];
    double m_dB[FACE_COUNT];
    double m_dC[FACE_COUNT];
    int32_t m_nInt[FACE_COUNT];
    double m_dD[FACE_COUNT];
    double m_dE[FACE_COUNT];
    double m_dF[FACE_COUNT];
    double m_dG[FACE_COUNT];

    CQrCmnNori();
    CQrCmnNori(const CQrCmnNori& other) { Copy(other); }
    CQrCmnNori& operator=(const CQrCmnNori& other);
    virtual ~CQrCmnNori() = default;

    void Init();
    void Copy(const CQrCmnNori& other);
    void Serialize(CArchive& ar, int version);
};
