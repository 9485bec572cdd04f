/*
 * Keeps a polygon with its holes as children and answers questions about it: inside or outside,
 * crossings, area, range and label point. Vertices hold the northing first, but the geometry runs
 * in drawing coordinates, so ToDraw swaps the axes. The inside tests count how often one fixed
 * slanted ray crosses the edges, an odd count meaning inside; CGeoMapXYPolyPointTest does this for
 * many points by sorting the edges into buckets once. GetArea, CalcInnerPoint and GetRange also
 * store their result in the polygon, so they have to be called again after a vertex changes.
 */
#include "map/GeoMapXYPoly.h"

#include "framework/Archive.h"
#include "geometry/DPoint.h"

#include <algorithm>
#include <cmath>

namespace {

// A vertex is two doubles; no record of a child is shorter than this.
constexpr long long kVertexBytes = 16;
// Three int32 fields, at least one byte of label, the area, the label point and the two counts: 45
// bytes.
constexpr long long kMinPolyBytes = 4 * 3 + 1 + 8 + 16 + 4 + 4;

// Refuses a count that the rest of the archive cannot hold, before any element is made for it.
// With 100 bytes left and 16 per vertex, 6 is the most that passes. A negative BytesLeft skips
// that half of the test.
int ReadCount(CArchive& ar, long long minBytes)
{
    int32_t count = 0;
    ar >> count;
    const long long left = ar.BytesLeft();
    if (count < 0 || (left >= 0 && count > left / minBytes))
        throw CArchiveException(CArchiveException::badIndex);
    return count;
}

CDPoint ToDraw(const CGeoMapXY& p) { return CDPoint(p.m_dY, p.m_dX); }

// The direction of the test ray: odd enough to miss vertices and edges
// parallel to the axes.
constexpr double kRayX = 70175390540.0;
constexpr double kRayY = 71241943840.0;
// The ray's direction in drawing coordinates as a unit vector, x then y, for
// the side-of-line test, and how far off the line a point must lie for it.
const double kRayLength = std::hypot(kRayY, kRayX);
const double kUnitX = kRayX / kRayLength;
const double kUnitY = kRayY / kRayLength;
constexpr double kSideMargin = 1e-7;

} // namespace

void CGeoMapXYPoly::Init()
{
    m_nTopoIndex = -1;
    m_nRank = -1;
    m_nClosed = 0;
    m_strLabel.Empty();
    m_dArea = 0.0;
    m_LabelPoint.Init();
    m_RangeMin.Init();
    m_RangeMax.Init();
    RemoveAll(true);
    ResetEditPos(false);
}

void CGeoMapXYPoly::Store(CArchive& ar, int version) const
{
    ar << int32_t(m_nTopoIndex) << int32_t(m_nRank) << int32_t(m_nClosed) << m_strLabel << m_dArea;
    m_LabelPoint.Store(ar);
    ar << int32_t(GetSize());
    for (const auto& v : m_vertices)
        v->Store(ar);
    ar << int32_t(GetChildSize());
    for (const auto& c : m_children)
        c->Store(ar, version);
}

// The whole record, children included, goes into locals first, so an exception part way leaves the
// polygon as it was.
void CGeoMapXYPoly::Load(CArchive& ar, int version)
{
    int32_t topo = 0, rank = 0, closed = 0;
    CString label;
    double area = 0.0;
    CGeoMapXY labelPoint;
    ar >> topo >> rank >> closed >> label >> area;
    labelPoint.Load(ar);
    COwnArray<CGeoMapXY> vertices;
    const int n = ReadCount(ar, kVertexBytes);
    for (int i = 0; i < n; ++i)
        vertices.AddNew()->Load(ar);
    COwnArray<CGeoMapXYPoly> children;
    const int m = ReadCount(ar, kMinPolyBytes);
    for (int i = 0; i < m; ++i)
        children.AddNew()->Load(ar, version);

    m_nTopoIndex = topo;
    m_nRank = rank;
    m_nClosed = closed;
    m_strLabel = label;
    m_dArea = area;
    m_LabelPoint = labelPoint;
    m_vertices = std::move(vertices);
    m_children = std::move(children);
    // Has to follow the moves, because the point is worked out from the new vertices and children.
    if (!m_LabelPoint.IsValid())
        CalcInnerPoint();
}

