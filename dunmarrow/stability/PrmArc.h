#pragma once
// CPrmArc: the slip-circle search settings of one check of a case, one pack
// per side (0 left, 1 right).
#include "stability/ArcPack.h"

class CArchive;
class CDrawSetM;
class CViewInfo;

class CPrmArc
{
public:
    bool bModify = false;
    int nSide = 0; // shown by the arc-range dialog; not stored
    CArcPack packArea[2];
    bool bEditing = false; // the arc-range dialog is open; not stored
    // The ranges handed over by the slope program (set 0 only), which the
    // arc-range dialog can copy into a side; not copied, compared or stored.
    CArcPack packArn;

    CPrmArc() { Init(); }
    CPrmArc(const CPrmArc&) = delete;
    CPrmArc& operator=(const CPrmArc&) = delete;

    void Init();
    void Store(CArchive& ar, int version) const;
    // A failed read leaves both packs as they were.
    void Load(CArchive& ar, int version);
    void Copy(const CPrmArc* source);
    bool IsSame(const CPrmArc* other) const;
    bool IsValid() const { return IsValidUpper() && IsValidLower(); }
    // A side whose chosen kind is not one of the five is not valid.
    bool IsValidUpper() const { return IsValidSide(0); }
    bool IsValidLower() const { return IsValidSide(1); }
    bool IsValidPitch(int side) const;
    void Draw(CViewInfo* view, const CDrawSetM* set) const { Draw2(view, set, -1); }
    // The lines of the left pack only for side 0 or -1, of the right pack
    // only for side 1 or -1.
    void Draw2(CViewInfo* view, const CDrawSetM* set, int side) const;
    void SetModify(bool modify = true) { bModify = modify; }
    bool IsModify() const { return bModify; }

    CArcPack* GetAreaSet(int side) { return &packArea[side == 0 ? 0 : 1]; }
    const CArcPack* GetAreaSet(int side) const { return &packArea[side == 0 ? 0 : 1]; }
    CArcSet* GetRange(int side, int kind) { return GetAreaSet(side)->GetArcSet(kind); }
    CArcSet* GetCurrentKindRange(int side) { return GetAreaSet(side)->GetChoiceArc(); }
    const CArcSet* GetCurrentKindRange(int side) const { return GetAreaSet(side)->GetChoiceArc(); }

private:
    bool IsValidSide(int side) const;
};
