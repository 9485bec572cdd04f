/*
 * Stores a polyline as owned vertex slots and answers geometric questions by walking pairs of
 * neighbouring vertices. Many reads go through At, which turns an empty slot into the unset point,
 * so the walks skip gaps with an IsValid test. The closing segment of a closed line appears only
 * through GetLineCount and GetLine; loops bounded by k + 1 < size see the open line, and a ring
 * there has to repeat its first vertex at the end. GetY and GetX share one segment scan,
 * GetNearPoint and CutNearDistance one nearest-point walk.
 */
#include "geometry/DPolyM.h"

#include "framework/Archive.h"
#include "geometry/LineCross.h"
#include "model/Rounding.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// At hands this out by reference, so it has to outlive the call; a local blank point would dangle.
const CDPointM kUnset;

bool BothSet(const CDPointM& a, const CDPointM& b) { return a.IsValid() && b.IsValid(); }

// One axis of a point, so that the scans along x and along y are written once.
struct AlongX
{
    static double Of(const CDPointM& p) { return p.x; }
    static double Other(const CDPointM& p) { return p.y; }
    static double OnLine(const CDLineM& l, double v) { return l.GetY(v); }
};
struct AlongY
{
    static double Of(const CDPointM& p) { return p.y; }
    static double Other(const CDPointM& p) { return p.x; }
    static double OnLine(const CDLineM& l, double v) { return l.GetX(v); }
};

} // namespace

const CDPointM& CDPolyM::At(int i) const
{
    const CDPointM* p = m_aPoint.GetAt(i);
    return p ? *p : kUnset;
}

void CDPolyM::Init()
{
    m_nUse = 0;
    m_dArea = 0.0;
    m_bClose = 0;
    RemoveAll(true);
}

void CDPolyM::RemoveAll(bool /*del*/) { m_aPoint.RemoveAll(true); }

// Without points only the header fields change and the vertices already here stay. An empty slot
// in src arrives as a vertex holding the unset point, because At stands in for it.
void CDPolyM::Copy(const CDPolyM* src, bool withPoints)
{
    // RemoveAll below would otherwise free the very vertices about to be copied.
    if (src == this)
        return;
    m_nUse = src->m_nUse;
    m_dArea = src->m_dArea;
    m_bClose = src->m_bClose;
    if (!withPoints)
        return;
    RemoveAll(true);
    const int n = src->GetSize();
    m_aPoint.MakeRoom(n);
    SetSize(n);
    for (int i = 0; i < n; ++i)
        *SetAtNew(i) = src->At(i);
}

void CDPolyM::CopyRev(const CDPolyM* src, bool withPoints)
{
    // Copy returns at once for the line itself, so reversing in place is handled here; the header
    // fields then stay as they are.
    if (src == this) {
        if (withPoints)
            Reverse();
        return;
    }
    Copy(src, withPoints);
    if (withPoints)
        Reverse();
}

bool CDPolyM::IsSame(const CDPolyM* other, bool withPoints) const
{
    if (!withPoints)
        return true;
    if (GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!IsZero(At(i).Dist(other->At(i)), 1e-13))
            return false;
    return true;
}

bool CDPolyM::IsValid() const
{
    for (int i = 0; i < GetSize(); ++i)
        if (!At(i).IsValid())
            return false;
    return true;
}

// The returned pointer stays owned by the line; callers may fill it but not free it.
CDPointM* CDPolyM::AddNew(double x, double y, int flag)
{
    // Most lines built point by point are short (the crossings of two lines,
    // the pieces of a slip line): room for several at once spares them the
    // first regrowths. A cleared line keeps its room, so this costs nothing then.
    if (m_aPoint.IsEmpty())
        m_aPoint.MakeRoom(8);
    CDPointM* p = m_aPoint.AddNew(x, y);
    p->flag = flag;
    return p;
}

CDPointM* CDPolyM::InsertAtNew(int i, const CDPointM& pt, int flag)
{
    CDPointM* p = InsertAtNew(i);
    p->SetData(pt.x, pt.y, flag);
    return p;
}

