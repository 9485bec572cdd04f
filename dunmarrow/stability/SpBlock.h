#pragma once
// CSpBlock: one soil block of a cross-section, a closed ring (the inherited
// vertices, closed implicitly) with the properties of the stratum that fills
// it. CSpBlockArray: the owning list of a section's blocks; lookups by point
// answer the first block in list order.
#include "framework/OwnArray.h"
#include "geometry/DPolyM.h"
#include "geometry/DPolyMArray.h"
#include "stability/StratumProp.h"

#include <memory>
#include <vector>

class CArchive;

class CSpBlock : public CDPolyM
{
public:
    CDPointM innerPoint; // label point and target of the inside test
    CDPolyMArray innerRings; // further boundaries (holes)
    CStratumProp stratumProp;
    bool selected = false; // transient mark of an FL-area block
    int measureKind = 0; // 0 stratum, 1 sand-compaction-pile, 2 gravel-drain block
    // Work fields of stratum recognition; not copied or stored.
    int matched = 0;
    int sourceIndex = 0;
    int containerIndex = 0;

    CSpBlock() { Init(); }
    ~CSpBlock() { Init(); }

    void Init();
    // The current record; Load reads measureKind from version 55 on. A
    // failed read leaves the block as it was.
    void Store(CArchive& ar, long version) const;
    void Load(CArchive& ar, long version);
    void Copy(const CSpBlock* other);
    bool IsSame(const CSpBlock* other) const;
    bool IsSameSp(const CSpBlock* other) const;
    bool IsSameTikei(const CSpBlock* other) const;
    bool IsSameTisoProp(const CSpBlock* other) const { return stratumProp.IsSameCFaiGma(&other->stratumProp); }

    // The middle of the lowest stretch inside the block of a slightly
    // slanted, almost vertical probe through the middle of its x range;
    // unset when the probe crosses fewer than two times.
    CDPointM CalcInnerPoint();
    CDPointM GetInnerPoint() const { return innerPoint; }
    // On a ring, or inside: the segment to the inner point crosses the rings
    // an even number of times.
    bool IsInside(CDPointM p);
    // Crossings of segment a-b with every edge of every ring, in order found.
    void GetCrossPointPolygon(CDPointM a, CDPointM b, CDPolyM& out, double tolerance) const;
    bool IsIncludePoly(CSpBlock* other);
    // The y of the crossings of the vertical segment at x from yTop down to
    // yBottom with the rings, as GetCrossPointPolygon (tolerance 0) finds
    // them and in its order; edges whose x range misses x are not tested.
    void GetCrossPointVertical(double x, double yTop, double yBottom, std::vector<double>& ys) const;

private:
    bool IsSameShape(const CSpBlock* other) const;
    CDPointM ComputeInnerPoint() const;
};

class CSpBlockArray : public COwnArray<CSpBlock>
{
public:
    CSpBlockArray() = default;
    ~CSpBlockArray() override { Init(); }

    void Init() { RemoveAll(true); }
    // Count, then the blocks. Load appends; a failed read appends nothing.
    void Store(CArchive& ar, long version) const;
    void Load(CArchive& ar, long version);
    void Copy(const CSpBlockArray* other);
    bool IsSame(const CSpBlockArray* other) const;
    bool IsSameSp(const CSpBlockArray* other) const;
    bool IsSameTikei(const CSpBlockArray* other) const;
    bool IsSameTisoProp(const CSpBlockArray* other) const;
    bool IsValid() const;

    // Appends a copy of source and returns the copy.
    CSpBlock* AddBlock(const CSpBlock* source);
    CSpBlock* GetBlock(const CString& id) const;
    CSpBlock* GetBlock(CDPointM p) const;
    int IsInslide(CDPointM p) const;
    bool IsExistSameID(const CString& id) const;
    bool IsExistStraName(const CString& name) const;
    // Index of the first block with the same vertex set, -1 when none.
    int IsSamePolygonExist(const CSpBlock* block) const;
    void SetVertexRound(double pitch);
    void SetStratumKh(double kh);
    // One line per block: position, FL, RL, C', phi' and the non-liquefied flag.
    CString ToString() const;
    void RenameStratumUniqueID(const CString& prefix);
    void NormalizeParameter();
    void GetRangePoint(CDPointM& left, CDPointM& right, CDPointM& top, CDPointM& bottom) const;
};
