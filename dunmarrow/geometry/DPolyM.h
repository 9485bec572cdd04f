#pragma once
// CDPolyM: the polyline and polygon of cross-sections and maps (ground line,
// stratum boundaries and blocks, water levels, load and countermeasure
// outlines). It owns its vertices; each vertex carries a flag, 1 marking a
// node (a crossing with another line, a shared vertex, or an end extended
// onto another line). Queries that have no answer give the unset point, an
// empty segment, -1 or the blank value.
#include "framework/OwnArray.h"
#include "geometry/DLine.h"
#include "geometry/DPoint.h"

#include <memory>
#include <utility>

class CArchive;

// The vertices of a polyline. A search makes and frees short lines by the ten
// thousand (the crossings of each slip line with each block): the room of a
// freed list goes back to its thread for the next list that makes room.
class CDPolyMPoints : public COwnArray<CDPointM>
{
public:
    CDPolyMPoints() = default;
    CDPolyMPoints(CDPolyMPoints&&) noexcept = default;
    CDPolyMPoints& operator=(CDPolyMPoints&&) noexcept = default;
    ~CDPolyMPoints() override { CRecycledRooms<CDPointM>::Give(m_v); }
    // Room for n vertices, in a kept room when the list has none yet.
    void MakeRoom(int n)
    {
        CRecycledRooms<CDPointM>::Take(m_v);
        Reserve(n);
    }
};

class CDPolyM
{
public:
    int m_nUse = 0; // faces traced through this line by the polygon builder
    double m_dArea = 0.0; // signed area written by GetArea (or an owner's sort key)
    int m_bClose = 0; // the last vertex joins back to the first
    CDPolyMPoints m_aPoint;

    CDPolyM() { Init(); }
    ~CDPolyM() { RemoveAll(true); }
    CDPolyM(const CDPolyM&) = delete;
    CDPolyM& operator=(const CDPolyM&) = delete;

    void Init();
    void Copy(const CDPolyM* src, bool withPoints = true);
    void CopyRev(const CDPolyM* src, bool withPoints = true);
    // Copy of src with its vertices handed over instead of made again: src
    // is left without them.
    void Take(CDPolyM& src)
    {
        Copy(&src, false);
        m_aPoint = std::move(src.m_aPoint);
    }
    // Vertex by vertex within 1e-9; the header fields are not compared.
    bool IsSame(const CDPolyM* other, bool withPoints = true) const;
    // Every vertex set; an empty line is valid.
    bool IsValid() const;

    // The polyline owns its vertices: removing one always frees it.
    void RemoveAll(bool del = true);
    void RemoveAt(int i) { m_aPoint.RemoveAt(i); }
    CDPointM* GetAt(int i) const { return m_aPoint.GetAt(i); }
    void SetAt(int i, std::unique_ptr<CDPointM> p) { m_aPoint.SetAt(i, std::move(p)); }
    int Add(std::unique_ptr<CDPointM> p) { return m_aPoint.Add(std::move(p)); }
    int GetSize() const { return m_aPoint.GetSize(); }
    // Adds empty slots to be filled by SetAtNew, or drops slots.
    void SetSize(int n) { m_aPoint.SetSize(n); }
    CDPointM* AddNew() { return m_aPoint.AddNew(); }
    CDPointM* AddNew(double x, double y, int flag = 0);
    CDPointM* AddNew(const CDPointM& pt, int flag = 0) { return AddNew(pt.x, pt.y, flag); }
    CDPointM* InsertAtNew(int i) { return m_aPoint.InsertAtNew(i); }
    CDPointM* InsertAtNew(int i, const CDPointM& pt, int flag);
    CDPointM* SetAtNew(int i) { return m_aPoint.SetAtNew(i); }
    void SetAllFlag(int flag);
    void LineToPoly(const CDLineM& line);
    void AddPoly(const CDPolyM* other, bool reversed);

    // Header (use, area, closed), count, vertices. Load appends.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    // Vertex i; the unset point outside the line or for an empty slot.
    CDPointM GetPoint(int i) const
    {
        if (i < 0 || i >= GetSize())
            return CDPointM();
        const CDPointM* p = m_aPoint.GetAt(i);
        return p ? *p : CDPointM();
    }
    CDPointM GetStartPoint() const { return GetPoint(0); }
    CDPointM GetEndPoint() const { return GetPoint(GetSize() - 1); }
    // Segments count n-1, or n when closed (the last joins back to vertex 0).
    int GetLineCount() const;
    CDLineM GetLine(int i) const;
    CDLineM GetEndLine() const { return GetLine(GetLineCount() - 1); }
    int GetID(const CDPointM& pt) const;

