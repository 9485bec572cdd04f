#pragma once
// The curved part of a line as a conic A x^2 + B y^2 + C x y + D x + E y + F = 0,
// in practice the circle of a circular slip surface or a parabola with a
// horizontal axis, with a branch selector that keeps one half of it. Answers
// that cannot be computed are the blank value or the unset point.
#include "framework/OwnArray.h"
#include "geometry/DPoint.h"
#include "geometry/Recycled.h"

class CArchive;

// The arcs of slip lines are made and freed with them, circle by circle.
class CQuadCurve : public CRecycled<CQuadCurve>
{
public:
    enum Kind { KindNone = 0, KindParabola = 1, KindCircle = 2, KindEllipse = 3, KindInvalid = -1 };
    enum Branch { BranchWhole = 0, BranchUpper = 1, BranchLower = 2 };

    double A = BLANK_DOUBLE;
    double B = BLANK_DOUBLE;
    double C = 0.0;
    double D = BLANK_DOUBLE;
    double E = BLANK_DOUBLE;
    double F = BLANK_DOUBLE;
    int kind = KindNone;
    int branch = BranchWhole;

    CQuadCurve() = default;
    ~CQuadCurve() { }

    void Init();
    // Kind and branch, then the coefficients unless the kind is 0.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
    void Copy(const CQuadCurve* other) { *this = *other; }
    bool IsSame(const CQuadCurve* other) const;
    bool IsValid() const;
    bool IsCurve() const { return kind != KindNone && kind != KindInvalid; }
    // Classifies the coefficients: 0, or -1 when they describe no proper curve.
    void SetValid();

    void SetCircle(double cx, double cy, double r, long br);
    // flag: (y - k)^2 = a (x - b); else (y - k)^2 = -a (x - b).
    void SetParabolaX(double a, double b, double k, bool flag, long br);

    // Branch 1 takes the first root, branch 2 the second; the whole curve takes
    // the first when the flag is set.
    double GetX(double y, bool first) const;
    // Inline: the slices and profiles of every slip circle ask for heights.
    // Two real roots with a positive B, the case of every arc a vertical
    // crosses, are solved here as SolveQuadratic solves them; every other
    // case, and any doubt, goes out of line to the whole way.
    double GetY(double x, bool upper) const
    {
        if (!IsCurve() || !IsValidValue(x))
            return BLANK_DOUBLE;
        const double b = C * x + E;
        const double c = A * x * x + D * x + F;
        if (B > 0 && b != 0) {
            double d = b * b - 4 * B * c;
            if (IsZero(d, 1e-13))
                d = 0;
            if (d >= 0) {
                const double root = std::sqrt(d);
                if (branch == BranchLower || (branch != BranchUpper && !upper)) {
                    // The first root is no smaller (the same sum and a
                    // positive divisor, rounded in order), so it is not
                    // blank when the second lies above the blank.
                    const double y2 = (-b - root) / (2 * B);
                    if (y2 > BLANK_DOUBLE)
                        return y2;
                } else {
                    const double y1 = (-b + root) / (2 * B);
                    if (IsValidValue(y1))
                        return y1;
                }
            }
        }
        return YOtherRoots(x, upper);
    }
    // Tangent inclination at x in [-pi/2, pi/2]. Inline: every slice of a
    // search asks for its arc's direction.
    double GetAngle(double x, bool upper) const { return AngleAt(x, GetY(x, upper)); }
    // GetAngle at x for the height y there that GetY gives.
    double AngleAt(double x, double y) const
    {
        if (!IsValidValue(y))
            return BLANK_DOUBLE;
        const double u = 2 * B * y + E;
        const double v = -(2 * A * x + D);
        double a = 0;
        if (std::fabs(u) < 1e-13)
            a = v > 0 ? M_PI / 2 : -M_PI / 2;
        else
            a = std::atan2(v, u);
        if (a > M_PI / 2)
            a -= M_PI;
        else if (a < -M_PI / 2)
            a += M_PI;
        return a;
    }

    void GetCircleInfo(double& cx, double& cy, double& r) const;
    void GetEllipseInfo(CDPointM& centre, double& rx, double& ry) const;
    // Ends of a circle's horizontal diameter.
    void GetKeyPoint(CDPointM& left, CDPointM& right) const;

    // On the curve when its value there squares below 1e-13, and on the branch.
    // The tolerance is not used.
    bool IsOnline(CDPointM p, double tolerance) const;
    // IsOnline(p, 0) of a curve already known to be valid (IsValid()).
    bool IsOnlineOfValid(const CDPointM& p) const;
    bool IsOnline(CDPointM p1, CDPointM p2, CDPointM point, double tolerance) const;

    // Circle arcs between two points on the curve.
    double GetLength(CDPointM p1, CDPointM p2) const;
    double GetKoArea(CDPointM p1, CDPointM p2) const;
    CDPointM GetKoCenterBalance(CDPointM p1, CDPointM p2) const;
    // Those of the three above that are asked for (not null), from one pair
    // of angles.
    void GetArcMeasures(CDPointM p1, CDPointM p2, double* length, double* area, CDPointM* centroid) const;
    CDPointM GetLengthPoint(CDPointM p, double length, bool counterClockwise) const;

private:
    double Value(const CDPointM& p) const;
    // Centre (and radius) of a circle; unset for any other kind.
    CDPointM Centre(double* radius = nullptr) const;
    double PickRoot(double x1, double x2, bool flag) const
    {
        if (branch == BranchUpper)
            return x1;
        if (branch == BranchLower)
            return x2;
        return flag ? x1 : x2;
    }
    // GetY where the quadratic has not two real roots, or the first is blank.
    double YOtherRoots(double x, bool upper) const;
    // GetY of a circle where the quadratic has no root.
    double YNearDiameterEnd(double x, double y1, double y2, bool upper) const;
};

class CQuadCurveArray : public COwnArray<CQuadCurve>
{
public:
    CQuadCurveArray() = default;
    CQuadCurveArray(const CQuadCurveArray& other)
        : COwnArray<CQuadCurve>()
    {
        AddCurve(&other);
    }
    ~CQuadCurveArray() override { Init(); }

    void Init() { RemoveAll(true); }
    void Store(CArchive& ar) const;
    // Appends to what the list holds.
    void Load(CArchive& ar);
    void Copy(const CQuadCurveArray* other);
    bool IsSame(const CQuadCurveArray* other) const;
    // An empty list is not valid.
    bool IsValid() const;
    void AddCurve(const CQuadCurve* curve);
    void AddCurve(const CQuadCurveArray* other);
    void InsertCurve(int index, const CQuadCurve* curve);
    // Null for an index outside the list.
    CQuadCurve* GetCurve(int index) const;
    double GetX(int index, double y, bool first) const;
    double GetY(int index, double x, bool upper) const;
};
