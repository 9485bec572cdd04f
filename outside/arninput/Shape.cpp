// CShape record (layout 1):
//   int32 layout, string name, int32 n, n x (double x, double y, int32 flag),
//   then the kind's own record (see each kind's source).
// CShapeArray record (layout 1):
//   int32 layout, int32 kind, int32 n, n shape records.
#include "outside/arninput/Shape.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpStratumLine.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/SpWaterLevel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

// Holds the points of a shape and answers questions about them by walking neighbouring pairs with
// linear interpolation. Some methods take the points as an open polyline and stop at the last
// pair; ContainsPoint, CalcInnerPoint and PolyToTopograph also join the last point to the first.
// On loading, CShapeArray::Serialize has Create build each shape, whose Serialize reads the common
// part and then hands over to the kind's SerializeOwn. Storing and loading share these functions,
// so both branches must keep the same field order.
int CShape::Add(std::unique_ptr<CDPoint> p) { return m_points.Add(std::move(p)); }
void CShape::InsertAt(int i, std::unique_ptr<CDPoint> p) { m_points.InsertAt(i, std::move(p)); }
void CShape::RemoveAt(int i) { m_points.RemoveAt(i); }

// The kinds held by shapes and arrays must be among these cases, since Clone and
// CShapeArray::Serialize use the result without testing for null.
std::unique_ptr<CShape> CShape::Create(int kind)
{
    switch (kind) {
    case kTerrain:
        return std::make_unique<CSpTopograph>();
    case kStratumLine:
        return std::make_unique<CSpStratumLine>();
    case kWaterLevel:
        return std::make_unique<CSpWaterLevel>();
    case kSlideFace:
        return std::make_unique<CSpSlideFace>();
    case kOverLoad:
        return std::make_unique<CSpOverLoad>();
    case kBoring:
        return std::make_unique<CSpBoring>();
    case kStratumPolygon:
        return std::make_unique<CSpStratum>();
    default:
        return nullptr;
    }
}

// Compares exactly, without a tolerance; names and point flags play no part.
bool CShape::IsSameCoord(const CShape& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int k = 0; k < GetSize(); ++k)
        if (GetAt(k)->x != other.GetAt(k)->x || GetAt(k)->y != other.GetAt(k)->y)
            return false;
    return true;
}

std::unique_ptr<CShape> CShape::Clone() const
{
    auto c = Create(m_kind);
    // Copy is virtual, so the kind's override also brings over its own members.
    c->Copy(*this);
    return c;
}

void CShape::Copy(const CShape& other)
{
    m_name = other.m_name;
    // The shape's own points go before the other's are read, so other must be a different shape.
    m_points.RemoveAll();
    for (int i = 0; i < other.GetSize(); ++i)
        m_points.AddNew(*other.GetAt(i));
}

