/*
 * Holds a named list of points and moves it to and from a transfer archive. Copying is deep: the
 * target's list is emptied and refilled with copies of the other shape's vertices. Serialize
 * handles both directions, and its two branches must keep the same order of count, name and
 * vertices.
 */
#include "model/transfer/QrCmnShape.h"

#include "framework/Archive.h"
#include "model/transfer/QrCmnBlock.h"

CQrCmnShape& CQrCmnShape::operator=(const CQrCmnShape& other)
{
    Copy(other);
    return *this;
}

void CQrCmnShape::Init()
{
    m_strName.Empty();
    m_aVertex.RemoveAll();
}

void CQrCmnShape::Copy(const CQrCmnShape& other)
{
    // Without this check a self-copy would empty the list it is about to read.
    if (&other == this)
        return;
    m_strName = other.m_strName;
    m_aVertex.RemoveAll();
    for (const auto& vertex : other.m_aVertex)
        m_aVertex.AddNew(*vertex);
}

void CQrCmnShape::AddVertex(const CQrCmnVertex& vertex) { m_aVertex.AddNew(vertex); }

void CQrCmnShape::Serialize(CArchive& ar, int version)
{
    // Loading writes straight into the members, so a read that fails midway can leave a new name
    // with a shorter list.
    QrCmnGuard(ar, [&] {
        if (ar.IsStoring()) {
            QrCmnWriteUInt(ar, uint32_t(m_aVertex.GetSize()));
            if (!QrCmnWriteText(ar, m_strName))
                QrCmnFail(ar);
            for (const auto& vertex : m_aVertex)
                vertex->Serialize(ar, version);
        } else {
            const uint32_t count = QrCmnReadUInt(ar);
            if (!QrCmnReadText(ar, m_strName))
                QrCmnFail(ar);
            // One by one: a damaged count runs into the end of the file
            // instead of sizing the list.
            m_aVertex.RemoveAll();
            for (uint32_t i = 0; i < count; ++i) {
                CQrCmnVertex vertex;
                vertex.Serialize(ar, version);
                m_aVertex.AddNew(vertex);
            }
        }
    });
}