void CDPolyM::SetAllFlag(int flag)
{
    for (const auto& p : m_aPoint)
        if (p)
            p->flag = flag;
}

void CDPolyM::LineToPoly(const CDLineM& line)
{
    Init();
    AddNew(line.GetStartPoint(), 0);
    AddNew(line.GetEndPoint(), 0);
}

void CDPolyM::AddPoly(const CDPolyM* other, bool reversed)
{
    // The count is fixed before the first append, so adding a line to itself ends after its
    // original vertices. With n = 3 and reversed, the order read is 2, 1, 0. Whole points are
    // assigned, so flags come along.
    const int n = other->GetSize();
    for (int k = 0; k < n; ++k)
        *AddNew() = other->At(reversed ? n - 1 - k : k);
}

void CDPolyM::Store(CArchive& ar) const
{
    ar << int32_t(m_nUse) << m_dArea << int32_t(m_bClose) << int32_t(GetSize());
    for (int i = 0; i < GetSize(); ++i)
        At(i).Store(ar);
}

// The read order has to match Store: use, area, closed, count, vertices. The header is overwritten
// but existing vertices are kept, so a caller wanting only the stored line empties this one first.
void CDPolyM::Load(CArchive& ar)
{
    int32_t use = 0;
    int32_t close = 0;
    int32_t count = 0;
    ar >> use >> m_dArea >> close >> count;
    m_nUse = use;
    m_bClose = close;
    for (int32_t i = 0; i < count; ++i)
        AddNew()->Load(ar);
}

// --- vertices and segments --------------------------------------------------

int CDPolyM::GetLineCount() const
{
    const int n = GetSize();
    // Without this an empty open line would report -1 segments. A closed line of one vertex
    // reports 1, a segment from the vertex to itself.
    if (n == 0)
        return 0;
    return m_bClose ? n : n - 1;
}

CDLineM CDPolyM::GetLine(int i) const
{
    if (i < 0 || i >= GetLineCount())
        return CDLineM();
    const int n = GetSize();
    // The modulo only matters for the closing segment: with 4 vertices and i = 3 it joins vertex 3
    // to vertex 0.
    return CDLineM(At(i % n), At((i + 1) % n));
}

// The lowest matching index wins, so for a ring that repeats its first vertex at the end the
// answer is 0, not n - 1. IsSamePolygon relies on this.
int CDPolyM::GetID(const CDPointM& pt) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (At(i) == pt)
            return i;
    return -1;
}

// --- extent -------------------------------------------------------------------

void CDPolyM::GetRangePoint(CDPointM& left, CDPointM& right, CDPointM& top, CDPointM& bottom) const
{
    // Cleared first, so a line without a set vertex leaves all four unset. The comparisons below
    // are strict, so among equal extremes the earliest vertex is kept.
    left.Init();
    right.Init();
    top.Init();
    bottom.Init();
    bool first = true;
    for (int i = 0; i < GetSize(); ++i) {
        const CDPointM& p = At(i);
        if (!p.IsValid())
            continue;
        if (first) {
            left = right = top = bottom = p;
            first = false;
            continue;
        }
        if (p.x < left.x)
            left = p;
        if (p.x > right.x)
            right = p;
        if (p.y > top.y)
            top = p;
        if (p.y < bottom.y)
            bottom = p;
    }
}

CDPointM CDPolyM::Left() const
{
    CDPointM l, r, t, b;
    GetRangePoint(l, r, t, b);
    return l;
}

CDPointM CDPolyM::Right() const
{
    CDPointM l, r, t, b;
    GetRangePoint(l, r, t, b);
    return r;
}

namespace {

// The extremes of one coordinate of the set vertices, as GetRangePoint finds
// them; blank for a line without one. Asked for every elevation on a line.
template <class Coord> void CoordRange(const CDPolyM& poly, Coord coord, double& min, double& max)
{
    min = max = BLANK_DOUBLE;
    bool first = true;
    for (int i = 0; i < poly.GetSize(); ++i) {
        const CDPointM* p = poly.GetAt(i);
        if (!p || !p->IsValid())
            continue;
        const double v = coord(*p);
        if (first) {
            min = max = v;
            first = false;
            continue;
        }
        if (v < min)
            min = v;
        if (v > max)
            max = v;
    }
}

} // namespace

