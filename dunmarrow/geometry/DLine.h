#pragma once
// Directed segments held as a start point and a direction vector (end minus
// start): end, middle, points at a distance, normals, lengths and angles are
// derived from those two. CDLine is the segment of map and legend code;
// CDLineM is the stored segment of sections, polyline edges and
// countermeasure lines.
#include "framework/OwnArray.h"
#include "geometry/DPoint.h"

class CArchive;

class CDLine
{
public:
    CDPoint start;
    CDPoint vector;

    CDLine() = default;
    CDLine(CDPoint a, CDPoint b) { SetLinePoint(a, b); }
    ~CDLine() { }

    void Init();
    // Nothing changes when a is unset; an unset b keeps the old vector.
    void SetLinePoint(CDPoint a, CDPoint b);
    bool IsValid() const;
    CDPoint GetStartPoint() const { return start; }
    CDPoint GetEndPoint() const;
    CDPoint GetMiddlePoint() const;
    CDPoint GetDistancePoint(double d) const;
    // Unit normal through p, a quarter turn counter-clockwise of the direction.
    CDLine GetNormalLines(CDPoint p) const;
    double GetLength() const;
    // Coordinates on the infinite line; -9e32 where the line runs parallel.
    double GetX(double y) const;
    double GetY(double x) const;
    // Direction angle in (-pi, pi]; 0 for an invalid or zero-length segment.
    double GetAngle() const;
};

class CDLineM
{
public:
    CDPointM start;
    CDPointM vector;

    CDLineM() = default;
    CDLineM(CDPointM a, CDPointM b) { SetLinePoint(a, b); }
    // The flags of the given points are not taken over.
    CDLineM(const CDPointM* a, const CDPointM* b);
    ~CDLineM() { }

    void Init();
    // Nothing changes when a is unset; an unset b keeps the old vector.
    void SetLinePoint(CDPointM a, CDPointM b)
    {
        if (!a.IsValid())
            return;
        start = a;
        if (b.IsValid()) {
            vector = b - a;
            vector.flag = 0;
        }
    }
    // Sets both members as given, without tests.
    void SetLineVector(CDPointM s, CDPointM v)
    {
        start = s;
        vector = v;
    }
    // Valid also needs a vector longer than NEAREQUAL(). The searches ask
    // it for every edge they meet: the root of the squared length is drawn
    // only where the square lies near NEAREQUAL()'s, as GetVecSize squares it.
    bool IsValid() const
    {
        if (!start.IsValid() || !vector.IsValid())
            return false;
        const double dx = 0.0 - vector.x;
        const double dy = 0.0 - vector.y;
        const double square = dx * dx + dy * dy;
        if (square > 4e-18)
            return true;
        if (square < 2.5e-19)
            return false;
        return vector.GetVecSize() > 0;
    }
    CDPointM GetStartPoint() const { return start; }
    CDPointM GetEndPoint() const;
    CDPointM GetMiddlePoint() const;
    CDPointM GetDistancePoint(double d) const;
    CDPointM GetParameterPoint(double t) const;
    CDLineM GetNormalLines(CDPointM p) const;
    double GetLength() const;
    double GetX(double y) const;
    // Inline: the flat lines of a search ask it at every profile.
    double GetY(double x) const
    {
        if (!IsZero(vector.x, 1e-13) && IsValidValue(x))
            return vector.y * ((x - start.x) / vector.x) + start.y;
        return BLANK_DOUBLE;
    }
    double GetAngle() const;
    bool IsHorizon() const { return IsZero(vector.y, 1e-13); }
    bool IsVertical() const { return IsZero(vector.x, 1e-13); }
    // tol 0 means NEAREQUAL(). On oblique segments tol bounds the difference of
    // the x and y parameters of p, not a distance. Inline: the searches ask it
    // for every edge they meet.
    bool IsOnline(CDPointM p, double tol) const
    {
        if (!IsValid() || !p.IsValid())
            return false;
        if (tol == 0.0)
            tol = NEAREQUAL();
        const CDPointM d = p - start;
        if (IsHorizon()) {
            if (std::fabs(d.y) > tol)
                return false;
            return IsInRange((0.0 < vector.x ? 0.0 : vector.x) - tol, (vector.x < 0.0 ? 0.0 : vector.x) + tol, d.x);
        }
        if (IsVertical()) {
            if (std::fabs(d.x) > tol)
                return false;
            return IsInRange((0.0 < vector.y ? 0.0 : vector.y) - tol, (vector.y < 0.0 ? 0.0 : vector.y) + tol, d.y);
        }
        const double tx = d.x / vector.x;
        const double ty = d.y / vector.y;
        if (std::fabs(tx - ty) > tol)
            return false;
        return IsInRange(0.0, 1.0, tx);
    }

    // Record: start then vector, 40 bytes.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
    void Copy(const CDLineM* other) { CopyA(*other); }
    void CopyA(const CDLineM& other)
    {
        start = other.start;
        vector = other.vector;
    }
    bool IsSame(const CDLineM* other) const { return IsSameA(*other); }
    bool IsSameA(const CDLineM& other) const;
};

class CDLineMArray : public COwnArray<CDLineM>
{
public:
    CDLineMArray() = default;
    explicit CDLineMArray(const CDLineMArray* other) { Copy(other); }
    ~CDLineMArray() override { Init(); }

    void Init() { RemoveAll(true); }
    void Store(CArchive& ar) const;
    // Appends; each vector is rebuilt from the stored end points, flags 0.
    void Load(CArchive& ar);
    void Copy(const CDLineMArray* other);
    bool IsSame(const CDLineMArray* other) const;
    bool IsValid() const;
    bool IsModify() const { return false; }

    void AddLine(double x1, double y1, double x2, double y2);
    void AddLine(CDPointM a, CDPointM b) { AddLine(a.x, a.y, b.x, b.y); }
    void AddLine(const CDLineM& line);
    void AddLine(const CDLineMArray* other);
    // An unset segment for an index outside the array.
    CDLineM GetLine(int i) const;
};
