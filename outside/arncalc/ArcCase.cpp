// CArcCase record (layout 3):
//   int32 layout, CRepeateKey record, int32 n + n CRepeateKey records (child
//   lists), int32 has mesh, then the CRepMesh record; from layout 2 the
//   crack: int32 type, double depth, int32 n + n x (double x, double y);
//   from layout 3 int32 strength type and the CRepStrengthKey record.
// CRepStrengthKey record (layout 1):
//   int32 layout, int32 crack, int32 crack mode, double crack depth,
//   int32 n + n x (double x, double y) crack-depth line.
#include "outside/arncalc/ArcCase.h"

#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/Shape.h"

#include <algorithm>

namespace arn {

namespace {

void StorePoints(CArchive& ar, const std::vector<CDPoint>& points)
{
    ar << int32_t(points.size());
    for (const CDPoint& p : points)
        ar << p.x << p.y;
}

std::vector<CDPoint> LoadPoints(CArchive& ar)
{
    std::vector<CDPoint> points(size_t(LoadCount(ar, 16)));
    for (CDPoint& p : points)
        ar >> p.x >> p.y;
    return points;
}

} // namespace

double CRepStrengthKey::DepthAt(double x, double ground) const
{
    if (m_nCrackMode == kCrackDepth)
        return isvalids(m_crackDepth) && m_crackDepth > 0 ? m_crackDepth : 0.0;
    const std::vector<CDPoint>& l = m_crackLine;
    if (l.size() < 2 || x < l.front().x || x > l.back().x)
        return 0.0;
    for (size_t i = 1; i < l.size(); ++i)
        if (x <= l[i].x) {
            const double w = l[i].x - l[i - 1].x;
            const double y = w > 0 ? l[i - 1].y + (l[i].y - l[i - 1].y) * (x - l[i - 1].x) / w : l[i].y;
            return std::max(0.0, ground - y);
        }
    return 0.0;
}

bool CRepStrengthKey::operator==(const CRepStrengthKey& o) const
{
    return m_nCrack == o.m_nCrack && m_nCrackMode == o.m_nCrackMode
        && (m_crackDepth == o.m_crackDepth || (!isvalids(m_crackDepth) && !isvalids(o.m_crackDepth)))
        && m_crackLine == o.m_crackLine;
}

void CRepStrengthKey::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nCrack) << int32_t(m_nCrackMode) << m_crackDepth;
        StorePoints(ar, m_crackLine);
        return;
    }
    LoadLayout(ar, 1);
    int32_t crack = 0, mode = kCrackDepth;
    double depth = -9e32;
    ar >> crack >> mode >> depth;
    std::vector<CDPoint> line = LoadPoints(ar);
    m_nCrack = crack ? 1 : 0;
    m_nCrackMode = mode == kCrackLine ? kCrackLine : kCrackDepth;
    m_crackDepth = depth;
    m_crackLine = std::move(line);
}

bool CArcCase::FixStrengthType(const CConditionList& cl)
{
    if ((m_nStrengthType == 4 || m_nStrengthType == 5) && !cl.IsDesignatedGiven(m_nStrengthType - 3)) {
        m_nStrengthType = 2;
        return true;
    }
    return false;
}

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
        StoreLayout(ar, 3);
        m_key.Serialize(ar);
        ar << int32_t(m_child.size());
        for (CRepeateKey& k : m_child)
            k.Serialize(ar);
        ar << int32_t(m_mesh ? 1 : 0);
        if (m_mesh)
            m_mesh->Serialize(ar);
        ar << int32_t(m_nWeakType) << m_weakDepth;
        StorePoints(ar, m_weakLine);
        ar << int32_t(m_nStrengthType);
        m_strength.Serialize(ar);
        return;
    }
    const int layout = LoadLayout(ar, 3);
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
        weakLine = LoadPoints(ar);
    }
    int32_t strengthType = 2;
    CRepStrengthKey strength;
    if (layout >= 3) {
        ar >> strengthType;
        strength.Serialize(ar);
    }
    m_nWeakType = weakType;
    m_weakDepth = weakDepth;
    m_weakLine = std::move(weakLine);
    SetStrengthType(strengthType);
    m_strength = std::move(strength);
    m_key = key;
    m_child = std::move(child);
    m_mesh = std::move(mesh);
}

} // namespace arn
