#pragma once
// CQrCmnVertex: a numbered point of the transfer file (20 bytes: id, x, y).
#include <cstdint>

class CArchive;

class CQrCmnVertex
{
public:
    int32_t m_nID; // -1: not numbered
    double m_dX;
    double m_dY;

    CQrCmnVertex();
    CQrCmnVertex(const CQrCmnVertex& other) { Copy(other); }
    CQrCmnVertex& operator=(const CQrCmnVertex& other);
    virtual ~CQrCmnVertex() = default;

    void Init();
    void Copy(const CQrCmnVertex& other);
    void Set(int id, double x, double y);
    void Serialize(CArchive& ar, int version);
};