    void GetRangePoint(CDPointM& left, CDPointM& right, CDPointM& top, CDPointM& bottom) const;
    CDPointM Left() const;
    CDPointM Right() const;
    void GetRangeX(double& min, double& max) const;
    void GetRangeY(double& min, double& max) const;
    double GetHeight() const;

    double GetY(double x) const;
    double GetYmax(double x) const;
    double GetYmin(double x) const;
    double GetX(double y) const;
    // Next crossing with the horizontal (vertical) line from segment *pos on.
    bool GetNextX(double y, int* pos, double& x) const;
    bool GetNextY(double x, int* pos, double& y) const;

    CDPointM GetNearPoint(const CDPointM& pt, int& index, double& dist) const;
    CDPointM GetNearPointSimple(const CDPointM& pt) const;
    CDPointM GetOnlineNear(const CDPointM* pt, double& dist, int& index) const;
    double GetAngle(const CDPointM& pt) const;
    bool IsOnline(const CDPointM* pt) const;

    // Signed area of a closed ring (last vertex repeating the first),
    // positive counter-clockwise; stored in m_dArea.
    double GetArea();
    // The same ring from any start vertex, in either direction.
    bool IsSamePolygon(const CDPolyM* other) const;
    // Run from left to right, the line turns back to the left somewhere.
    bool IsOverHang() const;

    void Reverse();
    void LeftToRight();
    void SortArrayX(bool ascending);
    void SortArrayY(bool ascending);
    void Move(double dx, double dy);
    void Rotate(double angle, const CDPointM& centre);
    void SetVertexRound(double pitch);

    // --- reworking the vertex list by geometry -------------------------------

    // Inserts the crossings with other (or with itself when other is this line
    // or null) as nodes; with both, other gains them too.
    void InsertCrossPoint(CDPolyM* other, bool both);
    void InsertCrossPointSelf(bool unused = false);
    // Removes vertices closer than the tolerance to the one before (0: 1e-9).
    void DeleteSamePoint(double tolerance);
    // Removes every vertex closer than the tolerance to pt (0: 1e-9).
    void DeleteSamePoint(const CDPointM& pt, double tolerance);
    // Moves the vertices from start on to the end of dest; returns how many.
    int CutPoly(int start, CDPolyM* dest);
    // The piece between two points on the line into dest (empty when a point
    // lies on no segment).
    void CutPoly(CDPointM a, CDPointM b, CDPolyM* dest) const;
    // The distance GetNearPoint gives from pt to the piece CutPoly(a, b)
    // cuts, without making the piece (unset when it would be empty).
    double CutNearDistance(CDPointM a, CDPointM b, const CDPointM& pt) const;
    // Where the ray from a through b (the end segment of another line) meets
    // this line beyond the middle of a-b; the segment index, or -1.
    int TrimPoint(const CDPointM* a, const CDPointM* b, CDPointM& out, double& dist) const;
    // Drops a free end vertex that lies beyond a node.
    void TrimStartPoint();
    // The line under this ground line at baseY (or its lowest vertex).
    void CreateBaseLine(double baseY, CDPolyM* dest) const;
    // The crossing with segment a-b nearest to a.
    bool GetCrossPoint(const CDPointM* a, const CDPointM* b, CDPointM* out, double tolerance) const;
    bool GetCrossPoint(const CDPointM* a, double angle, CDPointM* out, double tolerance) const;
    // A polyline at a distance to the left or right.
    void DistancePoly(double distance, bool left, CDPolyM* dest) const;

private:
    // Vertex i, or an unset point for an empty slot.
    const CDPointM& At(int i) const;
    double NearDistance(const CDPointM& pt) const;
    // The segments of a and b that CutPoly(a, b) cuts between, and the two
    // points in the piece's order; false when a point lies on no segment.
    bool CutSpan(CDPointM& a, CDPointM& b, int& i1, int& i2) const;
    template <class Key> void SortArray(Key key, bool ascending);
};
