#pragma once
// CArcPack: the slip-circle search settings of one side: the five kinds with
// the chosen one, pass and not-pass lines, the soil blocks a slip must not
// cut and the effective x and y ranges.
#include "framework/Rect.h"
#include "framework/String.h"
#include "stability/ArcNotLine.h"
#include "stability/ArcSet.h"

#include <cstdint>
#include <vector>

class CArchive;
class CDrawSetM;
class CSpBlockArray;
class CViewInfo;

class CArcPack
{
public:
    bool bModify = false;
    int bUseSide = 0;
    uint32_t nChoiceKind = 0;
    CArcSetRadius setRadius;
    CArcSetDepth setDepth;
    CArcSetPass1 setPass1;
    CArcSetPass2 setPass2;
    CArcSetLine setLine;
    CArcNotLine linePass;
    CArcNotLine lineNotPass;
    std::vector<CString> aryNotPassPolygon;
    int bUseEffectX = 0;
    int bUseEffectY = 0;
    double dEffectX1 = BLANK_DOUBLE;
    double dEffectX2 = BLANK_DOUBLE;
    double dEffectY1 = BLANK_DOUBLE;
    double dEffectY2 = BLANK_DOUBLE;

    CArcPack() { Init(); }
    CArcPack(const CArcPack&) = delete;
    CArcPack& operator=(const CArcPack&) = delete;

    void Init();
    // Below version 100 the lines are segment lists. A failed read leaves
    // the pack as it was.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CArcPack* source);
    bool IsSame(const CArcPack* other) const;
    bool IsValid() const;
    void SetModify(bool modify = true) { bModify = modify; }
    bool IsModify() const { return bModify; }

    CArcSet* GetArcSet(int kind);
    const CArcSet* GetArcSet(int kind) const;
    // Null for a stored kind outside 0 to 4.
    CArcSet* GetChoiceArc() { return GetArcSet(int(nChoiceKind)); }
    const CArcSet* GetChoiceArc() const { return GetArcSet(int(nChoiceKind)); }
    bool IsExistNotpassPolygon(const CString& id) const;
    void MakeRealListNotPassPolygons(const CSpBlockArray& blocks, std::vector<CString>& out) const;
    void ResetNotpassPolygon() { aryNotPassPolygon.clear(); }

    void Draw(CViewInfo* view, const CDrawSetM* set) const;
    void DrawMesh(CViewInfo* view, const CDrawSetM* set) const;
    void DrawPassLines(CViewInfo* view) const;
    // The side label above the range; kept clear of the box clearOf (the
    // other side's label), it stands to its right. Returns the label's box
    // in logical units, empty when nothing is drawn.
    CRect DrawInfoText(CViewInfo* view, const CString& text, const CRect* clearOf = nullptr) const;

private:
    CArcSet* Sets(int i);
};