void CDPolyM::GetRangeX(double& min, double& max) const
{
    CoordRange(
        *this, [](const CDPointM& p) { return p.x; }, min, max);
}

void CDPolyM::GetRangeY(double& min, double& max) const
{
    CoordRange(
        *this, [](const CDPointM& p) { return p.y; }, min, max);
}

double CDPolyM::GetHeight() const
{
    CDPointM l, r, t, b;
    GetRangePoint(l, r, t, b);
    // The four extremes are set together, so testing one of them is enough.
    if (!t.IsValid())
        return BLANK_DOUBLE;
    return t.y - b.y;
}

// --- heights and positions along the line ---------------------------------------

namespace {

// Max and Min have to visit the whole line, since an overhanging line can pass the same x several
// times; First stops at the first segment with a value.
enum class Pick { First, Max, Min };

// The values of the open segments (never the closing one) at v along the
// axis, in vertex order: the first one found, or the largest or smallest, a
// later value replacing the answer only when it differs by more than 1e-13.
template <class Axis> double ScanSegments(const CDPolyM& poly, double v, Pick pick)
{
    double best = BLANK_DOUBLE;
    if (!IsValidValue(v))
        return best;
    for (int k = 0; k + 1 < poly.GetSize(); ++k) {
        const CDPointM a = poly.GetPoint(k);
        const CDPointM b = poly.GetPoint(k + 1);
        if (!BothSet(a, b) || !IsInRange(Axis::Of(a), Axis::Of(b), v))
            continue;
        const double w = Axis::OnLine(CDLineM(a, b), v);
        if (!IsValidValue(w))
            continue;
        if (pick == Pick::First)
            return w;
        if (!IsValidValue(best) || (pick == Pick::Max ? IsGreater(w, best, 1e-13) : IsLess(w, best, 1e-13)))
            best = w;
    }
    return best;
}

} // namespace

double CDPolyM::GetY(double x) const
{
    // The range test answers positions outside the line without building a segment; a blank min
    // means no vertex is set.
    double min = 0, max = 0;
    GetRangeX(min, max);
    if (!IsValidValue(min) || !IsInRange(min, max, x))
        return BLANK_DOUBLE;
    return ScanSegments<AlongX>(*this, x, Pick::First);
}

double CDPolyM::GetX(double y) const
{
    double min = 0, max = 0;
    GetRangeY(min, max);
    if (!IsValidValue(min) || !IsInRange(min, max, y))
        return BLANK_DOUBLE;
    return ScanSegments<AlongY>(*this, y, Pick::First);
}

double CDPolyM::GetYmax(double x) const { return ScanSegments<AlongX>(*this, x, Pick::Max); }
double CDPolyM::GetYmin(double x) const { return ScanSegments<AlongX>(*this, x, Pick::Min); }

// *pos is both the segment to start from and, after a hit, the one to resume at. Start with 0 and
// call until it returns false; *pos is then n, so a further call finds nothing either.
bool CDPolyM::GetNextX(double y, int* pos, double& x) const
{
    const int n = GetSize();
    for (int k = std::max(*pos, 0); k + 1 < n; ++k) {
        const CDPointM& a = At(k);
        const CDPointM& b = At(k + 1);
        if (!BothSet(a, b))
            continue;
        bool hit = false;
        // A segment owns its start vertex but not its end, which is the start of the next segment.
        // A line passing through y at a shared vertex is thus reported once, not twice.
        if (y == a.y) {
            x = a.x;
            hit = true;
        } else {
            const CDPointM& lo = a.y <= b.y ? a : b;
            const CDPointM& hi = a.y <= b.y ? b : a;
            if (lo.y < y && y < hi.y) {
                // For (0,0) to (4,8) and y = 2 this gives 0 + 2 * 4 / 8 = 1. The strict test above
                // keeps hi.y - lo.y from being zero.
                x = lo.x == hi.x ? lo.x : lo.x + (y - lo.y) * (hi.x - lo.x) / (hi.y - lo.y);
                hit = true;
            }
        }
        if (hit) {
            *pos = k + 1;
            return true;
        }
    }
    *pos = n;
    return false;
}

