#pragma once
// Points of the library. CDPoint is the plain point of maps and drawing code;
// CDPointM is the point of sections, polylines and mouse input, and the one
// stored in project files. Both double as vectors from the origin.
#include "geometry/CommonFunc.h"
#include "geometry/Recycled.h"

class CArchive;

// The geometric tolerance of the library.
inline double NEAREQUAL() { return 1e-9; }

class CDPoint
{
public:
    double x = BLANK_DOUBLE;
    double y = BLANK_DOUBLE;
    int flag = 0;

    CDPoint() = default;
    CDPoint(double px, double py)
        : x(px)
        , y(py)
    {
    }
    ~CDPoint() { }

    void Init();
    bool IsValid() const { return x != BLANK_DOUBLE && y != BLANK_DOUBLE; }
    void SetData(double px, double py, int f)
    {
        x = px;
        y = py;
        flag = f;
    }
    CDPoint operator+(const CDPoint& o) const { return CDPoint(x + o.x, y + o.y); }
    CDPoint operator-(const CDPoint& o) const { return CDPoint(x - o.x, y - o.y); }
    CDPoint operator*(double f) const;
    int operator==(const CDPoint& o) const { return Dist(o) < 1e-5 ? 1 : 0; }
    int operator!=(const CDPoint& o) const { return Dist(o) >= 1e-5 ? 1 : 0; }
    double Dist(const CDPoint& o) const;
    double GetVecSize() const { return Dist(CDPoint(0, 0)); }
    CDPoint GetVecUnit() const;
};

// A polyline owns each of its vertices apart (callers keep pointers to them),
// so the vertices are made and freed by the hundred thousand in a search.
class CDPointM : public CRecycled<CDPointM>
{
public:
    double x = BLANK_DOUBLE;
    double y = BLANK_DOUBLE;
    int flag = 0;

    CDPointM() = default;
    CDPointM(double px, double py)
        : x(px)
        , y(py)
    {
    }
    explicit CDPointM(const CDPointM* other)
        : x(other->x)
        , y(other->y)
        , flag(other->flag)
    {
    }
    ~CDPointM() { }

    void Init();
    bool IsValid() const { return x != BLANK_DOUBLE && y != BLANK_DOUBLE; }
    void SetData(double px, double py, int f)
    {
        x = px;
        y = py;
        flag = f;
    }
    int GetFlag() const { return flag; }
    void SetFlag(int f) { flag = f; }
    CDPointM operator+(const CDPointM& o) const { return CDPointM(x + o.x, y + o.y); }
    CDPointM operator-(const CDPointM& o) const { return CDPointM(x - o.x, y - o.y); }
    CDPointM operator*(double f) const { return f == 1.0 ? *this : CDPointM(x * f, y * f); }
    int operator==(const CDPointM& o) const { return Dist(o) < 1e-5 ? 1 : 0; }
    int operator!=(const CDPointM& o) const { return Dist(o) >= 1e-5 ? 1 : 0; }
    // Distances below NEAREQUAL() are 0.
    double Dist(const CDPointM& o) const
    {
        const double dx = o.x - x;
        const double dy = o.y - y;
        const double d = std::sqrt(dx * dx + dy * dy);
        return d < NEAREQUAL() ? 0.0 : d;
    }
    double GetVecSize() const { return Dist(CDPointM(0, 0)); }
    CDPointM GetVecUnit() const;

    // Record: x and y (8-byte doubles), flag (4-byte int).
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
};

// Crossing of segment a1-a2 with segment b1-b2: -1 same, parallel or both
// vertical/horizontal; else 1 when on A, +2 when on B (0..3). tol is the
// distance from an end within which the crossing counts as on the segment.
int CrossLL(double tol, const CDPoint* a1, const CDPoint* a2, const CDPoint* b1, const CDPoint* b2, CDPoint& out);
int CrossLL(double tol, const CDPointM* a1, const CDPointM* a2, const CDPointM* b1, const CDPointM* b2, CDPointM& out);
// Foot of the perpendicular from p on the line p1-p2; 1 when strictly inside.
int CrossLP(const CDPointM* p1, const CDPointM* p2, const CDPointM* p, CDPointM& out);

double GetDistance(const CDPointM& p, const CDPointM& q);
double GetDistance(const CDPointM* p, const CDPointM* q);

double MyAtan(const CDPoint* p1, const CDPoint* p2);
double MyAtan(const CDPointM* p1, const CDPointM* p2);
// Counter-clockwise angle in [0, 2pi) from ray p0->p1 to ray p0->p2.
double GetSubAngle(const CDPoint* p0, const CDPoint* p1, const CDPoint* p2);
// Counter-clockwise angle in [0, 2pi) from ray p0->p2 to ray p0->p1.
double GetSubAngle(const CDPointM* p0, const CDPointM* p1, const CDPointM* p2);

CDPoint GetAngleVec(double angle);
// The unit vector at angle, each part below 1e-13 in size taken as 0.
// Inline: every slice of a stability search takes its arc's direction.
inline CDPointM GetAngleVecM(double angle)
{
    double cx = std::cos(angle);
    double sy = std::sin(angle);
    if (std::fabs(cx) < 1e-13)
        cx = 0;
    if (std::fabs(sy) < 1e-13)
        sy = 0;
    return CDPointM(cx, sy);
}
