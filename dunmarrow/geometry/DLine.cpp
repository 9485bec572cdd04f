/*
 * Handles a segment kept as a start point and a vector, for two point types, and an array of such
 * segments that can be copied, compared and archived. The end is not stored but worked out as
 * start plus vector. Methods common to both types forward to one set of templates, while lengths
 * and the x and y lookups differ in their tolerances. Lines with unset parts give unset points,
 * zero or the blank value.
 */
#include "geometry/DLine.h"

#include "framework/Archive.h"

#include <algorithm>
#include <cmath>

namespace {

// The members the two segment types share, written once over the point type.
template <class L> void SetLinePointT(L& l, decltype(l.start) a, decltype(l.start) b)
{
    // An unset a changes nothing; an unset b moves the start and keeps the vector as it was.
    if (!a.IsValid())
        return;
    l.start = a;
    if (b.IsValid()) {
        l.vector = b - a;
        // The vector is a difference, not a vertex, so it must carry no flag.
        l.vector.flag = 0;
    }
}

template <class L> auto GetEndPointT(const L& l)
{
    using P = decltype(l.start);
    if (l.start.IsValid() && l.vector.IsValid())
        return l.start + l.vector;
    return P();
}

template <class L> auto GetMiddlePointT(const L& l)
{
    using P = decltype(l.start);
    if (!l.IsValid())
        return P();
    return (l.start + l.GetEndPoint()) * 0.5;
}

template <class L> auto GetDistancePointT(const L& l, double d)
{
    using P = decltype(l.start);
    const P u = l.vector.GetVecUnit();
    if (!l.IsValid() || !u.IsValid())
        return P();
    // d is a distance, not a share of the length; a negative d lies behind the start.
    return l.start + u * d;
}

template <class L> L GetNormalLinesT(const L& l, decltype(l.start) p)
{
    using P = decltype(l.start);
    const P u = l.vector.GetVecUnit();
    L n;
    if (!l.IsValid() || !u.IsValid())
        return n;
    n.start = p;
    // The direction turned a quarter counter-clockwise, with length 1: (1, 0) becomes (0, 1).
    n.vector = P(-u.y, u.x);
    return n;
}

template <class L> double GetAngleT(const L& l)
{
    const double len = l.GetLength();
    // Also keeps the division below from dividing by zero; a line too short to have a length gets
    // angle 0.
    if (!l.IsValid() || len == 0.0)
        return 0.0;
    // Rounding can put the quotient just past 1, where acos gives no number.
    const double k = std::clamp(l.vector.x / len, -1.0, 1.0);
    const double a = std::acos(k);
    // acos covers 0 to pi, and the sign of y adds the lower half: (0, -2) gives -pi/2, (-3, 0)
    // gives pi.
    return l.vector.y < 0 ? -a : a;
}

} // namespace

// --- CDLine ---------------------------------------------------------------

void CDLine::Init()
{
    start.Init();
    vector.Init();
}

void CDLine::SetLinePoint(CDPoint a, CDPoint b) { SetLinePointT(*this, a, b); }
bool CDLine::IsValid() const { return start.IsValid() && vector.IsValid(); }
CDPoint CDLine::GetEndPoint() const { return GetEndPointT(*this); }
CDPoint CDLine::GetMiddlePoint() const { return GetMiddlePointT(*this); }
CDPoint CDLine::GetDistancePoint(double d) const { return GetDistancePointT(*this, d); }
CDLine CDLine::GetNormalLines(CDPoint p) const { return GetNormalLinesT(*this, p); }
double CDLine::GetAngle() const { return GetAngleT(*this); }

double CDLine::GetLength() const
{
    if (!IsValid())
        return 0.0;
    const double len = vector.GetVecSize();
    return len < 1e-5 ? 0.0 : len;
}

double CDLine::GetX(double y) const
{
    // A nearly level line has no single x for a y. Otherwise the line is extended past its ends:
    // start (0, 0), vector (4, 2) and y = 1 give 2, y = 3 gives 6.
    if (std::fabs(vector.y) > 1e-5)
        return vector.x * ((y - start.y) / vector.y) + start.x;
    return BLANK_DOUBLE;
}