// Unlike GetNextX, this matches the left end of a segment, whichever way the segment runs. On
// failure *pos is left as it was.
bool CDPolyM::GetNextY(double x, int* pos, double& y) const
{
    const int n = GetSize();
    const CDPointM* lastRight = nullptr;
    for (int k = std::max(*pos, 0); k + 1 < n; ++k) {
        const CDPointM& a = At(k);
        const CDPointM& b = At(k + 1);
        if (!BothSet(a, b))
            continue;
        // On a vertical segment the tie picks a, so the y reported is that of the start vertex.
        const CDPointM& l = a.x <= b.x ? a : b;
        const CDPointM& r = a.x <= b.x ? b : a;
        lastRight = &r;
        bool hit = false;
        if (x == l.x) {
            y = l.y;
            hit = true;
        } else if (l.x < x && x < r.x && l.x != r.x) {
            y = l.y + (x - l.x) * (r.y - l.y) / (r.x - l.x);
            hit = true;
        }
        if (hit) {
            *pos = k + 1;
            return true;
        }
    }
    // The right end of the last segment, which the scan above never matches.
    if (lastRight && x == lastRight->x) {
        y = lastRight->y;
        *pos = n - 1;
        return true;
    }
    return false;
}

// --- nearest points -------------------------------------------------------------

namespace {

// GetNearPoint's walk over n points, the k-th given by point(k).
template <class Point> CDPointM NearPointOf(int n, Point point, const CDPointM& pt, int& index, double& dist)
{
    CDPointM best;
    index = -1;
    dist = BLANK_DOUBLE;
    for (int k = 0; k < n; ++k) {
        const CDPointM& v = point(k);
        if (!v.IsValid())
            continue;
        const double dv = GetDistance(v, pt);
        // The index test lets the first set vertex in, so dv is never compared with the blank
        // distance.
        if (index == -1 || dv < dist) {
            best = v;
            index = k;
            dist = dv;
        }
        if (k == n - 1)
            continue;
        const CDLineM seg(v, point(k + 1));
        const CDLineM normal = seg.GetNormalLines(pt);
        if (!seg.IsValid() || !normal.IsValid())
            continue;
        const CDPointM foot = GetLineCross(&normal, &seg);
        // The crossing is taken on the lines' extensions too; a foot beyond an end is dropped, and
        // the vertices cover that case.
        if (!seg.IsOnline(foot, 0))
            continue;
        const double df = GetDistance(foot, pt);
        if (df < dist) {
            best = foot;
            index = k;
            dist = df;
        }
    }
    return best;
}

} // namespace

CDPointM CDPolyM::GetNearPoint(const CDPointM& pt, int& index, double& dist) const
{
    return NearPointOf(
        GetSize(), [this](int k) -> const CDPointM& { return At(k); }, pt, index, dist);
}

// a and b are taken by value because CutSpan may exchange them to follow the order of the piece.
double CDPolyM::CutNearDistance(CDPointM a, CDPointM b, const CDPointM& pt) const
{
    int i1 = -1, i2 = -1;
    if (!CutSpan(a, b, i1, i2))
        return BLANK_DOUBLE;
    // The piece's points as CutPoly adds them, each dropped that DeleteSamePoint
    // would drop for lying on the one before; kept by the thread for the next.
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<CDPointM> cut, piece;
    // The vectors keep their contents between calls on a thread, so both have to be emptied before
    // use.
    cut.clear();
    cut.emplace_back(a.x, a.y);
    // Segment i1 ends at vertex i1 + 1 and segment i2 starts at vertex i2, so these are the
    // vertices strictly between the cuts: 2 and 3 for i1 = 1, i2 = 3, and none when both points
    // lie on one segment.
    for (int k = i1 + 1; k <= i2; ++k)
        cut.emplace_back(At(k).x, At(k).y);
    cut.emplace_back(b.x, b.y);
    piece.clear();
    piece.push_back(cut[0]);
    // The comparison is with the previous entry of cut, even if that one was dropped. A run of
    // points each within the tolerance of the last therefore shrinks to its first point.
    for (size_t k = 1; k < cut.size(); ++k)
        if (!(cut[k].IsValid() && cut[k - 1].IsValid() && cut[k].Dist(cut[k - 1]) < NEAREQUAL()))
            piece.push_back(cut[k]);
    int index = -1;
    double dist = BLANK_DOUBLE;
    NearPointOf(
        int(piece.size()), [](int k) -> const CDPointM& { return piece[size_t(k)]; }, pt, index, dist);
    return dist;
}

