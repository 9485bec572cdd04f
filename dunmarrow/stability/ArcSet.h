#pragma once
// CArcSet: the settings of one way of generating slip circles: a centre
// range with its pitches, the kind's own range (radii or depths), two pass
// points, the secondary-search switches and a polygon restricting the
// centres. The five kinds differ in which values they need and how they
// generate centres and circles.
#include "geometry/CommonFunc.h"
#include "geometry/DPoint.h"
#include "geometry/DPolyM.h"

#include <cstdint>
#include <vector>

class CArchive;
class CDrawSetM;
class CRepGridInfo;
class CViewInfo;

class CArcSet
{
public:
    // Settings that would make more circles than this on one side are
    // refused by the pitch check: the search would run out of memory.
    static constexpr int64_t kMaxCircles = 1000000;

    bool bModify = false;
    double dCenterX1 = BLANK_DOUBLE;
    double dCenterX2 = BLANK_DOUBLE;
    double dCenterPitchX = BLANK_DOUBLE;
    double dCenterY1 = BLANK_DOUBLE;
    double dCenterY2 = BLANK_DOUBLE;
    double dCenterPitchY = BLANK_DOUBLE;
    double dRange1 = BLANK_DOUBLE;
    double dRange2 = BLANK_DOUBLE;
    double dRangePitch = BLANK_DOUBLE;
    CDPointM ptPass[2];
    uint32_t bHalfPitchMesh = 0;
    int nTrackCount = 0;
    int bRestrict = 0;
    CDPolyM polyRestrict;

    CArcSet() = default;
    virtual ~CArcSet() = default;
    CArcSet(const CArcSet&) = delete;
    CArcSet& operator=(const CArcSet&) = delete;

    void Init();
    // The version does not change the record. A failed read changes nothing.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CArcSet* source);
    bool IsSame(const CArcSet* other) const;
    void SetModify(bool modify = true) { bModify = modify; }
    bool IsModify() const { return bModify; }

    virtual bool IsValid() const { return true; }
    // A pitch that is zero where the range needs one, or more circles than
    // the search can hold.
    bool IsPitchZero() const { return HasZeroPitch() || IsTooMany(); }
    virtual bool HasZeroPitch() const { return false; }
    // The most circles the settings make on one side, as a double so that
    // absurd pitches still give a number to show (meaningful only without a
    // zero pitch).
    virtual double CircleCount() const { return 0; }
    bool IsTooMany() const { return CircleCount() > double(kMaxCircles); }
    virtual int WhatKind() const { return -1; }
    virtual void Draw(CViewInfo* /*view*/, const CDrawSetM* /*set*/) const { }
    virtual void CreateCenterPoint(CDPolyM& /*centres*/, CRepGridInfo* /*grid*/) const { }
    virtual CDPointM GetTextPoint() const { return CDPointM(); }

    // Node count of a range by the centre grid's rule (ceil(q - 1e-10) + 1,
    // q the number of intervals; the range itself when the pitch is not
    // positive), in 64 bits.
    static int64_t NodeCount(double a, double b, double pitch);
    // Radii (or depths) of the radius walk from a to b by pitch.
    static int64_t WalkCount(double a, double b, double pitch);
    // The radius walk: a, a + p, ... below b, then b once; nothing for a
    // pitch that is not positive.
    static std::vector<double> RadiusWalk(double a, double b, double pitch);

protected:
    bool IsCentreValid() const;
    bool IsRangeValid() const;
    // A pitch that is not positive where the centre range is more than one value.
    bool IsCentrePitchZero() const;
    static bool IsStepZero(double pitch) { return !(pitch >= 1e-13); }
    double CentreCount() const;
    // The centre grid of the kinds with a centre range.
    void CreateGridCenters(CDPolyM& centres, CRepGridInfo* grid) const;
    // The centre range with its grid lines, or the restriction polygon with
    // the grid cells inside it.
    void DrawGrid(CViewInfo* view, const CDrawSetM* set) const;
    CDPointM GridTextPoint() const;
    static void DrawMarker(CViewInfo* view, const CDPointM& p);
    // The centre on the bisector of the pass points for radius r.
    CDPointM BisectorCentre(double r) const;
};

// Kind 0: every centre of the grid with every radius of the range.
class CArcSetRadius : public CArcSet
{
public:
    void Draw(CViewInfo* view, const CDrawSetM* set) const override { DrawGrid(view, set); }
    CDPointM GetTextPoint() const override { return GridTextPoint(); }
    void CreateCenterPoint(CDPolyM& centres, CRepGridInfo* grid) const override { CreateGridCenters(centres, grid); }
    bool IsValid() const override;
    bool HasZeroPitch() const override;
    double CircleCount() const override;
    int WhatKind() const override { return 0; }
};

// Kind 1: every centre with every depth below the ground surface.
class CArcSetDepth : public CArcSetRadius
{
public:
    int WhatKind() const override { return 1; }
};

// Kind 2: every centre with the circle through the first pass point.
class CArcSetPass1 : public CArcSet
{
public:
    void Draw(CViewInfo* view, const CDrawSetM* set) const override;
    CDPointM GetTextPoint() const override { return GridTextPoint(); }
    void CreateCenterPoint(CDPolyM& centres, CRepGridInfo* grid) const override { CreateGridCenters(centres, grid); }
    bool IsValid() const override;
    bool HasZeroPitch() const override;
    double CircleCount() const override;
    int WhatKind() const override { return 2; }
};

// Kind 3: every radius with the circle through both pass points.
class CArcSetPass2 : public CArcSet
{
public:
    // One centre on the bisector of the pass points per radius that reaches
    // both; no grid.
    void CreateCenterPoint(CDPolyM& centres, CRepGridInfo* grid) const override;
    void Draw(CViewInfo* view, const CDrawSetM* set) const override;
    CDPointM GetTextPoint() const override;
    bool IsValid() const override;
    bool HasZeroPitch() const override;
    double CircleCount() const override;
    int WhatKind() const override { return 3; }
};

// Kind 4: every centre with radii across the pass range.
class CArcSetLine : public CArcSet
{
public:
    void Draw(CViewInfo* view, const CDrawSetM* set) const override;
    CDPointM GetTextPoint() const override { return GridTextPoint(); }
    void CreateCenterPoint(CDPolyM& centres, CRepGridInfo* grid) const override { CreateGridCenters(centres, grid); }
    bool IsValid() const override;
    bool HasZeroPitch() const override;
    double CircleCount() const override;
    int WhatKind() const override { return 4; }
};