// A shallow copy takes the single fields and leaves this polygon's own vertices, children and
// header properties in place.
void CGeoMapXYPoly::Copy(const CGeoMapXYPoly* src, bool deep)
{
    if (src == this)
        return;
    m_nTopoIndex = src->m_nTopoIndex;
    m_nRank = src->m_nRank;
    m_nClosed = src->m_nClosed;
    m_strLabel = src->m_strLabel;
    m_dArea = src->m_dArea;
    m_LabelPoint = src->m_LabelPoint;
    m_RangeMin = src->m_RangeMin;
    m_RangeMax = src->m_RangeMax;
    if (!deep)
        return;
    COwnArray<CGeoMapXY> vertices;
    for (const auto& v : src->m_vertices)
        vertices.AddNew(*v);
    COwnArray<CGeoMapXYPoly> children;
    for (const auto& c : src->m_children)
        children.AddNew()->Copy(c.get(), true);
    m_vertices = std::move(vertices);
    m_children = std::move(children);
    CopyHeaderProperty(&src->m_PropNames, &src->m_PropValues);
}

void CGeoMapXYPoly::CopyHeaderProperty(const CStringArray* names, const CStringArray* values)
{
    // Taken into locals before the lists are emptied, so that passing the polygon's own lists does
    // not lose their content.
    const CStringArray n = *names;
    const CStringArray v = *values;
    m_PropNames.RemoveAll();
    m_PropValues.RemoveAll();
    if (n.GetSize() > 0 || v.GetSize() > 0) {
        m_PropNames.Copy(n);
        m_PropValues.Copy(v);
    }
}

// Area, label point, range and properties do not count. Vertices are compared in order and
// exactly, so the same ring begun at another vertex differs.
bool CGeoMapXYPoly::IsSame(const CGeoMapXYPoly* other, bool deep) const
{
    if (m_nTopoIndex != other->m_nTopoIndex || m_nRank != other->m_nRank || m_nClosed != other->m_nClosed
        || m_strLabel != other->m_strLabel)
        return false;
    if (!deep)
        return true;
    if (GetSize() != other->GetSize() || GetChildSize() != other->GetChildSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSame(other->GetAt(i)))
            return false;
    for (int i = 0; i < GetChildSize(); ++i)
        if (!GetChild(i)->IsSame(other->GetChild(i), true))
            return false;
    return true;
}

bool CGeoMapXYPoly::IsValid(bool deep) const
{
    if (!deep)
        return true;
    for (const auto& v : m_vertices)
        if (!v->IsValid())
            return false;
    for (const auto& c : m_children)
        if (!c->IsValid(true))
            return false;
    return true;
}

// The lists own their elements: emptying them always frees what they held.
void CGeoMapXYPoly::RemoveAll(bool deleteItems)
{
    RemoveMainAll(deleteItems);
    RemoveChildAll(deleteItems);
    m_PropNames.RemoveAll();
    m_PropValues.RemoveAll();
}

void CGeoMapXYPoly::RemoveMainAll(bool) { m_vertices.RemoveAll(); }
void CGeoMapXYPoly::RemoveChildAll(bool) { m_children.RemoveAll(); }

CGeoMapXYPoly* CGeoMapXYPoly::GetChild(int i) const
{
    if (i < 0 || i >= GetChildSize())
        return nullptr;
    return m_children.GetAt(i);
}

void CGeoMapXYPoly::DeleteChild(int i)
{
    if (i >= 0 && i < GetChildSize())
        m_children.RemoveAt(i);
}

void CGeoMapXYPoly::ResetEditPos(bool insertAtStart)
{
    m_nSelVertex = -1;
    m_nInsertFrom = insertAtStart ? 0 : -1;
    m_nInsertTo = insertAtStart ? 1 : -1;
}

// The first of equally near vertices wins. An empty polygon gives -1, a distance of 9e32 and an
// untouched nearest. A blank vertex is at least 9e32 away from an ordinary point, so it is not
// chosen.
int CGeoMapXYPoly::FindNearXY(const CGeoMapXY* pt, double& dist, CGeoMapXY& nearest) const
{
    dist = 9e32;
    int found = -1;
    for (int i = 0; i < GetSize(); ++i) {
        const double d = GetAt(i)->Dist(*pt);
        if (d < dist) {
            dist = d;
            found = i;
            nearest = *GetAt(i);
        }
    }
    return found;
}