double CDLine::GetY(double x) const
{
    if (std::fabs(vector.x) > 1e-5)
        return vector.y * ((x - start.x) / vector.x) + start.y;
    return BLANK_DOUBLE;
}

// --- CDLineM --------------------------------------------------------------

CDLineM::CDLineM(const CDPointM* a, const CDPointM* b) { SetLinePoint(CDPointM(a->x, a->y), CDPointM(b->x, b->y)); }

void CDLineM::Init()
{
    start.Init();
    vector.Init();
}

CDPointM CDLineM::GetEndPoint() const { return GetEndPointT(*this); }
CDPointM CDLineM::GetMiddlePoint() const { return GetMiddlePointT(*this); }
CDPointM CDLineM::GetDistancePoint(double d) const { return GetDistancePointT(*this, d); }
CDLineM CDLineM::GetNormalLines(CDPointM p) const { return GetNormalLinesT(*this, p); }
double CDLineM::GetAngle() const { return GetAngleT(*this); }

CDPointM CDLineM::GetParameterPoint(double t) const
{
    if (!IsValid())
        return CDPointM();
    // t is a share of the vector: 0 is the start, 0.5 the middle, 1 the end. It is not limited to
    // that range.
    return start + vector * t;
}

double CDLineM::GetLength() const
{
    if (!IsValid())
        return 0.0;
    const double len = std::sqrt(vector.x * vector.x + vector.y * vector.y);
    // GetAngle relies on this zero to tell a line without direction.
    return len < NEAREQUAL() ? 0.0 : len;
}

double CDLineM::GetX(double y) const
{
    // A blank y is turned away as well, so it does not enter the arithmetic.
    if (!IsZero(vector.y, 1e-13) && IsValidValue(y))
        return vector.x * ((y - start.y) / vector.y) + start.x;
    return BLANK_DOUBLE;
}

void CDLineM::Store(CArchive& ar) const
{
    start.Store(ar);
    vector.Store(ar);
}

void CDLineM::Load(CArchive& ar)
{
    start.Load(ar);
    vector.Load(ar);
}

bool CDLineM::IsSameA(const CDLineM& other) const { return start == other.start && vector == other.vector; }

// --- CDLineMArray ---------------------------------------------------------

void CDLineMArray::Store(CArchive& ar) const
{
    // The count goes first, as 32 bits, because Load needs it to know how many lines follow.
    ar << int32_t(GetSize());
    for (const auto& line : *this)
        line->Store(ar);
}

void CDLineMArray::Load(CArchive& ar)
{
    int32_t count = 0;
    ar >> count;
    // Lines are added to those already in the array.
    for (int32_t i = 0; i < count; ++i) {
        CDLineM line;
        line.Load(ar);
        AddLine(line);
    }
}

void CDLineMArray::Copy(const CDLineMArray* other)
{
    Init();
    for (int i = 0; i < other->GetSize(); ++i)
        AddLine(other->GetLine(i));
}

bool CDLineMArray::IsSame(const CDLineMArray* other) const
{
    if (GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSameA(*other->GetAt(i)))
            return false;
    return true;
}

bool CDLineMArray::IsValid() const
{
    // An empty array counts as valid.
    return std::all_of(begin(), end(), [](const auto& line) { return line->IsValid(); });
}

void CDLineMArray::AddLine(double x1, double y1, double x2, double y2)
{
    AddNew()->SetLinePoint(CDPointM(x1, y1), CDPointM(x2, y2));
}

void CDLineMArray::AddLine(const CDLineM& line)
{
    // The line passes through its two ends, so the vector is worked out again and may differ from
    // the given one in its last bits.
    const CDPointM s = line.GetStartPoint();
    const CDPointM e = line.GetEndPoint();
    AddLine(s.x, s.y, e.x, e.y);
}

void CDLineMArray::AddLine(const CDLineMArray* other)
{
    // The count is taken first, so that appending an array to itself ends.
    const int n = other->GetSize();
    for (int i = 0; i < n; ++i)
        AddLine(other->GetLine(i));
}

CDLineM CDLineMArray::GetLine(int i) const
{
    // An index out of range gives an unset line, so callers need no check of their own.
    if (i < 0 || i >= GetSize())
        return CDLineM();
    return *GetAt(i);
}
