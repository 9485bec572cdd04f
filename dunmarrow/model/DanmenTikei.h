#pragma once
// CDanmenTikei: the terrain of one cross-section: ground line, stratum lines,
// soil blocks, water line, crack line, section loads and FL areas. A case's
// section edits one and every stability result keeps the one it was computed
// on. CSpGround and CSpWater: the ground line and the water line.
#include "geometry/DLine.h"
#include "geometry/DPolyM.h"
#include "geometry/DPolyMArray.h"
#include "stability/PrmFlArea.h"
#include "stability/SpBlock.h"
#include "stability/SpLoad.h"
#include "stability/SpStratum.h"

class CArchive;
class CDrawSetM;
class CViewInfo;

class CSpGround : public CDPolyM
{
};

class CSpWater : public CDPolyM
{
};

class CDanmenTikei
{
public:
    static constexpr int kFixedLoads = 10;

    CSpGround ground;
    CSpStratumArray strata;
    CSpBlockArray blocks;
    CSpWater water;
    CDPolyM crack;
    CSpLoadArray loads;
    CSpLoad fixedLoads[kFixedLoads]; // loads of the older layout
    CDLineMArray segments;
    CDPolyMArray polygonsA;
    CDPolyMArray polygonsB;
    CPrmFlArea flArea;
    // Run-time state of the hand-over from the slope-stability program.
    int tmpCrackSet = 0;
    CDPolyM tmpCrack;

    CDanmenTikei() { Init(); }
    explicit CDanmenTikei(const CDanmenTikei* other) { Copy(other); }
    CDanmenTikei(const CDanmenTikei&) = delete;
    CDanmenTikei& operator=(const CDanmenTikei&) = delete;

    void Init();
    // As Init, but the FL area stays.
    void InitTikei();
    // From version 100 the current layout, below it the older one (ten fixed
    // loads, no load list). A failed read leaves the terrain as it was.
    void Store(CArchive& ar, long version) const;
    void Load(CArchive& ar, long version);
    void StoreZr400(CArchive& ar, long version) const;
    void LoadZr400(CArchive& ar, long version);

    void Copy(const CDanmenTikei* other);
    void CopyTikei(const CDanmenTikei* other);
    void CopyWaterLoad(const CDanmenTikei* other);
    // The other section's blocks, keeping this section's non-liquefied flags
    // and RL block by block.
    void CopyTisoProp(const CDanmenTikei* other);
    bool IsSame(const CDanmenTikei* other) const;
    bool IsSameGround(const CDanmenTikei* other) const;
    bool IsSameWaterLoad(const CDanmenTikei* other) const;
    bool IsSameTisoProp(const CDanmenTikei* other) const { return blocks.IsSameTisoProp(&other->blocks); }

    bool IsValid() const;
    bool IsPolyDataExist() const;
    void GetRangePoint(CDPointM& left, CDPointM& right, CDPointM& top, CDPointM& bottom) const;
    void GetFlAreaPoly(double& top, double& bottom, CDPolyMArray& polygons) const;
    void RefreshFlArea();
    void SetCopyARNTmpCrack();
    void Draw(CViewInfo* view, const CDrawSetM* set, int withNames) const;
    void DrawCrackLine(CViewInfo* view) const;
};
