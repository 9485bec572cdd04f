#pragma once
// CQrCmnArcNotLine: a set of pass or not-pass polylines of a slip-circle
// search, with the set's flag and colour.
#include "model/transfer/QrCmnShape.h"

class CQrCmnArcNotLine
{
public:
    int32_t m_nFlag;
    COwnArray<CQrCmnShape> m_aLine;
    int32_t m_nColor;

    CQrCmnArcNotLine();
    CQrCmnArcNotLine(const CQrCmnArcNotLine& other) { Copy(other); }
    CQrCmnArcNotLine& operator=(const CQrCmnArcNotLine& other);
    virtual ~CQrCmnArcNotLine() = default;

    void Init();
    void Copy(const CQrCmnArcNotLine& other);
    void SetFlag(int flag, int color);
    // Stores a copy.
    void AddLine(const CQrCmnShape& line);
    // More than 9999 lines on reading is a damaged file.
    void Serialize(CArchive& ar, int version);
};
