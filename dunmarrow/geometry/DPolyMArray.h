#pragma once
// CDPolyMArray: the owning list of polylines (the polygon lists of a section,
// the pass and no-pass lines of the slip-circle search, the polygons of a
// soil block), with the polygon builder that turns a ground line, boundary
// lines and a base elevation into closed blocks, or an outline and edges into
// cells. In the builder each polyline is an edge of a planar graph: vertex
// flag 1 marks the nodes where edges meet and m_nUse counts the faces
// already traced through an edge.
#include "framework/OwnArray.h"
#include "geometry/DPolyM.h"

#include <memory>
#include <vector>

class CArchive;

class CDPolyMArray
{
public:
    COwnArray<CDPolyM> m_aPoly;

    CDPolyMArray() = default;
    ~CDPolyMArray() { Init(); }
    CDPolyMArray(const CDPolyMArray&) = delete;
    CDPolyMArray& operator=(const CDPolyMArray&) = delete;

    void Init() { RemoveAll(true); }
    // The array owns its polylines: removing one always frees it.
    void RemoveAll(bool del = true);
    void RemoveAt(int i) { m_aPoly.RemoveAt(i); }
    CDPolyM* GetAt(int i) const { return m_aPoly.GetAt(i); }
    void SetAt(int i, std::unique_ptr<CDPolyM> p) { m_aPoly.SetAt(i, std::move(p)); }
    int Add(std::unique_ptr<CDPolyM> p) { return m_aPoly.Add(std::move(p)); }
    int GetSize() const { return m_aPoly.GetSize(); }
    void SetSize(int n) { m_aPoly.SetSize(n); }
    CDPolyM* AddNew() { return m_aPoly.AddNew(); }
    // A full copy of src, appended.
    CDPolyM* AddNew(const CDPolyM* src);
    CDPolyM* InsertAtNew(int i) { return m_aPoly.InsertAtNew(i); }
    CDPolyM* SetAtNew(int i) { return m_aPoly.SetAtNew(i); }

    // Count, then each polyline. Load appends.
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
    void Copy(const CDPolyMArray* src);
    bool IsSame(const CDPolyMArray* other) const;
    bool IsExistSamePolygon(const CDPolyM* poly) const;
    // Of polylines that are the same polygon the first stays.
    void DeleteSamePoly();

    // The blocks between the first polyline of this array (the ground line),
    // the boundary lines and the base elevation: closed counter-clockwise
    // rings of at least the tolerance in area.
    void MakePolygonArrayReal(double baseY, const CDPolyMArray* lines, CDPolyMArray* out, double tolerance) const;
    // The cells into which the edges cut the first polyline (a closed outline).
    void MakePolygonArrayByEdge(const CDPolyMArray* edges, CDPolyMArray* out, double tolerance) const;

    // --- steps of the builder ---------------------------------------------------
    // Drops the parts of the other lines that run along polyline 0.
    void EraseSameSection();
    void AddBaseLine(double baseY);
    // Extends free ends lying within 0.1 of another line onto it.
    void StretchStartPoint();
    void InsCrossPoint();
    // The lines cut at their nodes, dead ends removed.
    std::unique_ptr<CDPolyMArray> MakeKukan();
    void DeleteBlindShape();
    void InitFlag(int flag);
    // The counter-clockwise faces of at least the tolerance in area.
    std::unique_ptr<CDPolyMArray> JointShapes(double tolerance);
    // The pieces around one face from start, or an empty list when the walk
    // does not close. The list borrows the pieces.
    std::vector<CDPolyM*> ListupJoinShapes(CDPolyM* start, int reversed) const;
    // The piece that turns most sharply left at the end of work, or null.
    CDPolyM* SearchNextShape(const CDPolyM* current, const CDPolyM* work, int& reversed) const;
    static std::unique_ptr<CDPolyM> MakeJoinFromList(const std::vector<CDPolyM*>& list, int reversed);

private:
    void AddCopies(const CDPolyMArray* src);
};
