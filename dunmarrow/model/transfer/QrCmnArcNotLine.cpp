#include "model/transfer/QrCmnArcNotLine.h"

#include "framework/Archive.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnArcNotLine::CQrCmnArcNotLine() { Init(); }

CQrCmnArcNotLine& CQrCmnArcNotLine::operator=(const CQrCmnArcNotLine& other)
{
    Copy(other);
    return *this;
}

void CQrCmnArcNotLine::Init()
{
    m_nFlag = 0;
    m_aLine.RemoveAll();
    m_nColor = 0;
}

void CQrCmnArcNotLine::Copy(const CQrCmnArcNotLine& other)
{
    if (&other == this)
        return;
    m_nFlag = other.m_nFlag;
    m_aLine.RemoveAll();
    for (const auto& line : other.m_aLine)
        m_aLine.AddNew(*line);
    m_nColor = other.m_nColor;
}

void CQrCmnArcNotLine::SetFlag(int flag, int color)
{
    m_nFlag = flag;
    m_nColor = color;
}

void CQrCmnArcNotLine::AddLine(const CQrCmnShape& line) { m_aLine.AddNew(line); }

void CQrCmnArcNotLine::Serialize(CArchive& ar, int version)
{
    QrCmnGuard(ar, [&] {
        CQrCmnBlock block(12);
        if (ar.IsStoring()) {
            block.PutInt(0, m_nFlag);
            block.PutInt(4, m_nColor);
            block.PutUInt(8, uint32_t(m_aLine.GetSize()));
            block.Write(ar);
            for (const auto& line : m_aLine)
                line->Serialize(ar, version);
        } else {
            block.Read(ar);
            const uint32_t count = block.GetUInt(8);
            if (count > QRCMN_MAX_LIST)
                QrCmnFail(ar);
            m_nFlag = block.GetInt(0);
            m_nColor = block.GetInt(4);
            m_aLine.RemoveAll();
            for (uint32_t i = 0; i < count; ++i) {
                CQrCmnShape line;
                line.Serialize(ar, version);
                m_aLine.AddNew(line);
            }
        }
    });
}
