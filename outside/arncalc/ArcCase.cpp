// CArcCase record (layout 1):
//   int32 layout, CRepeateKey record, int32 n + n CRepeateKey records (child
//   lists), int32 has mesh, then the CRepMesh record.
#include "outside/arncalc/ArcCase.h"

#include "outside/arninput/Record.h"

namespace arn {

CArcCase::CArcCase() = default;
CArcCase::~CArcCase() = default;

void CArcCase::SerialResult(std::vector<int>& list) const
{
    list.clear();
    if (m_mesh)
        list = m_mesh->Filter(m_key);
}

int CArcCase::GetMinFsMeshPoint() const { return m_mesh ? m_mesh->GetMinIndex(m_key.m_nQuake) : -1; }

void CArcCase::ConvertSiUnit(bool toSI, double coef)
{
    if (m_mesh && coef > 0)
        m_mesh->ConvertSiUnit(toSI ? coef : 1.0 / coef);
}

void CArcCase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        m_key.Serialize(ar);
        ar << int32_t(m_child.size());
        for (CRepeateKey& k : m_child)
            k.Serialize(ar);
        ar << int32_t(m_mesh ? 1 : 0);
        if (m_mesh)
            m_mesh->Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CRepeateKey key;
    key.Serialize(ar);
    const int n = LoadCount(ar, 8);
    std::vector<CRepeateKey> child(static_cast<size_t>(n));
    for (CRepeateKey& k : child)
        k.Serialize(ar);
    int32_t has = 0;
    ar >> has;
    std::unique_ptr<CRepMesh> mesh;
    if (has) {
        mesh = std::make_unique<CRepMesh>();
        mesh->Serialize(ar);
    }
    m_key = key;
    m_child = std::move(child);
    m_mesh = std::move(mesh);
}

} // namespace arn
