#pragma once
// F::Polyline, F::Polygon, F::PolygonAry and F::PolygonPair: the polyline
// and polygon of the F templates, and what cutting a polygon by a segment
// needs. A polygon is a polyline whose last point repeats the first; edge i
// runs from point i to point i+1. Cutting is recursive: the polygon is split
// along the highest inner stretch of the cut segment and each side is cut
// again, until no stretch of the segment runs through a piece's inside.
#include "geometry/PosAry.h"

#include <cmath>

namespace F {

template <class T> class Polyline : public PosAry<T>
{
public:
    int EdgeCount() const { return this->GetSize() < 2 ? 0 : this->GetSize() - 1; }
    Line<T> GetEdge(int i) const { return Line<T>((*this)[i], (*this)[i + 1]); }
    int NextIndex(int i) const { return i + 1 >= this->GetSize() ? 0 : i + 1; }
    // The first edge on which p lies, or -1.
    int FindEdge(const Pos<T>& p, T t) const
    {
        for (int i = 0; i < EdgeCount(); ++i)
            if (GetEdge(i).IsOnLine(p, t))
                return i;
        return -1;
    }
    // Vertices on the line and proper crossings, edge by edge, merged at
    // Tolerance.
    bool GetCrossPoints(const Line<T>& line, PosAry<T>& out) const
    {
        out.Clear();
        if (!this->GetRect().Overlaps(line.GetRect()))
            return false;
        for (int i = 0; i < EdgeCount(); ++i) {
            Pos<T> q;
            if (line.IsOnLine((*this)[i], Tolerance))
                out.AddUnique((*this)[i], Tolerance);
            else if (GetEdge(i).GetCrossPoint(line, q))
                out.AddUnique(q, Tolerance);
        }
        return out.GetSize() > 0;
    }
    bool GetCrossPointsTol(const Line<T>& s, PosAry<T>& out) const
    {
        out.Clear();
        for (int i = 0; i < EdgeCount(); ++i) {
            Pos<T> q;
            if (GetEdge(i).GetCrossPointTol(s, Tolerance, q))
                out.AddUnique(q, Tolerance);
        }
        return out.GetSize() > 0;
    }
};

template <class T> class Polygon;

// Two polygons used as a stack while a polygon is split.
template <class T> class PolygonPair
{
public:
    void Clear() { m_count = 0; }
    void Push(const Polygon<T>& p) { m_poly[m_count++] = p; }
    Polygon<T> Pop() { return m_poly[--m_count]; }
    int GetCount() const { return m_count; }
    const Polygon<T>& operator[](int i) const { return m_poly[i]; }

private:
    Polygon<T> m_poly[2];
    int m_count = 0;
};

template <class T> class PolygonAry : public Vector<Polygon<T>>
{
};

template <class T> class Polygon : public Polyline<T>
{
public:
    bool IsClosed() const
    {
        const int n = this->GetSize();
        return n >= 2 && (*this)[0].IsEqual((*this)[n - 1], Epsilon);
    }
    void Close()
    {
        if (this->GetSize() > 0 && !IsClosed())
            this->Push(Pos<T>((*this)[0]));
    }
    // Signed area of the closed ring, positive counter-clockwise.
    T GetArea() const
    {
        const int n = this->GetSize();
        if (n < 3)
            return 0;
        T sum = 0;
        for (int i = 0; i + 1 < n; ++i)
            sum += ((*this)[i].y + (*this)[i + 1].y) * ((*this)[i].x - (*this)[i + 1].x);
        return sum / 2;
    }
    // Edges that a ray from p towards +x crosses (even-odd rule).
    int CrossCount(const Pos<T>& p) const
    {
        int count = 0;
        for (int i = 0; i < this->EdgeCount(); ++i) {
            const Pos<T>& a = (*this)[i];
            const Pos<T>& b = (*this)[i + 1];
            if (((p.y >= a.y && b.y > p.y) || (p.y < a.y && p.y >= b.y))
                && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
                ++count;
        }
        return count;
    }
    bool IsInside(const Pos<T>& p) const { return CrossCount(p) % 2 == 1; }
    // Both sides of the segment p-q, 1e-5 off its middle, lie inside.
    bool IsInnerSegment(const Pos<T>& p, const Pos<T>& q) const
    {
        const Pos<T> m = (p + q) / 2;
        const Pos<T> u = (q - p).Unit();
        const T d = Tolerance / 10;
        return IsInside(m + u.Rotate(M_PI / 2) * d) && IsInside(m + u.Rotate(-M_PI / 2) * d);
    }
    // The inner stretches of the cut line as pairs of crossings, the highest
    // (or rightmost) first. The crossing list is used up.
    bool PairCrossPoints(PosAry<T>& crossings, const Line<T>& line, PosAry<T>& pairs) const
    {
        if (line.IsSteep())
            crossings.SortY();
        else
            crossings.SortX();
        pairs.Clear();
        while (crossings.GetSize() >= 2) {
            const int n = crossings.GetSize();
            const Pos<T> c = crossings[n - 1];
            const Pos<T> d = crossings[n - 2];
            if (IsInnerSegment(c, d)) {
                pairs.Push(crossings.Pop());
                pairs.Push(crossings.Pop());
            } else {
                crossings.Pop();
            }
        }
        return pairs.GetSize() > 0;
    }
    // The closed path from a on edge i along the boundary to b on edge j.
    void MakePath(const Pos<T>& a, int i, const Pos<T>& b, int j, Polygon& out) const
    {
        out.Clear();
        out.Push(a);
        for (int k = this->NextIndex(i); k != j; k = this->NextIndex(k))
            out.AddUnique((*this)[k], Tolerance);
        out.AddUnique((*this)[j], Tolerance);
        out.AddUnique(b, Tolerance);
        out.Push(a);
    }
    bool SplitAt(const Pos<T>& a, const Pos<T>& b, PolygonPair<T>& pair) const
    {
        const int i = this->FindEdge(a, Tolerance);
        const int j = this->FindEdge(b, Tolerance);
        if (i < 0 || j < 0 || i == j)
            return false;
        pair.Clear();
        Polygon path;
        MakePath(a, i, b, j, path);
        pair.Push(path);
        MakePath(b, j, a, i, path);
        pair.Push(path);
        return true;
    }
    // Appends the pieces of this polygon cut by the line; false for an open
    // or too short polygon, or a split that fails.
    bool Cut(const Line<T>& line, PolygonAry<T>& out) const
    {
        if (!IsClosed() || this->GetSize() < 4)
            return false;
        PosAry<T> crossings;
        PosAry<T> pairs;
        if (!this->GetCrossPoints(line, crossings) || !PairCrossPoints(crossings, line, pairs)) {
            out.Push(*this);
            return true;
        }
        if (pairs.GetSize() < 2)
            return false;
        PolygonPair<T> pair;
        if (!SplitAt(pairs[0], pairs[1], pair))
            return false;
        while (pair.GetCount() > 0) {
            const Polygon piece = pair.Pop();
            if (!piece.Cut(line, out))
                out.Push(piece);
        }
        return true;
    }
    // The middle of the lowest stretch inside the polygon of a slightly
    // slanted, almost vertical probe through the middle of its x range;
    // (0, 0) when the probe finds fewer than two crossings.
    Pos<T> GetInnerPoint() const
    {
        const Rect<T> r = this->GetRect();
        const T w = r.x.Max() - r.x.Min();
        const Line<T> probe(r.x.Min() + w * (0.5 + std::sin(0.8) / 100), r.y.Max() + 10,
            r.x.Min() + w * (0.5 + std::sin(0.9) / 100), r.y.Min() - 10);
        PosAry<T> crossings;
        this->GetCrossPointsTol(probe, crossings);
        if (crossings.GetSize() < 2)
            return Pos<T>(0, 0);
        crossings.SortY();
        return (crossings[0] + crossings[1]) / 2;
    }
};

} // namespace F
