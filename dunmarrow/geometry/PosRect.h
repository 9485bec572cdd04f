#pragma once
// F::Range, F::Rect, F::Line and F::LineEq: the interval, rectangle, segment
// and implicit line equation of the F templates. A range keeps its ends in
// the order given and never assumes the first is the smaller.
#include "geometry/Pos.h"

namespace F {

template <class T> struct Range
{
    T a = 0;
    T b = 0;

    Range() = default;
    Range(T first, T second)
        : a(first)
        , b(second)
    {
    }

    T Min() const { return a < b ? a : b; }
    T Max() const { return a < b ? b : a; }
    T Width() const { return Abs(a - b); }
    bool Contains(T v) const { return Min() <= v && v <= Max(); }
    bool Contains(T v, T t) const { return Min() - t <= v && v <= Max() + t; }
    bool Overlaps(const Range& r) const
    {
        return Contains(r.Min()) || Contains(r.Max()) || r.Contains(Min()) || r.Contains(Max());
    }
};

template <class T> struct Rect
{
    Range<T> x;
    Range<T> y;

    Rect() = default;
    Rect(T x1, T x2, T y1, T y2)
        : x(x1, x2)
        , y(y1, y2)
    {
    }

    bool Contains(const Pos<T>& p) const { return x.Contains(p.x) && y.Contains(p.y); }
    bool Contains(const Pos<T>& p, T t) const { return x.Contains(p.x, t) && y.Contains(p.y, t); }
    bool Overlaps(const Rect& r) const { return x.Overlaps(r.x) && y.Overlaps(r.y); }
};

// a x + b y + c = 0.
template <class T> struct LineEq
{
    T a = 0;
    T b = 0;
    T c = 0;

    LineEq() = default;
    LineEq(const Pos<T>& p, const Pos<T>& q)
        : a(q.y - p.y)
        , b(-(q.x - p.x))
        , c((q.x - p.x) * p.y - (q.y - p.y) * p.x)
    {
    }
    T Distance(const Pos<T>& p) const { return Abs(a * p.x + b * p.y + c) / std::sqrt(a * a + b * b); }
};

// The segment from P1 to P2.
template <class T> struct Line
{
    Pos<T> P1;
    Pos<T> P2;

    Line() = default;
    Line(const Pos<T>& p1, const Pos<T>& p2)
        : P1(p1)
        , P2(p2)
    {
    }
    Line(T x1, T y1, T x2, T y2)
        : P1(x1, y1)
        , P2(x2, y2)
    {
    }

    Rect<T> GetRect() const { return Rect<T>(P1.x, P2.x, P1.y, P2.y); }
    T Dx() const { return Abs(P2.x - P1.x); }
    T Dy() const { return Abs(P2.y - P1.y); }
    bool IsSteep() const { return Dy() >= Dx(); }
    LineEq<T> GetLineEq() const { return LineEq<T>(P1, P2); }

    // Distance from p to the segment's line.
    T Distance(const Pos<T>& p) const
    {
        if (Dx() <= Epsilon) {
            if (Dy() <= Epsilon)
                return (p - P1).Length();
            return Abs(p.x - P1.x);
        }
        if (Dy() <= Epsilon)
            return Abs(p.y - P1.y);
        return GetLineEq().Distance(p);
    }
    // The end point belongs to the next segment of a polyline, not to this one.
    bool IsOnLine(const Pos<T>& p, T t) const
    {
        if (!GetRect().Contains(p, t))
            return false;
        if (p.IsEqual(P2, Epsilon))
            return false;
        return Distance(p) <= t;
    }
    bool IsOnLine(const Line& s, T t) const { return IsOnLine(s.P1, t) && IsOnLine(s.P2, t); }

    // The crossing strictly inside both segments; touching and parallel
    // segments have none.
    bool GetCrossPoint(const Line& s, Pos<T>& out) const
    {
        if (!GetRect().Overlaps(s.GetRect()))
            return false;
        const Pos<T>& A = s.P1;
        const Pos<T>& B = s.P2;
        const T dx = P1.x - P2.x;
        const T dy = P1.y - P2.y;
        if (((A.y - P1.y) * dx + (P1.x - A.x) * dy) * ((B.y - P1.y) * dx + (P1.x - B.x) * dy) >= 0)
            return false;
        const T ex = A.x - B.x;
        const T ey = A.y - B.y;
        if (((P1.y - A.y) * ex + (A.x - P1.x) * ey) * ((P2.y - A.y) * ex + (A.x - P2.x) * ey) >= 0)
            return false;
        if (Abs(dx) <= Epsilon)
            out.x = P1.x;
        else if (Abs(ex) <= Epsilon)
            out.x = A.x;
        else
            out.x = (A.y - P1.y - A.x * ey / ex + P1.x * dy / dx) / (dy / dx - ey / ex);
        if (Abs(dy) <= Epsilon)
            out.y = P1.y;
        else if (Abs(ey) <= Epsilon)
            out.y = A.y;
        else
            out.y = (A.x - P1.x - A.y * ex / ey + P1.y * dx / dy) / (dx / dy - ex / ey);
        return true;
    }
    // The proper crossing, else an end of one segment lying on the other.
    bool GetCrossPointTol(const Line& s, T t, Pos<T>& out) const
    {
        if (GetCrossPoint(s, out))
            return true;
        if (t > Distance(s.P1) && GetRect().Contains(s.P1)) {
            out = s.P1;
            return true;
        }
        if (t > s.Distance(P1) && s.GetRect().Contains(P1)) {
            out = P1;
            return true;
        }
        return false;
    }
};

} // namespace F
