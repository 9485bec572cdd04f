#pragma once
// CArcNotLine: a set of polylines that a slip must pass (pass lines) or must
// not pass (not-pass lines), with the condition whether all lines or each
// line counts. The inherited circle values are not used.
#include "framework/Types.h"
#include "geometry/DPolyMArray.h"
#include "stability/ArcSet.h"

class CArchive;
class CViewInfo;

class CArcNotLine : public CArcSet
{
public:
    int nCondition = 0; // 1 all lines together, 0 each line
    CDPolyMArray aryLine;
    COLORREF color = RGB(175, 100, 100);
    int nSelectLine = -1; // drawn emphasised; not stored
    const CDPointM* pMarkPoint = nullptr; // drawn as a dot; not stored, not owned

    CArcNotLine() { InitData(); }

    void InitData();
    // Lines, then the condition. Loading replaces the lines; a failed read
    // changes nothing and raises a generic archive exception.
    void Serialize(CArchive& ar);
    void SetColorType(bool pass) { color = pass ? RGB(0, 100, 100) : RGB(175, 100, 100); }
    bool IsValidPoint() const { return aryLine.GetSize() > 0; }
    int GetLineSize() const { return aryLine.GetSize(); }
    void Copy(const CArcNotLine* source);
    bool IsSame(const CArcNotLine* other) const;
    bool IsValid() const override;
    using CArcSet::Draw;
    void Draw(CViewInfo* view) const;
};