namespace {

// Whether the test ray from pt crosses the edge a-b inside both. Cheap
// rejections come first: the ray runs up and to the right, so an edge wholly
// below or left of its start, or wholly on one side of its line (beyond a
// margin for rounding), cannot cross.
bool RayCrossesEdge(const CGeoMapXY& pt, const CGeoMapXY& a, const CGeoMapXY& b)
{
    const double px = pt.m_dY;
    const double py = pt.m_dX;
    if ((a.m_dX < py && b.m_dX < py) || (a.m_dY < px && b.m_dY < px))
        return false;
    // Signed distances of the two ends from the ray's line, positive to the right of the ray: an
    // end 10 m due east of pt gives 10 x 0.702 = 7.02.
    const double sa = (a.m_dY - px) * kUnitX - (a.m_dX - py) * kUnitY;
    const double sb = (b.m_dY - px) * kUnitX - (b.m_dX - py) * kUnitY;
    if ((sa > kSideMargin && sb > kSideMargin) || (sa < -kSideMargin && sb < -kSideMargin))
        return false;
    const CDPoint r1(px, py);
    const CDPoint r2(px + kRayY, py + kRayX);
    const CDPoint e1 = ToDraw(a);
    const CDPoint e2 = ToDraw(b);
    CDPoint cross;
    return CrossLL(0.0, &r1, &r2, &e1, &e2, cross) == 3;
}

// Where a point lies across the ray's line: the side test above is the
// difference of two of these.
double RayLinePos(const CGeoMapXY& p) { return p.m_dY * kUnitX - p.m_dX * kUnitY; }

} // namespace

bool CGeoMapXYPoly::IsInnerRing(const CGeoMapXY* pt, int closed) const
{
    const int n = GetSize();
    if (n < 2)
        return false;
    int count = 0;
    for (int j = 0; j < n; ++j) {
        const CGeoMapXY* a = GetAt(j);
        const CGeoMapXY* b = GetAt(j + 1 < n ? j + 1 : 0);
        // The closing edge is left out for an open ring, and also when the last vertex repeats the
        // first, where it would have no length. A closed square of four vertices uses it, one of
        // five does not.
        if (j == n - 1 && (closed == 0 || a->Dist(*b) < 1e-5))
            continue;
        if (RayCrossesEdge(*pt, *a, *b))
            ++count;
    }
    return count % 2 == 1;
}

bool CGeoMapXYPoly::IsInnerXY(const CGeoMapXY* pt) const
{
    if (!IsInnerRing(pt, m_nClosed))
        return false;
    // A point in a hole is outside. Holes are tested with the parent's closed flag, not their own,
    // and their own children are not looked at.
    for (const auto& c : m_children)
        if (c->IsInnerRing(pt, m_nClosed))
            return false;
    return true;
}

void CGeoMapXYPoly::AddCrossings(CGeoMapXY a, CGeoMapXY b, int closed, CGeoMapXYPoly* out) const
{
    const int n = GetSize();
    const CDPoint s1 = ToDraw(a);
    const CDPoint s2 = ToDraw(b);
    for (int j = 0; j < n; ++j) {
        const CGeoMapXY* p = GetAt(j);
        const CGeoMapXY* q = GetAt((j + 1) % n);
        if (j == n - 1 && (closed == 0 || p->Dist(*q) < 1e-5))
            continue;
        const CDPoint e1 = ToDraw(*p);
        const CDPoint e2 = ToDraw(*q);
        CDPoint cross;
        if (CrossLL(0.0, &s1, &s2, &e1, &e2, cross) == 3)
            out->AddNew(cross.y, cross.x);
    }
}

// The vertices of out are removed first, so it must not be this polygon or one of its children.
// Points come edge by edge and ring by ring, not in order along a-b.
int CGeoMapXYPoly::GetCrossPoint(CGeoMapXY a, CGeoMapXY b, CGeoMapXYPoly* out) const
{
    out->RemoveMainAll(true);
    AddCrossings(a, b, m_nClosed, out);
    for (const auto& c : m_children)
        c->AddCrossings(a, b, m_nClosed, out);
    return out->GetSize();
}

