#pragma once
// CGeoMapXYPoly: an area or line of the map in plane coordinates: an outer
// ring of vertices, inner rings (holes), a label with its label point, the
// two class codes of the zoning legends and the attributes of the record it
// came from.
#include "framework/Array.h"
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "map/GeoMapXY.h"

#include <vector>

class CArchive;

class CGeoMapXYPoly
{
public:
    int m_nTopoIndex = -1; // micro-landform class; -1 none
    int m_nRank = -1; // grade-2 class; -1 none
    int m_nClosed = 0; // 1: an implied edge closes the ring
    CString m_strLabel;
    double m_dArea = 0.0; // signed area of the last GetArea
    CGeoMapXY m_LabelPoint;
    int m_nSelVertex = -1;
    int m_nInsertFrom = -1;
    int m_nInsertTo = -1;
    CStringArray m_PropNames;
    CStringArray m_PropValues;
    CGeoMapXY m_RangeMin;
    CGeoMapXY m_RangeMax;

    CGeoMapXYPoly() = default;
    CGeoMapXYPoly(const CGeoMapXYPoly&) = delete;
    CGeoMapXYPoly& operator=(const CGeoMapXYPoly&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    // Reads into a temporary and takes it only when the whole record was read.
    void Load(CArchive& ar, int version);
    void Copy(const CGeoMapXYPoly* src, bool deep);
    void CopyHeaderProperty(const CStringArray* names, const CStringArray* values);
    bool IsSame(const CGeoMapXYPoly* other, bool deep) const;
    bool IsValid(bool deep) const;

    void RemoveAll(bool deleteItems);
    void RemoveMainAll(bool deleteItems);
    void RemoveChildAll(bool deleteItems);

    // Outer ring.
    int GetSize() const { return m_vertices.GetSize(); }
    void SetSize(int n) { m_vertices.SetSize(n); }
    CGeoMapXY* GetAt(int i) const { return m_vertices.GetAt(i); }
    CGeoMapXY* AddNew() { return m_vertices.AddNew(); }
    CGeoMapXY* AddNew(double x, double y) { return m_vertices.AddNew(x, y); }
    CGeoMapXY* InsertAtNew(int i) { return m_vertices.InsertAtNew(i); }
    CGeoMapXY* SetAtNew(int i) { return m_vertices.SetAtNew(i); }
    void RemoveAt(int i) { m_vertices.RemoveAt(i); }

    // Holes.
    int GetChildSize() const { return m_children.GetSize(); }
    CGeoMapXYPoly* GetChild(int i) const;
    CGeoMapXYPoly* AddChild() { return m_children.AddNew(); }
    void AddChild(std::unique_ptr<CGeoMapXYPoly> child) { m_children.Add(std::move(child)); }
    void DeleteChild(int i);

    void ResetEditPos(bool insertAtStart);
    // Index of the nearest vertex (the first of equally near ones), -1 with
    // the distance 9e32 when there are none.
    int FindNearXY(const CGeoMapXY* pt, double& dist, CGeoMapXY& nearest) const;

    bool IsInnerXY(const CGeoMapXY* pt) const;
    bool IsLineCross(CGeoMapXY a, CGeoMapXY b) const;
    // Crossings of the segment with every edge, holes included; out gets one
    // vertex per crossing.
    int GetCrossPoint(CGeoMapXY a, CGeoMapXY b, CGeoMapXYPoly* out) const;
    // Signed area over consecutive vertices (no closing pair); clockwise on
    // the map is negative. Also kept in m_dArea.
    double GetArea();
    void CalcInnerPoint();
    void GetRange(CGeoMapXY& min, CGeoMapXY& max);
    void GetRange_Prepaerd(CGeoMapXY& min, CGeoMapXY& max) const
    {
        min = m_RangeMin;
        max = m_RangeMax;
    }

private:
    bool IsInnerRing(const CGeoMapXY* pt, int closed) const;
    void AddCrossings(CGeoMapXY a, CGeoMapXY b, int closed, CGeoMapXYPoly* out) const;

    COwnArray<CGeoMapXY> m_vertices;
    COwnArray<CGeoMapXYPoly> m_children;
};

// Point in polygon for many points against one polygon that does not change
// meanwhile (the nodes of a mesh): the answers of IsInnerXY, with the edges
// indexed by where they lie across the test ray's line, so that a point
// tests only the few edges its ray can meet.
class CGeoMapXYPolyPointTest
{
public:
    explicit CGeoMapXYPolyPointTest(const CGeoMapXYPoly& poly);
    bool IsInner(const CGeoMapXY& pt) const;

private:
    // Wide against rounding: an edge near a bucket is kept in it, never lost.
    static constexpr double kBucketMargin = 1e-3;

    struct Edge
    {
        CGeoMapXY a, b;
        double tMin, tMax;
    };
    struct Ring
    {
        std::vector<Edge> edges;
        std::vector<std::vector<int>> buckets;
        double t0 = 0, t1 = 0, step = 1;
        size_t Bucket(double t) const;
    };
    static Ring MakeRing(const CGeoMapXYPoly& poly, int closed);
    static bool IsInnerRing(const Ring& ring, const CGeoMapXY& pt);

    std::vector<Ring> m_rings; // the outer ring, then the holes
};
