#pragma once
// CDPoly: the plain polygon of maps and drawing objects, an owned list of
// CDPoint vertices with a use counter, a cached signed area and a cached
// bounding box. A ring is stored closed (its last vertex repeats the first).
// A vertex flag of 1 marks a node: a crossing with another polygon or a
// vertex shared with another polygon or another part of the same one.
// CDPolyArray owns a list of them and turns lines clipped to a rectangle into
// the faces they enclose: clip (AddBasePoly), mark the nodes
// (SearchBranchPoint), cut the lines into edges at the nodes (CutPolyBranch),
// mark the outline (OutlinePolygon), then walk the faces (MakePolygonArray).
#include "framework/OwnArray.h"
#include "geometry/DPoint.h"

#include <memory>
#include <vector>

class CDPoly
{
public:
    // Faces already traced through this polygon as an edge of the face
    // builder (0 none, 1 one side, 2 both); above 1 it is never walked again.
    int m_nUse = 0;
    double m_dArea = 0.0; // written by GetArea
    COwnArray<CDPoint> m_aPoint;
    // The bounding box, a cache written only by CalcRectBound (and by
    // IsPointInner when it finds the box empty).
    CDPoint m_ptMin {9e32, 9e32};
    CDPoint m_ptMax {-9e32, -9e32};

    CDPoly() = default;
    ~CDPoly() { RemoveAll(true); }
    CDPoly(const CDPoly&) = delete;
    CDPoly& operator=(const CDPoly&) = delete;

    // Use and area reset, vertices freed; the box keeps its value.
    void Init();
    // Use and area, and with withPoints a copy of every vertex; not the box.
    void Copy(const CDPoly* src, bool withPoints);
    void CopyRev(const CDPoly* src, bool withPoints);
    // Vertex by vertex within 1e-5; true without comparing when !withPoints.
    bool IsSame(const CDPoly* other, bool withPoints) const;

    // The polygon owns its vertices: removing one always frees it.
    void RemoveAll(bool del = true);
    void RemoveAt(int i) { m_aPoint.RemoveAt(i); }
    CDPoint* GetAt(int i) const { return m_aPoint.GetAt(i); }
    void SetAt(int i, std::unique_ptr<CDPoint> p) { m_aPoint.SetAt(i, std::move(p)); }
    int Add(std::unique_ptr<CDPoint> p) { return m_aPoint.Add(std::move(p)); }
    int GetSize() const { return m_aPoint.GetSize(); }
    void SetSize(int n) { m_aPoint.SetSize(n); }
    // New vertices start unset with flag 0.
    CDPoint* AddNew() { return m_aPoint.AddNew(); }
    CDPoint* InsertAtNew(int i) { return m_aPoint.InsertAtNew(i); }
    CDPoint* SetAtNew(int i) { return m_aPoint.SetAtNew(i); }

    void Reverse();
    void AddPoly(const CDPoly* other);
    // Moves the vertices from start on to the end of dest (which takes this
    // one's use counter); returns dest's count, or 0 when start is beyond.
    int CutPoly(int start, CDPoly* dest);
    // As CutPoly after k, dest also receiving a copy of vertex k, which so
    // ends this polygon and starts dest.
    int DividePoly(int k, CDPoly* dest);

    // Signed area of the closed ring, positive counter-clockwise; stored.
    double GetArea();
    void CalcRectBound();
    void SetRectBound(const CDPoint* p);
    // Even-odd test with a ray to a far point; the box rejects far points.
    bool IsPointInner(const CDPoint* pt);

    // Inserts the crossings with other as nodes (rounded to whole units);
    // with both, other gains them too.
    void InsertCrossPoint(CDPoly* other, bool both);
    // Flags every pair of equal vertices within the polygon, or with other.
    void SearchBranchPoint();
    void SearchBranchPoint(CDPoly* other);
    // Removes a vertex closer than 1e-5 to its successor, handing a node
    // flag on to the successor.
    void DeleteSamePoint();
    // The same ring from any start vertex, in either direction.
    bool IsSamePolygon(const CDPoly* other) const;
};

// A working list of polygons owned elsewhere (the edges of one face walk).
using CDPolyRefList = std::vector<CDPoly*>;

class CDPolyArray
{
public:
    COwnArray<CDPoly> m_aPoly;

    CDPolyArray() = default;
    ~CDPolyArray() { Init(); }
    CDPolyArray(const CDPolyArray&) = delete;
    CDPolyArray& operator=(const CDPolyArray&) = delete;

    void Init() { m_aPoly.RemoveAll(true); }
    void RemoveAll(bool del = true) { m_aPoly.RemoveAll(del); }
    void RemoveAt(int i) { m_aPoly.RemoveAt(i); }
    int GetSize() const { return m_aPoly.GetSize(); }
    void SetSize(int n) { m_aPoly.SetSize(n); }
    CDPoly* GetAt(int i) const { return m_aPoly.GetAt(i); }
    void SetAt(int i, std::unique_ptr<CDPoly> poly) { m_aPoly.SetAt(i, std::move(poly)); }
    int Add(std::unique_ptr<CDPoly> poly) { return m_aPoly.Add(std::move(poly)); }
    CDPoly* AddNew() { return m_aPoly.AddNew(); }
    CDPoly* InsertAtNew(int i) { return m_aPoly.InsertAtNew(i); }
    CDPoly* SetAtNew(int i) { return m_aPoly.SetAtNew(i); }

    // Index of the first polygon holding the point, or -1.
    int FindPolygonIndex(const CDPoint* pt);

    // --- face builder ------------------------------------------------------------
    // Clips the lines to the rectangle (y upwards: top > bottom) and adds the
    // rectangle's outline as one more line.
    void AddBasePoly(double left, double top, double right, double bottom);
    // Keeps the runs of vertices inside the rectangle, one polygon each.
    void DeleteRectOut(double left, double top, double right, double bottom);
    void SearchBranchPoint();
    // Divides every polygon at its second node, until none has one before its end.
    void CutPolyBranch();
    // Marks the edges of the outer outline as used on one side.
    void OutlinePolygon();
    // Appends the inner faces to out, largest first.
    void MakePolygonArray(CDPolyArray* out);

    // Walks one face from polygon index, turning as sharply right as possible
    // at every node; false when it does not close.
    bool ListupJointPoly(int index, int reversed, CDPolyRefList* list);
    // The edge that continues current at its last vertex with the sharpest
    // right turn; index and forward (it starts there) of the winner.
    CDPoly* SearchNextPoly(const CDPoly* current, int& index, bool& forward);
    // Inserts by descending absolute area; returns the index used.
    int AddSortArea(std::unique_ptr<CDPoly> poly);
};

// The ring of the listed edges in order, joint vertices merged; null for an
// empty list.
std::unique_ptr<CDPoly> JointPolygon(const CDPolyRefList& list);
