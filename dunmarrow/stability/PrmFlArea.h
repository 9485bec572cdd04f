#pragma once
// CPrmFlArea: the FL value boundaries of a section (vertical division lines)
// and the FL areas, the liquefiable soil blocks cut at the enabled lines.
#include "stability/PrmFlXPos.h"
#include "stability/SpBlock.h"

class CArchive;
class CDPolyMArray;

class CPrmFlArea
{
public:
    CPrmFlXPosArray lines;
    CSpBlockArray areaBlocks;

    CPrmFlArea() = default;
    virtual ~CPrmFlArea() = default;
    CPrmFlArea(const CPrmFlArea&) = delete;
    CPrmFlArea& operator=(const CPrmFlArea&) = delete;

    void Init() { RemoveAll(); }
    void RemoveAll()
    {
        lines.Init();
        areaBlocks.Init();
    }
    // Replaces both members; a failed read leaves them as they were.
    void Store(CArchive& ar, long version) const;
    void Load(CArchive& ar, long version);
    void Copy(const CPrmFlArea* other);
    bool IsSame(const CPrmFlArea* other) const;
    bool IsValid() const { return areaBlocks.IsValid(); }
    bool IsModify() const { return false; }

    bool AddFlXPos(double x, double top, double bottom, const CDPolyMArray& polygons);
    bool InsertFlXPos(int index, double x, double top, double bottom, const CDPolyMArray& polygons);
    void DelFlXPos(int index);
    // Lines are not moved by dragging: never a hit.
    int IsEdtFlXPos(double px, double py, double tolerance, CDPointM* out) const;
    bool EdtFlXPos(double px, double py, double tolerance);
    bool IsDelLine(double px, double py, double tolerance, CDPointM* out) const;
    bool DelLine(double px, double py, double tolerance);
    // Disables the pieces whose middle lies in a non-liquefied block.
    void DisableFlLine(const CSpBlockArray& blocks);
    static bool IsDisableBlock(CDPointM p, const CSpBlockArray& blocks);
    bool CreateFlArea(const CSpBlockArray& blocks);
    // Rebuilds every line for new geometry; lines that no longer cross are dropped.
    bool RefreshFlXPos(double top, double bottom, const CDPolyMArray& polygons);
};
