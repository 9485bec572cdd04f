#pragma once
// CPrmFlXPos: one vertical FL division line of a case. The stretches between
// its crossings with the block boundaries are its pieces; a piece's marker
// (the first header field of its polyline) is 0 when the piece divides and 1
// when it is switched off. CPrmFlXPosArray: the case's owning list of them,
// no two closer than 0.001 in x.
#include "framework/OwnArray.h"
#include "geometry/DLine.h"
#include "geometry/DPolyM.h"
#include "geometry/DPolyMArray.h"

#include <memory>

class CArchive;

class CPrmFlXPos
{
public:
    double x = BLANK_DOUBLE;
    CDLineM line; // from the lowest to the highest crossing
    CDPolyM crossPoints; // ascending y
    int pieceCount = -1;
    CDPolyMArray pieces;
    CDPointM handlePoint; // not stored
    CDPolyM delPoints; // not stored

    CPrmFlXPos() = default;
    virtual ~CPrmFlXPos() = default;
    CPrmFlXPos(const CPrmFlXPos&) = delete;
    CPrmFlXPos& operator=(const CPrmFlXPos&) = delete;

    void Init();
    virtual void Store(CArchive& ar, long version) const;
    // Replaces the line; a failed read leaves it as it was.
    virtual void Load(CArchive& ar, long version);
    void Copy(const CPrmFlXPos* other);
    bool IsSame(const CPrmFlXPos* other) const;
    bool IsValid() const;
    // Builds the line at x from its crossings with the polygons' edges
    // between top and bottom; false (x kept) with fewer than two crossings.
    bool SetFlXPos(double x, double top, double bottom, const CDPolyMArray& polygons);
    // The crossing of the vertical probe a-b with the edge c-d.
    static bool GetCrossPoint(
        const CDPointM& a, const CDPointM& b, const CDPointM& c, const CDPointM& d, CDPointM& out);
    // Pieces and line from the crossing points; false without a piece.
    bool PolyToLine();
    void SetHdlOfs(double offset);
    // The piece toggle handles are never made, so no piece is ever hit.
    int IsDelLine(double px, double py, double tolerance) const;
    bool DelLine(double px, double py, double tolerance);
    // Enables every piece when all are disabled, else disables all.
    bool ResetLine();
    // Some piece divides.
    bool IsEnabled() const;
    void SetFlagAryAll(int marker);
    void SetDelPoint(CDPolyM& /*points*/) { }
    CDPolyM* GetDelPoint() { return &delPoints; }
};

class CPrmFlXPosArray : public COwnArray<CPrmFlXPos>
{
public:
    CPrmFlXPosArray() = default;
    ~CPrmFlXPosArray() override { Init(); }

    void Init() { RemoveAll(true); }
    void Store(CArchive& ar, long version) const;
    // Replaces the list; a line within 0.001 in x of an earlier one is
    // dropped. A failed read leaves the list as it was.
    void Load(CArchive& ar, long version);
    void Copy(const CPrmFlXPosArray* other);
    bool IsSame(const CPrmFlXPosArray* other) const;
    bool IsValid() const { return true; }
    bool IsModify() const { return false; }
    // Takes the line over unless one of the list lies within 0.001 in x;
    // false (and the line freed) then.
    bool AddFlX(std::unique_ptr<CPrmFlXPos> line);
    // The same test; inserts before index (0 to the count).
    bool InsertAtFlX(int index, std::unique_ptr<CPrmFlXPos> line);
    void SortArrayX(bool ascending);
    void ReverseX();

private:
    bool IsNear(double x) const;
};
