#pragma once
// CRepContour: one contour piece or band polygon with its colour and level.
// CRepContourArray: the owning list of the contours of one pattern and case.
#include "framework/OwnArray.h"
#include "framework/Types.h"
#include "geometry/CommonFunc.h"
#include "geometry/DPolyM.h"

class CViewInfo;

class CRepContour
{
public:
    CDPolyM poly;
    COLORREF colorContour = 0xFFFFFF;
    double dLevelValue = BLANK_DOUBLE;

    CRepContour() = default;
    explicit CRepContour(const CRepContour* other) { Copy(other); }

    void Copy(const CRepContour* other);
};

class CRepContourArray : public COwnArray<CRepContour>
{
public:
    void Init() { RemoveAll(true); }
    // Closed polygons are filled with their colour, pieces drawn as lines.
    void Draw(CViewInfo* view) const;
};
