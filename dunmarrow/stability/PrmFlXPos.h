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
    // Resets the line first.
    virtual void Load(CArchive& ar, long version);
    void Copy(const CPrmFlXPos* other);
    // Some piece divides.
    bool IsEnabled() const;
    void SetFlagAryAll(int marker);
};

class CPrmFlXPosArray : public COwnArray<CPrmFlXPos>
{
public:
    CPrmFlXPosArray() = default;
    ~CPrmFlXPosArray() override { Init(); }

    void Init() { RemoveAll(true); }
    void Store(CArchive& ar, long version) const;
    // Empties the list first; a line within 0.001 in x of an earlier one is dropped.
    void Load(CArchive& ar, long version);
    void Copy(const CPrmFlXPosArray* other);
    // Takes the line over unless one of the list lies within 0.001 in x;
    // false (and the line freed) then.
    bool AddFlX(std::unique_ptr<CPrmFlXPos> line);
};
