#pragma once
// A named polyline of the section: terrain (kind 0), stratum line (1), water
// level (2), slip face (3), load (4) or boring (5). The shape owns its points.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "outside/arninput/DPoint.h"

#include <memory>

class CArchive;
class CDC;

namespace arn {

class CSpStratum;
class CShapeArray;
class ViewInf;

enum ShapeKind { kTerrain = 0, kStratumLine = 1, kWaterLevel = 2, kSlideFace = 3, kOverLoad = 4, kBoring = 5 };
constexpr int kShapeKinds = 6;

class CShape
{
public:
    explicit CShape(int kind)
        : m_kind(kind)
    {
    }
    virtual ~CShape() = default;
    CShape(const CShape&) = delete;
    CShape& operator=(const CShape&) = delete;

    int WhatKind() const { return m_kind; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

    int GetSize() const { return m_points.GetSize(); }
    CDPoint* GetAt(int i) const { return m_points.GetAt(i); }
    // Both take ownership of the point.
    int Add(std::unique_ptr<CDPoint> p);
    void InsertAt(int i, std::unique_ptr<CDPoint> p);
    int Add(double x, double y) { return Add(std::make_unique<CDPoint>(x, y)); }
    virtual void RemoveAt(int i);
    void RemoveAll() { m_points.RemoveAll(); }

    // The same coordinates in the same order.
    bool IsSameCoord(const CShape& other) const;
    // A new shape of the same kind with every member copied.
    std::unique_ptr<CShape> Clone() const;
    // Copies name, points and the kind's own members from a shape of the same kind.
    virtual void Copy(const CShape& other);

    // The height of the polyline at x (linear between points, first crossing
    // from the left); false when x is outside its range.
    // The point lies inside the shape taken as a closed polygon (even-odd
    // rule; a point on an edge may fall either way).
    bool ContainsPoint(const CDPoint& p) const;
    bool GetYAt(double x, double& y) const;
    // The highest height of the polyline at x (over every segment that
    // spans it); blank when none does.
    double GetMaxY(double x) const;
    // The height at x as GetYAt; -9e32 where the shape has no point.
    double GetY(double x) const;
    // Several heights at one x: a vertical segment or one running back in x
    // (the merged coordinate table cannot show such a line).
    bool IsVerticalOverhung() const;
    // The highest, lowest, leftmost and rightmost point (the first of equal
    // ones); blank for a shape without a given point.
    CDPoint Top() const;
    CDPoint Bottom() const;
    CDPoint Left() const;
    CDPoint Right() const;
    // The point lies on the polyline within tol.
    bool IsPointOnline(const CDPoint& p, double tol) const;
    // The part of the polyline between two x values (either order) into
    // result, with the points where it is cut; result stays empty when the
    // polyline does not reach into that range. The points' form takes
    // their x.
    void GetShapePointRange(CShape& result, double x1, double x2) const;
    void GetShapePointRange(CShape& result, const CDPoint& a, const CDPoint& b) const;
    // The two ends of the stretch where this polyline leaves the other one
    // (a segment of it not on the other within tol, at its ends or its
    // middle): the start of the first such segment and the end of the
    // last. False, both points blank, when it nowhere leaves it.
    bool GetShapeNotOverlapRange(const CShape& other, CDPoint& first, CDPoint& second, double tol = 1e-3) const;
    // The point CalcInnerPoint finds; blank when there is none.
    CDPoint GetInnerPoint() const;
    // The length of the polyline along its points (points not given are passed over).
    double GetTotalLength() const;
    // The crossings of the polyline with the segment a-b, in order along it.
    int GetCrossPoint(const CDPoint& a, const CDPoint& b, std::vector<CDPoint>& out) const;
    // A point inside the shape taken as a polygon: halfway between the two
    // lowest crossings of the vertical through the middle of its x range;
    // false for fewer than three points or no such crossings.
    bool CalcInnerPoint(CDPoint& p) const;
    // The shape taken as a closed polygon, cut by the line through the
    // points of `line` (its end segments carried on without end; a line of
    // several points is taken as a function of x): the piece on the right
    // of the line's direction (below a line running to the right), then the
    // piece on its left, each a closed polygon, into out. A side the polygon
    // does not reach into gives no piece; a line of fewer than two points
    // gives the whole polygon.
    void CutPolyWithLine(const CShape& line, CShapeArray& out) const;
    // The crossings of the two polylines (their segments, ends included),
    // appended to out; their number.
    int GetCrossPointList(const CShape& other, CShape& out) const;
    // The points in order of y (ascending or descending; equal ones keep
    // their order).
    void SortY(bool ascending);
    // Removes every point within tol of an earlier one.
    void DelSamePoint(double tol);
    // A number the shape's user keeps with it (not saved, not copied by
    // Copy); 0 for a new shape.
    int GetFlag() const { return m_nFlag; }
    void SetFlag(int flag) { m_nFlag = flag; }

    // The upper outline of the shape taken as a polygon, as a terrain line
    // from left to right: its vertices that lie on the highest edge above
    // their x.
    std::unique_ptr<CShape> PolyToTopograph() const;
    // The first point lies left of (or at) the last; a shape of fewer than
    // two points counts as running left to right. LeftToRight reverses the
    // order of the points of a shape that does not.
    bool IsLeftToRight() const;
    void LeftToRight();
    // Moves every point that lies on `from` (within tol) to `to`; returns how many moved.
    int MoveAtSamePoint(const CDPoint& from, const CDPoint& to, double tol = 1e-6);

    // The vertex nearest to p; dist in: the search radius (<= 0 or blank no
    // limit), out: the distance found. A blank point when none is within it.
    CDPoint FindNearPoint(const CDPoint& p, double& dist) const;
    // The nearest point on the polyline and the index of the first point of
    // its segment (the first segment wins a tie, a zero distance ends the
    // search); a blank point and -1 with fewer than two points (dist is
    // then left alone). dist is out only.
    CDPoint GetOnlineNear(const CDPoint& p, double& dist, int& index) const;

    // Mouse input of points into the shape being edited. A click has given
    // its point to the input window: the rubber band is forgotten. A move
    // draws the band from the current point (pointId, 0-based; the last
    // point when out of range) to the cursor, inverting the pixels so that
    // drawing it again erases it; the band of the last move is erased first.
    void OnLButtonDown(CDC* dc, const ViewInf* view, int pointId, const CDPoint& p);
    void OnMouseMove(CDC* dc, const ViewInf* view, int pointId, const CDPoint& p);
    // Whether a rubber band is on the screen (one at a time, whichever shape
    // drew it). A repaint of the view wipes the band, so the view clears
    // this when it paints: the next move must not erase a band that is gone.
    static bool bMovCap;

    // Unit conversion of the kind's forces and stresses: multiplied by factor.
    virtual void ConvertSiUnit(double factor) { }

    // The whole record: layout, name, points, then the kind's own members.
    void Serialize(CArchive& ar);

    // A shape of the kind (0-5); null for another number.
    static std::unique_ptr<CShape> Create(int kind);

protected:
    virtual void SerializeOwn(CArchive& ar) { }

private:
    int m_kind;
    CString m_name;
    COwnArray<CDPoint> m_points;
    int m_nFlag = 0;
    // The two ends of the rubber band on the screen, while bMovCap is set.
    static CDPoint s_bandFrom, s_bandTo;
};

// The shapes of one kind, in their order of creation.
class CShapeArray : public COwnArray<CShape>
{
public:
    explicit CShapeArray(int kind = 0)
        : m_kind(kind)
    {
    }
    int Kind() const { return m_kind; }
    int FindByName(const CString& name) const;
    // The boundaries between the strata polygons as stratum lines, each
    // from left to right: the runs of polygon edges that another polygon
    // shares (the ground surface and the outer outline are left out). Each
    // boundary comes once. The mode is the callers' (1). Null without
    // polygons.
    static std::unique_ptr<CShapeArray> CreateStratumlinesFromStratumpoly(
        const COwnArray<CSpStratum>* polys, int mode = 1);
    // The first strata polygon that holds the point (the hit test of the
    // section's input screen); null when none does or there are none.
    static CSpStratum* Activate(const COwnArray<CSpStratum>* polys, const CDPoint& p);
    // The strata polygons between the array's first shape (the ground) and
    // the stratum lines after it, named 1, 2 ... from the top, the lowest
    // one down to the bottom level (10 m under the lowest point when the
    // level is blank or not below it); null without a ground of two points.
    std::unique_ptr<COwnArray<CSpStratum>> CreatePolygon(double bottom) const;
    void Serialize(CArchive& ar);

private:
    int m_kind;
};

} // namespace arn
