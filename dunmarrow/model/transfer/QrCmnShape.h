#pragma once
// CQrCmnShape: a named polyline or polygon of the transfer file: the vertex
// count, the name as counted text, then the vertices.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "model/transfer/QrCmnVertex.h"

class CQrCmnShape
{
public:
    CString m_strName;
    COwnArray<CQrCmnVertex> m_aVertex;

    CQrCmnShape() = default;
    CQrCmnShape(const CQrCmnShape& other) { Copy(other); }
    CQrCmnShape& operator=(const CQrCmnShape& other);
    virtual ~CQrCmnShape() = default;

    void Init();
    void Copy(const CQrCmnShape& other);
    void SetName(const CString& name) { m_strName = name; }
    // Stores a copy.
    void AddVertex(const CQrCmnVertex& vertex);
    void Serialize(CArchive& ar, int version);
};
