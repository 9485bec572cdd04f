// CArcCase record (layout 2):
//   int32 layout, CRepeateKey record, int32 n + n CRepeateKey records (child
//   lists), int32 has mesh, then the CRepMesh record; from layout 2 the
//   crack: int32 type, double depth, int32 n + n x (double x, double y).
#include "outside/arncalc/ArcCase.h"

#include "outside/arninput/Record.h"
#include "outside/arninput/Shape.h"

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

void CArcCase::ConvertWeakEditLine(const CShape* terrain)
{
    if (!terrain)
        return;
    std::vector<CDPoint> line;
    for (const CDPoint& p : m_weakLine) {
        double ground;
        if (terrain->GetYAt(p.x, ground))
            line.emplace_back(p.x, ground - p.y, p.flag);
    }
    m_weakLine = std::move(line);
}

void CArcCase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        m_key.Serialize(ar);
        ar << int32_t(m_child.size());
        for (CRepeateKey& k : m_child)
            k.Serialize(ar);
        ar << int32_t(m_mesh ? 1 : 0);
        if (m_mesh)
            m_mesh->Serialize(ar);
        ar << int32_t(m_nWeakType) << m_weakDepth << int32_t(m_weakLine.size());
        for (const CDPoint& p : m_weakLine)
            ar << p.x << p.y;
        return;
    }
    const int layout = LoadLayout(ar, 2);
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
    int32_t weakType = 0;
    double weakDepth = -9e32;
    std::vector<CDPoint> weakLine;
    if (layout >= 2) {
        ar >> weakType >> weakDepth;
        const int m = LoadCount(ar, 16);
        weakLine.resize(size_t(m));
        for (CDPoint& p : weakLine)
            ar >> p.x >> p.y;
    }
    m_nWeakType = weakType;
    m_weakDepth = weakDepth;
    m_weakLine = std::move(weakLine);
    m_key = key;
    m_child = std::move(child);
    m_mesh = std::move(mesh);
}

} // namespace arn
