#pragma once
// CPrmGrid: the shown range of a case's cross-section and how its axes, tick
// labels and grid lines are drawn.
#include "geometry/CommonFunc.h"
#include "geometry/DPoint.h"

class CArchive;
class CViewInfo;

class CPrmGrid
{
public:
    bool bModify = false;
    double dRangeX1 = 0;
    double dRangeY1 = 0;
    double dRangeX2 = 100;
    double dRangeY2 = 50;
    double dGridPitchX = 10;
    double dGridPitchY = 10;
    double dLabelPitchX = 10;
    double dLabelPitchY = 10;
    int bAutoAdjust = 0;
    double dMarginY = 10;
    int nAxisMode = 1; // 0 nothing, 1 axes, 2 axes and grid lines

    CPrmGrid() = default;

    void Init();
    // The version does not change the record. A failed read changes nothing.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CPrmGrid* other);
    bool IsSame(const CPrmGrid* other) const;
    bool IsValid() const;
    void Normalize();
    double GetDistX() const;
    double GetDistY() const;
    double GetMaxDistXY() const;
    CDPointM GetCenter() const { return CDPointM((dRangeX1 + dRangeX2) / 2, (dRangeY1 + dRangeY2) / 2); }
    // Blank for a range of no width.
    double GetAspectXY() const;
    // scaled: the view's text factor enlarges the labels on printed output.
    void Draw(CViewInfo* view, int scaled) const;
    void SetModify(bool modify = true) { bModify = modify; }
    bool IsModify() const { return bModify; }
};