bool CGeoMapXYPoly::IsLineCross(CGeoMapXY a, CGeoMapXY b) const
{
    CGeoMapXYPoly out;
    return GetCrossPoint(a, b, &out) >= 1;
}

// Trapezoid sum with a sign: the ring (0,0), (1,0), (1,1), (0,1), (0,0), clockwise with north up,
// sums to -2 and gives -1. The closing edge counts only when the last vertex repeats the first,
// and holes are not subtracted.
double CGeoMapXYPoly::GetArea()
{
    double sum = 0.0;
    for (int i = 0; i + 1 < GetSize(); ++i) {
        const CGeoMapXY* p = GetAt(i);
        const CGeoMapXY* q = GetAt(i + 1);
        sum += (p->m_dX + q->m_dX) * (p->m_dY - q->m_dY);
    }
    m_dArea = sum / 2.0;
    return m_dArea;
}

void CGeoMapXYPoly::CalcInnerPoint()
{
    m_LabelPoint.Init();
    bool any = false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& v : m_vertices) {
        if (!v->IsValid())
            continue;
        if (!any) {
            minX = maxX = v->m_dX;
            minY = maxY = v->m_dY;
            any = true;
        }
        minX = std::min(minX, v->m_dX);
        maxX = std::max(maxX, v->m_dX);
        minY = std::min(minY, v->m_dY);
        maxY = std::max(maxY, v->m_dY);
    }
    // A probe a little off the box centre, so that a symmetric shape does not
    // put the probe line through a vertex.
    const CGeoMapXY c(
        (minX + maxX) / 2 + std::sin(0.03) * (maxX - minX), (minY + maxY) / 2 + std::sin(0.03) * (maxY - minY));
    CGeoMapXYPoly crossings;
    const int saved = m_nClosed;
    // GetCrossPoint applies this flag to the outer ring and the holes, so it is raised for the one
    // call to make the probe see closing edges, then put back.
    m_nClosed = 1;
    GetCrossPoint(CGeoMapXY(c.m_dX, c.m_dY - 1e10), CGeoMapXY(c.m_dX, c.m_dY + 1e10), &crossings);
    m_nClosed = saved;
    const int count = crossings.GetSize();
    if (count < 2)
        return;
    std::vector<CGeoMapXY> pts;
    for (int i = 0; i < count; ++i)
        pts.push_back(*crossings.GetAt(i));
    // Sorted by easting, the crossings pair up as entry and exit, holes included: 0 to 1 and 2 to
    // 3 lie inside, 1 to 2 outside.
    std::stable_sort(pts.begin(), pts.end(), [](const CGeoMapXY& a, const CGeoMapXY& b) { return a.m_dY < b.m_dY; });
    CGeoMapXY best(c.m_dX, c.m_dY + 1e10);
    // The middle of an inside span that is nearest the probe centre wins. For a square from 0 to
    // 10 the centre is 5 + 0.03 x 10 = 5.3 both ways, the crossings lie at Y 0 and 10, and the
    // label point becomes (5.3, 5).
    for (int k = 0; k < count; k += 2) {
        const CGeoMapXY& p = pts[size_t(k)];
        const CGeoMapXY& q = pts[size_t((k + 1) % count)];
        const CGeoMapXY mid((p.m_dX + q.m_dX) / 2, (p.m_dY + q.m_dY) / 2);
        if (best.Dist(c) > mid.Dist(c))
            best = mid;
    }
    m_LabelPoint = best;
}

void CGeoMapXYPoly::GetRange(CGeoMapXY& min, CGeoMapXY& max)
{
    min.Init();
    max.Init();
    auto widen = [&](const CGeoMapXY& lo, const CGeoMapXY& hi) {
        // A blank vertex or an empty child is passed over; its -9e32 would otherwise become the
        // minimum.
        if (!lo.IsValid() || !hi.IsValid())
            return;
        if (!min.IsValid()) {
            min = lo;
            max = hi;
            return;
        }
        min.SetXY(std::min(min.m_dX, lo.m_dX), std::min(min.m_dY, lo.m_dY));
        max.SetXY(std::max(max.m_dX, hi.m_dX), std::max(max.m_dY, hi.m_dY));
    };
    for (const auto& v : m_vertices)
        widen(*v, *v);
    for (const auto& c : m_children) {
        CGeoMapXY lo, hi;
        c->GetRange(lo, hi);
        widen(lo, hi);
    }
    m_RangeMin = min;
    m_RangeMax = max;
}