double CDPolyM::NearDistance(const CDPointM& pt) const
{
    int index = -1;
    double dist = BLANK_DOUBLE;
    GetNearPoint(pt, index, dist);
    return dist;
}

// Looks at vertices only, never at points inside a segment; unset when no vertex is set.
CDPointM CDPolyM::GetNearPointSimple(const CDPointM& pt) const
{
    CDPointM best;
    double dist = 0;
    for (int k = 0; k < GetSize(); ++k) {
        const CDPointM& v = At(k);
        if (!v.IsValid())
            continue;
        const double d = GetDistance(v, pt);
        if (!best.IsValid() || d < dist) {
            best = v;
            dist = d;
        }
    }
    return best;
}

CDPointM CDPolyM::GetOnlineNear(const CDPointM* pt, double& dist, int& index) const
{
    CDPointM best;
    const int n = GetSize();
    // With fewer than two vertices dist is not written, so callers have to check index or the
    // returned point first.
    if (n < 2) {
        index = -1;
        return best;
    }
    dist = 9e32;
    index = -1;
    for (int k = 0; k + 1 < n; ++k) {
        const CDPointM& a = At(k);
        const CDPointM& b = At(k + 1);
        if (!a.IsValid())
            continue;
        CDPointM foot;
        // When there is no foot on the segment its start stands in. Its end needs no test here,
        // being the start of the next segment; the last vertex is tried after the loop.
        const CDPointM cand = (b.IsValid() && CrossLP(&a, &b, pt, foot) == 1) ? foot : a;
        const double d = GetDistance(cand, *pt);
        if (d < dist) {
            best = cand;
            dist = d;
            index = k;
            if (d == 0)
                return best;
        }
    }
    const CDPointM& last = At(n - 1);
    if (last.IsValid() && GetDistance(last, *pt) < dist) {
        best = last;
        dist = GetDistance(last, *pt);
        // The last vertex starts no segment, so it is credited to the one that ends there.
        index = n - 2;
    }
    return best;
}

// Includes the closing segment. At a shared vertex the angle is that of the earlier segment.
double CDPolyM::GetAngle(const CDPointM& pt) const
{
    for (int k = 0; k < GetLineCount(); ++k) {
        const CDLineM l = GetLine(k);
        if (l.IsOnline(pt, 0))
            return l.GetAngle();
    }
    return BLANK_DOUBLE;
}

bool CDPolyM::IsOnline(const CDPointM* pt) const
{
    for (int k = 0; k < GetLineCount(); ++k)
        if (GetLine(k).IsOnline(*pt, 0))
            return true;
    return false;
}

// --- area and shape ---------------------------------------------------------------

double CDPolyM::GetArea()
{
    double sum = 0;
    for (int k = 0; k + 1 < GetSize(); ++k) {
        const CDPointM& a = At(k);
        const CDPointM& b = At(k + 1);
        // Twice the signed trapezoid between the segment and the x axis. For the ring (0,0),
        // (1,0), (1,1), (0,1), (0,0) the terms are 0, 0, 2, 0, giving area 1; run the other way it
        // gives -1.
        if (BothSet(a, b))
            sum += (a.y + b.y) * (a.x - b.x);
    }
    m_dArea = sum * 0.5;
    return m_dArea;
}

