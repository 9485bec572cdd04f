#include "model/transfer/QrCmnArcSetRadius.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnArcSetRadius::CQrCmnArcSetRadius() { Init(); }

CQrCmnArcSetRadius& CQrCmnArcSetRadius::operator=(const CQrCmnArcSetRadius& other)
{
    Copy(other);
    return *this;
}

void CQrCmnArcSetRadius::Init()
{
    m_nUseRange1 = 0;
    m_nUseRange2 = 0;
    m_dRange1From = BLANK_DOUBLE;
    m_dRange1To = BLANK_DOUBLE;
    m_dRange2From = BLANK_DOUBLE;
    m_dRange2To = BLANK_DOUBLE;
    m_passLine.Init();
    m_notLine.Init();
    m_nKind = 0;
    for (int i = 0; i < 3; ++i) {
        m_dCenterX[i] = BLANK_DOUBLE;
        m_dCenterY[i] = BLANK_DOUBLE;
        m_dThird[i] = BLANK_DOUBLE;
    }
    m_point1.Init();
    m_point2.Init();
    m_aExtra.RemoveAll();
    m_aNotPass.clear();
    m_nRestrict = 0;
    m_shapeRestrict.Init();
}

void CQrCmnArcSetRadius::Copy(const CQrCmnArcSetRadius& other)
{
    if (&other == this)
        return;
    m_nUseRange1 = other.m_nUseRange1;
    m_nUseRange2 = other.m_nUseRange2;
    m_dRange1From = other.m_dRange1From;
    m_dRange1To = other.m_dRange1To;
    m_dRange2From = other.m_dRange2From;
    m_dRange2To = other.m_dRange2To;
    m_passLine.Copy(other.m_passLine);
    m_notLine.Copy(other.m_notLine);
    m_nKind = other.m_nKind;
    for (int i = 0; i < 3; ++i) {
        m_dCenterX[i] = other.m_dCenterX[i];
        m_dCenterY[i] = other.m_dCenterY[i];
        m_dThird[i] = other.m_dThird[i];
    }
    m_point1.Copy(other.m_point1);
    m_point2.Copy(other.m_point2);
    m_aExtra.RemoveAll();
    for (const auto& vertex : other.m_aExtra)
        m_aExtra.AddNew(*vertex);
    m_aNotPass = other.m_aNotPass;
    m_nRestrict = other.m_nRestrict;
    m_shapeRestrict.Copy(other.m_shapeRestrict);
}

void CQrCmnArcSetRadius::SetRange1(int use, double from, double to)
{
    m_nUseRange1 = use;
    m_dRange1From = from;
    m_dRange1To = to;
}

void CQrCmnArcSetRadius::SetRange2(int use, double from, double to)
{
    m_nUseRange2 = use;
    m_dRange2From = from;
    m_dRange2To = to;
}

void CQrCmnArcSetRadius::SetCenterX(double from, double to, double pitch)
{
    m_dCenterX[FROM] = from;
    m_dCenterX[TO] = to;
    m_dCenterX[PITCH] = pitch;
}

void CQrCmnArcSetRadius::SetCenterY(double from, double to, double pitch)
{
    m_dCenterY[FROM] = from;
    m_dCenterY[TO] = to;
    m_dCenterY[PITCH] = pitch;
}

void CQrCmnArcSetRadius::SetThird(double from, double to, double pitch)
{
    m_dThird[FROM] = from;
    m_dThird[TO] = to;
    m_dThird[PITCH] = pitch;
}

void CQrCmnArcSetRadius::SetRestrict(int restrict, const CQrCmnShape& polygon)
{
    m_nRestrict = restrict;
    m_shapeRestrict.Copy(polygon);
}

void CQrCmnArcSetRadius::Serialize(CArchive& ar, int version)
{
    QrCmnGuard(ar, [&] {
        // The newer block starts with the record version and the restriction
        // flag; everything after them moves by 8 bytes.
        const bool withRestrict = version >= 202;
        const int at = withRestrict ? 8 : 0;
        CQrCmnBlock block(withRestrict ? 132 : 124);
        if (ar.IsStoring()) {
            if (withRestrict) {
                block.PutInt(0, version);
                block.PutInt(4, m_nRestrict);
            }
            block.PutInt(at + 0, m_nUseRange1);
            block.PutInt(at + 4, m_nUseRange2);
            block.PutDouble(at + 8, m_dRange1From);
            block.PutDouble(at + 16, m_dRange1To);
            block.PutDouble(at + 24, m_dRange2From);
            block.PutDouble(at + 32, m_dRange2To);
            block.PutInt(at + 40, m_nKind);
            for (int i = 0; i < 3; ++i) {
                block.PutDouble(at + 44 + 8 * i, m_dCenterX[i]);
                block.PutDouble(at + 68 + 8 * i, m_dCenterY[i]);
                block.PutDouble(at + 92 + 8 * i, m_dThird[i]);
            }
            block.PutUInt(at + 116, uint32_t(m_aExtra.GetSize()));
            block.PutUInt(at + 120, uint32_t(m_aNotPass.size()));
            block.Write(ar);
            m_passLine.Serialize(ar, version);
            m_notLine.Serialize(ar, version);
            m_point1.Serialize(ar, version);
            m_point2.Serialize(ar, version);
            for (const auto& vertex : m_aExtra)
                vertex->Serialize(ar, version);
            for (uint32_t flag : m_aNotPass)
                QrCmnWriteUInt(ar, flag);
            if (withRestrict)
                m_shapeRestrict.Serialize(ar, version);
        } else {
            block.Read(ar);
            // The record version is read and not used.
            if (withRestrict)
                m_nRestrict = block.GetInt(4);
            m_nUseRange1 = block.GetInt(at + 0);
            m_nUseRange2 = block.GetInt(at + 4);
            m_dRange1From = block.GetDouble(at + 8);
            m_dRange1To = block.GetDouble(at + 16);
            m_dRange2From = block.GetDouble(at + 24);
            m_dRange2To = block.GetDouble(at + 32);
            m_nKind = block.GetInt(at + 40);
            for (int i = 0; i < 3; ++i) {
                m_dCenterX[i] = block.GetDouble(at + 44 + 8 * i);
                m_dCenterY[i] = block.GetDouble(at + 68 + 8 * i);
                m_dThird[i] = block.GetDouble(at + 92 + 8 * i);
            }
            const uint32_t extraCount = block.GetUInt(at + 116);
            const uint32_t flagCount = block.GetUInt(at + 120);
            m_passLine.Serialize(ar, version);
            m_notLine.Serialize(ar, version);
            m_point1.Serialize(ar, version);
            m_point2.Serialize(ar, version);
            if (extraCount > QRCMN_MAX_LIST || flagCount > QRCMN_MAX_LIST)
                QrCmnFail(ar);
            m_aExtra.RemoveAll();
            for (uint32_t i = 0; i < extraCount; ++i) {
                CQrCmnVertex vertex;
                vertex.Serialize(ar, version);
                m_aExtra.AddNew(vertex);
            }
            m_aNotPass.clear();
            for (uint32_t i = 0; i < flagCount; ++i)
                m_aNotPass.push_back(QrCmnReadUInt(ar));
            if (withRestrict)
                m_shapeRestrict.Serialize(ar, version);
        }
    });
}