// The outer ring goes in first, and IsInner relies on that. Spans and buckets are fixed here, so a
// polygon changed later needs a new test object.
CGeoMapXYPolyPointTest::CGeoMapXYPolyPointTest(const CGeoMapXYPoly& poly)
{
    m_rings.push_back(MakeRing(poly, poly.m_nClosed));
    for (int c = 0; c < poly.GetChildSize(); ++c)
        m_rings.push_back(MakeRing(*poly.GetChild(c), poly.m_nClosed));
}

CGeoMapXYPolyPointTest::Ring CGeoMapXYPolyPointTest::MakeRing(const CGeoMapXYPoly& poly, int closed)
{
    Ring ring;
    const int n = poly.GetSize();
    for (int j = 0; n >= 2 && j < n; ++j) {
        const CGeoMapXY& a = *poly.GetAt(j);
        const CGeoMapXY& b = *poly.GetAt(j + 1 < n ? j + 1 : 0);
        if (j == n - 1 && (closed == 0 || a.Dist(b) < 1e-5))
            continue;
        // The position across the ray's line is the same for all points along a ray. An edge
        // covers a stretch of it, widened by a margin for rounding, and only a point within that
        // stretch can send its ray through the edge.
        const double ta = RayLinePos(a);
        const double tb = RayLinePos(b);
        ring.edges.push_back({a, b, std::min(ta, tb) - kBucketMargin, std::max(ta, tb) + kBucketMargin});
    }
    if (ring.edges.empty())
        return ring;
    ring.t0 = ring.edges[0].tMin;
    ring.t1 = ring.edges[0].tMax;
    for (const Edge& e : ring.edges) {
        ring.t0 = std::min(ring.t0, e.tMin);
        ring.t1 = std::max(ring.t1, e.tMax);
    }
    const size_t count = ring.edges.size();
    ring.step = (ring.t1 - ring.t0) / double(count);
    if (!(ring.step > 0))
        ring.step = 1;
    // Bucket clamps to the number of buckets, so the resize has to come before its first call.
    ring.buckets.resize(count);
    // An edge is entered in each bucket its span touches. With positions from 0 to 100 and four
    // edges the step is 25, and a span of 20 to 60 goes into buckets 0, 1 and 2; a point at 30
    // then reads bucket 1 alone.
    for (size_t e = 0; e < count; ++e)
        for (size_t k = ring.Bucket(ring.edges[e].tMin); k <= ring.Bucket(ring.edges[e].tMax); ++k)
            ring.buckets[k].push_back(int(e));
    return ring;
}

size_t CGeoMapXYPolyPointTest::Ring::Bucket(double t) const
{
    const double k = std::floor((t - t0) / step);
    if (!(k > 0))
        return 0;
    // The upper end t1 falls one past the last bucket: with four buckets of 25, 100 / 25 = 4 is
    // brought back to 3.
    return std::min(size_t(k), buckets.size() - 1);
}

bool CGeoMapXYPolyPointTest::IsInnerRing(const Ring& ring, const CGeoMapXY& pt)
{
    if (ring.edges.empty())
        return false;
    // Only an edge whose span across the ray's line holds the point can be
    // crossed; every edge so placed is in the point's bucket.
    const double t = RayLinePos(pt);
    if (t < ring.t0 || t > ring.t1)
        return false;
    int count = 0;
    for (int e : ring.buckets[ring.Bucket(t)]) {
        const Edge& edge = ring.edges[size_t(e)];
        // A bucket also holds edges that reach only another part of it, so the span is tested
        // again before the dearer crossing test.
        if (t >= edge.tMin && t <= edge.tMax && RayCrossesEdge(pt, edge.a, edge.b))
            ++count;
    }
    return count % 2 == 1;
}

bool CGeoMapXYPolyPointTest::IsInner(const CGeoMapXY& pt) const
{
    if (!IsInnerRing(m_rings[0], pt))
        return false;
    for (size_t r = 1; r < m_rings.size(); ++r)
        if (IsInnerRing(m_rings[r], pt))
            return false;
    return true;
}
