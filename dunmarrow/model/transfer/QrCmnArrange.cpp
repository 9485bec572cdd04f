/*
 * Moves one arrangement record between memory and the archive as a fixed block, two counted texts
 * and a point. Construction relies on Init and copying on Copy, so a new field belongs in both and
 * in each branch of Serialize. The archive has no field names, so both branches must keep the same
 * order.
 */
#include "model/transfer/QrCmnArrange.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnArrange::CQrCmnArrange() { Init(); }

CQrCmnArrange& CQrCmnArrange::operator=(const CQrCmnArrange& other)
{
    Copy(other);
    return *this;
}

void CQrCmnArrange::Init()
{
    m_nIndex = -1;
    m_strText1.Empty();
    m_strText2.Empty();
    m_point.Init();
    for (double& v : m_dValue)
        v = BLANK_DOUBLE;
}

void CQrCmnArrange::Copy(const CQrCmnArrange& other)
{
    m_nIndex = other.m_nIndex;
    m_strText1 = other.m_strText1;
    m_strText2 = other.m_strText2;
    m_point.Copy(other.m_point);
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_dValue[i] = other.m_dValue[i];
}

void CQrCmnArrange::Serialize(CArchive& ar, int version)
{
    QrCmnGuard(ar, [&] {
        // Bytes 4 to 7 are reserved: written zero, not read.
        CQrCmnBlock block(64);
        if (ar.IsStoring()) {
            block.PutInt(0, m_nIndex);
            // The last of the seven doubles starts at 8 + 8 * 6 = 56 and ends at 64, exactly the
            // block's size; one more would make PutDouble throw.
            for (int i = 0; i < VALUE_COUNT; ++i)
                block.PutDouble(8 + 8 * i, m_dValue[i]);
            block.Write(ar);
            if (!QrCmnWriteText(ar, m_strText1) || !QrCmnWriteText(ar, m_strText2))
                QrCmnFail(ar);
        } else {
            block.Read(ar);
            m_nIndex = block.GetInt(0);
            for (int i = 0; i < VALUE_COUNT; ++i)
                m_dValue[i] = block.GetDouble(8 + 8 * i);
            if (!QrCmnReadText(ar, m_strText1) || !QrCmnReadText(ar, m_strText2))
                QrCmnFail(ar);
        }
        m_point.Serialize(ar, version);
    });
}
