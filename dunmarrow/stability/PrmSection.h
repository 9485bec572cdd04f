#pragma once
// CPrmSection: a case's cross-section as the section editors and drawings see
// it: the terrain model plus the editing state the drawings read. It snaps
// positions to vertices, recognises strata as soil blocks and draws the
// section piece by piece.
#include "geometry/DPolyM.h"
#include "model/DanmenTikei.h"

class CArchive;
class CDrawSetM;
class CPrmAnalyzeArray;
class CViewInfo;

class CPrmSection
{
public:
    bool bModify = false;
    CDanmenTikei danmenTikei;
    int nFigureMode = 0; // figure mode of the section dialogs; 3: the case writes the block values
    bool editFlag1 = false;
    bool editFlag2 = false;
    bool bFlEdit = false;
    int flSelLine = -1; // 1-based, -1 none
    bool bFlHide = false;
    int editValue2 = -1;
    bool editFlag3 = false;
    int flSelBlock = -1; // 1-based, -1 none
    int flValueKind = 0; // 0 FL, 1 ru; the case drawing also reads 2 RL
    // The FL boundaries' marks above the ground rise to the section's top,
    // at least their usual 4 mm: a drawing at its scale shows where each
    // boundary runs, as the screen's longer marks do.
    bool bFlMarkToTop = false;
    const void* editTarget = nullptr; // the line being edited inside danmenTikei
    CDPolyM editPoly;

    CPrmSection() { Init(); }
    CPrmSection(const CPrmSection&) = delete;
    CPrmSection& operator=(const CPrmSection&) = delete;

    void Init();
    void Store(CArchive& ar, long version) const { danmenTikei.Store(ar, version); }
    void Load(CArchive& ar, long version) { danmenTikei.Load(ar, version); }
    void Copy(const CPrmSection* other) { danmenTikei.Copy(&other->danmenTikei); }
    bool IsSame(const CPrmSection* other) const { return danmenTikei.IsSame(&other->danmenTikei); }
    bool IsValid() const { return danmenTikei.IsValid(); }
    void SetModify(bool modify = true) { bModify = modify; }
    bool IsModify() const { return bModify; }

    CDPointM GetNearPointSimple(CDPointM p) const;
    double GetEditBottom() const;
    // The level stratum recognition closes the section at, given the
    // bottom bound of the case's grid range: the lower of the edit bottom
    // and that bound, rounded down to a whole metre; but where a boundary
    // line reaches below the whole ground line and the grid goes no lower,
    // the lowest boundary is the base the user drew, and the section
    // closes at its level exactly.
    double GetRecognitionBottom(double gridBottom) const;
    // Stratum recognition: the ground between the terrain line, the stratum
    // lines and the bottom level becomes the soil blocks, keeping the
    // properties and IDs of the blocks they came from. False only for an
    // empty terrain line.
    bool CreatePolygon(double bottom);

    void DrawSoilFill(CViewInfo* view) const;
    void DrawSoilStroke(CViewInfo* view) const;
    void DrawSoilName(CViewInfo* view, const CDrawSetM* set) const;
    void DrawWaterLine(CViewInfo* view) const;
    void DrawCrackLine(CViewInfo* view, bool editing) const;
    void DrawLoad(CViewInfo* view) const;
    void DrawFLBorder(CViewInfo* view, const CPrmAnalyzeArray* unused);
    void DrawFLru(CViewInfo* view, const CDrawSetM* set) const;
    void DrawRL(CViewInfo* view, const CDrawSetM* set) const;
    void DrawNonLiquidStratum(CViewInfo* view) const;
    void DrawEditLand(CViewInfo* view) const;
    void DrawInputLand(CViewInfo* view) const;

private:
    void DrawBlockTexts(CViewInfo* view, const CDrawSetM* set, bool flAreas) const;
    void DrawLineWithSquares(CViewInfo* view, const CDPolyM* line, COLORREF colour) const;
};
