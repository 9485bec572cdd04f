/*
 * Holds a point with its number and moves it to and from a fixed 20-byte block. A new point has
 * number -1 and blank coordinates until Set or a load fills it.
 */
#include "model/transfer/QrCmnVertex.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnVertex::CQrCmnVertex() { Init(); }

CQrCmnVertex& CQrCmnVertex::operator=(const CQrCmnVertex& other)
{
    Copy(other);
    return *this;
}

void CQrCmnVertex::Init()
{
    m_nID = -1;
    m_dX = BLANK_DOUBLE;
    m_dY = BLANK_DOUBLE;
}

void CQrCmnVertex::Copy(const CQrCmnVertex& other)
{
    m_nID = other.m_nID;
    m_dX = other.m_dX;
    m_dY = other.m_dY;
}

void CQrCmnVertex::Set(int id, double x, double y)
{
    m_nID = id;
    m_dX = x;
    m_dY = y;
}

void CQrCmnVertex::Serialize(CArchive& ar, int /*version*/)
{
    QrCmnGuard(ar, [&] {
        // The number takes bytes 0 to 3, x 4 to 11 and y 12 to 19, with no padding, so the members
        // cannot simply be written as a struct.
        CQrCmnBlock block(20);
        if (ar.IsStoring()) {
            block.PutInt(0, m_nID);
            block.PutDouble(4, m_dX);
            block.PutDouble(12, m_dY);
            block.Write(ar);
        } else {
            block.Read(ar);
            m_nID = block.GetInt(0);
            m_dX = block.GetDouble(4);
            m_dY = block.GetDouble(12);
        }
    });
}