bool CShape::ContainsPoint(const CDPoint& p) const
{
    if (!p.IsValidPoint())
        return false;
    // Crossings of a ray to the right.
    bool inside = false;
    for (int k = 0, n = GetSize(); k < n; ++k) {
        const CDPoint& a = *GetAt(k);
        const CDPoint& b = *GetAt((k + 1) % n);
        // The first test is true only for an edge with one end above p.y and the other at or below
        // it. A vertex on the ray is therefore not counted twice, and a horizontal edge never
        // reaches the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool CShape::GetYAt(double x, double& y) const
{
    for (int i = 0; i + 1 < GetSize(); ++i) {
        const CDPoint& a = *GetAt(i);
        const CDPoint& b = *GetAt(i + 1);
        const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
        if (x < lo || x > hi)
            continue;
        // A vertical segment gives its upper end, which also avoids dividing by zero. From (0,0)
        // to (10,5), x = 4 gives 2. When no segment spans x, y keeps the caller's value.
        y = (b.x == a.x) ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        return true;
    }
    return false;
}

double CShape::GetTotalLength() const
{
    double total = 0;
    const CDPoint* last = nullptr;
    for (int i = 0; i < GetSize(); ++i) {
        const CDPoint* p = GetAt(i);
        if (!p->IsValidPoint())
            continue;
        // The gap left by a blank point is bridged straight: (0,0), blank, (3,4) measures 5.
        if (last)
            total += std::hypot(p->x - last->x, p->y - last->y);
        last = p;
    }
    return total;
}

double CShape::GetMaxY(double x) const
{
    double best = kBlank;
    for (int i = 0; i + 1 < GetSize(); ++i) {
        const CDPoint& a = *GetAt(i);
        const CDPoint& b = *GetAt(i + 1);
        if (!a.IsValidPoint() || !b.IsValidPoint() || x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
            continue;
        const double y = (b.x == a.x) ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        best = std::max(best, y);
    }
    return best;
}

int CShape::GetCrossPoint(const CDPoint& a, const CDPoint& b, std::vector<CDPoint>& out) const
{
    out.clear();
    std::vector<std::pair<double, CDPoint>> hits;
    const double dx = b.x - a.x, dy = b.y - a.y;
    for (int i = 0; i + 1 < GetSize(); ++i) {
        const CDPoint& p = *GetAt(i);
        const CDPoint& q = *GetAt(i + 1);
        const double ex = q.x - p.x, ey = q.y - p.y;
        // Solves a + t*(b-a) = p + u*(q-p) by cross products; den is zero for parallel or
        // zero-length segments, which give no hit. With a-b from (0,0) to (10,0) and p-q from
        // (4,-1) to (4,1), den is 20, t is 0.4 and u is 0.5, so the hit is (4,0).
        const double den = dx * ey - dy * ex;
        if (den == 0)
            continue;
        const double t = ((p.x - a.x) * ey - (p.y - a.y) * ex) / den;
        const double u = ((p.x - a.x) * dy - (p.y - a.y) * dx) / den;
        if (t < 0 || t > 1 || u < 0 || u > 1)
            continue;
        const CDPoint hit(a.x + t * dx, a.y + t * dy);
        if (!hits.empty() && std::fabs(hits.back().second.x - hit.x) < 1e-12
            && std::fabs(hits.back().second.y - hit.y) < 1e-12)
            continue; // the shared vertex of two segments
        hits.emplace_back(t, hit);
    }
    // Hits were found in the polyline's order; sorting by t puts them in order from a to b. The
    // vertex test above needs the unsorted order, where neighbouring segments follow each other.
    std::stable_sort(hits.begin(), hits.end(), [](auto& l, auto& r) { return l.first < r.first; });
    for (auto& h : hits)
        out.push_back(h.second);
    return int(out.size());
}

bool CShape::CalcInnerPoint(CDPoint& p) const
{
    const int n = GetSize();
    if (n < 3)
        return false;
    double lo = GetAt(0)->x, hi = lo;
    for (int i = 1; i < n; ++i) {
        lo = std::min(lo, GetAt(i)->x);
        hi = std::max(hi, GetAt(i)->x);
    }
    const double x = (lo + hi) / 2;
    std::vector<double> ys;
    for (int i = 0; i < n; ++i) {
        const CDPoint& a = *GetAt(i);
        const CDPoint& b = *GetAt((i + 1) % n);
        // Half-open in x: a vertex exactly on the vertical counts once where the outline passes
        // through, and vertical edges are skipped, so b.x - a.x is never zero here.
        if ((a.x <= x && b.x > x) || (b.x <= x && a.x > x))
            ys.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    }
    if (ys.size() < 2)
        return false;
    std::sort(ys.begin(), ys.end());
    // Below the lowest crossing lies the outside, so the stretch up to the second one is inside. A
    // square from (0,0) to (10,10) gives (5,5).
    p = CDPoint(x, (ys[0] + ys[1]) / 2);
    return true;
}

std::unique_ptr<CShape> CShape::PolyToTopograph() const
{
    auto line = Create(kTerrain);
    const int n = GetSize();
    // The highest edge of the outline above x.
    auto topAt = [&](double x) {
        double top = -1e300;
        for (int i = 0; i < n; ++i) {
            const CDPoint& a = *GetAt(i);
            const CDPoint& b = *GetAt((i + 1) % n);
            if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
                continue;
            top = std::max(top, a.x == b.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
        }
        return top;
    };
    std::vector<CDPoint> upper;
    for (int i = 0; i < n; ++i) {
        const CDPoint& p = *GetAt(i);
        // The tolerance absorbs rounding in the interpolated height. For the rectangle (0,0),
        // (10,0), (10,5), (0,5) the vertical sides make topAt 5 at both ends, so only the two
        // upper corners stay.
        if (isvalids(p.x) && isvalids(p.y) && p.y >= topAt(p.x) - 1e-9)
            upper.push_back(CDPoint(p.x, p.y));
    }
    std::stable_sort(upper.begin(), upper.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
    for (const CDPoint& p : upper)
        line->Add(p.x, p.y);
    return line;
}

bool CShape::IsLeftToRight() const { return GetSize() < 2 || GetAt(0)->x <= GetAt(GetSize() - 1)->x; }

void CShape::LeftToRight()
{
    if (IsLeftToRight())
        return;
    // RemoveAll(false) hands the point objects over, and the same objects are added back in
    // reverse order.
    std::vector<std::unique_ptr<CDPoint>> points = m_points.RemoveAll(false);
    std::reverse(points.begin(), points.end());
    for (auto& p : points)
        m_points.Add(std::move(p));
}

int CShape::MoveAtSamePoint(const CDPoint& from, const CDPoint& to, double tol)
{
    int moved = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CDPoint& p = *GetAt(i);
        // The tolerance applies to x and y separately. Since from is a reference, pass a copy if
        // it is one of this shape's points: moving that point would change what the later ones are
        // compared with.
        if (std::fabs(p.x - from.x) <= tol && std::fabs(p.y - from.y) <= tol) {
            p.x = to.x;
            p.y = to.y;
            ++moved;
        }
    }
    return moved;
}

void CShape::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_name << int32_t(GetSize());
        for (int i = 0; i < GetSize(); ++i) {
            const CDPoint& p = *GetAt(i);
            ar << p.x << p.y << int32_t(p.flag);
        }
        SerializeOwn(ar);
        return;
    }
    LoadLayout(ar, 1);
    ar >> m_name;
    // Each point takes 20 bytes, two doubles and an int32, so an impossible count is refused
    // before the old points are dropped.
    const int n = LoadCount(ar, 20);
    m_points.RemoveAll();
    for (int i = 0; i < n; ++i) {
        CDPoint p;
        int32_t flag = 0;
        ar >> p.x >> p.y >> flag;
        p.flag = flag;
        m_points.AddNew(p);
    }
    // Comes last, as in the storing branch, so the kind's record is read with the points already
    // in place.
    SerializeOwn(ar);
}

// Returns the first match when several shapes share a name.
int CShapeArray::FindByName(const CString& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->GetName() == name)
            return i;
    return -1;
}

void CShapeArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_kind) << int32_t(GetSize());
        for (int i = 0; i < GetSize(); ++i)
            GetAt(i)->Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    int32_t kind = 0;
    ar >> kind;
    // Shape records carry no kind of their own, so a mismatch must stop here, before Create picks
    // a class that would read another kind's fields.
    if (kind != m_kind)
        throw CArchiveException(CArchiveException::badSchema);
    // 8 bytes is a lower bound for a shape record: its layout number and point count alone take 4
    // each.
    const int n = LoadCount(ar, 8);
    RemoveAll();
    for (int i = 0; i < n; ++i) {
        auto s = CShape::Create(m_kind);
        s->Serialize(ar);
        Add(std::move(s));
    }
}

} // namespace arn