bool CDPolyM::IsSamePolygon(const CDPolyM* other) const
{
    const int n = GetSize();
    if (n == 0 || n != other->GetSize())
        return false;
    // The start vertex is looked up with ==, before the comparison with tolerance in IsSame.
    const int k = other->GetID(At(0));
    if (k < 0)
        return false;
    // The ring of other from vertex k, its first vertex being the repeat of
    // its last one.
    CDPolyM ring;
    for (int i = k; i < n; ++i)
        *ring.AddNew() = other->At(i);
    // Starts at 1 because vertex 0 was already added as the repeat at the end. If other is A B C D
    // A and this line starts at C, k is 2 and the ring becomes C D A, then B C.
    for (int i = 1; i <= k; ++i)
        *ring.AddNew() = other->At(i);
    if (IsSame(&ring, true))
        return true;
    // The ring starts and ends at the same vertex, so reversed it still starts where this line
    // does.
    ring.Reverse();
    return IsSame(&ring, true);
}

bool CDPolyM::IsOverHang() const
{
    // LeftToRight may reverse the line, so it runs on a copy. Steps back of up to 1e-6 pass as
    // vertical: x values 0, 5, 4, 10 overhang because of the step from 5 to 4.
    CDPolyM work;
    work.Copy(this, true);
    work.LeftToRight();
    for (int k = 0; k + 1 < work.GetSize(); ++k) {
        const CDPointM& a = work.At(k);
        const CDPointM& b = work.At(k + 1);
        if (BothSet(a, b) && a.x - b.x > 1e-6)
            return true;
    }
    return false;
}

// --- transformations ---------------------------------------------------------------

void CDPolyM::Reverse()
{
    const int n = GetSize();
    for (int k = 0; k < n / 2; ++k) {
        CDPointM* a = GetAt(k);
        CDPointM* b = GetAt(n - 1 - k);
        // Contents are exchanged rather than slots, so a pointer from GetAt keeps its position but
        // sees another vertex. With an empty slot there is nothing to exchange, and the slots
        // themselves are swapped.
        if (a && b)
            std::swap(*a, *b);
        else
            m_aPoint.Swap(k, n - 1 - k);
    }
}

// Judged by the two end vertices alone; the vertices between may still run backwards.
void CDPolyM::LeftToRight()
{
    const int n = GetSize();
    if (n >= 2 && IsGreater(At(0).x, At(n - 1).x, 1e-13))
        Reverse();
}

// An exchange sort: after pass i, slot i holds the smallest remaining key. Keys 3, 1, 2 become 1,
// 3, 2 and then 1, 2, 3. At(i) is read anew for each j, since a swap changes it. The time grows
// with the square of the count.
template <class Key> void CDPolyM::SortArray(Key key, bool ascending)
{
    const int n = GetSize();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (IsGreater(key(At(i)), key(At(j)), 1e-13))
                m_aPoint.Swap(i, j);
    if (!ascending)
        Reverse();
}

void CDPolyM::SortArrayX(bool ascending)
{
    SortArray([](const CDPointM& p) { return p.x; }, ascending);
}

void CDPolyM::SortArrayY(bool ascending)
{
    SortArray([](const CDPointM& p) { return p.y; }, ascending);
}

void CDPolyM::Move(double dx, double dy)
{
    // All or nothing: a single unset vertex leaves the whole line where it is, because a shift
    // would alter the blank coordinates.
    if (!IsValidValue(dx) || !IsValidValue(dy) || !IsValid())
        return;
    for (const auto& p : m_aPoint) {
        if (!p)
            continue;
        p->x += dx;
        p->y += dy;
    }
}

// The angle is in radians, turning from the x axis towards the y axis. About (1,1) by a quarter
// turn, (3,1) goes to (1,3). Unset vertices are skipped while the others turn, and the flag of a
// turned vertex becomes 0.
void CDPolyM::Rotate(double angle, const CDPointM& centre)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (const auto& p : m_aPoint) {
        if (!p || !p->IsValid())
            continue;
        const double x = p->x - centre.x;
        const double y = p->y - centre.y;
        p->SetData(centre.x + c * x - s * y, centre.y + s * x + c * y, 0);
    }
}

// Neighbouring vertices can land on the same point; none is removed here.
void CDPolyM::SetVertexRound(double pitch)
{
    for (const auto& p : m_aPoint) {
        if (!p)
            continue;
        p->x = RoundOff(p->x, pitch);
        p->y = RoundOff(p->y, pitch);
    }
}
